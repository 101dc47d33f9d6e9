// The document dialogs driven as a user would: the save-before-close prompt
// (default button, Escape, buttons, close request), the ask-a-number dialog
// (accepted and refused answers, Escape, close box) and the progress window
// of solves and mesh runs.
#include "ui/services/QtPlatform.h"
#include "common/Module1.h"
#include "tests/support/core/RecordingPlatform.h"
#include "ui/grid/FDemandeNum.h"
#include "ui/grid/FenetreInfo.h"
#include "ui/grid/FenetreInfoProgress.h"
#include "ui/grid/SaveChanges.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The messages and beeps the tests check are read from the platform that platform::get returns,
// taken as a RecordingPlatform, so every test here relies on that platform being the one
// installed.
platform::RecordingPlatform& recorder() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

// Writes what w currently draws as a PNG whose file name carries name; nothing checks whether the
// write worked, so it only leaves a picture to look at.
void save(QWidget& w, const char* name)
{
    w.grab().save(QStringLiteral("/tmp/dialog-%1.png").arg(QLatin1String(name)));
}

// ---- save-before-close prompt -------------------------------------------------------------

TEST(SaveChangesTest, LayoutAndTexts)
{
    // instance hands back one shared dialog: the second call must give the same address.
    SaveChanges& dlg = SaveChanges::instance();
    EXPECT_EQ(&dlg, &SaveChanges::instance());
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Untitled");
    EXPECT_EQ(dlg.size(), QSize(341, 110));
    // Equal minimum and maximum sizes are how the dialog is kept from being resized.
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize()) << "not resizable";
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dlg.isModal());
    EXPECT_EQ(dlg.StaticEnregitrer()->text(), "Save modifications before closing ?");
    EXPECT_EQ(dlg.PushEnregistrer()->text(), "Save");
    EXPECT_EQ(dlg.PushAnnuler()->text(), "Cancel");
    EXPECT_EQ(dlg.PushNoSave()->text(), "No save");
    // Save as the default button is what makes Return and keypad Enter answer Save in the next
    // test, even with Cancel focused.
    EXPECT_TRUE(dlg.PushEnregistrer()->isDefault());
    EXPECT_EQ(dlg.PushNoSave()->geometry(), QRect(13, 80, 135, 20));
    EXPECT_EQ(dlg.PushAnnuler()->geometry(), QRect(154, 80, 71, 20));
    EXPECT_EQ(dlg.PushEnregistrer()->geometry(), QRect(234, 80, 87, 20));
    EXPECT_EQ(dlg.Canvas1()->geometry(), QRect(13, 13, 46, 46));
    EXPECT_EQ(dlg.StaticEnregitrer()->geometry(), QRect(70, 20, 257, 30));
    // One line: the question fits its label.
    EXPECT_EQ(dlg.StaticEnregitrer()->font().pixelSize(), 12);
    // 257 is the label width set above, so the question must fit on one line at the 12 px font.
    EXPECT_LE(QFontMetrics(dlg.StaticEnregitrer()->font()).horizontalAdvance(dlg.StaticEnregitrer()->text()), 257);
    save(dlg, "savechanges");
    // The caution icon is drawn: the canvas is not blank.
    const QImage icon = dlg.Canvas1()->grab().toImage();
    // The pixel at (45, 45), the last one of the 46 by 46 canvas, stands for the background; the
    // scan stops at the first pixel that differs from it.
    bool drawn = false;
    for (int y = 0; y < icon.height() && !drawn; ++y)
        for (int x = 0; x < icon.width() && !drawn; ++x)
            drawn = icon.pixel(x, y) != icon.pixel(45, 45);
    EXPECT_TRUE(drawn);
    dlg.hide();
}

