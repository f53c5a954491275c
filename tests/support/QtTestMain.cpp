// Entry of the test programs that use widgets: one application object for
// all tests, always on the offscreen platform so that no test needs a display.
// The settings store is the toolkit's test store, and each test program has
// one of its own that it removes at its end (the tests run in parallel), so
// that no test reads what a person or another test left there.
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ChartFaces.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    LoadChartFaces();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
