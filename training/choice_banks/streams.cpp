// Choice bank of the chapter "C++流".
#include "training/choice_banks/second_banks.h"

namespace training::banks {

namespace {

// This name must match the catalogue's chapter "C++流" byte for byte, because findChoiceSet
// requires both the chapter and the section to match. The leading blank in the stems of kConcept
// Nos. 3 to 7 is part of the stored text and is displayed as it stands.
constexpr const char* kChapter = "C++流";

// Nos. 3 to 7 begin with a blank before their number.
constexpr ChoiceQuestion kConcept[] = {
    {1,
     {"1.若有定义：", "cin>>str;", "则当有如下输入时:", "A  C++  program!", "所得的结果是（）。"},
     {"(A) A", "(B) A C++", "(C) A C++program", "(D) A C++program!"},
     'A',
     {"    本题主要考查C++输入流的特点及提取操作符“>>”的使用。C++使用I/O流输入或输出一系列字节，当需要执行键盘输入时，可以使用提取操作符“>>”从cin输入流中提取字符，而且输入数据的数据类型任意，输入流都可以读懂。提取操作符的结束符默认为空白符，即空格\"，执行过程中，若遇到空白符，即停止提取操作。因此在键盘输入“A C++ program!”时，提取操作符只能提取到第一个空白符之前，即字符'A'之后，因此所得的结果就只有“A”。"}},
    {2,
     {"2.以下不能正确创建输出文件对象并使其与磁盘文件相关联的语句是（）。"},
     {"(A) ofstream cfile; cfile.open(″d:ofile.txt″);", "(B) ofstream *cfile=new ofstream; cfile->open(″d:ofile.txt″);",
      "(C) ofstream cfile(″d:ofile.txt″);", "(D) ofstream *cfile=new(″d:ofile.txt″);"},
     'D',
     {"    创建输出文件对象并使其与磁盘文件相关联，可以先定义ofstream对象（或用new创建ofstream对象），再调用成员函数open()打开文件，如A）、B）选项；也可以在定义ofstream对象时由构造函数直接打开文件，如C）选项。D）选项的new运算符后面缺少要创建的对象的类型ofstream，不能正确创建文件对象。"}},
    {3,
     {" 3.下列关于getline( )函数的叙述中，（）是错误的。"},
     {"(A) getline( )函数可以用来从键盘读取一行字符串", "(B) getline( )函数读取的字符个数是受限制的",
      "(C) getline( )函数读取字符串时，遇到终止符就停止读取", "(D) getline( )函数中所使用的终止符只能是换行符"},
     'D',
     {"    getline()函数从输入流中读取一行字符，例如cin.getline(str,80)，第二个参数限定了读取的最多字符个数；读取时遇到终止符就停止，终止符默认为换行符'\\n'，也可以用第三个参数指定其他字符，例如cin.getline(str,80,'#')。因此D）选项的叙述是错误的。"}},
    {4,
     {" 4.下面关于ios类的叙述中，正确的是（）。"},
     {"(A) ios是istream和ostream的虚基类", "(B) istream是ios的虚基类", "(C) ostream是ios的虚基类", "(D) ios是iostream的派生类"},
     'A',
     {"    在I/O流类库中，ios是流类的基类，istream和ostream都以虚基类的方式从ios派生，iostream又同时从istream和ostream派生，这样iostream中只有一份ios的成员。因此A）选项正确。"}},
    {5,
     {" 5.C++源文件中包含的输入输出头文件决定了程序能使用的输入输出功能，使用cin和cout进行输入输出时必须包含的头文件是（）。"},
     {"(A) stdio.h", "(B) math.h", "(C) iostream.h", "(D) string.h"},
     'C',
     {"    C++的I/O流类库中，标准输入流对象cin和标准输出流对象cout都在头文件iostream.h中说明，使用它们进行输入输出时必须包含该头文件。stdio.h是C语言标准输入输出函数的头文件，math.h是数学函数的头文件，string.h是字符串处理函数的头文件。"}},
    {6,
     {" 6.C++本身没有定义I/O操作，输入输出由I/O流类库提供，其中（）分别是用于输入和输出的流类，ifstream和ofstream分别由它们派生。"},
     {"(A) cin和cout", "(B) ios和fstream", "(C) istream和ostream", "(D) iostream和fstream"},
     'C',
     {"    C++语言本身没有输入输出语句，输入输出由I/O流类库提供。istream类和ostream类分别是用于输入和输出的流类，文件输入流类ifstream和文件输出流类ofstream分别由它们派生；cin和cout是预定义的流对象，不是类；ios是各个流类的基类。"}},
    {7,
     {" 7.cout是I/O流库预定义的（）。"},
     {"(A) 类", "(B) 对象", "(C) 成员函数", "(D) 常量"},
     'B',
     {"    cout是I/O流类库预定义的标准输出流对象，它与显示器相连，用插入运算符“<<”向它输出数据。"}},
};

// No. 1 asks first and shows its statement after; No. 5 keeps its listing as
// written, end1 included.
constexpr ChoiceQuestion kFormatting[] = {
    {1,
     {"1.下面语句的输出结果是（）。", "cout<<setw(3)<<25<<oct<<25<<hex<<endl;"},
     {"(A) 25 25", "(B) 2531", "(C) 31 19", "(D) 25 31"},
     'B',
     {"    setw(3)设置下一个输出项的宽度为3，它只对紧跟其后的一个输出项起作用，所以25输出为一个空格加25；oct把整数的输出格式设置为八进制，十进制数25的八进制形式为31，紧接着输出；hex只改变此后的输出格式，后面已没有整数输出。因此输出为“ 2531”，即B）选项（前面有一个空格）。"}},
    {2,
     {"2.阅读下面的程序：", "#include <iostream.h>", "#include <iomanip.h>", "void main()", "{",
      "    cout<<setfill('*')<<setw(6)<<123<<setw(4)<<45<<endl;", "}", "则该程序的输出结果是（）。"},
     {"(A) 123***45**", "(B) ***123**45", "(C) ***123***45", "(D) 12345"},
     'B',
     {"    setfill('*')设置填充字符为*，它一直有效；setw()只对紧跟其后的一个输出项有效，输出默认右对齐。123按宽度6输出，左边填充3个*，为***123；45按宽度4输出，左边填充2个*，为**45。因此输出***123**45。"}},
    {3,
     {"3.与C语言printf(″Hello world\\n″);语句功能相同的C++语句是（）。"},
     {"(A) cout>>″Hello world\\n″;", "(B) cin>>″Hello world\\n″;", "(C) cout<<″Hello world\\n″;", "(D) cin<<″Hello world\\n″;"},
     'C',
     {"    C语言的printf函数向标准输出设备输出数据，C++中与其功能相同的是向标准输出流对象cout插入数据，插入运算符为“<<”。cin是标准输入流对象，“>>”是提取运算符，所以A）、B）、D）选项都是错误的。"}},
    {4,
     {"4.使用setw()这样的操纵符对I/O流进行格式控制时，程序中必须包含（）头文件。"},
     {"(A) iostream.h", "(B) fstream.h", "(C) iomanip.h", "(D) stdlib.h"},
     'C',
     {"    不带参数的操纵符（如endl、dec、oct、hex）在iostream.h中定义，而带参数的操纵符（如setw()、setfill()、setprecision()）在iomanip.h中定义，因此使用setw()时必须包含头文件iomanip.h。"}},
    {5,
     {"5.有以下程序：", "# include <iostream.h>", "void main() {", "   int n=100;", "    cout<<dec<<n<<″,″;",
      "    cout<<oct<<n<<″,″;", "    cout<<hex<<n<<end1;", "}", "程序运行后的输出结果是（）。"},
     {"(A) 100,100,100", "(B) 100,144,64", "(C) 100,64,144", "(D) 64,144,100"},
     'B',
     {"    dec、oct和hex分别把整数的输出格式设置为十进制、八进制和十六进制。十进制数100的八进制形式为144，十六进制形式为64，所以输出100,144,64。（程序最后一行中的end1应为换行操纵符endl。）"}},
    {6,
     {"6.有以下程序：", "#include <iostream.h>", "#include <iomanip.h>", "void main()", "{", "    double x=3.14159;",
      "    cout<<setiosflags(ios::fixed)<<setprecision(2)<<x<<endl;", "}", "程序运行后的输出结果是（）。"},
     {"(A) 3.1", "(B) 3.14159", "(C) 3.14", "(D) 3.141590"},
     'C',
     {"    setiosflags(ios::fixed)使实数以定点小数形式输出，这时setprecision(2)设置的是小数点后的位数，输出时四舍五入保留两位小数，因此3.14159输出为3.14。"}},
};

// The single question gives this set a length of 1, so question(1) returns it and question(2)
// gives nullptr. Each "\\\\" in the source yields two backslashes in the caption, showing the path
// as it would be written inside a C++ literal. The key 'D' gives keyIndex 3.
constexpr ChoiceQuestion kFiles[] = {
    {1,
     {"1.下面打开文件的表达式中，（）是错误的。"},
     {"(A) ofstream ofile; ofile.open(″C:\\\\vc\\\\abc.txt″,ios::binary);",
      "(B) fstream iofile; iofile.open(″abc.txt″,ios::in|ios::out);", "(C) ifstream ifile(″C:\\\\vc\\\\abc.txt″);",
      "(D) cout.open(″C:\\\\vc\\\\abc.txt″,ios::binary);"},
     'D',
     {"    对于(D)选项，由于open函数并不是cout对象中的成员函数，所以对open的调用是非法的。"}},
};

// The three sets follow the catalogue order of kStreams, and their section names must match it
// exactly. The chapter quiz numbers them on: kConcept takes 1-7 and kFormatting 8-13, so the
// single question of kFiles appears as No. 14.
constexpr ChoiceSet kSets[] = {
    {kChapter, "C++流的概念", kConcept},
    {kChapter, "输入输出的格式控制", kFormatting},
    {kChapter, "文件流", kFiles},
};

}  // namespace

// Returns a span of three sets over static data, so the pointers findChoiceSet returns into it
// stay valid.
std::span<const ChoiceSet> streams() { return kSets; }

}  // namespace training::banks