// Each case shows the dialog, acts once, then checks the word recorded in ButtonPressed and that
// the dialog hid itself.
TEST(SaveChangesTest, EachWayOfAnsweringRecordsItsWordAndHides)
{
    SaveChanges& dlg = SaveChanges::instance();
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* word;
    };
    const std::vector<Case> cases = {
        {"Return", [&] { QTest::keyClick(&dlg, Qt::Key_Return); }, "Save"},
        {"keypad Enter", [&] { QTest::keyClick(&dlg, Qt::Key_Enter, Qt::KeypadModifier); }, "Save"},
        {"Return with Cancel focused",
         [&] {
             // Focus is put on Cancel before Return: the expected word is still Save, so the
             // default button answers Return wherever the focus is.
             dlg.PushAnnuler()->setFocus();
             QTest::keyClick(dlg.PushAnnuler(), Qt::Key_Return);
         },
         "Save"},
        {"Escape", [&] { QTest::keyClick(&dlg, Qt::Key_Escape); }, "Cancel"},
        {"click No save", [&] { QTest::mouseClick(dlg.PushNoSave(), Qt::LeftButton); }, "NoSave"},
        {"click Cancel", [&] { QTest::mouseClick(dlg.PushAnnuler(), Qt::LeftButton); }, "Cancel"},
        {"click Save", [&] { QTest::mouseClick(dlg.PushEnregistrer(), Qt::LeftButton); }, "Save"},
        {"space on No save", [&] { QTest::keyClick(dlg.PushNoSave(), Qt::Key_Space); }, "NoSave"},
        {"close request", [&] { dlg.close(); }, "Cancel"},
    };
    for (const Case& c : cases) {
        // Setting a word no case expects before each showing means a case that records nothing
        // fails, instead of passing on the previous case's word.
        dlg.ButtonPressed = "stale";
        dlg.show();
        ASSERT_TRUE(dlg.isVisible());
        c.act();
        EXPECT_EQ(dlg.ButtonPressed, c.word) << c.what;
        EXPECT_FALSE(dlg.isVisible()) << c.what;
    }
    // Answering only hides the dialog, so instance still returns the same object afterwards.
    EXPECT_EQ(&dlg, &SaveChanges::instance()) << "hidden, never destroyed";
}

TEST(SaveChangesTest, ModalShowingReturnsWithTheWordOfThatShowing)
{
    SaveChanges& dlg = SaveChanges::instance();
    for (auto [key, word] : {std::pair{Qt::Key_Escape, "Cancel"}, std::pair{Qt::Key_Return, "Save"}}) {
        // The zero-delay timer fires only once ShowModal's event loop is running, so the key
        // reaches the dialog while it is shown modally; the key is copied into the lambda.
        QTimer::singleShot(0, [&dlg, key = key] { QTest::keyClick(&dlg, key); });
        // ShowModal returns once the key has hidden the dialog, so ButtonPressed holds that
        // showing's word.
        dlg.ShowModal();
        EXPECT_EQ(dlg.ButtonPressed, word);
        EXPECT_FALSE(dlg.isVisible());
    }
}

// ---- ask-a-number dialog ------------------------------------------------------------------------

struct Asker : FDemandeNumClient {
    // Every answer the dialog gives is appended, so a vector of exactly one value proves one
    // answer.
    std::vector<std::int64_t> answers;
    void Reponse(std::int64_t n) override { answers.push_back(n); }
};

// A QObject client, so the test below can delete it while the dialog still holds it; log must be
// set before any answer, since Reponse writes through it.
class QAsker : public QObject, public FDemandeNumClient {
public:
    std::vector<std::int64_t>* log = nullptr;
    void Reponse(std::int64_t n) override { log->push_back(n); }
};

