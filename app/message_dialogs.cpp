/*
 * Builds every small dialog from one row of kDialogs through a single MessageDialog class.
 * registerMessageDialogs registers each row under its own name, with the row as its look. layout()
 * turns the look into a window holding an optional picture, the message label Label1 and the
 * button Command1. showMessage and showCentredMessage write Label1's text and show the dialog, and
 * Command1 hides and unloads it.
 */
#include "app/message_dialogs.h"

namespace app {

using namespace forms;

// One dialog's whole appearance, read only by layout(). Positions and sizes use the same units as
// width and height.
struct DialogLook {
    const char* name;
    const char* caption;
    Color back;
    Border border;
    int width, height;
    const char* message;  // layout text of Label1
    int msgLeft, msgTop, msgWidth, msgHeight;
    Font msgFont;  // empty face: the window's font
    Color msgFore;
    Align msgAlign;
    bool msgBorder;
    const char* buttonCaption;
    int btnLeft, btnTop, btnWidth, btnHeight;
    Font btnFont;
    const char* picture;  // drawn at the top-left corner
};

namespace {

// An empty face marks a font left to the window; layout() skips font_ for it.
const Font kSystem{"", 0, false};

// Each MessageDialog keeps a reference to its row, so the rows must outlive the dialogs; as a
// namespace-scope array they last for the whole program.
const DialogLook kDialogs[] = {
    {"Form17", "报警", sys::ButtonFace, Border::Sizable, 3960, 1980,
     // Wide enough for the whole line: at its drawn width the last characters wrapped out of sight.
     "  考试时间还有最后5分钟！", 600, 480, 3255, 255,
     {"宋体", 12, false}, sys::ButtonText, Align::Left, false,
     "关闭窗口", 1200, 1320, 1455, 375, kSystem, ""},
    {"Form18", "考试结束", sys::ButtonFace, Border::Sizable, 4035, 1920,
     "考试时间已到，请交卷！", 840, 480, 2655, 255,
     {"宋体", 12, false}, sys::ButtonText, Align::Left, false,
     "确定", 1440, 1320, 855, 375, {"宋体", 10.5, false}, ""},
    {"Form19", "提示", 0xC0E0FF, Border::Sizable, 6120, 1710,
     "\u3000本部分测验完毕！请单击“评析”按钮查看自己的测验结果。", 240, 240, 5655, 615,
     {"楷体_GB2312", 14.25, true}, 0x0000FF, Align::Left, false,
     "关闭", 2400, 1200, 1215, 375, {"宋体", 12, false}, ""},
    {"Form29", "提示", 0xC0E0FF, Border::Sizable, 4785, 1275,
     "你必须先选择测验章节！", 360, 240, 4215, 375,
     {"楷体_GB2312", 14.25, true}, 0x0000C0, Align::Left, false,
     "关闭", 1680, 840, 1095, 375, {"宋体", 10.5, false}, ""},
    // Its layout text is just the control's name, which shows as nothing.
    {"Form30", "提示窗口", sys::ButtonFace, Border::Sizable, 5205, 3195,
     "", 120, 120, 4815, 2535,
     kSystem, sys::ButtonText, Align::Left, true,
     "关闭", 2040, 2760, 1095, 375, {"宋体", 12, false}, ""},
    {"Form38", "提示", 0xC0E0FF, Border::FixedDialog, 5970, 1860,
     "\u3000", 240, 120, 5655, 1095,
     {"楷体_GB2312", 12, true}, 0x000080, Align::Left, false,
     "关闭", 2640, 1440, 855, 375, {"宋体", 10.5, false}, "tip16"},
    {"Form46", "roR++odoz", 0xC0FFFF, Border::FixedSingle, 6660, 1305,
     "", 120, 240, 6375, 375,
     {"宋体", 10.5, false}, 0x0040C0, Align::Center, false,
     "确定", 2760, 840, 1215, 375, kSystem, ""},
    {"Form58", "提示", 0x80C0FF, Border::Sizable, 7545, 1785,
     "\u3000您现在看到的是“选择题”训练界面，  单击相应的习题套数，可进行该套题的训练。本软件在同步训练部分提供了选择题、填空题两种训练类型，单击“习题类型”下拉三角按钮，可选择相应的训练类型。",
     240, 240, 7095, 975,
     {"楷体_GB2312", 12, false}, sys::ButtonText, Align::Left, false,
     "关闭", 3360, 1320, 855, 375, {"楷体_GB2312", 12, false}, ""},
};

}  // namespace

// Keeps only a reference to look, not a copy.
MessageDialog::MessageDialog(Application& a, std::string name, const DialogLook& look)
    : Form(a, std::move(name)), look_(look) {
    on("Command1", Event::Click, &MessageDialog::Command1_Click);
}

WindowLayout MessageDialog::layout() const {
    const DialogLook& d = look_;
    WindowLayout w;
    w.caption = d.caption;
    w.clientWidth = d.width;
    w.clientHeight = d.height;
    w.back = d.back;
    w.border = d.border;
    // The label takes the dialog's own background colour, so only its text stands out from the
    // window.
    ControlSpec msg = label("Label1").caption(d.message).at(d.msgLeft, d.msgTop, d.msgWidth, d.msgHeight)
                          .backColor(d.back).foreColor(d.msgFore).alignment(d.msgAlign).tab(0);
    if (!d.msgFont.face.empty()) msg.font_(d.msgFont.face, d.msgFont.size, d.msgFont.bold);
    if (d.msgBorder) msg.border();
    ControlSpec close = button("Command1").caption(d.buttonCaption).at(d.btnLeft, d.btnTop, d.btnWidth, d.btnHeight).tab(1);
    if (!d.btnFont.face.empty()) close.font_(d.btnFont.face, d.btnFont.size, d.btnFont.bold);
    // An empty picture string adds no Picture1. Otherwise a 240 by 240 picture at the corner comes
    // first in the list, ahead of the label and the button.
    if (*d.picture) w.controls.push_back(picture("Picture1").image(d.picture).at(0, 0, 240, 240));
    w.controls.push_back(msg);
    w.controls.push_back(close);
    return w;
}

void MessageDialog::Command1_Click() {
    // Hides and unloads the dialog; nothing is reported back to the caller.
    hide();
    unload();
}

void registerMessageDialogs(Application& a) {
    for (const DialogLook& d : kDialogs) a.registerForm<MessageDialog>(d.name, d);
}

void showMessage(Application& a, const char* dialog, const std::string& text) {
    // The caption is written before show(), so the dialog opens with the new text in the alignment
    // its look gave.
    Form& d = a.form(dialog);
    d.ctl("Label1").setCaption(text);
    d.show();
}

void showCentredMessage(Application& a, const char* dialog, const std::string& text) {
    Form& d = a.form(dialog);
    Control& label = d.ctl("Label1");
    label.setCaption(text);
    // Sets Align::Center on the label before showing, whatever alignment the look gave it.
    label.setAlignment(Align::Center);
    d.show();
}

}  // namespace app
