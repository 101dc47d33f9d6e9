// The numbers that the result windows show in a room of fixed size (the
// detail window's end values and curve read-outs, the view's maximum label,
// the colour-scale window's field), each whole in its room in the pixels of
// its font and reading as the number it stands for; and the windows that
// follow their document at once, without being brought to the front.
#include "tests/app/EndToEndSupport.h"
#include "tests/support/ui/FenetreModale.h"
#include "tests/support/ui/TextesCoupes.h"

#include "ui/details/Courbe.h"
#include "ui/details/FenetreDetail.h"
#include "ui/drawing/QtGraphicsContext.h"
#include "ui/settings/CodeCouleurs.h"
#include "ui/settings/Preferences.h"
#include "ui/views/FenetreVue.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QWindow>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace e2e;

namespace {

// Colors code from the document's menu; action runs in the window once it
// is up, and must close it.
void codeCouleurs(Fenetre1& w, const std::function<void(CodeCouleurs&)>& action)
{
    apptest::bringToFront(&w);
    bool vu = false;
    testsupport::quandVisible<CodeCouleurs>([&] {
        vu = true;
        action(CodeCouleurs::instance());
        if (CodeCouleurs::instance().isVisible())
            CodeCouleurs::instance().boutonAnnuler()->click();
    });
    ASSERT_TRUE(choose("SaisieCodecouleurs"));
    ASSERT_TRUE(vu);
}

// A graphics context that draws through another and keeps each text with
// the left end and width it was drawn at.
class TextesTraces final : public platform::GraphicsContext {
public:
    struct Texte {
        std::string texte;
        double gauche, largeur;
    };
    explicit TextesTraces(platform::GraphicsContext& g) : g_(g) {}
    std::vector<Texte> textes;

