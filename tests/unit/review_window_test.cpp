// The review on the results window: which paper a click reviews, that a click
// writes the box and nothing else, and paper 1's entries as the box shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/module1.h"
#include "forms/application.h"
#include "paper/p01/paper01.h"
#include "results/result_marks.h"
#include "support/fake_platform.h"

using namespace forms;

namespace {

// Paper 1's item 27 as the box shows it. Later tests also use it as a marker, since a click that
// writes nothing leaves this text in the box.
const std::string Entry27 =
    "27.多态性指的是（）。\r\n (A)以任何方式调用一个虚数\r\n(B)以任何方式调用一个纯虚函数 \r\n"
    "(C)借助于指向对象的基类指针或引用调用一个虚函数 \r\n(D)借助于指向对象的基类指针或引用调用一个纯虚函数 \r\n"
    "正确答案：C\r\n"
    "评析：本题主要考查多态性的基本概念。多态性主要是指借助于指向对象基类指针或引用调用一个虚函数。"
    "注意多态和重载的关系和应用。";

// platform is declared before app, so it is built first and is alive when app(platform) runs.
// Reordering the two members would hand app a platform not yet built.
class Review : public ::testing::Test {
protected:
    Review() : app(platform) {
        app::registerWindows(app);
        // Start-up runs inside dispatch, like every click below, so each test begins after the
        // application's start-up routine has run.
        app.dispatch([&] { app::StartUp(app); });
    }
    void click(const std::string& window, const std::string& control, int index = -1) {
        app.dispatch([&] { app.form(window).ctl(control, index).userClick(); });
    }
    // Each of the 50 items has its own control on Form13, named by results::itemMark.
    void clickItem(int item) { click("Form13", results::itemMark(item)); }
    // Written training of "第1套": choice (1) answered A, then submitted.
    void gradePaper1() {
        // The five clicks run in this order and end in the submit that sets the graded paper,
        // which later reviews read.
        click("Form50", "Command4");
        click("Form10", "Command2");
        click("Form11", "Label8");
        click("Form11", "Label38", 1);
        click("Form11", "Command2");
    }
    void setCurrentSet(const std::string& name) { app.form("Form10").ctl("Combo1").setText(name); }
    std::string box() { return app.form("Form13").ctl("Text18").text(); }

    testing_support::FakePlatform platform;
    Application app;
};

}  // namespace

TEST_F(Review, TheGradedPaperIsReviewedWhateverSetNameTheChooserHolds) {
    gradePaper1();
    for (const char* name : {"第11套", "第2套", ""}) {
        setCurrentSet(name);
        // The box is cleared first, so the check fails if the click writes nothing, instead of
        // passing on the text left from the round before.
        app.form("Form13").ctl("Text18").setText("");
        clickItem(27);
        EXPECT_EQ(box(), Entry27) << "set name \"" << name << "\"";
    }
}

TEST_F(Review, WithNoGradedPaperTheSetNameChoosesAndOnlyTheTenNamesCount) {
    click("Form50", "Command4");
    // Showing the window directly skips grading, so the set name must pick the paper.
    app.form("Form13").show();  // opened by hand: nothing graded
    setCurrentSet("第1套");
    clickItem(27);
    ASSERT_EQ(box(), Entry27);
    // Names that name no paper, and a paper whose table is not part of the program.
    for (const char* name : {"第11套", "第一套", "第01套", "第1套 ", " 第1套", "第１套", "", "第0套"}) {
        // None of these names picks paper 1's table, so neither click writes the box: it still
        // holds item 27, not item 33 or blank 5.
        setCurrentSet(name);
        clickItem(33);
        clickItem(40);
        EXPECT_EQ(box(), Entry27) << "set name \"" << name << "\"";
    }
}

TEST_F(Review, TheSetChooserNotLoadedIsLoadedHiddenAndReadsTheFirstSet) {
    app.form("Form13").show();
    // Form10 is unloaded at this point, so the click itself must load it, and without showing it.
    ASSERT_FALSE(app.form("Form10").isLoaded());
    clickItem(27);
    EXPECT_EQ(box(), Entry27);
    EXPECT_TRUE(app.form("Form10").isLoaded());
    EXPECT_FALSE(app.form("Form10").shownState());
}

TEST_F(Review, EveryMarkShowsItsOwnItemAndChangesNothingButTheBox) {
    gradePaper1();
    Form& r = app.form("Form13");
    std::vector<Color> colours;
    // Mark colours, the four totals and CurrentQuestion are recorded before the clicks and
    // compared after, to show that a click changes only the box.
    for (int item = 1; item <= 50; ++item) colours.push_back(r.ctl(results::itemMark(item)).backColor());
    const std::vector<std::string> totals = {r.ctl("Label2").caption(), r.ctl("Label4").caption(),
                                             r.ctl("Label6").caption(), r.ctl("Label8").caption()};
    const std::int16_t question = app.CurrentQuestion;

    for (int item = 1; item <= 50; ++item) {
        clickItem(item);
        const std::string text = box();
        // A choice opens with its own number and a full stop. A blank shows the label of blank
        // item − 35 after a line break. No text may end in CR LF.
        if (item <= 35) {
            EXPECT_EQ(text.rfind(std::to_string(item) + ".", 0), 0u) << "choice " << item << ":\n" << text;
            EXPECT_NE(text.find("\r\n正确答案："), std::string::npos) << "choice " << item;
        } else {
            const std::string label = "\r\n[" + std::to_string(item - 35) + "]题正确答案：";
            EXPECT_NE(text.find(label), std::string::npos) << "blank " << item - 35 << ":\n" << text;
        }
        EXPECT_NE(text.substr(text.size() - 2), "\r\n") << "item " << item;
    }
    for (int item = 1; item <= 50; ++item)
        EXPECT_EQ(r.ctl(results::itemMark(item)).backColor(), colours[static_cast<size_t>(item - 1)]) << item;
    EXPECT_EQ(totals, (std::vector<std::string>{r.ctl("Label2").caption(), r.ctl("Label4").caption(),
                                                 r.ctl("Label6").caption(), r.ctl("Label8").caption()}));
    EXPECT_EQ(app.CurrentQuestion, question);
    EXPECT_TRUE(r.shownState());
}

