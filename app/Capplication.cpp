/*
 * Implements the application object, reached through App() after RegisterApp stores it, which
 * handles the menu commands, opens data files and makes new documents. New and opened documents
 * both pass through ShowDocument, which wraps an ElemFin problem in a Fenetre1 window. When that
 * window is destroyed, ShowDocument schedules UpdateMenuWindow for a later event-loop pass.
 * UpdateMenuWindow and Quit share the quitting_ flag, so the menu bar window is not reshown while
 * Quit closes windows one by one. Two file-scope hooks can stand in for the file chooser and the
 * page setup dialog; while they are empty, the real Qt dialogs run.
 */
#include "app/Capplication.h"

#include "ui/services/Menu.h"
#include "app/MenuBarWindow.h"
#include "ui/services/MenuItems.h"
#include "ui/services/MaterialLibrary.h"
#include "ui/services/PageSetupText.h"
#include "ui/services/PrefsFile.h"
#include "data/ProblemTypes.h"
#include "ui/services/QuarnelFileTypes.h"
#include "ui/services/RetenueSaisie.h"
#include "app/aproposelemfin.h"
#include "common/Module1.h"
#include "common/TextesAjoutes.h"
#include "elements/ProblemFactory.h"
#include "data/BinaryReader.h"
#include "data/BinaryStreamError.h"
#include "model/ElemFin.h"
#include "ui/document/Fenetre1.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTimer>

#include <fstream>
#include <optional>
#include <new>
#include <sstream>

namespace {

// Set by RegisterApp; the destructor clears it only if it still points at the object being
// destroyed, so HasApp turns false once the registered object goes.
Capplication* theApp = nullptr;
// Empty std::function by default; File > Open then falls back to QFileDialog, and page setup to
// QPageSetupDialog.
Capplication::OpenChooser openChooser;
Capplication::PageSetupRunner pageSetupRunner;

} // namespace

Capplication& App()
{
    // Checked only by Q_ASSERT, so code that may run before start-up, such as MenuBarWindow, calls
    // HasApp first.
    Q_ASSERT(theApp);
    return *theApp;
}

bool HasApp() { return theApp != nullptr; }

void RegisterApp(Capplication* app) { theApp = app; }

Capplication::Capplication() = default;

Capplication::~Capplication()
{
    if (theApp == this)
        theApp = nullptr;
    // menuWindow_ is a QPointer: if the menu bar window was already destroyed, data() is null and
    // deleting it does nothing.
    delete menuWindow_.data();
}

// ---- events ---------------------------------------------------------------------

void Capplication::Event_Closing()
{
    SavePrefs();
    // Clears the flag that Quit set, so UpdateMenuWindow is no longer skipped.
    quitting_ = false;
}

void Capplication::Event_Opening()
{
    // Preferences are read before the material library is loaded.
    ReadPrefs();
    LoadMaterial();
}

void Capplication::Event_DocumentOpened(const QString& path)
{
    if (path.isEmpty())
        return;
    OpenDocument(path);
}

void Capplication::Event_MenuBarSelected()
{
    using namespace MenuItems;
    // Re-enables the application's own items each time the menu bar is selected; a null item is
    // skipped.
    for (QAction* item :
         {FileNew(), FileNewB2D(), FileNewB3D(), FileNewP2D(), FileNewP3D(), FileNewContPlane(), FileNewDefplane(),
          FileNewFlexPlaque(), FileNewSolideRevolution(), aproposquarnel(), FileOpen(), FilePrintFt()})
        if (item)
            item->setEnabled(true);
}

void Capplication::Event_DocumentCreated() {}

bool Capplication::ImplementsEvent(const QString& name)
{
    // Exact, case-sensitive comparison; any other name gives false.
    return name == "Closing" || name == "Opening" || name == "DocumentOpened" || name == "MenuBarSelected"
           || name == "DocumentCreated";
}

// ---- menu commands -----------------------------------------------------------------

bool Capplication::_FileOpen_Action()
{
    QString path;
    // A registered chooser replaces the dialog entirely; its empty result counts as a cancel.
    if (openChooser) {
        path = openChooser();
    } else {
        const FileType* type = QuarnelFileTypes::DocQnl();
        // With no document file type registered, the dialog gets no filter.
        path = QFileDialog::getOpenFileName(nullptr, QString(), QString(), type ? type->Filter() : QString());
    }
    // Cancel yields an empty path, and nothing is opened.
    if (path.isEmpty())
        return false;
    OpenDocument(path);
    // Every menu action returns false, whether or not a document opened.
    return false;
}

// The plain New item makes nothing; only the typed items below make documents.
bool Capplication::_FileNew_Action() { return false; }

bool Capplication::_FileNewB2D_Action()
{
    // The code is looked up with ProblemTypes::ByCode in NewDocument; a code that is not in the
    // table makes no window.
    NewDocument(12);
    return false;
}

bool Capplication::_FileNewB3D_Action()
{
    NewDocument(13);
    return false;
}

