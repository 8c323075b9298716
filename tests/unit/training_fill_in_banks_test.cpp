// The fill-in banks against their row metadata: set lengths, line counts,
// where each stem carries its blanks, the form of listings and the shape of
// every analysis row. Only the texts quoted as they must appear are restated.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "training/catalogue.h"
#include "training/fill_in_bank.h"

using namespace training;

namespace {

// Where a stem carries its blank: 'o' a one-line stem, 'h' line 1 of a listing,
// 'c' the closing line after it, 'p' a program line.
struct Row {
    const char* chapter;
    const char* section;
    // Letters from o, h, c and p, as listed above.
    const char* blanks;            // one letter per question
    // Expected number of stem lines for each question.
    std::vector<int> lines;        // per question
    Break first;                   // first break of every analysis row of the section
    std::vector<const char*> notes;  // per question: "p" one paragraph, "b" one blank, "e" empty,
                                     // otherwise the breaks before each note, L = LF LF, C = CR LF
};

// Shorthands for the single-note shapes "p" and "b".
const char* const P = "p";
const char* const B = "b";

// Rows for the five chapters trained in Form6, in catalogue order. Every one of these sections
// must be analysed.
const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        {"C++语言概述", "C++语言简介", "oo", {1, 1}, Break::CrLf, {B, B}},
        {"C++语言概述", "C++语言的基本符号和词汇", "oo", {1, 1}, Break::CrLf, {P, P}},
        {"C++语言概述", "C++程序的基本框架", "oo", {1, 1}, Break::CrLf, {P, B}},
        {"C++语言概述", "C++程序的开发过程", "oo", {1, 1}, Break::CrLf, {B, B}},
        {"数据类型、运算符和表达式", "C++语言的数据类型", "oo", {1, 1}, Break::CrLf, {B, B}},
        {"数据类型、运算符和表达式", "常量与变量", "ooo", {1, 1, 1}, Break::LfLf, {P, P, P}},
        {"数据类型、运算符和表达式", "运算符和表达式", "ooccccc", {1, 1, 3, 8, 8, 7, 7}, Break::LfLf,
         {"e", P, P, P, P, P, P}},
        {"基本控制结构", "C++语句", "hh", {7, 3}, Break::LfLf, {P, P}},
        {"基本控制结构", "顺序结构", "h", {13}, Break::LfLf, {B}},
        {"基本控制结构", "选择结构", "hc", {10, 18}, Break::LfLf, {P, P}},
        {"基本控制结构", "循环结构", "hpc", {10, 15, 12}, Break::LfLf, {P, P, P}},
        {"数组、指针与引用", "数组", "hcc", {2, 15, 9}, Break::LfLf, {P, "LCCCCCCC", "LLCCC"}},
        {"数组、指针与引用", "指针", "cpp", {10, 12, 20}, Break::LfLf, {P, P, P}},
        {"数组、指针与引用", "引用", "o", {1}, Break::LfLf, {P}},
        {"函数", "函数的定义、调用及其参数传递", "ohohchc", {1, 11, 1, 8, 11, 11, 23}, Break::LfLf, {P, P, P, P, P, P, P}},
        {"函数", "函数的重载、内联和递归", "ohc", {1, 13, 14}, Break::LfLf, {P, P, P}},
        {"函数", "变量作用域与生存周期", "hhch", {13, 15, 15, 16}, Break::LfLf, {P, P, P, "LCCCCCC"}},
    };
    return r;
}

// The chapters after 函数. Places as above, with 'n' for a listing without a blank.
struct LaterRow {
    const char* chapter;
    const char* section;
    std::string places;       // one letter per question
    // Each digit is read as markers[i] - '0' and gives the total number of blanks the stem must
    // hold.
    std::string markers;      // blanks per question, one digit each
    std::vector<int> lines;   // per question
    std::string firsts;       // first break per question, C or L; empty: the section has no rows
    std::vector<const char*> notes;  // per question, as in Row
};

// A foundation section: one-line stems whose rows hold the key, CR LF first and a blank after.
LaterRow foundation(const char* chapter, const char* section, const std::string& markers) {
    // The length of markers sets the question count. For example, foundation(ds, "栈和队列", "32311")
    // gives five one-line stems holding 3, 2, 3, 1 and 1 blanks, with firsts "CCCCC" and every
    // note "b".
    const size_t n = markers.size();
    return {chapter, section, std::string(n, 'o'), markers, std::vector<int>(n, 1), std::string(n, 'C'),
            std::vector<const char*>(n, B)};
}

