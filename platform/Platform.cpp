/*
 * Holds the process-wide platform pointer, falling back to a do-nothing implementation that still
 * reports the real physical memory.
 */
#include "platform/Platform.h"

#include <unistd.h>

namespace platform {
namespace {

class SilentProgress final : public ProgressWindow {
public:
    void setMessage(const std::string&) override {}
    void show() override {}
    void refresh() override {}
    void hide() override {}
};

class SilentPlatform final : public Platform {
public:
    void messageBox(const std::string&) override {}
    void beep() override {}
    void doEvents() override {}
    std::unique_ptr<ProgressWindow> createProgressWindow() override { return std::make_unique<SilentProgress>(); }
    void setCursor(Cursor) override {}
    // Under the silent platform, time measured in ticks always comes out as zero.
    std::int64_t ticks() override { return 0; }
    char decimalSeparator() override { return '.'; }
    std::string language() override { return "en"; }
    std::int64_t physicalMemory() override { return systemPhysicalMemory(); }
};

SilentPlatform silent;
Platform* current = &silent;

} // namespace

Platform& get() { return *current; }

std::int64_t systemPhysicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGE_SIZE);
    // A failed sysconf query (-1) or a zero answer gives 0, the value meaning unknown.
    if (pages <= 0 || size <= 0)
        return 0;
    return static_cast<std::int64_t>(pages) * static_cast<std::int64_t>(size);
}

Platform* install(Platform* p)
{
    // The silent default is returned as nullptr, so passing the result back to install restores
    // the same state.
    Platform* previous = current == &silent ? nullptr : current;
    current = p ? p : &silent;
    return previous;
}

} // namespace platform
