// The single-choice training windows driven through the chooser, on an
// application that holds only the chooser, the training windows and the
// dialogs: the fill-in and application windows are absent on purpose.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "app/message_dialogs.h"
#include "forms/application.h"
#include "support/fake_platform.h"
#include "training/choice_banks/banks.h"
#include "training/choice_training.h"
#include "training/form2.h"
#include "training/form9.h"

using namespace forms;
using namespace training;

namespace {

// Compared verbatim with the caption of Label1 on Form38 when a set of the Cpp group ends.
constexpr const char* kEndOfSet =
    "本套题已做完！如果想重做，可单击“上一题”按钮。单击“习题类型”旁的下拉三角按钮可选择其它类型习题进行训练。本软件提供了选择题、填空题两种习题类型。";
// The tip shown instead when a set of a Foundation chapter ends.
constexpr const char* kFoundationEndOfSet =
    "本套选择题已做完！，如果想重做，请单击“上一题”按钮。单击习题类型下拉三角按钮选择“填空题”可切换到“填空题”训练界面。";

// Each test builds a fresh fake platform and Application. platform is declared before app, so it
// exists when app(platform) is constructed. Form2 is the chooser and Form9 shows the analysis.
class ChoiceWindow : public ::testing::Test {
protected:
    ChoiceWindow() : app(platform) {
        app::registerMessageDialogs(app);
        app.registerForm<Form2>("Form2");
        app.registerForm<Form9>("Form9");
    }
    // Installs the program's training windows. The Foundation test registers its own Form47
    // instead.
    void useProgramWindows() { registerChoiceTrainingWindows(app); }

    // The index -1 default is for controls that are not in an array. The click runs inside
    // app.dispatch.
    void click(const std::string& form, const std::string& control, int index = -1) {
        app.dispatch([&] { app.form(form).ctl(control, index).userClick(); });
    }
    // Picks the first item whose text matches exactly. If none matches, the test fails.
    void pick(const std::string& form, const std::string& control, const std::string& item) {
        Control& c = app.form(form).ctl(control);
        for (int i = 0; i < c.listCount(); ++i)
            if (c.list(i) == item) return app.dispatch([&] { c.userPick(i); });
        FAIL() << control << " has no item " << item;
    }
    // Chooser → chapter → section → 本章节同步习题训练.
    Form& start(int option, const std::string& section) {
        app.dispatch([&] { app.form("Form2").show(); });
        click("Form2", "Optton", option);
        pick("Form2", "List1", section);
        click("Form2", "Command1");
        // The window to drive comes from the catalogue: Form6 or Form47, depending on the option.
        return app.form(chapterByOption(option)->choiceWindow);
    }
    // The end-of-set tip is read from the caption of Label1 on Form38.
    std::string tip() { return app.form("Form38").ctl("Label1").caption(); }