const std::vector<LaterRow>& laterRows() {
    // Built by a lambda that is called at once, so the four short chapter names can be local
    // constants.
    static const std::vector<LaterRow> r = [] {
        const char* const ds = "数据结构与算法";
        const char* const pb = "程序设计基础";
        const char* const se = "软件工程基础";
        const char* const db = "数据库设计基础";
        return std::vector<LaterRow>{
            {"类和对象", "类和对象的定义", "oop", "111", {1, 1, 14}, "LLL", {P, P, P}},
            {"类和对象", "构造函数和析构函数", "opoc", "1211", {1, 13, 1, 36}, "LLLL", {P, P, "LLLLLL", "LLLLLLLLL"}},
            {"类和对象", "静态成员和常成员", "ochoc", "21111", {1, 20, 13, 1, 24}, "LLLLL", {P, P, P, P, "LL"}},
            {"类和对象", "this指针", "hhch", "1111", {13, 15, 15, 16}, "", {}},
            {"类和对象", "友元", "hhch", "1111", {13, 15, 15, 16}, "", {}},
            {"类和对象", "对象数组与成员对象", "hhch", "1111", {13, 15, 15, 16}, "", {}},
            {"继承或派生", "继承与派生", "oooccn", "121210", {1, 1, 1, 16, 28, 20}, "LLLLLL", {P, P, P, P, P, P}},
            {"继承或派生", "虚基类", "oc", "11", {1, 22}, "LL", {P, P}},
            {"继承或派生", "虚函数与多态性", "ooooh", "11211", {1, 1, 1, 1, 35}, "CLLLL", {P, P, P, P, "LLLLLL"}},
            {"运算符重载", "运算符函数", "ooo", "111", {1, 1, 1}, "CLL", {P, "", ""}},
            {"运算符重载", "运算符重载", "opc", "111", {1, 13, 12}, "CLL", {P, P, ""}},
            {"模板", "函数模板", "ccnc", "1101", {4, 14, 15, 15}, "CLLL", {"CLLLL", P, P, P}},
            {"模板", "类模板", "ph", "21", {18, 9}, "CL", {P, "L"}},
            {"C++流", "C++流的概念", "oo", "11", {1, 1}, "", {}},
            {"C++流", "输入输出的格式控制", "no", "01", {11, 1}, "", {}},
            {"C++流", "文件流", "o", "1", {1}, "", {}},
            foundation(ds, "算法", "22"),
            foundation(ds, "数据结构的基本概念", "11"),
            foundation(ds, "线性表及其顺序存储结构", "11"),
            foundation(ds, "栈和队列", "32311"),
            foundation(ds, "线性链表", "21"),
            foundation(ds, "树与二叉树", "11111"),
            foundation(ds, "查找技术", "11"),
            foundation(ds, "排序技术", "121"),
            foundation(pb, "程序设计方法与风格", "111"),
            foundation(pb, "结构化程序设计", "11"),
            foundation(pb, "面向对象的程序设计", "1111111"),
            foundation(se, "软件工程基本概念", "13112"),
            foundation(se, "结构化分析方法", "1111"),
            foundation(se, "结构化设计方法", "211"),
            foundation(se, "软件测试", "121"),
            foundation(se, "程序调试", "121"),
            foundation(db, "数据库系统的基本概念", "312"),
            foundation(db, "数据模型", "211111"),
            foundation(db, "关系代数", "211"),
            foundation(db, "数据库设计与管理", "11"),
        };
    }();
    return r;
}

// Byte-wise suffix test. It is false when the tail is longer than s.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Counts occurrences that do not overlap, resuming after each match.
int count(const std::string& s, const std::string& what) {
    int n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + what.size())) ++n;
    return n;
}

// "（）" or ASCII parentheses around nothing but spaces.
int blanks(const std::string& line) {
    // Matches "(", one or more ASCII spaces, then ")". So "(  )" and "(        )" both count, but
    // "()" does not.
    static const std::regex spaced(R"(\( +\))");
    // The full-width count plus the number of regex matches.
    return count(line, "（）") + static_cast<int>(std::distance(
        std::sregex_iterator(line.begin(), line.end(), spaced), std::sregex_iterator()));
}

// Copies the stem lines into strings so they can be indexed and searched.
std::vector<std::string> linesOf(const FillInQuestion& q) { return {q.stem.begin(), q.stem.end()}; }

