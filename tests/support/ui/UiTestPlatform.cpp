#include "tests/support/ui/UiTestPlatform.h"

#include <QCoreApplication>

void UiTestPlatform::doEvents()
{
    RecordingPlatform::doEvents();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