    testing_support::FakePlatform platform;
    Application app;
};

// Dereferences the lookup, so the chapter name must exist in the catalogue.
int option(const char* chapter) { return chapterNamed(chapter)->option; }

// Drives every set of the five chapters trained in Form6, question by question and option by
// option.
TEST_F(ChoiceWindow, OnlyTheKeyIsJudgedRightAndEverySetStopsAtItsLength) {
    useProgramWindows();
    for (auto bank : {banks::cppOverview, banks::dataTypes, banks::controlStructures, banks::arraysPointers,
                      banks::functions}) {
        for (const ChoiceSet& set : bank()) {
            SCOPED_TRACE(set.section);
            Form& w = start(option(set.chapter), set.section);
            for (int k = 1; k <= set.length(); ++k) {
                // cmd[1] steps to the next question. After k steps, CurrentQuestion must be k.
                click(w.name(), "cmd", 1);
                ASSERT_EQ(app.CurrentQuestion, k);
                const ChoiceQuestion& q = *set.question(k);
                for (int i = 0; i < 4; ++i) {
                    click(w.name(), "Optbutton", i);
                    // Clicking an option writes its verdict to Text1, and only the key's index may
                    // read 正确.
                    EXPECT_EQ(w.ctl("Text1").text(), i == q.keyIndex() ? "正确" : "错误") << "No. " << k << " option " << i;
                }
                click(w.name(), "Command1");
                // Command1 puts the analysis into Text1 on Form9.
                const std::string analysis = app.form("Form9").ctl("Text1").text();
                size_t breaks = 0;
                // Every LF must follow a CR, and breaks + 1 must equal the number of analysis
                // lines. The lines are therefore joined with CR LF.
                for (size_t p = analysis.find('\n'); p != std::string::npos; p = analysis.find('\n', p + 1)) {
                    ASSERT_GT(p, 0u);
                    EXPECT_EQ(analysis[p - 1], '\r');
                    ++breaks;
                }
                EXPECT_EQ(breaks + 1, q.analysis.size());
            }
            // One step past the last question keeps CurrentQuestion at the set length and shows
            // the end-of-set tip.
            click(w.name(), "cmd", 1);
            EXPECT_EQ(app.CurrentQuestion, set.length());
            EXPECT_EQ(tip(), kEndOfSet);
            EXPECT_TRUE(app.form("Form38").shownState());
            click(w.name(), "Command5");  // back to the chooser
            // The tip is closed through its Command1, so the next set starts with no dialog open.
            app.dispatch([&] { app.form("Form38").ctl("Command1").userClick(); });
        }
    }
}

// Picking 填空题 or 应用题 while those windows are not registered must leave everything as it was: the
// window stays shown, the question and the stem are unchanged, and the application keeps running.
TEST_F(ChoiceWindow, SwitchToAWindowNotInTheProgramLeavesTheWindowAsItIs) {
    useProgramWindows();
    struct Case {
        const char* chapter;
        const char* section;
        const char* kind;
    };
    const Case cases[] = {
        {"函数", "函数的重载、内联和递归", "填空题"},
        {"基本控制结构", "顺序结构", "填空题"},
        {"基本控制结构", "顺序结构", "应用题"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.kind);
        Form& w = start(option(c.chapter), c.section);
        // Form6 is written out because 基本控制结构 and 函数 are both trained there.
        click("Form6", "cmd", 1);
        const std::string shown = w.ctl("Text2").text();
        pick("Form6", "Combo3", c.kind);
        EXPECT_TRUE(w.shownState());
        EXPECT_EQ(app.CurrentQuestion, 1);
        EXPECT_EQ(w.ctl("Text2").text(), shown);
        EXPECT_FALSE(app.ended());
    }
}

// 动态存储分配 has no choice set, so the steps change only the counter.
TEST_F(ChoiceWindow, StepsInASectionWithoutSetSaturateAndWriteNothing) {
    useProgramWindows();
    Form& w = start(option("数组、指针与引用"), "动态存储分配");
    // Starting one below the int16 maximum, two steps end at the maximum instead of wrapping
    // round.
    app.CurrentQuestion = std::numeric_limits<std::int16_t>::max() - 1;
    click("Form6", "cmd", 1);
    click("Form6", "cmd", 1);
    EXPECT_EQ(app.CurrentQuestion, std::numeric_limits<std::int16_t>::max());
    // Form38 is never even loaded, so no tip is shown.
    EXPECT_FALSE(app.form("Form38").isLoaded());  // no end-of-set tip without a set
    // The placeholder stem and option captions stay as the window first showed them.
    EXPECT_EQ(w.ctl("Text2").text(), "请单击“下一题”按钮开始做第一套题");
    EXPECT_EQ(w.ctl("Optbutton", 0).caption(), "第一个答案");
    click("Form6", "Optbutton", 2);
    EXPECT_EQ(w.ctl("Text1").text(), "");
}

// A small bank of one question per group shows which tip ends a set.
constexpr ChoiceQuestion kOne[] = {
    {1, {"1.题干"}, {"(A) 甲", "(B) 乙", "(C) 丙", "(D) 丁"}, 'A', {"   分析"}},
};
// The same one-question array serves one section from each group.
constexpr ChoiceSet kTwoGroups[] = {
    {"类和对象", "友元", kOne},
    {"数据结构与算法", "排序技术", kOne},
};
// Exposes the two sets as a bank for the window kind below.
std::span<const ChoiceSet> twoGroups() { return kTwoGroups; }
constexpr ChoiceBank kTwoGroupBanks[] = {twoGroups};
// Chooser options 5 to 9 and 14 to 17, the ones the catalogue assigns to Form47.
constexpr int kServed[] = {5, 6, 7, 8, 9, 14, 15, 16, 17};
// The Form47 kind built over the two-set bank. Its numeric and flag fields are passed as they
// stand.
const ChoiceWindowKind kSecondWindow = {
    10095, 6555, Border::Sizable, true, "", sys::ButtonFace, true,
    {6, 7, 8, 9, 5, 4, 10, 3, 2, 1, 0, 11},
    kServed, "运算符函数", false, false, kTwoGroupBanks,
};

// Only Form47 is registered here, through the factory. Both cases go to it, since options 5 and 14
// are Form47 chapters.
TEST_F(ChoiceWindow, FoundationChaptersEndTheirSetsWithTheirOwnTip) {
    app.registerForm("Form47", [](Application& a, const std::string& name) {
        return std::unique_ptr<Form>(new ChoiceTraining(a, name, kSecondWindow));
    });
    struct Case {
        const char* chapter;
        const char* section;
        const char* tip;
    };
    const Case cases[] = {
        {"类和对象", "友元", kEndOfSet},
        {"数据结构与算法", "排序技术", kFoundationEndOfSet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        start(option(c.chapter), c.section);
        // The first step shows question 1. The second passes the end of a one-question set, so the
        // tip appears while CurrentQuestion stays at 1.
        click("Form47", "cmd", 1);
        click("Form47", "cmd", 1);
        EXPECT_EQ(tip(), c.tip);
        EXPECT_EQ(app.CurrentQuestion, 1);
        click("Form47", "Command5");
    }
}

// Combo3's item count follows the section: 3 for 顺序结构 and 运算符函数, 2 for the others. Its text always
// starts at 选择题.
TEST_F(ChoiceWindow, TypeListFollowsTheChoosersSection) {
    useProgramWindows();
    struct Case {
        const char* chapter;
        const char* section;
        int kinds;
    };
    const Case cases[] = {
        {"基本控制结构", "顺序结构", 3},
        {"基本控制结构", "选择结构", 2},
        {"运算符重载", "运算符函数", 3},
        {"运算符重载", "运算符重载", 2},
        {"数据库设计基础", "关系代数", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        Form& w = start(option(c.chapter), c.section);
        EXPECT_EQ(w.ctl("Combo3").listCount(), c.kinds);
        EXPECT_EQ(w.ctl("Combo3").text(), "选择题");
        click(w.name(), "Command5");
    }
}

}  // namespace
