// Entry point of the core tests: every test runs with a recording platform
// installed, so no message box ever waits for a user.
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    platform::RecordingPlatform recorder;
    platform::install(&recorder);
    int rc = RUN_ALL_TESTS();
    platform::install(nullptr);
    return rc;
}
