// 简单应用题: the function each set asks for and the function written out.
#include "machine_test/task_bank.h"

namespace machine_test {

namespace {

// Holds sets 1 to 40 in order, each a set number, the task's description lines and its answer
// code. Most answers are one string with \r\n breaks, but set 1 gives one string per line, so code
// joining them must accept both forms. Doubled backslashes and \" make the shown code read '\0',
// '\t' and quoted strings. Worked case from set 2: "cc" in "aaabbbccccddddeeee" matches at 6,
// jumps to 8 and matches again, returning 2; the jump by len2 keeps matches from overlapping, so
// "cc" in "cccc" counts 2.
const BankEntry kBank[] = {
    {1,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_1，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，完成空出部分程序。函数fun(int A[N][N],int n)实现的功能是计算矩阵中所有质数数字的和。",
       "提示：函数isPr(int d)的功能是判定当前数字是否为质数，如果是则返回true。",
       "注意：不能修改程序的其他部分，只能修改fun()函数。"},
      {"int fun(int A[N][N],int n)",
       "{",
       "    int result=0;",
       "    for(int i=0; i<n;i++)",
       "        for(int j=0;j<n;j++)",
       "        {",
       "            if( isPr(A[i][j]) )",
       "                result +=A[i][j];",
       "        }",
       "    return result;",
       "}"}}},
    {2,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_2，此工程包含一个源程序文件main.cpp。请完成函数fun(char* str1,char* str2)，此函数的功能是计算strl中出现str2的个数，当不出现时，则返回0。",
       "如：",
       "    str1 为“aaabbbccccddddeeee”",
       "    str2 为“aa”则返回1",
       "    str2 为“cc”则返回2",
       "注意: 不能修改函数的其他部分。"},
      {"int fun(char* str1,char* str2)\r\n"
       "{\r\n"
       "    int count=0;\r\n"
       "    int len1=strlen(str1),len2=strlen(str2);\r\n"
       "    if(len2==0)\r\n"
       "        return 0;\r\n"
       "    int i=0;\r\n"
       "    while(i<=len1-len2)\r\n"
       "    {\r\n"
       "        int j=0;\r\n"
       "        while(j<len2 && str1[i+j]==str2[j])\r\n"
       "            j++;\r\n"
       "        if(j==len2)\r\n"
       "        {\r\n"
       "            count++;\r\n"
       "            i+=len2;\r\n"
       "        }\r\n"
       "        else\r\n"
       "        {\r\n"
       "            i++;\r\n"
       "        }\r\n"
       "    }\r\n"
       "    return count;\r\n"
       "}"}}},
    {3,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_3，此工程包含一个源程序文件main.cpp。请实现函数fun(double a[],int len)的如下功能：",
       "（1）a[] 是一个数组，长度为len;",
       "（2）a[0]=0，a[1]=1;",
       "（3）a[i+2]=a[i]+a[i+1];",
       "（4）将函数的值输出到屏幕。",
       "注意: 不能修改函数的其他部分."},
      {"void fun(double A[],int len)\r\n"
       "{\r\n"
       "    if(len<=0)\r\n"
       "        return;\r\n"
       "    A[0]=0;\r\n"
       "    if(len>1)\r\n"
       "    {\r\n"
       "        A[1]=1;\r\n"
       "    }\r\n"
       "    for(int i=0;i+2<len;i++)\r\n"
       "    {\r\n"
       "        A[i+2]=A[i]+A[i+1];\r\n"
       "    }\r\n"
       "    int j;\r\n"
       "\r\n"
       "    for(j=0;j<len;j++)\r\n"
       "    {\r\n"
       "        cout<<A[j]<<' ';\r\n"
       "    }\r\n"
       "    cout<<endl;\r\n"
       "}"}}},
    {4,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_4，此工程包含一个源程序文件main.cpp。请完成函数search(char*s,char c),本函数采用二分法，在已按字母次序从小到大排序的字符数组s中，查找字符c,若c在数组中，函数返回字符c在数组中的下标，否则返回-1。",
       "提示：二分法查找时，设查找范围的下界为0、上界为len-1（len为字符串的长度），取k为上下界的中间位置，比较s[k]与c：相等则返回k；s[k]小于c则在k的后面继续查找，否则在k的前面继续查找，直到下界大于上界为止。",
       "注意: 不能修改函数的其他部分."},
      {"int search(char*s,char c)\r\n"
       "{\r\n"
       "    int len=strlen(s);\r\n"
       "    int low=0;\r\n"
       "    int high=len-1;\r\n"
       "    while(low<=high)\r\n"
       "    {\r\n"
       "        int k=(low+high)/2;\r\n"
       "        if(s[k]==c)\r\n"
       "        {\r\n"
       "            return k;\r\n"
       "        }\r\n"
       "        if(s[k]<c)\r\n"
       "            low=k+1;\r\n"
       "        else\r\n"
       "            high=k-1;\r\n"
       "    }\r\n"
       "    return -1;\r\n"
       "}"}}},
    {5,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_5，此工程包含一个源程序文件main.cpp。请完成函数fun(int x)，该函数功能是判定x的所有的约数，并且在函数中调用写函数WriteFile（ ）将结果输出到out .txt文件中。",
       "例如：x=20的约数为1，2，4，5，10，20。",
       "注意: 不能修改函数的其他部分。"},
      {"void f(int x)\r\n"
       "{\r\n"
       "    for(int i=1;i<=x;i++)\r\n"
       "    {\r\n"
       "        if(x%i==0)\r\n"
       "        {\r\n"
       "            WriteFile(i);\r\n"
       "        }\r\n"
       "    }\r\n"
       "}"}}},
    {6,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_6，此工程包含一个源程序文件main.cpp。请完成函数printStarts(int i ) ,实现以下功能：当i等于5时，则打印如下内容。",
       "*",
       "**",
       "***",
       "****",
       "*****",
       "注意：不能修改程序的其他部分，只能修改printStarts( )函数。"},
      {"void printStarts(int n)\r\n"
       " {\r\n"
       "    int i;\r\n"
       "    for(i=0;i< n; i++) //第i行打印i+1个*\r\n"
       "    {\r\n"
       "       int j;\r\n"
       "       for(j=0;j<=i;j++)\r\n"
       "       {\r\n"
       "          cout<<'*';\r\n"
       "       }\r\n"
       "       cout<<endl;\r\n"
       "    }\r\n"
       " }"}}},
    {7,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_7，此工程包含一个源程序文件main.cpp。完成fun( )函数，其功能是：求出M行N列二维数组每行元素中的最小值，并计算它们的和值。和值通过形参传回主函数输出。",
       "注意：不能修改程序的其他部分，只能修改fun( )函数。"},
      {"void fun(int a[M][N],int *sum\r\n"
       ")\r\n"
       "{\r\n"
       "    *sum=0;\r\n"
       "    for(int i=0;i<M;i++)\r\n"
       "    {\r\n"
       "        int min=a[i][0];\r\n"
       "        for(int j=1;j<N;j++)\r\n"
       "            if(a[i][j]<min)\r\n"
       "                min=a[i][j];\r\n"
       "        *sum+=min;\r\n"
       "    }\r\n"
       "}"}}},
    {8,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_8，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，完成空出部分程序。该程序从键盘读入整数，并按从大到小的顺序输出输入整数中互不相等的那些整数。程序一边读入整数，一边构造一个以大到小顺序链接的链表，直至输入0时结束。然后顺序输出链表上各表元的整数值。主函数每读入一个整数，就调用函数insert( ),函数insert（ ）将还未出现在链表上的整数按从大到小的顺序插入到链表中。为了插入方便，链表在表首有一个辅助表元。",
       "注意：不能修改程序的其他部分，只能修改insert( )函数。"},
      {"void insert(NODE *list,int x)\r\n"
       "{\r\n"
       "    NODE *u=list;\r\n"
       "    NODE *v=list->next;\r\n"
       "    while(v!=NULL && x<v->data)\r\n"
       "    {\r\n"
       "        u=v;\r\n"
       "        v=v->next;\r\n"
       "    }\r\n"
       "    if(v==NULL || x>v->data)\r\n"
       "    {\r\n"
       "        NODE *p=new NODE;\r\n"
       "        p->data=x;\r\n"
       "        p->next=v;\r\n"
       "        u->next=p;\r\n"
       "    }\r\n"
       "}"}}},
    {9,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_9，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，完成空出部分程序。函数fun(int N[4])的功能是用4个数字，组成互不相同且无重复数字的三位数，并将满足所有条件的数字输出到屏幕，并且每输出一个三位数字就换一行。",
       "程序分析: 可填在百位、十位、个位的数字是2、4、6、0。组成所有的排列后再去掉不满足条件的排列。如果判定第一个数字是0则也去掉。",
       "注意：不能修改程序的其他部分，只能修改fun( )函数。"},
      {"void fun(int n[4])\r\n"
       "{\r\n"
       "    for(int i=0;i<4;i++)\r\n"
       "        for(int j=0;j<4;j++)\r\n"
       "            for(int k=0;k<4;k++)\r\n"
       "            {\r\n"
       "                if(i==j || i==k || j==k)   //去掉有重复数字的排列\r\n"
       "                    continue;\r\n"
       "                if(n[i]!=0)                //第一个数字是0也去掉\r\n"
       "                    cout<<n[i]<<n[j]<<n[k]<<endl;\r\n"
       "            }\r\n"
       "}"}}},
    {10,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_10，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，完成空出部分程序。函数fun(intA[N],int n)实现的功能是将数组的内容进行一次重新排序。排序的方法是：给定n,则下标为i的数字与下标为(i+n)%N的数字交换。从0开始，交换N次，则最后的内容为排序后的结果。",
       // Swapping N times, from index 0, as the rule says, gives {3,1,2,5,4}.
       "如果：A[5]={1,2,3,4,5},n=3, 则结果：A[5]={3,1,2,5,4}。",
       "注意: 不能修改其他代码."},
      {"void fun(int A[N],int n)\r\n"
       "{\r\n"
       "    for(int i=0;i<N;i++)\r\n"
       "    {\r\n"
       "        int t=A[i];\r\n"
       "        A[i]=A[(i+n)%N];\r\n"
       "        A[(i+n)%N]=t;\r\n"
       "    }\r\n"
       "}"}}},
    {11,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_11，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，实现函数fun(int A[],int n),用选择排序法把数组排序。",
       "提示: 选择排序法的思想是:",
       "（1）反复从还未排好的那部分线性表中选择出关键字最小的节点；",
       "（2）按照从线性表中选择出的顺序排列节点，重新组成线性表；",
       "（3）直到未排序的那部分为空，则重新形成的线性表是一个有序的线性表。",
       "补充函数fun(int A[],int n),实现选择排序。",
       "注意: 请勿改动主函数。"},
      {"void fun(int A[N],int n)\r\n"
       "{\r\n"
       "    int i,j,k,t;\r\n"
       "    for(i=0;i<n-1;i++)\r\n"
       "    {\r\n"
       "        k=i;\r\n"
       "        for(j=i+1;j<n;j++)\r\n"
       "            if(A[j]<A[k])\r\n"
       "                k=j;\r\n"
       "        if(k!=i)\r\n"
       "        {\r\n"
       "            t=A[i];A[i]=A[k];A[k]=t;\r\n"
       "        }\r\n"
       "    }\r\n"
       "}"}}},
    {12,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_12，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码。函数fun(int &x,int &y,int &z)实现将三个整数x、y、z由小到大输出。x最小，z最大。",
       "程序分析：程序实现时，可以把最小的数放到x上，先将x与y进行比较，如果x>y则将x与y的值进行交换,然后再用x与z进行比较,如果x>z则将x与z的值进行交换,这样能使x最小.然后再将y与z进行比较,若y>z则将y与z的值互换,互换后则z最大.",
       "将函数fun(int &x,int &y,int &z)补充完整,实现三个数的排序.",
       "注意:请勿改动主函数."},
      {"void fun(int& x,int& y,int& z)\r\n"
       " {\r\n"
       "    int t;\r\n"
       "    if(x>y){t=x;x=y;y=t;} /* 交换x,y的值*/\r\n"
       "    if(x>z){t=z;z=x;x=t;} /* 交换x,z的值*/\r\n"
       "    if(y>z){t=y;y=z;z=t;} /*交换z，y的值*/"}}},
    {13,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_13，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码。函数fun()的功能是将1、2、3、4四个数字，组成互不相同且无重复数字的三位数，并将这些数输出到屏幕，输出的内容如下：",
       // All 24 numbers: 231 was missing from the listing.
       "123 124 132 134 142 143 213 214 231 234 241 243 312 314 321 324 341 342 412 413 421 423 431 432",
       "将函数fun()补充完整。",
       "注意: 请勿改动主函数."},
      {"void fun()\r\n"
       "{\r\n"
       "    bool first=true;\r\n"
       "    for(int i=1;i<=4;i++)\r\n"
       "        for(int j=1;j<=4;j++)\r\n"
       "            for(int k=1;k<=4;k++)\r\n"
       "                if(i!=j && i!=k && j!=k)\r\n"
       "                {\r\n"
       "                    if(!first)          //数与数之间用一个空格分隔\r\n"
       "                        cout<<' ';\r\n"
       "                    cout<<i<<j<<k;\r\n"
       "                    first=false;\r\n"
       "                }\r\n"
       "    cout<<endl;\r\n"
       "}"}}},
    {14,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_14，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码。函数fun(int s[],int e[],int a[],int m,int n)实现将两个数组合并。这两个数组已经有序，按照由小到大的顺序排列。",
       "例如:",
       "   e[]={1,3,5,6,8,9},m是数组e的长度，即为6。",
       "   a[]={2,4,5,7,11},n是数组a的长度，即为5。",
       // e and a share a 5, and s holds all m+n numbers.
       "则执行的结果为：s [] = 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 11",
       "补充函数fun(int s[],int e[],int a[],int m ,int n)，使之实现上述要求。",
       "注意: 请勿改动主函数."},
      {"void fun(int s[],int e[],int a[],int m, int n)\r\n"
       "{\r\n"
       "    int i=0,j=0,k=0;\r\n"
       "    while(i<m && j<n)\r\n"
       "    {\r\n"
       "        if(e[i]<=a[j])\r\n"
       "        {\r\n"
       "            s[k]=e[i];\r\n"
       "            i++;\r\n"
       "        }\r\n"
       "        else\r\n"
       "        {\r\n"
       "            s[k]=a[j];\r\n"
       "            j++;\r\n"
       "        }\r\n"
       "        k++;\r\n"
       "    }\r\n"
       "    while(i<m)\r\n"
       "    {\r\n"
       "        s[k++]=e[i++];\r\n"
       "    }\r\n"
       "    while(j<n)\r\n"
       "    {\r\n"
       "        s[k++]=a[j++];\r\n"
       "    }\r\n"
       "}"}}},
    {15,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_15，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，完成空出部分程序，使输入某年某月某日，可判断这一天是这一年的第几天。",
       "程序分析：以3月5日为例，应该先把前两个月的天数加起来，然后再加上5天即本年的第几天（特殊情况：闰年输入月份大于3时需考虑多加一天）。",
       "注意：只能补充函数fun(int y,int m,int d),请勿改动其他部分的内容。"},
      {"int fun(int y,int m,int n)\r\n"
       "{\r\n"
       "    int sum=0;\r\n"
       "    switch(m)\r\n"
       "    {\r\n"
       "    case 1: sum=0; break;\r\n"
       "    case 2: sum=31; break;\r\n"
       "    case 3: sum=59; break;\r\n"
       "    case 4: sum=90; break;\r\n"
       "    case 5: sum=120; break;\r\n"
       "    case 6: sum=151; break;\r\n"
       "    case 7: sum=181; break;\r\n"
       "    case 8: sum=212; break;\r\n"
       "    case 9: sum=243; break;\r\n"
       "    case 10: sum=273; break;\r\n"
       "    case 11: sum=304; break;\r\n"
       "    case 12: sum=334; break;\r\n"
       "    default: return -1;\r\n"
       "    }\r\n"
       "    sum=sum+n;\r\n"
       "    int leap=0;\r\n"
       "    if(y%400==0 || (y%4==0 && y%100!=0))\r\n"
       "    {\r\n"
       "        leap=1;\r\n"
       "    }\r\n"
       "    if(leap==1 && m>2)\r\n"
       "    {\r\n"
       "        sum++;\r\n"
       "    }\r\n"
       "    return sum;\r\n"
       "}"}}},
    {16,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_16，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码。完成空出部分程序，使该程序输出9×9口诀。",
       "程序分析：分行与列考虑，共9行9列，设置两个变量i和j，i控制行，j控制列。",
       "注意：只能补充函数fun（），请勿改动其他部分的内容。"},
      {"void fun()\r\n"
       "{\r\n"
       "    for(int i=1;i<=9;i++)\r\n"
       "    {\r\n"
       "        for(int j=1;j<=9;j++)\r\n"
       "        {\r\n"
       "            cout<<i<<'*'<<j<<'='<<i*j<<'\\t';\r\n"
       "        }\r\n"
       "        cout<<endl;\r\n"
       "    }\r\n"
       "}"}}},
    {17,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_17，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun(char* des,char* str,char c ,char* str2)的功能是：",
       "如果str中包含字符“？”，则替换成“c”；",
       "如果str中包含字符“*”，则替换成str2。",
       "并用函数返回目标转换后的指针.",
       "注意：只能补充函数fun(char* des,char* str,char c ,char* str2)。"},
      {"char* fun(chard* des,char* str,char c,char* str2)\r\n"
       "{\r\n"
       "    int k=0;\r\n"
       "    for(int i=0;str[i]!='\\0';i++)\r\n"
       "    {\r\n"
       "        if(str[i]=='?')\r\n"
       "        {\r\n"
       "            des[k++]=c;\r\n"
       "        }\r\n"
       "        else if(str[i]=='*')\r\n"
       "        {\r\n"
       "            for(int j=0;str2[j]!='\\0';j++)\r\n"
       "            {\r\n"
       "                des[k++]=str2[j];\r\n"
       "            }\r\n"
       "        }\r\n"
       "        else\r\n"
       "            des[k++]=str[i];\r\n"
       "    }\r\n"
       "    des[k]='\\0';\r\n"
       "    return des;\r\n"
       "}"}}},
    {18,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_18，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数TrimRight(char* des,char* str)实现的功能是：",
       "（1）如果字符串最后面有空格或者不可打印字符，则全部去掉：",
       "（2）返回转换后的数据到des，并且指针作为返回值返回。",
       "注意：不能修改程序的其他部分，只能补充TrimRight( )函数。"},
      {"char* TrimRight(char* des,char* str)\r\n"
       "{\r\n"
       "    strcpy(des,str);\r\n"
       "    int len=strlen(des);\r\n"
       "    while(len>0)\r\n"
       "    {\r\n"
       "        unsigned char c=des[len-1];\r\n"
       "        if(c==' ' || c<32 || c==127)   //空格或者不可打印字符\r\n"
       "        {\r\n"
       "            len--;\r\n"
       "        }\r\n"
       "        else\r\n"
       "            break;\r\n"
       "    }\r\n"
       "    des[len]='\\0';\r\n"
       "    return des;\r\n"
       "}"}}},
    {19,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_19，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun(cha* str)实现的功能是判断给定的字符串是否构成回文字符串，如果是则返回1，否则返回0。",
       "例如：“12321”和“4554”都是回文字符串。",
       "如果串为空或一个字母时，均认为是回文字符串。",
       "注意：不能修改程序的其他部分，只能补充fun( )函数。"},
      {"bool fun(char* str)\r\n"
       "{\r\n"
       "    if(str==NULL)\r\n"
       "        return 1;\r\n"
       "    int len=strlen(str);\r\n"
       "    for(int i=0;i<len/2;i++)\r\n"
       "    {\r\n"
       "        if(str[i]!=str[len-1-i])\r\n"
       "            return 0;\r\n"
       "    }\r\n"
       "    return 1;\r\n"
       "}"}}},
    {20,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_20，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun(int m, int n)完成求两个数的最大公约数，函数fun2(int m, int n) 完成求两个数的最小公倍数。",
       "注意：不能修改程序的其他部分，只能补充fun( )函数。"},
      {"int fun(int m,int n)\r\n"
       "{\r\n"
       "    int r;\r\n"
       "    while(n!=0)\r\n"
       "    {\r\n"
       "        r=m%n;\r\n"
       "        m=n;\r\n"
       "        n=r;\r\n"
       "    }\r\n"
       "    return m;\r\n"
       "}\r\n"
       "int fun2(int m,int n)\r\n"
       "{\r\n"
       "    if(m==0 || n==0)\r\n"
       "        return 0;\r\n"
       "    return m/fun(m,n)*n;\r\n"
       "}"}}},
    {21,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_21，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun()完成功能是：两个球队进行比赛，各出三人。甲队为a、b、c三人，乙队为x、y、三人。已经抽签决定比赛名单。有人向队员打听比赛的名单。a说他不和x比，c说他不和x、z比，请编程序找出三队赛手的名单。",
       "输出:",
       // c plays y: the listing had z for c.
       "a-z   b-x  c-y",
       "注意：部分代码已经实现，请勿改动main()函数。"},
      {"void fun()\r\n"
       "{\r\n"
       "    char i,j,k;      //i、j、k分别是a、b、c的对手\r\n"
       "    for(i='x';i<='z';i++)\r\n"
       "    {\r\n"
       "        for(j='x';j<='z';j++)\r\n"
       "        {\r\n"
       "            if(i==j)\r\n"
       "                continue;\r\n"
       "            for(k='x';k<='z';k++)\r\n"
       "            {\r\n"
       "                if(i==k || j==k)\r\n"
       "                    continue;\r\n"
       "                if(i!='x' && k!='x' && k!='z')\r\n"
       "                {\r\n"
       "                    cout<<\"a-\"<<i<<\"   b-\"<<j<<\"  c-\"<<k<<endl;\r\n"
       "                }\r\n"
       "            }\r\n"
       "        }\r\n"
       "    }\r\n"
       "}"}}},
    {22,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_22，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun(T* p,int len)用于返回数组中最大值的元素。",
       "注意：部分代码已经实现，请勿改动main( )函数代码。"},
      {"template<class T>\r\n"
       "T fun(T* p,int len)\r\n"
       "{\r\n"
       "    T max=p[0];\r\n"
       "    for(int i=1;i<len;i++)\r\n"
       "    {\r\n"
       "        if(p[i]>max)\r\n"
       "            max=p[i];\r\n"
       "    }\r\n"
       "    return max;\r\n"
       "}"}}},
    {23,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_23，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。age(int n)函数实现的功能是：在一起的n个人，问第n个人询问年龄是多少，他说比第n-1 个人大2岁，问第n-1个人，说比第n-2个人大2岁，依次类推，最后一个人刚会数数字，才2岁。问第n个人多大年龄。",
       "注意：部分代码已经实现，请勿改动main( )函数代码。"},
      {"int age(int n)\r\n"
       "{\r\n"
       "    if(n==1)\r\n"
       "        return 2;\r\n"
       "    return age(n-1)+2;\r\n"
       "}"}}},
    {24,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_24，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun(int i,int j,int k)的功能是：试输入的数字是否满足可以构成一个三角形的三条边。",
       "提示：只有满足两边之和大于第三边时，才能构成一个三角形。",
       "注意：部分代码已经实现，请勿改动main()函数代码。程序要求用一个逻辑语句实现对三边的判断。"},
      {"bool fun(int i,int j,int k)\r\n"
       "{\r\n"
       "    return i+j>k && i+k>j && j+k>i;\r\n"
       "}"}}},
    {25,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_25，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun(int A[],int  len)的功能是将最大元素与最小元素的位置互换。",
       "注意：部分代码已经实现，请勿改动main( )函数代码。"},
      {"void fun(int A[],int len)\r\n"
       "{\r\n"
       "    int max=0;\r\n"
       "    int min=0;\r\n"
       "    for(int i=1;i<len;i++)\r\n"
       "    {\r\n"
       "        if(A[i]>A[max])\r\n"
       "            max=i;\r\n"
       "        if(A[i]<A[min])\r\n"
       "            min=i;\r\n"
       "    }\r\n"
       "    int t=A[max];\r\n"
       "    A[max]=A[min];\r\n"
       "    A[min]=t;\r\n"
       "}"}}},
    {26,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_26，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun(char* str,char* strl,char* str2)的功能是将第一个字符串和第二个字符串连接起来，然后存放在指针str所指的字符串中。",
       "例如: strl =“abcaeraertAAAA",
       "      str2 =“AAAAasdart”",
       "则连接以后的字符串为: Str = “abcaeraertAAAAAAAAasdart",
       "注意：部分代码已经实现，请勿改动main()函数代码。"},
      {"void fun(char* str,char* str1,char* str2)\r\n"
       "{\r\n"
       "    int i=0,j=0;\r\n"
       "    while(str1[i]!='\\0')\r\n"
       "    {\r\n"
       "        str[i]=str1[i];\r\n"
       "        i++;\r\n"
       "    }\r\n"
       "    while(str2[j]!='\\0')\r\n"
       "    {\r\n"
       "        str[i++]=str2[j++];\r\n"
       "    }\r\n"
       "    str[i]='\\0';\r\n"
       "}"}}},
    {27,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_27，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun（int n）的功能是计算小于等于n的所有数阶乘的和。",
       "如: Sum(n) = 1! + 2! + 3! + … + n!",
       "程序要求利用递归算法实现上述功能.",
       "注意：部分代码已经实现，请勿改动main( )函数代码。"},
      {"{\r\n"
       "    if( n = = 1)\r\n"
       "       return 1;\r\n"
       "    __int64 t=1;\r\n"
       "    for(int i=1;i<=n;i++)\r\n"
       "    {\r\n"
       "       t*= i;\r\n"
       "    }\r\n"
       "    return t + fun(n-1);\r\n"
       " }"}}},
    {28,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_28，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun（char* str,char c）实现的功能是删除字符串str中所有字母c，然后将字符串返回。",
       "注意：部分代码已经实现，请勿改动main( )函数代码。"},
      {"void fun(char* str,char c)\r\n"
       "{\r\n"
       "    int k=0;\r\n"
       "    for(int i=0;str[i]!='\\0';i++)\r\n"
       "    {\r\n"
       "        if(str[i]!=c)\r\n"
       "            str[k++]=str[i];\r\n"
       "    }\r\n"
       "    str[k]='\\0';\r\n"
       "}"}}},
    {29,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_29，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun（int number）将长度为3的数字各个位从大到小排序，并返回排序后的结果。",
       "例如:",
       "输入345",
       "返回543",
       "注意：部分代码已经实现，请勿改动main( )函数代码。"},
      {"int fun(int number)\r\n"
       "{\r\n"
       "    int a=number/100;        //百位\r\n"
       "    int b=number/10%10;      //十位\r\n"
       "    int c=number%10;         //个位\r\n"
       "    if(a<b)\r\n"
       "    {\r\n"
       "        int t=a;a=b;b=t;\r\n"
       "    }\r\n"
       "    if(a<c)\r\n"
       "    {\r\n"
       "        int t=a;a=c;c=t;\r\n"
       "    }\r\n"
       "    if(b<c)\r\n"
       "    {\r\n"
       "        int t=b;b=c;c=t;\r\n"
       "    }\r\n"
       "    return a*100+b*10+c;\r\n"
       "}"}}},
    {30,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_30，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun（int A [],int len,int t）实现将t插入到已经由大到小排序的数组中，并返回数组插入数据后的长度。如果数据已经存在，则不插入，此时返回len即可。",
       "注意：部分代码已经实现，请勿改动main( )函数代码。"},
      {"int  fun(int A[],int len,int t) \r\n"
       "{\r\n"
       "    int i,j;\r\n"
       "    //找到第一个小于t的位置i，t已经存在则不插入\r\n"
       "    for(i=0;i<len;i++)\r\n"
       "    {\r\n"
       "        if(A[i]==t)\r\n"
       "            return len;\r\n"
       "        if(A[i]<t)\r\n"
       "            break;\r\n"
       "    }\r\n"
       "    //从i开始的数据依次后移一位\r\n"
       "    for(j=len;j>i;j--)\r\n"
       "    {\r\n"
       "        A[j]=A[j-1];\r\n"
       "    }\r\n"
       "    //插入t\r\n"
       "    A[i]=t;\r\n"
       "    return len+1;\r\n"
       "}"}}},
    {31,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_31，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun(int n)实现由n个人围成一圈，由第一个人开始数数，从1开始数到3的人退出，然后再从1开始，函数返回最后一个退出圈的人的编号。",
       "注意：部分代码已经实现，请勿改动main( )函数代码。"},
      {"int  fun(int n)\r\n"
       "{\r\n"
       "    int a[100];              //a[k]为1表示第k+1个人还在圈中（n不超过100）\r\n"
       "    int count=0,out=0,last=0,k=0;\r\n"
       "    for(int i=0;i<n;i++)\r\n"
       "        a[i]=1;\r\n"
       "    while(out<n)\r\n"
       "    {\r\n"
       "        if(a[k]==1)\r\n"
       "        {\r\n"
       "            count++;\r\n"
       "            if(count%3==0)   //数到3的人退出\r\n"
       "            {\r\n"
       "                a[k]=0;\r\n"
       "                out++;\r\n"
       "                last=k+1;\r\n"
       "            }\r\n"
       "        }\r\n"
       "        k=(k+1)%n;\r\n"
       "    }\r\n"
       "    return last;\r\n"
       "}"}}},
    {32,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_32，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun(char* str,int A[])实现把字符串中的数字取出，然出转换成整数并存入A[]，最后返回转换后的长度。",
       "例如: Str = “w253s0250 324z45 0",
       "则A[]中的内容为{253 250 324 45 0}，返回值为5。",
       "注意：部分代码已经实现，请勿改动main( )函数代码"},
      {"int  fun(char* str,int A[])\r\n"
       "{\r\n"
       "    if(str==NULL)\r\n"
       "        return 0;\r\n"
       "    int len=0;              //已经取出的整数个数\r\n"
       "    int t=0;                //正在转换的整数\r\n"
       "    bool isNum=false;       //当前是否处在一串数字中\r\n"
       "    for(int i=0;str[i]!='\\0';i++)\r\n"
       "    {\r\n"
       "        if(str[i]>='0' && str[i]<='9')\r\n"
       "        {\r\n"
       "            t=t*10+(str[i]-'0');\r\n"
       "            isNum=true;\r\n"
       "        }\r\n"
       "        else\r\n"
       "        {\r\n"
       "            if(isNum)\r\n"
       "            {\r\n"
       "                A[len]=t;\r\n"
       "                len++;\r\n"
       "            }\r\n"
       "            t=0;\r\n"
       "            isNum=false;\r\n"
       "        }\r\n"
       "    }\r\n"
       "    if(isNum)               //字符串以数字结尾\r\n"
       "    {\r\n"
       "        A[len]=t;\r\n"
       "        len++;\r\n"
       "    }\r\n"
       "    return len;\r\n"
       "}"}}},
    {33,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_33，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun(Node*head,int data)产生一个节点，节点中存入数据data,然后把节点加入到队列中。程序为了方便，提供了一个辅助节点，其内不存储数据。",
       "注意：部分代码已经实现，请勿改动main( )函数代码。"},
      {"void  fun(Node* head,int data)\r\n"
       "{\r\n"
       "    Node* p=new Node;\r\n"
       "    p->data=data;\r\n"
       "    p->next=NULL;\r\n"
       "    Node* q=head;           //从辅助节点开始找到队尾\r\n"
       "    while(q->next!=NULL)\r\n"
       "    {\r\n"
       "        q=q->next;\r\n"
       "    }\r\n"
       "    q->next=p;\r\n"
       "}"}}},
    {34,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_34，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun(char c)实现把从键盘输入的字符c保存到文件abc.txt中，直到输入字符“q”后，结束输入。",
       "注意：部分代码已经实现，请勿改动main( )函数代码。"},
      {"void  fun(char data)\r\n"
       "{\r\n"
       "    ofstream out(\"abc.txt\");\r\n"
       "    if(!out)\r\n"
       "        return;\r\n"
       "    while(cin.get(data) && data!='q')\r\n"
       "    {\r\n"
       "        out<<data;\r\n"
       "    }\r\n"
       "    out.close();\r\n"
       "}"}}},
    {35,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_35，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun(int n)计算n的阶乘。当n比较大时，所有的有效数字用数组A[]存储，其有效位数用函数的返回值返回。",
       "函数采用递归法实现。先计算n-1的阶乘，然后计算n的阶乘。当n=1，则A[0]=1。",
       "注意：部分代码已经实现，请勿改动main( )函数代码。"},
      {"int fun(int n)\r\n"
       "{\r\n"
       "    if(n<=1)\r\n"
       "    {\r\n"
       "        A[0]=1;\r\n"
       "        return 1;\r\n"
       "    }\r\n"
       "    int len=fun(n-1);       //先计算n-1的阶乘，共len位\r\n"
       "    int carry=0;\r\n"
       "    for(int i=0;i<len;i++)  //A[0]为个位，逐位乘以n\r\n"
       "    {\r\n"
       "        carry+=A[i]*n;\r\n"
       "        A[i]=carry%10;\r\n"
       "        carry/=10;\r\n"
       "    }\r\n"
       "    while(carry>0)          //进位产生新的高位\r\n"
       "    {\r\n"
       "        A[len++]=carry%10;\r\n"
       "        carry/=10;\r\n"
       "    }\r\n"
       "    return len;\r\n"
       "}"}}},
    {36,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_36，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun(Node* head1,Node* head2)将链表head2链接在head1的后面。",
       "注意：部分代码已经实现，请勿改动main( )函数代码。"},
      {"void fun(Node* head1,Node* head2)\r\n"
       "{\r\n"
       "    Node* p=head1;\r\n"
       "    //找到head1的最后一个节点\r\n"
       "    while(p->next!=NULL)\r\n"
       "        p=p->next;\r\n"
       "    p->next=head2;\r\n"
       "}"}}},
    {37,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_37，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun(FUN* fp,int index,double i,double j)完成的功能是：根据索引index调用相应的函数并返回函数的值。",
       "参数说明：调用函数指针fp；给定的函数索引index，其函数的形参为i、j，分别为相应函数第一个和第二个参数。",
       "例如：index=1,i=10.4,j=5.2，则函数返回5.2。",
       "当输入函数指针的时候，输入-1,则退出程序。",
       "注意：部分代码已经实现，请勿改动main()函数代码。"},
      {"return fp[index](i,j);"}}},
    {38,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_38，此工程包含一个源程序文件main.cpp。阅读下列函数说明和代码，补充空出的代码。函数fun(double A[5][5])返回2维数组中大于本行平均数的所有数之和。",
       "",
       "",
       "",
       "注意：部分代码已经实现，请勿改动main()函数代码。"},
      {"double fun(double A[5][5])\r\n"
       " {\r\n"
       "     double sum2=0.0;\r\n"
       "     for(int i=0;i<5;i++)\r\n"
       "     {\r\n"
       "        double sum1=0.0;\r\n"
       "        int j=0;\r\n"
       "        for(j=0;j<5;j++)\r\n"
       "        {\r\n"
       "           sum1 += A[i][j];\r\n"
       "        }\r\n"
       "        sum1 /= 5;\r\n"
       "        for(j=0;j<5;j++)\r\n"
       "        {\r\n"
       "           if(A[i][j]> sum1)\r\n"
       "            sum2 += A[i][j];\r\n"
       "        }\r\n"
       "     }\r\n"
       "     return sum2;\r\n"
       " }"}}},
    {39,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_39，此工程包含一个源程序文件main.cpp。完成空出的函数maxindex(int a[],int* index)，使函数输入n(<100)个整数到指定数组，求该数组中最大元素的值和此元素的下标，最大元素值以函数值返回，此元素的下标通过指针形参带回调用函数。",
       "要求函数实现以下的功能：",
       "（1）获得输入的n个整数；",
       "（2）把最大的数字的下标在第二个参数中输出；",
       "（3）把最大的数字作为返回值",
       "注意：不能修改程序的其他部分，只能修改maxindex()函数。"},
      {"int maxindex(int a[],int *index)\r\n"
       "{\r\n"
       "    int n;\r\n"
       "    cin>>n;\r\n"
       "    if(n<1 || n>=100)\r\n"
       "    {\r\n"
       "        *index=-1;\r\n"
       "        return 0;\r\n"
       "    }\r\n"
       "    for(int i=0;i<n;i++)\r\n"
       "        cin>>a[i];\r\n"
       "    *index=0;\r\n"
       "    for(int j=1;j<n;j++)\r\n"
       "        if(a[j]>a[*index])\r\n"
       "            *index=j;\r\n"
       "    return a[*index];\r\n"
       "}"}}},
    {40,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj2_40，此工程包含一个源程序文件main.cpp。请完成函数fun(char* data)，此函数的功能是，找出字符串数组中最大的ASCII值，如果有相同变量，则输出最后一个所在的位置；如果字符串为空，则返回-1；或者不存在时也返回-1.",
       "注意：不能修改函数的其他部分.",
       "      计算数字如果第一个字母最大，则返回0。依次增加。"},
      {"int fun(char* data)\r\n"
       "{\r\n"
       "    int MaxPos=0;\r\n"
       "    if(data = = NULL)\r\n"
       "      return -1;\r\n"
       "    char MaxData = data[0];\r\n"
       "    if(MaxData = = 0)\r\n"
       "      return -1\r\n"
       "    for (int i=1;data[i] !=0; i++)\r\n"
       "    {\r\n"
       "       if (data[i]>=MaxData)\r\n"
       "       {\r\n"
       "          MaxData = data[i];\r\n"
       "          MaxPos = i;\r\n"
       "       }\r\n"
       "    }\r\n"
       "    return MaxPos;\r\n"
       "};"}}},
};

}  // namespace

// Returns a view over the whole table in set order; the table has static storage, so the view
// stays valid for the program's life and needs no copy.
std::span<const BankEntry> simpleApplicationBank() { return kBank; }

}  // namespace machine_test
