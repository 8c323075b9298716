// The program's start, exactly as app/main.cpp does it, ending after the main
// window's first paint.
#include <QApplication>

#include "app/module1.h"
#include "first_paint.h"
#include "forms/application.h"
#include "forms/qt/qt_host.h"
#include "forms/settings.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    forms::qt::QtPlatform platform(forms::IniSettings::readFile(forms::settingsPath("rank2cpp")));
    forms::Application application(platform);
    app::registerWindows(application);
    platform.setProgramTitle(QString::fromStdString(app::programTitle(application)));
    forms::qt::QtHost host(application, platform);
    application.dispatch([&] { app::StartUp(application); });
    // The main window is the one the start showed.
    QuitAfterFirstPaint quit([&]() -> QWidget* {
        for (forms::Form* f : application.createdForms())
            if (f->shownState()) return host.windowOf(*f);
        return nullptr;
    });
    return host.run();
}
