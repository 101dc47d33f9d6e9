// What the core needs of the desktop. The Qt program installs its own
// implementation at start; tests install a RecordingPlatform. Until one is
// installed, a silent implementation answers (no messages, no events).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

enum class Cursor { Arrow, Wait };

// A small window with one line of text that long operations write their
// stage into. Created per run, hidden at its end.
class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    virtual void setMessage(const std::string& text) = 0;
    virtual void show() = 0;
    virtual void refresh() = 0;
    virtual void hide() = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Modal message box showing text (UTF-8). A "\r" or "\n" starts a new
    // line. The caller beeps first when the message is an error.
    virtual void messageBox(const std::string& text) = 0;
    virtual void beep() = 0;
    // Lets pending events run (never user input: a solve or a mesh must not
    // be re-entered or have its problem changed under it).
    virtual void doEvents() = 0;
    virtual std::unique_ptr<ProgressWindow> createProgressWindow() = 0;
    virtual void setCursor(Cursor cursor) = 0;
    // Tick counter, 60 ticks per second.
    virtual std::int64_t ticks() = 0;
    // Decimal separator of the user's locale: '.' or ','.
    virtual char decimalSeparator() = 0;
    // The user's language as a two-letter code: "en", "fr", ...
    virtual std::string language() = 0;
    // Bytes of physical memory the machine has; 0 when it cannot be known.
    virtual std::int64_t physicalMemory() = 0;
};

// The machine's physical memory as the operating system reports it, in
// bytes; 0 when it does not say.
std::int64_t systemPhysicalMemory();

// The installed platform (never null).
Platform& get();
// Installs p (not owned; nullptr restores the silent default). Returns the
// previous one.
Platform* install(Platform* p);

} // namespace platform
