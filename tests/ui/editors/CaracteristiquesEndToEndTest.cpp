// Plane stress, plane strain, plate and solid-of-revolution documents whose
// problem-wide values (modulus, Poisson's ratio, thickness or density) are
// typed into the program's own characteristics windows, as the program
// starts them, then computed, saved and opened again: the displacements are
// those of closed-form theory for the values typed.
//
// The structures (nodes, elements, loads, supports) are put into the tables
// directly; every problem-wide value reaches the problem through a window.
#include "tests/app/EndToEndSupport.h"

#include "ui/editors/CaractMatiere.h"
#include "ui/editors/CaractPlaque.h"

#include <QLineEdit>

#include <cmath>
#include <functional>

using namespace e2e;

namespace {

using Lignes = std::vector<std::vector<double>>;

// Whether a window of class T is still shown.
template <class T>
bool ouvert()
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (qobject_cast<T*>(t) && t->isVisible())
            return true;
    return false;
}

void remplit(cArray& t, std::int64_t& compte, const Lignes& lignes)
{
    while (t.NbLignes() > 0)
        t.SupLigne(t.NbLignes());
    for (const auto& l : lignes) {
        t.AddLigne(t.NbLignes() + 1);
        for (std::size_t j = 0; j < l.size(); ++j)
            t.Put(t.NbLignes(), static_cast<std::int64_t>(j) + 1, l[j]);
    }
    compte = static_cast<std::int64_t>(lignes.size());
}

struct Structure {
    Lignes noeuds, elements, charges, appuis;
};

void pose(Fenetre1& w, const Structure& s)
{
    ElemFin& p = *w.itsContents;
    std::int64_t perimetre = 0;
    remplit(*p.cCORP, perimetre, {});
    remplit(*p.cCORGu, p.NNTu, s.noeuds);
    remplit(*p.cCONECu, p.NELTu, s.elements);
    remplit(*p.cFEXTu, p.NFEXTu, s.charges);
    remplit(*p.cREACu, p.NREACu, s.appuis);
    w.MajWin();
    w.SetTab(p.cCORGu);
}

