/*
 * Runs the tests under one QApplication on an offscreen display of fixed size.
 */
#include "ui/icons.h"

#include <QApplication>
#include <QTemporaryFile>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // The screen of the smallest desk that the application is made for.
    QTemporaryFile screens;
    if (!screens.open() ||
        screens.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1366, "height": 768}]})") < 0)
        return EXIT_FAILURE;
    // Closing writes the text out; the file itself stays until main returns. Qt reads the
    // variables below when QApplication is constructed, so they come first.
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    vask::applyLook();
    return RUN_ALL_TESTS();
}
