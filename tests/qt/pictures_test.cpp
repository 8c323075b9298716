// The built-in pictures: each paints all of its own size, the full-window ones
// are as large as their windows and carry plates under the action labels, and
// the training menu's links are drawn underlined.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <set>

#include "app/module1.h"
#include "forms/application.h"
#include "forms/qt/pictures.h"
#include "forms/qt/qt_host.h"
#include "support/fake_platform.h"

namespace {

using forms::qt::paintPicture;
using forms::qt::pictureSize;

const QColor kUnpainted(1, 2, 3);

QImage painted(const std::string& name) {
    QImage img(pictureSize(name), QImage::Format_ARGB32);
    img.fill(kUnpainted);
    QPainter p(&img);
    EXPECT_TRUE(paintPicture(p, name, img.rect())) << name;
    return img;
}

class NamedPicture : public ::testing::TestWithParam<std::string> {};

TEST_P(NamedPicture, PaintsAllOfItsSizeWithMoreThanOneColour) {
    ASSERT_FALSE(pictureSize(GetParam()).isEmpty()) << GetParam() << " is not built in";
    const QImage img = painted(GetParam());
    std::set<QRgb> colours;
    int holes = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            colours.insert(img.pixel(x, y));
            if (img.pixelColor(x, y) == kUnpainted) ++holes;
        }
    EXPECT_EQ(holes, 0);
    EXPECT_GT(colours.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Pictures, NamedPicture,
                         ::testing::Values("training_banner", "tile15", "machine_start", "machine_login",
                                           "machine_notice"));

TEST(Pictures, UnknownNameDrawsNothing) {
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(kUnpainted);
    QPainter p(&img);
    EXPECT_FALSE(paintPicture(p, "no_such_picture", img.rect()));
    EXPECT_TRUE(pictureSize("no_such_picture").isEmpty());
    p.end();
    EXPECT_EQ(img.pixelColor(10, 10), kUnpainted);
}

// Every picture a window or control names is one the renderer can draw.
TEST(Pictures, EveryPictureTheWindowsNameIsBuiltIn) {
    testing_support::FakePlatform fake;
    forms::Application app(fake);
    app::registerWindows(app);
    for (const std::string& name : app.formNames()) {
        const forms::WindowLayout& l = app.form(name).windowLayout();
        if (!l.picture.empty()) {
            EXPECT_FALSE(pictureSize(l.picture).isEmpty()) << name << ": " << l.picture;
        }
        for (const forms::ControlSpec& c : l.controls) {
            if (c.picture.empty()) continue;
            EXPECT_FALSE(pictureSize(c.picture).isEmpty()) << name << "." << c.name;
        }
    }
}

struct Plate {
    const char* form;
    const char* label;
};

void PrintTo(const Plate& p, std::ostream* os) { *os << p.form << "." << p.label; }

class ActionPlate : public ::testing::TestWithParam<Plate> {};

// A full-window picture is the window's size, and each action label lies on a
// plate of its own back colour: the picture's colour just outside the label is the label's.
TEST_P(ActionPlate, LabelLiesOnAPlateOfItsColour) {
    testing_support::FakePlatform fake;
    forms::Application app(fake);
    app::registerWindows(app);
    const forms::WindowLayout& l = app.form(GetParam().form).windowLayout();
    ASSERT_EQ(pictureSize(l.picture) * 15, QSize(l.clientWidth, l.clientHeight));
    const forms::ControlSpec* label = nullptr;
    for (const forms::ControlSpec& c : l.controls)
        if (c.name == GetParam().label) label = &c;
    ASSERT_NE(label, nullptr);

    const QImage img = painted(l.picture);
    const QColor back(label->back & 0xFF, (label->back >> 8) & 0xFF, (label->back >> 16) & 0xFF);
    const int left = label->left / 15, top = label->top / 15;
    const int right = (label->left + label->width) / 15, bottom = (label->top + label->height) / 15;
    const int midX = (left + right) / 2, midY = (top + bottom) / 2;
    EXPECT_EQ(img.pixelColor(left - 4, midY), back) << "left of the label";
    EXPECT_EQ(img.pixelColor(right + 4, midY), back) << "right of the label";
    EXPECT_EQ(img.pixelColor(midX, top - 3), back) << "above the label";
    EXPECT_EQ(img.pixelColor(midX, bottom + 3), back) << "below the label";
}

INSTANTIATE_TEST_SUITE_P(Pictures, ActionPlate,
                         ::testing::Values(Plate{"Form12", "Label1"}, Plate{"Form12", "Label2"},
                                           Plate{"Form14", "Label1"}, Plate{"Form14", "Label2"},
                                           Plate{"Form15", "Label1"}),
                         [](const auto& info) {
                             return std::string(info.param.form) + "_" + info.param.label;
                         });

// The longest run of dark pixels along any one row.
int longestDarkRun(const QImage& img) {
    int longest = 0;
    for (int y = 0; y < img.height(); ++y) {
        int run = 0;
        for (int x = 0; x < img.width(); ++x) {
            run = qGray(img.pixel(x, y)) < 160 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// The two links of the training menu are underlined: one unbroken stroke
// runs under most of their text, which no glyph of theirs has.
TEST(Pictures, TrainingMenuLinksAreDrawnUnderlined) {
    testing_support::FakePlatform fake;
    forms::Application app(fake);
    app::registerWindows(app);
    forms::qt::QtPlatform qtPlatform{forms::IniSettings{}};
    forms::qt::QtHost host(app, qtPlatform);
    forms::Form& menu = app.form("Form59");
    app.dispatch([&] { menu.show(); });
    host.sync();
    QWidget* window = host.windowOf(menu);
    ASSERT_NE(window, nullptr);
    for (const char* name : {"Label2", "Label5"}) {
        QWidget* link = window->findChild<QWidget*>(name);
        ASSERT_NE(link, nullptr) << name;
        EXPECT_TRUE(link->font().underline()) << name;
        EXPECT_GT(longestDarkRun(link->grab().toImage()), link->width() / 2) << name;
    }
}

}  // namespace