// Program lines are ASCII but for the string delimiter ″ and the elision mark ┆.
bool programText(std::string s) {
    // s is a copy, so erasing here leaves the caller's line untouched. Each find restarts from the
    // front until no allowed mark is left.
    for (const char* allowed : {"″", "┆"})
        for (size_t p; (p = s.find(allowed)) != std::string::npos;) s.erase(p, std::string(allowed).size());
    // Every remaining byte must be printable ASCII from 0x20 to 0x7E. A Chinese character, a tab
    // or full-width punctuation makes the line prose.
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

// The held sets must match both row tables and the catalogue minus 动态存储分配, in order: 53 sections.
TEST(FillInBanks, HoldEveryCatalogueSectionButOneInCatalogueOrder) {
    std::vector<std::pair<std::string, std::string>> held;
    for (FillInBank bank : fillInBanks())
        for (const FillInSet& set : bank()) {
            held.emplace_back(set.chapter, set.section);
            const Chapter* c = chapterNamed(set.chapter);
            ASSERT_NE(c, nullptr) << set.chapter;
            EXPECT_TRUE(c->hasSection(set.section)) << set.section;
        }
    std::vector<std::pair<std::string, std::string>> want;
    for (const Row& r : rows()) want.emplace_back(r.chapter, r.section);
    for (const LaterRow& r : laterRows()) want.emplace_back(r.chapter, r.section);
    EXPECT_EQ(held, want);
    std::vector<std::pair<std::string, std::string>> catalogue;
    for (const Chapter& c : chapters())
        for (const Section& section : c.sections)
            if (std::string(section.name) != "动态存储分配") catalogue.emplace_back(c.name, section.name);
    EXPECT_EQ(held, catalogue);
    EXPECT_EQ(held.size(), 53u);

    // Every section of the first table must be analysed. A later one is analysed exactly when its
    // firsts string is non-empty.
    for (const Row& r : rows()) EXPECT_TRUE(findFillInSet(fillInBanks(), r.chapter, r.section)->analysed) << r.section;
    for (const LaterRow& r : laterRows())
        EXPECT_EQ(findFillInSet(fillInBanks(), r.chapter, r.section)->analysed, !r.firsts.empty()) << r.section;
    // The lookups are exact: a trailing blank, a capital T, or a chapter that does not own the
    // section all miss.
    EXPECT_EQ(findFillInSet(fillInBanks(), "数组、指针与引用", "动态存储分配"), nullptr);
    EXPECT_EQ(findFillInSet(fillInBanks(), "数组、指针与引用", "指针 "), nullptr);
    EXPECT_EQ(findFillInSet(fillInBanks(), "函数", "指针"), nullptr);
    EXPECT_EQ(findFillInSet(fillInBanks(), "类和对象", "This指针"), nullptr);
    EXPECT_NE(findFillInSet(fillInBanks(), "运算符重载", "运算符重载"), nullptr);
    EXPECT_EQ(findFillInSet(fillInBanks(), "继承或派生", "运算符重载"), nullptr);
}

// 170 questions; 153 analysis rows in 47 sections, 82 of them with CR LF first, 75 ending in one blank.
TEST(FillInBanks, TheAnalysisTableHasItsRows) {
    int questions = 0, rowCount = 0, sections = 0, crLf = 0, oneBlank = 0;
    for (FillInBank bank : fillInBanks())
        for (const FillInSet& set : bank()) {
            questions += set.length();
            // The six sections that are not analysed still count their questions: 4+4+4 in 类和对象
            // and 2+2+1 in C++流. That makes 170 - 17 = 153 rows.
            if (!set.analysed) continue;
            ++sections;
            for (const FillInQuestion& q : set.questions) {
                ++rowCount;
                // The bool comparisons add 0 or 1.
                crLf += q.first == Break::CrLf;
                // A row counts as one blank when its only note is a single space.
                oneBlank += q.notes.size() == 1 && std::string(q.notes.begin()->text) == " ";
            }
        }
    EXPECT_EQ(questions, 170);
    EXPECT_EQ(rowCount, 153);
    EXPECT_EQ(sections, 47);
    EXPECT_EQ(crLf, 82);
    EXPECT_EQ(oneBlank, 75);
}

// Checks each stem of the first five chapters against its row: line count, number prefix,
// characters, and exactly one blank in its place.
TEST(FillInBanks, StemsHaveTheirNumberLinesAndOneBlankInItsPlace) {
    for (const Row& r : rows()) {
        const FillInSet* set = findFillInSet(fillInBanks(), r.chapter, r.section);
        ASSERT_NE(set, nullptr) << r.section;
        ASSERT_EQ(set->length(), static_cast<int>(r.lines.size())) << r.section;
        for (int k = 1; k <= set->length(); ++k) {
            SCOPED_TRACE(std::string(r.section) + " " + std::to_string(k));
            const FillInQuestion& q = *set->question(k);
            const std::vector<std::string> lines = linesOf(q);
            const char place = r.blanks[k - 1];
            EXPECT_EQ(q.number, k);
            ASSERT_EQ(static_cast<int>(lines.size()), r.lines[static_cast<size_t>(k - 1)]);
            const std::string number = std::to_string(k) + ".";
            // The first line starts with "k." and the next byte is not a space.
            EXPECT_EQ(lines[0].compare(0, number.size(), number), 0);
            EXPECT_NE(lines[0].substr(number.size(), 1), " ");
            for (const std::string& l : lines) {
                EXPECT_FALSE(l.empty());
                // Line breaks come only from joinLines, and tabs never appear.
                EXPECT_EQ(l.find_first_of("\r\n\t"), std::string::npos) << l;
            }
            EXPECT_FALSE(endsWith(lines.back(), " "));

            // Blanks are summed over all lines, so exactly one blank must exist in the whole stem.
            int total = 0;
            for (const std::string& l : lines) total += blanks(l);
            EXPECT_EQ(total, 1);
            const size_t last = lines.size() - 1;
            switch (place) {
            case 'o': break;
            case 'h':
                EXPECT_TRUE(endsWith(lines[0], "（）") || endsWith(lines[0], "（）。")) << lines[0];
                break;
            case 'c':
                // c: the last line ends in "（）。" and must be prose, not program text.
                EXPECT_TRUE(endsWith(lines[last], "（）。")) << lines[last];
                EXPECT_FALSE(programText(lines[last]));
                break;
            case 'p':
                // p: neither the first nor the last line has the gap, so it lies inside the
                // program.
                EXPECT_EQ(blanks(lines[0]) + blanks(lines[last]), 0);
                break;
            default: ADD_FAILURE() << "place " << place;
            }
            const size_t programEnd = place == 'c' ? last : lines.size();
            for (size_t i = 1; i < programEnd; ++i) {
                EXPECT_TRUE(programText(lines[i])) << lines[i];
                // The only program line allowed to end with a blank is "void main() ".
                EXPECT_TRUE(!endsWith(lines[i], " ") || lines[i] == "void main() ") << lines[i];
            }
        }
    }
}

// The counts over the whole of the first five chapters, as the question set has them.
TEST(FillInBanks, FirstFiveChaptersFollowTheFormatOfTheQuestionSet) {
    // Whole-chapter tallies that pin the formatting quirks of the first five chapters.
    int oneLine = 0, fullStop = 0, blankFullStop = 0, withEnd1 = 0, withPrime = 0;
    std::map<std::string, int> headers, firstLineEnds;
    std::set<std::string> trailing;
    const char* const ends[] = {"（）。", "（）", "：", "。"};
    for (const Row& r : rows()) {
        const FillInSet& set = *findFillInSet(fillInBanks(), r.chapter, r.section);
        for (const FillInQuestion& q : set.questions) {
            const std::vector<std::string> lines = linesOf(q);
            const std::string text = joinLines(q.stem);
            // 15 + 4 = 19, so every one-line stem ends in 。 or in "（）.".
            if (lines.size() == 1) {
                ++oneLine;
                fullStop += endsWith(text, "。");
                blankFullStop += endsWith(text, "（）.");
            } else {
                std::string end = "none";
                // The endings are tried in order. "（）。" comes before "。" because a line ending in
                // "（）。" also ends in "。". The counts cover all 30 multi-line stems.
                for (const char* e : ends)
                    if (endsWith(lines[0], e)) {
                        end = e;
                        break;
                    }
                ++firstLineEnds[end];
            }
            // Counts stems whose text contains end1 as it stands, and likewise stems containing ″.
            withEnd1 += text.find("end1") != std::string::npos;
            withPrime += text.find("″") != std::string::npos;
            for (size_t i = 0; i < lines.size(); ++i) {
                // Tallies each #include line by its exact text.
                if (lines[i].rfind("#include", 0) == 0) ++headers[lines[i]];
                // Records where each "void main() " stands, as section number:line with 1-based
                // lines.
                if (lines[i] == "void main() ")
                    trailing.insert(std::string(set.section) + " " + std::to_string(q.number) + ":" + std::to_string(i + 1));
            }
        }
    }
    EXPECT_EQ(oneLine, 19);
    EXPECT_EQ(fullStop, 15);
    EXPECT_EQ(blankFullStop, 4);
    EXPECT_EQ(firstLineEnds, (std::map<std::string, int>{{"（）。", 8}, {"（）", 5}, {"：", 15}, {"。", 1}, {"none", 1}}));
    EXPECT_EQ(withEnd1, 23);
    EXPECT_EQ(withPrime, 14);
    EXPECT_EQ(headers, (std::map<std::string, int>{
                           {"#include <iostream.h>", 23}, {"#include <stdio.h>", 2}, {"#include <string.h>", 1}}));
    EXPECT_EQ(trailing, (std::set<std::string>{"选择结构 2:3", "数组 2:3", "数组 3:4", "指针 1:3"}));
}

// The blanks of a line in the later chapters: "（）", ASCII parentheses around spaces,
// runs of five or more underscores, and the numbered "____①____" and "____②____".
struct Blanks {
    // Counts per kind of blank. Each underscore run counts as one blank.
    int parens = 0, spaced = 0, numbered = 0;
    std::vector<int> runs;  // lengths of the underscore runs
    int total() const { return parens + spaced + numbered + static_cast<int>(runs.size()); }
};

// spaced is derived by taking the full-width count from the total that blanks() returns. Each side
// of a numbered marker is a run of four underscores, below the five-underscore threshold, so a
// numbered marker is counted only once.
Blanks blanksOf(const std::string& line) {
    Blanks b;
    b.parens = count(line, "（）");
    b.spaced = blanks(line) - b.parens;
    b.numbered = count(line, "____①____") + count(line, "____②____");
    // j skips a run of underscores from i, and only runs of five or more are kept. When i holds no
    // underscore, the scan moves on one byte. For "a________b" one run of 8 is recorded.
    for (size_t i = 0; i < line.size();) {
        size_t j = i;
        while (j < line.size() && line[j] == '_') ++j;
        if (j - i >= 5) b.runs.push_back(static_cast<int>(j - i));
        i = j == i ? i + 1 : j;
    }
    return b;
}

int blankCount(const std::string& line) { return blanksOf(line).total(); }

// Program text of the later listings: ASCII and ″, Chinese allowed only in a comment.
bool laterProgramText(const std::string& line) { return programText(line.substr(0, line.find("//"))); }

// What stands before the number: nothing, three or five ASCII spaces, or U+3000 and one space.
std::string leadOf(const std::string& line) {
    // The five-space lead is tried before the three-space one, so a five-space lead is not
    // reported as three.
    for (const char* lead : {"\u3000 ", "     ", "   "})
        if (line.rfind(lead, 0) == 0) return lead;
    return "";
}

// The same stem checks as above for the later chapters, where each stem's blank count comes from
// its marker digit instead of always being one.
TEST(FillInBanks, LaterStemsHaveTheirNumberLinesAndBlanksInTheirPlaces) {
    for (const LaterRow& r : laterRows()) {
        const FillInSet* set = findFillInSet(fillInBanks(), r.chapter, r.section);
        ASSERT_NE(set, nullptr) << r.section;
        ASSERT_EQ(set->length(), static_cast<int>(r.lines.size())) << r.section;
        ASSERT_EQ(r.places.size(), r.lines.size()) << r.section;
        ASSERT_EQ(r.markers.size(), r.lines.size()) << r.section;
        for (int k = 1; k <= set->length(); ++k) {
            SCOPED_TRACE(std::string(r.section) + " " + std::to_string(k));
            const size_t i = static_cast<size_t>(k - 1);
            const FillInQuestion& q = *set->question(k);
            const std::vector<std::string> lines = linesOf(q);
            EXPECT_EQ(q.number, k);
            ASSERT_EQ(static_cast<int>(lines.size()), r.lines[i]);
            // The expected prefix is the lead, if any, then "k.".
            const std::string number = leadOf(lines[0]) + std::to_string(k) + ".";
            EXPECT_EQ(lines[0].compare(0, number.size(), number), 0) << lines[0];
            for (const std::string& l : lines) {
                EXPECT_FALSE(l.empty());
                EXPECT_EQ(l.find_first_of("\r\n\t"), std::string::npos) << l;
            }

            int total = 0;
            for (const std::string& l : lines) total += blankCount(l);
            // The stem must hold exactly the number of blanks its digit gives.
            EXPECT_EQ(total, r.markers[i] - '0');
            const size_t last = lines.size() - 1;
            const char place = r.places[i];
            switch (place) {
            case 'o': break;
            case 'h': EXPECT_EQ(blankCount(lines[0]), total) << lines[0]; break;
            case 'c':
                EXPECT_TRUE(endsWith(lines[last], "（）。")) << lines[last];
                EXPECT_FALSE(programText(lines[last]));
                break;
            case 'p':
                EXPECT_EQ(blankCount(lines[0]), 0);
                // p: the first line has no blank, and the last line is program text, where a
                // trailing comment may be Chinese.
                EXPECT_TRUE(laterProgramText(lines[last])) << lines[last];
                break;
            // n: a listing with no blank at all.
            case 'n': EXPECT_EQ(total, 0); break;
            default: ADD_FAILURE() << "place " << place;
            }
            // A one-line stem has no program lines to check.
            if (place == 'o') continue;
            const size_t programEnd = place == 'c' ? last : lines.size();
            for (size_t j = 1; j < programEnd; ++j) {
                const std::string& l = lines[j];
                EXPECT_TRUE(laterProgramText(l)) << l;
                EXPECT_FALSE(endsWith(l, " ")) << l;
                // Program lines are indented by at most 12 spaces.
                EXPECT_LE(l.find_first_not_of(' '), 12u) << l;
            }
        }
    }
}

// The counts over the whole of the later chapters, as the question set has them.
TEST(FillInBanks, LaterChaptersFollowTheFormatOfTheQuestionSet) {
    // Whole-chapter tallies for the later chapters, covering 121 questions.
    int oneLine = 0, withEnd1 = 0, withPrime = 0, closing = 0, headOrInside = 0, none = 0;
    std::map<std::string, int> ends, headers, perStem, runLengths;
    std::set<std::string> closingSpace, spaceAfterNumber, leads, unpunctuated, withoutHeader;
    Blanks all;
    for (const LaterRow& r : laterRows()) {
        const FillInSet& set = *findFillInSet(fillInBanks(), r.chapter, r.section);
        for (const FillInQuestion& q : set.questions) {
            const std::string name = std::string(set.section) + " " + std::to_string(q.number);
            const std::vector<std::string> lines = linesOf(q);
            const std::string text = joinLines(q.stem);
            const std::string lead = leadOf(lines[0]);
            if (!lead.empty()) leads.insert(name + ":" + lead);
            // Tests the byte right after the lead and "k.".
            if (lines[0].compare(lead.size() + std::to_string(q.number).size() + 1, 1, " ") == 0)
                spaceAfterNumber.insert(name);
            int stemBlanks = 0;
            for (const std::string& l : lines) {
                const Blanks b = blanksOf(l);
                all.parens += b.parens;
                all.spaced += b.spaced;
                all.numbered += b.numbered;
                // The keys are decimal strings, so the map orders them lexicographically. They are
                // used only for frequencies.
                for (int n : b.runs) ++runLengths[std::to_string(n)];
                all.runs.insert(all.runs.end(), b.runs.begin(), b.runs.end());
                stemBlanks += b.total();
                if (l.rfind("#include", 0) == 0) ++headers[l];
            }
            ++perStem[std::to_string(stemBlanks)];
            if (lines.size() == 1) {
                ++oneLine;
                std::string body = text;
                // One trailing space is removed and recorded before the ending is classified.
                if (endsWith(body, " ")) {
                    closingSpace.insert(name);
                    body.pop_back();
                }
                const std::string end = endsWith(body, "。") ? "。" : endsWith(body, ".") ? "." : "none";
                ++ends[end];
                if (end == "none") unpunctuated.insert(name);
                continue;
            }
            withEnd1 += text.find("end1") != std::string::npos;
            withPrime += text.find("″") != std::string::npos;
            if (text.find("#include") == std::string::npos) withoutHeader.insert(name);
            // A multi-line stem is classed as having no blank, a blank on a closing prose line, or
            // blanks in its head or program.
            if (stemBlanks == 0) {
                ++none;
            } else if (blankCount(lines.back()) > 0 && !laterProgramText(lines.back())) {
                ++closing;
            } else {
                ++headOrInside;
            }
        }
    }
    // 89 = 68 + 18 + 3, so every one-line stem lands in exactly one ending.
    EXPECT_EQ(oneLine, 89);
    EXPECT_EQ(ends, (std::map<std::string, int>{{"。", 68}, {".", 18}, {"none", 3}}));
    EXPECT_EQ(unpunctuated, (std::set<std::string>{"类和对象的定义 2", "排序技术 2", "程序设计方法与风格 2"}));
    EXPECT_EQ(closingSpace.size(), 14u);
    EXPECT_TRUE(closingSpace.count("结构化分析方法 3"));

    // The expected set is every question of five sections (7+3+3+3+2) plus three single ones: 21
    // in all.
    std::set<std::string> spaced;
    for (const LaterRow& r : laterRows())
        for (const char* section : {"面向对象的程序设计", "结构化设计方法", "软件测试", "程序调试", "数据库设计与管理"})
            if (std::string(r.section) == section)
                for (size_t k = 1; k <= r.lines.size(); ++k) spaced.insert(std::string(section) + " " + std::to_string(k));
    spaced.insert({"程序设计方法与风格 1", "结构化分析方法 4", "数据模型 4"});
    EXPECT_EQ(spaceAfterNumber, spaced);
    EXPECT_EQ(spaceAfterNumber.size(), 21u);

    // Every 数据结构与算法 question except those of 排序技术 starts with three spaces. Four of them are then
    // replaced: 栈和队列 5 has five spaces, and three questions have U+3000 and a space.
    std::set<std::string> led;
    for (const LaterRow& r : laterRows())
        if (std::string(r.chapter) == "数据结构与算法" && std::string(r.section) != "排序技术")
            for (size_t k = 1; k <= r.lines.size(); ++k) led.insert(std::string(r.section) + " " + std::to_string(k) + ":   ");
    led.erase("栈和队列 5:   ");
    led.insert("栈和队列 5:     ");
    for (const char* name : {"树与二叉树 2", "查找技术 1", "查找技术 2"}) {
        led.erase(std::string(name) + ":   ");
        led.insert(std::string(name) + ":\u3000 ");
    }
    EXPECT_EQ(leads, led);

    // 92 + 1 + 2 + 49 = 144 blanks. This matches the per-stem tally 96·1 + 18·2 + 4·3 = 144.
    EXPECT_EQ(all.parens, 92);
    EXPECT_EQ(all.spaced, 1);
    EXPECT_EQ(all.numbered, 2);
    EXPECT_EQ(all.runs.size(), 49u);
    for (int n : all.runs) {
        EXPECT_GE(n, 5);
        EXPECT_LE(n, 13);
    }
    // Eight underscores is the most frequent run.
    const int eight = runLengths["8"];
    // Every other run length must occur strictly fewer times than eight.
    for (const auto& [length, n] : runLengths) {
        if (length != "8") {
            EXPECT_LT(n, eight) << length;
        }
    }
    // 3 + 96 + 18 + 4 = 121 stems, which is 170 less the 49 of the first five chapters.
    EXPECT_EQ(perStem, (std::map<std::string, int>{{"0", 3}, {"1", 96}, {"2", 18}, {"3", 4}}));

    EXPECT_EQ(headers, (std::map<std::string, int>{
                           {"#include <iostream.h>", 25}, {"#include <iostream>", 1}, {"#include <fstream>", 1}}));
    EXPECT_EQ(withoutHeader, (std::set<std::string>{"构造函数和析构函数 2", "运算符重载 2", "运算符重载 3", "函数模板 1",
                                                    "函数模板 2", "类模板 2"}));
    EXPECT_EQ(withEnd1, 20);
    EXPECT_EQ(withPrime, 14);
    // 13 + 16 + 3 = 32 multi-line stems, which is 121 - 89.
    EXPECT_EQ(closing, 13);
    EXPECT_EQ(headOrInside, 16);
    EXPECT_EQ(none, 3);
}

// this指针, 友元 and 对象数组与成员对象 show the stems of 变量作用域与生存周期 themselves, not
// copies; the two sections of C++流 that share a stem hold it once.
TEST(FillInBanks, SharedStemsAreOneRecord) {
    const FillInSet* scope = findFillInSet(fillInBanks(), "函数", "变量作用域与生存周期");
    ASSERT_NE(scope, nullptr);
    for (const char* section : {"this指针", "友元", "对象数组与成员对象"}) {
        const FillInSet* set = findFillInSet(fillInBanks(), "类和对象", section);
        ASSERT_NE(set, nullptr) << section;
        // Comparing data() pointers shows that the three 类和对象 sets view the very storage of
        // 变量作用域与生存周期.
        EXPECT_EQ(set->questions.data(), scope->questions.data()) << section;
        EXPECT_EQ(set->length(), 4) << section;
        EXPECT_FALSE(set->analysed) << section;
    }
    const FillInQuestion* concepts = findFillInSet(fillInBanks(), "C++流", "C++流的概念")->question(2);
    const FillInQuestion* formatting = findFillInSet(fillInBanks(), "C++流", "输入输出的格式控制")->question(2);
    ASSERT_TRUE(concepts && formatting);
    EXPECT_EQ(*concepts->stem.begin(), *formatting->stem.begin());
    // A one-line stem joins to that line unchanged.
    EXPECT_EQ(joinLines(formatting->stem), "2.cin是____________的一个对象，处理标准输入。");
}

// Each quoted stem is compared with the stem joined by CR LF.
TEST(FillInBanks, QuotedStemsAreHeldCharacterForCharacter) {
    struct Quoted {
        const char* section;
        int number;
        const char* text;
    };
    const Quoted quoted[] = {
        {"C++语言简介", 1, "1.C++程序起源于C语言，它是一种面向（）的程序设计语言。"},
        {"C++程序的开发过程", 2, "2.C++程序的头文件和源文件扩展名分别为.h和（）."},
        {"常量与变量", 1, "1.在C++中，字符串常量“It's a piece of cake.\\n”的长度是（）。"},
        {"运算符和表达式", 3, "3.设有以下变量定义，并已赋确定的值\r\nchar w;int x;float y;double z;\r\n则表达式：w*x+z-y所求得的数据类型为（）。"},
        {"数组", 1, "1.若有如下定义，则数组元素a[2][2]的值是（）\r\nint a[][3]={{1},{2,3},{4,5,6},{7}};"},
        {"运算符和表达式", 5, "5.有如下程序：\r\n#include <iostream.h>\r\nvoid main() {\r\n   char a;\r\n   a='H'-'A'+'0';\r\n"
                             "   cout<<a<<end1;\r\n}\r\n该程序运行后的输出结果是（）。"},
        {"指针", 2, "2.以下程序调用findmax函数返回数组中的最大值，请填空完成此函数：\r\n#include <iostream.h>\r\n"
                   "int findmax(int *a,int n){\r\n    int *p,*s;\r\n    for(p=a,s=a;p-a<n;p++)\r\n        if(      ) *s=*p;\r\n"
                   "    return(*s);\r\n}\r\nvoid main() {\r\n    int x[5]={12,21,14,16};\r\n    cout<<findmax(x,5)<<end1;\r\n}"},
        {"函数的定义、调用及其参数传递", 4, "4.设在主函数中有以下定义和函数调用语句，且fun函数为void类型，请写出fun()函数的首部（）。\r\n"
                                         "void main() {\r\n   double s[10][22];\r\n    int n;\r\n    ┆\r\n   fun(s);\r\n   ┆\r\n}"},
        {"变量作用域与生存周期", 1, "1.以下程序的输出结果是（）。\r\n#include <iostream.h>\r\nvoid fun() {\r\n    static int a=0;\r\n"
                                 "    a+=2;\r\n    cout<<a;\r\n}\r\nvoid main(){\r\n   int cc;\r\n   for(cc=1;cc<4;cc++)\r\n"
                                 "      fun();\r\n   cout<<end1;\r\n}"},
        {"虚函数与多态性", 4, "4.含有纯虚函数的类称为（）。"},
        {"结构化分析方法", 3, "3.SRS是（）的英文简称。 "},
        {"结构化设计方法", 3, "3. 数据流图的类型有________和事务型。"},
        {"栈和队列", 1, "   1.栈的基本运算有三种：（）、（）与（）."},
        {"查找技术", 1, "\u3000 1.在长度为n的有序线性表中进行二分查找，需要的比较次数为（）。"},
        {"排序技术", 2, "2.在插入排序、希尔排序、选择排序、快速排序、堆排序、归并排序和基数排序中，平均比较次数最少的排序是____①____，"
                     "需要内存容量最多的是____②____"},
        {"函数模板", 1, "1.已知：\r\nint DBL(int n){ return n+n;}\r\nlong DBL (long n){ return n+n;}\r\n"
                     "是一个函数模板的两个实例，则该函数模板的定义是（）。"},
        {"类和对象的定义", 3, "3.在下面程序的横线处填上适当的语句，使该程序执行结果为10。\r\n#include <iostream.h>\r\nclass Myclass {\r\n"
                          "public:\r\n    MyClass (int a){x=a;}\r\n   (     )//取x值\r\nprivate:\r\n   int x;\r\n};\r\n"
                          "int main(){\r\n   MyClass my(10);\r\n   cout<<my.GetNum()<<end1;\r\n   return 0;\r\n}"},
        {"输入输出的格式控制", 1, "1.有以下程序：\r\n#include <iostream>\r\n#include <fstream>\r\nusing namespace std;\r\n"
                              "int main(){\r\n    ofstream ofile(″D:\\\\test.txt″);\r\n    if(!ofile){\r\n"
                              "        cout<<″test.txt can't open″<<end1;\r\n        return 0;\r\n    }\r\n    ofile<<"},
    };
    for (const Quoted& q : quoted) {
        // Each section is looked up in both tables, and the last match is kept.
        const FillInSet* set = nullptr;
        for (const Row& r : rows())
            if (std::string(r.section) == q.section) set = findFillInSet(fillInBanks(), r.chapter, r.section);
        for (const LaterRow& r : laterRows())
            if (std::string(r.section) == q.section) set = findFillInSet(fillInBanks(), r.chapter, r.section);
        ASSERT_NE(set, nullptr) << q.section;
        EXPECT_EQ(joinLines(set->question(q.number)->stem), q.text) << q.section << " " << q.number;
    }
    // 循环结构 2 and 指针 3 keep their blanks inside a program line.
    EXPECT_EQ(linesOf(*findFillInSet(fillInBanks(), "基本控制结构", "循环结构")->question(2))[9], "        if(        )  count++;");
    EXPECT_EQ(linesOf(*findFillInSet(fillInBanks(), "数组、指针与引用", "指针")->question(3))[11], "    *n=(       );");
    // Three listings stop inside their program; 函数模板 3 is whole but asks nothing after it.
    EXPECT_EQ(linesOf(*findFillInSet(fillInBanks(), "继承或派生", "继承与派生")->question(6)).back(), "    pb=&d; pb->show();");
    EXPECT_EQ(linesOf(*findFillInSet(fillInBanks(), "模板", "类模板")->question(1)).back(),
              "    HisClass<int> x1(3,4,5),x2(5,3,4),x3(4,5,3),x4(7,8,9),x5(8,7,9);");
    EXPECT_EQ(linesOf(*findFillInSet(fillInBanks(), "模板", "函数模板")->question(3)).back(), "}");
}

// A row's notes against their shape: "p" one paragraph, "b" one blank, "e" empty,
// otherwise the break before each note, L = LF LF, C = CR LF.
void expectNotes(const FillInQuestion& q, const std::string& shape) {
    // Every analysed row must have a non-empty answer.
    EXPECT_STRNE(q.answer, "");
    std::vector<Note> notes(q.notes.begin(), q.notes.end());
    // The single-note shapes all start their note with LF LF.
    if (shape == "p" || shape == "b" || shape == "e") {
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].before, Break::LfLf);
        const std::string text = notes[0].text;
        if (shape == "b") {
            EXPECT_EQ(text, " ");
        } else if (shape == "e") {
            EXPECT_EQ(text, "");
        } else {
            // p: more than one byte, with no line break inside.
            EXPECT_TRUE(text.size() > 1 && text.find_first_of("\r\n") == std::string::npos) << text;
        }
        return;
    }
    // Otherwise the shape has one letter per note, giving that note's break.
    ASSERT_EQ(notes.size(), shape.size());
    for (size_t i = 0; i < shape.size(); ++i) {
        EXPECT_EQ(notes[i].before, shape[i] == 'L' ? Break::LfLf : Break::CrLf) << i;
        EXPECT_GT(std::string(notes[i].text).size(), 1u) << i;
    }
}