class FDemandeNumTest : public ::testing::Test {
protected:
    // Cleared so each test counts only its own messages and beeps.
    void SetUp() override { recorder().clear(); }
    void TearDown() override
    {
        // existing gives the dialog only if one is alive, unlike instance, which builds one;
        // hiding it leaves the next test starting from a hidden dialog.
        if (FDemandeNum* d = FDemandeNum::existing())
            d->hide();
    }
    // Replaces the selected proposal by text and presses Return in the field.
    static void answer(FDemandeNum& d, const QString& text)
    {
        QLineEdit* f = d.EfReponse();
        // Select all then typing replaces the proposal; an empty text needs Backspace, since
        // typing nothing would leave the selection in place.
        f->selectAll();
        if (text.isEmpty())
            QTest::keyClick(f, Qt::Key_Backspace);
        else
            QTest::keyClicks(f, text);
        // This fatal assertion returns from answer only, not from the calling test, which goes on
        // to its own checks.
        ASSERT_EQ(f->text(), text);
        QTest::keyClick(f, Qt::Key_Return);
    }
};

TEST_F(FDemandeNumTest, LayoutAndProposal)
{
    Asker asker;
    FDemandeNum& d = FDemandeNum::instance();
    // iFDemandeNum takes the client, the question and the range; the proposal shown is the
    // minimum, selected.
    d.iFDemandeNum(&asker, "Element number (1 to 20) ?", 1, 20);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), "Sans titre");
    EXPECT_EQ(d.size(), QSize(524, 216));
    // Unlike the save prompt, this dialog can be resized, down to 64 by 64, and has a close box.
    EXPECT_EQ(d.minimumSize(), QSize(64, 64));
    EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(d.STquestion()->text(), "Element number (1 to 20) ?");
    EXPECT_EQ(d.EfReponse()->text(), "1");
    EXPECT_EQ(d.EfReponse()->selectedText(), "1");
    EXPECT_EQ(d.EfReponse()->geometry(), QRect(36, 69, 228, 22));
    EXPECT_EQ(d.EfReponse()->toolTip(), "Enter the element number that you want to analyse in detail.");
    EXPECT_EQ(d.PushButton1()->text(), "OK");
    EXPECT_TRUE(d.PushButton1()->isDefault());
    EXPECT_EQ(d.PushButton1()->geometry(), QRect(422, 154, 69, 20));
    EXPECT_EQ(d.Rectangle1()->geometry(), QRect(30, 103, 380, 73));
    EXPECT_EQ(d.StaticText1()->text(),
              "it is possible to access of element details by double clic on element line in stresses table field.");
    EXPECT_EQ(d.STValeurMini, 1);
    EXPECT_EQ(d.STValeurMaxi, 20);
    save(d, "fdemandenum");
    // The pale yellow note behind the help text.
    const QImage img = d.grab().toImage();
    // (32, 170) lies inside Rectangle1 (x 30 to 409, y 103 to 175), so it shows the note's fill;
    // (30, 170) is its left edge, drawn black.
    EXPECT_EQ(QColor(img.pixel(32, 170)), QColor(255, 255, 130));
    EXPECT_EQ(QColor(img.pixel(30, 170)), QColor(0, 0, 0));
}

TEST_F(FDemandeNumTest, AnswersInTheRangeOneToTwenty)
{
    struct Case {
        QString typed;
        std::optional<std::int64_t> accepted;
    };
    // Accepted: leading zeros, blanks anywhere (" 1 2 " reads 12) and both bounds; refused: out of
    // range, empty, blanks only, any sign, decimal point or comma, exponent, letters, and twenty
    // digits, more than a 64-bit integer holds.
    const Case cases[] = {
        {"12", 12},
        {"007", 7},
        {" 1 2 ", 12},
        {"1", 1},
        {"20", 20},
        {"0", std::nullopt},
        {"21", std::nullopt},
        {"", std::nullopt},
        {"-3", std::nullopt},
        {"+3", std::nullopt},
        {"3.0", std::nullopt},
        {"3,0", std::nullopt},
        {"3e1", std::nullopt},
        {"abc", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"  ", std::nullopt},
    };
    for (const Case& c : cases) {
        // Cleared per case, since each refusal must give exactly one message and one beep.
        recorder().clear();
        Asker asker;
        FDemandeNum& d = FDemandeNum::instance();
        d.iFDemandeNum(&asker, "?", 1, 20);
        answer(d, c.typed);
        const std::string what = "typed \"" + c.typed.toStdString() + "\"";
        if (c.accepted) {
            EXPECT_EQ(asker.answers, std::vector<std::int64_t>{*c.accepted}) << what;
            EXPECT_FALSE(d.isVisible()) << what;
            EXPECT_TRUE(recorder().messages.empty()) << what;
        } else {
            EXPECT_TRUE(asker.answers.empty()) << what;
            EXPECT_TRUE(d.isVisible()) << what;
            EXPECT_EQ(recorder().messages, std::vector<std::string>{"Incorrect numerical value"}) << what;
            EXPECT_EQ(recorder().beeps, 1) << what;
            // A refusal leaves the typed text in the field and the range as it was.
            EXPECT_EQ(d.EfReponse()->text(), c.typed) << what << ": the field keeps the typed text";
            EXPECT_EQ(d.STValeurMini, 1);
            EXPECT_EQ(d.STValeurMaxi, 20);
        }
    }
}

