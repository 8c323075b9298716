// The task bank's record, its lookup and the texts built from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/state_store.h"
#include "machine_test/task_bank.h"
#include "machine_test/task_hints.h"
#include "machine_test/task_text.h"

using namespace machine_test;

namespace {

// Counts CRLF separators plus one, so an empty string counts as one line and a bare "\n" does not
// split. For example, "a\r\nb\r\n" gives 3.
int lineCount(const std::string& s) {
    int n = 1;
    for (size_t i = s.find("\r\n"); i != std::string::npos; i = s.find("\r\n", i + 2)) ++n;
    return n;
}

// Builds n CRLF pairs, which lineCount reads as n + 1 lines. For example, crlf(26) gives 27 empty
// lines, and crlf(0) gives an empty string.
std::string crlf(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\r\n";
    return s;
}

// Takes the zero-based nth line by stepping past n CRLFs. The last line runs to the end of the
// string because substr clamps the length. For example, nthLine("a\r\nb", 1) gives "b".
std::string nthLine(const std::string& s, int n) {
    size_t from = 0;
    for (int i = 0; i < n; ++i) from = s.find("\r\n", from) + 2;
    return s.substr(from, s.find("\r\n", from) - from);
}

// Entries up to the last one that is not empty.
int usedEntries(const Entries& entries) {
    int n = 0;
    for (int i = 0; i < EntriesPerTask; ++i)
        if (!entries[static_cast<size_t>(i)].empty()) n = i + 1;
    return n;
}

// Lines the used entries show, an entry of several lines counting each.
int shownLines(const Entries& entries) {
    int n = 0;
    for (int i = 0; i < usedEntries(entries); ++i) n += lineCount(std::string(entries[static_cast<size_t>(i)]));
    return n;
}

// Throws instead of returning null, so a missing set fails the table-driven tests with its name
// rather than dereferencing null.
const MachineTask& taskOf(int set, TaskKind kind) {
    const MachineTask* t = findTask(app::setName(set), kind);
    if (!t) throw std::runtime_error("no task " + app::setName(set));
    return *t;
}

// n is one-based: line(1, …) is the task's first line, its statement.
std::string_view line(int set, TaskKind kind, int n) { return taskOf(set, kind).taskLines[static_cast<size_t>(n - 1)]; }

// Columns a text takes on screen: a Chinese character takes two.
int displayWidth(std::string_view s) {
    int w = 0;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        w += len == 1 ? 1 : 2;
        i += len;
    }
    return w;
}

}  // namespace

// Zero padding, Chinese numerals, surrounding spaces, a full-width digit, set 0, set 41 and an
// empty name all miss. Each name is tried with every kind.
TEST(MachineTaskBank, OnlyTheExactSetNameFindsASet) {
    struct Case {
        const char* name;
        bool found;
    };
    const Case cases[] = {
        {"第1套", true},    {"第3套", true},    {"第01套", false}, {"第一套", false}, {" 第1套", false},
        {"第1套 ", false},  {"第１套", false},  {"第0套", false},  {"第41套", false}, {"", false},
    };
    for (const Case& c : cases)
        for (TaskKind k : AllTaskKinds) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(findTask(c.name, k) != nullptr, c.found);
        }
}

// The same set name gives three different records, one per kind, told apart by their first answer
// lines.
TEST(MachineTaskBank, EachKindIsKeptApart) {
    const MachineTask* basic = findTask("第2套", TaskKind::BasicOperation);
    const MachineTask* simple = findTask("第2套", TaskKind::SimpleApplication);
    const MachineTask* comprehensive = findTask("第2套", TaskKind::ComprehensiveApplication);
    ASSERT_TRUE(basic && simple && comprehensive);
    EXPECT_EQ(basic->answerLines[0], "operator int()");
    EXPECT_TRUE(simple->answerLines[0].starts_with("int fun(char* str1,char* str2)\r\n"));
    EXPECT_EQ(comprehensive->answerLines[0], "第1处：pParent->next = temp;");
}

