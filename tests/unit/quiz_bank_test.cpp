// The chapter quizzes as the windows and the grading use them: every
// question's number, key and review entry from one record, and the quiz
// sections covering every question of their chapter.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "quiz/chapter_quiz.h"
#include "quiz/grading.h"
#include "quiz/review_entry.h"

using namespace quiz;
using training::ChapterGroup;

namespace {

// Puts CRLF between lines but not before the first or after the last: {"a", "b"} gives "a\r\nb",
// and an empty vector gives "".
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

// One expected row of the chapter list: the name quizNamed must match, its group, how many
// questions it shows and the threshold grading uses.
struct ChapterCase {
    const char* name;
    ChapterGroup group;
    // Also the highest valid record number, since records count from 1.
    int length;
    int threshold;
};

// The chapter list's order and the number of questions each chapter shows.
const ChapterCase kChapters[] = {
    {"数据结构与算法", ChapterGroup::Foundation, 18, 85},
    {"程序设计基础", ChapterGroup::Foundation, 5, 85},
    {"软件工程基础", ChapterGroup::Foundation, 18, 85},
    {"数据库设计基础", ChapterGroup::Foundation, 15, 85},
    {"C++语言概述", ChapterGroup::Cpp, 19, 60},
    {"数据类型、运算符和表达式", ChapterGroup::Cpp, 29, 60},
    {"基本控制结构", ChapterGroup::Cpp, 19, 60},
    {"数组、指针与引用", ChapterGroup::Cpp, 40, 60},
    {"函数", ChapterGroup::Cpp, 30, 85},
    {"类和对象", ChapterGroup::Cpp, 29, 85},
    {"继承或派生", ChapterGroup::Cpp, 21, 85},
    {"运算符重载", ChapterGroup::Cpp, 4, 85},
    {"模板", ChapterGroup::Cpp, 5, 85},
    {"C++流", ChapterGroup::Cpp, 14, 85},
};

// The table is walked in step with chapterQuizzes(), so its order must match the list's order, not
// just its contents.
TEST(ChapterQuizzes, ListTheFourteenChaptersWithTheirLengths) {
    const auto quizzes = chapterQuizzes();
    ASSERT_EQ(quizzes.size(), std::size(kChapters));
    for (size_t i = 0; i < quizzes.size(); ++i) {
        const ChapterCase& c = kChapters[i];
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(quizzes[i].name, c.name);
        EXPECT_EQ(quizzes[i].group, c.group);
        EXPECT_EQ(quizzes[i].length(), c.length);
        EXPECT_EQ(quizzes[i].threshold, c.threshold);
        // Compares addresses: quizNamed must hand back a pointer into the sequence
        // chapterQuizzes() returns, not an equal quiz held elsewhere.
        EXPECT_EQ(quizNamed(c.name), &quizzes[i]);
        // Records are numbered from 1, so 0 and length + 1 both give nullptr; for an 18-question
        // chapter, record(19) is null.
        EXPECT_EQ(quizzes[i].record(c.length + 1), nullptr);
        EXPECT_EQ(quizzes[i].record(0), nullptr);
    }
    // Names match exactly: a trailing space, full-width plus signs or an empty name each find no
    // quiz.
    EXPECT_EQ(quizNamed("C++流 "), nullptr);
    EXPECT_EQ(quizNamed("C＋＋流"), nullptr);
    EXPECT_EQ(quizNamed(""), nullptr);
}

// The number shown, the key graded and the review entry all follow the record on screen.
TEST(ChapterQuizzes, EveryQuestionShowsItsNumberAndIsGradedAndReviewedByItsOwnKey) {
    for (const ChapterQuiz& quiz : chapterQuizzes()) {
        SCOPED_TRACE(quiz.name);
        // keys will hold every question's right letter and others a letter that surely differs, so
        // the two gradings must come out all Right and all Wrong.
        Answers keys, others;
        for (int k = 1; k <= quiz.length(); ++k) {
            SCOPED_TRACE(k);
            const QuizItem item = quiz.item(k);
            ASSERT_FALSE(item.stem.empty());
            const std::string first = item.stem.front();
            const std::string number = std::to_string(k) + ".";
            // The first stem line must begin with "k." after at most one leading space; for k = 7
            // both "7.下..." and " 7.cout..." pass.
            EXPECT_EQ(first.substr(first[0] == ' ' ? 1 : 0, number.size()), number);
            // No stem line may be empty.
            for (const std::string& line : item.stem) EXPECT_FALSE(line.empty());
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(std::string(item.options[static_cast<size_t>(i)]).substr(0, 3), std::string("(") + char('A' + i) + ")");
            ASSERT_TRUE(item.key >= 'A' && item.key <= 'D');
            // The review entry is the stem lines, the four options and a "正确答案：" line ending in
            // the key, all joined by CRLF with no break at the end.
            EXPECT_EQ(reviewEntry(quiz, k), joined(item.stem) + "\r\n" + item.options[0] + "\r\n" + item.options[1] + "\r\n" +
                                                item.options[2] + "\r\n" + item.options[3] + "\r\n正确答案：" + item.key);
            // Answers are indexed from 0, so question k goes in slot k - 1.
            keys[static_cast<size_t>(k - 1)] = std::string(1, item.key);
            // B when the key is A, otherwise A, so this answer never equals the key.
            others[static_cast<size_t>(k - 1)] = std::string(1, item.key == 'A' ? 'B' : 'A');
        }
        const Grade right = grade(quiz, keys), wrong = grade(quiz, others);
        for (int k = 1; k <= quiz.length(); ++k) {
            EXPECT_EQ(right.verdicts[static_cast<size_t>(k - 1)], Verdict::Right) << k;
            EXPECT_EQ(wrong.verdicts[static_cast<size_t>(k - 1)], Verdict::Wrong) << k;
        }
        // With every answer right, each section's accuracy must be exactly 100.
        for (const SectionGrade& s : right.sections) EXPECT_EQ(s.accuracy, 100) << s.name;
        // A number one past the last question gives an empty review entry instead of a failure.
        EXPECT_EQ(reviewEntry(quiz, quiz.length() + 1), "");
    }
}

// Every shown question counts in exactly one section; no section is empty or unnamed.
TEST(ChapterQuizzes, SectionsShareOutEveryShownQuestion) {
    for (const ChapterQuiz& quiz : chapterQuizzes()) {
        SCOPED_TRACE(quiz.name);
        // A chapter splits into one to four sections.
        const std::vector<QuizSection> sections = quiz.sections();
        ASSERT_GE(sections.size(), 1u);
        ASSERT_LE(sections.size(), 4u);
        std::set<std::string> names;
        // Sized length + 1 so question numbers index it directly; slot 0 stays unused.
        std::vector<int> counted(static_cast<size_t>(quiz.length()) + 1, 0);
        for (const QuizSection& s : sections) {
            EXPECT_FALSE(s.name.empty());
            // set::insert reports false for a name already seen, which catches two sections
            // sharing one name.
            EXPECT_TRUE(names.insert(s.name).second) << s.name;
            EXPECT_FALSE(s.questions.empty()) << s.name;
            for (int k : s.questions) {
                // ASSERT stops the test before an out-of-range number could index past counted.
                ASSERT_TRUE(k >= 1 && k <= quiz.length()) << s.name << " " << k;
                ++counted[static_cast<size_t>(k)];
            }
        }
        // A question no section lists counts 0 and one listed twice counts 2; both fail.
        for (int k = 1; k <= quiz.length(); ++k) EXPECT_EQ(counted[static_cast<size_t>(k)], 1) << "question " << k;
    }
}

// A C++ chapter's quiz sections bear the grid's names: the syllabus sections,
// the class chapter's six under four names.
TEST(ChapterQuizzes, CppSectionsAreTheSyllabusSections) {
    // Ten rows, one for each C++ chapter in list order, each holding the section names in their
    // order.
    const std::vector<std::vector<std::string>> expected = {
        {"C++语言简介", "C++语言的基本符号和词汇", "C++程序的基本框架", "C++程序的开发过程"},
        {"C++语言的数据类型", "常量与变量", "运算符和表达式"},
        {"C++语句", "顺序结构", "选择结构", "循环结构"},
        {"数组", "指针", "引用"},
        {"函数的定义、调用及其参数传递", "函数的重载、内联和递归", "变量作用域与生存周期"},
        {"类和对象", "构造函数和析构函数", "静态成员和常成员", "this指针和友元"},
        {"继承与派生", "虚基类", "虚函数与多态性"},
        {"运算符函数", "运算符重载"},
        {"函数模板", "类模板"},
        {"C++流的概念", "输入输出的格式控制", "文件流"},
    };
    // i moves only on C++ chapters, so the Foundation chapters are skipped and the rows pair with
    // the C++ quizzes in turn; expected.at throws once an eleventh C++ quiz appears.
    size_t i = 0;
    for (const ChapterQuiz& quiz : chapterQuizzes()) {
        if (quiz.group != ChapterGroup::Cpp) continue;
        std::vector<std::string> names;
        for (const QuizSection& s : quiz.sections()) names.push_back(s.name);
        EXPECT_EQ(names, expected.at(i++)) << quiz.name;
    }
}

// A question quoted in full: its chapter, its number, and the stem lines and four options exactly
// as the quiz must show them.
struct QuotedRow {
    const char* chapter;
    int number;
    std::vector<std::string> stem;
    std::vector<std::string> options;
};

// Rows quoted whole for the quiz: they must show exactly so, blanks and signs included.
const QuotedRow kQuotedRows[] = {
    {"C++语言概述", 16, {"16.C++语言中的头文件的扩展名为（）。"}, {"(A) *.cpp", "(B) *.exe", "(C) *.h", "(D) *.lib"}},
    {"C++语言概述", 8, {"8.下列符号中,不能作为分隔符的是()。"}, {"(A) ,", "(B) ?", "(C) :", "(D) ;"}},
    {"C++语言概述", 14, {"14.作为包含指令的标准方式，C++编译器遇到（）指令后，立即到include子目录下搜索给出的文件。"},
     {"(A) #include ″文件名″", "(B) #include '文件名'", "(C) #include〈文件名〉", "(D) #include 文件名"}},
    {"数据类型、运算符和表达式", 28, {"28. 设有int x，则表达式x=5，x+5，x++的值为（）。"}, {"(A) 5", "(B) 10", "(C) 11", "(D) 15"}},
    {"数据类型、运算符和表达式", 7, {"7.下列表示在C++语言中合法的字符型常量是（）。"},
     {"(A) ′\\094′", "(B) ′\\x45′", "(C) ′ab′", "(D) ″\\0″"}},
    {"数据类型、运算符和表达式", 15,
     {"15.设有以下变量定义，并已赋确定的值：", "char w; int x; float y; double z;", "则表达式：w*x+z-y所求得的数据类型为（）。"},
     {"(A) char", "(B) int", "(C) float", "(D) double"}},
    {"数据类型、运算符和表达式", 18,
     {"18.下面程序的输出结果为（）", "#include <iostream.h>", "void main()", "{", "    int a=020;", "    cout<<--a<<endl;", "}"},
     {"(A) 15", "(B) 16", "(C) 19", "(D) 20"}},
    {"基本控制结构", 4, {"4.下列选项中不能作为输出流对象的是（）。"}, {"(A) 键盘", "(B) 显示器", "(C) 内存", "(D) 文件"}},
    {"基本控制结构", 15, {"15.t为int类型，进入下面的循环之前，t的值为0。", "while(t=1){...}", "则以下叙述中，（）是正确的。"},
     {"(A) 循环控制表达式的值为0", "(B) 循环控制表达式的值为1", "(C) 循环控制表达式不合法", "(D) 以上说法都不对"}},
    {"数组、指针与引用", 16,
     {"16.下面程序的输出结果是（）。", "# include <stdio.h>", "void main()", "{", "    char str[ ]= ″ABCD″,*p=str;",
      "    printf(″%d\\n″,*(p+4) );", "}"},
     {"(A) 68", "(B) 0", "(C) 字符'D'的地址", "(D) 随机值"}},
    {"数组、指针与引用", 28, {"28.有如下程序段，请指出**p所代表的是（）。", "int **p, *s, k=20;", "s=&k;", "p=&s;"},
     {"(A) s", "(B) ＆k", "(C) *p", "(D) k"}},
    {"数组、指针与引用", 3, {"3.下面关于一维数组array的初始化的语句中，正确的是（）。"},
     {"(A)int a[4]=(0,0,0,0);", "(B)int a[4]={0;0;0;0};", "(C)int a[ ]={0};", "(D)int a[4]={1,2,3,4,5};"}},
    {"函数", 25, {"25. 在不同文件的函数中，对非静态全局变量的引用要加的关键字是（）。"},
     {"(A) register", "(B) auto", "(C) static", "(D) extern"}},
    {"函数", 8, {"8.若有以下函数调用语句：", "f(m+n,x+y,f(m+n,z,(x,y)));", "在此函数调用语句中实参的个数是（）。"},
     {"(A) 6", "(B) 5", "(C) 4", "(D) 3 "}},
    {"函数", 22,
     {"22. 下面程序的运行结果是（）。", "# include <iostream.h>", "int x=5;", "int fun(int a)", "{", "    int c;",
      "    c = x * a;", "    return c;", "}", "void main()", "{", "    int x=3,a=4;", "    x = x + fun(a);",
      "    cout<<″x=″<<x<<endl;", "}"},
     {"(A) x=15", "(B) x=17", "(C) x=23", "(D) x=25"}},
    {"类和对象", 13, {"13.C++中对于结构中定义的成员，其默认的访问权限为（）。"},
     {"(A) public", "(B) protected", "(C) private", "(D) static"}},
    {"运算符重载", 3, {"3.下列运算符中，（）在C++中不能重载。"}, {"(A) ?:", "(B) +", "(C) -", "(D) <="}},
    {"C++流", 7, {" 7.cout是I/O流库预定义的（）。"}, {"(A) 类", "(B) 对象", "(C) 成员函数", "(D) 常量"}},
    {"C++流", 8, {"8.下面语句的输出结果是（）。", "cout<<setw(3)<<25<<oct<<25<<hex<<endl;"},
     {"(A) 25 25", "(B) 2531", "(C) 31 19", "(D) 25 31"}},
    {"C++流", 10, {"10.与C语言printf(″Hello world\\n″);语句功能相同的C++语句是（）。"},
     {"(A) cout>>″Hello world\\n″;", "(B) cin>>″Hello world\\n″;", "(C) cout<<″Hello world\\n″;", "(D) cin<<″Hello world\\n″;"}},
    {"模板", 3, {"3.有如下函数模板的定义：", "template <class T>", "T func(T x,T y){ return x*x+y*y;}", "在下列对func的调用中不正确的是（）。"},
     {"(A)func(3,5);", "(B)func<>(3,5);", "(C)func(3,5,5);", "(D)func<int>(3,5.5);"}},
    {"C++流", 1, {"1.若有定义：", "cin>>str;", "则当有如下输入时:", "A  C++  program!", "所得的结果是（）。"},
     {"(A) A", "(B) A C++", "(C) A C++program", "(D) A C++program!"}},
    {"C++流", 12,
     {"12.有以下程序：", "# include <iostream.h>", "void main() {", "   int n=100;", "    cout<<dec<<n<<″,″;",
      "    cout<<oct<<n<<″,″;", "    cout<<hex<<n<<end1;", "}", "程序运行后的输出结果是（）。"},
     {"(A) 100,100,100", "(B) 100,144,64", "(C) 100,64,144", "(D) 64,144,100"}},
    {"数据结构与算法", 8,
     {"8.设栈S和队列Q的初始状态为空。元素a,b,c,d,e,f依次通过栈S，并且一个元素出栈后即进入队列Q，若出队的顺序为b,d,c,f,e,a,则栈S的容量至少应该为（）。"},
     {"(A) 3", "(B) 4", "(C) 5", "(D) 6"}},
    {"软件工程基础", 8, {"8. 程序流程图（PFD）中的箭头代表的是（）。"}, {"(A)数据流 ", "(B)控制流", "(C)调用关系", "(D)组成关系 "}},
    {"数据库设计基础", 9, {"9.按条件f对关系R进行选择，其关系代数表达式是（）。"},
     {"(A)R1×1R ", "(B)R1f×1R", "(C)σf（R） ", "(D)πf（R）"}},
};

// The quizNamed result is dereferenced without a check, so every row must name an existing
// chapter.
TEST(ChapterQuizzes, QuotedRowsShowAsQuoted) {
    for (const QuotedRow& row : kQuotedRows) {
        SCOPED_TRACE(std::string(row.chapter) + " " + std::to_string(row.number));
        const QuizItem item = quizNamed(row.chapter)->item(row.number);
        EXPECT_EQ(item.stem, row.stem);
        // The options are copied into a vector of strings so they compare with the row's list.
        EXPECT_EQ(std::vector<std::string>(item.options.begin(), item.options.end()), row.options);
    }
}

// The foundation quiz: each stem opens as listed (its first 20 characters), and
// its options are spaced "(A) x" or close "(A)x" as listed.
struct Opening {
    // The question number passed to item().
    int number;
    // The first 20 characters of the single stem line, with trailing spaces dropped.
    const char* text;
    const char* layout;  // s spaced, c close, per option A-D
};

// One foundation chapter and an opening for each of its questions; the count must equal the quiz's
// length.
struct FoundationChapter {
    const char* name;
    std::vector<Opening> openings;
};

// For example, "sssc" at 数据结构与算法 question 16 means options A to C have a space after the label and
// D does not.
const FoundationChapter kFoundation[] = {
    {"数据结构与算法",
     {{1, "1.下列哪一项不是算法的基本特征（）。", "ssss"}, {2, "2.算法的时间复杂度是指（）", "ssss"},
      {3, "3.下列叙述中，错误的是（ ）", "ssss"}, {4, "4.在数据结构中，从逻辑上可以把数据结构", "ssss"},
      {5, "5.下列叙述中，错误的是（ ）", "ssss"}, {6, "6.一个栈的入栈序列是1，2，3，…，n", "ssss"},
      {7, "7.一个队列的入列序是1，2，3，4，则", "ssss"}, {8, "8.设栈S和队列Q的初始状态为空。元素a", "ssss"},
      {9, "9.下列数据结构具有记忆功能的是（", "ssss"}, {10, "10.下列关于栈的叙述正确的是（   ）", "ssss"},
      {11, "11.下列叙述中，正确的是（  ）", "cccc"}, {12, "12.某二叉树的前序遍历结点访问顺序是a", "cccc"},
      {13, "13.深度为5的二叉树至多有（）个结点。", "ssss"}, {14, "14.在下列数据结构中，不是线性结构的是", "ssss"},
      {15, "15.设一棵二叉树中有3个叶子结点，有8", "ssss"}, {16, "16.在长度为n的有序线性表中进行二分查", "sssc"},
      {17, "17.假设线性表的长度为n，则在最坏情况", "ssss"}, {18, "18.希尔排序法是（）", "ssss"}}},
    {"程序设计基础",
     {{1, "1.编制程序在选择标识符的名字时应考虑（", "ssss"}, {2, "2.以下哪个选项不属于结构化程序设计所规", "ssss"},
      {3, "3.在面向对象方法中，一个对象请求另一对", "ssss"}, {4, "4.下面对对象概念描述错误的是（）", "ssss"},
      {5, "5.下列叙述中，正确的是（）", "ssss"}}},
    {"软件工程基础",
     {{1, "1.下面不属于软件工程的3个要素的是（）", "ssss"}, {2, "2.在软件生命周期中，能准确地确定软件系", "ssss"},
      {3, "3.软件是一种（）", "ssss"}, {4, "4.下面不属于软件设计原则的是（）。", "cccc"},
      {5, "5.下列叙述中，正确的是（）。", "cccc"}, {6, "6.下列叙述中，正确的是（）", "cccc"},
      {7, "7.数据流图用于抽象描述一个软件的逻辑模", "cccc"}, {8, "8. 程序流程图（PFD）中的箭头代表的", "cccc"},
      {9, "9.软件需求分析阶段的工作，可以分为四个", "cccc"}, {10, "10.在数据流图（DFD）中，带有名字的", "cccc"},
      {11, "11.为了使模块尽可能独立，要求（）", "ssss"}, {12, "12.下列软件测试方法中属于静态测试方法", "ssss"},
      {13, "13.用黑盒技术设计测试用例的方法之一为", "ssss"}, {14, "14.软件测试的目的是(  )", "ssss"},
      {15, "15.行单元测试时，常用的方法是(  )", "ssss"}, {16, "16.检查软件产品是否符合需求定义的过程", "ssss"},
      {17, "17.下列叙述中，正确的是（）", "cccc"}, {18, "18.软件调试的目的是（）。", "cccc"}}},
    {"数据库设计基础",
     {{1, "1.在数据管理技术的发展过程中，经历了人", "ssss"}, {2, "2.下述关于数据库系统的叙述中正确的是（", "cccc"},
      {3, "3.数据库系统的核心是（）。", "cccc"}, {4, "4.数据独立性是数据库技术的重要特点之一", "cccs"},
      {5, "5.用树形结构来表示实体之间联系的模型称", "cccc"}, {6, "6.关系表中的每一横行称为一个（）", "cccc"},
      {7, "7.在关系数据库中，用来表示实体之间联系", "cccc"}, {8, "8.下列叙述中，正确的是（）。", "cccc"},
      {9, "9.按条件f对关系R进行选择，其关系代数", "cccc"}, {10, "10.关系数据库管理系统能实现的专门关系", "cccc"},
      {11, "11. 下列关系运算中，能使经运算后得到", "cccc"}, {12, "12.数据库设计包括两个方面的设计内容，", "ssss"},
      {13, "13.将E-R图转换到关系模式时，实体与", "cccc"}, {14, "14.下列叙述中，正确的是（）。", "ssss"},
      {15, "15.在数据库设计的四个阶段中，为关系模", "ssss"}}},
};

// The first n characters (code points) of a UTF-8 text.
std::string firstChars(const std::string& s, size_t n) {
    // Each step skips one character by its lead byte: under 0x80 one byte, under 0xE0 two, under
    // 0xF0 three, else four; "1.下" is 1 + 1 + 3 = 5 bytes for 3 characters.
    size_t i = 0;
    for (size_t count = 0; i < s.size() && count < n; ++count) {
        const auto c = static_cast<unsigned char>(s[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    // A text shorter than n comes back whole, and substr clamps the count if the last character's
    // bytes run past the end.
    return s.substr(0, i);
}

// Each foundation stem must be a single line; only its opening is compared, after trailing spaces
// are dropped so that a cut landing in padding still matches.
TEST(ChapterQuizzes, FoundationStemsOpenAndSpaceTheirOptionsAsListed) {
    for (const FoundationChapter& chapter : kFoundation) {
        const ChapterQuiz& quiz = *quizNamed(chapter.name);
        ASSERT_EQ(static_cast<int>(chapter.openings.size()), quiz.length()) << chapter.name;
        for (const Opening& o : chapter.openings) {
            SCOPED_TRACE(std::string(chapter.name) + " " + std::to_string(o.number));
            const QuizItem item = quiz.item(o.number);
            ASSERT_EQ(item.stem.size(), 1u);
            std::string opening = firstChars(item.stem.front(), 20);
            while (!opening.empty() && opening.back() == ' ') opening.pop_back();
            EXPECT_EQ(opening, o.text);
            for (size_t i = 0; i < 4; ++i)
                EXPECT_EQ(item.options[i][3] == ' ', o.layout[i] == 's') << item.options[i];
        }
    }
}

// renumbered puts k in place of a line's leading number and keeps one leading space, the dot and
// the rest of the line.
TEST(Renumbering, ReplacesOnlyTheLeadingNumber) {
    struct Case {
        const char* line;
        int k;
        const char* shown;
    };
    // "12." to "3." shows the number can shrink, and the last two cases show a line with no
    // leading number, or digits followed by no dot, comes back unchanged.
    const Case cases[] = {
        {"1.C++语言源程序的基本单位是（）。", 11, "11.C++语言源程序的基本单位是（）。"},
        {"17. 设有int x，则表达式x=5，x+5，x++的值为（）。", 28, "28. 设有int x，则表达式x=5，x+5，x++的值为（）。"},
        {" 1.下面程序的输出结果是（）。", 5, " 5.下面程序的输出结果是（）。"},
        {"12.有以下程序：", 3, "3.有以下程序："},
        {"（）是以一种完全通用的方法", 2, "（）是以一种完全通用的方法"},
        {"25 个", 2, "25 个"},
    };
    for (const Case& c : cases) EXPECT_EQ(renumbered(c.line, c.k), c.shown) << c.line;
}

}  // namespace