TEST_F(FDemandeNumTest, ARangeWithZeroTakesAnEmptyAnswerAsZero)
{
    // With 0 inside the range, empty and blank-only answers come back as 0, where the 1 to 20
    // range refused them.
    for (const QString& typed : {QString(), QString("   "), QString("0")}) {
        Asker asker;
        FDemandeNum& d = FDemandeNum::instance();
        d.iFDemandeNum(&asker, "?", 0, 5);
        answer(d, typed);
        EXPECT_EQ(asker.answers, std::vector<std::int64_t>{0}) << typed.toStdString();
    }
}

TEST_F(FDemandeNumTest, ReturnAloneAcceptsTheProposedMinimum)
{
    Asker asker;
    FDemandeNum& d = FDemandeNum::instance();
    d.iFDemandeNum(&asker, "?", 3, 9);
    // Return without typing accepts the selected proposal, here the minimum 3.
    QTest::keyClick(d.EfReponse(), Qt::Key_Return);
    EXPECT_EQ(asker.answers, std::vector<std::int64_t>{3});

    // Asking again shows the new question and minimum, not the last answer.
    Asker other;
    // Asking again on the same dialog replaces the question, the proposal and the client.
    d.iFDemandeNum(&other, "Another ?", 4, 8);
    EXPECT_EQ(&d, &FDemandeNum::instance());
    EXPECT_EQ(d.STquestion()->text(), "Another ?");
    EXPECT_EQ(d.EfReponse()->text(), "4");
    // No select all is needed: the new proposal is selected when asked, so the typed 7 replaces
    // it.
    QTest::keyClicks(d.EfReponse(), "7"); // replaces the selected proposal
    QTest::mouseClick(d.PushButton1(), Qt::LeftButton);
    EXPECT_EQ(other.answers, std::vector<std::int64_t>{7});
    // The earlier client is no longer answered once another has asked.
    EXPECT_EQ(asker.answers, std::vector<std::int64_t>{3}) << "the previous window asks no more";
}

TEST_F(FDemandeNumTest, ANegativeMinimumIsProposedButASignIsRefused)
{
    Asker asker;
    FDemandeNum& d = FDemandeNum::instance();
    // The minimum -5 is proposed as text with a sign, and a signed answer is refused, so Return on
    // the proposal gives nothing.
    d.iFDemandeNum(&asker, "?", -5, 10);
    EXPECT_EQ(d.EfReponse()->text(), "-5");
    EXPECT_EQ(d.EfReponse()->selectedText(), "-5");
    QTest::keyClick(d.EfReponse(), Qt::Key_Return);
    EXPECT_TRUE(asker.answers.empty());
    // The same refused text again: the same message again.
    QTest::keyClick(d.EfReponse(), Qt::Key_Return);
    // Each refused Return adds its own message, even for the same text twice.
    EXPECT_EQ(recorder().messages,
              (std::vector<std::string>{"Incorrect numerical value", "Incorrect numerical value"}));
    EXPECT_TRUE(asker.answers.empty());
    // 0 lies within -5 to 10 and has no sign, so it is accepted.
    answer(d, "0");
    EXPECT_EQ(asker.answers, std::vector<std::int64_t>{0});
}

