// The tests run inside the program's own application object, on the
// offscreen platform, with the profile kept away from the user's.
#include <gtest/gtest.h>

#include <QStandardPaths>

#include "app/korvel_app.h"

int main(int argc, char** argv)
{
    // Test discovery runs the program at build time, before ctest sets it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleTest(&argc, argv);
    CKorvelApp app(argc, argv);
    // Windows open and close all through the run; the program must not quit.
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
