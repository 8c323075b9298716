// Paper 6's review table: what the results window shows for each mark. Each
// entry repeats the question as its answer-sheet number shows it; the few that
// number a question otherwise or end it otherwise say so.
#include "paper/p06/paper06.h"
#include "paper/review_entries.h"

namespace paper::p06 {

namespace {

using namespace review;

// Question 11 as the entry of [12] shows it: numbered 8, its last line "_____【12】___."
// where the paper has "_____【12】____;", and no closing line break.
std::vector<std::string> question11ForBlank12() {
    // The index counts past the 35 choice records to the eleventh fill-in (35 + 11 - 1 = 45), and
    // .at throws std::out_of_range rather than reading past the end if fewer records exist. The
    // copy is of the jump text, the form the answer-sheet number shows, so the edits below leave
    // the paper's own text untouched.
    std::vector<std::string> lines = questions().at(35 + 11 - 1).jump;
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // Question 11's first line begins "11.", three characters, so this turns "11.下面的类…" into
    // "8.下面的类…". The trimming loop above runs first, so front() and back() here see only the
    // non-empty lines.
    lines.front().replace(0, std::string("11.").size(), "8.");
    // Once the empty closing line is trimmed, the last line is "_____【12】____;". Overwriting it
    // gives the entry one line fewer than the paper's text and no closing line break.
    lines.back() = "_____【12】___.";
    // The edited copy is returned by value and handed to own() in the entry for blank [12].
    return lines;
}

// The entries run in mark order: choice questions 1 to 35, then blanks [1] to [15], fifty in all.
// Keep that order when adding or moving an entry. Blanks that share a question ([11] with [12],
// [13] with [14]) each keep an entry of their own.
std::vector<ReviewEntry> build() {
    // question11ForBlank12() is called while this list is built, so questions() must already be
    // usable whenever build() runs.
    return {
        // Choice questions 1 to 10: the answer alone.
        choice("A"),
        choice("C"),
        choice("D"),
        choice("D"),
        choice("D"),
        choice("C"),
        choice("A"),
        choice("B"),
        choice("D"),
        choice("C"),
        // 11
        choice("A", {"评析：本题主要考查C++中的预处理命令。预处理命令以“#”开头，如#include、#define，它不是C++语句，末尾不加分号。"}),
        // 12
        choice("C", {"评析：本题主要考查C++程序的结构。每个C++程序都必须有且仅有一个主函数main()，程序从主函数开始执行；"
                     "类和预处理命令可以没有，语句则可以有许多条。"}),
        // 13
        choice("B", {"评析：本题主要考查sizeof运算符。sizeof是运算符而不是函数，sizeof(float)求float型数据所占的字节数，"
                     "其值是一个整数，所以它是一个整型表达式。"}),
        // 14
        choice("A", {"评析：本题主要考查自增运算符和整数除法。x++的值是x自增前的值11，11*2等于22，22/3是整数相除，"
                     "结果为7。"}),
        // 15
        choice("C", {"评析：本题主要考查while循环的条件。k=0是赋值表达式，其值为0，循环条件一开始就为假，"
                     "所以循环体语句一次也不执行。"}),
        // 16
        choice("B", {"评析：本题主要考查for语句的省略形式。省略表达式2时循环条件被认为永远为真，相当于表达式2为1，"
                     "所以它与for(表达式1；1；表达式3)等价。"}),
        // 17
        choice("B", {"评析：本题主要考查数组的定义和初始化。初值的个数不能多于数组的长度，int y[5]给出了6个初值，是错误的；"
                     "字符数组可以省略长度，'\\10'、'\\xa'、'\\x8'都是合法的转义字符。"}),
        // 18
        choice("B", {"评析：本题主要考查指针与数组元素的关系。p指向a[0]，p+8指向a[8]，*(p+8)就是a[8]，其值为9；"
                     "*p+9的值为10，*p+=9使a[0]变为10，p+8是地址而不是数值。"}),
        // 19
        choice("A", {"评析：本题主要考查if-else语句和函数调用。调用f(2,3)时a为2、b为3，a>b与a==b都不成立，执行c=-1，"
                     "所以p的值为-1，输出-1。"}),
        // 20
        choice("A", {"评析：本题主要考查函数的参数传递。C++调用函数时默认按值传递，只能把实参的值传给形参，"
                     "形参的改变不影响实参；函数不能嵌套定义，可以有返回值，也可以没有返回值。"}),
        // 21
        choice("D", {"评析：本题主要考查静态数据成员。静态数据成员是类的所有对象共享的数据，可以被类的成员函数访问，"
                     "它必须在类外进行初始化。"}),
        // 22
        choice("C", {"评析：本题主要考查拷贝构造函数。拷贝构造函数用一个已有的对象去初始化新建的对象，"
                     "其参数一般是本类对象的引用，如A(const A &a)。"}),
        // 23
        choice("C", {"评析：本题主要考查派生类对基类成员的访问。基类的私有成员不论采用哪种继承方式，在派生类中都不能直接访问；"
                     "公有继承时基类的protected成员在派生类中仍为protected，私有继承时public和protected成员都变为private。"}),
        // 24
        choice("D", {"评析：本题主要考查多重继承中的二义性。类C同时继承了类A和类B，两个基类中都有seta()和geta()，"
                     "c.seta()和display()中的geta()都无法确定调用哪一个基类的函数，产生二义性，编译出错。"}),
        // 25
        choice("D", {"评析：本题主要考查用友元函数重载运算符。=、[]、()和->只能作为成员函数重载，不能用友元函数重载；"
                     "<<、>>、+和*都可以用友元函数重载。"}),
        // 26: (C) is wrong as well.
        choice("B或C", {"评析：本题主要考查模板定义中的class和typename。在模板参数表中声明类型参数时，class和typename可以互相替换；"
                        "但定义类时使用的class不能换成typename，所以说两者都可互相替换是不正确的。"
                        "说明依赖于模板参数的类型名时使用的typename（如typename T::type x;）也不能换成class，所以C的说法同样不正确。"}),
        // 27
        choice("C", {"评析：本题主要考查文件流的状态函数。if(fin)在流的状态正常即文件打开成功时条件为真；"
                     "good()在流的状态正常时返回true，可以代替fin作为条件；fail()和bad()在出错时返回true，"
                     "eof()在到达文件末尾时返回true。"}),
        // 28
        choice("A", {"评析：本题主要考查函数的递归调用。f(1)为1，f(2)为2，f(3)=f(2)-f(1)=2-1=1，所以输出1。"}),
        // 29
        choice("C", {"评析：本题主要考查带参数的main函数。main函数的第一个参数是整型，表示命令行参数的个数；"
                     "第二个参数是字符指针数组或指向字符指针的指针，参数名可以任意取。选项C中的第二个参数char *argv"
                     "只是指向字符的指针，是不合法的。"}),
        // 30: the analysis goes on over a second line.
        choice("C",
               {
                   "评析：本题主要要搞清楚以下几点①定义了一个指针数组char *p[2]后，程序中第一个循环for(i=0;i<2;i++)p[i]=ch[i];"
                   "的作用是使指针数组的p[0]元素（它本身是一个指针）指向二维数组ch的第一行字符串，并使指针数组的p[1] "
                   "元素指向了二维数组的ch的第二字符串，这样，就使指针数组p和二维数组ch建立起了一种对应关系，"
                   "以后对二维数组ch的某个元素的引用就有两种等价的形式：",
                   "ch[i][j]或p[i][j]。②对二维数组ch的初始化，使其第一行ch[0]中存入了字符串“6937”，"
                   "第二行ch[1]中的内容为字符串“8254”。③程序中第二个循环中的循环体s=s*10+p[i][j]-'0';的功能是这样的，"
                   "每执行一次，将s中的值乘以10（也即，将s中的数值整体向左移动一位，并在空出来的个位上添一个0），"
                   "再将当前p[i][j]中的字符量转换为相应的数字，然后把这个数字加到s的个位上。④注意到内层循环的循环条件"
                   "p[i][[j]>'\\0'是指p[i][j]中的字符只要不是字符串结束标志‘\\0’就继续循环，语句j+=2；是使下标j每次增加2，"
                   "也即一个隔一个地从p[0]所指向的字符串中取出字符。经过上述解析后，不难看出，该程序首先从p[0]所指向的字符串"
                   "“6937”中一个隔一个地取出字符，分别是“6”和“3”，然后p[1]所指向的字符串“8254”中一个隔一个地取出字符，"
                   "分别是“8”和“5”，同时经过转换和相加 运算后，结果s中的值应该是6385。",
               }),
        // 31
        choice("A", {"评析：本题主要考查不同派生方式下基类成员的访问属性。基类的保护成员在公有派生类中仍是保护成员，"
                     "在私有派生类中变为私有成员，所以说它在派生类中仍然是保护的成员是不正确的；"
                     "对基类成员的访问必须是无二义性的。"}),
        // 32
        choice("C", {"评析：本题主要考查八进制整型常量和移位运算。040是八进制数，等于十进制的32，c<<1将其左移一位，"
                     "相当于乘以2，参与运算时c被提升为int型，所以输出64。"}),
        // 33
        choice("B", {"评析：本题主要考查while循环的条件。输入的两个数相等时结束循环，即两数不相等时才继续循环，"
                     "所以条件应为a!=b；a==b会使循环在两数不等时立即结束，a=b是赋值，!a=b则是非法的表达式。"}),
        // 34
        choice("B", {"评析：本题主要考查一维数组的初始化。初值的个数少于数组长度时，初值依次赋给前面的元素a[0]至a[4]，"
                     "其余元素自动初始化为0，这种写法是正确的。"}),
        // 35
        choice("D", {"评析：本题主要考查友元关系的性质。友元关系是单向的，不具有对称性，也不具有传递性：A是B的友元，"
                     "不能说明B是A的友元；A是B的友元、B是C的友元，也不能说明A是C的友元，所以选项A、B、C都不对。"}),

        // Blanks [1] to [15]: the fill-in question that holds the blank, then its answer.
        blank(1, {"n/2"},
              {"评析：本题主要考查顺序表的插入运算。在第i个元素之前插入一个元素需要移动n-i+1个元素，"
               "各位置的概率相等时，平均移动(n+(n-1)+…+1+0)/(n+1)=n/2个元素。"}),
        blank(2, {"层次模型"},
              {"评析：本题主要考查数据模型。用树型结构表示实体及其联系的是层次模型，用网状结构表示的是网状模型，"
               "用二维表表示的是关系模型。"}),
        blank(3, {"实例"}, {"评析：本题主要考查类与对象的关系。类是具有共同属性和操作的对象的抽象，对象是类的一个具体实例。"}),
        blank(4, {"变换型"},
              {"评析：本题主要考查数据流图的类型。典型的数据流图有变换型和事务型两种，结构化设计中分别用变换分析"
               "和事务分析的方法导出软件结构。"}),
        blank(5, {"物理独立性"},
              {"评析：本题主要考查数据独立性。数据的物理结构改变时不影响数据库的逻辑结构，从而不引起应用程序变化的特性"
               "称为数据的物理独立性；逻辑结构改变而应用程序不变的特性称为逻辑独立性。"}),
        blank(6, {"类"},
              {"评析：本题主要考查面向对象程序的组成。在C++的面向对象程序设计框架中，类是程序的基本组成单元，"
               "程序由若干个类及其对象构成。"}),
        blank(7, {"/* */"},
              {"评析：本题主要考查C++的注释。C++有两种注释：以/*开始、以*/结束的注释可以跨越多行，"
               "以//开始的注释到本行末尾结束。"}),
        // The listing prints the numbers run together: the entry names both answers the grader takes.
        blank(8, {"2 4 6或246"},
              {"评析：本题主要考查静态局部变量。静态局部变量a只初始化一次，每次调用fun后保留其值，三次调用依次输出2、4、6；"
               "输出语句中的″″是空串，数字之间不输出空格，所以程序实际输出246，写成2 4 6也算正确。"}),
        blank(9, {"malloc(11)或malloc(sizeof(char)*11)"},
              {"评析：本题主要考查malloc函数的参数可以是一个具体的常数，也可以是一个表达式。在本题中，可以是malloc(11)"
               "也可以借助于sizeof运算符来表示。"}),
        // The entry numbers question 10 as 7.
        numbered("7.", blank(10, {"12"},
                             {"评析：本题主要考查do-while循环。fun函数依次取出num的各位数字相乘，循环中的num=10应为num/=10："
                              "26的个位6使k为6，num变为2，再乘以2得12，num变为0时循环结束，所以输出12。"})),
        // Blanks [11] and [12] share question 11; [11]'s entry ends with its answer.
        blank(11, {"a=new int(b)"}),
        // Question 11 numbered 8, and its last line ends otherwise than the paper's.
        own(question11ForBlank12(),
            blank(12, {"delete a"},
                  {"评析：本题主要考查new和delete运算符。构造函数中用new为指针成员a分配的空间，应在析构函数中用delete a释放，"
                   "否则会造成内存泄漏。"})),
        // Blanks [13] and [14] share question 12; [13]'s entry ends with its answer.
        blank(13, {"函数重载"}),
        blank(14, {"虚函数"},
              {"评析：本题主要考查C++的多态性。编译时的多态性通过函数重载（包括运算符重载）和模板实现，"
               "运行时的多态性通过虚函数实现。"}),
        // The entry numbers question 13 as 10.
        numbered("10.", blank(15, {"x.operator+(operator*(y,z))"},
                              {"评析：本题主要考查运算符函数的调用形式。用成员函数重载时，x+a相当于x.operator+(a)；"
                               "用友元函数重载时，y*z相当于operator*(y,z)；乘法优先，所以x+y*z写成x.operator+(operator*(y,z))。"})),
    };
}

}  // namespace

// The table is built on the first call and shared by every later call. The function-local static
// makes that first build happen once, even when several threads call at the same time.
const std::vector<ReviewEntry>& review() {
    // build() reads questions() through question11ForBlank12(), so the first call here also
    // reaches the question texts. If build() throws, the static stays unset and the next call
    // tries the build again.
    static const std::vector<ReviewEntry> r = build();
    // The reference stays valid for the rest of the program, because the vector lives in a
    // function-local static.
    return r;
}

}  // namespace paper::p06
