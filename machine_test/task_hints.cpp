/*
 * Holds a fixed table of worked hints, each keyed by a set name and a task kind, and turns the
 * matching hint into display text. taskHints exposes the whole table read-only. hintDisplay scans
 * the table in order, copies one hint's texts into a fixed array of slots and hands the slots to
 * joinSlots. The table is the only state and it never changes, so the two functions can be called
 * in any order. As in the bank, one hint text may hold several lines joined by CR LF, built here
 * from adjacent string literals.
 */
#include "machine_test/task_hints.h"

#include <array>

#include "machine_test/task_text.h"

namespace machine_test {

namespace {

// The table has thirty entries, one for each of the three kinds in each of ten set names. The
// number of texts per entry varies: the basic-operation hint of the first set has six texts, that
// of the fourth set three, and that of the sixth set seven. Order inside an entry matters, because
// hintDisplay puts text i into slot i+1 exactly as listed. Keys are compared byte for byte, so a
// caller's set name must be spelled exactly as written here. No two entries share both key and
// kind, so the first-match rule never hides an entry.
const TaskHint kHints[] = {
    {"第一套", TaskKind::BasicOperation,
     {"分析：本题考查类的私有数据成员的访问和成员函数的调用。类MyClass只有一个带参数的构造函数，数据成员value是私有的。",
      "第1处错误：语句MyClass obj;错误。类中只定义了带一个参数的构造函数，没有默认构造函数，定义对象时必须给出初值，应改为MyClass obj(10);。",
      "第2处错误：语句obj.value=20;错误。value是类的私有数据成员，不能在类外直接访问，应通过公有成员函数设置，改为obj.SetValue(20);。",
      "第3处错误：语句MyClass::Print();错误。Print()不是静态成员函数，不能通过类名调用，只能通过对象调用，改为obj.Print();。",
      "答案：修改后的main函数如下：",
      "int main()\r\n"
      "{\r\n"
      "    MyClass obj(10);\r\n"
      "    obj.Print();\r\n"
      "    obj.SetValue(20);\r\n"
      "    obj.Print();\r\n"
      "    return 0;\r\n"
      "}"}},
    {"第一套", TaskKind::SimpleApplication,
     {"分析：本题要求在字符串s中查找字符串t第一次出现的位置。从s的每一个位置i开始，把s[i]、s[i+1]……依次与t[0]、t[1]……比较，t的字符全部比较完都相等则找到，返回i；s的所有位置都比较完仍未找到，则返回-1。",
      "答案：",
      "int find(char* s,char* t)\r\n"
      "{\r\n"
      "    int i,j;\r\n"
      "    for(i=0;s[i]!='\\0';i++)\r\n"
      "    {\r\n"
      "        for(j=0;t[j]!='\\0';j++)\r\n"
      "        {\r\n"
      "            if(s[i+j]!=t[j])\r\n"
      "                break;\r\n"
      "        }\r\n"
      "        if(t[j]=='\\0')\r\n"
      "            return i;\r\n"
      "    }\r\n"
      "    return -1;\r\n"
      "}"}},
    {"第一套", TaskKind::ComprehensiveApplication,
     {"分析：本题考查类的定义和构造函数的重载。（1）定义私有数据成员year、month、day；（2）不带参数的构造函数把日期设为2000年1月1日；（3）带三个参数的构造函数用参数给三个数据成员赋值；（4）print()按“年-月-日”的格式输出日期。",
      "答案：（1）int year,month,day;\r\n"
      "(2)Date(){ year=2000; month=1; day=1; }\r\n"
      "(3)Date(int y,int m,int d){ year=y; month=m; day=d; }\r\n"
      "(4)cout<<year<<\"-\"<<month<<\"-\"<<day<<endl;"}},
    {"第二套", TaskKind::BasicOperation,
     {"分析：本题考查对象指针的定义和使用。",
      "第1处错误：语句Point *p=obj;错误。指针变量中只能存放对象的地址，应改为Point *p=&obj;。",
      "第2处错误：语句cout<<p.GetX()<<\",\"<<p.GetY()<<endl;错误。通过对象指针访问成员要用运算符“->”，应改为cout<<p->GetX()<<\",\"<<p->GetY()<<endl;。",
      "答案：修改后的main函数如下：",
      "int main()\r\n"
      "{\r\n"
      "    Point obj(3,4);\r\n"
      "    Point *p=&obj;\r\n"
      "    cout<<p->GetX()<<\",\"<<p->GetY()<<endl;\r\n"
      "    return 0;\r\n"
      "}"}},
    {"第二套", TaskKind::SimpleApplication,
     {"分析：要查找的字符串sub的长度固定为3。从str的每一个位置i开始，比较str[i]、str[i+1]、str[i+2]是否分别与sub[0]、sub[1]、sub[2]相等，都相等则计数加1。由于逻辑与运算“&&”的短路特性，遇到字符串结束符时后面的比较不再进行，不会越界访问。",
      "答案：",
      "int count(char* str,char* sub)\r\n"
      "{\r\n"
      "    int n=0;\r\n"
      "    for(int i=0;str[i]!='\\0';i++)\r\n"
      "    {\r\n"
      "        if(str[i]==sub[0] && str[i+1]==sub[1] && str[i+2]==sub[2])\r\n"
      "            n++;\r\n"
      "    }\r\n"
      "    return n;\r\n"
      "}"}},
    {"第二套", TaskKind::ComprehensiveApplication,
     {"分析：本题考查纯虚函数、抽象类和虚函数的动态调用。基类Shape含有纯虚函数print()，是抽象类，不能定义对象，但可以定义指针；两个派生类分别实现print()，通过基类指针调用时执行的是派生类的函数。",
      "答案：（1）virtual void print()=0;\r\n"
      "(2)class Circle:public Shape\r\n"
      "(3)Shape *p1=new Circle;  Shape *p2=new Square;\r\n"
      "(4)p1->print();  p2->print();  delete p1;  delete p2;"}},
    {"第三套", TaskKind::BasicOperation,
     {"分析：本题考查构造函数和析构函数的定义规则。",
      "第1处错误：语句void Sample(int i)错误。构造函数不能指定返回值类型，连void也不能写，应改为Sample(int i)。",
      "第2处错误：语句~Sample(int i)错误。析构函数不能带参数，应改为~Sample()。",
      "答案：修改后的类定义如下：",
      "class Sample\r\n"
      "{\r\n"
      "public:\r\n"
      "    Sample(int i)\r\n"
      "    {\r\n"
      "        x=i;\r\n"
      "        cout<<\"Constructor \"<<x<<endl;\r\n"
      "    }\r\n"
      "    ~Sample()\r\n"
      "    {\r\n"
      "        cout<<\"Destructor \"<<x<<endl;\r\n"
      "    }\r\n"
      "private:\r\n"
      "    int x;\r\n"
      "};"}},
    {"第三套", TaskKind::SimpleApplication,
     {"分析：用循环把数组的前x个元素a[0]到a[x-1]累加到变量sum中，再把sum存入紧跟在它们后面的元素a[x]中。调用时数组的长度至少为x+1。",
      "答案：",
      "void fun(int a[],int x)\r\n"
      "{\r\n"
      "    int sum=0;\r\n"
      "    for(int i=0;i<x;i++)\r\n"
      "        sum+=a[i];\r\n"
      "    a[x]=sum;\r\n"
      "}"}},
    {"第三套", TaskKind::ComprehensiveApplication,
     {"分析：本题考查保护成员、派生类构造函数和成员函数的定义。（1）distance和revolve定义为保护成员，派生类Earth才能直接访问；（2）Earth的构造函数通过初始化列表调用基类Planet的构造函数，并计算轨道长度；（3）show()输出距离、公转周期和轨道长度。",
      "答案：（1）double distance;  int revolve;\r\n"
      "(2)Earth(double d,int r):Planet(d,r){ circumference=2*d*3.1416; }\r\n"
      "(3)void show(){ cout<<distance<<\",\"<<revolve<<\",\"<<circumference<<endl; }"}},
    {"第四套", TaskKind::BasicOperation,
     {"第1处错误：语句obj.setX(20)；错误。因为类MyClass的对象obj被声明为常对象，因此，不允许修改常对象的成员变量。",
      "第2处错误：语句obj.print()；错误。因为类的对象被声明为常对象，因此，不是常成员函数就不能访问常对象的成员变量。虽然成员函数print()中没有修改类的对象，但是它存在修改类的成员变量的可能性。",
      "答案：修改程序时可以去掉类对象定义时的const关键字。"}},
    {"第四套", TaskKind::SimpleApplication,
     {"分析：把数组中下标从from到to的一段元素逆序存放。用两个下标分别从这一段的两端向中间移动，每次交换两端的元素，直到两个下标相遇为止，不需要另外的数组。",
      "答案：",
      "void reverse(int a[],int from,int to)\r\n"
      "{\r\n"
      "    while(from<to)\r\n"
      "    {\r\n"
      "        int t=a[from];\r\n"
      "        a[from]=a[to];\r\n"
      "        a[to]=t;\r\n"
      "        from++;\r\n"
      "        to--;\r\n"
      "    }\r\n"
      "}"}},
    {"第四套", TaskKind::ComprehensiveApplication,
     {"分析：本题考查友元类。在类Point中把类Distance声明为友元类，Distance的成员函数就可以直接访问Point的私有成员x和y；两点之间的距离用sqrt()计算，程序要包含头文件cmath。",
      "答案：（1）friend class Distance;\r\n"
      "(2)double dx=p1.x-p2.x;\r\n"
      "(3)double dy=p1.y-p2.y;\r\n"
      "(4)return sqrt(dx*dx+dy*dy);"}},
    {"第五套", TaskKind::BasicOperation,
     {"分析：本题考查指针变量的定义和用指针交换两个数的方法。",
      "第1处错误：函数中使用的指针变量p、q和临时变量t都没有定义，应在函数开头增加语句int *p,*q,t;。",
      "第2处错误：语句*p=*q;*q=*p;错误。先执行*p=*q后，*p原来的值已经丢失，两个数并没有交换，应借助临时变量t，改为t=*p;*p=*q;*q=t;。",
      "答案：修改后的函数如下：",
      "void sort(int *a,int n)\r\n"
      "{\r\n"
      "    int *p,*q,t;\r\n"
      "    for(p=a;p<a+n-1;p++)\r\n"
      "        for(q=p+1;q<a+n;q++)\r\n"
      "            if(*q<*p)\r\n"
      "            {\r\n"
      "                t=*p;\r\n"
      "                *p=*q;\r\n"
      "                *q=t;\r\n"
      "            }\r\n"
      "}"}},
    {"第五套", TaskKind::SimpleApplication,
     {"分析：逐个检查字符串中的字符，字符在'A'和'Z'之间的就是大写字母，计数加1，直到遇到字符串结束符'\\0'为止。",
      "答案：",
      "int countUpper(char* str)\r\n"
      "{\r\n"
      "    int n=0;\r\n"
      "    for(int i=0;str[i]!='\\0';i++)\r\n"
      "    {\r\n"
      "        if(str[i]>='A' && str[i]<='Z')\r\n"
      "            n++;\r\n"
      "    }\r\n"
      "    return n;\r\n"
      "}"}},
    {"第五套", TaskKind::ComprehensiveApplication,
     {"分析：本题主要考查考生对于类的数据成员定义与成员函数构造的掌握，其中（3）使用了参数列表进行变量赋值，（4）使用作用域符：：调用基类print函数。",
      "答案：（1）double r;double area;\r\n"
      "(2)circle(){ r=0;}\r\n"
      "(3)column(double radius,double height):circle(radius){ h=height;}\r\n"
      "(4)circle::print();cout<<″h=″<<h<<″″<<″vol″<<area*h<<end1;"}},
    {"第六套", TaskKind::BasicOperation,
     {"分析：本题考查默认构造函数、拷贝构造函数和私有成员的访问。",
      "(1)答案：在类Rect中增加默认构造函数Rect(){ width=0; height=0; }。",
      "解析：语句Rect r2;定义对象时没有给出参数，要调用不带参数的构造函数；类中已经定义了带参数的构造函数，系统不再自动生成默认构造函数，所以要自己定义。",
      "(2)答案：把语句Rect r3(&r1);改为Rect r3(r1);。",
      "解析：拷贝构造函数的参数是同类对象的引用，用已有对象r1初始化r3时应直接写对象名，&r1是r1的地址，不能用来初始化对象。",
      "(3)答案：把语句r2.width=5;改为r2.Set(5,3);。",
      "解析：width和height是私有成员，不能在类外直接访问，只能通过公有成员函数Set()修改。"}},
    {"第六套", TaskKind::SimpleApplication,
     {"分析：斐波那契数列的前两项都是1，从第三项开始，每一项等于它前面两项的和，即f(n)=f(n-1)+f(n-2)。递归函数先判断n是否为1或2，是则返回1，否则返回fib(n-1)+fib(n-2)。",
      "答案：",
      "long fib(int n)\r\n"
      "{\r\n"
      "    if(n==1 || n==2)\r\n"
      "        return 1;\r\n"
      "    return fib(n-1)+fib(n-2);\r\n"
      "}"}},
    {"第六套", TaskKind::ComprehensiveApplication,
     {"分析：本题考查派生类的构造函数和同名成员函数的调用。（1）时、分定义为保护成员；（2）派生类的构造函数在初始化列表中把前两个参数传给基类Time的构造函数；（3）派生类的show()先用作用域运算符调用基类的show()，再输出秒。",
      "答案：（1）int hour,minute;\r\n"
      "(2)PreciseTime(int h,int m,int s):Time(h,m){ second=s; }\r\n"
      "(3)Time::show();\r\n"
      "(4)cout<<\":\"<<second<<endl;"}},
    {"第七套", TaskKind::BasicOperation,
     {"分析：本题考查返回对象指针的函数，以及用new创建、用delete释放对象。",
      "(1)答案：在main函数之前增加函数声明Student* create(int id);。",
      "解析：函数create()定义在main函数之后，在main函数中调用它之前必须先声明。",
      "(2)答案：把语句Student s=create(1001);改为Student *p=create(1001);，后面的s.show();改为p->show();。",
      "解析：create()返回的是对象的指针，要用指针变量保存，并通过“->”访问成员。",
      "(3)答案：在return 0;之前增加语句delete p;。",
      "解析：create()中用new创建的对象不会自动释放，使用完后要用delete释放，否则会造成内存泄漏。"}},
    {"第七套", TaskKind::SimpleApplication,
     {"分析：先假定第一个字符最大，再从头到尾用每个字符与当前最大的字符比较，比它大就替换，比较完所有字符后得到的就是最大的字符。字符串为空时循环一次也不执行，返回'\\0'。",
      "答案：",
      "char maxChar(char* str)\r\n"
      "{\r\n"
      "    char max=str[0];\r\n"
      "    for(int i=0;str[i]!='\\0';i++)\r\n"
      "    {\r\n"
      "        if(str[i]>max)\r\n"
      "            max=str[i];\r\n"
      "    }\r\n"
      "    return max;\r\n"
      "}"}},
    {"第七套", TaskKind::ComprehensiveApplication,
     {"分析：本题考查动态内存的分配与释放。文件名和文件内容的长度事先不知道，构造函数要按参数字符串的长度（加上结束符的1个字节）用new申请空间，再用strcpy()复制；析构函数用delete []释放这两块空间。",
      "答案：（1）name=new char[strlen(n)+1];\r\n"
      "(2)strcpy(name,n);\r\n"
      "(3)content=new char[strlen(c)+1];  strcpy(content,c);\r\n"
      "(4)delete []name;  delete []content;"}},
    {"第八套", TaskKind::BasicOperation,
     {"分析：本题考查友元函数和函数重载。两个同名的友元函数Add()参数不同，构成重载。",
      "(1)答案：把void Add(Num a,int i)改为void Add(Num& a,int i)。",
      "解析：参数是对象时，函数中修改的只是实参的副本，调用后实参不变；要修改实参，参数应定义为引用。",
      "(2)答案：在类Num中的声明void Add(Num& a,Num& b);前面加上friend。",
      "解析：Add()不是类的成员函数，要访问私有成员n，必须在类中声明为友元。",
      "(3)答案：把x.Add(y);改为Add(x,y);。",
      "解析：友元函数不是成员函数，不能通过对象调用，要像普通函数一样调用。"}},
    {"第八套", TaskKind::SimpleApplication,
     {"分析：函数的参数是两个整型指针，通过指针运算符“*”访问并交换它们所指向的两个变量的值；调用时要传入两个变量的地址，如swap(&a,&b)。",
      "答案：",
      "void swap(int *p,int *q)\r\n"
      "{\r\n"
      "    int t=*p;\r\n"
      "    *p=*q;\r\n"
      "    *q=t;\r\n"
      "}"}},
    {"第八套", TaskKind::ComprehensiveApplication,
     {"分析：本题考查动态数组类的构造函数、拷贝构造函数和析构函数。（1）构造函数用new申请n个整数的空间并清零；（2）拷贝构造函数为新对象另外申请空间并复制数据，不能只复制指针，否则两个对象析构时会重复释放同一块内存；（3）at()先检查下标是否越界；（4）析构函数释放空间。",
      "答案：（1）size=n;  data=new int[n];  for(int i=0;i<n;i++) data[i]=0;\r\n"
      "(2)size=a.size;  data=new int[size];  for(int i=0;i<size;i++) data[i]=a.data[i];\r\n"
      "(3)if(i<0 || i>=size){ cout<<\"下标越界\"<<endl; exit(1); }\r\n"
      "(4)delete []data;"}},
    {"第九套", TaskKind::BasicOperation,
     {"分析：本题考查成员函数的定义、指针参数的使用和this指针。",
      "(1)答案：把void init();改为void init(){ }。",
      "解析：init()在main函数中被调用，但只有声明没有定义，连接时出错；它不需要做任何事，应写成函数体为空的定义。",
      "(2)答案：把x=p;改为x=*p;。",
      "解析：p是指向整数的指针，要取出它所指向的值应使用*p。",
      "(3)答案：把this.x改为this->x。",
      "解析：this是指向当前对象的指针，通过它访问成员要用运算符“->”。"}},
    {"第九套", TaskKind::SimpleApplication,
     {"分析：两个数的乘积等于它们的最大公约数与最小公倍数的乘积。先用辗转相除法求出m和n的最大公约数，再用m/最大公约数*n求出最小公倍数，先除后乘可以避免中间结果溢出。",
      "答案：",
      "int gcd(int m,int n)\r\n"
      "{\r\n"
      "    while(n!=0)\r\n"
      "    {\r\n"
      "        int r=m%n;\r\n"
      "        m=n;\r\n"
      "        n=r;\r\n"
      "    }\r\n"
      "    return m;\r\n"
      "}\r\n"
      "int lcm(int m,int n)\r\n"
      "{\r\n"
      "    return m/gcd(m,n)*n;\r\n"
      "}"}},
    {"第九套", TaskKind::ComprehensiveApplication,
     {"分析：本题考查枚举类型、常成员函数和虚函数。（1）定义枚举类型Color；（2）基类的show()定义为常虚函数，常对象也能调用；（3）派生类的构造函数把颜色传给基类；（4）派生类的show()要与基类的show()一样带const，才能覆盖基类的虚函数。",
      "答案：（1）enum Color{ RED, GREEN, BLUE };\r\n"
      "(2)virtual void show() const\r\n"
      "(3)Derived(Color col):Base(col){ }\r\n"
      "(4)void show() const"}},
    {"第十套", TaskKind::BasicOperation,
     {"分析：本题考查静态数据成员和静态成员函数。",
      "(1)答案：把static int Counter::count=0;改为int Counter::count=0;。",
      "解析：静态数据成员要在类外初始化，初始化时不能再写static。",
      "(2)答案：把p.GetId()改为p->GetId()。",
      "解析：p是对象指针，通过指针访问成员要用“->”。",
      "(3)答案：把静态成员函数GetCount()中的return id;改为return count;。",
      "解析：静态成员函数没有this指针，不能直接访问非静态成员id，只能访问静态成员。"}},
    {"第十套", TaskKind::SimpleApplication,
     {"分析：先用一个循环求出所有元素的和与平均值，再用第二个循环统计大于或等于平均值的元素个数。平均值要用double型，避免整数相除丢失小数部分。",
      "答案：",
      "int fun(int a[],int n)\r\n"
      "{\r\n"
      "    double sum=0;\r\n"
      "    int i,count=0;\r\n"
      "    for(i=0;i<n;i++)\r\n"
      "        sum+=a[i];\r\n"
      "    double avg=sum/n;\r\n"
      "    for(i=0;i<n;i++)\r\n"
      "    {\r\n"
      "        if(a[i]>=avg)\r\n"
      "            count++;\r\n"
      "    }\r\n"
      "    return count;\r\n"
      "}"}},
    {"第十套", TaskKind::ComprehensiveApplication,
     {"分析：本题考查对象指针数组和动态对象。用new创建N个Student对象，把它们的地址存入指针数组p，通过“->”调用成员函数从键盘读入学号和成绩，找出成绩最高的学生并输出，最后用delete释放所有对象。",
      "答案：（1）cin>>num>>score;\r\n"
      "(2)p[i]=new Student;  p[i]->input();\r\n"
      "(3)if(p[i]->GetScore()>p[best]->GetScore()) best=i;\r\n"
      "(4)for(i=0;i<N;i++) delete p[i];"}},
};

}  // namespace

// Returns a view over the whole table. The array has static storage, so the span stays valid for
// the life of the program and nothing is copied.
std::span<const TaskHint> taskHints() { return kHints; }

// Builds the hint text for one set and the tab in view. Example: the second set's name with
// SimpleApplication skips the first four entries and matches the fifth. That entry's three texts
// (analysis, answer label, code) go into slots 1 to 3, while slot 0 and every slot after 3 stay
// empty. Every entry carries a kind, so an empty activeTab matches nothing, and neither does an
// unknown name. In both cases joinSlots receives only empty slots.
std::string hintDisplay(std::string_view setName, std::optional<TaskKind> activeTab) {
    // Value-initialising gives HintSlots empty views, so any slot a hint does not fill holds an
    // empty view and never an indeterminate one.
    std::array<std::string_view, HintSlots> slots{};
    // A linear scan in table order. The table is small and fixed, so each call costs at most
    // thirty comparisons of key and tab.
    for (const TaskHint& h : kHints) {
        // Both the set name and the kind must match. The name is compared as string views, exactly
        // and with no trimming, so a name that differs only by spacing is skipped.
        if (h.key != setName || h.tab != activeTab) continue;
        // Slot 0 is never written here, so hint text always starts at slot 1. A hint with six
        // texts fills slots 1 through 6 and leaves the rest as they were initialised.
        for (size_t i = 0; i < h.texts.size(); ++i) slots[1 + i] = h.texts[i];
        // Stops at the first match, so the texts of at most one hint reach the slots, even if a
        // duplicate key and kind were added later in the table.
        break;
    }
    // The slots are joined even when no hint matched, so the caller always gets a string. In that
    // case it is built from empty slots alone.
    return joinSlots(slots);
}

}  // namespace machine_test
