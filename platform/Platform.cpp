#include "platform/Platform.h"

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
    std::int64_t ticks() override { return 0; }
    char decimalSeparator() override { return '.'; }
    std::string language() override { return "en"; }
};

SilentPlatform silent;
Platform* current = &silent;

} // namespace

Platform& get() { return *current; }

Platform* install(Platform* p)
{
    Platform* previous = current == &silent ? nullptr : current;
    current = p ? p : &silent;
    return previous;
}

} // namespace platform
