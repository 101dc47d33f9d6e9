// Fenetre1: the document window, one per open document. It owns the problem
// (itsContents) and the document's file (myFile), shows the problem's title
// and counts and one of its tables at a time in the grid, takes typed values
// from its one edit field, edits the tables (add, insert, delete lines, copy
// down, cut, copy, paste, clear), and runs check, compute, result tables,
// drawings, element details, meshing, printing and saving on the problem.
//
// The shell makes a document like this:
//     auto* w = new Fenetre1();              // made, placed and shown
//     w->setWindowTitle(...);                // "Untitled" or the file's name
//     w->itsContents = problem;  w->myFile = path;
//     w->MajWin();  w->SetTab(problem->cCORGu);  problem->bModif = false;
//     w->SetDureeCalcul(...);                // an opened file with results
// The window is deleted when it closes (hold it with a QPointer).
//
// Controls are private, each named (objectName) as in the list below; their geometry is in
// the window's content coordinates (the central widget, below the menu
// bar), 724 x 506 at creation, never smaller than 700 x 500. Only the grid
// area (Tableau, TitreRan, TitreCol, ScrollBarVert, ScrollBarHori) follows
// the window's size.
//
// Flags. Every change to a table or to data the results depend on (a
// committed cell, add, insert and delete lines, copy down, clear, cut,
// paste, meshing, the mesh step, the self-weight box) sets bModif and clears
// bCalcul, and the result buttons follow at once (Calculfait). Printing and
// the views change neither. Save and Save As clear bModif only when the file
// was really written.
//
// Editing. The edit field always shows the grid's current cell. Only text
// the user changed is committed: walking through the cells with Return,
// Enter or Tab without typing stores nothing.
//
// Long runs. While a solve, a mesh run or a save runs, the program's windows
// keep repainting and the user's input is thrown away as it comes
// (RetenueSaisie): no second Compute, no editing, no closing, and nothing
// replayed once the run has ended.
//
// The annex windows (views, details, editors, preferences, colour scale)
// are reached through FenetresAnnexes; while one is missing, the command
// that opens it stays disabled.
#pragma once

#include "ui/services/MenuClient.h"
#include "ui/grid/FDemandeNumClient.h"

#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CTableau;
class CTitreCol;
class CTitreRangees;
class ContexteImpression;
class ElemFin;
class cArray;
class QCheckBox;
class QCloseEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QScrollBar;
class QWidget;

class Fenetre1 : public QMainWindow, public MenuClient, public FDemandeNumClient {
    Q_OBJECT

public:
    // Makes and shows a new document window, placed from the program-wide
    // settings (PrefWindowLeft, PrefWindowTop, PrefWindowWidth,
    // PrefWindowHeight: the window's geometry(), menu bar included; never
    // smaller than its smallest size). Its mesh unit label shows the
    // problem's length unit from the first MajWin. Every close request and the closing store its geometry there.
    Fenetre1();
    ~Fenetre1() override;

    // The problem of the document, set by the shell right after the window
    // is made; kept for the window's lifetime.
    std::shared_ptr<ElemFin> itsContents;
    // The document's file; empty until the first Save As of a new document.
    QString myFile;

    // The bound table (nullptr before the first SetTab).
    std::shared_ptr<cArray> BoundTable() const;

    // ---- construction steps ----------------------------------------------------------
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void AddMenuHandlers();

    // ---- control handlers --------------------------------------------------------------
    void ButEditNoeuds_Pressed();
    void ButEditElts_Pressed();
    void ButEditFponct_Pressed();
    void ButEditFrepart_Pressed();
    void ButVerif_Pressed();
    void ButCalcul_Pressed();
    void ButDeplts_Pressed();
    void ButContraintes_Pressed();
    void ButReacts_Pressed();
    void ButGraphData_Pressed();
    void ButGraphResult_Pressed();
    // Return (13), keypad Enter (3) and Tab (9) commit the field and move on
    // (Shift+Tab backwards); true when the key was taken.
    bool EditCell_KeyDown(const QString& key);
    void EditCell_FocusReceived();
    void EditCell_FocusLost();
    // Commits the edit field into the grid's current cell.
    void ButEditCell_Pressed();
    void Tableau_DbleClickCell(std::int64_t column, std::int64_t row);
    void Tableau_ClickCell(std::int64_t column, std::int64_t row);
    bool Tableau_MouseWheel(int x, int y, int horizontalSteps, int verticalSteps);
    void Tableau_EditionCell(std::int64_t column, std::int64_t row);
    void Tableau_KeyUp(const QString& key);
    void Tableau_FocusReceived();
    void ScrollBarVert_ValueChanged();
    void ScrollBarHori_ValueChanged();
    // Every user toggle of the self-weight box (mouse or keyboard): the
    // document is modified and its results invalid. Returns false.
    bool CBpoids_MouseDown(int x, int y);
    void ButEditReac_Pressed();
    void ButDetails_Pressed();
    void ButEditPerimetre_Pressed();
    void ButMaillage_Pressed();
    void FdPasMaille_FocusLost();
    // The mesh step's text in its field, and the field filled with it.
    std::string TextePasMaille(double pas) const;
    void MontrePasMaille();

