/*
 * Tests the program's start-up and shutdown: the Qt event loop, the platform's locale answers,
 * loading texts from the program's resources, Qt's own dialogs following the chosen language, the
 * first window, File > New from the menu bar, quitting with and without open documents, the events
 * the application serves, and the built program running on its own. Most tests share the one
 * application from apptest::startedApp(), so each one first closes the documents left by the
 * others. Locale and translations are process-wide, so the tests that change them restore the
 * locale and clear the translations at the end. Startup::Run blocks in the event loop, so a
 * zero-delay timer chooses FileQuit from inside that loop.
 */
#include "ui/services/QtPlatform.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Start, EventLoopStartsAndQuitsCleanly)
{
    // The zero-delay timer fires only once exec() has entered the loop, so quit() ends that loop;
    // a direct call here would come before exec() and leave the test blocked.
    QTimer::singleShot(0, [] { QApplication::quit(); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST(Start, QtPlatformAnswersLocaleAndTicks)
{
    QtPlatform desktop;
    // The separator must be one of the two; the language must be a two-letter code.
    char sep = desktop.decimalSeparator();
    EXPECT_TRUE(sep == '.' || sep == ',');
    EXPECT_EQ(desktop.language().size(), 2u);
    EXPECT_GE(desktop.ticks(), 0);
}

#include "ui/services/Translations.h"
#include "common/Catalogue.h"

TEST(Start, FrenchTextsComeFromTheProgramsResources)
{
    // load returns the number of texts it read; the French resource holds more than 200.
    EXPECT_GT(Translations::load("fr"), 200u);
    EXPECT_EQ(Catalogue::text("Module1.erreur01", "fr"), "Valeur numérique incorrecte");
    // A language with no resource loads nothing and returns 0.
    EXPECT_EQ(Translations::load("xx"), 0u);
    // Cleared so later tests see the default texts.
    Catalogue::clearTranslations();
}

#include <QDialogButtonBox>
#include <QPushButton>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>

// The language chosen at start (the system's, French here) is the
// language of Qt's own dialogs and buttons too; English stays English, and
// a language the program has no texts in leaves Qt's in English as well.
TEST(Start, AFrenchStartGivesTheStandardDialogsInFrench)
{
    // A new button box on each call reads the Cancel text as Qt translates it at that moment.
    const auto annuler = [] {
        QDialogButtonBox boutons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        return boutons.button(QDialogButtonBox::Cancel)->text();
    };
    ASSERT_EQ(annuler(), "Cancel");
    // A default-constructed QLocale copies the current default, which is put back at the end.
    const QLocale systeme;
    // Set before QtPlatform is built; the next assertion expects its language to come from this
    // default.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QtPlatform desktop;
    ASSERT_EQ(desktop.language(), "fr");
    // start counts the program's texts like load, and also switches Qt's own texts, as the Annuler
    // check shows.
    EXPECT_GT(Translations::start(desktop.language()), 200u);
    EXPECT_EQ(annuler(), "Annuler");
    {
        // The Save As dialog (Qt's own, as where no desktop's is at hand).
        QFileDialog dialogue(nullptr);
        // Without this option a native dialog could be used, and it has no "lookInLabel" child to
        // find.
        dialogue.setOption(QFileDialog::DontUseNativeDialog);
        dialogue.setAcceptMode(QFileDialog::AcceptSave);
        auto* regarder = dialogue.findChild<QLabel*>("lookInLabel");
        ASSERT_TRUE(regarder);
        EXPECT_EQ(regarder->text(), "Voir dans :");
    }
    // English loads none of the program's texts (0) and puts Qt's buttons back in English.
    EXPECT_EQ(Translations::start("en"), 0u);
    EXPECT_EQ(annuler(), "Cancel");
    // French first, so the German case starts from translated buttons and shows they fall back to
    // English.
    Translations::start("fr");
    EXPECT_EQ(Translations::start("de"), 0u); // no texts of the program's in German
    EXPECT_EQ(annuler(), "Cancel");
    QLocale::setDefault(systeme);
    Catalogue::clearTranslations();
}

#include "tests/app/AppTestSupport.h"
#include "ui/services/Menu.h"
#include "model/ElemFin.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>

#include "ui/grid/SaveChanges.h"

namespace {

QString prefsText()
{
    QFile f(PrefsFile::Path());
    // A missing file gives an empty string, so a comparison fails with a readable difference.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Clicks the item of a popup menu (waits for the menu to show).
bool clickMenuItem(QMenu* menu, QAction* item)
{
    // Popup menus show asynchronously; false after 2000 ms lets the caller's ASSERT stop the test.
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
        return false;
    // The item's rectangle is in the menu's coordinates; its centre is clicked.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    return true;
}

} // namespace

TEST(Start, TheProgramStartsWithTheMenuBarAndNoDocument)
{
    // With no preferences file and reset settings, the opening reads the defaults checked below.
    QFile::remove(QDir(apptest::configFolder()).filePath("Quarnel prefs"));
    Module1::ResetSettings();
    Capplication& app = apptest::startedApp();
    app.Event_Opening();
    EXPECT_TRUE(apptest::documentWindows().isEmpty());
    ASSERT_NE(app.MenuWindow(), nullptr);
    EXPECT_TRUE(app.MenuWindow()->isVisible());
    ASSERT_NE(app.MenuWindow()->menuBar(), nullptr);
    QStringList titles;
    for (QAction* a : app.MenuWindow()->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"File", "Edit", "Data entry"}));
    // The opening read the (missing) preferences file and the library.
    EXPECT_EQ(Module1::PrefWindowLeft, 20);
    EXPECT_EQ(Module1::PrefUniteLg, "mm");
    EXPECT_EQ(Module1::prefNbDigitEntier, 8);
    EXPECT_EQ(Module1::materialCaract.at(0).at(0), "16");
    // The system's request for a new untitled document opens nothing.
    app.Event_DocumentCreated();
    EXPECT_TRUE(apptest::documentWindows().isEmpty());
    apptest::shoot(app.MenuWindow(), "start");
}

TEST(Start, FileNewBars2DFromTheMenuBarOpensADocument)
{
    Capplication& app = apptest::startedApp();
    // Closing the others makes the wait below see only the new document, at index 0.
    apptest::closeDocuments();
    MenuBarWindow* window = app.MenuWindow();
    // The clicks go to the real menu bar, so its window must be in front.
    ASSERT_TRUE(apptest::bringToFront(window));
    QMenuBar* bar = window->menuBar();
    Menu& menus = Menu::Shared();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menus.Item("FileMenu")).center());
    ASSERT_TRUE(clickMenuItem(menus.SubMenu("FileMenu"), menus.Item("FileNew")));
    ASSERT_TRUE(clickMenuItem(menus.SubMenu("FileNew"), menus.Item("FileNewB2D")));
    ASSERT_TRUE(QTest::qWaitFor([] { return !apptest::documentWindows().isEmpty(); }, 2000));
    Fenetre1* doc = apptest::documentWindows()[0];
    EXPECT_EQ(doc->windowTitle(), "Untitled");
    // The item makes a document of type 12, the same type NewDocument(12) makes in the tests
    // below.
    EXPECT_EQ(doc->itsContents->TypePb, 12);
    // The menu bar window hides once a document is open.
    EXPECT_FALSE(window->isVisible());
    apptest::shoot(doc, "start-new-bars-2d");
}

