// A platform for tests: keeps every message, beep, progress text and cursor
// change in one event log, in order, so a test can assert on what a user
// would have seen and heard. Ticks and locale are set by the test.
#pragma once

#include "platform/Platform.h"

#include <string>
#include <vector>

namespace platform {

class RecordingPlatform : public Platform {
public:
    RecordingPlatform();
    ~RecordingPlatform() override;

    void messageBox(const std::string& text) override;
    void beep() override;
    void doEvents() override;
    std::unique_ptr<ProgressWindow> createProgressWindow() override;
    void setCursor(Cursor cursor) override;
    std::int64_t ticks() override;
    char decimalSeparator() override { return separator; }
    std::string language() override { return lang; }
    std::int64_t physicalMemory() override { return memoryBytes; }

    void clear();
    // Messages only, in order.
    std::vector<std::string> messages;
    // Everything, in order: "beep", "message:<text>", "progress:<text>",
    // "progress-show", "progress-hide", "cursor:wait", "cursor:arrow",
    // "events".
    std::vector<std::string> log;
    int beeps = 0;
    int eventsRun = 0;
    int progressWindowsOpen = 0; // created and not yet destroyed
    std::int64_t tickValue = 0;
    std::int64_t tickStep = 0; // added to tickValue at each ticks() call
    char separator = '.';
    std::string lang = "en";
    std::int64_t memoryBytes = 0; // unknown, unless a test sets it
    Cursor cursor = Cursor::Arrow;
};

// Installs a RecordingPlatform for the lifetime of the object and restores
// the previous platform afterwards.
class ScopedRecordingPlatform : public RecordingPlatform {
public:
    ScopedRecordingPlatform() : previous(install(this)) {}
    ~ScopedRecordingPlatform() override { install(previous); }
    ScopedRecordingPlatform(const ScopedRecordingPlatform&) = delete;
    ScopedRecordingPlatform& operator=(const ScopedRecordingPlatform&) = delete;

private:
    Platform* previous;
};

} // namespace platform