    // ---- window events ---------------------------------------------------------------
    void Event_Resized();
    // A key that no control took: Return, Enter and Tab move the grid's
    // edit cell, any other character starts typing in the edit field.
    // Always true.
    bool Event_KeyDown(const QString& key);
    // A request to close: stores the placement, asks to save a modified
    // document; true keeps the window open.
    bool Event_CancelClosing();
    void Event_Closing();
    void Event_MenuBarSelected() override;
    void Event_Opening();

    // ---- menu commands: false, except Delete lines refusing (true) ------------------
    bool _FileSave_Action();
    bool _FileSaveAs_Action();
    bool _SaisiePref_Action();
    bool _SaisieAddLine_Action();
    bool _SaisieInsLine_Action();
    bool _SaisieDelLine_Action();
    bool _SaisieCodecouleurs_Action();
    bool _SaisieCaract_Action();
    bool _FileClose_Action();
    bool _FilePrint_Action();
    bool _CopieVersbas_Action();
    bool _EditClear_Action();
    bool _EditCopy_Action();
    bool _EditCut_Action();
    bool _EditPaste_Action();

    // ---- methods -------------------------------------------------------------------------
    // Refreshes the title, counts, self-weight box, mesh step and the groups
    // of controls of the problem type, then Calculfait(bCalcul).
    void MajWin();
    // Enables the result buttons when computed, disables them otherwise.
    void Calculfait(bool computed);
    // Save: to myFile, or Save As when there is none. True when the file
    // was written. A failed write shows "The saving has not been realize",
    // keeps the previous file as it was and returns false.
    bool Enregistre();
    // Save As: asks for a file (proposing the title, with ".dat" appended
    // when it lacks it) and writes it; the file becomes the document's and
    // its name the title. True when written; false when cancelled or failed.
    bool EnregistreSous();
    void MajScrollBarVert();
    // The whole printout (page header, presentation, data tables and, when
    // computed, the result tables) on g: see ImpressionDocument.
    void Imprime(ContexteImpression& g);
    // Binds table to the grid and its title bars, then MajTab.
    void SetTab(const std::shared_ptr<cArray>& table);
    // Re-lays the grid: scroll ranges, offsets 0, repaint, edit field (the
    // current cell, in the plain number-to-text form), focus to the grid.
    void MajTab();
    // Opens the detail window of user element n (1..NELTu).
    void AfficheDetailElem(std::int64_t n);
    // The number accepted by the ask-a-number dialog.
    void Reponse(std::int64_t n) override;
    // Opens the characteristics editor of row n of the elements table (or
    // the problem-wide one).
    void AfficheCaractElem(std::int64_t n);
    // Appends one line of zeros to the bound table, with its count.
    void AjoutLigneTableau();
    // Scrolls the grid to horizontal offset x and row n (each held within
    // its scroll bar's range).
    void SetScrollTableau(std::int64_t x, std::int64_t n);

    // Data changed: bModif set, and the results lost (PerdResultats; the
    // editors call it after storing).
    void MarqueModifie();

    // The document's force or length unit changed. Stored numbers are never
    // converted, and the one computation that reads the units is the self
    // weight (the density goes through their factors): with self weight on,
    // the document loses its results (PerdResultats), as after a data change.
    // Its views and detail windows are drawn again in the new units. Every
    // other document keeps its own units and results.
    void UnitesChangees();

    // Shows a solve's duration (an opened file with results).
    void SetDureeCalcul(const QString& text);

    // Whether a solve or a mesh is running in this window.
    bool Occupe() const { return occupe_; }

    // ---- what the window asks the user (replaceable by tests) ------------------------
    // The save-file dialog: the chosen path, "" for cancel.
    using ChoixFichier = std::function<QString(Fenetre1& window, const QString& proposedName)>;
    static void SetSaveChooser(ChoixFichier chooser);
    // The print dialog: true when the user confirmed it (printer set up).
    using DialogueImpression = std::function<bool(Fenetre1& window, QPrinter& printer)>;
    static void SetPrintDialog(DialogueImpression dialog);