bool Capplication::_FileNewP2D_Action()
{
    NewDocument(22);
    return false;
}

bool Capplication::_FileNewP3D_Action()
{
    NewDocument(23);
    return false;
}

bool Capplication::_FileNewContPlane_Action()
{
    NewDocument(31);
    return false;
}

bool Capplication::_FileNewDefplane_Action()
{
    NewDocument(32);
    return false;
}

bool Capplication::_aproposquarnel_Action()
{
    // One shared dialog, hidden by its OK button, so each showing reuses the same instance.
    aproposelemfin& about = aproposelemfin::Shared();
    about.show();
    about.raise();
    about.activateWindow();
    return false;
}

bool Capplication::_FilePrintFt_Action()
{
    QPrinter printer;
    // The saved text from an earlier confirmation seeds the printer; if it cannot be parsed, the
    // printer keeps its default layout.
    if (!PageSetupSave.isEmpty()) {
        QPageLayout layout = printer.pageLayout();
        if (PageSetupText::FromText(PageSetupSave, layout))
            printer.setPageLayout(layout);
    }
    bool confirmed = false;
    if (pageSetupRunner) {
        confirmed = pageSetupRunner(printer);
    } else {
        QPageSetupDialog dialog(&printer, nullptr);
        confirmed = dialog.exec() == QDialog::Accepted;
    }
    // Only a confirmed dialog replaces the saved layout, and cancelling keeps the earlier one.
    // Nothing is printed here; the command only records the layout.
    if (confirmed)
        PageSetupSave = PageSetupText::ToText(printer.pageLayout());
    return false;
}

bool Capplication::_FileNewFlexPlaque_Action()
{
    NewDocument(41);
    return false;
}

bool Capplication::_FileNewSolideRevolution_Action()
{
    NewDocument(52);
    return false;
}

// ---- preferences and material library -------------------------------------------

void Capplication::ReadPrefs() { PrefsFile::Read(PrefsFile::Path(), PrefsFile::CurrentScreens()); }

void Capplication::SavePrefs() { PrefsFile::Write(PrefsFile::Path()); }

void Capplication::LoadMaterial()
{
    // A positive count from the material file is enough; zero or a negative result loads the
    // built-in library instead.
    if (ReadMaterial() > 0)
        return;
    MaterialLibrary::LoadBuiltin();
}

std::int64_t Capplication::ReadMaterial() { return MaterialLibrary::Read(MaterialLibrary::FindFile()); }

// ---- documents ----------------------------------------------------------------------

Fenetre1* Capplication::ShowDocument(const std::shared_ptr<ElemFin>& problem)
{
    auto* window = new Fenetre1();
    // The problem is shared between the caller and the window through itsContents.
    window->itsContents = problem;
    // The destroyed signal fires while the window is still being torn down; deferring
    // UpdateMenuWindow to a later event-loop pass lets it count the remaining document windows
    // without this one.
    connect(window, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, [this] { UpdateMenuWindow(); }); });
    return window;
}

Fenetre1* Capplication::NewDocument(std::int64_t code)
{
    const ProblemTypes::Type* type = ProblemTypes::ByCode(code);
    if (!type)
        return nullptr;
    std::shared_ptr<ElemFin> problem = ProblemFactory::Make(*type);
    Fenetre1* window = ShowDocument(problem);
    window->setWindowTitle(QString::fromStdString(Module1::Titre08()));
    // The problem is set up with iElemFin before MajWin and SetTab show it.
    problem->iElemFin();
    window->MajWin();
    window->SetTab(problem->cCORGu);
    // Cleared last, so that a fresh document starts out unmodified.
    problem->bModif = false;
    // A new document always opens in the same place, at the window's
    // smallest size; only an opened document keeps the placement of the
    // last document window closed.
    window->setGeometry(20, 50, window->minimumWidth(), window->minimumHeight());
    BringToFront(window);
    // Rechecks whether the menu bar window should be shown or hidden, now that a document window
    // exists.
    UpdateMenuWindow();
    return window;
}

void Capplication::BringToFront(QWidget* window)
{
    // The new window is the front one, so that the menus and their
    // shortcuts act on it at once.
    window->raise();
    window->activateWindow();
}

std::string Capplication::DamagedFileMessage() { return TextesAjoutes::erreurFichierEndommage(); }

