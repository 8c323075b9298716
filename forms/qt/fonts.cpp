#include "forms/qt/fonts.h"

#include <QFontInfo>
#include <map>
#include <string>

#include "forms/qt/text.h"

namespace forms::qt {

QString installedFace(const std::string& face) {
    static const std::map<std::string, const char*> kStandIns = {
        {"宋体", "AR PL UMing CN"},
        {"新宋体", "AR PL UMing CN"},
        {"楷体_GB2312", "AR PL UKai CN"},
        {"楷体", "AR PL UKai CN"},
        {"黑体", "WenQuanYi Zen Hei"},
        {"隶书", "AR PL UKai CN"},
    };
    auto it = kStandIns.find(face);
    return it != kStandIns.end() ? QString::fromUtf8(it->second) : qs(face);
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
