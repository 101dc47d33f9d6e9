// The colour-scale window: the top of the stress scale typed or automatic,
// what OK and Cancel leave in the problem, and the colour strip.
#include "tests/ui/settings/ReglagesTestSupport.h"

#include "tests/support/core/RecordingContext.h"
#include "ui/drawing/RampeCouleurs.h"
#include "ui/settings/CodeCouleurs.h"
#include "ui/settings/EtatCodeCouleurs.h"
#include "ui/settings/EnregistrerReglages.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace doctest;

namespace {

class CodeCouleursTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        EnregistrerReglages();
    }

    // The document window's Colors code command, acting on the window.
    bool codeCouleurs(Fenetre1& w, const std::function<void(CodeCouleurs&)>& action)
    {
        return commandeModale<CodeCouleurs>(w, "SaisieCodecouleurs", action);
    }

    static void tapeTop(CodeCouleurs& c, const QString& texte)
    {
        c.champ()->setFocus();
        c.champ()->selectAll();
        QTest::keyClick(c.champ(), Qt::Key_Delete);
        QTest::keyClicks(c.champ(), texte);
    }

    static void coche(CodeCouleurs& c)
    {
        QCheckBox* b = c.caseAutomatique();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
};

TEST_F(CodeCouleursTest, ATypedTopIsShownAndStored)
{
    QPointer<Fenetre1> w = nouveau(12); // a new problem: top 4, typed (flag 5)
    QString vu;
    bool actif = false;
    codeCouleurs(*w, [&](CodeCouleurs& c) {
        vu = c.champ()->text();
        actif = c.champ()->isEnabled();
        tapeTop(c, "2,5"); // the other decimal mark is accepted
        QTest::keyClick(c.champ(), Qt::Key_Return);
    });
    EXPECT_EQ(vu.trimmed(), "4.000");
    EXPECT_TRUE(actif);
    EXPECT_EQ(w->itsContents->contrainte4, 2.5);
    EXPECT_EQ(w->itsContents->contrainte5, 5);
    EXPECT_TRUE(w->itsContents->bModif);
}

TEST_F(CodeCouleursTest, OkWithoutEditingKeepsTheTopToFullPrecision)
{
    QPointer<Fenetre1> w = nouveau(12);
    w->itsContents->contrainte4 = 0.000123456789; // shows as 0.000
    codeCouleurs(*w, [&](CodeCouleurs& c) { c.boutonOK()->click(); });
    EXPECT_EQ(w->itsContents->contrainte4, 0.000123456789);
}

TEST_F(CodeCouleursTest, ATopOfZeroOrLessOrNotANumberIsRefused)
{
    QPointer<Fenetre1> w = nouveau(12);
    for (const char* texte : {"0", "-3", "", "1e", "1-2", "abc"}) {
        recorder().clear();
        const bool ouverte = codeCouleurs(*w, [&](CodeCouleurs& c) {
            tapeTop(c, texte);
            c.boutonOK()->click();
        });
        EXPECT_TRUE(ouverte) << texte;
        EXPECT_EQ(recorder().beeps, 1) << texte;
        EXPECT_EQ(w->itsContents->contrainte4, 4) << texte;
    }
}

TEST_F(CodeCouleursTest, AutomaticOnAComputedProblemShowsAndStoresTheLargestStress)
{
    QPointer<Fenetre1> w = nouveau(12);
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(w->itsContents->bCalcul);
    const double m = w->itsContents->ContrainteMax();
    ASSERT_GT(m, 0);
    QString vu;
    bool actif = true;
    codeCouleurs(*w, [&](CodeCouleurs& c) {
        coche(c);
        vu = c.champ()->text();
        actif = c.champ()->isEnabled();
        c.boutonOK()->click();
    });
    EXPECT_EQ(vu.toStdString(), Module1::FormatNum(m));
    EXPECT_FALSE(actif);
    EXPECT_EQ(w->itsContents->contrainte5, 1);
    EXPECT_EQ(w->itsContents->contrainte4, m);
    EXPECT_TRUE(recorder().log.end() != std::find(recorder().log.begin(), recorder().log.end(), "cursor:wait"));
}

