// Helpers of the end-to-end tests: the program started as at start-up, the
// documents made through the menu bar's own items, what the grid shows read
// back as text and numbers, typing into cells, printing to PDF and reading
// the pages back.
#pragma once

#include "tests/app/AppTestSupport.h"
#include "tests/support/ui/PdfText.h"

#include "data/ProblemTypes.h"
#include "model/ElemFin.h"
#include "data/cArray.h"
#include "ui/document/Fenetre1.h"
#include "ui/editors/FenetreEditeur.h"
#include "ui/grid/CTableau.h"
#include "ui/views/FenetreVue.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace e2e {

using testsupport::pdfPages;

inline platform::RecordingPlatform& recorder() { return apptest::recorder(); }

// Chooses a menu item as the user does: the item's action is triggered
// (enabled states recomputed first, as opening the menu does).
inline bool choose(const char* item)
{
    Menu::Shared().Refresh();
    QAction* a = Menu::Shared().Item(item);
    if (!a || !a->isEnabled())
        return false;
    a->trigger();
    QCoreApplication::processEvents();
    return true;
}

inline bool enabled(const char* item)
{
    Menu::Shared().Refresh();
    const QAction* a = Menu::Shared().Item(item);
    return a && a->isEnabled();
}

// File > New > the item of type code; the new window, in front.
inline Fenetre1* fileNew(std::int64_t code)
{
    const ProblemTypes::Type* t = ProblemTypes::ByCode(code);
    if (!t)
        return nullptr;
    const auto before = apptest::documentWindows();
    if (!choose(t->item))
        return nullptr;
    Fenetre1* w = apptest::newDocument(before);
    if (w)
        apptest::bringToFront(w);
    return w;
}

// File > Open... of path; the new window or nullptr.
inline Fenetre1* fileOpen(const QString& path)
{
    Capplication::SetOpenChooser([path] { return path; });
    const auto before = apptest::documentWindows();
    choose("FileOpen");
    Capplication::SetOpenChooser({});
    Fenetre1* w = apptest::newDocument(before);
    if (w)
        apptest::bringToFront(w);
    return w;
}

// The grid's display text of a cell, trimmed: what the user reads.
inline std::string shown(const Fenetre1& w, std::int64_t row, std::int64_t column)
{
    return QString::fromStdString(ctl(w).Tableau->GetStr(row, column)).trimmed().toStdString();
}

// The number the user reads in a cell (NaN when the text is no number).
inline double number(const Fenetre1& w, std::int64_t row, std::int64_t column)
{
    bool ok = false;
    const double v = QString::fromStdString(shown(w, row, column)).toDouble(&ok);
    return ok ? v : std::nan("");
}

inline std::int64_t rows(const Fenetre1& w) { return ctl(w).Tableau->NbRangees; }
inline std::int64_t columns(const Fenetre1& w) { return w.BoundTable() ? w.BoundTable()->NbColonnes() : 0; }

// The column whose title starts with prefix (0 when none).
inline std::int64_t column(const Fenetre1& w, const std::string& prefix)
{
    const auto t = w.BoundTable();
    if (!t)
        return 0;
    for (std::int64_t j = 1; j <= t->NbColonnes(); ++j)
        if (t->TitreCol[static_cast<std::size_t>(j)].rfind(prefix, 0) == 0)
            return j;
    return 0;
}

// Every cell's display text, row by row, TAB between cells.
inline std::string dump(const Fenetre1& w)
{
    std::string s;
    const auto t = w.BoundTable();
    if (!t)
        return s;
    s += t->TitreCol[0] + "\n";
    for (std::int64_t j = 1; j <= t->NbColonnes(); ++j)
        s += t->TitreCol[static_cast<std::size_t>(j)] + "\t";
    s += "\n";
    for (std::int64_t r = 1; r <= rows(w); ++r) {
        for (std::int64_t j = 1; j <= t->NbColonnes(); ++j)
            s += shown(w, r, j) + "\t";
        s += "\n";
    }
    return s;
}

// The sum of a column of numbers as shown.
inline double columnSum(const Fenetre1& w, std::int64_t c)
{
    double s = 0;
    for (std::int64_t r = 1; r <= rows(w); ++r)
        s += number(w, r, c);
    return s;
}

// Row whose first column shows node n (0 when none).
inline std::int64_t rowOfNode(const Fenetre1& w, int n)
{
    for (std::int64_t r = 1; r <= rows(w); ++r)
        if (number(w, r, 1) == n)
            return r;
    return 0;
}

// Centre of cell (column, row) in the grid's coordinates.
inline QPoint centre(const Fenetre1& w, std::int64_t column, std::int64_t row)
{
    const CTableau& g = *ctl(w).Tableau;
    const std::int64_t x = g.GaucheColonne(column) + g.LargeurColonne(column) / 2 - g.Xpos;
    const std::int64_t y = (row - 1) * g.HautRangees + g.HautRangees / 2 - g.Ypos;
    return {static_cast<int>(x), static_cast<int>(y)};
}