// The shapes every entry of a bank keeps, so that new sets are checked as they come.
TEST(MachineTaskBank, EntriesKeepTheShapeOfTheirBank) {
    // One row per bank, holding the kind to look up and the project prefix the bank's statements
    // must name.
    struct Bank {
        TaskKind kind;
        std::span<const BankEntry> entries;
        const char* project;  // "proj1_" …
    };
    const Bank banks[] = {
        {TaskKind::BasicOperation, basicOperationBank(), "proj1_"},
        {TaskKind::SimpleApplication, simpleApplicationBank(), "proj2_"},
        {TaskKind::ComprehensiveApplication, comprehensiveApplicationBank(), "proj3_"},
    };
    for (const Bank& b : banks) {
        for (const BankEntry& e : b.entries) {
            SCOPED_TRACE(std::string(b.project) + std::to_string(e.set));
            // Pointer equality checks that the lookup returns the bank's own entry for that set,
            // not some other record.
            EXPECT_EQ(findTask(app::setName(e.set), b.kind), &e.task);
            const std::string project = std::string("考生文件夹下的工程") + b.project + std::to_string(e.set);
            const std::string_view statement = e.task.taskLines[0];
            // ASSERT stops this entry here, so the character after the project name is only read
            // when the name was found.
            ASSERT_NE(statement.find(project), std::string_view::npos);
            // proj1_1 must not pass for proj1_10.
            const char next = statement[statement.find(project) + project.size()];
            EXPECT_FALSE(next >= '0' && next <= '9');
            EXPECT_NE(statement.find("main.cpp"), std::string_view::npos);
            EXPECT_FALSE(e.task.answerLines[0].empty());
            // Task lines are one line each in every bank.
            for (std::string_view line : e.task.taskLines) {
                EXPECT_EQ(line.find('\n'), std::string_view::npos);
            }
            // Comprehensive answers number their places from 1 with a full-width colon, checked up
            // to the first empty entry.
            if (b.kind == TaskKind::ComprehensiveApplication) {
                for (size_t k = 0; k < e.task.answerLines.size() && !e.task.answerLines[k].empty(); ++k) {
                    EXPECT_TRUE(e.task.answerLines[k].starts_with("第" + std::to_string(k + 1) + "处："));
                }
            }
        }
    }
}

