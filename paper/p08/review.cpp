// Paper 8's review table: what the results window shows for each mark. Each
// entry refers to the paper's own question texts; the few that number a
// question otherwise or end it otherwise say so.
#include "paper/p08/paper08.h"
#include "paper/review_entries.h"

namespace paper::p08 {

namespace {

using namespace review;

// Builds the table in mark order: 35 choice entries (questions 1 to 10 with the answer alone, 11
// to 35 with the answer and an explanation), then 15 blank entries for [1] to [15], so 50 in all.
// It calls questions(), so the question texts are built first if they were not already. The last
// entry takes questions().at(47), the 48th text, and appends a full stop to its first jump line;
// at() throws std::out_of_range if fewer than 48 texts exist.
std::vector<ReviewEntry> build() {
    // Entry position is the lookup key. Choice question k sits at index k-1, and blank [n] sits at
    // index 34+n. For example, [9] is at 43 and [15] at 49. Inserting, dropping or reordering an
    // entry shifts every later mark onto the wrong entry. Blanks that share a question, such as
    // [9] and [10], or [11] and [12], still take one entry each. Wrapping a blank in numbered() or
    // own() changes what is shown but keeps its position.
    return {
        // Choice questions 1 to 10: the answer alone. Question 4's pre-order is
        // option B, question 6's true statements option D.
        choice("C"),
        choice("D"),
        choice("B"),
        choice("B"),
        choice("A"),
        choice("D"),
        choice("D"),
        choice("A"),
        choice("B"),
        choice("B"),
        // 11
        choice("B", {"评析：本题主要考查面向对象程序设计的基本特征。面向对象程序设计的主要特征是封装性（信息隐藏）、继承性和多态性；"
                     "功能分解、逐步求精是结构化程序设计的方法，不属于面向对象的特征。"}),
        // 12
        choice("B", {"评析：本题主要考查C++语言的由来。C++语言是在C语言的基础上发展演变而成的，它保留了C语言的特性，"
                     "又增加了对面向对象程序设计的支持。"}),
        // 13
        choice("C", {"评析：本题主要考查表达式中的类型转换。10+'a'中字符'a'转换为int型，f*d中float型的f转换为double型，结果为double型；"
                     "int型与double型相加时int型转换为double型，所以整个表达式的值为double型。"}),
        // 14
        choice("D", {"评析：本题主要考查逻辑运算符的用法。“或”的关系要用逻辑或运算符||连接，a≥10写成a>=10，a≤0写成a<=0，"
                     "所以正确的表达式是a>=10||a<=0；“或”字不是C++的运算符，|是按位或运算符，&&表示“并且”的关系。"}),
        // 15
        choice("B", {"评析：本题主要考查continue语句和循环的嵌套。内层循环中j为奇数时执行continue跳过x++，每次内层循环只有j=0和j=2时使x增1；"
                     "外层循环每次还有两个x++，所以外层循环每执行一次x增4，循环2次后x=8。"}),
        // 16
        choice("C", {"评析：本题主要考查if-else语句和求余运算。输入7和25后a=7，b=25，a<b成立，执行c=b%a，即25除以7的余数4，所以输出4。"}),
        // 17
        choice("D", {"评析：本题主要考查strlen函数和转义字符。字符串中的\\0是字符串结束标志，strlen函数从首字符开始统计到第一个\\0为止，"
                     "不包括\\0本身，所以strlen(s)的值为2。"}),
        // 18
        choice("D", {"评析：本题主要考查字符数组与字符指针的区别。s是数组名，代表数组的首地址，是一个地址常量，不能进行s++这样的运算；"
                     "p是指针变量，存放字符串的首地址，可以进行p++运算。数组s中存放字符串hello及其结束标志，共占6个字节。"}),
        // 19
        choice("B", {"评析：本题主要考查指针作函数参数。sub函数通过指针z把y-x的值带回主调函数：第一次调用a=5-10=-5，"
                     "第二次调用b=a-7=-12，第三次调用c=b-a=-12-(-5)=-7，所以输出-5,-12,-7。"}),
        // 20
        choice("D", {"评析：本题主要考查用指针参数带回数组最大元素的下标。fun函数中*k先取0，再依次把s[*k]与各元素比较，"
                     "遇到更大的元素就把它的下标存入*k，最大元素980的下标为6，所以输出6,980。"}),
        // 21
        choice("B", {"评析：本题主要考查位运算和逻辑运算。a&0xff取a的低8位，0x1234&0xff的值为0x34，不为0；c的值为'A'，c=='A'的值为1，"
                     "两个非0值进行&&运算的结果为1，所以输出1。"}),
        // 22
        choice("D", {"评析：本题主要考查this指针的概念。this指针是隐含在非静态成员函数中的指向当前对象的指针，它的值不能被修改，"
                     "也不能给它赋值，但它的值可以赋给其他指针；静态成员函数属于类而不属于某个对象，没有this指针。"}),
        // 23
        choice("B", {"评析：本题主要考查多重继承中构造函数和析构函数的调用。类B和类C都不是虚继承类A，类D的对象中含有两个A类的子对象，"
                     "所以创建obj时调用两次A的构造函数，撤销obj时调用两次A的析构函数。"}),
        // 24
        choice("D", {"评析：本题主要考查虚函数的概念。派生类中重新定义虚函数时关键字virtual可以省略；友元函数不是类的成员函数，不能声明为虚函数；"
                     "派生类可以不重新定义基类的虚函数；静态成员函数没有this指针，不能声明为虚函数。"}),
        // 25
        choice("A", {"评析：本题主要考查运算符重载函数的显式调用。++作为友元函数重载时，++x相当于operator++(x)；/作为成员函数重载时，"
                     "a/y相当于a.operator/(y)，所以++x/y可以表示为(operator++(x)).operator/(y)。"}),
        // 26
        choice("C", {"评析：本题主要考查输出流的默认格式。cout默认输出6位有效数字，23.78965421-0.001的值为23.78865421，"
                     "保留6位有效数字输出为23.7887；直接输出23.78965421得到23.7897，使用fixed则输出6位小数。"}),
        // 27
        choice("D", {"评析：本题主要考查数组元素的引用。p指向a[0]，p-a的值为0，a[p-a]就是a[0]；*(&a[i])和p[i]都表示a[i]；"
                     "*(a+i)已经是数组元素a[i]，是一个整数，不能再对它进行*运算，所以*(*(a+i))是错误的引用。"}),
        // 28
        choice("B", {"评析：本题主要考查函数调用和强制类型转换。fun(a+c,b)即fun(10,5)，返回15.0，强制转换为int型后值为15；"
                     "再调用fun(15,a-c)即fun(15,-6)，返回9.0，cout输出浮点数9.0时显示为9。"}),
        // 29: forty lines, the question's own 38 among them.
        choice("A", {"评析：本题主要考查带默认参数的成员函数。p1.init(2,5)后p1为(2,5)，p1.setx(3)后为(3,5)；p2.init(6)中第二个参数取默认值0，"
                     "p2为(6,0)，p2.setx(p1.gety())后为(5,0)，所以依次输出3、5、5、0。"}),
        // 30
        choice("B", {"评析：本题主要考查C++中封装的实现。C++通过类把数据和对数据的操作封装在一起，并用访问控制隐藏内部的实现细节，"
                     "所以封装是借助于类达到的。"}),
        // 31
        choice("A", {"评析：本题主要考查左移运算。在不发生溢出的情况下，操作数每左移一位，相当于该数乘以2；每右移一位，相当于该数除以2。"}),
        // 32
        choice("B", {"评析：本题主要考查宏替换。宏替换只作简单的文本替换，NUM替换为2*M+1，M又替换为N+1，所以NUM展开为2*2+1+1，"
                     "值为6，for循环共执行6次。"}),
        // 33
        choice("B", {"评析：本题主要考查全局变量和指针参数。调用func(&a)时b+=*a使全局变量b变为4，函数返回4，res+=4后res的值为6，所以输出6。"}),
        // 34
        choice("B", {"评析：本题主要考查变量的作用域。在函数内部定义的变量以及函数的形式参数都只在本函数内有效，属于局部变量。"}),
        // 35
        choice("B", {"评析：本题主要考查函数的递归调用。fib(3)中n>2成立，返回fib(2)+fib(1)；fib(2)和fib(1)中n>2都不成立，都返回2，"
                     "所以fib(3)的值为4。"}),

        // Blanks [1] to [15]: the fill-in question that holds the blank, then its answer.
        blank(1, {"0"},
              {"评析：本题主要考查冒泡排序的性能。当待排序序列已经有序时，冒泡排序只需进行一趟共n-1次比较，不需要交换任何元素，"
               "所以最少的交换次数为0。"}),
        blank(2, {"O(nlog2n)"},
              {"评析：本题主要考查堆排序的时间复杂度。堆排序在最坏情况下需要比较的次数为O(nlog2n)，"
               "而快速排序在最坏情况下需要比较n(n-1)/2次。"}),
        blank(3, {"46"},
              {"评析：本题主要考查子串的概念。串中任意个连续的字符组成的子序列称为该串的子串，长度为9的串有9+8+…+1=45个非空子串，"
               "再加上空串，共有46个子串。"}),
        blank(4, {"软件工具"}),
        blank(5, {"谓词演算"},
              {"评析：本题主要考查关系演算。关系数据库的数据操纵语言分为关系代数语言和关系演算语言两类，关系演算是以数理逻辑中的谓词演算为基础的。"}),
        blank(6, {"sizeof"},
              {"评析：本题主要考查C++中的运算符。C++中大多数运算符由符号组成，而new、delete和sizeof是以关键字形式出现的运算符，"
               "sizeof用于求数据类型或变量所占的字节数。"}),
        // The entry numbers question 7 as 6.
        numbered("6.", blank(7, {"max=(a>b)?a:b"},
                             {"评析：本题主要考查条件运算符。条件表达式的形式为表达式1?表达式2:表达式3，表达式1为真时取表达式2的值，"
                              "否则取表达式3的值，所以该程序段可以写成max=(a>b)?a:b。"})),
        // The output, one line of it a line.
        blank(8,
              {"Constructor for object6", "Constructor for object5", "Constructor for container", "Destructor for container",
               "Destructor for object5", "Destructor for object6"},
              {"评析：本题主要考查成员对象的构造和析构顺序。成员对象按其在类中声明的顺序构造，与初始化列表中的顺序无关，"
               "所以先构造obj1再构造obj2，然后执行容器类构造函数的函数体；析构的顺序与构造的顺序相反。"}),
        // Blanks [9] and [10] share question 9.
        blank(9, {"j+=2"}),
        blank(10, {"a[i]>=a[j]或a[i]>a[j]"},
              {"评析：本题主要考查选择排序的方法。外层循环依次取下标为偶数的元素a[i]，内层循环的j从i+2开始每次增加2，"
               "只与下标为偶数的元素比较，a[i]>a[j]时交换两者，使a[i]成为其后偶数下标元素中的最小者。"}),
        // Blanks [11] and [12] share question 10, which the [12] entry numbers 11.
        blank(11, {"静态"}),
        numbered("11.", blank(12, {"非静态"},
                              {"评析：本题主要考查静态成员函数。静态成员函数属于整个类，没有this指针，可以直接访问类的静态成员，"
                               "不能直接访问类的非静态成员，要访问非静态成员必须通过对象。"})),
        // Questions 11 to 13 numbered one on; question 11 keeps the blank after its number.
        numbered("12.", blank(13, {"virtual int A()=0;"},
                              {"评析：本题主要考查纯虚函数的定义。纯虚函数是在基类中声明而没有定义的虚函数，"
                               "声明的格式为virtual 类型 函数名(参数表)=0;，所以应写成virtual int A()=0;。"})),
        numbered("13.", blank(14, {"x+y++或x+(y++)"},
                              {"评析：本题主要考查运算符重载函数的调用。y.operator++(0)是后置++的显式调用，即y++；"
                               "x.operator+(…)是+的显式调用，所以整个表达式可以写成x+y++，也可以写成x+(y++)。"})),
        // The entry ends the question with a full stop.
        own({questions().at(47).jump.front() + "。"},
            blank(15, {"fin"},
                  {"评析：本题主要考查文件的关闭。文件使用完后要调用文件流对象的成员函数close()关闭文件，本题中的文件流对象是fin，"
                   "所以关闭文件的语句是fin.close();。"})),
    };
}

}  // namespace

// Returns the same table on every call, so callers may hold the reference for the rest of the
// program. The table is built only on the first call, not at start-up. That lets build() read
// questions() without depending on the order in which static data in different files is
// initialised.
const std::vector<ReviewEntry>& review() {
    // A function-local static is initialised once, and C++ makes that first initialisation safe
    // when several threads call at once. If build() throws, for example from at(47), r is left
    // uninitialised and the next call runs build() again.
    static const std::vector<ReviewEntry> r = build();
    // Hands back a reference to the static table rather than a copy, so callers read the single
    // shared vector.
    return r;
}

}  // namespace paper::p08
