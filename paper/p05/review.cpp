// Paper 5's review table: what the results window shows for each mark. Every
// entry shows the question as its number does; a few blanks label their answer
// or their analysis otherwise, and [14] closes its question with a full stop.
#include "paper/p05/paper05.h"
#include "paper/review_entries.h"

namespace paper::p05 {

namespace {

using namespace review;

// The answer line without the blank's label, as in "正确答案：对象".
ReviewEntry unlabelled(std::string answer, std::vector<std::string> analysis) {
    // Goes through review::choice, the call used for choice questions 1 to 35, instead of blank(),
    // so no blank number is passed in. It is called once, for [3], whose entry sits among the
    // blank entries between [2] and [4].
    return choice(std::move(answer), std::move(analysis));
}

// Answer and analysis lines that open with a blank.
ReviewEntry indented(ReviewEntry e) {
    // The answer must hold at least one line, because front() on an empty vector is undefined and,
    // unlike the analysis, the answer is not checked. One blank goes before the first line only.
    // This is used for [5] and [11].
    e.answer.front().insert(0, " ");
    // An entry may have no analysis (the [6] entry is built without one), so the check comes
    // before front(). Analysis lines after the first keep their start.
    if (!e.analysis.empty()) e.analysis.front().insert(0, " ");
    return e;
}

// Question 13 as blank [14]'s entry shows it: numbered "13.." and closed with "。".
std::vector<std::string> question13() {
    // Index 35 + 13 - 1 = 47. questions() lists the 35 choice questions first and then the fill-in
    // questions from 1, so slot 47 is fill-in question 13. at() throws std::out_of_range if the
    // list is shorter. Only the first jump line is taken, and for this question that line is the
    // whole text.
    std::string line = questions().at(35 + 13 - 1).jump.front();
    // find() gives the first '.', the one after "13", and inserting another there gives
    // "13..表达式operator+(x,y)...". A line without '.' would yield npos, and insert() would then
    // throw std::out_of_range.
    line.insert(line.find('.'), ".");
    // The full stop goes after the closing underscores, giving "...___【14】_____。". The one-line
    // vector is the listing that own() attaches to blank [14]'s entry.
    return {line + "。"};
}

// Builds 50 entries: 35 choice answers, then blanks [1] to [15]. Position alone ties an entry to
// what it reviews, so each entry must stay in its slot even where a different builder (unlabelled,
// indented, numbered, own) wraps it.
std::vector<ReviewEntry> build() {
    // Keys such as "B或C" and "C或D" are single answer strings. Among the choices, only the first
    // ten omit an analysis. [6] also has none, and [7]'s analysis covers both blanks of their
    // shared question. [4]'s analysis string carries its own "[4]" prefix.
    return {
        // Choice questions 1 to 10: the answer alone.
        choice("B"),
        choice("C"),
        choice("B"),
        choice("C"),
        choice("C"),
        choice("A"),
        choice("B"),
        choice("B"),
        choice("C"),
        choice("C"),
        // 11
        choice("D", {"评析：本题主要考查C++语言与C语言的区别。C++语言在C语言的基础上增加了新的运算符、函数重载和缺省参数等，"
                     "但最根本的变化是引进了类和对象的概念，从而支持面向对象的程序设计。"}),
        // 12
        choice("A", {"评析：本题主要考查C++标识符的命名规则。标识符由字母、数字和下划线组成，且第一个字符必须是字母或下划线，"
                     "不能与关键字相同；_No1合法，No.1中含有小数点，12345以数字开头，int是关键字。"}),
        // 13
        choice("C", {"评析：本题主要考查混合运算时的类型转换。10+x的结果为int型，再与float型的y相加时int型转换为float型，"
                     "所以整个表达式的值是float型。"}),
        // 14
        choice("B", {"评析：本题主要考查后置自增运算和指针的间接访问。b=+a++;先取a的值3赋给b，再使a自增为4，"
                     "p指向a，*p的值为4，所以输出4,3。"}),
        // 15
        choice("C", {"评析：本题主要考查for循环的执行过程。循环体中的a++和循环头中的a++使a每循环一次增加2，"
                     "a依次为0、2、4、6、8、10时执行循环，a变为12时条件a<=10不成立，循环结束，输出12。"}),
        // 16: stepping shows (C) without its semicolon, a second loop that does not compile.
        choice("B或C", {"评析：本题主要考查循环语句的语法。do-while语句的while(a<=10)之后必须以分号结束，选项B缺少这个分号，是错误的；"
                        "for语句的循环体可以是空语句；逐题显示时选项C的int a=1之后也缺少分号，同样是错误的。"}),
        // 17
        choice("A", {"评析：本题主要考查字符数组的初始化。省略数组长度时由初值个数确定长度，A正确；B的初值个数多于数组长度，"
                     "C的行数只有2却给出了3行初值，D用圆括号定义数组，都是错误的。"}),
        // 18
        choice("B", {"评析：本题主要考查指针数组和指向指针的指针。pa指向a[0]，pa++后指向a[1]，*pa就是a[1]，"
                     "即字符串\"the\"的首地址，所以输出the。"}),
        // 19
        choice("D", {"评析：本题主要考查函数返回值的类型。函数返回值的类型由定义函数时所指定的类型决定，"
                     "return语句中表达式的类型与之不同时，自动转换为函数的类型。"}),
        // 20
        choice("B", {"评析：本题主要考查函数的嵌套调用。先计算min(2,3)，其值为2，再计算min(1,2)，其值为1，所以输出1。"}),
        // 21
        choice("D", {"评析：本题主要考查函数重载。print(1.2)调用参数为double型的print，输出++a的值2.2；"
                     "print(3,4)调用有两个int型参数的print，先输出b再输出a，即43。"}),
        // 22
        choice("D", {"评析：本题主要考查类成员的访问控制属性。类成员的访问控制属性有公有（public）、私有（private）"
                     "和保护（protected）三种，友元不是访问控制属性。"}),
        // 23
        choice("C", {"评析：本题主要考查构造函数的作用。构造函数在创建对象时由系统自动调用，为对象分配空间，"
                     "对数据成员进行初始化并完成其他内部管理操作。"}),
        // 24
        choice("D", {"评析：本题主要考查析构函数的作用。析构函数在对象生存期结束时被调用，用来完成对象被删除前的清理工作，"
                     "释放对象所占的资源，与初始化无关。"}),
        // 25
        choice("B", {"评析：本题主要考查内联函数。内联函数在编译时将函数体的代码嵌入每个调用处，以减少函数调用的开销；"
                     "类的内联函数既可以在类体内定义，也可以在类体外加关键字inline定义。"}),
        // 26
        choice("D", {"评析：本题主要考查静态数据成员。静态数据成员必须在类体外初始化，它为类的所有对象所共享，可以通过对象引用，"
                     "也受访问控制符的限制，公有的静态数据成员可以直接用类名加作用域运算符引用。"}),
        // 27
        choice("C", {"评析：本题主要考查友元函数。友元函数不是类的成员函数，可以在类外定义，却能访问类的私有成员，"
                     "这破坏了类的封装性和隐藏性。"}),
        // 28
        choice("C", {"评析：本题主要考查赋值兼容规则。公有派生时，派生类对象可以赋给基类对象，可以初始化基类的引用，"
                     "其地址可以赋给基类的指针；但派生类对象不能直接访问基类的私有成员。"}),
        // 29
        choice("C", {"评析：本题主要考查派生类中构造函数和析构函数的调用顺序。创建派生类对象时先调用基类的构造函数，"
                     "再调用派生类的构造函数；撤销时先调用派生类的析构函数，再调用基类的析构函数，所以输出1342。"}),
        // 30
        choice("B", {"评析：本题主要考查虚基类的构造顺序。虚基类的构造函数在非虚基类的构造函数之前调用，"
                     "所以B的说法是错误的。"}),
        // 31
        choice("C", {"评析：本题主要考查多态性。编译时的多态性通过函数重载和模板实现，运行时的多态性通过虚函数实现，"
                     "所以说模板实现运行时的多态性是错误的。"}),
        // 32
        choice("C", {"评析：本题主要考查运算符重载。C++中不能重载的运算符有：.、.*、::、?:和sizeof，"
                     "作用域运算符::不能被重载。"}),
        // 33: standard C++ opens an fstream with in|out, the older stream library with no mode.
        choice("C或D", {"评析：本题主要考查文件的打开方式。ifstream默认以ios::in方式、ofstream默认以ios::out方式打开文件；"
                        "按C++标准，用fstream定义流对象打开文件时隐含的打开方式是ios::in|ios::out，所以C正确；"
                        "早期的C++流库（fstream.h）中fstream没有隐含的打开方式，打开文件时必须指明打开方式，按此D也正确。"}),
        // 34
        choice("B", {"评析：本题主要考查构造函数的调用。对象a调用默认构造函数，不输出；b(2)和c(3)调用带参数的构造函数，"
                     "先输出n的值再使n自增，依次输出2和3，所以输出23。"}),
        // 35
        choice("C", {"评析：本题主要考查常成员函数。a是普通对象，调用非常成员函数print()，先使x自增再输出，输出4；"
                     "b是常对象，只能调用常成员函数print() const，输出2，所以输出42。"}),

        // Blanks [1] to [15]: the fill-in question that holds the blank, then its answer.
        blank(1, {"有穷性"},
              {"评析：本题主要考查算法的基本特征。算法具有可行性、确定性、有穷性和拥有足够的情报四个基本特征，"
               "有穷性是指算法必须在有限的时间内做完。"}),
        blank(2, {"log2n"},
              {"评析：本题主要考查二分查找的效率。二分查找每比较一次就把查找范围缩小一半，对长度为n的有序线性表，"
               "最坏情况下只需要比较log2n次。"}),
        // [3] names its answer without the blank's label.
        unlabelled("对象", {"评析：本题主要考查类与对象的关系。类是具有相似性质的一组对象的抽象描述，对象则是类的一个实例。"}),
        blank(4, {"软件生命周期"},
              {"[4]评析：本题主要考查软件生命周期的概念。软件产品从提出、实现、使用维护到停止使用退役的过程称为软件生命周期，"
               "一般包括定义、开发和维护三个时期。"}),
        indented(blank(5, {"关系模型"},
                       {"评析：本题主要考查数据模型的种类。数据库管理系统常见的数据模型有层次模型、网状模型和关系模型三种，"
                        "目前使用最多的是关系模型。"})),
        // [6] ends with its answer; [7] shares its question.
        blank(6, {"函数"}),
        blank(7, {"类"},
              {"评析：本题主要考查C++程序的基本组成单元。在结构化程序设计中，函数是程序的基本组成单元；"
               "在面向对象程序设计中，类是程序的基本组成单元。"}),
        blank(8, {"2"},
              {"评析：本题主要考查自增自减运算。++a使a先变为2，++a/b即2/2，值为1；b--先取b的值2参与运算，"
               "所以表达式的值为1*2=2。"}),
        blank(9, {"选择结构"},
              {"评析：本题主要考查程序的基本控制结构。结构化程序由顺序结构、选择结构和循环结构三种基本控制结构组成。"}),
        blank(10, {"改变"},
              {"评析：本题主要考查指向常量的常指针。const char*const p定义的p是常指针，不能再指向别处，"
               "它所指的内容也是常量，两者都不能被改变。"}),
        indented(blank(11, {"传地址"},
                       {"评析：本题主要考查的是传值调用和传址调用的区别--传值调用只是进行值的简单复制，返回之后不会改变原来的值；"
                        "而传址调用是把参数的地址传入，会改变原来的值。"})),
        // Question 11, numbered "11.11.".
        numbered("11.11.", blank(12, {"ptr->SetNum(50);"},
                                 {"评析：本题主要考查通过对象指针访问成员函数。ptr是指向Sample对象的指针，用->运算符调用成员函数SetNum，"
                                  "即ptr->SetNum(50);，就能把n的值改为50。"})),
        blank(13, {"保护继承"},
              {"评析：本题主要考查类的继承方式。类的继承方式有公有继承（public）、私有继承（private）和保护继承（protected）三种。"}),
        own(question13(),
            blank(14, {"x+y"},
                  {"评析：本题主要考查运算符重载函数的调用。用友元函数重载的运算符+，表达式x+y被解释为operator+(x,y)，"
                   "所以operator+(x,y)也可以写成x+y。"})),
        blank(15, {"类"},
              {"评析：本题主要考查类模板。类模板是对一批仅数据类型不同的类的抽象，使用时要用具体的类型实例化，"
               "生成具体的类。"}),
    };
}

}  // namespace

// Hands out the table built on first use. build() reads questions() through question13(), so the
// first call also needs the question list. Later calls reuse the same vector.
const std::vector<ReviewEntry>& review() {
    // A function-local static is initialised once, and C++11 makes that initialisation
    // thread-safe. If build() throws, the next call tries again.
    static const std::vector<ReviewEntry> r = build();
    // The reference stays valid until the program ends, so callers may keep it instead of copying
    // the table.
    return r;
}

}  // namespace paper::p05