TEST(Start, QuittingClosesTheDocumentsAndWritesThePreferences)
{
    Capplication& app = apptest::startedApp();
    apptest::closeDocuments();
    // A removed file and known placement values make the written file's content predictable.
    QFile::remove(PrefsFile::Path());
    Module1::PrefWindowLeft = 20;
    Module1::PrefWindowTop = 50;
    Module1::PrefWindowWidth = 418;
    Module1::PrefWindowHeight = 418;
    Fenetre1* doc = app.NewDocument(12);
    ASSERT_NE(doc, nullptr);
    doc->setGeometry(60, 50, 720, 530);
    Module1::PrefUniteF = "ton";
    // Run blocks; the timer chooses FileQuit once its loop is running, and Run returns 0.
    QTimer::singleShot(0, [] { Menu::Shared().Choose("FileQuit"); });
    EXPECT_EQ(Startup::Run(), 0);
    // Closed windows are deleted later; flushing the deletions makes the count below see them
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(apptest::documentWindows().isEmpty());
    // The closing document stored its placement; the quit wrote it.
    EXPECT_EQ(prefsText(), "60\n50\n530\n720\n80\n50\n380\n459\nton\nmm\n8\n3\n");

    // Also when no document was ever opened.
    QFile::remove(PrefsFile::Path());
    QTimer::singleShot(0, [] { Menu::Shared().Choose("FileQuit"); });
    EXPECT_EQ(Startup::Run(), 0);
    EXPECT_TRUE(QFile::exists(PrefsFile::Path()));
    // Shows the menu window again after the quit, as the end of the next test checks.
    app.UpdateMenuWindow();
}