// Every set and kind against the counts the banks state: task lines (statement
// and note included), answer lines as shown, and the answer's first line.
TEST(MachineTaskBank, EverySetAndKindHasItsStatedCounts) {
    // Each array is indexed by static_cast<int>(kind), so the kinds must map to 0, 1 and 2 in the
    // order the field comment gives.
    struct Row {
        int set;
        int taskLines[3];    // basic operation, simple application, comprehensive application
        int answerLines[3];
        const char* firstAnswerLine[3];
    };
    const Row rows[] = {
        {1, {4, 3, 16}, {3, 11, 4}, {"typedef bool (FUN)();", "int fun(int A[N][N],int n)", "第1处：infile.open(″out3.txt″,ios::in);"}},
        {2, {5, 6, 8}, {3, 24, 4}, {"operator int()", "int fun(char* str1,char* str2)", "第1处：pParent->next = temp;"}},
        {3, {3, 6, 10}, {3, 21, 4}, {"str1=new char[1024]", "void fun(double A[],int len)", "第1处：class MyClassB:  virtual public MyClassA"}},
        {4, {4, 3, 6}, {3, 19, 4}, {"public", "int search(char*s,char c)", "第1处：int seta(int x)"}},
        {5, {4, 3, 5}, {3, 10, 4}, {"增加friend void fun(CO&,int,int);", "void f(int x)", "第1处：char*name;  int age;"}},
        {6, {6, 7, 6}, {3, 13, 4}, {"第1处：char* str", "void printStarts(int n)", "第1处：ios_base :: app"}},
        {7, {6, 2, 10}, {3, 13, 4}, {"第1处：T min(T x,T y)", "void fun(int a[M][N],int *sum", "第1处：ios_base::app"}},
        {8, {11, 2, 6}, {3, 17, 4}, {"第1处：char str1[5]=″abcd″;", "void insert(NODE *list,int x)", "第1处：SORT(int d)"}},
        {9, {10, 3, 7}, {3, 12, 4}, {"第1处：4", "void fun(int n[4])", "第1处：operator  int()"}},
        {10, {13, 3, 6}, {2, 9, 4}, {"第1处：for(x=0;x<10;x++)", "void fun(int A[N],int n)", "第1处：virtual void fun()=0;"}},
        {11, {5, 7, 9}, {3, 15, 4}, {"第1处：avg+=vn[i];", "void fun(int A[N],int n)", "第1处：Rect(int l=0,int r=0,int t=0,int b=0)"}},
        {12, {8, 4, 6}, {3, 6, 5}, {"第1处：for(j=1;j<20-3*i;j++)", "void fun(int& x,int& y,int& z)", "第1处：  #define TRUE 1"}},
        {13, {4, 4, 6}, {3, 15, 42}, {"第1处：int Swap(int& a,int& b)", "void fun()", "第1处：m_Len = 0;"}},
        {14, {3, 7, 8}, {3, 26, 23}, {"第1处：Cset::Cset()", "void fun(int s[],int e[],int a[],int m, int n)", "第1处：int year,month;"}},
        {15, {5, 3, 6}, {3, 31, 11}, {"第1处：virtual void move(int x,int y)", "int fun(int y,int m,int n)", "第1处：double real,image;"}},
        {16, {7, 3, 5}, {3, 11, 3}, {"第1处：Rect Rect2", "void fun()", "第1处：double distance; int revolve;"}},
        {17, {5, 5, 5}, {3, 22, 46}, {"第1处：static T i=0;", "char* fun(chard* des,char* str,char c,char* str2)", "第1处：protected:"}},
        {18, {5, 4, 4}, {3, 17, 3}, {"第1处：typedef int (MyClass::*FuN)(int);", "char* TrimRight(char* des,char* str)", "第1处：Student stu[N];   double  average[5];"}},
        {19, {8, 4, 12}, {3, 12, 4}, {"第1处：virtual void Set2(int i)", "bool fun(char* str)", "第1处：virtual double Area()=0;"}},
        {20, {10, 2, 6}, {3, 17, 4}, {"第1处：break;", "int fun(int m,int n)", "第1处：T operator +(T t)"}},
        {21, {3, 4, 9}, {3, 21, 4}, {"第1处：virtual void print()=0;", "void fun()", "第1处：template<typename T,int MaxLen>"}},
        {22, {5, 2, 10}, {3, 11, 4}, {"第1处：protected:", "template<class T>", "第1处：char data[17];"}},
        {23, {4, 2, 6}, {3, 6, 4}, {"第1处：#define PI 3.1416", "int age(int n)", "第1处：if(isOpen())   fclose(fp);"}},
        {24, {3, 3, 6}, {3, 4, 14}, {"第1处：class C1;", "bool fun(int i,int j,int k)", "第1处：char scr[MaxLen]; des[MaxLen];"}},
        {25, {4, 2, 6}, {3, 15, 15}, {"第1处：operator-()", "void fun(int A[],int len)", "第1处：class CAdmin;"}},
        {26, {6, 5, 14}, {3, 14, 24}, {"第1处：cout<<(this->x=x)<<end1;", "void fun(char* str,char* str1,char* str2)", "第1处：char s[MAX_LEN],d[MAX_LEN];"}},
        {27, {4, 4, 9}, {3, 10, 4}, {"第1处：int *x,y;", "{", "第1处：void DateTime(Time& t);"}},
        {28, {5, 2, 14}, {3, 10, 17}, {"第1处：void swap(int& a,int& b)", "void fun(char* str,char c)", "第1处：Empty();"}},
        {29, {13, 5, 6}, {3, 19, 4}, {"第1处：#define MAX(i,j)(i>j)? i:j", "int fun(int number)", "第1处：virtual double area()const = 0;"}},
        {30, {4, 2, 6}, {3, 20, 4}, {"第1处：CO(int a=10){this->a = a;};", "int  fun(int A[],int len,int t) ", "第1处：this->distance = distance;  this->revolve = revolve;"}},
        {31, {4, 2, 6}, {3, 22, 4}, {"第1处：static void print2()", "int  fun(int n)", "第1处：virtual  void ShowType()=0;"}},
        {32, {7, 4, 11}, {3, 32, 4}, {"第1处：class C2: virtual public CO", "int  fun(char* str,int A[])", "第1处：Vector2D operator -()"}},
        {33, {3, 2, 6}, {3, 12, 13}, {"第1处：return *this;", "void  fun(Node* head,int data)", "第1处：MyCopy(char* file1=NULL,char* file2=NULL)"}},
        {34, {3, 2, 6}, {3, 11, 13}, {"第1处：protected:", "void  fun(char data)", "第1处：(year* 12 + month)*31 + day < (t.year* 12 + t.month)*31 + t.day;"}},
        {35, {3, 3, 6}, {3, 22, 4}, {"第1处：#include <iostream.h>", "int fun(int n)", "第1处：Data(int i=0,int j=0)"}},
        {36, {2, 2, 8}, {3, 8, 4}, {"第1处：using namespace std;", "void fun(Node* head1,Node* head2)", "第1处：static char* Info[];"}},
        {37, {2, 5, 10}, {3, 1, 28}, {"第1处：cin.getline(s,120,';');", "return fp[index](i,j);", "第1处：CSwitch(int t): data(t)"}},
        {38, {9, 5, 6}, {3, 20, 4}, {"第1处：data3 = (data1>data2) ? data1 : data2", "double fun(double A[5][5])", "第1处：this->x=x; this->y=y;"}},
        {39, {3, 6, 6}, {3, 17, 4}, {"第1处：int", "int maxindex(int a[],int *index)", "第1处：year=y;month=m;day=d;"}},
        {40, {7, 3, 7}, {3, 18, 4}, {"第1处:this->I=I+9,或者 MyClass：：I=I+9;或者（*this）.i=I+9; ", "int fun(char* data)", "第1处：delete []data;"}},
    };
    // Guards the table itself, so a dropped row cannot pass unnoticed.
    ASSERT_EQ(std::size(rows), 40u);
    for (const Row& r : rows)
        for (TaskKind k : AllTaskKinds) {
            const int i = static_cast<int>(k);
            SCOPED_TRACE(app::setName(r.set) + " kind " + std::to_string(i));
            const MachineTask& t = taskOf(r.set, k);
            // Task counts use usedEntries, while answer counts use shownLines: set 2's simple
            // answer is one entry of 24 lines and counts 24.
            EXPECT_EQ(usedEntries(t.taskLines), r.taskLines[i]);
            EXPECT_EQ(shownLines(t.answerLines), r.answerLines[i]);
            // Only the first line of entry 1 is compared, which for a whole function is its
            // signature.
            EXPECT_EQ(nthLine(std::string(t.answerLines[0]), 0), r.firstAnswerLine[i]);
        }
    EXPECT_EQ(basicOperationBank().size(), 40u);
    EXPECT_EQ(simpleApplicationBank().size(), 40u);
    EXPECT_EQ(comprehensiveApplicationBank().size(), 40u);
}

