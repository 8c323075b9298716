// The layout shared by the paper windows, built from the few values that
// differ between papers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "forms/layout.h"
#include "paper/paper_spec.h"

namespace paper {

struct Rect {
    int left, top, width, height;
};

struct PanelGeometry {
    int clientWidth, clientHeight;
    forms::Color back = forms::sys::ButtonFace;
    forms::Border border = forms::Border::FixedSingle;
    Rect frame1, frame2, frame3, frame4;  // top panel, answer sheet, choice area, fill-in area
    std::string titleLabel;               // "Label1"
    Rect title;
    Rect subtitle;  // Label2
    Rect label7, label133;
    std::string headingLabel;
    Rect heading;
    Rect questionBox;  // Text18
    double questionBoxSize = 12;
    bool questionBoxBorder = false;
    Rect returnButton;    // Command3
    int submitLeft;       // Command2
    std::vector<std::string> clockLines;  // the box around the clock, drawn once per name
    std::string firstNumberCaption;       // "(1)" or "(1) "
};

// The whole window: top panel, head row, the choice grid and the given
// fill-in area; tab indexes follow `tabOrder`.
forms::WindowLayout buildPaperLayout(const PanelGeometry& g, std::vector<forms::ControlSpec> fillInArea,
                                     const std::vector<std::string>& tabOrder);

// The answer sheet's choice part, the same names on every paper: number (k)
// and its bubble array [A]..[D] (indexes 1..4).
std::string choiceNumberLabel(int k);
std::string bubbleArray(int k);
// The 35 sheet entries with their keys, "ADAC…" one letter a question.
std::array<ChoiceEntry, 35> choiceSheet(const std::string& keys);

// The row of `name` (element `index`) in a layout, for a paper's own adjustments.
forms::ControlSpec& controlIn(forms::WindowLayout& w, const std::string& name, int index = -1);

// Fill-in area pieces.
forms::ControlSpec fillInNumber(const std::string& name, const std::string& caption, int left, int top, int width,
                                int height);
forms::ControlSpec blankLabel(const std::string& name, int blank, int left, int top, int width);
forms::ControlSpec answerBox(const std::string& name, int left, int top, int width);
forms::ControlSpec underline(const std::string& name, int x1, int x2, int y);

}  // namespace paper
