// Paper 1's review table: what the results window shows for each mark. Each
// entry refers to the paper's own question texts; the few that lay a question
// out otherwise carry their lines.
#include "paper/p01/paper01.h"

namespace paper::p01 {

namespace {

using Source = ReviewEntry::Source;

// Makes a choice entry whose answer is the single line 正确答案： followed by the key as passed, so
// choice("A") gives {"正确答案：A"}. The key is neither checked nor normalized: a full-width letter
// such as Ｃ is shown as given. Other fields keep ReviewEntry's defaults until a wrapper below sets
// them.
ReviewEntry choice(std::string key, std::string analysis = {}) {
    ReviewEntry e;
    e.answer = {"正确答案：" + key};
    // An empty analysis, the default argument, leaves e.analysis default-constructed rather than
    // holding one empty line. That is the case for choice entries 1 to 10 and blank 12.
    if (!analysis.empty()) e.analysis = {std::move(analysis)};
    return e;
}

// Makes a blank entry whose answer line carries the blank's number in brackets before the key:
// blank(7, "15") gives "[7]题正确答案：15". std::to_string writes n in plain decimal, so blank 12 reads
// "[12]". The analysis follows the same empty rule as choice().
ReviewEntry blank(int n, std::string answer, std::string analysis = {}) {
    ReviewEntry e;
    e.answer = {"[" + std::to_string(n) + "]题正确答案：" + answer};
    if (!analysis.empty()) e.analysis = {std::move(analysis)};
    return e;
}

// Takes the entry by value, sets only its source and returns it, so it wraps the result of
// choice() or blank() without touching answer or analysis. It is used with Source::Navigation for
// choice entries 16 and 34.
ReviewEntry from(Source s, ReviewEntry e) {
    e.source = s;
    return e;
}

// Sets the source to FirstLines and records n as the line count in the same step, so for entries
// built here the two never disagree. Only blank 6 uses it, with n = 1.
ReviewEntry firstLines(int n, ReviewEntry e) {
    e.source = Source::FirstLines;
    e.firstLines = n;
    return e;
}

// Makes the review show lines carried by the entry itself; the vector is moved in, so the caller's
// list is consumed. Choice questions 27 and 33 use it.
ReviewEntry own(std::vector<std::string> lines, ReviewEntry e) {
    e.source = Source::Own;
    e.own = std::move(lines);
    return e;
}

// Sets only the number string, keeping source, answer and analysis, so it can wrap a blank()
// result. It is used for blanks 1, 13, 14 and 15 only.
ReviewEntry numbered(std::string number, ReviewEntry e) {
    e.number = std::move(number);
    return e;
}

// Builds the table in question order: 35 choice entries, one per choice question, then 15 blank
// entries for [1] to [15], 50 in all. Wrappers act after the entry they wrap is built, since
// arguments are evaluated before the call. For example, numbered("13.", blank(13, ...)) first
// makes the blank, then sets its number on the returned copy.
std::vector<ReviewEntry> build() {
    return {
        // Choice questions 1 to 10: the answer alone.
        choice("A"),
        choice("D"),
        choice("A"),
        choice("C"),
        choice("D"),
        choice("B"),
        choice("C"),
        choice("A"),
        choice("B"),
        choice("A"),
        choice("D",
               "评析：本题主要考查面向对象程序设计的基本特征。面向对象思想的主要特征是封装、继承和多态；"
               "垃圾回收是某些语言的运行环境提供的内存管理机制，不是面向对象思想的特征。"),
        choice("A",
               "评析：本题主要考查C++标识符的命名规则。标识符由字母、数字和下划线组成，第一个字符必须是字母或下划线，"
               "34a以数字开头，所以不是有效的标识符。"),
        choice("A",
               "评析：本题主要考查C++运算符的优先级。作用域运算符::的优先级最高，其次是单目运算符++，"
               "再次是算术运算符+，逻辑或运算符||在这四个运算符中优先级最低，所以选项A是由高到低排列的。"),
        choice("C",
               "评析：本题主要考查带参数的宏定义。宏替换只是简单的文本替换，不会给参数加括号，sum(1+2,3)被替换为1+2*3，"
               "其值为7，所以输出7。"),
        choice("A",
               "评析：本题主要考查for语句的执行过程。选项A中i自增为1后条件i<1不再成立，循环只执行一次就结束；"
               "选项B和D省略了循环条件，条件视为永真；选项C中i从1开始不断增大，不考虑溢出时条件i>0一直成立，它们都是死循环。"),
        // Its options one to a line, as the paper's 上一题/下一题 text has them.
        from(Source::Navigation,
             choice("A",
                    "评析：本题主要考查continue语句的作用。continue语句只能用在循环体中，它结束本次循环，"
                    "跳过循环体中尚未执行的语句，接着进行下一次循环条件的判断，并不结束整个循环；结束整个循环的是break语句。")),
        choice("C",
               "评析：本题主要考查数组的定义。定义二维数组时可以省略第一维的长度，但不能省略第二维的长度，"
               "int a[20][]省略了第二维的长度，是错误的定义。"),
        choice("D",
               "评析：本题主要考查sizeof运算符。*p是int型数据，sizeof(*p)求的是int型所占的字节数，与*p中存放的值20无关，"
               "在32位系统中int型占4个字节，所以输出4。"),
        choice("C",
               "评析：本题主要考查引用的定义。引用是变量的别名，定义引用时必须同时初始化，"
               "第④行int & B;没有初始化，所以是错误的语句。"),
        choice("A",
               "评析：本题主要考查函数的定义和调用。函数Max返回两个参数中较大的一个，m为10，n为5，Max(m,n)返回10；"
               "变量max与函数名Max大小写不同，是两个不同的标识符，所以输出10。"),
        // The printed key counts two illegal calls; only test( ) is, so the key is B.
        choice("B",
               "评析：本题主要考查带默认值的形参。调用时实参从左向右依次与形参结合，有默认值的形参可以不给实参，"
               "没有默认值的形参a必须给出实参。四个调用中只有test( )没有给出a的实参，是不合法的，所以不合法的调用只有1个。"),
        choice("C",
               "评析：本题主要考查类成员的访问权限。用class定义类时，没有指明访问权限的成员默认为private（私有）；"
               "用struct定义时才默认为public。"),
        choice("Ｃ",
               "评析：本题主要考查构造函数的概念。构造函数的函数名必须和类名相同；构造函数可以有一个，也可以有多个；"
               "构造函数没有返回值。构造函数可以被重载。"),
        choice("C",
               "评析：本题主要考查拷贝构造函数的形式。拷贝构造函数的参数是本类对象的引用，形式为A(A&B)；"
               "若参数是对象本身，调用时又要拷贝实参，会无穷递归，所以不允许。"),
        choice("Ｄ",
               "评析：本题主要考查继承方式对成员访问权限的影响。类C私有继承类B，B的公有成员函数Dispaly_b()在C中成为私有成员，"
               "不能通过C的对象cc在类外调用，所以第⑦行有错误。"),
        choice("A",
               "评析：本题主要考查虚函数的基本概念。虚函数只能是类的成员函数，不能是构造函数或析构函数。"
               "虚函数可以是另一个类的友元函数。"),
        own({"27.多态性指的是（）。",
             " (A)以任何方式调用一个虚数",
             "(B)以任何方式调用一个纯虚函数 ",
             "(C)借助于指向对象的基类指针或引用调用一个虚函数 ",
             "(D)借助于指向对象的基类指针或引用调用一个纯虚函数 "},
            choice("C",
                   "评析：本题主要考查多态性的基本概念。多态性主要是指借助于指向对象基类指针或引用调用一个虚函数。"
                   "注意多态和重载的关系和应用。")),
        choice("C",
               "评析：本题主要考查运算符重载的限制。C++规定成员指针运算符.*不能重载，new和++都可以由用户重载。"),
        choice("A",
               "评析：本题主要考查运算符重载的两种形式。赋值运算符=、下标运算符[]、函数调用运算符()和成员访问运算符->"
               "只能作为成员函数重载，++和*既可以作为成员函数也可以作为友元函数重载。"),
        choice("B",
               "评析：本题主要考查类模板的概念。类模板的参数除了虚拟类型参数以外，还可以有普通的非类型参数（如int n），"
               "所以说类模板只能有虚拟类型参数是不正确的。"),
        choice("Ｄ",
               "评析：本题主要考查setprecision()函数的考查。setprecision()函数为设置小数位数。"
               "Ｃ＋＋中Ｉ／Ｏ流各种函数的使用例如：stew(),setfill()."),
        choice("A",
               "评析：本题主要考查函数参数的值传递。调用change(m,n)时只是把m和n的值复制给形参a和b，"
               "函数中交换的是形参的值，不影响实参m和n，所以m和n仍为8和9。"),
        // The listing as the paper shows it, then the options one to a line.
        own({"33.下面程序的结果是（）",
             "#include″iostream.h″",
             "void main",
             "{",
             "char *str;",
             "str=″test″;",
             "cout< < str[5];",
             "}",
             "(A) 程序错误 ",
             "(B) ！",
             "(C) '\\0'",
             "(D) 为空字符"},
            choice("D",
                   "评析：本题主要考查字符串的应用和‘\\0‘的输出。‘\\0‘输出为不显示，只代表一个字符串的结束。"
                   "Ｃ＋＋语言中各种字符转义序列的意义和应用。")),
        // The options with their indented output lines, as 上一题/下一题 shows them.
        from(Source::Navigation,
             choice("C",
                    "评析：本题主要考查类的继承和实例化。每实例比一个类就要调用其构造函数，结束运行该实例后调用析构函数。"
                    "类的实例化和构造函数、析构函数的调用方式和何时调用。")),
        choice("Ｃ",
               "评析：本题主要考查一个类中由系统自动生成的函数。一个类中由系统自动生成的函数有构造函数，析构函数，"
               "拷贝构造函数。内联函数只能由用户自己定义。类能自动生成的函数，尤其注意构造函数和析构函数，还有拷贝构造函数。"),

        // Blanks [1] to [15].
        numbered("1.", blank(1, "链式存储和顺序存储",
                             "评析：本题主要考查栈和队列的存储结构。栈和队列都是操作受限的线性表，"
                             "既可以采用顺序存储结构，也可以采用链式存储结构。")),
        blank(2, "自顶而下",
              "评析：本题主要考查结构化程序设计的方法。程序设计时应采用自顶而下、逐步求精的方法，"
              "先从整体上考虑问题，再把模块的功能逐层分解为具体的步骤。"),
        blank(3, "模块",
              "评析：本题主要考查软件结构的概念。软件结构是以模块为基础组成的一种控制层次结构，"
              "它表示软件中各模块之间的调用关系。"),
        blank(4, "逻辑独立性",
              "评析：本题主要考查数据独立性。数据独立性分为物理独立性和逻辑独立性：物理独立性指数据的物理结构改变时"
              "应用程序不必修改，逻辑独立性指数据的逻辑结构改变时应用程序不必修改。"),
        blank(5, "完整性控制",
              "评析：本题主要考查数据库的保护。数据库的保护分为安全性控制、完整性控制、并发性控制和数据的恢复四个方面。"),
        // Only the question's first line: the program after it has nothing to do with the blank.
        firstLines(1, blank(6, "main()函数",
                            "评析：本题主要考查C++程序的结构。一个C++程序可以由多个函数组成，"
                            "但必须有且只有一个main()函数，程序总是从main()函数开始执行。")),
        blank(7, "15",
              "评析：本题主要考查后置自增运算符。表达式中的a++先取a原来的值参加运算，运算之后a才加1，"
              "所以输出的和按a自增之前的值计算，结果为15。"),
        blank(8, "循环结构",
              "评析：本题主要考查程序的基本控制结构。结构化程序设计的三种基本控制结构是顺序结构、选择结构和循环结构，"
              "任何程序都可以由这三种结构组合而成。"),
        blank(9, "delete[]i",
              "评析：本题主要考查new和delete 的用法。申请内存空间时用new，释放内存空间用delete."
              "new和delete的运用和malloc,free的运用。"),
        blank(10, "函数名",
              "评析：本题主要考查函数重载。重载函数必须与被重载的函数同名，而参数的个数或类型至少有一项不同，"
              "编译器根据实参的个数和类型决定调用哪一个函数。"),
        blank(11, "this",
              "评析：本题主要考查this指针。类的每个非静态成员函数都有一个隐含的this指针，"
              "它指向正在调用该成员函数的对象。"),
        blank(12, "解决二义性问题"),
        numbered("13.", blank(13, "用关键字virtual",
                              "评析：本题主要考查虚基类的声明方法。声明派生类时在基类的继承方式前加上关键字virtual，如class B:virtual public A，"
                              "就把A声明为B的虚基类，多重继承时公共基类的成员只保留一份。")),
        numbered("14.", blank(14, "20",
                              "评析：本题主要考查函数模板的使用。调用total(x)时T被推导为int，函数从数组的首元素起逐个累加，"
                              "遇到值为0的元素时循环结束，所以结果为2+4+6+8=20。")),
        numbered("15.", blank(15, "cout<<endl;",
                              "评析：本题主要考查输出换行的两种方法。输出转义字符'\\n'和输出操纵符endl都能换行，"
                              "endl在换行的同时还刷新输出缓冲区。")),
    };
}

}  // namespace

// Builds the table on the first call and returns the same object afterwards. The function-local
// static is initialized once, even with concurrent first calls, and the returned reference stays
// valid until program exit.
const std::vector<ReviewEntry>& review() {
    static const std::vector<ReviewEntry> r = build();
    return r;
}

}  // namespace paper::p01
