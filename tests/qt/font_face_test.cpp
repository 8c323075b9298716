// A face the layouts name is used wherever it is installed, under its Chinese
// or its Latin family name; the Debian stand-in only where it is not. The
// installed face is an ordinary TrueType font renamed for the test.
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtEndian>

#include "qt_world.h"

namespace qt_tests {
namespace {

// Some TrueType font of the machine (a single font, not a collection).
QByteArray anyTrueTypeFont() {
    QDirIterator it("/usr/share/fonts", {"*.ttf"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) return f.readAll();
    }
    return {};
}

void put16(QByteArray& b, int v) {
    b.append(char((v >> 8) & 0xFF));
    b.append(char(v & 0xFF));
}

// `ttf` with its name table replaced: family `latin` in English, `chinese` in Chinese (PRC).
QByteArray renamed(QByteArray ttf, const QString& latin, const QString& chinese) {
    struct Name {
        int language, id;
        QString text;
    };
    const Name names[] = {{0x0409, 1, latin}, {0x0409, 2, "Regular"}, {0x0409, 4, latin},
                          {0x0409, 6, QString(latin).remove(' ')}, {0x0804, 1, chinese}, {0x0804, 2, "Regular"}};
    const int count = int(std::size(names));
    QByteArray table, strings;
    put16(table, 0);
    put16(table, count);
    put16(table, 6 + 12 * count);
    for (const Name& n : names) {
        QByteArray utf16;
        for (QChar c : n.text) put16(utf16, c.unicode());
        put16(table, 3);  // Windows, Unicode BMP
        put16(table, 1);
        put16(table, n.language);
        put16(table, n.id);
        put16(table, int(utf16.size()));
        put16(table, int(strings.size()));
        strings += utf16;
    }
    table += strings;
    // Appended at the end; the directory entry of "name" points there.
    while (ttf.size() % 4) ttf.append('\0');
    const quint32 offset = quint32(ttf.size());
    ttf += table;
    const int tables = qFromBigEndian<quint16>(ttf.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        char* record = ttf.data() + 12 + 16 * i;
        if (QByteArray(record, 4) != "name") continue;
        qToBigEndian<quint32>(offset, record + 8);
        qToBigEndian<quint32>(quint32(table.size()), record + 12);
    }
    return ttf;
}

// A font installed for the length of a test.
class InstalledFont {
public:
    InstalledFont(const QString& latin, const QString& chinese) {
        id_ = QFontDatabase::addApplicationFontFromData(renamed(anyTrueTypeFont(), latin, chinese));
    }
    ~InstalledFont() {
        if (id_ >= 0) QFontDatabase::removeApplicationFont(id_);
    }
    bool ok() const { return id_ >= 0; }

private:
    int id_ = -1;
};

struct RealFace {
    const char* named;   // in the layout
    const char* latin;   // the installed font's family names
    const char* chinese;
    const char* used;
};

void PrintTo(const RealFace& c, std::ostream* os) { *os << c.named << " with " << c.latin; }

class RealFaces : public QtWorld, public ::testing::WithParamInterface<RealFace> {};

TEST_P(RealFaces, AnInstalledFaceIsUsedAndTheStandInOnlyWithoutIt) {
    const RealFace& c = GetParam();
    Sample& s = shown();
    const auto faceOfLabel = [&] {
        // A change of face reaches the widget on the next refresh.
        app.dispatch([&] { s.ctl("Label1").setFontName(c.named); });
        host.sync();
        const QString face = QFontInfo(widget("Label1")->font()).family();
        app.dispatch([&] { s.ctl("Label1").setFontName("Arial"); });
        host.sync();
        return face;
    };
    const QString standIn = faceOfLabel();
    {
        InstalledFont font(c.latin, c.chinese);
        ASSERT_TRUE(font.ok()) << "no TrueType font to rename";
        EXPECT_EQ(faceOfLabel(), QString(c.used));
    }
    EXPECT_EQ(faceOfLabel(), standIn);
    EXPECT_NE(standIn, QString(c.used));
}

INSTANTIATE_TEST_SUITE_P(Look, RealFaces,
                         ::testing::Values(RealFace{"宋体", "SimSun", "宋体", "SimSun"},
                                           RealFace{"黑体", "SimHei", "黑体", "SimHei"},
                                           RealFace{"隶书", "LiSu", "隶书", "LiSu"},
                                           // A font known by its Chinese name alone.
                                           RealFace{"宋体", "宋体", "宋体", "宋体"},
                                           // The same design under its newer name.
                                           RealFace{"楷体_GB2312", "KaiTi", "楷体", "KaiTi"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace qt_tests
