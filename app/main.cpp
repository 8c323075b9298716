// The program: the windows, rendered with Qt.
#include <QApplication>

#include "app/module1.h"
#include "forms/application.h"
#include "forms/qt/qt_host.h"
#include "forms/settings.h"

// Settings are read into the platform before the windows are registered, and the title comes from
// the main window's layout before the host exists. StartUp goes through dispatch, and run()
// supplies the exit code.
int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    forms::qt::QtPlatform platform(forms::IniSettings::readFile(forms::settingsPath("rank2cpp")));
    forms::Application application(platform);
    app::registerWindows(application);
    platform.setProgramTitle(QString::fromStdString(app::programTitle(application)));
    forms::qt::QtHost host(application, platform);
    application.dispatch([&] { app::StartUp(application); });
    return host.run();
}
