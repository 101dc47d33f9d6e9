// Helpers of the document window's tests: settings as the preferences file
// gives them, a document window made as the shell makes one, the grid's cells
// under the mouse, typing into the edit field, pictures of windows.
#pragma once

#include "ui/services/Menu.h"
#include "elements/ProblemFactory.h"
#include "data/ProblemTypes.h"
#include "common/Module1.h"
#include "model/ElemFin.h"
#include "data/cArray.h"
#include "tests/support/ui/ControlesFenetre1.h"
#include "tests/support/ui/UiTestPlatform.h"
#include "ui/document/Fenetre1.h"
#include "ui/document/FenetresAnnexes.h"
#include "ui/grid/CTableau.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os) { *os << "QSize(" << s.width() << ", " << s.height() << ")"; }

namespace doctest {

inline platform::RecordingPlatform& recorder() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

// Units and digits as the default preferences file gives them; document
// windows placed at 20, 50.
inline void reglages()
{
    Module1::ResetSettings();
    Module1::PrefUniteF = "N";
    Module1::PrefUniteLg = "mm";
    Module1::prefNbDigitEntier = 8;
    Module1::prefNbDigitDeci = 3;
    Module1::PrefWindowLeft = 20;
    Module1::PrefWindowTop = 50;
    Module1::PrefWindowWidth = 0;
    Module1::PrefWindowHeight = 0;
    Module1::PrefGraphiqueLeft = 80;
    Module1::PrefGraphiqueTop = 50;
    Module1::PrefGraphiqueWidth = 380;
    Module1::PrefGraphiqueHeight = 459;
}

// Gives the window its design size, 724 x 506 below the menu bar.
inline void tailleDessin(QWidget* w, QWidget* contenu)
{
    const int barre = w->height() - contenu->height();
    w->resize(724, 506 + barre);
    QCoreApplication::processEvents();
}

// Makes w the front window (the menus follow the front window).
inline bool devant(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w, 2000);
}

// A new document of the problem type code with its example, as File > New
// makes it, in front.
inline Fenetre1* nouveau(std::int64_t code)
{
    const ProblemTypes::Type* type = ProblemTypes::ByCode(code);
    if (!type)
        return nullptr;
    auto* w = new Fenetre1();
    w->setWindowTitle(QString::fromStdString(Module1::Titre08()));
    std::shared_ptr<ElemFin> p = ProblemFactory::Make(*type);
    w->itsContents = p;
    p->iElemFin();
    w->MajWin();
    w->SetTab(p->cCORGu);
    p->bModif = false;
    devant(w);
    return w;
}

// Closes the window without the save prompt and lets it be deleted.
inline void ferme(QPointer<Fenetre1> w)
{
    if (w) {
        if (w->itsContents)
            w->itsContents->bModif = false;
        w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Centre of cell (column, row) in the grid's coordinates.
inline QPoint centre(const Fenetre1& w, std::int64_t column, std::int64_t row)
{
    const CTableau& g = *ctl(w).Tableau;
    const std::int64_t x = g.GaucheColonne(column) + g.LargeurColonne(column) / 2 - g.Xpos;
    const std::int64_t y = (row - 1) * g.HautRangees + g.HautRangees / 2 - g.Ypos;
    return {static_cast<int>(x), static_cast<int>(y)};
}

// A click on a cell; the clock moves on so that two clicks never make a
// double click.
inline void clique(Fenetre1& w, std::int64_t column, std::int64_t row)
{
    recorder().tickValue += 100;
    QTest::mouseClick(ctl(w).Tableau, Qt::LeftButton, {}, centre(w, column, row));
}

// A double click on a cell: two releases within half a second.
inline void doubleClique(Fenetre1& w, std::int64_t column, std::int64_t row)
{
    recorder().tickValue += 100;
    QTest::mouseClick(ctl(w).Tableau, Qt::LeftButton, {}, centre(w, column, row));
    recorder().tickValue += 10;
    QTest::mouseClick(ctl(w).Tableau, Qt::LeftButton, {}, centre(w, column, row));
}

// A drag with the mouse from one cell to another.
inline void glisse(Fenetre1& w, std::int64_t c1, std::int64_t r1, std::int64_t c2, std::int64_t r2)
{
    recorder().tickValue += 100;
    QTest::mousePress(ctl(w).Tableau, Qt::LeftButton, {}, centre(w, c1, r1));
    QTest::mouseMove(ctl(w).Tableau, centre(w, c2, r2));
    QTest::mouseRelease(ctl(w).Tableau, Qt::LeftButton, {}, centre(w, c2, r2));
}

// Types text into the edit field (replacing its selected text) and ends it
// with key.
inline void tape(Fenetre1& w, const QString& text, Qt::Key key = Qt::Key_Return,
                 Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    if (!text.isEmpty())
        QTest::keyClicks(ctl(w).EditCell, text);
    QTest::keyClick(ctl(w).EditCell, key, mods);
}

// Chooses a menu item of the shared menu bar with w in front.
inline void choisit(Fenetre1& w, const char* item)
{
    devant(&w);
    Menu::Shared().Choose(item);
}

inline bool actif(const char* item)
{
    Menu::Shared().Refresh();
    const QAction* a = Menu::Shared().Item(item);
    return a && a->isEnabled();
}

// Saves a picture of the window under <build>/shots/<name>.png.
inline QString photo(QWidget* w, const QString& name)
{
    const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath("shots");
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name + ".png");
    w->grab().save(path);
    return path;
}

// The fixture of the window tests: settings, an empty recorder with a clock
// that moves on, no annex window registered, the default dialogs.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reglages();
        recorder().clear();
        recorder().tickValue = 1000;
        recorder().tickStep = 0;
        recorder().separator = '.';
        FenetresAnnexes::Raz();
        Fenetre1::SetSaveChooser(nullptr);
        Fenetre1::SetPrintDialog(nullptr);
    }
    void TearDown() override
    {
        // Closing one window may delete other top-level widgets (a tooltip).
        QList<QPointer<QWidget>> fenetres;
        for (QWidget* t : QApplication::topLevelWidgets())
            fenetres.append(t);
        for (const QPointer<QWidget>& t : fenetres)
            if (auto* f = qobject_cast<Fenetre1*>(t.data()))
                ferme(f);
        FenetresAnnexes::Raz();
        Fenetre1::SetSaveChooser(nullptr);
        Fenetre1::SetPrintDialog(nullptr);
    }
};

} // namespace doctest
