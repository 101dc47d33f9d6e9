/*
 * Tests that a ScopedRecordingPlatform installs itself as platform::get() for its lifetime, logs
 * each call as text in call order, counts beeps and open progress windows, and puts the previous
 * platform back when it goes out of scope.
 */
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

TEST(Platform, RecorderKeepsEverythingInOrderAndRestoresThePrevious)
{
    platform::Platform* before = &platform::get();
    {
        platform::ScopedRecordingPlatform rec;
        EXPECT_EQ(&platform::get(), &rec);
        platform::get().beep();
        platform::get().messageBox("Hello");
        auto w = platform::get().createProgressWindow();
        w->setMessage("Stage 1");
        EXPECT_EQ(rec.progressWindowsOpen, 1);
        // Destroying the progress window is what brings the open count back to 0; its message has
        // already been logged as "progress:Stage 1".
        w.reset();
        EXPECT_EQ(rec.progressWindowsOpen, 0);
        std::vector<std::string> expected{"beep", "message:Hello", "progress:Stage 1"};
        EXPECT_EQ(rec.log, expected);
        EXPECT_EQ(rec.beeps, 1);
    }
    EXPECT_EQ(&platform::get(), before);
}
