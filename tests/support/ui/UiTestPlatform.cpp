#include "tests/support/ui/UiTestPlatform.h"

#include "app/RetenueSaisie.h"

void UiTestPlatform::doEvents()
{
    RecordingPlatform::doEvents();
    if (pendantEvenements)
        pendantEvenements();
    RetenueSaisie::LaisserPasser();
}
