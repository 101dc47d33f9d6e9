#include "model/TravailLong.h"
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono;

// Tells a computation on the worker thread how many times the caller has
// let events run.
class PlateformeTours : public platform::ScopedRecordingPlatform {
public:
    void doEvents() override
    {
        ScopedRecordingPlatform::doEvents();
        ++tours;
    }
    std::atomic<int> tours{0};
};

TEST(TravailLong, ALongComputationLetsEventsRunAndAShortOneDoesNot)
{
    PlateformeTours pf;
    // Events run only once a computation has lasted 100 ms (which a busy
    // machine may make even this one do).
    bool fait = false;
    const auto debut = steady_clock::now();
    TravailLong::Executer([&fait] { fait = true; });
    const auto duree = steady_clock::now() - debut;
    EXPECT_TRUE(fait);
    EXPECT_TRUE(pf.tours == 0 || duree >= milliseconds(100)) << pf.tours << " turns";

    // A computation that goes on until the caller has let events run three
    // times meanwhile. Should the caller never do it, the computation gives
    // up after a minute, so that the test fails rather than hangs.
    const int avant = pf.tours;
    bool vus = false;
    TravailLong::Executer([&] {
        const auto limite = steady_clock::now() + minutes(1);
        while (pf.tours - avant < 3 && steady_clock::now() < limite)
            std::this_thread::sleep_for(milliseconds(1));
        vus = pf.tours - avant >= 3;
    });
    EXPECT_TRUE(vus);
}

TEST(TravailLong, AnExceptionComesBackToTheCaller)
{
    EXPECT_THROW(TravailLong::Executer([] { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_THROW(TravailLong::Executer([] { throw std::runtime_error("x"); }), std::runtime_error);
}

} // namespace
