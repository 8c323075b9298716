/*
 * Provides desktop services through Qt. Addresses go to QDesktopServices, programs start detached
 * through QProcess, and message boxes are QMessageBox dialogs built from the model's Message.
 * messageBox first runs the hook given to setBeforeModal, so the windows behind the box are
 * current. It shows the program title when the message has none and maps the button pressed back
 * to the model's Answer. Folders, randomness and settings come from SystemPlatform.
 */
#include "forms/qt/qt_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QAbstractButton>
#include <QUrl>

#include "forms/qt/text.h"

namespace forms::qt {

namespace {

QMessageBox::Icon toQIcon(forms::Icon i) {
    switch (i) {
    case forms::Icon::Information: return QMessageBox::Information;
    case forms::Icon::Question: return QMessageBox::Question;
    case forms::Icon::Exclamation: return QMessageBox::Warning;
    case forms::Icon::Critical: return QMessageBox::Critical;
    // None leaves the switch and gets NoIcon below, the same as any value not listed.
    case forms::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QtPlatform::QtPlatform(forms::IniSettings settings) : SystemPlatform(std::move(settings)) {}

void QtPlatform::openAddress(const std::string& address) {
    // Fire and forget: the program shows nothing when no browser or mail program answers.
    QDesktopServices::openUrl(QUrl::fromUserInput(qs(address)));
}

bool QtPlatform::startProgram(const std::string& path, const std::vector<std::string>& args,
                              const std::string& workingDir) {
    QStringList arguments;
    for (const std::string& a : args) arguments << qs(a);
    // Started directly, never through a shell.
    return QProcess::startDetached(qs(path), arguments, qs(workingDir));
}

forms::Answer QtPlatform::messageBox(const forms::Message& m) {
    if (beforeModal_) beforeModal_();
    const QString title = m.title.empty() ? programTitle_ : qs(m.title);
    // The box's parent is the active window, so the box is modal over it. With no active window,
    // the box has no parent.
    QMessageBox box(toQIcon(m.icon), title, qs(m.text), QMessageBox::NoButton, QApplication::activeWindow());
    // Plain text format makes characters that look like markup show exactly as written.
    box.setTextFormat(Qt::PlainText);
    switch (m.buttons) {
    case forms::Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        // On an OK-only box, Escape answers OK.
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case forms::Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case forms::Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    }
    // A default answer given in the message replaces the default chosen for the button set above.
    if (m.defaultAnswer) {
        switch (*m.defaultAnswer) {
        case forms::Answer::Ok: box.setDefaultButton(QMessageBox::Ok); break;
        case forms::Answer::Cancel: box.setDefaultButton(QMessageBox::Cancel); break;
        case forms::Answer::Yes: box.setDefaultButton(QMessageBox::Yes); break;
        case forms::Answer::No: box.setDefaultButton(QMessageBox::No); break;
        }
    }
    // The program speaks Chinese whatever the desktop's language.
    const std::pair<QMessageBox::StandardButton, const char*> kCaptions[] = {
        {QMessageBox::Ok, "确定"}, {QMessageBox::Cancel, "取消"}, {QMessageBox::Yes, "是(&Y)"}, {QMessageBox::No, "否(&N)"}};
    // button returns null for a button the box lacks, so only the buttons present are renamed. The
    // & before Y and N gives those buttons Alt shortcuts.
    for (const auto& [which, caption] : kCaptions)
        if (QAbstractButton* b = box.button(which)) b->setText(QString::fromUtf8(caption));
    // OK, and any result not listed here, fall through to the return below.
    switch (box.exec()) {
    case QMessageBox::Cancel: return forms::Answer::Cancel;
    case QMessageBox::Yes: return forms::Answer::Yes;
    case QMessageBox::No: return forms::Answer::No;
    default: break;
    }
    // A Yes/No box cannot be closed without an answer; anything else is OK.
    return m.buttons == forms::Buttons::YesNo ? forms::Answer::Yes : forms::Answer::Ok;
}

}  // namespace forms::qt
