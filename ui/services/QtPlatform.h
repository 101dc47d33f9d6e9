// The desktop behind the core's platform interface, on Qt.
#pragma once

#include "platform/Platform.h"

class QtPlatform : public platform::Platform {
public:
    void messageBox(const std::string& text) override;
    void beep() override;
    void doEvents() override;
    std::unique_ptr<platform::ProgressWindow> createProgressWindow() override;
    void setCursor(platform::Cursor cursor) override;
    std::int64_t ticks() override;
    char decimalSeparator() override;
    std::string language() override;
    std::int64_t physicalMemory() override;

    // The progress window is made by the grid's dialogs; until they install
    // a factory, a plain label window serves.
    using ProgressFactory = std::unique_ptr<platform::ProgressWindow> (*)();
    static void setProgressFactory(ProgressFactory factory);

private:
    bool waitCursor = false;
};
