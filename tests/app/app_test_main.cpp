// The tests run inside the program's own application object, on the
// offscreen platform, with the profile kept away from the user's and from
// every other test process: ctest runs the cases side by side, and one
// case's profile must not turn up in another's.
#include <gtest/gtest.h>

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/korvel_app.h"

int main(int argc, char** argv)
{
    // Test discovery runs the program at build time, before ctest sets it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir profile;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.path());
    testing::InitGoogleTest(&argc, argv);
    CKorvelApp app(argc, argv);
    // Windows open and close all through the run; the program must not quit.
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
