// The two chapter quiz windows: what sets them apart.
#include "forms/application.h"
#include "quiz/quiz_window.h"

namespace quiz {

using namespace forms;
using training::ChapterGroup;

namespace {

// Fields follow QuizWindowKind's order: group, other window, question box, first-question tip,
// width, height, border, then the nine positions from bannerTop to backTop.
const QuizWindowKind kForm4 = {
    ChapterGroup::Cpp, "Form48", "Text2", "请单击“下一题”按钮",
    11655, 7920, Border::FixedSingle,
    120, 960, 1080, 2400, 4920, 1920, 6720, 6840, 7440,
};

const QuizWindowKind kForm48 = {
    ChapterGroup::Foundation, "Form4", "Text1", "请单击“下一题”按钮！",
    11640, 7770, Border::Sizable,
    0, 840, 960, 2160, 4680, 1800, 6600, 6720, 7320,
};

}  // namespace

// Each kind names the other as otherWindow, so a chapter can be handed over in either direction.
void registerQuizWindows(Application& a) {
    a.registerForm<QuizWindow>("Form4", kForm4);
    a.registerForm<QuizWindow>("Form48", kForm48);
}

}  // namespace quiz