// Checks each analysed row's first break and its notes against the shapes given in the row tables.
TEST(FillInBanks, AnalysisRowsHaveTheirBreaksAndNotes) {
    for (const Row& r : rows()) {
        const FillInSet* set = findFillInSet(fillInBanks(), r.chapter, r.section);
        ASSERT_NE(set, nullptr);
        for (int k = 1; k <= set->length(); ++k) {
            SCOPED_TRACE(std::string(r.section) + " " + std::to_string(k));
            EXPECT_EQ(set->question(k)->first, r.first);
            expectNotes(*set->question(k), r.notes[static_cast<size_t>(k - 1)]);
        }
    }
    for (const LaterRow& r : laterRows()) {
        const FillInSet* set = findFillInSet(fillInBanks(), r.chapter, r.section);
        ASSERT_NE(set, nullptr);
        // Sections that are not analysed have no rows to check.
        if (r.firsts.empty()) continue;
        ASSERT_EQ(r.firsts.size(), static_cast<size_t>(set->length())) << r.section;
        for (int k = 1; k <= set->length(); ++k) {
            SCOPED_TRACE(std::string(r.section) + " " + std::to_string(k));
            const size_t i = static_cast<size_t>(k - 1);
            EXPECT_EQ(set->question(k)->first, r.firsts[i] == 'C' ? Break::CrLf : Break::LfLf);
            expectNotes(*set->question(k), r.notes[i]);
        }
    }
}

