#include "model/TravailLong.h"
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

platform::RecordingPlatform& recorder() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

TEST(TravailLong, ALongComputationLetsEventsRunAndAShortOneDoesNot)
{
    recorder().clear();
    bool fait = false;
    TravailLong::Executer([&fait] { fait = true; });
    EXPECT_TRUE(fait);
    EXPECT_EQ(recorder().eventsRun, 0);

    // 400 ms: events from 100 ms on, every 50 ms.
    TravailLong::Executer([] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); });
    EXPECT_GE(recorder().eventsRun, 3);
}

TEST(TravailLong, AnExceptionComesBackToTheCaller)
{
    EXPECT_THROW(TravailLong::Executer([] { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_THROW(TravailLong::Executer([] { throw std::runtime_error("x"); }), std::runtime_error);
}

} // namespace
