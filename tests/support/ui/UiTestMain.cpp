// Entry point of the window tests: a QApplication on the offscreen platform
// and a recording platform whose doEvents really runs Qt's pending events.
#include "tests/support/ui/UiTestPlatform.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    UiTestPlatform recorder;
    platform::install(&recorder);
    int rc = RUN_ALL_TESTS();
    platform::install(nullptr);
    return rc;
}