// Where each task's note line stands: as a rule its last line.
TEST(MachineTaskBank, NoteLinesStandWhereTheirBankPutsThem) {
    struct Case {
        TaskKind kind;
        int set;
        std::vector<int> notes;  // task line numbers of the note lines; empty: last line only
    };
    const Case exceptions[] = {
        {TaskKind::BasicOperation, 9, {5}},
        {TaskKind::SimpleApplication, 40, {2}},
        {TaskKind::ComprehensiveApplication, 5, {}},
        {TaskKind::ComprehensiveApplication, 17, {}},
        {TaskKind::ComprehensiveApplication, 18, {}},
        {TaskKind::ComprehensiveApplication, 14, {6, 8}},
    };
    for (TaskKind k : AllTaskKinds)
        for (int set = 1; set <= 40; ++set) {
            SCOPED_TRACE(app::setName(set) + " kind " + std::to_string(static_cast<int>(k)));
            const MachineTask& t = taskOf(set, k);
            // Brace initialisation makes a vector holding the single value usedEntries(...),
            // meaning the last used line is the one note line. It does not make a vector of that
            // size.
            std::vector<int> expected{usedEntries(t.taskLines)};
            for (const Case& c : exceptions)
                if (c.kind == k && c.set == set) expected = c.notes;
            std::vector<int> notes;
            for (int i = 1; i <= usedEntries(t.taskLines); ++i) {
                std::string_view l = t.taskLines[static_cast<size_t>(i - 1)];
                // One leading space is dropped first. Then a full-width colon, an ASCII colon with
                // a space and a bare ASCII colon all mark a note.
                if (l.starts_with(" ")) l.remove_prefix(1);
                if (l.starts_with("注意：") || l.starts_with("注意: ") || l.starts_with("注意:")) notes.push_back(i);
            }
            EXPECT_EQ(notes, expected);
        }
}

