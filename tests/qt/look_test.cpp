// What a window looks like: colours in &HBBGGRR order, the classic system
// colours, installed stand-in fonts, geometry in twips, stacking, lines.
#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <set>

#include "app/module1.h"
#include "qt_world.h"

namespace qt_tests {
namespace {

QImage picture(QWidget* w) { return w->grab().toImage(); }

bool contains(const QImage& img, QColor c) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c) return true;
    return false;
}

struct PaintedColour {
    const char* what;
    Color model;
    QColor shown;
};

void PrintTo(const PaintedColour& c, std::ostream* os) { *os << c.what; }

class Colours : public QtWorld, public ::testing::WithParamInterface<PaintedColour> {};

// A label paints its back colour; the window its own.
TEST_P(Colours, LabelAndWindowBackColour) {
    Sample& s = shown();
    app.dispatch([&] {
        s.ctl("Label1").setBackColor(GetParam().model);
        s.setBackColor(GetParam().model);
    });
    host.sync();
    const QImage label = picture(widget("Label1"));
    EXPECT_EQ(label.pixelColor(label.width() - 3, label.height() - 3), GetParam().shown);  // clear of the text
    EXPECT_EQ(picture(window()).pixelColor(window()->width() - 3, window()->height() - 3), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Look, Colours,
                         ::testing::Values(PaintedColour{"red", 0x0000FF, QColor(255, 0, 0)},
                                           PaintedColour{"blue", 0xFF0000, QColor(0, 0, 255)},
                                           PaintedColour{"light yellow", 0x80FFFF, QColor(255, 255, 128)},
                                           PaintedColour{"button face", sys::ButtonFace, QColor(212, 208, 200)},
                                           PaintedColour{"window", sys::Window, QColor(255, 255, 255)},
                                           PaintedColour{"window text", sys::WindowText, QColor(0, 0, 0)}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(QtWorld, LabelTextInItsForeColour) {
    Sample& s = shown();
    app.dispatch([&] {
        s.ctl("Label1").setCaption("■■");
        s.ctl("Label1").setFontSize(14);
        s.ctl("Label1").setForeColor(0x00C000);
    });
    host.sync();
    EXPECT_TRUE(contains(picture(widget("Label1")), QColor(0, 192, 0)));
}

struct FaceCase {
    const char* face;
    const char* installed;
};

void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.face; }

class Faces : public QtWorld, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(Faces, NamedFaceResolvesToAnInstalledFace) {
    Sample& s = shown();
    app.dispatch([&] { s.ctl("Label1").setFontName(GetParam().face); });
    host.sync();
    EXPECT_EQ(QFontInfo(widget("Label1")->font()).family(), QString(GetParam().installed));
}

INSTANTIATE_TEST_SUITE_P(Look, Faces,
                         ::testing::Values(FaceCase{"宋体", "AR PL UMing CN"}, FaceCase{"楷体_GB2312", "AR PL UKai CN"},
                                           FaceCase{"黑体", "WenQuanYi Zen Hei"}, FaceCase{"隶书", "AR PL UKai CN"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The rows where runs of dark pixels begin: the strokes of "一" mark each line.
std::vector<int> inkRowStarts(const QImage& img) {
    std::vector<int> starts;
    bool before = false;
    for (int y = 0; y < img.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < img.width() && !ink; ++x) ink = qGray(img.pixel(x, y)) < 100;
        if (ink && !before) starts.push_back(y);
        before = ink;
    }
    return starts;
}

// Lines are one em apart (16 px at 12 points), as the layouts were measured;
// the stand-in faces' own spacing would push the last line out of a label.
TEST_F(QtWorld, LinesOfLabelsAndTextBoxesAreOneEmApart) {
    Sample& s = shown();
    app.dispatch([&] {
        for (const char* name : {"Label1", "Text1"}) {
            s.ctl(name).setFontName("楷体_GB2312");
            s.ctl(name).setFontSize(12);
            s.ctl(name).setText("一\r\n一\r\n一");
        }
        s.ctl("Label1").move(150, 150, 1500, 900);
    });
    host.sync();
    for (const char* name : {"Label1", "Text1"}) {
        QWidget* w = widget(name);
        if (auto* edit = qobject_cast<QAbstractScrollArea*>(w)) w = edit->viewport();
        const std::vector<int> rows = inkRowStarts(picture(w));
        ASSERT_EQ(rows.size(), 3u) << name;
        EXPECT_EQ(rows[1] - rows[0], 16) << name;
        EXPECT_EQ(rows[2] - rows[1], 16) << name;
    }
}

// A control without a font of its own takes the window's face and size.
TEST_F(QtWorld, ControlWithoutFontTakesTheWindowFont) {
    shown();
    const QFont f = widget("Command1")->font();
    EXPECT_EQ(QFontInfo(f).family(), QString("AR PL UMing CN"));
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 9.0);
}

// Geometry is relative to the container: an option at (150, 300) in a frame at (150, 1950).
TEST_F(QtWorld, FrameChildrenSitRelativeToTheFrame) {
    shown();
    QWidget* option = widget("Option1(1)");
    EXPECT_EQ(option->mapTo(window(), QPoint(0, 0)) - window()->findChild<QWidget*>("client")->pos(),
              QPoint(10 + 100, 130 + 20));
    EXPECT_EQ(option->size(), QSize(80, 20));
}

TEST_F(QtWorld, ClientSizeBelowTheMenuBar) {
    shown();
    auto* bar = window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(bar->height(), 10);
    EXPECT_EQ(window()->size(), QSize(400, 300 + bar->height()));
    EXPECT_EQ(window()->findChild<QWidget*>("client")->geometry(), QRect(0, bar->height(), 400, 300));
}

// Line1 runs from (150, 3300) to (3150, 3300): pixels (10, 220) to (210, 220), 2 wide, red.
TEST_F(QtWorld, LinePaintedOnItsContainer) {
    shown();
    const QImage client = picture(window()->findChild<QWidget*>("client"));
    EXPECT_EQ(client.pixelColor(100, 220), QColor(255, 0, 0));
    EXPECT_NE(client.pixelColor(100, 226), QColor(255, 0, 0));
    EXPECT_NE(client.pixelColor(230, 220), QColor(255, 0, 0));
}

TEST_F(QtWorld, BuiltInTipPictureIsDrawn) {
    shown();
    const QImage tip = picture(widget("Picture1"));
    EXPECT_EQ(tip.size(), QSize(16, 16));
    EXPECT_TRUE(contains(tip, QColor(Qt::white)));
    EXPECT_NE(tip.pixelColor(8, 2), tip.pixelColor(0, 0));  // the disc, not just the back colour
}

// Labels and lines lie beneath text boxes even when the layout lists them later.
class Overlap : public Form {
public:
    using Form::Form;

protected:
    WindowLayout layout() const override {
        WindowLayout w;
        w.clientWidth = 3000;
        w.clientHeight = 1500;
        w.controls = {
            textBox("Text1").at(0, 0, 1500, 600),
            label("Label1").at(750, 0, 1500, 600).backColor(0x0000FF),
            line("Line1", 0, 300, 3000, 300).foreColor(0x00FF00).thickness(3),
        };
        return w;
    }
};

TEST_F(QtWorld, LabelsAndLinesLieBeneathTextBoxes) {
    app.registerForm<Overlap>("Overlap");
    Form& f = app.form("Overlap");
    app.dispatch([&] { f.show(); });
    const QImage img = host.grab(f);
    EXPECT_EQ(img.pixelColor(75, 10), QColor(255, 255, 255));  // box over label
    EXPECT_EQ(img.pixelColor(120, 10), QColor(255, 0, 0));     // label alone
    EXPECT_EQ(img.pixelColor(120, 20), QColor(0, 255, 0));     // line over label
    EXPECT_EQ(img.pixelColor(75, 20), QColor(255, 255, 255));  // box over line
}

struct Frame {
    const char* form;
    bool fixedSize, maximise, titleBar, onTop;
};

void PrintTo(const Frame& f, std::ostream* os) { *os << f.form; }

class WindowFrames : public ::testing::TestWithParam<Frame> {};

// Fixed borders have a close button only and keep their size; a topmost window stays on top.
TEST_P(WindowFrames, BorderStyleOfRealWindows) {
    testing_support::FakePlatform fake;
    Application app(fake);
    app::registerWindows(app);
    forms::qt::QtPlatform qtPlatform{IniSettings{}};
    forms::qt::QtHost host(app, qtPlatform);
    Form& f = app.form(GetParam().form);
    app.dispatch([&] { f.show(); });
    host.sync();
    QWidget* w = host.windowOf(f);
    ASSERT_NE(w, nullptr);
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_EQ(w->minimumSize() == w->maximumSize(), GetParam().fixedSize);
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), GetParam().maximise);
    EXPECT_EQ(!flags.testFlag(Qt::FramelessWindowHint), GetParam().titleBar);
    EXPECT_EQ(flags.testFlag(Qt::WindowStaysOnTopHint), GetParam().onTop);
}

INSTANTIATE_TEST_SUITE_P(Look, WindowFrames,
                         ::testing::Values(Frame{"Form19", false, true, true, false},   // sizable
                                           Frame{"Form38", true, false, true, false},   // fixed dialog
                                           Frame{"Form46", true, false, true, false},   // fixed single
                                           Frame{"Form54", true, false, false, true}),  // none, topmost
                         [](const auto& info) { return std::string(info.param.form); });

// Of the real main window: 退出 is a graphical button whose face is &H0080FF, orange.
TEST(RealWindows, GraphicalButtonPaintsItsFace) {
    testing_support::FakePlatform fake;
    Application app(fake);
    app::registerWindows(app);
    forms::qt::QtPlatform qtPlatform{IniSettings{}};
    forms::qt::QtHost host(app, qtPlatform);
    app.dispatch([&] { app::StartUp(app); });
    host.sync();
    QWidget* main = host.windowOf(app.form("Form50"));
    ASSERT_NE(main, nullptr);
    auto* quit = main->findChild<QPushButton*>("Command3");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->text(), QString::fromUtf8("退出"));
    EXPECT_TRUE(contains(quit->grab().toImage(), QColor(255, 128, 0)));
}

}  // namespace
}  // namespace qt_tests
