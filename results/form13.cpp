/*
 * Builds the results window: labels for the totals, a review box, and 50 item marks laid out by
 * addMarks and wired to review their items. A click on a mark puts that item's entry from the
 * reviewed paper into Text18. 返回 zeroes CurrentQuestion and GradedPaper, unloads the window and
 * goes where the paper leads. Here every mark starts in MarkUngradedColour.
 */
#include "results/form13.h"

#include "forms/application.h"
#include "paper/paper_window.h"
#include "results/result_marks.h"
#include "results/review.h"

namespace results {

using namespace forms;

namespace {

constexpr Color TotalsBack = 0xC0C0C0;

// The shared red, bold look of the three outer frame captions.
ControlSpec frameCaption(ControlSpec s) { return s.foreColor(0xFF0000).font_("宋体", 14.25, true); }

void addMarks(std::vector<ControlSpec>& c) {
    // Choice marks fall in three runs: 1..9 start at 240 and step 240, 10..29 start at 2520 and
    // step 360, and 30..35 form a second row starting at 360. For example, k = 12 lies at 2520 +
    // 360 × 2 = 3240.
    for (int k = 1; k <= 35; ++k) {
        int left, top = 240, width = 315, height = 195;
        if (k <= 9) left = 240 + 240 * (k - 1), width = 240, height = k == 7 ? 195 : 190;
        else if (k <= 29) left = 2520 + 360 * (k - 10), width = k == 14 ? 310 : 315;
        else left = 360 + 360 * (k - 30), top = 600;
        ControlSpec m = label(choiceMark(k)).in("Frame3").caption("(" + std::to_string(k) + ")")
                            .at(left, top, width, height).backColor(MarkUngradedColour);
        // From (10) on, the two-digit captions are right-aligned in their boxes.
        if (k >= 10) m.alignment(Align::Right);
        c.push_back(m);
    }
    // Blanks [1]..[9] step 360 from 360, [10] sits at 3600, and [11]..[15] step 480 from 4080. For
    // example, n = 13 lies at 4080 + 480 × 2 = 5040.
    for (int n = 1; n <= 15; ++n) {
        int left, width = 375, height = 255;
        if (n <= 9) left = 360 + 360 * (n - 1), width = 255, height = 195;
        else if (n == 10) left = 3600, height = 195;
        else left = 4080 + 480 * (n - 11);
        c.push_back(label(blankMark(n)).in("Frame4").caption("[" + std::to_string(n) + "]")
                        .at(left, 240, width, height).backColor(MarkUngradedColour));
    }
}

}  // namespace

Form13::Form13(Application& a, std::string name) : Form(a, std::move(name)) {
    on("Command1", Event::Click, &Form13::Command1_Click);
    // The lambda captures item by value, so each of the 50 marks reviews its own item.
    for (int item = 1; item <= ReviewItems; ++item)
        onEvent(itemMark(item), Event::Click, [this, item](int) { review(item); });
}

WindowLayout Form13::layout() const {
    WindowLayout w;
    w.caption = "笔试考试结果";
    w.clientWidth = 10380;
    w.clientHeight = 7335;
    w.border = Border::FixedSingle;
    w.controls = {
        frameCaption(frame("Frame2").caption("试题评判").at(120, 120, 10095, 2655)),
        frame("Frame3").in("Frame2").caption("选择题").at(120, 480, 9855, 975),
        frame("Frame4").in("Frame2").caption("填空题").at(120, 1560, 9855, 615),
        label("Label129").in("Frame2")
            .caption("说明：红色底纹---表示做对的题；黄色底纹---表示做错的题；粉色底纹---表示未做的题。")
            .at(240, 2280, 9735, 255).backColor(0x80C0FF).foreColor(0x0040C0).font_("楷体_GB2312", 12),
        frameCaption(frame("Frame1").caption("考试结果统计").at(120, 2880, 10095, 1455)),
        label("Label1").in("Frame1").caption("做对题数：").at(1560, 360, 975, 255).backColor(TotalsBack),
        label("Label2").in("Frame1").at(2760, 360, 855, 255).backColor(TotalsBack),
        label("Label3").in("Frame1").caption("做错题数：").at(1560, 720, 975, 255).backColor(TotalsBack),
        label("Label4").in("Frame1").at(2760, 720, 855, 255).backColor(TotalsBack),
        label("Label5").in("Frame1").caption("未做题数：").at(1560, 1080, 975, 255).backColor(TotalsBack),
        label("Label6").in("Frame1").at(2760, 1080, 855, 255).backColor(TotalsBack),
        label("Label7").in("Frame1").caption("本次考试得分：").at(4440, 600, 2175, 375).backColor(TotalsBack)
            .font_("宋体", 14.25, true),
        label("Label8").in("Frame1").at(6600, 600, 1095, 375).backColor(TotalsBack).foreColor(0x0000FF)
            .font_("宋体", 14.25, true),
        frameCaption(frame("Frame5").caption("试题正确答案").at(120, 4440, 10095, 2295)),
        label("Label38").in("Frame5").caption("提示：单击试题评判中的题号可在下面查看该题的内容和该题的正确答案")
            .at(1080, 360, 7935, 255).backColor(0xC0FFC0).foreColor(0x008000).font_("楷体_GB2312", 12),
        textBox("Text18").in("Frame5").at(240, 720, 9615, 1455).multi().readOnly().tab(1),
        button("Command1").caption("返回").at(9480, 6840, 615, 375).tab(0),
    };
    addMarks(w.controls);
    return w;
}

void Form13::review(int item) {
    const paper::PaperSpec* p = reviewedPaper(app());
    // A set name that names no paper, or a paper without its review table: the box stays as it is.
    if (!p || !p->review || static_cast<size_t>(item) > p->review().size()) return;
    ctl("Text18").setText(reviewText(*p, item));
}

void Form13::Command1_Click() {
    Application& a = app();
    a.CurrentQuestion = 0;
    // The results go with the window: a results window opened later by hand reviews by CurrentSet.
    a.GradedPaper = 0;
    // The window is hidden and unloaded before the next window is chosen and shown.
    hide();
    unload();
    paper::showWhereThePaperLeads(a);
}

void Form13::Form_TitleClose() { Command1_Click(); }

}  // namespace results