// Sets 1 to 5 give bare answers. From set 6 on, entry k starts with 第k处 and a full-width colon,
// except for the ASCII colon in set 40's first entry.
TEST(MachineTaskBank, BasicAnswersNameTheirPlacesFromSetSix) {
    for (int set = 1; set <= 40; ++set) {
        SCOPED_TRACE(app::setName(set));
        const Entries& a = taskOf(set, TaskKind::BasicOperation).answerLines;
        for (int k = 1; k <= usedEntries(a); ++k) {
            const std::string_view entry = a[static_cast<size_t>(k - 1)];
            const std::string place = "第" + std::to_string(k) + "处";
            if (set <= 5)
                EXPECT_FALSE(entry.starts_with("第"));
            else
                EXPECT_TRUE(entry.starts_with(place + (set == 40 && k == 1 ? ":" : "：")));
        }
    }
}

// A step line names the marked place whose code the answer gives.
TEST(MachineTaskBank, ComprehensiveStepsNameThePlacesTheirAnswersFill) {
    const std::set<int> unnamed = {
        9,   // step (4) has no marker: the output line follows it
        11,  // step (2) names place 3, as step (3) does
        17,  // requirements only, no marked place
    };
    for (int set = 1; set <= 40; ++set) {
        SCOPED_TRACE(app::setName(set));
        const MachineTask& t = taskOf(set, TaskKind::ComprehensiveApplication);
        std::string text;
        // The task lines are joined with "\n", so a marker is found wherever its line stands.
        for (std::string_view l : t.taskLines) text += std::string(l) + "\n";
        bool all = true;
        for (int k = 1; k <= usedEntries(t.answerLines); ++k) {
            // The marker for place k is the number between eight asterisks on each side. For
            // example, place 2 is ********2********.
            const std::string marker = "********" + std::to_string(k) + "********";
            all = all && text.find(marker) != std::string::npos;
        }
        // A set in the list must lack at least one marker, and every other set must have one for
        // each used answer entry.
        EXPECT_EQ(all, !unnamed.contains(set));
        // No comprehensive task marks a fifth place.
        EXPECT_EQ(text.find("********5********"), std::string::npos);
    }
    // Set 39 declares its members at place 3 and assigns them at place 1.
    EXPECT_NE(line(39, TaskKind::ComprehensiveApplication, 2).find("year、month、day，分别表示年、月、日"), std::string_view::npos);
    EXPECT_NE(line(39, TaskKind::ComprehensiveApplication, 2).find("//********3********"), std::string_view::npos);
    EXPECT_EQ(taskOf(39, TaskKind::ComprehensiveApplication).answerLines[2], "第3处：int year,month,day;");
}