inline void click(Fenetre1& w, std::int64_t column, std::int64_t row)
{
    recorder().tickValue += 100;
    QTest::mouseClick(ctl(w).Tableau, Qt::LeftButton, {}, centre(w, column, row));
}

// Clicks a cell, types text and Return, as the user does.
inline void typeInto(Fenetre1& w, std::int64_t column, std::int64_t row, const QString& text)
{
    click(w, column, row);
    ctl(w).EditCell->selectAll();
    QTest::keyClicks(ctl(w).EditCell, text);
    QTest::keyClick(ctl(w).EditCell, Qt::Key_Return);
}

inline void press(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

inline void compute(Fenetre1& w) { press(ctl(w).ButCalcul); }

// The visible top-level windows of class W.
template <class W>
std::set<W*> openWindows()
{
    std::set<W*> s;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<W*>(w); f && f->isVisible())
            s.insert(f);
    return s;
}

// A visible window of class W that was not among before; nullptr if none.
template <class W>
W* newWindow(const std::set<W*>& before)
{
    for (W* w : openWindows<W>())
        if (!before.count(w))
            return w;
    return nullptr;
}

// What the screen shows of a widget, as last painted (no new paint).
inline QImage onScreen(QWidget* w)
{
    QCoreApplication::processEvents();
    const QPoint o = w->mapTo(w->window(), QPoint(0, 0));
    return w->window()
        ->windowHandle()
        ->screen()
        ->grabWindow(w->window()->winId(), o.x(), o.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The result view that the document's Result button opens, in front.
inline FenetreVue* openResultView(Fenetre1& w)
{
    const auto before = openWindows<FenetreVue>();
    press(ctl(w).ButGraphResult);
    FenetreVue* v = newWindow(before);
    if (v)
        apptest::bringToFront(v);
    return v;
}

// The plane frame of File > New made the steel cantilever in N and m: 10 m
// long, E 2.1e11, A 0.01, I 1e-4, extreme fibre 0.1 (the loads are the
// caller's).
inline void typeSteelCantilever(Fenetre1& w)
{
    typeInto(w, 1, 2, "10");
    press(ctl(w).ButEditElts);
    typeInto(w, 3, 1, "210000000000");
    typeInto(w, 4, 1, "0.01");
    typeInto(w, 5, 1, "0.0001");
    typeInto(w, 6, 1, "0.1");
}

// The characteristics editor that a double click on the first element of
// w opens, active.
inline FenetreEditeur* elementEditor(Fenetre1& w)
{
    apptest::bringToFront(&w);
    press(ctl(w).ButEditElts);
    const auto before = openWindows<FenetreEditeur>();
    recorder().tickValue += 100;
    QTest::mouseClick(ctl(w).Tableau, Qt::LeftButton, {}, centre(w, 1, 1));
    recorder().tickValue += 10;
    QTest::mouseClick(ctl(w).Tableau, Qt::LeftButton, {}, centre(w, 1, 1));
    FenetreEditeur* e = newWindow(before);
    if (e) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(e, 2000));
    }
    return e;
}

// Prints the document of w with File > Print into a PDF file at path.
inline bool printToPdf(Fenetre1& w, const QString& path)
{
    Fenetre1::SetPrintDialog([path](Fenetre1&, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    apptest::bringToFront(&w);
    const bool ok = choose("FilePrint");
    Fenetre1::SetPrintDialog(nullptr);
    return ok && QFile::exists(path);
}

// File > Save As... into path.
inline bool saveAs(Fenetre1& w, const QString& path)
{
    Fenetre1::SetSaveChooser([path](Fenetre1&, const QString&) { return path; });
    apptest::bringToFront(&w);
    const bool ok = choose("FileSaveAs");
    Fenetre1::SetSaveChooser(nullptr);
    return ok && QFile::exists(path);
}

// Closes w with File > Close; the document must not be modified.
inline void closeWindow(Fenetre1* w)
{
    QPointer<Fenetre1> p(w);
    if (!p)
        return;
    apptest::bringToFront(p);
    choose("FileClose");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Every document closed without prompts.
inline void closeAll()
{
    for (Fenetre1* w : apptest::documentWindows()) {
        if (w->itsContents)
            w->itsContents->bModif = false;
        w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::startedApp();
        closeAll();
        recorder().clear();
        // The clock only moves on: a click is never taken for the second
        // half of a double click begun in an earlier test.
        recorder().tickValue += 1000;
        recorder().tickStep = 0;
        recorder().separator = '.';
        Module1::PrefUniteF = "N";
        Module1::PrefUniteLg = "mm";
        Module1::prefNbDigitEntier = 8;
        Module1::prefNbDigitDeci = 3;
        Fenetre1::SetSaveChooser(nullptr);
        Fenetre1::SetPrintDialog(nullptr);
    }
    void TearDown() override
    {
        closeAll();
        Fenetre1::SetSaveChooser(nullptr);
        Fenetre1::SetPrintDialog(nullptr);
        Capplication::SetOpenChooser({});
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir{QDir::tempPath() + "/e2e-XXXXXX"};
};

} // namespace e2e