    platform::Colour colour() const override { return g_.colour(); }
    void setColour(platform::Colour c) override { g_.setColour(c); }
    double penWidth() const override { return g_.penWidth(); }
    void setPenWidth(double w) override { g_.setPenWidth(w); }
    double textSize() const override { return g_.textSize(); }
    void setTextSize(double px) override { g_.setTextSize(px); }
    bool bold() const override { return g_.bold(); }
    void setBold(bool b) override { g_.setBold(b); }
    void drawLine(double x1, double y1, double x2, double y2) override { g_.drawLine(x1, y1, x2, y2); }
    void drawOval(double x, double y, double w, double h) override { g_.drawOval(x, y, w, h); }
    void fillOval(double x, double y, double w, double h) override { g_.fillOval(x, y, w, h); }
    void drawRect(double x, double y, double w, double h) override { g_.drawRect(x, y, w, h); }
    void fillRect(double x, double y, double w, double h) override { g_.fillRect(x, y, w, h); }
    void drawPath(const std::vector<platform::PointF>& p, bool closed) override { g_.drawPath(p, closed); }
    void fillPath(const std::vector<platform::PointF>& p) override { g_.fillPath(p); }
    void drawText(const std::string& text, double x, double y, double wrap) override
    {
        textes.push_back({text, x, g_.textWidth(text)});
        g_.drawText(text, x, y, wrap);
    }
    double textWidth(const std::string& text) const override { return g_.textWidth(text); }
    double textAscent() const override { return g_.textAscent(); }
    double textHeight() const override { return g_.textHeight(); }

private:
    platform::GraphicsContext& g_;
};

// The curve canvas's read-outs as it paints them, in its own font: each
// whole inside the canvas, its number reading as the abscissa and the value
// under the cursor.
void verifieLectures(const Courbe& courbe)
{
    const CourbeEtat& e = courbe.Etat();
    ASSERT_TRUE(e.Tracable());
    QImage image(courbe.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(courbe.font());
    QtGraphicsContext qt(painter);
    TextesTraces g(qt);
    e.Dessine(g, courbe.width(), courbe.height());
    ASSERT_EQ(g.textes.size(), 2u);
    const struct {
        const std::string& nom;
        const std::string& unite;
        double valeur;
    } attendus[] = {{e.donnees.nameX, e.donnees.uniteX, e.AbscisseCurseur()},
                    {e.donnees.nameY, e.donnees.uniteY, e.ValeurCurseur()}};
    for (std::size_t i = 0; i < 2; ++i) {
        const TextesTraces::Texte& t = g.textes[i];
        SCOPED_TRACE(t.texte + " t " + std::to_string(e.t()));
        EXPECT_GE(t.gauche, 0);
        EXPECT_LE(t.gauche + t.largeur, courbe.width());
        const std::string& nom = attendus[i].nom;
        const std::string& unite = attendus[i].unite;
        ASSERT_GE(t.texte.size(), nom.size() + unite.size());
        ASSERT_EQ(t.texte.substr(0, nom.size()), nom);
        ASSERT_EQ(t.texte.substr(t.texte.size() - unite.size()), unite);
        const std::string nombre = t.texte.substr(nom.size(), t.texte.size() - nom.size() - unite.size());
        EXPECT_TRUE(LuCommeNombre(nombre, attendus[i].valeur)) << nombre;
    }
}

class NombresFenetresTest : public EndToEndTest {};

// The plane frame of File > New (one member 1000 long, E 200000, A 400,
// I 13333, fibre 10, node 1 clamped) or the steel cantilever in N and m, its
// tip load, and the hand values: end shear P and end moment P L.
struct Console {
    const char* nom;
    const char* photo; // the pictures' names
    const char* force;
    const char* longueur;
    bool acier; // the 10 m steel cantilever: 10 m, E 2.1e11, A 0.01, I 1e-4, fibre 0.1
    const char* charge; // Fy at the tip
    double P, L;
};

Fenetre1* construit(const Console& c)
{
    Module1::PrefUniteF = c.force;
    Module1::PrefUniteLg = c.longueur;
    Fenetre1* w = fileNew(22);
    if (!w)
        return nullptr;
    if (c.acier)
        typeSteelCantilever(*w);
    press(ctl(*w).ButEditFponct);
    typeInto(*w, 3, 1, c.charge);
    compute(*w);
    return w;
}

} // namespace

// Numbers too wide for their room in the digit settings, in every window
// that shows them: a cantilever whose end moment is P L = 1e12 x 1000 =
// 1e15 N.mm, one with 1e13 N.mm, and the steel cantilever in N and m whose
// largest von Mises stress, sqrt((12,345 x 10 x 0.1 / 1e-4)^2 + 3 (12,345 /
// 0.01)^2) = 123,468,516.1 Pa, tops its automatic colour scale. The scale
// made automatic in the colour-scale window, then its result view, its
// detail window (forces and displacements, both curves, the cursor at the
// first end, inside and at the second end) and the colour-scale window
// again: every number whole in its room and reading as itself.
TEST_F(NombresFenetresTest, EveryNumberOfTheResultWindowsIsWholeInItsRoom)
{
    const Console cas[] = {
        {"1e15 N.mm", "1e15", "N", "mm", false, "-1000000000000", 1e12, 1000},
        {"1e13 N.mm", "1e13", "N", "mm", false, "-10000000000", 1e10, 1000},
        {"steel in N and m", "acier", "N", "m", true, "-12345", 12345, 10},
    };
    for (const Console& c : cas) {
        SCOPED_TRACE(c.nom);
        closeAll();
        QPointer<Fenetre1> w = construit(c);
        ASSERT_TRUE(w);
        ElemFin& p = *w->itsContents;
        ASSERT_TRUE(p.bCalcul);
        const double max = p.ContrainteMax();
        if (c.acier) {
            const double vonMises = std::sqrt(123450000.0 * 123450000.0 + 3 * 1234500.0 * 1234500.0);
            EXPECT_NEAR(max, vonMises, 1e-6 * vonMises);
        }

        // The scale made automatic: the field shows the largest stress.
        codeCouleurs(*w, [&](CodeCouleurs& k) {
            QCheckBox* b = k.caseAutomatique();
            if (!b->isChecked())
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
            const std::vector<TexteCoupe> coupes = ChampsCoupes(k);
            EXPECT_TRUE(coupes.empty()) << Decrit(coupes);
            EXPECT_TRUE(LuCommeNombre(k.champ()->text().toStdString(), max)) << k.champ()->text().toStdString();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(p.contrainte5, 1);
        EXPECT_EQ(p.contrainte4, max);

        // The result view: the maximum label.
        QPointer<FenetreVue> vue = openResultView(*w);
        ASSERT_TRUE(vue);
        auto* maximum = vue->findChild<QLabel*>("TFContMax");
        // The label takes the maximum that the first paint finds.
        static_cast<void>(QTest::qWaitFor([&] { return LuCommeNombre(maximum->text().toStdString(), max); }, 5000));
        std::vector<TexteCoupe> coupes = TextesCoupes(*vue);
        EXPECT_TRUE(coupes.empty()) << Decrit(coupes);
        EXPECT_TRUE(LuCommeNombre(maximum->text().toStdString(), max)) << maximum->text().toStdString();
        apptest::shoot(vue, QString("vue-") + c.photo);

        // The detail window: end forces (P and P L at the clamped end), end
        // displacements, and the read-outs of both curves.
        const auto details = openWindows<FenetreDetail>();
        w->AfficheDetailElem(1);
        QPointer<FenetreDetail> detail = newWindow(details);
        ASSERT_TRUE(detail);
        apptest::bringToFront(detail);
        const char* const champs[] = {"Efx1", "Efy1", "Efm1", "Efx2", "Efy2", "Efm2"};
        for (const bool efforts : {true, false}) {
            SCOPED_TRACE(efforts ? "forces" : "displacements");
            if (!efforts) {
                auto* rb = detail->findChild<QRadioButton*>("RBdef");
                QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(8, rb->height() / 2));
            }
            const std::vector<double> valeurs = detail->Detail()->ValeursExtremites(efforts);
            ASSERT_EQ(valeurs.size(), 6u);
            if (efforts) {
                EXPECT_NEAR(valeurs[1], c.P, 1e-9 * c.P);
                EXPECT_NEAR(valeurs[2], c.P * c.L, 1e-9 * c.P * c.L);
            }
            coupes = ChampsCoupes(*detail);
            EXPECT_TRUE(coupes.empty()) << Decrit(coupes);
            for (std::size_t i = 0; i < 6; ++i) {
                const std::string t = detail->findChild<QLineEdit*>(champs[i])->text().toStdString();
                EXPECT_TRUE(LuCommeNombre(t, valeurs[i])) << champs[i] << " " << t;
            }
        }
        auto* courbe = detail->findChild<Courbe*>("CourbeElem");
        auto* curseur = detail->findChild<QSlider*>("Curseur");
        for (const char* choix : {"RBAllure", "RBMises"}) {
            auto* rb = detail->findChild<QRadioButton*>(choix);
            QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(8, rb->height() / 2));
            curseur->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
            verifieLectures(*courbe);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
            ASSERT_EQ(courbe->Etat().t(), 40);
            verifieLectures(*courbe);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            ASSERT_EQ(courbe->Etat().t(), 100);
            verifieLectures(*courbe);
        }
        apptest::shoot(detail, QString("detail-") + c.photo);

        // The colour-scale window again: the stored top, whole.
        codeCouleurs(*w, [&](CodeCouleurs& k) {
            EXPECT_TRUE(k.caseAutomatique()->isChecked());
            const std::vector<TexteCoupe> coupesChamp = ChampsCoupes(k);
            EXPECT_TRUE(coupesChamp.empty()) << Decrit(coupesChamp);
            EXPECT_TRUE(LuCommeNombre(k.champ()->text().toStdString(), p.contrainte4));
            apptest::shoot(&k, QString("code-couleurs-") + c.photo);
            k.boutonAnnuler()->click();
        });
    }
}

// A detail window left behind its document window follows the document's
// units at once: with self weight, a new length unit clears the results and
// the fields empty; without, the numbers stay and the curve is labelled in
// the new unit.
TEST_F(NombresFenetresTest, ADetailWindowLeftBehindFollowsAChangeOfUnits)
{
    for (const bool poids : {true, false}) {
        SCOPED_TRACE(poids ? "self weight" : "no self weight");
        closeAll();
        Module1::PrefUniteLg = "m";
        QPointer<Fenetre1> w = fileNew(22);
        ASSERT_TRUE(w);
        if (poids)
            QTest::mouseClick(ctl(*w).CBpoids, Qt::LeftButton, {}, QPoint(6, ctl(*w).CBpoids->height() / 2));
        compute(*w);
        ASSERT_TRUE(w->itsContents->bCalcul);
        const auto details = openWindows<FenetreDetail>();
        w->AfficheDetailElem(1);
        QPointer<FenetreDetail> detail = newWindow(details);
        ASSERT_TRUE(detail);
        const QString avant = detail->findChild<QLineEdit*>("Efy1")->text();
        ASSERT_FALSE(avant.isEmpty());

        // Preferences from the document, in front: the length unit one row
        // down (m to in), OK.
        apptest::bringToFront(w);
        bool fermee = false;
        testsupport::quandVisible<Preferences>([&] {
            Preferences& pr = Preferences::instance();
            pr.findChild<QComboBox*>("PopUniteLg")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            fermee = !pr.isVisible();
        });
        ASSERT_TRUE(choose("SaisiePref"));
        ASSERT_TRUE(fermee);
        ASSERT_EQ(w->itsContents->UniteLg, "in");
        QCoreApplication::processEvents();
        EXPECT_NE(QApplication::activeWindow(), detail.data());

        EXPECT_EQ(w->itsContents->bCalcul, !poids);
        if (poids) {
            for (QLineEdit* champ : detail->findChildren<QLineEdit*>())
                EXPECT_TRUE(champ->text().isEmpty()) << champ->objectName().toStdString();
            EXPECT_FALSE(detail->EtatCourbe().Tracable());
        } else {
            EXPECT_EQ(detail->findChild<QLineEdit*>("Efy1")->text(), avant);
            EXPECT_EQ(detail->EtatCourbe().donnees.uniteX, "in");
        }
    }
}

// Colors code from the document's menu, a result view open behind the
// document window: after OK the view's label shows the new top and its
// drawing on the screen is drawn with it, though nothing uncovered it.
TEST_F(NombresFenetresTest, ColoursCodeFromTheMenuRedrawsTheOpenViews)
{
    QPointer<Fenetre1> w = fileNew(22);
    ASSERT_TRUE(w);
    compute(*w);
    ASSERT_TRUE(w->itsContents->bCalcul);
    ASSERT_NE(w->itsContents->contrainte5, 1);
    QPointer<FenetreVue> vue = openResultView(*w);
    ASSERT_TRUE(vue);
    QWidget* pict = vue->findChild<QWidget*>("Pict");
    auto* maximum = vue->findChild<QLabel*>("TFContMax");
    const auto montreLeMaximum = [&] {
        return maximum->text().toStdString() == Module1::FormatNum(w->itsContents->contrainte4);
    };
    static_cast<void>(QTest::qWaitFor(montreLeMaximum, 5000));
    ASSERT_EQ(maximum->text().toStdString(), Module1::FormatNum(w->itsContents->contrainte4));
    const QImage avant = onScreen(pict);

    // The example's stress, 100 x 1000 x 10 / 13333 = 75, was above the top
    // of 4 (red); under a top of 1000 it is blue.
    codeCouleurs(*w, [&](CodeCouleurs& k) {
        if (k.caseAutomatique()->isChecked())
            QTest::mouseClick(k.caseAutomatique(), Qt::LeftButton, {}, QPoint(8, k.caseAutomatique()->height() / 2));
        k.champ()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "1000");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    ASSERT_EQ(w->itsContents->contrainte4, 1000);
    // Nothing uncovers the view: only its own repaint can show the new top.
    const auto redessinee = [&] { return maximum->text() == "1000.000" && onScreen(pict) != avant; };
    static_cast<void>(QTest::qWaitFor(redessinee, 5000));
    EXPECT_NE(QApplication::activeWindow(), vue.data());
    EXPECT_EQ(maximum->text(), "1000.000");
    const QImage apres = onScreen(pict);
    EXPECT_NE(apres, avant) << "the view on the screen keeps its old colours";
    EXPECT_EQ(apres, pict->grab().toImage().convertToFormat(QImage::Format_RGB32));
}
