// Recording platform for window tests: messages are recorded, never shown,
// and doEvents runs Qt's pending non-input events.
#pragma once

#include "tests/support/core/RecordingPlatform.h"

class UiTestPlatform : public platform::RecordingPlatform {
public:
    void doEvents() override;
};
