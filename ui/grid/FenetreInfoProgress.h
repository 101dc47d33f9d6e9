// The solver's and the mesher's progress window on the desktop: each run's
// platform::ProgressWindow is a FenetreInfo of its own, destroyed with it at
// the end of the run.
//
// install() makes QtPlatform::createProgressWindow build these; the program
// calls it once at start, after the QApplication exists.
#pragma once

#include "platform/Platform.h"

#include <QPointer>

#include <memory>
#include <string>

class FenetreInfo;

class FenetreInfoProgress : public platform::ProgressWindow {
public:
    FenetreInfoProgress();
    ~FenetreInfoProgress() override;

    static void install();

    void setMessage(const std::string& text) override;
    void show() override;
    void refresh() override;
    void hide() override;

    FenetreInfo* window() const { return fenetre; }

private:
    QPointer<FenetreInfo> fenetre;
    bool place_ = false; // placed in front of the run's window
};