// The listed results agree with the rules their tasks state.
TEST(MachineTaskBank, ListedResultsFollowTheRulesOfTheirTasks) {
    // Basic set 10: ten lines of two address columns, each column stepping by 4.
    std::vector<unsigned> ints, floats;
    for (int n = 2; n <= 11; ++n) {
        std::istringstream in{std::string(line(10, TaskKind::BasicOperation, n))};
        unsigned a = 0, b = 0;
        int x = 0, y = 0;
        in >> std::hex >> a >> std::dec >> x >> std::hex >> b >> std::dec >> y;
        EXPECT_EQ(x, n - 2);
        EXPECT_EQ(y, 11 - n);
        ints.push_back(a);
        floats.push_back(b);
    }
    // Within each column, neighbouring addresses differ by exactly 4.
    for (size_t i = 1; i < ints.size(); ++i) {
        EXPECT_EQ(ints[i] - ints[i - 1], 4u) << i;
        EXPECT_EQ(floats[i] - floats[i - 1], 4u) << i;
    }
    EXPECT_TRUE(line(10, TaskKind::BasicOperation, 12).starts_with("006AFDCC~006AFDF0 "));

    // Simple set 10: element i swaps with element (i+n)%N, for i from 0, N times.
    int a[5] = {1, 2, 3, 4, 5};
    // Traced with n = 3 and N = 5: {1,2,3,4,5} becomes {4,2,3,1,5}, then {4,5,3,1,2}, {3,5,4,1,2},
    // {3,1,4,5,2} and finally {3,1,2,5,4}, which the stated line must show.
    for (int i = 0; i < 5; ++i) std::swap(a[i], a[(i + 3) % 5]);
    std::string result;
    for (int v : a) result += (result.empty() ? "" : ",") + std::to_string(v);
    EXPECT_EQ(line(10, TaskKind::SimpleApplication, 2), "如果：A[5]={1,2,3,4,5},n=3, 则结果：A[5]={" + result + "}。");

    // Simple set 13: every three-digit number of distinct digits from 1 to 4.
    std::string numbers;
    // The loops run in ascending order and keep 4 × 3 × 2 = 24 numbers, from 123 to 432, separated
    // by single spaces.
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            for (int k = 1; k <= 4; ++k)
                if (i != j && i != k && j != k) numbers += (numbers.empty() ? "" : " ") + std::to_string(i * 100 + j * 10 + k);
    EXPECT_EQ(line(13, TaskKind::SimpleApplication, 2), numbers);

    // Simple set 14: the merge keeps all m + n numbers.
    const int e[] = {1, 3, 5, 6, 8, 9}, b[] = {2, 4, 5, 7, 11};
    int s[11];
    // std::merge keeps duplicates, so both 5s stay and all 6 + 5 = 11 slots fill: 1, 2, 3, 4, 5,
    // 5, 6, 7, 8, 9, 11.
    std::merge(std::begin(e), std::end(e), std::begin(b), std::end(b), s);
    std::string merged;
    for (int v : s) merged += (merged.empty() ? "" : ", ") + std::to_string(v);
    EXPECT_EQ(line(14, TaskKind::SimpleApplication, 5), "则执行的结果为：s [] = " + merged);

    // Simple set 21: a does not play x, c plays neither x nor z.
    std::string opponents = "xyz";
    std::string found;
    do
        if (opponents[0] != 'x' && opponents[2] != 'x' && opponents[2] != 'z')
            found = std::string("a-") + opponents[0] + "   b-" + opponents[1] + "  c-" + opponents[2];
    while (std::next_permutation(opponents.begin(), opponents.end()));
    EXPECT_EQ(line(21, TaskKind::SimpleApplication, 3), found);
}

