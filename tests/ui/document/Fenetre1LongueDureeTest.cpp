// A long solve as a user lives it: the windows keep repainting while it
// runs, and the clicks made meanwhile are thrown away, never replayed once
// it has ended. The platform's event hook makes the run long, whatever the
// solver's speed, on a meshed plane-stress model: it lets events run many
// times over, as a long elimination does at each pivot row. Everything is
// counted in the run's turns of the event loop, never in time, so that a
// busy machine changes nothing.
#include "tests/support/ui/EntreeEnAttente.h"
#include "tests/ui/DocumentTestSupport.h"

#include "ui/grid/FenetreInfo.h"
#include "ui/grid/FenetreInfoProgress.h"

#include <QClipboard>
#include <QWindow>

using namespace doctest;

namespace {

class Fenetre1LongueDureeTest : public DocumentTest {
protected:
    void TearDown() override
    {
        plateforme().pendantEvenements = nullptr;
        plateforme().apresEvenements = nullptr;
        DocumentTest::TearDown();
    }
    static UiTestPlatform& plateforme() { return static_cast<UiTestPlatform&>(platform::get()); }
};

// Counts the paints of a widget.
class CompteurPeintures : public QObject {
public:
    explicit CompteurPeintures(QWidget* w) { w->installEventFilter(this); }
    int peintures = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++peintures;
        return false;
    }
};

} // namespace

TEST_F(Fenetre1LongueDureeTest, ASolveKeepsRepaintingAndThrowsAwayTheClicksMadeMeanwhile)
{
    QPointer<Fenetre1> w = nouveau(31);
    ASSERT_TRUE(w);
    const ControlesFenetre1 c = ctl(*w);
    // A plate 100 x 50 meshed at a step of 5: some 230 nodes.
    QTest::mouseClick(c.ButEditPerimetre, Qt::LeftButton);
    QGuiApplication::clipboard()->setText("0\t0\n100\t0\n100\t50\n0\t50\n0\t0\n");
    choisit(*w, "EditPaste");
    ASSERT_EQ(w->itsContents->cCORP->NbLignes(), 5);
    QTest::mouseClick(c.ButMaillage, Qt::LeftButton);
    ASSERT_GT(w->itsContents->NNTu, 200);

    int calculs = 0;
    QObject::connect(c.ButCalcul, &QPushButton::clicked, [&calculs] { ++calculs; });
    // Something on screen that changes by itself (as a caret blinks): the
    // time field asks for a repaint before each turn of the event loop the
    // run makes, and that turn must paint it.
    CompteurPeintures compteur(c.tfDureeCalcul);
    int tours = 0;
    int toursPeints = 0;
    int peinturesAvant = 0;
    bool fermee = true;
    bool lancee = false;
    constexpr int kToursLongs = 40;
    plateforme().pendantEvenements = [&] {
        if (!lancee) {
            lancee = true;
            // A second click on Compute and a request to close, made at
            // once; then a long stage letting events through many times.
            CliqueEnAttente(c.ButCalcul, c.ButCalcul->rect().center());
            fermee = w->close();
            for (int i = 0; i < kToursLongs; ++i)
                platform::get().doEvents();
        }
        ++tours;
        c.tfDureeCalcul->update();
        peinturesAvant = compteur.peintures;
    };
    plateforme().apresEvenements = [&] {
        if (compteur.peintures > peinturesAvant)
            ++toursPeints;
    };
    QTest::mouseClick(c.ButCalcul, Qt::LeftButton);
    const int toursPendant = tours;
    plateforme().pendantEvenements = [&] { ++tours; };
    plateforme().apresEvenements = nullptr;
    QTest::qWait(300); // whatever was waiting has come through by now

    ASSERT_TRUE(lancee);
    EXPECT_TRUE(w->itsContents->bCalcul);
    EXPECT_FALSE(fermee); // the close box is refused during a run
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());

    // Repaints at every turn all through the run: the long stage's and the
    // solve's own.
    EXPECT_GT(toursPendant, kToursLongs);
    EXPECT_EQ(toursPeints, toursPendant);

    // No click replayed: one Compute, no second solve.
    EXPECT_EQ(calculs, 1);
    EXPECT_EQ(tours, toursPendant);
}

TEST_F(Fenetre1LongueDureeTest, TheProgressWindowStaysInFrontOfTheWindowThatStartedTheRun)
{
    QPointer<Fenetre1> w = nouveau(12);
    ASSERT_TRUE(w);
    ASSERT_EQ(QApplication::activeWindow(), w.data());
    {
        FenetreInfoProgress progression;
        progression.setMessage(Module1::Message03());
        progression.show();
        FenetreInfo* info = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<FenetreInfo*>(t); f && f->isVisible())
                info = f;
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->windowFlags() & Qt::WindowStaysOnTopHint);
        ASSERT_NE(info->windowHandle(), nullptr);
        EXPECT_EQ(info->windowHandle()->transientParent(), w->windowHandle());
        // Centred on the document window, so that it covers none of it less.
        EXPECT_LE((info->frameGeometry().center() - w->frameGeometry().center()).manhattanLength(), 4);
    }
}
