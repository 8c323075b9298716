// 简单应用题: the function each set asks for and the function written out.
#include "machine_test/task_bank.h"

namespace machine_test {

namespace {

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
       "    cout<<end1;\r\n"
       "}"}}},
};

}  // namespace

std::span<const BankEntry> simpleApplicationBank() { return kBank; }

}  // namespace machine_test
