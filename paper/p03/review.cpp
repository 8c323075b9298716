// Paper 3's review table: what the results window shows for each mark. Each
// entry refers to the paper's own question texts; the few that number a
// question otherwise or lay it out otherwise say so.
#include "paper/p03/paper03.h"

namespace paper::p03 {

namespace {

using Source = ReviewEntry::Source;

// Makes the entry for a choice question. The answer is a single line, "正确答案：" followed by the key,
// so choice("C") gives {"正确答案：C"}. With the default empty analysis, as for questions 1 to 10, the
// entry carries no analysis lines. Source, own lines and number stay as a default-built
// ReviewEntry has them, so own and numbered must be applied afterwards to change them.
ReviewEntry choice(std::string key, std::vector<std::string> analysis = {}) {
    ReviewEntry e;
    e.answer = {"正确答案：" + key};
    // Taking the lines by value and moving them in lets each call pass a braced list, which ends
    // up in the entry without a further copy.
    e.analysis = std::move(analysis);
    return e;
}

// Makes the entry for fill-in blank n. Only the first answer line gets the prefix "[n]题正确答案：",
// with n written by std::to_string. Any further lines stay untouched, so blank(15,
// {"template<typename T1>", "T1 A(T1 a){return ++a;}"}) gives "[15]题正确答案：template<typename T1>"
// followed by the unchanged second line. answer must hold at least one line, because front() is
// read without a check; each call in build passes one or two.
ReviewEntry blank(int n, std::vector<std::string> answer, std::vector<std::string> analysis = {}) {
    ReviewEntry e;
    answer.front() = "[" + std::to_string(n) + "]题正确答案：" + answer.front();
    e.answer = std::move(answer);
    // Blanks 9 and 13 pass no analysis and so show none.
    e.analysis = std::move(analysis);
    return e;
}

// Switches a finished entry to show its own question lines in place of the paper's question text.
// It sets source to Source::Own and fills own, and keeps the answer and analysis that e already
// holds. Only question 29 uses it, wrapping the entry that choice built.
ReviewEntry own(std::vector<std::string> lines, ReviewEntry e) {
    e.source = Source::Own;
    e.own = std::move(lines);
    return e;
}

// Overrides the number string an entry shows and leaves the rest of e as built. The string is
// stored exactly as passed, so "12.." keeps both dots. Entries not passed through here keep their
// default number.
ReviewEntry numbered(std::string number, ReviewEntry e) {
    e.number = std::move(number);
    return e;
}

// Lays the table out in mark order: 35 choice entries for questions 1 to 35, then 15 blank entries
// for [1] to [15], 50 in all. Choice question q therefore sits at index q - 1 and blank n at index
// 34 + n, and inserting or dropping an entry shifts every one after it. The blank numbers follow
// the markers in the question texts, not the question numbers.
std::vector<ReviewEntry> build() {
    // Entry 29 is the only one built through own. The entries for blanks 6, 9, 10, 12, 14 and 15
    // are the only ones wrapped in numbered; every other entry shows the paper's own question text
    // under its default number.
    return {
        // Choice questions 1 to 10: the answer alone.
        choice("C"),
        choice("B"),
        choice("D"),
        choice("A"),
        choice("B"),
        choice("C"),
        choice("A"),
        choice("C"),
        choice("A"),
        choice("D"),
        // 11
        choice("D", {"评析：本题主要考查C++关键字的概念。关键字是C++中预先定义并实现一定功能的一类单词，不能用作用户的标识符；"
                     "用户为程序中各种元素所起的名字是标识符，对数据进行操作的是运算符，起分割内容和界定范围作用的是分隔符。"}),
        // 12
        choice("B", {"评析：本题主要考查C++函数的基本概念。函数在调用之前必须先被声明或定义；主函数是程序的入口，由系统调用，"
                     "不能被用户定义的函数调用；一个函数可以被调用任意多次；C++中面向对象程序设计框架的基本组成单元是类而不是函数。"}),
        // 13
        choice("A", {"评析：本题主要考查运算符对运算对象的要求。求余运算符%及复合赋值运算符%=要求两个运算对象都是整型，"
                     "/、=和<=的运算对象都可以是实型。"}),
        // 14
        choice("D", {"评析：本题主要考查C++中的转义字符。\\b表示退格，\\n表示换行，\\t表示水平制表，\\f表示换页。"}),
        // 15: the review shows the same lines as a click on the number.
        choice("D", {"评析：本题主要考查逻辑运算符的运算规则。a和b都不为0，a&&b的值为1；字符'A'小于'B'，c<'B'的值也为1，"
                     "所以x=1&&1，x的值为1。"}),
        // 16
        choice("B", {"评析：本题主要考查while循环的执行过程。n为9、8、7时满足n>6，每次先执行n--再输出n，依次输出8、7、6，"
                     "所以输出结果是876。"}),
        // 17
        choice("A", {"评析：本题主要考查指针的运算。p指向数组a的首元素，*(p+3)就是a[3]，执行*(p+3)+=4后a[3]由9变为13，"
                     "*p就是a[0]，其值为1，所以输出1，13。"}),
        // 18
        choice("D", {"评析：本题主要考查字符数组和字符指针的初始化与赋值。数组名是地址常量，不能被赋值，选项D中的p=a=″china″;"
                     "对数组名a赋值，是错误的；其余三个选项分别是字符数组的初始化和对字符指针的赋值，都是正确的。"}),
        // 19
        choice("C", {"评析：本题主要考查赋值时的类型转换。x是int型，x=1.2;使x的值为1；(x+3.8)/5.0的值为0.96，"
                     "赋给int型的y时舍去小数部分，y的值为0，所以y*d的值为0。"}),
        // 20: three lines of analysis.
        choice("B",
               {
                   "评析：本题主要考查函数的递归调用。按程序的本意，f(1)的值为1，n大于1时f(n)=f(n-1)+1，所以f(n)的值就是n。",
                   "for循环中i取1和2，j=f(1)+f(2)=1+2=3，所以输出3。",
                   "题中的if(n=1)应为if(n==1)，int,j=0;应为int i,j=0;，递归函数必须有正确的结束条件。",
               }),
        // 21
        choice("C", {"评析：本题主要考查类定义的格式。类定义以关键字class开始，类体用一对花括号括起来，"
                     "右花括号之后必须以分号“；”结束。"}),
        // 22
        choice("B", {"评析：本题主要考查类的数据成员。在类定义中不能用本类的对象作数据成员，因为这时类还没有定义完整，"
                     "所以A a;是错误的；但可以用指向本类对象的指针作数据成员，如A*b;。"}),
        // 23
        choice("B", {"评析：本题主要考查继承与虚函数。虚函数可以被继承，基类中声明为虚函数的成员函数在派生类中仍然是虚函数，"
                     "所以“虚函数不能被继承”的说法是错误的。"}),
        // 24
        choice("C", {"评析：本题主要考查派生类的构造函数。派生类构造函数没有显式调用基类构造函数时，系统自动调用基类的默认构造函数"
                     "对基类初始化；构造函数可以是内联函数，且没有返回值类型；派生类构造函数中可以对可访问的父类数据成员赋值。"}),
        // 25
        choice("A", {"评析：本题主要考查用成员函数和用友元函数重载运算符的区别。=、()、[]和->只能用成员函数重载，"
                     "所以两者可重载的运算符是不相同的；友元函数没有this指针，参数比成员函数多一个，也不要求声明为公有的。"}),
        // 26
        choice("A", {"评析：本题主要考查只能用友元函数重载的运算符。流插入运算符<<和流提取运算符>>的左操作数是流对象而不是本类的对象，"
                     "不能作为本类的成员函数重载，只能用友元函数重载；new、delete、++、--都可以用成员函数重载。"}),
        // 27
        choice("A", {"评析：本题主要考查数组元素的初始化。数组s中只有s[0]被赋了值，s[1]没有初始化，其值不确定，"
                     "所以k=s[1]*10的值也是不定值。"}),
        // 28
        choice("A", {"评析：本题主要考查输出流的格式控制。默认格式输出6位有效数字，为100.899；fixed格式输出6位小数，"
                     "为100.898966；scientific格式以指数形式输出，尾数保留6位小数，为1.008990e+002。"}),
        // 29: the entry lays the options out with a stray line between (A) and (B).
        own(
            {
                "29.以下程序的结果是（）。",
                "#include<iostream.h>",
                "void main()",
                "{  char *p=″abcdefgh″,*r;",
                "long *q;",
                "q=(long*)p;",
                "q++;",
                "r=(char*)q;",
                "cout< <r< <endl;}",
                "(A) defg",
                " Label1.Borderstyle=0",
                "(B)cdef",
                "(C) ghab",
                "(D) efgn",
            },
            choice("D", {"评析：本题主要考查字符串指针的考查。C++语言规定，如果指针变量q已指向数组中的一个元素，"
                         "则有q++指向同一数组中的下一个元素（而不是将q的值简单的加1）。本题中q是long型指针，"
                         "每个long型数据占内存字节数为4，所以q++则由当前位置向右移动4个字节，所以最后显示出的是efgh."
                         "请注意*（p++）与(*p)++的区别。"})),
        // 30
        choice("A", {"评析：本题主要考查字符型数据参与算术运算。c的值为'z'，其ASCII码为122，c-25的结果是整数97，"
                     "cout按整数输出97。"}),
        // 31
        choice("B", {"评析：本题主要考查结构体数组和指向结构体的指针。p指向s[0]，循环累加p->score[0]到p->score[2]，"
                     "即90+95+85=270，所以输出270。"}),
        // 32
        choice("C", {"评析：本题主要考查字符串中的转义字符。字符串中依次是\\t、a、\\01、8、b、c六个字符，其中\\01是八进制转义字符，"
                     "8不是八进制数字，不属于转义序列，所以*s!='\\0'成立6次，循环执行6次。"}),
        // 33
        choice("B", {"评析：本题主要考查带参数的宏。宏替换只作简单的文本替换，PLUS(x+y,z)*PLUS(y,z)展开为x+y+z*y+z，"
                     "即1+2+3*2+3，值为12，所以输出SUM=12。"}),
        // 34: the analysis ends with a blank.
        choice("A", {"评析：本题主要考查指针作函数参数。fun函数交换的只是形参a和b这两个指针变量的值，并没有交换它们所指向的变量，"
                     "main中的a仍为2004，b仍为9。 "}),
        // 35
        choice("D", {"评析：本题主要考查静态局部变量。静态局部变量i只初始化一次，每次调用后保留其值，5次调用f的返回值依次为"
                     "1、2、3、4、5，所以a=1+2+3+4+5=15。"}),

        // Blanks [1] to [15]: the fill-in question that holds the blank, then its answer.
        blank(1, {"时间复杂度和空间复杂度"},
              {"评析：本题主要考查算法的复杂度。算法的工作量用算法所执行的基本运算次数来度量，称为算法的时间复杂度；"
               "算法所需的存储空间称为算法的空间复杂度。"}),
        blank(2, {"存储结构"},
              {"评析：本题主要考查数据结构的概念。数据结构包括数据的逻辑结构、数据的存储结构以及对数据的操作运算，"
               "数据的逻辑结构在计算机存储空间中的存放形式称为数据的存储结构。"}),
        blank(3, {"对象类"},
              {"评析：本题主要考查面向对象方法中类的概念。将具有相同属性和操作的对象归为一类，就是对象类，简称类；"
               "对象是类的一个实例。"}),
        blank(4, {"过程"},
              {"评析：本题主要考查软件工程的三要素。方法是完成软件开发各项任务的技术手段，工具支持软件的开发和管理，"
               "过程则将方法和工具综合起来，以达到合理、及时地进行软件开发的目的。"}),
        blank(5, {"实体完整性"},
              {"评析：本题主要考查关系模型的完整性约束。关系模型允许定义实体完整性、参照完整性和用户定义的完整性三类约束，"
               "其中实体完整性和参照完整性由关系数据库系统自动支持。"}),
        // The entry numbers question 6 as 5.
        numbered("5.", blank(6, {"下划线"},
                             {"评析：本题主要考查C++标识符的命名规则。标识符由字母、数字和下划线组成，第一个字符必须是字母或下划线，"
                              "不能以数字开头，也不能与关键字相同。"})),
        blank(7, {"2"},
              {"评析：本题主要考查字符常量与字符串常量的区别。字符串常量存储时在末尾自动加上结束标志'\\0'，"
               "所以字符串“X”要占用2个字节，而字符‘X’只占用1个字节。"}),
        blank(8, {"*(str+i)或str[i]"},
              {"评析：本题主要考查用下标或指针访问字符串中的字符。循环从i=0开始逐个检查字符，遇到结束标志'\\0'时停止，"
               "此时i就是字符串的长度；第i个字符既可以写成str[i]，也可以写成*(str+i)。"}),
        // Blanks [9] and [10] share question 9, which their entries number 8 and 10.
        numbered("8.", blank(9, {"0"})),
        numbered("10.", blank(10, {"for(i=0;i<t;i++)"},
                              {"评析：本题主要考查用循环求数组最大元素的下标。*k先取0，即假定第一个元素最大；"
                               "再用for(i=0;i<t;i++)依次将s[*k]与各元素比较，遇到更大的元素就把它的下标存入*k。"})),
        blank(11, {"类的成员对象"},
              {"评析：本题主要考查含有成员对象的类的初始化顺序。创建对象时先调用成员对象的构造函数对成员对象初始化，"
               "再执行本类构造函数的函数体，所以类的成员对象先被初始化。"}),
        numbered("12..",
                 blank(12, {"cc.B::show();"},
                       {
                           "评析：本题主要考查关于C++中用加域名解决二义性的方法。class A中有show()函数。class B中也有show()函数，",
                           " class C继承了class A和class B，产生二义性，这时C的对象cc必须用域名来确定调用的是哪个show函数，"
                           "因为答案是1 1，所以要加域名B：：。C++中二义性的解决方法。",
                       })),
        blank(13, {"0"}),
        // The entry numbers question 12 as 13.
        numbered("13.", blank(14, {"1"},
                              {"评析：本题主要考查运算符重载函数的参数个数。用成员函数重载一元运算符时，运算对象由this指针隐含传递，"
                               "参数表中不需要参数；用友元函数重载时没有this指针，运算对象要通过参数传递，需要1个参数。"})),
        // The answer takes two lines; its explanation has no "评析：".
        numbered("14.", blank(15, {"template<typename T1>", "T1 A(T1 a){return ++a;}"},
                              {"通过两个实例知道该例中只有一种数据类型,所以在定义模板时只需定义一个模板参数T1."})),
    };
}

}  // namespace

// Builds the table on the first call through a function-local static, which C++ initialises only
// once even when calls race. Later calls return the same vector, so the reference stays valid for
// the rest of the program.
const std::vector<ReviewEntry>& review() {
    static const std::vector<ReviewEntry> r = build();
    return r;
}

}  // namespace paper::p03
