// Fill-in bank of the chapter "数据结构与算法". Every stem but those of 排序技术
// starts with its blanks as set: mostly three ASCII spaces, in places U+3000 and
// one space. The rows of the foundation chapters carry only the key.
#include "training/fill_in_banks/banks.h"

namespace training::fill_in_banks {

namespace {

using enum Break;

constexpr const char* kChapter = "数据结构与算法";

constexpr FillInQuestion kAlgorithms[] = {
    {1, {"   1.算法的基本要素包括两个方面：一是（），二是（）。"}, CrLf, "对数据对象的运算和操作、算法的控制结构",
     {{LfLf, " "}}},
    {2, {"   2.算法执行过程中所需要的基本运算次数称为算法的（），所需要的存储空间称为算法的（）。"}, CrLf, "时间复杂度、空间复杂度", {{LfLf, " "}}},
};

constexpr FillInQuestion kBasics[] = {
    {1, {"   1.根据数据结构中各数据元素之间前后件关系的复杂程度，一般将数据结构分为两大类型：（）与非线性结构。"}, CrLf,
     "线性结构", {{LfLf, " "}}},
    {2, {"   2.数据结构是指相互有关联的（）的集合。"}, CrLf, "数据元素", {{LfLf, " "}}},
};

// Key 2 follows from first address + (i-1) × size: 100 + (5-1) × 2 = 108. Key 1 is the worst case
// of inserting before the first element, which shifts all n.
constexpr FillInQuestion kLinearLists[] = {
    {1, {"   1.在长度为n的顺序存储的线性表中插入一个元素，最坏情况下需要移动表中（）个元素."}, CrLf, "n", {{LfLf, " "}}},
    {2, {"   2.线性表采用顺序存储结构，第一个元素的存储地址为100，每个元素占2个存储单元，则第5个元素的存储地址为（）."},
     CrLf, "108", {{LfLf, " "}}},
};

// Key 5 counts the circular queue as rear - front when rear is ahead: 19 - 14 = 5. Key 4 reverses
// the push order A to E, giving EDCBA.
constexpr FillInQuestion kStacksQueues[] = {
    {1, {"   1.栈的基本运算有三种：（）、（）与（）."}, CrLf, "入栈、退栈、读栈顶元素", {{LfLf, " "}}},
    {2, {"   2.栈按照（）的原则组织数据，因此具有（）作用。"}, CrLf, "先进后出或后进先出、记忆", {{LfLf, " "}}},
    {3, {"   3.队列按照（）的原则组织数据；往队尾插入一个元素称为（）运算，从队头删除一个元素称为（）运算。"}, CrLf,
     "先进先出或后进后出、入队、退队", {{LfLf, " "}}},
    {4, {"   4.一个栈的初始状态为空，将元素A、B、C、D、E依次入栈，然后再依次全部出栈，则元素出栈的顺序是（）。"}, CrLf,
     "EDCBA", {{LfLf, " "}}},
    {5, {"     5.设循环队列的存储空间为Q(1:50)，初始状态为front=rear=50，经过一系列入队与退队运算后，front=14，rear=19，则该循环队列中的元素个数为（）。"},
     CrLf, "5", {{LfLf, " "}}},
};

constexpr FillInQuestion kLinkedLists[] = {
    {1, {"   1.线性链表的每个结点由两部分组成：用于存放数据元素值的（）和用于存放指针的（）。"}, CrLf, "数据域、指针域",
     {{LfLf, " "}}},
    {2, {"   2.双向链表的每个结点有两个指针域，一个称为左指针，指向其前件结点；另一个称为（），指向其后件结点。 "}, CrLf,
     "右指针", {{LfLf, " "}}},
};

// Keys traced: level 6 holds at most 2^(6-1) = 32 nodes, leaves = degree-2 nodes + 1 = 19, and a
// 700-node complete tree has 700/2 = 350 leaves. Root A splits the inorder DBEAFC into DBE and FC,
// which gives the postorder DEBFCA.
constexpr FillInQuestion kTrees[] = {
    {1, {"   1.在树结构中，没有前件的结点称为（）。 "}, CrLf, "根结点", {{LfLf, " "}}},
    {2, {"\u3000 2.在二叉树的第6层上（根结点为第1层）最多有（）个结点。"}, CrLf, "32", {{LfLf, " "}}},
    {3, {"   3.某二叉树中度为2的结点有18个，则该二叉树中有（）个叶子结点."}, CrLf, "19", {{LfLf, " "}}},
    {4, {"   4.一棵完全二叉树共有700个结点，则该二叉树中有（）个叶子结点."}, CrLf, "350", {{LfLf, " "}}},
    {5, {"   5.某二叉树的前序序列为ABDECF，中序序列为DBEAFC，则其后序序列为（）。"}, CrLf, "DEBFCA", {{LfLf, " "}}},
};

constexpr FillInQuestion kSearching[] = {
    {1, {"\u3000 1.在长度为n的有序线性表中进行二分查找，需要的比较次数为（）。"}, CrLf, "log2n", {{LfLf, " "}}},
    {2, {"\u3000 2.对长度为n的线性表进行顺序查找，在最坏情况下需要比较（）次。"}, CrLf, "n", {{LfLf, " "}}},
};

// Bubble sort's worst case compares (n-1)+(n-2)+…+1 = n(n-1)/2 times. After the fifth insertion
// pass the first six values 70,83,100,65,10,32 are sorted, and 7,9 are left behind.
constexpr FillInQuestion kSorting[] = {
    {1, {"1.对长度为n的线性表进行冒泡排序，在最坏情况下需要比较的次数为（）。"}, CrLf, "n(n-1)/2", {{LfLf, " "}}},
    {2, {"2.在插入排序、希尔排序、选择排序、快速排序、堆排序、归并排序和基数排序中，平均比较次数最少的排序是____①____，需要内存容量最多的是____②____"},
     CrLf, "快速排序、基数排序", {{LfLf, " "}}},
    {3, {"3.对线性表(70,83,100,65,10,32,7,9)进行简单插入排序，第5趟插入后线性表的状态为（）。"}, CrLf,
     "(10,32,65,70,83,100),7,9或10,32,65,70,83,100,7,9", {{LfLf, " "}}},
};

constexpr FillInSet kSets[] = {
    {kChapter, "算法", kAlgorithms},
    {kChapter, "数据结构的基本概念", kBasics},
    {kChapter, "线性表及其顺序存储结构", kLinearLists},
    {kChapter, "栈和队列", kStacksQueues},
    {kChapter, "线性链表", kLinkedLists},
    {kChapter, "树与二叉树", kTrees},
    {kChapter, "查找技术", kSearching},
    {kChapter, "排序技术", kSorting},
};

}  // namespace

// The eight sets come back in kSets order, all under the one chapter string, as a view of static
// storage.
std::span<const FillInSet> dataStructures() { return kSets; }

}  // namespace training::fill_in_banks
