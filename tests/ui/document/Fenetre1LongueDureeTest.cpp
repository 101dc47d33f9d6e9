// A long solve as a user lives it: the windows keep repainting while it
// runs, and the clicks made meanwhile are thrown away, never replayed once
// it has ended. The run is made to last over a second by the platform's
// event hook, whatever the solver's speed, on a meshed plane-stress model.
#include "tests/support/ui/EntreeEnAttente.h"
#include "tests/ui/DocumentTestSupport.h"

#include "ui/services/RetenueSaisie.h"

#include "ui/grid/FenetreInfo.h"
#include "ui/grid/FenetreInfoProgress.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

using namespace doctest;

namespace {

class Fenetre1LongueDureeTest : public DocumentTest {
protected:
    void TearDown() override
    {
        plateforme().pendantEvenements = nullptr;
        DocumentTest::TearDown();
    }
    static UiTestPlatform& plateforme() { return static_cast<UiTestPlatform&>(platform::get()); }
};

// Counts the paints of a widget, with their times.
class CompteurPeintures : public QObject {
public:
    explicit CompteurPeintures(QWidget* w, const QElapsedTimer& horloge) : horloge_(horloge)
    {
        w->installEventFilter(this);
    }
    std::vector<qint64> instants;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            instants.push_back(horloge_.elapsed());
        return false;
    }

private:
    const QElapsedTimer& horloge_;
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
    // time field is asked to repaint every 50 ms.
    QElapsedTimer horloge;
    horloge.start();
    CompteurPeintures peintures(c.tfDureeCalcul, horloge);
    QTimer anime;
    QObject::connect(&anime, &QTimer::timeout, c.tfDureeCalcul, [&] { c.tfDureeCalcul->update(); });
    anime.start(50);

    // During the run: a second click on Compute and a request to close are
    // made at once; the run then lasts 1.2 s, letting events through no
    // more than 40 ms apart.
    qint64 debut = -1;
    int appels = 0;
    bool fermee = true;
    plateforme().pendantEvenements = [&] {
        ++appels;
        if (debut >= 0)
            return;
        debut = horloge.elapsed();
        CliqueEnAttente(c.ButCalcul, c.ButCalcul->rect().center());
        fermee = w->close();
        // However fast the solve, the run lasts 1.2 s from here, letting
        // events through every 40 ms as a long elimination does.
        while (horloge.elapsed() - debut < 1200) {
            QThread::msleep(40);
            RetenueSaisie::LaisserPasser();
        }
    };
    QTest::mouseClick(c.ButCalcul, Qt::LeftButton);
    const qint64 fin = horloge.elapsed();
    const int appelsPendant = appels;
    plateforme().pendantEvenements = [&] { ++appels; };
    QTest::qWait(300); // whatever was waiting has come through by now
    anime.stop();

    ASSERT_GE(debut, 0);
    EXPECT_GE(fin - debut, 1000);
    EXPECT_TRUE(w->itsContents->bCalcul);
    EXPECT_FALSE(fermee); // the close box is refused during a run
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());

    // Repaints all through the run.
    std::vector<qint64> pendant;
    for (qint64 t : peintures.instants)
        if (t >= debut && t <= fin)
            pendant.push_back(t);
    ASSERT_GE(pendant.size(), 5u);
    qint64 ecart = pendant.front() - debut;
    for (std::size_t i = 1; i < pendant.size(); ++i)
        ecart = std::max(ecart, pendant[i] - pendant[i - 1]);
    ecart = std::max(ecart, fin - pendant.back());
    EXPECT_LE(ecart, 200) << appelsPendant << " event calls";

    // No click replayed: one Compute, no second solve.
    EXPECT_EQ(calculs, 1);
    EXPECT_EQ(appels, appelsPendant);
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
