// Paper 2's review table: what the results window shows for each mark. The
// entries refer to the paper's own question texts; the few that show a
// question otherwise say how.
#include "paper/p02/paper02.h"

namespace paper::p02 {

namespace {

// Builds the entry for a choice question with one answer line, "正确答案：" followed by the key, so
// choice("C") gives "正确答案：C". Questions 1 to 10 pass no analysis and keep an empty list. Source
// and number stay at ReviewEntry's defaults unless own() or numbered() later change them.
ReviewEntry choice(std::string key, std::vector<std::string> analysis = {}) {
    ReviewEntry e;
    e.answer = {"正确答案：" + key};
    e.analysis = std::move(analysis);
    return e;
}

// Builds a blank's entry and writes the label only into the first answer line: blank(7, {"16"})
// gives "[7]题正确答案：16", while blank 8's second and third lines stay bare. The vector arrives by
// value, so the caller's list is untouched. It must not be empty, because front() on an empty
// vector is undefined behaviour.
ReviewEntry blank(int n, std::vector<std::string> answer, std::vector<std::string> analysis = {}) {
    ReviewEntry e;
    answer.front() = "[" + std::to_string(n) + "]题正确答案：" + answer.front();
    e.answer = std::move(answer);
    e.analysis = std::move(analysis);
    return e;
}

// Marks an entry to show the given lines as its question in place of the paper's own text, as
// question 35 and blank 5 do. It takes and returns the entry by value, so it can wrap a choice()
// or blank() call directly.
ReviewEntry own(std::vector<std::string> lines, ReviewEntry e) {
    e.source = ReviewEntry::Source::Own;
    e.own = std::move(lines);
    return e;
}

// Sets the number the entry is shown under, so fill-in 12's three blanks read "12..", "13.." and
// "14.." instead of sharing one question number. It wraps a finished entry the same way own()
// does.
ReviewEntry numbered(std::string number, ReviewEntry e) {
    e.number = std::move(number);
    return e;
}

// Question 35 as the review stores it: its first option line opens with a
// blank where the paper's has the bracket of "(A)".
std::vector<std::string> question35() {
    // Index 34 is question 35, counting from 0. The lines are a copy, so editing them leaves the
    // paper's own question text as it is. at() throws std::out_of_range if the list is shorter.
    std::vector<std::string> lines = questions().at(34).jump;
    std::string& options = lines.at(14);
    // replace(0, 1, " ") overwrites exactly one byte. That holds only while the line opens with a
    // one-byte character such as '(' or a blank, and not with a multi-byte UTF-8 one.
    options.replace(0, 1, " ");
    return lines;
}

// Lists one entry per mark in a fixed order: 35 choice entries, then 15 blank entries numbered by
// blank rather than by question, 50 in all. Fill-in question 12 therefore takes three places, one
// each for [12], [13] and [14], and blank 15 belongs to question 13. Keep this order, because
// inserting or dropping an entry moves every later one to a different place.
std::vector<ReviewEntry> build() {
    return {
        // Choice questions 1 to 10: the answer alone.
        choice("A"),
        choice("A"),
        choice("C"),
        choice("A"),
        choice("B"),
        choice("C"),
        choice("D"),
        choice("B"),
        choice("A"),
        choice("B"),
        choice("C", {"评析：本题主要考查C++的关键字。const、break、default、long、void、using、virtual、extern、try、throw和this"
                     "都是C++的关键字，include是预处理命令中使用的名字，不是关键字。"}),
        choice("A", {"评析：本题主要考查C++的注释。以//开始的注释到本行末尾结束，是单行注释；/*和*/成对使用，"
                     "构成可以跨越多行的块注释。"}),
        choice("B", {"评析：本题主要考查char型数据的长度。char型数据在内存中占1个字节，与计算机的字长无关。"}),
        choice("B", {"评析：本题主要考查赋值表达式。赋值运算符是右结合的，a=b=c+2相当于a=(b=c+2)，是合法的表达式；"
                     ":=不是C++的运算符，%的操作数必须是整数，赋值运算符的左边必须是变量而不能是表达式。"}),
        choice("A", {"评析：本题主要考查switch语句的执行过程。x为1，从case 1开始执行，由于没有break语句，"
                     "接着执行case 2后面的语句，a自增两次，b自增一次，所以输出a=2,b=1。"}),
        choice("C", {"评析：本题主要考查逻辑运算的短路求值。j++的值为1，||左边为真，右边的k++不再计算；再计算i++，其值为1，"
                     "条件成立。此时i和j都已自增为2，k仍为2，所以输出2，2，2。"}),
        choice("D", {"评析：本题主要考查二维数组元素的引用。a[3][4]的行下标范围是0～2，列下标范围是0～3，"
                     "a[0][4]的列下标超出了范围，是非法引用。"}),
        choice("D", {"评析：本题主要考查指针运算符*和取地址运算符&。&a和point都是变量a的地址，&*point等价于point，也是地址；"
                     "而a、*&a和*point都代表变量a的值。"}),
        choice("D", {"评析：本题主要考查函数调用的形式。函数调用可以作为独立的语句，也可以出现在表达式中，还可以作为另一个函数调用的实参；"
                     "有返回值的函数被调用时也可以不使用它的返回值。",
                     "形参是函数定义中的变量，函数调用只能作为实参而不能作为形参，所以D是错误的。"}),
        choice("A", {"评析：本题主要考查条件运算符。x的值为12，x>12不成立，所以y取x-12的值，即0。"}),
        choice("D", {"评析：本题主要考查构造函数的访问权限。第4句把构造函数A(int i)定义在private部分，类外不能调用它来创建对象，"
                     "所以可能引起错误；析构函数和数据成员的定义都是正确的。"}),
        choice("A", {"评析：本题主要考查类的定义。用class定义的类，成员默认的访问权限是private；用户不定义构造函数时系统会提供默认构造函数，"
                     "成员函数可以在类内定义，类也可以嵌套定义。"}),
        choice("B", {"评析：本题主要考查派生类的继承。派生类可以作为基类再派生子类，也可以有多个基类；但基类的私有成员在派生类中是不可访问的，"
                     "所以说派生类继承基类的所有数据成员是错误的。"}),
        choice("D", {"评析：本题主要考查继承方式与成员的访问权限。基类的私有成员在派生类中不可访问；私有继承时基类的公有和保护成员成为派生类的私有成员；"
                     "保护继承时基类的保护成员在派生类中仍是保护成员，可以被派生类访问。"}),
        choice("A", {"评析：本题主要考查不能重载的运算符。C++中成员访问运算符.、成员指针访问运算符.*、作用域运算符::、条件运算符?:和sizeof不能重载；"
                     "B、C、D三组中的++、--、new、delete、==、+、-都可以重载，所以只有A组是不能重载的运算符。"}),
        choice("D", {"评析：本题主要考查运算符重载的规则。重载运算符不能改变运算符的操作数个数、优先级和结合性，"
                     "也不能改变运算符对预定义类型数据的操作方式，重载的运算符至少要有一个操作数是用户定义的类型。"}),
        choice("D", {"评析：本题主要考查函数模板的调用。从实参表获得的信息有矛盾、需要特定类型的返回值、虚拟类型参数不出现在形参表中时，"
                     "模板实参都不能省略；函数模板是否含有常规形参与此无关。"}),
        choice("A", {"评析：本题主要考查输入输出运算符的重载。>>是提取运算符，用于输入；为自定义类重载时它的左操作数是istream类的对象，"
                     "所以不能作为该类的成员函数，只能重载为友元函数。"}),
        choice("C", {"评析：本题主要考查逻辑运算和求余运算。10>5的值为1，6%3的值为0，1&&0的结果为假，所以表达式的值为0。"}),
        choice("C", {"评析：本题主要考查函数的返回值。函数中没有return语句时，并不是没有返回值，而是返回一个不确定的值；"
                     "用void定义函数才能明确表示没有返回值。"}),
        choice("A", {"评析：本题主要考查逗号表达式作实参。(v1,v2)和(v3,v4,v5)都是逗号表达式，各作为一个实参，再加上v6，共有3个实参。"}),
        choice("B", {"评析：本题主要考查二维数组的初始化。二维数组可以省略第一维的长度，但不能省略第二维的长度；"
                     "初值的行数不能超过定义的行数，内层花括号中也不能为空，所以只有B是正确的。"}),
        choice("A", {"评析：本题主要考查指针作函数参数。调用fun(&y,&x)时x指向main中的y，y指向main中的x，先输出2和1；"
                     "再通过指针使main中的y为3、x为4，所以最后输出43，结果为2143。"}),
        choice("C", {"评析：本题主要考查if语句的使用方法。该表达式的语句是if（表达式1）",
                     "语句1",
                     "else if(表达式2)",
                     "语句2",
                     "else if(表达式3)",
                     "语句3",
                     "else",
                     "语句4",
                     "……",
                     "由if表达式可知，题中直接执行if语句的第2条else if(x<10.0)y=1.0/x;。else总是与最近的没有匹配的if匹配。"}),
        own(question35(),
            choice("D", {"评析：本题主要考查switch语句中没有break时的执行过程。每个字符从与它匹配的case开始，一直执行到switch结束：字符1使x4、x3、x2、x1各加1，"
                         "字符2使x3、x2、x1各加1，依此类推。字符串中1、2、3、4各出现两次，所以x1为8，x2为6，x3为4，x4为2。"})),

        // Blanks [1] to [15]: the question that holds the blank, then its answer.
        blank(1, {"交换排序"}, {"评析：本题主要考查常用的排序方法。常用的内部排序方法有交换排序、插入排序和选择排序，"
                                "冒泡排序和快速排序都属于交换排序。"}),
        blank(2, {"上溢"}, {"评析：本题主要考查循环队列的运算。循环队列的存储空间占满后再进行入队运算，就会发生上溢；"
                            "队列为空时再进行退队运算则发生下溢。"}),
        blank(3, {"封装"}, {"评析：本题主要考查面向对象方法的基本概念。封装把对象的属性和操作结合成一个独立的整体，"
                            "对外隐藏内部实现的细节，是一种信息隐蔽技术。"}),
        blank(4, {"输出结果"}, {"评析：本题主要考查测试的步骤。测试的基本方法和步骤。"}),
        // The review writes the number without the paper's blank after it.
        own({"5.___【5】___是从二维表列的方向进行的运算。."},
            blank(5, {"关系运算"}, {"评析：本题主要考查专门的关系运算。投影运算从关系中选取若干列（属性）组成新的关系，"
                                    "是从二维表列的方向进行的关系运算。"})),
        blank(6, {"编译器"}, {"评析：本题主要考查内联函数的实现方法。编译器在编译时把内联函数的函数体嵌入到每一个调用处，"
                              "省去了函数调用的开销。"}),
        blank(7, {"16"}, {"评析：本题主要考查C++赋值表达式的运用。赋值表达式的值就是所赋值变量的值，本题中a+=8 相当于a=a+8对表达式逐步进行求解。",
                          "a+=(a=8)此时,a 的值由于赋值为8，而不是0",
                          "a+=8",
                          "a=a+8",
                          "a=16",
                          "要掌握“+=”等相关运算的用法。"}),
        // The output as the listing prints it; the paper's grader takes it beside its own key.
        blank(8, {"base class", "derivel class", "derive2 class"},
              {"评析：本题主要考查虚函数的用法。类base含有虚函数who()，该类派生出derivel类和derive2类，两个派生类中都有虚函数who()的定义，"
               "在main()函数中定义了一个指向base类的指针，它也被允许指向其派生类。在执行过程中，不断改变它所指的对象，"
               "当p-who()时就能调用不同的版本。这是因为使用了虚函数，因而进行动态联编。应掌握静态联编的使用方法。"}),
        blank(9, {"内联"}, {"评析：本题主要考查内联成员函数。在类体内定义的成员函数，系统默认为内联函数；"
                            "在类体外定义的成员函数要加inline才是内联函数。"}),
        blank(10, {"二义性"}, {"评析：本题主要考查虚基类。多重继承中，若多个基类有共同的基类，派生类中就会保存共同基类成员的多个拷贝，"
                               "访问时产生二义性，将共同基类说明为虚基类可以解决这个问题。"}),
        blank(11, {"public"}, {"评析：本题主要考查运算符函数的访问权限。运算符函数作为类的成员时，为了能在类外通过运算符使用它，"
                               "一般应声明为public（公有）成员。"}),
        // Fill-in 12 holds blanks [12] to [14]; each entry numbers it otherwise.
        numbered("12..", blank(12, {"函数模板"})),
        numbered("13..", blank(13, {"源代码"})),
        numbered("14..", blank(14, {"数据类型"}, {"评析：本题主要考查函数模板的概念。函数模板是一类相关函数的样板，这些函数的源代码形式相同，"
                                                  "只是所针对的数据类型不同，调用时由编译器根据实参的类型生成具体的函数。"})),
        numbered("15.", blank(15, {"有格式"}, {"评析：本题主要考查C++的输入方式。用cin和提取运算符>>进行的输入会按数据类型对输入的字符进行转换，"
                                              "属于有格式的输入。"})),
    };
}

}  // namespace

// Builds the table on the first call and returns the same const reference afterwards. C++ runs a
// function-local static's initializer once, even when first callers arrive concurrently. Because
// the table is built lazily, questions(), which question35() reads, is first needed when review()
// is first called and not during static initialization.
const std::vector<ReviewEntry>& review() {
    static const std::vector<ReviewEntry> r = build();
    return r;
}

}  // namespace paper::p02
