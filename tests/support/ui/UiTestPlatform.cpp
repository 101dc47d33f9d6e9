/*
 * Each doEvents runs the recording platform's step, then pendantEvenements, then
 * RetenueSaisie::LaisserPasser, then apresEvenements, skipping hooks that are unset.
 */
#include "tests/support/ui/UiTestPlatform.h"

#include "ui/services/RetenueSaisie.h"

void UiTestPlatform::doEvents()
{
    RecordingPlatform::doEvents();
    if (pendantEvenements)
        pendantEvenements();
    RetenueSaisie::LaisserPasser();
    if (apresEvenements)
        apresEvenements();
}
