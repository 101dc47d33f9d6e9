// The colour-scale window: the top of the stress scale typed or automatic,
// what OK and Cancel leave in the problem, and the colour strip.
#include "tests/ui/settings/ReglagesTestSupport.h"

#include "tests/support/core/RecordingContext.h"
#include "tests/support/ui/TextesCoupes.h"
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
#include <iomanip>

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

    // Types text over the field's whole text, from the keyboard: a click
    // in the field, select all, the characters.
    static void tapeAuClavier(CodeCouleurs& c, const QString& texte)
    {
        QTest::mouseClick(c.champ(), Qt::LeftButton, {}, QPoint(5, c.champ()->height() / 2));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus, c.champ());
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, texte);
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

// Tops too wide for the field's 80 pixels in the digit settings (a maximum
// von Mises stress in pascals among them): the field shows each whole, in
// exponential form with as many digits as fit, one that fits as it is; OK
// without typing stores the top the field was filled with, to the last bit.
TEST_F(CodeCouleursTest, ATopTooWideForTheFieldIsShownWholeAndKeptWhole)
{
    QPointer<Fenetre1> w = nouveau(12);
    for (const double top : {123468516.111, 75001875046876.17, 1000000000000000.4, 2.5}) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << top);
        w->itsContents->contrainte4 = top;
        w->itsContents->contrainte5 = 0;
        std::string vu;
        std::vector<TexteCoupe> coupes;
        codeCouleurs(*w, [&](CodeCouleurs& c) {
            vu = c.champ()->text().toStdString();
            coupes = ChampsCoupes(c);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        EXPECT_TRUE(coupes.empty()) << Decrit(coupes);
        EXPECT_TRUE(LuCommeNombre(vu, top)) << vu;
        EXPECT_EQ(vu == Module1::FormatNum(top), top == 2.5) << vu;
        EXPECT_EQ(w->itsContents->contrainte4, top);
    }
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

// Every way through the window from every kind of problem: OK stores the
// flag and top the window shows (a ticked box with valid results: their
// largest stress), Cancel stores nothing, and an unticked box whose field is
// not a positive number refuses OK with a beep, the window staying up.
TEST_F(CodeCouleursTest, OkStoresTheStateShownCancelStoresNothing)
{
    enum class Geste { Coche, Decoche, Valeur, Tirets };
    struct Depart {
        double drapeau;
        double top;
        bool calcule;
    };
    const Depart departs[] = {{5, 4, false}, {0, 7, true}, {1, 7, false}, {1, 7, true}};
    const Geste gestes[] = {Geste::Coche, Geste::Decoche, Geste::Valeur, Geste::Tirets};
    const char* const noms[] = {"tick", "untick", "12.5", "---"};

    for (const Depart& d : departs) {
        QPointer<Fenetre1> w = nouveau(12);
        if (d.calcule)
            QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
        ElemFin& p = *w->itsContents;
        ASSERT_EQ(p.bCalcul, d.calcule);
        const double m = d.calcule ? p.ContrainteMax() : 0;
        for (const Geste g : gestes) {
            for (const bool ok : {true, false}) {
                const std::string cas = "flag " + std::to_string(d.drapeau) + (d.calcule ? " computed, " : ", ")
                                        + noms[static_cast<int>(g)] + (ok ? ", OK" : ", Cancel");
                p.contrainte5 = d.drapeau;
                p.contrainte4 = d.top;
                recorder().clear();
                bool resteOuverte = false;
                codeCouleurs(*w, [&](CodeCouleurs& c) {
                    const bool cochee = c.caseAutomatique()->isChecked();
                    switch (g) {
                    case Geste::Coche:
                        if (cochee)
                            coche(c);
                        coche(c);
                        break;
                    case Geste::Decoche:
                        if (!cochee)
                            coche(c);
                        coche(c);
                        break;
                    case Geste::Valeur:
                    case Geste::Tirets:
                        if (cochee)
                            coche(c);
                        tapeAuClavier(c, g == Geste::Valeur ? "12.5" : "---");
                        break;
                    }
                    if (ok) {
                        QWidget* focus = QApplication::focusWidget();
                        ASSERT_NE(focus, nullptr);
                        QTest::keyClick(focus, Qt::Key_Return); // OK is the default button
                    } else {
                        QTest::mouseClick(c.boutonAnnuler(), Qt::LeftButton);
                    }
                    resteOuverte = c.isVisible();
                });

                double drapeau = d.drapeau;
                double top = d.top;
                const bool refuse = ok && g == Geste::Tirets;
                if (ok && !refuse) {
                    if (g == Geste::Coche) {
                        drapeau = 1;
                        top = d.calcule ? m : d.top;
                    } else {
                        drapeau = d.drapeau == 1 ? 0 : d.drapeau;
                        top = g == Geste::Valeur ? 12.5 : d.top;
                    }
                }
                EXPECT_EQ(p.contrainte5, drapeau) << cas;
                EXPECT_EQ(p.contrainte4, top) << cas;
                EXPECT_EQ(resteOuverte, refuse) << cas;
                EXPECT_EQ(recorder().beeps, refuse ? 1 : 0) << cas;
                EXPECT_EQ(p.bCalcul, d.calcule) << cas;
            }
        }
        ferme(w);
    }
}

// While the scale is automatic the field cannot be typed into, and it looks
// it: not the white of a field that takes typing.
TEST_F(CodeCouleursTest, TheFieldLooksDisabledWhileTheScaleIsAutomatic)
{
    QPointer<Fenetre1> w = nouveau(12);
    w->itsContents->contrainte5 = 1;
    QColor fondAuto, texteAuto, fondSaisi;
    codeCouleurs(*w, [&](CodeCouleurs& c) {
        QLineEdit* f = c.champ();
        const QPoint fond(f->width() - 6, f->height() / 2); // right of the text
        const QImage automatique = f->grab().toImage();
        fondAuto = automatique.pixelColor(fond);
        // The darkest pixel of the dashes.
        texteAuto = fondAuto;
        for (int x = 2; x < f->width() / 2; ++x)
            for (int y = 2; y < f->height() - 2; ++y)
                if (automatique.pixelColor(x, y).value() < texteAuto.value())
                    texteAuto = automatique.pixelColor(x, y);
        coche(c);
        fondSaisi = f->grab().toImage().pixelColor(fond);
        c.boutonAnnuler()->click();
    });
    EXPECT_EQ(fondSaisi, QColor(255, 255, 255));
    EXPECT_NE(fondAuto, QColor(255, 255, 255));
    EXPECT_GT(texteAuto.value(), 60) << "the dashes are greyed, not black";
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
