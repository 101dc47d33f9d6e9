// Helpers of the application shell's tests: the program started as at
// start-up, once per test program, with its configuration folder and its
// material search folders in a temporary folder; the recording platform;
// document windows; pictures of windows for a look.
#pragma once

#include "app/Capplication.h"
#include "ui/services/MaterialLibrary.h"
#include "app/MenuBarWindow.h"
#include "ui/services/Menu.h"
#include "ui/services/PrefsFile.h"
#include "app/Startup.h"
#include "common/Module1.h"
#include "tests/support/core/RecordingPlatform.h"
#include "tests/support/ui/ControlesFenetre1.h"
#include "ui/document/Fenetre1.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace apptest {

// A folder of its own for the whole test program.
inline QString workFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

inline QString configFolder()
{
    QString path = QDir(workFolder()).filePath("config");
    QDir().mkpath(path);
    return path;
}

// The program set up as start-up does (file types, application object,
// menu handlers, opening: preferences and material library), without
// touching the user's own configuration.
inline Capplication& startedApp()
{
    static bool started = [] {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName("Quarnel");
        QCoreApplication::setApplicationVersion("3.7.0");
        PrefsFile::SetFolder(configFolder());
        MaterialLibrary::SetSearchFolders({QDir(workFolder()).filePath("program"), configFolder()});
        Startup::Begin({});
        return true;
    }();
    (void)started;
    return App();
}

inline platform::RecordingPlatform& recorder() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

// The open document windows.
inline QList<Fenetre1*> documentWindows()
{
    QList<Fenetre1*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Fenetre1*>(w); f && f->isVisible())
            windows << f;
    return windows;
}

// The one document window that is open now and was not in before
// (nullptr when there is not exactly one).
inline Fenetre1* newDocument(const QList<Fenetre1*>& before)
{
    Fenetre1* found = nullptr;
    for (Fenetre1* w : documentWindows()) {
        if (before.contains(w))
            continue;
        if (found)
            return nullptr;
        found = w;
    }
    return found;
}

// Closes every document window and lets the deletions happen.
inline void closeDocuments()
{
    for (Fenetre1* w : documentWindows())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Makes w the front window.
inline bool bringToFront(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w, 2000);
}

// Saves a picture of the window under <build>/shots/<name>.png for a look.
inline QString shoot(QWidget* w, const QString& name)
{
    QString dir = QDir(QCoreApplication::applicationDirPath()).filePath("shots");
    QDir().mkpath(dir);
    QString path = QDir(dir).filePath(name + ".png");
    w->grab().save(path);
    return path;
}

} // namespace apptest