// Answers the save prompt with button as soon as it shows.
void answerSavePrompt(QPushButton* (SaveChanges::*button)() const)
{
    // The save prompt is modal and blocks the code that shows it, so a timer polling every 10 ms
    // clicks the answer from inside the prompt's own loop.
    auto* timer = new QTimer();
    QObject::connect(timer, &QTimer::timeout, [timer, button] {
        SaveChanges& prompt = SaveChanges::instance();
        if (!prompt.isVisible())
            return;
        // Stopped before the click so the prompt is answered once; deleteLater frees the
        // unparented timer.
        timer->stop();
        timer->deleteLater();
        (prompt.*button)()->click();
    });
    timer->start(10);
}

TEST(Start, QuitStopsWhenADocumentStaysOpenAndGoesOnWhenItCloses)
{
    Capplication& app = apptest::startedApp();
    apptest::closeDocuments();
    Fenetre1* doc = app.NewDocument(12);
    ASSERT_NE(doc, nullptr);
    // A modified document makes the quit ask whether to save.
    doc->itsContents->bModif = true;
    // QPointer turns null when the window is deleted, telling whether it closed.
    QPointer<Fenetre1> alive(doc);

    // "Cancel" in the save prompt: nothing closes, the program goes on.
    answerSavePrompt(&SaveChanges::PushAnnuler);
    // With Cancel chosen no event loop has to end, so Choose returns and the program goes on.
    Menu::Shared().Choose("FileQuit");
    ASSERT_FALSE(alive.isNull());
    EXPECT_TRUE(doc->isVisible());
    EXPECT_TRUE(doc->itsContents->bModif);

    // "No save": the document closes and the program ends.
    QFile::remove(PrefsFile::Path());
    // No save lets the quit go on inside Run, which then returns 0.
    answerSavePrompt(&SaveChanges::PushNoSave);
    QTimer::singleShot(0, [] { Menu::Shared().Choose("FileQuit"); });
    EXPECT_EQ(Startup::Run(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(QFile::exists(PrefsFile::Path()));
    app.UpdateMenuWindow();
    EXPECT_TRUE(app.MenuWindow()->isVisible());
}

TEST(Start, TheApplicationServesExactlyItsFiveEvents)
{
    for (const char* name : {"Opening", "Closing", "DocumentOpened", "MenuBarSelected", "DocumentCreated"})
        EXPECT_TRUE(Capplication::ImplementsEvent(name)) << name;
    // Names match exactly: the empty name and "opening" in lower case are refused.
    for (const char* name : {"", "NewDocument", "Activate", "Deactivate", "KeyDown", "opening"})
        EXPECT_FALSE(Capplication::ImplementsEvent(name)) << name;
}

TEST(Start, TheBuiltProgramRunsOffscreen)
{
    const QString program = QCoreApplication::applicationDirPath() + "/quarnel";
    ASSERT_TRUE(QFile::exists(program)) << "the test is built with the program beside it";
    // A temporary config folder keeps the run away from the user's settings; the offscreen
    // platform needs no display.
    QTemporaryDir config;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", config.path());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted(5000));
    // Still running a moment later: the start-up went through.
    EXPECT_FALSE(process.waitForFinished(1500));
    EXPECT_EQ(process.state(), QProcess::Running);
    // Killed and waited for so no process outlives the test.
    process.kill();
    process.waitForFinished(5000);
}