// The rows quoted whole, composed as the retry gate shows them (LF LF first).
TEST(FillInBanks, QuotedRowsComposeCharacterForCharacter) {
    struct Quoted {
        const char* chapter;
        const char* section;
        int number;
        const char* text;
    };
    const Quoted quoted[] = {
        {"数据类型、运算符和表达式", "C++语言的数据类型", 1, "你输入的答案是：abc\n\n正确答案是：无值型\n\n "},
        {"数据类型、运算符和表达式", "运算符和表达式", 1, "你输入的答案是：abc\n\n正确答案是：?:（或条件运算符）\n\n"},
        {"函数", "函数的重载、内联和递归", 1, "你输入的答案是：abc\n\n正确答案是：inline\n\n内联函数的定义是在一般函数定义前加inline关键字。 "},
        {"数组、指针与引用", "数组", 1, "你输入的答案是：abc\n\n正确答案是：6\n\n数组元素a[2][2]即为数组中第3行第3列处的值，其值为6。 "},
    };
    for (const Quoted& q : quoted) {
        const FillInSet* set = findFillInSet(fillInBanks(), q.chapter, q.section);
        ASSERT_NE(set, nullptr) << q.section;
        // The first break is forced to LF LF, whatever the row holds.
        EXPECT_EQ(composeAnalysis(*set->question(q.number), "abc", Break::LfLf), q.text) << q.section;
    }
}