// Comprehensive set 1: a name in ten columns, the height, six blanks, the age;
// the file shows the same rows as the screen.
TEST(MachineTaskBank, PersonRowsKeepTheirColumns) {
    const char* heights[] = {"1.78m", "1.65m", "1.98m", "1.50m"};
    const char* ages[] = {"21", "23", "34", "16"};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const std::string_view r = line(1, TaskKind::ComprehensiveApplication, 2 + row);
        const size_t h = r.find(heights[row]);
        ASSERT_NE(h, std::string_view::npos);
        // Everything before the height must fill exactly ten screen columns.
        EXPECT_EQ(displayWidth(r.substr(0, h)), 10);
        // The name part must not be blanks alone.
        EXPECT_NE(r.substr(0, h).find_first_not_of(' '), std::string_view::npos);
        // Every height is five characters, and after it come exactly six spaces and the age to the
        // end of the line.
        EXPECT_EQ(r.substr(h + 5), std::string("      ") + ages[row]);
        EXPECT_EQ(line(1, TaskKind::ComprehensiveApplication, 7 + row), r);
    }
    EXPECT_EQ(line(1, TaskKind::ComprehensiveApplication, 6), "out4.txt 文件的内容如下:");
}

TEST(MachineTaskText, TaskHasTwentyEightLinesUnderItsHeading) {
    const std::string folder = "/home/kaoshi/wexam/35820001";
    for (TaskKind k : AllTaskKinds) {
        // The display opens with the heading, then the folder note, then an empty line, and the
        // task's lines start on the fourth line.
        const std::string text = taskDisplay(k, folder, findTask("第1套", k));
        EXPECT_EQ(lineCount(text), 28);
        EXPECT_EQ(nthLine(text, 0), headingLine(k));
        EXPECT_EQ(nthLine(text, 1), "注意下面出现的“考生文件夹”均为/home/kaoshi/wexam/35820001");
        EXPECT_EQ(nthLine(text, 2), "");
        EXPECT_EQ(nthLine(text, 3), findTask("第1套", k)->taskLines[0]);
    }
    EXPECT_EQ(headingLine(TaskKind::SimpleApplication), "二、简单应用题（1小题，计40分）");
}

TEST(MachineTaskText, SetOutsideTheBankShowsHeadingsAndEmptyLines) {
    // With no task, the heading and the folder line are followed by 26 CRLFs, which still makes 28
    // lines.
    EXPECT_EQ(taskDisplay(TaskKind::ComprehensiveApplication, "/x/35820001", nullptr),
              "三、综合应用题（1小题，计30分）\r\n注意下面出现的“考生文件夹”均为/x/35820001" + crlf(26));
    // A missing answer shows 24 CRLFs, which is 25 empty lines.
    EXPECT_EQ(answerDisplay(nullptr), crlf(24));
}

TEST(MachineTaskText, AnswersShowTheirLinesThenEmptyEntries) {
    struct Case {
        const char* set;
        TaskKind kind;
        int answerLines;  // lines the answer shows itself
        int entries;      // entries it fills
    };
    const Case cases[] = {
        {"第1套", TaskKind::SimpleApplication, 11, 11},   // one line per entry
        {"第2套", TaskKind::SimpleApplication, 24, 1},    // the whole function in entry 1
        {"第3套", TaskKind::SimpleApplication, 21, 1},
        {"第1套", TaskKind::BasicOperation, 3, 3},
        {"第3套", TaskKind::ComprehensiveApplication, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set) + std::to_string(static_cast<int>(c.kind)));
        const std::string text = answerDisplay(findTask(c.set, c.kind));
        // Each of the 25 entries adds its own lines, and an unfilled one adds one empty line. For
        // example, set 2's simple answer gives 24 + 25 − 1 = 48 lines, and set 1's gives 11 + 25 −
        // 11 = 25.
        EXPECT_EQ(lineCount(text), c.answerLines + 25 - c.entries);
        EXPECT_FALSE(nthLine(text, c.answerLines - 1).empty());
        // The last 25 − entries lines must be empty, so their characters are CRLFs only.
        EXPECT_EQ(text.substr(text.size() - 2 * (25 - c.entries)).find_first_not_of("\r\n"), std::string::npos);
    }
    // Set 3's function keeps its empty line 15.
    EXPECT_EQ(nthLine(answerDisplay(findTask("第3套", TaskKind::SimpleApplication)), 14), "");
}

