// The about window and the page setup command.
#include "tests/app/AppTestSupport.h"
#include "ui/services/PageSetupText.h"
#include "app/aproposelemfin.h"

#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Fixture that starts the shared application once and hides the shared about window before and
// after each test, so every test begins with it closed whatever the previous test left.
class AboutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::startedApp();
        // Hiding first means the visibility checks below see the effect of the action under test,
        // not a window left open earlier.
        aproposelemfin::Shared().hide();
    }
    void TearDown() override { aproposelemfin::Shared().hide(); }
};

TEST_F(AboutTest, ShowsTheProductVersionCreditAndHowItWasBuilt)
{
    // The menu action is expected to return false; showing the shared window is its effect,
    // checked next.
    EXPECT_FALSE(App()._aproposquarnel_Action());
    aproposelemfin& about = aproposelemfin::Shared();
    ASSERT_TRUE(about.isVisible());
    // A fixed 479 x 330 frameless window, application-modal, so other windows of the program take
    // no input while it shows.
    EXPECT_EQ(about.size(), QSize(479, 330));
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(about.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(about.LabelQuarnel()->text(), "Quarnel");
    EXPECT_EQ(about.LabelVersion()->text(), "3.7.0");
    EXPECT_TRUE(about.LabelQuarnel()->font().bold());
    EXPECT_EQ(about.LabelQuarnel()->font().pixelSize(), 24);
    // The credit and build lines are compared as std::string with Module1's texts, so any change
    // of wording there must be made in both places.
    EXPECT_EQ(about.TexteAuteur1()->text().toStdString(), Module1::Apropos01());
    EXPECT_EQ(about.Titre1()->text().toStdString(), Module1::AproposVersion());
    EXPECT_TRUE(about.Titre1()->text().contains("C++"));
    EXPECT_TRUE(about.Titre1()->text().contains("Qt"));
    EXPECT_EQ(about.PushButton1()->text(), "OK");
    // No person and no address anywhere in the window.
    const QRegularExpression address("@|https?:|www\\.|\\.org|\\.com");
    // Every QLabel child is scanned, including labels without an accessor; the object name in the
    // failure message tells which label matched the pattern.
    for (QLabel* label : about.findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains(address)) << label->objectName().toStdString();
    // The picture is saved under the build's shots folder for a look; its path is not checked.
    apptest::shoot(&about, "about-window");
}

TEST_F(AboutTest, OnlyOkClosesItAndTheSameWindowComesBack)
{
    App()._aproposquarnel_Action();
    aproposelemfin& about = aproposelemfin::Shared();
    // Must succeed within the helper's 2000 ms wait; otherwise the key clicks would reach another
    // window and prove nothing.
    ASSERT_TRUE(apptest::bringToFront(&about));
    // Return, Enter and Escape are each sent, and none may close the window; only the mouse click
    // on PushButton1 hides it.
    QTest::keyClick(&about, Qt::Key_Return);
    QTest::keyClick(&about, Qt::Key_Enter);
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_TRUE(about.isVisible());
    QTest::mouseClick(about.PushButton1(), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    // Reopening must give the same Shared instance, with its version text and bold font intact
    // after the hide and show, and still exactly one push button.
    App()._aproposquarnel_Action();
    EXPECT_EQ(&aproposelemfin::Shared(), &about);
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(about.LabelVersion()->text(), "3.7.0");
    EXPECT_TRUE(about.LabelQuarnel()->font().bold());
    EXPECT_EQ(about.findChildren<QPushButton*>().size(), 1);
}

TEST_F(AboutTest, VersionData)
{
    // 3, 7 and 0 make ShortVersion 3.7.0, and LongVersion puts the application name before it;
    // VersionText must equal ShortVersion.
    const Capplication::VersionData& v = App().Version;
    EXPECT_EQ(v.MajorVersion, 3);
    EXPECT_EQ(v.MinorVersion, 7);
    EXPECT_EQ(v.BugVersion, 0);
    EXPECT_EQ(v.NonReleaseVersion, 0);
    EXPECT_EQ(v.StageCode, 3);
    EXPECT_EQ(v.LongVersion, "Quarnel 3.7.0");
    EXPECT_EQ(v.ShortVersion, "3.7.0");
    EXPECT_TRUE(v.PackageInfo.isEmpty());
    EXPECT_EQ(App().VersionText(), "3.7.0");
}

TEST(PageSetup, ConfirmedSettingsAreKeptForTheRunCancelledOnesAreNot)
{
    Capplication& app = apptest::startedApp();
    // Clearing first lets the isEmpty check prove that the confirmed setup wrote PageSetupSave.
    app.PageSetupSave.clear();
    QPageLayout seen;
    bool confirm = true;
    // Replaces the dialog: records the layout the printer arrived with, then either sets A5
    // landscape with margins 12, 14, 16, 18 mm and confirms, or switches to portrait and cancels.
    Capplication::SetPageSetupRunner([&](QPrinter& printer) {
        seen = printer.pageLayout();
        if (confirm) {
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                              QMarginsF(12, 14, 16, 18), QPageLayout::Millimeter));
        } else {
            printer.setPageOrientation(QPageLayout::Portrait);
        }
        return confirm;
    });
    EXPECT_FALSE(app._FilePrintFt_Action());
    EXPECT_FALSE(app.PageSetupSave.isEmpty());
    const QString kept = app.PageSetupSave;

    // The next dialog opens on the kept settings; cancelling keeps them.
    confirm = false;
    // The second run sees A5 landscape with a 12 mm left margin, so the dialog is seeded from the
    // kept text; its portrait change is dropped because the runner returns false.
    app._FilePrintFt_Action();
    EXPECT_EQ(seen.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(seen.orientation(), QPageLayout::Landscape);
    EXPECT_NEAR(seen.margins(QPageLayout::Millimeter).left(), 12, 1e-6);
    EXPECT_EQ(app.PageSetupSave, kept);
    // An empty runner and a cleared save keep later tests from inheriting this state.
    Capplication::SetPageSetupRunner({});
    app.PageSetupSave.clear();
}

TEST(PageSetup, SettingsTextRoundTripsAndRefusesGarbage)
{
    // A named size with default units, a named size in inches with fractional margins, and a
    // custom 300 x 500 point size with ExactMatch.
    const QPageLayout layouts[] = {
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)),
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0.5, 0.75, 0.5, 1),
                    QPageLayout::Inch),
        QPageLayout(QPageSize(QSizeF(300, 500), QPageSize::Point, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF(5, 6, 7, 8), QPageLayout::Point)};
    for (const QPageLayout& layout : layouts) {
        QPageLayout back;
        // Each layout must survive ToText then FromText with an equivalent size and exactly the
        // same orientation, units and margins, so margins such as 0.75 in must not be rounded.
        ASSERT_TRUE(PageSetupText::FromText(PageSetupText::ToText(layout), back))
            << PageSetupText::ToText(layout).toStdString();
        EXPECT_TRUE(back.pageSize().isEquivalentTo(layout.pageSize()));
        EXPECT_EQ(back.orientation(), layout.orientation());
        EXPECT_EQ(back.units(), layout.units());
        EXPECT_EQ(back.margins(), layout.margins());
    }
    // Starts as A3; after every refused string it must still be A3, so a failed parse writes
    // nothing into the output.
    QPageLayout untouched(QPageSize(QPageSize::A3), QPageLayout::Portrait, QMarginsF());
    // Besides the empty string and free text, each bad string differs from the same pattern in one
    // field: the orientation word, the first size value, three margins instead of four, the units
    // value, or a nan margin.
    for (const char* bad : {"", "garbage", "size=9,1,1;orientation=up;units=0;margins=1,1,1,1",
                            "size=999,1,1;orientation=portrait;units=0;margins=1,1,1,1",
                            "size=9,1,1;orientation=portrait;units=0;margins=1,1,1",
                            "size=9,1,1;orientation=portrait;units=77;margins=1,1,1,1",
                            "size=9,1,1;orientation=portrait;units=0;margins=nan,1,1,1"}) {
        EXPECT_FALSE(PageSetupText::FromText(bad, untouched)) << bad;
        EXPECT_EQ(untouched.pageSize().id(), QPageSize::A3);
    }
}

} // namespace
