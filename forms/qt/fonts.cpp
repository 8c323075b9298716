#include "forms/qt/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <array>
#include <map>
#include <string>

#include "forms/qt/text.h"

namespace forms::qt {

namespace {

// A face the layouts name: the family names it is installed under, best
// first (its Chinese and its Latin name, then a face of the same design), and
// the Debian face that stands in when none of them is installed.
struct FaceChoice {
    std::array<const char*, 4> names;
    const char* standIn;
};

const std::map<std::string, FaceChoice>& faceChoices() {
    static const std::map<std::string, FaceChoice> kFaces = {
        {"宋体", {{"宋体", "SimSun"}, "AR PL UMing CN"}},
        {"新宋体", {{"新宋体", "NSimSun"}, "AR PL UMing CN"}},
        {"楷体_GB2312", {{"楷体_GB2312", "KaiTi_GB2312", "楷体", "KaiTi"}, "AR PL UKai CN"}},
        {"楷体", {{"楷体", "KaiTi", "楷体_GB2312", "KaiTi_GB2312"}, "AR PL UKai CN"}},
        {"黑体", {{"黑体", "SimHei"}, "WenQuanYi Zen Hei"}},
        {"隶书", {{"隶书", "LiSu"}, "AR PL UKai CN"}},
    };
    return kFaces;
}

// Installed under exactly this family name: not a face the font configuration
// would merely substitute for it.
bool installed(const QString& family) { return QFontDatabase::families().contains(family, Qt::CaseInsensitive); }

QString resolveFace(const std::string& face) {
    auto it = faceChoices().find(face);
    if (it == faceChoices().end()) return qs(face);
    for (const char* name : it->second.names)
        if (name && installed(QString::fromUtf8(name))) return QString::fromUtf8(name);
    return QString::fromUtf8(it->second.standIn);
}

}  // namespace

QString installedFace(const std::string& face) {
    // Every control's refresh asks; the answer changes only with the installed fonts.
    static std::map<std::string, QString> resolved;
    static bool watching = false;
    if (!watching && qGuiApp) {
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { resolved.clear(); });
        watching = true;
    }
    auto it = resolved.find(face);
    if (it == resolved.end()) it = resolved.emplace(face, resolveFace(face)).first;
    return it->second;
}

QFont toQFont(const forms::Font& own, const forms::Font& window) {
    const bool inherits = own.face.empty() && own.size <= 0;
    QFont f(installedFace(own.face.empty() ? window.face : own.face));
    f.setPointSizeF(own.size > 0 ? own.size : window.size);
    f.setBold(own.bold || (inherits && window.bold));
    f.setUnderline(own.underline || (inherits && window.underline));
    // The stand-in faces carry no hints of their own: auto-hinting every CJK
    // glyph was most of the cost of painting the first window, for no visible gain.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

int lineHeight(const QFont& f) { return QFontInfo(f).pixelSize(); }

}  // namespace forms::qt