// Hints are keyed by Chinese-numeral names, not digits. A hint needs an active tab, and a miss
// returns crlf(85), the 86 empty slots.
TEST(MachineTaskHints, FoundOnlyByExactNumeralNameAndActiveTab) {
    struct Case {
        const char* set;
        std::optional<TaskKind> tab;
        bool found;
    };
    const Case cases[] = {
        {"第四套", TaskKind::BasicOperation, true},
        {"第五套", TaskKind::ComprehensiveApplication, true},
        {"第四套", TaskKind::ComprehensiveApplication, true},
        {"第十套", TaskKind::SimpleApplication, true},
        {"第4套", TaskKind::BasicOperation, false},
        {" 第四套", TaskKind::BasicOperation, false},
        {"第四套 ", TaskKind::BasicOperation, false},
        {"第十一套", TaskKind::BasicOperation, false},
        {"第四套", std::nullopt, false},
    };
    const std::string empty = crlf(85);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        const std::string text = hintDisplay(c.set, c.tab);
        EXPECT_EQ(text != empty, c.found);
    }
}

TEST(MachineTaskHints, EightySixSlotsWithTheHintFromTheSecond) {
    const std::string four = hintDisplay("第四套", TaskKind::BasicOperation);
    EXPECT_EQ(lineCount(four), 86);
    EXPECT_EQ(nthLine(four, 0), "");
    EXPECT_EQ(nthLine(four, 3), "答案：修改程序时可以去掉类对象定义时的const关键字。");
    EXPECT_EQ(nthLine(four, 4), "");
    // A slot of four lines: 86 slots show 89 lines.
    const std::string five = hintDisplay("第五套", TaskKind::ComprehensiveApplication);
    EXPECT_EQ(lineCount(five), 89);
    EXPECT_EQ(nthLine(five, 2), "答案：（1）double r;double area;");
    EXPECT_EQ(nthLine(five, 5), "(4)circle::print();cout<<″h=″<<h<<″″<<″vol″<<area*h<<end1;");
}

// One entry for every key and tab, its slots filled from the second on without gaps.
TEST(MachineTaskHints, EveryKeyAndTabHasOneEntry) {
    const char* keys[] = {"第一套", "第二套", "第三套", "第四套", "第五套", "第六套", "第七套", "第八套", "第九套", "第十套"};
    // Ten keys times three tabs gives 30 entries.
    EXPECT_EQ(taskHints().size(), 30u);
    for (const char* key : keys)
        for (TaskKind tab : AllTaskKinds) {
            SCOPED_TRACE(std::string(key) + " tab " + std::to_string(static_cast<int>(tab)));
            int found = 0;
            for (const TaskHint& h : taskHints()) {
                if (h.key != key || h.tab != tab) continue;
                ++found;
                int used = 0;
                for (std::string_view t : h.texts) used += t.empty() ? 0 : 1;
                EXPECT_GE(used, 2);
                // The first used texts must all be filled, so the filled texts sit at the front
                // with no empty one between them.
                for (int i = 0; i < used; ++i) EXPECT_FALSE(h.texts[static_cast<size_t>(i)].empty());
                int extra = 0;
                // Each text of several lines adds its extra lines on top of the 86 slots.
                for (int i = 0; i < used; ++i) extra += lineCount(std::string(h.texts[static_cast<size_t>(i)])) - 1;
                const std::string text = hintDisplay(key, tab);
                EXPECT_EQ(lineCount(text), 86 + extra);
                EXPECT_EQ(nthLine(text, 0), "");
                // Slot 1 stays empty, and the hint starts at slot 2 with the first line of its
                // first text.
                EXPECT_EQ(nthLine(text, 1), nthLine(std::string(h.texts[0]), 0));
            }
            EXPECT_EQ(found, 1);
        }
}
