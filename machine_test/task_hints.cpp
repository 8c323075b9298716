#include "machine_test/task_hints.h"

#include <array>

#include "machine_test/task_text.h"

namespace machine_test {

namespace {

const TaskHint kHints[] = {
    {"第四套", TaskKind::BasicOperation,
     {"第1处错误：语句obj.setX(20)；错误。因为类MyClass的对象obj被声明为常对象，因此，不允许修改常对象的成员变量。",
      "第2处错误：语句obj.print()；错误。因为类的对象被声明为常对象，因此，不是常成员函数就不能访问常对象的成员变量。虽然成员函数print()中没有修改类的对象，但是它存在修改类的成员变量的可能性。",
      "答案：修改程序时可以去掉类对象定义时的const关键字。"}},
    {"第五套", TaskKind::ComprehensiveApplication,
     {"分析：本题主要考查考生对于类的数据成员定义与成员函数构造的掌握，其中（3）使用了参数列表进行变量赋值，（4）使用作用域符：：调用基类print函数。",
      "答案：（1）double r;double area;\r\n"
      "(2)circle(){ r=0;}\r\n"
      "(3)column(double radius,double height):circle(radius){ h=height;}\r\n"
      "(4)circle::print();cout<<″h=″<<h<<″″<<″vol″<<area*h<<end1;"}},
};

}  // namespace

std::span<const TaskHint> taskHints() { return kHints; }

std::string hintDisplay(std::string_view setName, std::optional<TaskKind> activeTab) {
    std::array<std::string_view, HintSlots> slots{};
    for (const TaskHint& h : kHints) {
        if (h.key != setName || h.tab != activeTab) continue;
        for (size_t i = 0; i < h.texts.size(); ++i) slots[1 + i] = h.texts[i];
        break;
    }
    return joinSlots(slots);
}

}  // namespace machine_test