TEST_F(Review, ReturnForgetsTheGradedPaper) {
    gradePaper1();
    // Command1 leaves the window and clears GradedPaper. With "第11套" naming no paper, the click in
    // the reopened window leaves the box empty.
    click("Form13", "Command1");
    EXPECT_EQ(app.GradedPaper, 0);
    setCurrentSet("第11套");
    app.form("Form13").show();
    clickItem(27);
    EXPECT_EQ(box(), "");
}

// The blank entries as the box shows them, built here from the paper's own
// question records and the changes its entries make: the full stop fill-in 1
// lacks, the first line of fill-in 6 alone, the numbers 13 to 15.
TEST_F(Review, Paper1BlankEntriesRepeatTheQuestionThatHoldsTheBlank) {
    const std::vector<paper::QuestionText>& q = paper::p01::questions();
    // Fill-in m is the question at index 34 + m of paper 1's own records.
    auto fillIn = [&](int m) { return q.at(static_cast<size_t>(35 + m - 1)).jump; };
    // lines is taken by value, so appending the answer and analysis leaves the records untouched.
    auto join = [](std::vector<std::string> lines, const std::vector<std::string>& more) {
        lines.insert(lines.end(), more.begin(), more.end());
        return paper::composeQuestionText(lines);
    };
    auto renumbered = [](std::vector<std::string> lines, const std::string& from, const std::string& to) {
        // Checks that the first line opens with the old number before swapping it, so a changed
        // record fails here rather than through a garbled expected text.
        EXPECT_EQ(lines.front().rfind(from, 0), 0u) << lines.front();
        lines.front() = to + lines.front().substr(from.size());
        return lines;
    };
    // Fill-in 9 ends with a line break; the entry goes on straight after its last line.
    std::vector<std::string> q9 = fillIn(9);
    // Asserted first, so pop_back never removes a real line if the record changes.
    ASSERT_EQ(q9.back(), "");
    q9.pop_back();

    struct Case {
        int blank;
        std::string text;
    };
    // Blanks 13 to 15 repeat fill-ins 12 to 14 renumbered one higher. Blanks 1, 6, 9 and 12 use
    // the fill-in of their own number.
    const Case cases[] = {
        {1, join(renumbered(fillIn(1), "1", "1."),
                 {"[1]题正确答案：链式存储和顺序存储",
                  "评析：本题主要考查栈和队列的存储结构。栈和队列都是操作受限的线性表，"
                  "既可以采用顺序存储结构，也可以采用链式存储结构。"})},
        {6, join({fillIn(6).front()},
                 {"[6]题正确答案：main()函数",
                  "评析：本题主要考查C++程序的结构。一个C++程序可以由多个函数组成，"
                  "但必须有且只有一个main()函数，程序总是从main()函数开始执行。"})},
        {9, join(q9,
                 {"[9]题正确答案：delete[]i",
                  "评析：本题主要考查new和delete 的用法。申请内存空间时用new，释放内存空间用delete."
                  "new和delete的运用和malloc,free的运用。"})},
        {12, join(fillIn(12), {"[12]题正确答案：解决二义性问题"})},
        {13, join(renumbered(fillIn(12), "12.", "13."),
                  {"[13]题正确答案：用关键字virtual",
                   "评析：本题主要考查虚基类的声明方法。声明派生类时在基类的继承方式前加上关键字virtual，"
                   "如class B:virtual public A，就把A声明为B的虚基类，多重继承时公共基类的成员只保留一份。"})},
        {14, join(renumbered(fillIn(13), "13.", "14."),
                  {"[14]题正确答案：20",
                   "评析：本题主要考查函数模板的使用。调用total(x)时T被推导为int，函数从数组的首元素起逐个累加，"
                   "遇到值为0的元素时循环结束，所以结果为2+4+6+8=20。"})},
        {15, join(renumbered(fillIn(14), "14.", "15."),
                  {"[15]题正确答案：cout<<endl;",
                   "评析：本题主要考查输出换行的两种方法。输出转义字符'\\n'和输出操纵符endl都能换行，"
                   "endl在换行的同时还刷新输出缓冲区。"})},
    };
    // Grading first makes paper 1 the reviewed paper, whatever the set chooser holds. Blank n is
    // then item 35 + n.
    gradePaper1();
    for (const Case& c : cases) {
        clickItem(35 + c.blank);
        EXPECT_EQ(box(), c.text) << "blank [" << c.blank << "]";
    }
}
