/*
 * Builds the chapter chooser from coordinate tables and wires its clicks. Picking a chapter option
 * refills List1 with that catalogue chapter's sections and clears Text1, and picking a section
 * shows its overview there. Starting training unloads the training windows, resets
 * CurrentQuestion, fills the chapter's choice window with the chapter, the section and placeholder
 * answers, then hides this form and shows Form58. 返回 hides and unloads this form and shows Form59.
 */
#include "training/form2.h"

#include "forms/application.h"

namespace training {

using namespace forms;

namespace {

// Where each chapter option sits in the chapter frame.
struct OptionPlace {
    // The option value is both the index into the Optton control array and the key passed to
    // chapterByOption.
    int option;
    int left, top, width, height;
};

// Coordinates are inside Frame3. Options 14 to 17 sit at tops 600 and 1080, inside the first group
// box (360 to 1560), and options 0 to 9 sit inside the second (1920 to 5040); array order also
// sets tab order.
constexpr OptionPlace kOptionPlaces[] = {
    {14, 360, 600, 1815, 375},  {15, 360, 1080, 1815, 375}, {16, 3000, 600, 1815, 375},
    {17, 3000, 1080, 1815, 375}, {0, 360, 2160, 2295, 465},  {1, 360, 2760, 1935, 375},
    {2, 360, 3360, 1935, 345},  {3, 360, 3840, 2295, 375},  {4, 360, 4320, 2055, 375},
    {5, 3120, 2160, 1695, 495}, {6, 3120, 2760, 1695, 375}, {7, 3120, 3360, 1695, 375},
    {8, 3120, 3840, 1695, 375}, {9, 3120, 4320, 1695, 375},
};

// Two group boxes whose top edges break where their headings sit.
struct GroupBox {
    // gapFrom and gapTo are the x positions between which the top edge is left open; both gaps
    // start at 600, where Label5 and Label4 begin.
    int left, top, right, bottom, gapFrom, gapTo;
};
constexpr GroupBox kGroupBoxes[] = {
    {240, 360, 5160, 1560, 600, 1680},
    {240, 1920, 5160, 5040, 600, 3240},
};

constexpr const char* kTrainingWindows[] = {"Form6", "Form7", "Form5", "Form8", "Form47"};
constexpr const char* kPlaceholders[] = {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};

}  // namespace

// One handler serves the whole Optton array and receives the clicked index.
Form2::Form2(Application& a, std::string name) : Form(a, std::move(name)) {
    on("Optton", Event::Click, &Form2::Optton_Click);
    on("List1", Event::Click, &Form2::List1_Click);
    on("Command1", Event::Click, &Form2::Command1_Click);
    on("Command3", Event::Click, &Form2::Command3_Click);
}

WindowLayout Form2::layout() const {
    WindowLayout w;
    w.caption = "学习科目";
    w.clientWidth = 13125;
    w.clientHeight = 8325;
    w.border = Border::FixedSingle;
    w.left = 240, w.top = 825;
    w.controls = {
        label("Label1").caption("   同步训练：你在学习每章节内容时，可利用本软件设计的习题进行同步训练，目的使你牢固掌握考试要求的知识和技能。")
            .at(120, 120, 12855, 735).font_("楷体_GB2312", 14.25, true).foreColor(0xFF0000).backColor(0x80C0FF),
        line("Line1", 120, 960, 12960, 960).foreColor(0x0000FF).thickness(2),
        label("Label3").caption("请选择学习章节").at(120, 1200, 7815, 375).font_("楷体_GB2312", 14.25, true)
            .alignment(Align::Center).backColor(0xC0C0C0),
        label("Label2").caption("本节内容概述").at(7920, 1200, 5055, 375).font_("楷体_GB2312", 14.25, true)
            .alignment(Align::Center).backColor(0xC0C0C0),
        frame("Frame3").at(120, 1560, 5415, 5415),
        label("Label5").in("Frame3").caption("公共基础知识").at(600, 240, 1215, 255),
        label("Label4").in("Frame3").caption("C++语言程序设计").at(600, 1800, 2535, 375).font_("黑体", 10.5),
    };
    // Numbering starts at 2 because Line1 is the rule under the banner. Each box adds five lines,
    // so they run from Line2 to Line11.
    int lineNo = 2;
    auto edge = [&](int x1, int y1, int x2, int y2) {
        w.controls.push_back(line("Line" + std::to_string(lineNo++), x1, y1, x2, y2).in("Frame3").foreColor(sys::WindowText));
    };
    for (const GroupBox& b : kGroupBoxes) {
        edge(b.left, b.top, b.gapFrom, b.top);
        edge(b.gapTo, b.top, b.right, b.top);
        edge(b.left, b.top, b.left, b.bottom);
        edge(b.right, b.top, b.right, b.bottom);
        edge(b.left, b.bottom, b.right, b.bottom);
    }
    // Tabs run 0 to 13 over the fourteen options in table order, then 14 to 17 for List1, Text1,
    // Command1 and Command3.
    int tab = 0;
    // The caption dereferences chapterByOption, so every option in kOptionPlaces needs a catalogue
    // chapter.
    for (const OptionPlace& p : kOptionPlaces)
        w.controls.push_back(option("Optton", p.option).in("Frame3").caption(chapterByOption(p.option)->name)
                                 .at(p.left, p.top, p.width, p.height).font_("宋体", 9, true).tab(tab++));
    w.controls.push_back(listBox("List1").at(5640, 1560, 2295, 5460).tab(tab++));
    w.controls.push_back(textBox("Text1").at(7920, 1560, 5055, 5415).multi().font_("楷体_GB2312", 14.25).tab(tab++));
    w.controls.push_back(button("Command1").caption("本章节同步习题训练").at(3960, 7320, 5175, 615)
                             .font_("楷体_GB2312", 18, true).tab(tab++));
    w.controls.push_back(button("Command3").caption("返回").at(12000, 7800, 855, 375).font_("楷体_GB2312", 12).tab(tab++));
    return w;
}

void Form2::Form_Load() {
    ctl("Optton", 14).setValue(true);  // its click fills the sections of "数据结构与算法"
    ctl("List1").setListIndex(0);
}

const Chapter* Form2::chosenChapter() {
    for (const Chapter& c : chapters())
        if (ctl("Optton", c.option).value()) return &c;
    return nullptr;
}

std::string Form2::chosenSection() {
    Control& list = ctl("List1");
    return list.list(list.listIndex());
}

// The clicked index is not consulted: the list follows whichever option is selected.
void Form2::Optton_Click(int) {
    Control& list = ctl("List1");
    list.clear();
    // Clearing Text1 keeps the previous chapter's overview from passing the start check in
    // Command1_Click.
    ctl("Text1").setText("");
    if (const Chapter* c = chosenChapter())
        for (const Section& s : c->sections) list.addItem(s.name);
    list.setListIndex(0);
}

// By chapter and list position; a pair without overview leaves the text as it is.
void Form2::List1_Click() {
    const Chapter* c = chosenChapter();
    const int position = ctl("List1").listIndex();
    // The bounds test covers no selection (a negative index) and any position past the chapter's
    // sections.
    if (!c || position < 0 || position >= static_cast<int>(c->sections.size())) return;
    ctl("Text1").setText(c->sections[static_cast<size_t>(position)].overview);
}

void Form2::Command1_Click() {
    // An empty Text1 stands for no section chosen, and a section whose overview is empty also
    // stops here.
    if (ctl("Text1").text().empty()) {
        app().messageBox("请先选择学习章节", Buttons::Ok, "Tirvana_二级C++");
        return;
    }
    const Chapter* chapter = chosenChapter();
    if (!chapter) return;
    // Every start begins its window from the layout.
    for (const char* name : kTrainingWindows)
        if (Form* f = app().tryForm(name)) f->unload();
    app().CurrentQuestion = 0;
    Form& w = app().form(chapter->choiceWindow);
    w.ctl("Label3").setCaption(chapter->name);  // loads the window: its type list follows this chooser
    w.ctl("Label4").setCaption(chosenSection());
    w.ctl("Text2").setAlignment(Align::Center);
    w.ctl("Text2").setText("请单击“下一题”按钮开始做第一套题");
    // kPlaceholders has four entries, matching Optbutton indexes 0 to 3.
    for (int i = 0; i < 4; ++i) w.ctl("Optbutton", i).setCaption(kPlaceholders[i]);
    w.ctl("Combo3").setText("选择题");
    w.ctl("List1").clear();
    w.ctl("List1").addItem("第一套");
    w.show();
    // Runs after show(), so this option and list state are set on the window once it is shown.
    w.ctl("Optbutton", 3).setValue(false);
    w.ctl("List1").setListIndex(0);
    // Only hidden here, unlike Command3_Click, which also unloads the form.
    hide();
    app().form("Form58").show();
}

void Form2::Command3_Click() {
    hide();
    unload();
    app().form("Form59").show();
}

void Form2::Form_TitleClose() { Command3_Click(); }

}  // namespace training
