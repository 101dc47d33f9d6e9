// Recording platform for window tests: messages are recorded, never shown,
// and doEvents lets Qt's pending events run as the program's platform does
// (input only while a run holds it, to be thrown away).
#pragma once

#include "tests/support/core/RecordingPlatform.h"

#include <functional>

class UiTestPlatform : public platform::RecordingPlatform {
public:
    void doEvents() override;

    // Run at every doEvents, before and after the events (a test may make a
    // run last, queue input during it, or see what the events did).
    std::function<void()> pendantEvenements;
    std::function<void()> apresEvenements;
};
