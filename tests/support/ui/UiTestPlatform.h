// Recording platform for window tests: messages are recorded, never shown,
// and doEvents lets Qt's pending events run as the program's platform does
// (input only while a run holds it, to be thrown away).
#pragma once

#include "tests/support/core/RecordingPlatform.h"

#include <functional>

class UiTestPlatform : public platform::RecordingPlatform {
public:
    void doEvents() override;

    // Runs at every doEvents, before the events (a test may make a run last
    // a given time, or queue input during it).
    std::function<void()> pendantEvenements;
};
