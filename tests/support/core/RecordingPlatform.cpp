/*
 * Implements the test platform by appending each user-visible event to log, and hands out progress
 * windows that write into the same log and keep progressWindowsOpen in step with their lifetimes.
 */
#include "tests/support/core/RecordingPlatform.h"

namespace platform {
namespace {

class RecordingProgress final : public ProgressWindow {
public:
    // The window holds a reference to its platform, so the platform must outlive every window it
    // creates.
    explicit RecordingProgress(RecordingPlatform& owner) : owner(owner) { ++owner.progressWindowsOpen; }
    ~RecordingProgress() override { --owner.progressWindowsOpen; }
    void setMessage(const std::string& text) override { owner.log.push_back("progress:" + text); }
    void show() override { owner.log.push_back("progress-show"); }
    // Refresh is left out of the log.
    void refresh() override {}
    void hide() override { owner.log.push_back("progress-hide"); }

private:
    RecordingPlatform& owner;
};

} // namespace

RecordingPlatform::RecordingPlatform() = default;
RecordingPlatform::~RecordingPlatform() = default;

void RecordingPlatform::messageBox(const std::string& text)
{
    messages.push_back(text);
    log.push_back("message:" + text);
}

void RecordingPlatform::beep()
{
    ++beeps;
    log.push_back("beep");
}

void RecordingPlatform::doEvents()
{
    ++eventsRun;
    log.push_back("events");
}

std::unique_ptr<ProgressWindow> RecordingPlatform::createProgressWindow()
{
    return std::make_unique<RecordingProgress>(*this);
}

void RecordingPlatform::setCursor(Cursor c)
{
    cursor = c;
    log.push_back(c == Cursor::Wait ? "cursor:wait" : "cursor:arrow");
}

// Returns the current value and then advances it: with tickValue 0 and tickStep 5, calls give 0,
// 5, 10.
std::int64_t RecordingPlatform::ticks()
{
    std::int64_t t = tickValue;
    tickValue += tickStep;
    return t;
}

// progressWindowsOpen, cursor, tick settings, separator, language and memory size are left as they
// are.
void RecordingPlatform::clear()
{
    messages.clear();
    log.clear();
    beeps = 0;
    eventsRun = 0;
}

} // namespace platform