TEST_F(CodeCouleursTest, AutomaticWithoutResultsShowsDashesAndStoresOnlyTheFlag)
{
    QPointer<Fenetre1> w = nouveau(12);
    QString vu;
    codeCouleurs(*w, [&](CodeCouleurs& c) {
        coche(c);
        vu = c.champ()->text();
        c.boutonOK()->click();
    });
    EXPECT_EQ(vu, "---");
    EXPECT_EQ(w->itsContents->contrainte5, 1);
    EXPECT_EQ(w->itsContents->contrainte4, 4);

    // Opened again, automatic: the box is ticked; unticking shows the
    // stored top, and OK makes the scale typed.
    codeCouleurs(*w, [&](CodeCouleurs& c) {
        EXPECT_TRUE(c.caseAutomatique()->isChecked());
        coche(c);
        vu = c.champ()->text();
        c.boutonOK()->click();
    });
    EXPECT_EQ(vu.trimmed(), "4.000");
    EXPECT_EQ(w->itsContents->contrainte5, 0);
}

TEST_F(CodeCouleursTest, CancelLeavesTheProblemAsItWas)
{
    QPointer<Fenetre1> w = nouveau(12);
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    for (double drapeau : {5.0, 1.0}) {
        w->itsContents->contrainte5 = drapeau;
        w->itsContents->contrainte4 = 7;
        codeCouleurs(*w, [&](CodeCouleurs& c) {
            coche(c);
            if (c.champ()->isEnabled())
                tapeTop(c, "99");
            c.boutonAnnuler()->click();
        });
        EXPECT_EQ(w->itsContents->contrainte5, drapeau);
        EXPECT_EQ(w->itsContents->contrainte4, 7);
    }
}

TEST_F(CodeCouleursTest, TheStripRunsFromRedAtTheTopToAlmostMagentaAtTheBottom)
{
    QPointer<Fenetre1> w = nouveau(12);
    QImage image;
    codeCouleurs(*w, [&](CodeCouleurs& c) {
        image = c.grab().toImage();
        photo(&c, "code-couleurs");
    });
    // The strip sits at 73, 58, 26 × 206 pixels.
    const QColor haut = image.pixelColor(73 + 13, 58);
    const QColor milieu = image.pixelColor(73 + 13, 58 + 103);
    const QColor bas = image.pixelColor(73 + 13, 58 + 205);
    EXPECT_EQ(haut, QColor(255, 0, 0));
    EXPECT_NEAR(milieu.hueF(), 5.0 / 12.0, 0.01); // half way down: 150 degrees
    EXPECT_NEAR(bas.hueF(), 5.0 / 6.0 * 205.0 / 206.0, 0.01);
}

TEST(RampeCouleurs, OneLineARowFromTheBottomUp)
{
    platform::RecordingContext g;
    RampeCouleurs::Dessiner(g, 26, 206);
    const auto lignes = g.lines();
    ASSERT_EQ(lignes.size(), 206u);
    EXPECT_EQ(lignes.front(), (std::vector<double>{-1, 205, 27, 205}));
    EXPECT_EQ(lignes.back(), (std::vector<double>{-1, 0, 27, 0}));
    EXPECT_EQ(g.ops.back().colour, (platform::Colour{255, 0, 0}));
    EXPECT_EQ(RampeCouleurs::CouleurLigne(103, 206), platform::Colour::fromHsv(5.0 / 12.0, 1, 1));
    platform::RecordingContext vide;
    RampeCouleurs::Dessiner(vide, 0, 0);
    EXPECT_TRUE(vide.ops.empty());
}

TEST(EtatCodeCouleurs, WithoutAProblemOkJustHides)
{
    EtatCodeCouleurs e;
    e.Init(nullptr);
    EXPECT_TRUE(e.Valider());
}

} // namespace