TEST_F(FDemandeNumTest, EscapeDoesNothing)
{
    Asker asker;
    FDemandeNum& d = FDemandeNum::instance();
    d.iFDemandeNum(&asker, "?", 1, 20);
    // Escape, in the field or on the dialog, neither answers, closes nor warns, unlike the save
    // prompt, where it answers Cancel.
    QTest::keyClick(d.EfReponse(), Qt::Key_Escape);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(asker.answers.empty());
    EXPECT_TRUE(recorder().messages.empty());
    EXPECT_EQ(&d, FDemandeNum::existing());
}

TEST_F(FDemandeNumTest, TheCloseBoxDestroysTheDialogWithoutAnswer)
{
    Asker asker;
    QPointer<FDemandeNum> d = &FDemandeNum::instance();
    d->iFDemandeNum(&asker, "?", 1, 20);
    d->close();
    // existing forgets the dialog as soon as it is closed, while the object itself goes only when
    // deferred deletes are delivered, hence the sendPostedEvents before checking the guarded
    // pointer.
    EXPECT_EQ(FDemandeNum::existing(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(asker.answers.empty());

    // instance then builds a new dialog, shown at once, with no asking window set until
    // iFDemandeNum is called.
    FDemandeNum& fresh = FDemandeNum::instance();
    EXPECT_TRUE(fresh.isVisible()) << "built and shown";
    EXPECT_EQ(fresh.STWin, nullptr);
    fresh.iFDemandeNum(&asker, "?", 1, 20);
    answer(fresh, "5");
    EXPECT_EQ(asker.answers, std::vector<std::int64_t>{5});
}

TEST_F(FDemandeNumTest, AnAskingWindowThatIsGoneGetsNothing)
{
    std::vector<std::int64_t> log;
    auto* window = new QAsker;
    window->log = &log;
    FDemandeNum& d = FDemandeNum::instance();
    d.iFDemandeNum(window, "?", 1, 20);
    // The client is deleted before the answer: the answer is still accepted, and the dialog hides,
    // but nothing reaches the gone client.
    delete window;
    answer(d, "3");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(d.isVisible());

    // The same dialog still answers a live client afterwards.
    QAsker alive;
    alive.log = &log;
    d.iFDemandeNum(&alive, "?", 1, 20);
    answer(d, "4");
    EXPECT_EQ(log, std::vector<std::int64_t>{4});
}

// ---- progress window -----------------------------------------------------------------------------

TEST(FenetreInfoTest, LayoutWhenCreated)
{
    // Creating the window shows it; no show call is made.
    FenetreInfo w;
    EXPECT_TRUE(w.isVisible()) << "shows itself when created";
    EXPECT_EQ(w.windowTitle(), "Information");
    EXPECT_EQ(w.size(), QSize(345, 106));
    EXPECT_EQ(w.Message()->text(), "Titre :");
    EXPECT_EQ(w.Message()->geometry(), QRect(20, 40, 310, 20));
    EXPECT_TRUE(w.Message()->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(w.Message()->font().pixelSize(), 12);
    // The longest stage text fits the label.
    for (const std::string& stage :
         {Module1::Message01(), Module1::Message02(), Module1::Message03(), Module1::Message04(), Module1::Message05(),
          Module1::Message06(), Module1::Message07()})
        EXPECT_LE(QFontMetrics(w.Message()->font()).horizontalAdvance(QString::fromStdString(stage)), 310) << stage;
    EXPECT_EQ(w.ProgressBar1()->geometry(), QRect(122, 72, 100, 20));
    EXPECT_EQ(w.ProgressBar1()->minimum(), 0);
    // Minimum and maximum both 0 make the bar a busy indicator with no percentage.
    EXPECT_EQ(w.ProgressBar1()->maximum(), 0) << "busy display";
    EXPECT_FALSE(w.windowFlags() & Qt::WindowFullscreenButtonHint);
}

TEST(FenetreInfoTest, RunsGetAWindowOfTheirOwnThroughTheDesktopPlatform)
{
    // install makes QtPlatform build FenetreInfoProgress runs; setProgressFactory(nullptr) at the
    // end undoes it, so later tests do not get these windows.
    FenetreInfoProgress::install();
    QtPlatform desktop;

    auto first = desktop.createProgressWindow();
    auto* run = dynamic_cast<FenetreInfoProgress*>(first.get());
    ASSERT_NE(run, nullptr);
    // A guarded pointer, to see when the run's window is deleted.
    QPointer<FenetreInfo> w = run->window();
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Message()->text(), "Titre :");

    // A mesh run's stages: text, show, events; the fifth text ends with a
    // double quote that shows as written.
    run->setMessage(Module1::Message04());
    run->show();
    EXPECT_EQ(w->Message()->text(), "Verification and creation of nodes on the perimeter");
    run->setMessage(Module1::Message05());
    run->show();
    // Each stage calls show; a second call in a row must change nothing.
    run->show(); // already shown: no harm
    EXPECT_EQ(w->Message()->text(), "Adding nodes to the entire domain\"");
    QApplication::processEvents();
    save(*w, "fenetreinfo");
    run->hide();
    EXPECT_FALSE(w->isVisible());
    run->setMessage(Module1::Message07());
    run->show();
    EXPECT_TRUE(w->isVisible()) << "shown again after a hide";
    EXPECT_EQ(w->Message()->text(), "Elements Optimization");
    run->refresh();

    // The user closes it mid-run: the run's later calls do no harm.
    w->close();
    EXPECT_FALSE(w->isVisible());
    run->setMessage(Module1::Message03());
    run->show();
    run->refresh();
    run->hide();
    EXPECT_FALSE(w.isNull());

    // A second run makes a second window; the first goes with its run.
    auto second = desktop.createProgressWindow();
    auto* run2 = dynamic_cast<FenetreInfoProgress*>(second.get());
    ASSERT_NE(run2, nullptr);
    // Each run gets its own window.
    EXPECT_NE(run2->window(), w.data());
    // Releasing the first run deletes its window, which the guarded pointer now shows as null.
    first.reset();
    EXPECT_TRUE(w.isNull());
    second.reset();

    QtPlatform::setProgressFactory(nullptr);
}

// A solve that fails shows its message while its progress window, kept above
// the other windows, is still up: the message must be kept above as well, or
// it opens hidden behind the progress window and the program seems to hang.
TEST(FenetreInfoTest, AMessageDuringARunComesAboveItsProgressWindow)
{
    FenetreInfoProgress::install();
    QtPlatform desktop;
    auto run = desktop.createProgressWindow();
    auto* progress = dynamic_cast<FenetreInfoProgress*>(run.get());
    ASSERT_NE(progress, nullptr);
    run->setMessage(Module1::Message03());
    run->show();
    // After show, the progress window is kept above the other windows.
    ASSERT_TRUE(progress->window()->windowFlags() & Qt::WindowStaysOnTopHint);

    bool vu = false;
    Qt::WindowFlags drapeaux;
    // The zero-delay timer fires inside messageBox's modal loop: it notes the visible message
    // box's flags, then accepts the box so messageBox returns.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                vu = true;
                drapeaux = box->windowFlags();
                box->accept();
            }
    });
    desktop.messageBox("An error occurred during calculation.");
    EXPECT_TRUE(vu);
    EXPECT_TRUE(drapeaux & Qt::WindowStaysOnTopHint);
    run->hide();
    // The run is released before the factory is removed.
    run.reset();
    QtPlatform::setProgressFactory(nullptr);
}

} // namespace
