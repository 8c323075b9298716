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

// Defaults are the values most papers share; a paper sets what differs.
struct PanelGeometry {
    int clientWidth, clientHeight;
    forms::Color back = forms::sys::ButtonFace;
    forms::Border border = forms::Border::FixedSingle;
    // Top panel, answer sheet, choice area, fill-in area.
    Rect frame1{120, 0, 10335, 3375}, frame2{}, frame3{240, 720, 9855, 2775}, frame4{};
    std::string titleLabel = "Label1";
    Rect title{};
    Rect subtitle{3720, 600, 2655, 375};  // Label2
    Rect label7{240, 240, 1695, 375}, label133{240, 480, 1335, 255};
    std::string headingLabel = "Label3";
    Rect heading{240, 960, 9495, 375};
    Rect questionBox{240, 1440, 9855, 1335};  // Text18
    double questionBoxSize = 12;
    bool questionBoxBorder = false;
    Rect returnButton{8880, 2880, 615, 375};  // Command3
    int submitLeft = 8760;                    // Command2
    // The box around the clock, drawn once per name.
    std::vector<std::string> clockLines{"Line13", "Line14", "Line15", "Line16"};
    std::string firstNumberCaption = "(1) ";  // paper 1 has no space
    // Odd sizes of a few sheets: numbers (1) to (9) 190 high but (7), which is
    // 255 by 195, and (14) 310 wide.
    bool oddNumberSizes = false;
    // The bubbles of questions 1 to 9 and 26, and [A] of 14, 235 wide.
    bool narrowBubbles = false;
};

// The clock's box drawn twice over, as papers 3 and 5 to 10 have it.
inline const std::vector<std::string> ClockLinesTwice{"Line13", "Line14", "Line15", "Line16",
                                                      "Line17", "Line18", "Line19", "Line20"};

// Papers 5 to 10 share a lower top panel: the heading in Label134, a taller
// question box at 14.25 pt, the answer sheet from 3480 and the clock drawn
// twice. Each of them sets its size and what differs.
PanelGeometry laterPapersPanel();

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

// Fill-in area pieces, as a paper's fill-in table (paper/fill_in_area.h) lays them out.
forms::ControlSpec fillInNumber(const std::string& name, const std::string& caption, int left, int top, int width,
                                int height);
forms::ControlSpec blankLabel(const std::string& name, int blank, int left, int top, int width);
forms::ControlSpec answerBox(const std::string& name, int left, int top, int width);
forms::ControlSpec underline(const std::string& name, int x1, int x2, int y);

}  // namespace paper