// Types the values into the characteristics window now in front: each
// named field gets the text over its whole content, then Return.
template <class T>
T* saisitCaracteristiques(const std::vector<std::pair<const char*, QString>>& valeurs)
{
    T* e = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (qobject_cast<T*>(t) && t->isVisible())
            e = qobject_cast<T*>(t);
    EXPECT_TRUE(e);
    if (!e)
        return nullptr;
    EXPECT_TRUE(QTest::qWaitForWindowActive(e, 2000));
    for (const auto& [nom, texte] : valeurs) {
        auto* champ = e->template findChild<QLineEdit*>(QString::fromLatin1(nom));
        EXPECT_TRUE(champ) << nom;
        if (!champ)
            continue;
        QTest::mouseClick(champ, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), texte);
    }
    apptest::shoot(e, QString("Caract_e2e_%1").arg(e->windowTitle().left(12)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return e;
}

// Displacement j of node n, as computed.
double deplacement(Fenetre1& w, std::int64_t n, std::int64_t j)
{
    press(ctl(w).ButDeplts);
    EXPECT_EQ(w.BoundTable(), w.itsContents->cResult);
    return w.itsContents->cResult->Get(n, j);
}

struct Attendu {
    std::int64_t noeud, composante;
    double valeur;
};

class CaracteristiquesEndToEndTest : public EndToEndTest {
protected:
    // Computes, checks the displacements, saves, opens the file again and
    // checks them once more with the values typed.
    void verifie(Fenetre1* w, const std::vector<Attendu>& attendus, const std::function<void(const ElemFin&)>& valeurs,
                 const QString& nom, double tolerance = 1e-9)
    {
        ASSERT_TRUE(w);
        valeurs(*w->itsContents);
        compute(*w);
        ASSERT_TRUE(w->itsContents->bCalcul) << (recorder().messages.empty() ? "" : recorder().messages.back());
        for (const Attendu& a : attendus)
            EXPECT_NEAR(deplacement(*w, a.noeud, a.composante) / a.valeur, 1, tolerance)
                << "node " << a.noeud << " component " << a.composante;
        const QString chemin = file(nom + ".dat");
        ASSERT_TRUE(saveAs(*w, chemin));
        closeWindow(w);
        Fenetre1* r = fileOpen(chemin);
        ASSERT_TRUE(r);
        valeurs(*r->itsContents);
        ASSERT_TRUE(r->itsContents->bCalcul);
        for (const Attendu& a : attendus)
            EXPECT_NEAR(deplacement(*r, a.noeud, a.composante) / a.valeur, 1, tolerance)
                << "reopened: node " << a.noeud << " component " << a.composante;
        // Computed again from the data read back: the same.
        compute(*r);
        for (const Attendu& a : attendus)
            EXPECT_NEAR(deplacement(*r, a.noeud, a.composante) / a.valeur, 1, tolerance);
    }
};

// A rectangular patch L x H of thickness t, held along x = 0 (one node also
// along y) and pulled along x by F spread over its right edge: a uniform
// stress s = F / (H t). Plane stress: u = s L / E, v(top) = -nu s H / E;
// plane strain: u = (1 - nu^2) s L / E, v(top) = -nu (1 + nu) s H / E.
Structure patch(double L, double H, double F)
{
    return {{{0, 0}, {L, 0}, {L, H}, {0, H}},
            {{1, 2, 3}, {1, 3, 4}},
            {{2, F / 2, 0}, {3, F / 2, 0}},
            {{1, 1, 1}, {4, 1, 0}}};
}

TEST_F(CaracteristiquesEndToEndTest, PlaneStressPatchPulledAlongItsLength)
{
    const double L = 100, H = 20, t = 2, E = 70000, nu = 0.25, F = 1000;
    Fenetre1* w = fileNew(31);
    ASSERT_TRUE(w);
    pose(*w, patch(L, H, F));
    // The characteristics menu command, then the values typed.
    ASSERT_TRUE(choose("SaisieCaract"));
    CaractPlaque* e = saisitCaracteristiques<CaractPlaque>(
        {{"TFyoung", "70 000"}, {"TFpoisson", "0,25"}, {"TFEpaisseur", "2"}, {"TFdensite", "2.7"}});
    EXPECT_FALSE(ouvert<CaractPlaque>());
    (void)e;
    const double s = F / (H * t);
    verifie(
        w, {{2, 1, s * L / E}, {3, 1, s * L / E}, {3, 2, -nu * s * H / E}, {4, 2, -nu * s * H / E}},
        [&](const ElemFin& p) {
            EXPECT_EQ(p.Young, E);
            EXPECT_EQ(p.poisson, nu);
            EXPECT_EQ(p.section, t);
            EXPECT_EQ(p.Densite, 2.7);
        },
        "contplane");
}

TEST_F(CaracteristiquesEndToEndTest, PlaneStrainPatchPulledAlongItsLength)
{
    const double L = 50, H = 10, t = 1.5, E = 210000, nu = 0.3, F = 500;
    Fenetre1* w = fileNew(32);
    ASSERT_TRUE(w);
    pose(*w, patch(L, H, F));
    // A double click on the elements table opens the same window.
    press(ctl(*w).ButEditElts);
    recorder().tickValue += 100;
    QTest::mouseClick(ctl(*w).Tableau, Qt::LeftButton, {}, centre(*w, 1, 1));
    recorder().tickValue += 10;
    QTest::mouseClick(ctl(*w).Tableau, Qt::LeftButton, {}, centre(*w, 1, 1));
    saisitCaracteristiques<CaractPlaque>(
        {{"TFEpaisseur", "1.5"}, {"TFyoung", "2.1e5"}, {"TFpoisson", ".3"}, {"TFdensite", "7,8"}});
    const double s = F / (H * t);
    verifie(
        w,
        {{2, 1, (1 - nu * nu) * s * L / E},
         {3, 1, (1 - nu * nu) * s * L / E},
         {3, 2, -nu * (1 + nu) * s * H / E},
         {4, 2, -nu * (1 + nu) * s * H / E}},
        [&](const ElemFin& p) {
            EXPECT_EQ(p.Young, E);
            EXPECT_EQ(p.poisson, nu);
            EXPECT_EQ(p.section, t);
            EXPECT_EQ(p.Densite, 7.8);
        },
        "defplane");
}

// A plate strip L x b of thickness t, clamped at x = 0, its cross rotation
// held along its length (cylindrical bending), a force P at its free end:
// a beam of rigidity D b, D = E t^3 / (12 (1 - nu^2)), so
// w(L) = P L^3 / (3 D b) and its slope P L^2 / (2 D b).
TEST_F(CaracteristiquesEndToEndTest, PlateStripInCylindricalBending)
{
    const double L = 1000, b = 100, t = 10, E = 210000, nu = 0.3, P = 40;
    Fenetre1* w = fileNew(41);
    ASSERT_TRUE(w);
    // Nodes (i, j): i along x (0..2), j across (0..1), number 2 i + j + 1.
    pose(*w, {{{0, 0}, {0, b}, {L / 2, 0}, {L / 2, b}, {L, 0}, {L, b}},
              {{1, 2, 3, 4}, {3, 4, 5, 6}},
              {{5, 0, 0, P / 2}, {6, 0, 0, P / 2}},
              {{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 0, 0}, {4, 1, 0, 0}, {5, 1, 0, 0}, {6, 1, 0, 0}}});
    ASSERT_TRUE(choose("SaisieCaract"));
    saisitCaracteristiques<CaractPlaque>(
        {{"TFEpaisseur", "10"}, {"TFyoung", "210000"}, {"TFpoisson", "0.3"}, {"TFdensite", "7.8"}});
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    const double w5 = P * L * L * L / (3 * D * b);
    const double pente = P * L * L / (2 * D * b);
    verifie(
        w, {{5, 3, w5}, {6, 3, w5}, {5, 2, pente}, {3, 3, P * (L / 2) * (L / 2) * (3 * L - L / 2) / (6 * D * b)}},
        [&](const ElemFin& p) {
            EXPECT_EQ(p.Young, E);
            EXPECT_EQ(p.poisson, nu);
            EXPECT_EQ(p.section, t);
        },
        "plaque");
}

// A tube of radii a < b and height h standing on z = 0 (held axially only),
// pulled by a total axial force F spread over its top ring: a uniform axial
// stress s = F / (pi (b^2 - a^2)), so uz(top) = s h / E and ur = -nu s r / E.
// The top ring's share of F at radius a and b: pi s (b - a)(2a + b)/3 and
// pi s (b - a)(a + 2b)/3. (The ring's stiffness takes 2 pi as 6.2831853: a
// relative difference of about 1.3e-9.)
TEST_F(CaracteristiquesEndToEndTest, TubeUnderAxialLoad)
{
    const double a = 40, b = 50, h = 30, E = 200000, nu = 0.28, s = 12;
    const double pi = 3.141592654;
    Fenetre1* w = fileNew(52);
    ASSERT_TRUE(w);
    pose(*w, {{{a, 0}, {b, 0}, {b, h}, {a, h}},
              {{1, 2, 3}, {1, 3, 4}},
              {{3, 0, pi * s * (b - a) * (a + 2 * b) / 3}, {4, 0, pi * s * (b - a) * (2 * a + b) / 3}},
              {{1, 0, 1}, {2, 0, 1}}});
    ASSERT_TRUE(choose("SaisieCaract"));
    saisitCaracteristiques<CaractMatiere>({{"TFyoung", "200000"}, {"TFpoisson", "0.28"}, {"TFdensite", "7.85"}});
    EXPECT_FALSE(ouvert<CaractMatiere>());
    verifie(
        w,
        {{3, 2, s * h / E},
         {4, 2, s * h / E},
         {1, 1, -nu * s * a / E},
         {2, 1, -nu * s * b / E},
         {3, 1, -nu * s * b / E}},
        [&](const ElemFin& p) {
            EXPECT_EQ(p.Young, E);
            EXPECT_EQ(p.poisson, nu);
            EXPECT_EQ(p.Densite, 7.85);
        },
        "revolution", 1e-8);
}

} // namespace
