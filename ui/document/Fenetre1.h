// Fenetre1: the document window, one per open document. It owns the problem
// (itsContents) and the document's file (myFile), shows the shared menu bar,
// and binds its own menu commands (app/MenuClient.h).
//
// For now it is the minimal window that the application shell needs: the
// problem's title and counts, the bound table's title and size, the mesh
// unit, the solving time field, Close. The full window (grid, table editing,
// compute, drawings, printing, saving) grows in this same class.
//
// The shell makes a document like this:
//     auto* w = new Fenetre1();              // made, placed and shown
//     w->setWindowTitle(...);                // "Untitled" or the file's name
//     w->itsContents = problem;  w->myFile = path;
//     w->MajWin();  w->SetTab(problem->cCORGu);  problem->bModif = false;
//     w->tfDureeCalcul->setText(...);        // an opened file with results
#pragma once

#include "app/MenuClient.h"

#include <QMainWindow>
#include <QString>

#include <memory>

class ElemFin;
class cArray;
class QCloseEvent;
class QLabel;
class QLineEdit;

class Fenetre1 : public QMainWindow, public MenuClient {
    Q_OBJECT

public:
    // Makes and shows a new document window, placed from the program-wide
    // settings (PrefWindowWidth, PrefWindowHeight, PrefWindowLeft,
    // PrefWindowTop) and showing PrefUniteLg as its mesh unit. The window is
    // deleted when it closes.
    Fenetre1();
    ~Fenetre1() override;

    // The problem of the document, set by the shell right after the window
    // is made; kept for the window's lifetime.
    std::shared_ptr<ElemFin> itsContents;
    // The document's file; empty until the first Save As of a new document.
    QString myFile;

    // Refreshes the window from itsContents.
    void MajWin();
    // Binds a table of the problem to the window's table area.
    void SetTab(const std::shared_ptr<cArray>& table);
    // The bound table (nullptr before SetTab).
    std::shared_ptr<cArray> BoundTable() const { return boundTable_; }

    // The solving time field; the shell writes the stored time of an opened
    // file with results.
    QLineEdit* tfDureeCalcul = nullptr;

    // The window is asked to close (true cancels) and closes: both store the
    // window's placement into the program-wide settings.
    bool Event_CancelClosing();
    void Event_Closing();

    void Event_MenuBarSelected() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void StorePlacement();

    std::shared_ptr<cArray> boundTable_;
    QLabel* problemTitle_ = nullptr;
    QLabel* counts_ = nullptr;
    QLabel* tableTitle_ = nullptr;
    QLabel* meshUnit_ = nullptr;
};