Fenetre1* Capplication::OpenDocument(const QString& path)
{
    // The window is made only once the whole file has been read: a file
    // that cannot be read leaves no window behind.
    const QFileInfo info(path);
    std::ifstream in;
    // A directory or a missing path is never opened, so is_open stays false and the cannot-open
    // message names the file.
    if (info.isFile())
        in.open(QFile::encodeName(path).toStdString(), std::ios::in | std::ios::binary);
    if (!in.is_open()) {
        Module1::MessageErreur(
            TextesAjoutes::remplir(TextesAjoutes::erreurFichierNonOuvert(), info.fileName().toStdString()));
        return nullptr;
    }
    // While the file is read, the user's input is thrown away, not replayed.
    std::optional<RetenueSaisie> retenue(std::in_place);
    std::shared_ptr<ElemFin> problem;
    try {
        BinaryReader reader(in);
        // The first 32-bit value is the problem type code. An unknown code gets its own message
        // and makes no problem.
        const std::int32_t code = reader.readInt32();
        const ProblemTypes::Type* type = ProblemTypes::ByCode(code);
        if (!type) {
            Module1::MessageErreur(Module1::erreur18());
            return nullptr;
        }
        problem = ProblemFactory::Make(*type);
        problem->iElemFin();
        // GetFrom reads the rest of the file into the problem that iElemFin has set up. A
        // DataFileError shows its own text, while stream errors and failed allocations both show
        // the damaged-file message.
        problem->GetFrom(reader);
    } catch (const DataFileError& e) {
        Module1::MessageErreur(e.what());
        return nullptr;
    } catch (const BinaryStreamError&) {
        Module1::MessageErreur(DamagedFileMessage());
        return nullptr;
    } catch (const std::bad_alloc&) {
        Module1::MessageErreur(DamagedFileMessage());
        return nullptr;
    }
    in.close();
    // Ends the input holding before the window appears; on the early error returns, the optional's
    // destructor ends it instead.
    retenue.reset();

    Fenetre1* window = ShowDocument(problem);
    window->myFile = info.absoluteFilePath();
    window->setWindowTitle(info.fileName());
    window->MajWin();
    window->SetTab(problem->cCORGu);
    problem->bModif = false;
    // For a problem saved with results, the recorded calculation time is shown as h:m:s, and the
    // cursor is set back to the arrow.
    if (problem->bCalcul) {
        window->SetDureeCalcul(QString::fromStdString(Module1::DureeTicks2hms(problem->TempsCalcul)));
        MouseCursor(platform::Cursor::Arrow);
    }
    BringToFront(window);
    UpdateMenuWindow();
    return window;
}

// ---- services --------------------------------------------------------------------

Menu& Capplication::MenuBar() const { return Menu::Shared(); }

QString Capplication::VersionText() const { return Version.ShortVersion; }

void Capplication::MouseCursor(platform::Cursor cursor) { platform::get().setCursor(cursor); }

void Capplication::DoEvents() { platform::get().doEvents(); }

MenuBarWindow* Capplication::MenuWindow() const { return menuWindow_.data(); }

void Capplication::UpdateMenuWindow()
{
    // While Quit closes document windows one by one, the menu bar window must not reappear.
    if (quitting_)
        return;
    bool documentOpen = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Only a visible Fenetre1 counts; hidden document windows do not keep the menu bar window
        // hidden.
        if (qobject_cast<Fenetre1*>(w) && w->isVisible()) {
            documentOpen = true;
            break;
        }
    }
    if (!menuWindow_)
        menuWindow_ = new MenuBarWindow();
    if (documentOpen)
        menuWindow_->hide();
    else if (!menuWindow_->isVisible()) {
        menuWindow_->show();
        menuWindow_->activateWindow();
    }
}

void Capplication::Quit()
{
    // A second call while a quit is under way returns at once.
    if (quitting_)
        return;
    quitting_ = true;
    // Document windows first (each may ask to save), then the rest.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Fenetre1*>(w) && w->isVisible())
            windows << w;
    // The menu bar window is left out because the destructor deletes it. Popups and the desktop
    // widget are left out as well.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!qobject_cast<Fenetre1*>(w) && w != menuWindow_ && w->isVisible() && !(w->windowType() == Qt::Popup)
            && !(w->windowType() == Qt::Desktop))
            windows << w;
    for (const QPointer<QWidget>& w : windows) {
        // A close that is refused returns false; the quit stops there and the flag is cleared, so
        // the menu bar window can update again.
        if (w && w->isVisible() && !w->close()) {
            quitting_ = false;
            return;
        }
    }
    // Ends the event loop with status 0; aboutToQuit then runs Event_Closing, which start-up
    // connected.
    QCoreApplication::exit(0);
}

// ---- hooks ---------------------------------------------------------------------------

void Capplication::SetOpenChooser(OpenChooser chooser) { openChooser = std::move(chooser); }

void Capplication::SetPageSetupRunner(PageSetupRunner runner) { pageSetupRunner = std::move(runner); }

bool Capplication::eventFilter(QObject* watched, QEvent* event)
{
    // A key with Ctrl may be a menu shortcut: the enabled states are
    // recomputed first, so that the shortcut follows the front window's
    // state as it is now.
    if (event->type() == QEvent::ShortcutOverride
        && (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier)) {
        Menu::Shared().Refresh();
        // The event is passed on unfiltered, so the shortcut still fires after the refresh.
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FileOpen) {
        auto* open = static_cast<QFileOpenEvent*>(event);
        Event_DocumentOpened(open->file());
        // Consumed after opening; an empty file name opens nothing.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