    // The question of the Details prompt.
    static const char* const kQuestionDetails;

signals:
    // Rows of the elements table were inserted or deleted, the first of
    // them at row premiere: an editor bound to that row or a later one no
    // longer shows its element.
    void LignesElementsDeplacees(qint64 premiere);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's printing and saving read its controls as shown.
    friend class ImpressionDocument;
    friend class EnregistrementDocument;

    int HauteurBarreMenus() const;
    void StorePlacement();
    void PlaceZoneTableau();

    // Results not valid: a result table bound to the grid gives way to the
    // nodes table.
    void RetireResultats();
    // The results no longer match the data: bCalcul cleared, result buttons
    // off, a result table on show taken away, and the views and detail
    // windows of the problem repainted.
    void PerdResultats();
    // The bound table's kind count grows by n and its field shows it.
    void AjouteAuCompte(std::int64_t n);
    // Appends n lines of zeros in one step (grid, row title bar, count);
    // false (nothing changed) when the memory for them cannot be had.
    bool AjouteLignes(std::int64_t n);
    // Loads text into the edit field as the current cell's text.
    void ChargeEditCell(const QString& text);
    // Whether the edit field still holds the loaded text, wholly selected.
    bool RienTape() const;
    // Scrolls the grid so that its current cell shows whole.
    void MontreCelluleCourante();
    // Whether the key is the shortcut of one of the menu's enabled items.
    static bool RaccourciDuMenu(const QKeyEvent& key);
    // Loads the current cell again after a command changed it.
    void RechargeEditCell();
    bool VueDisponible() const;
    bool DetailDisponible() const;
    bool CaractDisponible() const;
    void OuvreVue(int mode);
    // Runs work with the window's input held back.
    void Execute(const std::function<void()>& work);

    // The controls, in creation order; tests find them by these names.
    QLineEdit* Titre = nullptr;
    QLabel* StaticNbreNoeuds = nullptr;
    QLabel* StaticNbreElts = nullptr;
    QLabel* StaticNbreForces = nullptr;
    QLabel* StaticNbreFrepart = nullptr;
    QLineEdit* NbreNoeuds = nullptr;
    QLineEdit* NbreElts = nullptr;
    QLineEdit* NbreFponct = nullptr;
    QLineEdit* NbreFrepart = nullptr;
    QPushButton* ButEditNoeuds = nullptr;
    QPushButton* ButEditElts = nullptr;
    QPushButton* ButEditFponct = nullptr;
    QPushButton* ButEditFrepart = nullptr;
    QPushButton* ButVerif = nullptr;
    QPushButton* ButCalcul = nullptr;
    QPushButton* ButDeplts = nullptr;
    QPushButton* ButContraintes = nullptr;
    QPushButton* ButReacts = nullptr;
    QPushButton* ButGraphData = nullptr;
    QPushButton* ButGraphResult = nullptr;
    QLineEdit* EditCell = nullptr;
    QPushButton* ButEditCell = nullptr;
    CTableau* Tableau = nullptr;
    CTitreRangees* TitreRan = nullptr;
    CTitreCol* TitreCol = nullptr;
    QScrollBar* ScrollBarVert = nullptr;
    QScrollBar* ScrollBarHori = nullptr;
    QCheckBox* CBpoids = nullptr;
    QLabel* StaticNbreReacts = nullptr;
    QLineEdit* NbreReacts = nullptr;
    QPushButton* ButEditReac = nullptr;
    QPushButton* ButDetails = nullptr;
    QLabel* Canvas1 = nullptr;
    QLabel* StaticVisuGraph = nullptr;
    QLineEdit* tfDureeCalcul = nullptr;
    QLabel* TitreTab = nullptr;
    QFrame* PlacardMaillage = nullptr;
    QLabel* StaticDefPerimetre = nullptr;
    QPushButton* ButEditPerimetre = nullptr;
    QPushButton* ButMaillage = nullptr;
    QLabel* StaticPasMaillage = nullptr;
    QLineEdit* FdPasMaille = nullptr;
    QLabel* UniteMaille = nullptr;

    bool occupe_ = false;
    bool shift_ = false;
    // The text last loaded into the edit field; a commit stores only when
    // the field's text differs from it.
    QString texteCharge_;
    bool chargeValide_ = false;
};