// The rows quoted whole, composed as 评析 shows them, with each row's own first break.
TEST(FillInBanks, QuotedRowsComposeAsTheAnalysisShowsThem) {
    struct Quoted {
        const char* chapter;
        const char* section;
        int number;
        const char* text;
    };
    const Quoted quoted[] = {
        {"数据结构与算法", "算法", 1, "你输入的答案是：abc\r\n正确答案是：对数据对象的运算和操作、算法的控制结构\n\n "},
        {"运算符重载", "运算符函数", 1, "你输入的答案是：abc\r\n正确答案是：x=y-z;\n\n  本题考核运算符函数的两种调用方式。"},
        {"运算符重载", "运算符函数", 2, "你输入的答案是：abc\n\n正确答案是：operator"},
        {"数据类型、运算符和表达式", "运算符和表达式", 1, "你输入的答案是：abc\n\n正确答案是：?:（或条件运算符）\n\n"},
        {"继承或派生", "虚函数与多态性", 3,
         "你输入的答案是：abc\n\n正确答案是：静态联编（或静态绑定）  动态联编（或动态绑定）\n\n  本题考核静态联编和动态联编的概念。"},
        {"模板", "类模板", 2, "你输入的答案是：abc\n\n正确答案是：template<typename TYPE>\n\nMyclass<TYPE>::MyClass(TYPE k):n(k){}"},
        {"模板", "函数模板", 1,
         "你输入的答案是：abc\r\n正确答案是：template <class T>\r\n      T DBL(T n){ return n+n; }\n\n分析：本题考核函数模板的使用。"
         "\n\n   （1）函数模板的一般说明形式如下：template<类型形参表>返回类型  函数名（形参表）{//函数体}"
         "\n\n   （2）函数调用方式为：函数名（实参表）；。\n\n   （3）形参表中的类型以实参表中的实际类型为依据。"},
    };
    for (const Quoted& q : quoted) {
        const FillInSet* set = findFillInSet(fillInBanks(), q.chapter, q.section);
        ASSERT_NE(set, nullptr) << q.section;
        const FillInQuestion& row = *set->question(q.number);
        // Here each row's own first break is used, CR LF for some.
        EXPECT_EQ(composeAnalysis(row, "abc", row.first), q.text) << q.section << " " << q.number;
    }
    // The retry gate puts LF LF first, also where 评析 has CR LF.
    const FillInQuestion& algorithms = *findFillInSet(fillInBanks(), "数据结构与算法", "算法")->question(1);
    // The same row as the first quote, now with LF LF first.
    EXPECT_EQ(composeAnalysis(algorithms, "abc", Break::LfLf),
              "你输入的答案是：abc\n\n正确答案是：对数据对象的运算和操作、算法的控制结构\n\n ");
}

// Keys the question set quotes as it shows them: each is the key of one row.
TEST(FillInBanks, QuotedKeysAreHeld) {
    // Keys are tallied across the analysed sets only. operator[] inserts 0 for a missing key, so a
    // missing or repeated key fails the check below.
    std::map<std::string, int> keys;
    for (FillInBank bank : fillInBanks())
        for (const FillInSet& set : bank())
            if (set.analysed)
                for (const FillInQuestion& q : set.questions) ++keys[q.answer];
    for (const char* key : {"数据元素", "inline", "时间复杂度、空间复杂度", "static,非静态", "x=new int(a), delete x",
                            "基类  派生类", "HisClass<TYPE>::  if(a>b&&a>c)data=a", "选择结构（或分支结构）",
                            "一对多（或1:N）", "?:（或条件运算符）", "静态联编（或静态绑定）  动态联编（或动态绑定）",
                            "先进后出或后进先出、记忆", "先进先出或后进后出、入队、退队",
                            "(10,32,65,70,83,100),7,9或10,32,65,70,83,100,7,9", "Fun:n=10,Block:n=5,Main:n=2", "4 10"})
        EXPECT_EQ(keys[key], 1) << key;
}

}  // namespace
