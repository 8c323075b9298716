// The program's own windows, registered on a fresh application with the fake
// platform and rendered by a QtHost.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "app/module1.h"
#include "forms/application.h"
#include "forms/qt/qt_host.h"
#include "support/fake_platform.h"

namespace qt_tests {

struct TheProgram {
    TheProgram() : app(fake), qtPlatform(forms::IniSettings{}), host(app, qtPlatform) {
        app::registerWindows(app);
        qtPlatform.setProgramTitle(QString::fromStdString(app::programTitle(app)));
    }

    // Shows a window as a handler would and renders it; its Qt window, or null.
    QWidget* show(const std::string& name) {
        forms::Form& form = app.form(name);
        app.dispatch([&] { form.show(); });
        host.sync();
        return host.windowOf(form);
    }

    testing_support::FakePlatform fake;
    forms::Application app;
    forms::qt::QtPlatform qtPlatform;
    forms::qt::QtHost host;
};

// Every window the program registers, whoever adds it.
inline std::vector<std::string> registeredWindowNames() {
    testing_support::FakePlatform fake;
    forms::Application app(fake);
    app::registerWindows(app);
    return app.formNames();
}

}  // namespace qt_tests
