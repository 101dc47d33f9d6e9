// What the element detail windows show, computed on small solved problems
// whose answers are known by hand: a bar in tension (plane and space), a
// cantilever (plane and space, the deflection's cubic against beam theory),
// a member split in ten (abscissae at its nodes), and a problem whose results
// no longer hold.
#include "tests/ui/details/DetailsTestSupport.h"

#include "ui/details/DetailElement.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace detailstest;
using C = DetailElement::Courbe;

namespace {

class DetailElementTest : public ::testing::Test {
protected:
    void SetUp() override { elemtest::reglagesParDefaut(); }
};

void abscissesRegulieres(const CourbeDonnees& c, double L)
{
    for (int i = 0; i <= 10; ++i)
        EXPECT_NEAR(c.abscisseX[i], i * L / 10, 1e-9 * L) << "point " << i;
    EXPECT_DOUBLE_EQ(c.lg, L);
}

} // namespace

// A bar pulled by F: the axial end force is -F at both ends in the fields
// (negative in tension), the displacement of the second end shows as -u2,
// every other field 0; the stress curve is flat at F / A, its abscissae
// i L / 10; the deflection's abscissae are positions along the bar, not
// shifted by the axial displacements.
TEST_F(DetailElementTest, BarInTensionShowsItsAxialForceAndAFlatStress)
{
    const double u2 = kF * kL / (kE * kA);
    struct Cas {
        const char* nom;
        std::shared_ptr<ElemFin> p;
        std::vector<double> forces, deplts;
    };
    const Cas cas[] = {
        {"plane", barrePlaneTendue(), {-kF, 0, 0, -kF, 0, 0}, {0, 0, 0, -u2, 0, 0}},
        {"space",
         barreEspaceTendue(),
         {-kF, 0, 0, 0, 0, 0, -kF, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, -u2, 0, 0, 0, 0, 0}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        ASSERT_TRUE(k.p->bCalcul);
        DetailElement d(k.p, 1);
        ASSERT_TRUE(d.Disponible());
        const std::vector<double> f = d.ValeursExtremites(true);
        const std::vector<double> u = d.ValeursExtremites(false);
        ASSERT_EQ(f.size(), k.forces.size());
        ASSERT_EQ(u.size(), k.deplts.size());
        for (std::size_t i = 0; i < f.size(); ++i) {
            EXPECT_NEAR(f[i], k.forces[i], 1e-6) << "force " << i;
            EXPECT_NEAR(u[i], k.deplts[i], 1e-9) << "displacement " << i;
        }

        const CourbeDonnees s = d.Calcule(C::Contrainte);
        EXPECT_TRUE(s.valide);
        abscissesRegulieres(s, kL);
        for (double v : s.DefY)
            EXPECT_NEAR(v, kF / kA, 1e-9);
        EXPECT_EQ(s.nameX, "u=");
        EXPECT_EQ(s.uniteX, "mm");
        EXPECT_EQ(s.nameY, "s=");
        EXPECT_EQ(s.uniteY, "N/mm2");

        const CourbeDonnees v = d.Calcule(C::DeformeeV);
        EXPECT_TRUE(v.valide);
        abscissesRegulieres(v, kL);
        for (double y : v.DefY)
            EXPECT_NEAR(y, 0, 1e-12);
        EXPECT_EQ(v.nameY, "dv=");
        EXPECT_EQ(v.uniteY, "mm");
    }
    // A plane element has no w curve.
    EXPECT_FALSE(DetailElement(barrePlaneTendue(), 1).Calcule(C::DeformeeW).valide);
    EXPECT_TRUE(DetailElement(barreEspaceTendue(), 1).Calcule(C::DeformeeW).valide);
}

// A compressed bar gives the same stress curve as a pulled one; its axial
// end force is positive.
TEST_F(DetailElementTest, BarInCompressionHasTheSameStressCurveAndAPositiveForce)
{
    auto p = resolu<Barre2D>({{0, 0}, {kL, 0}}, {{1, 2, kE, kA, 0}}, {{2, -kF, 0}}, {{1, 1, 1}, {2, 0, 1}});
    DetailElement d(p, 1);
    const std::vector<double> f = d.ValeursExtremites(true);
    ASSERT_EQ(f.size(), 6u);
    EXPECT_NEAR(f[0], kF, 1e-6);
    EXPECT_NEAR(f[3], kF, 1e-6);
    for (double v : d.Calcule(C::Contrainte).DefY)
        EXPECT_NEAR(v, kF / kA, 1e-9);
}

// The cantilever of one working element: end forces T1 = P, M1 = P L,
// T2 = -P, M2 = 0; its deflection is the cubic of beam theory, -5 P L^3 /
// (48 E I) at mid-length and -P L^3 / (3 E I) at the tip; the stress at
// fraction x is that of the moment P L (1 - x) with the shear P / A.
TEST_F(DetailElementTest, CantileverFollowsBeamTheory)
{
    auto p = consolePlane();
    ASSERT_TRUE(p->bCalcul);
    ASSERT_GT(p->cCONECu->Get(1, 8), 0);
    DetailElement d(p, 1);
    const std::vector<double> f = d.ValeursExtremites(true);
    ASSERT_EQ(f.size(), 6u);
    const double attendu[] = {0, kP, kP * kL, 0, -kP, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(f[i], attendu[i], 1e-6 * kP * kL) << "force " << i;

    const double EI = kE * kI;
    const CourbeDonnees v = d.Calcule(C::DeformeeV);
    ASSERT_TRUE(v.valide);
    abscissesRegulieres(v, kL);
    EXPECT_NEAR(v.DefY[5], -5 * kP * kL * kL * kL / (48 * EI), 1e-9);
    for (int i = 0; i <= 10; ++i) {
        const double x = i * kL / 10;
        EXPECT_NEAR(v.DefY[i], -kP * x * x * (3 * kL - x) / (6 * EI), 1e-9) << "point " << i;
    }

    const CourbeDonnees s = d.Calcule(C::Contrainte);
    ASSERT_TRUE(s.valide);
    abscissesRegulieres(s, kL);
    for (int i = 0; i <= 10; ++i) {
        const double flexion = kP * kL * (1 - i / 10.0) * kV / kI;
        const double tau = kP / kAP;
        EXPECT_NEAR(s.DefY[i], std::sqrt(flexion * flexion + 3 * tau * tau), 1e-6) << "point " << i;
    }
}

// The space cantilever bends in its two planes: a load along y gives the v
// curve with E Iw, a load along z the w curve with E Iv, each with the sign
// of its load (the w curve's slopes are minus the rotations about v).
TEST_F(DetailElementTest, SpaceCantileverBendsInBothPlanes)
{
    const double milieu = 5 * kP * kL * kL * kL / 48;
    {
        DetailElement d(consoleEspace(-kP, 0), 1);
        const CourbeDonnees v = d.Calcule(C::DeformeeV);
        const CourbeDonnees w = d.Calcule(C::DeformeeW);
        ASSERT_TRUE(v.valide);
        abscissesRegulieres(v, kL);
        EXPECT_NEAR(v.DefY[5], -milieu / (kE * 2 * kI), 1e-9);
        EXPECT_NEAR(v.DefY[10], -kP * kL * kL * kL / (3 * kE * 2 * kI), 1e-9);
        for (double y : w.DefY)
            EXPECT_NEAR(y, 0, 1e-12);
        EXPECT_EQ(w.nameY, "dw=");
        const std::vector<double> f = d.ValeursExtremites(true);
        ASSERT_EQ(f.size(), 12u);
        EXPECT_NEAR(f[1], kP, 1e-6); // Tv at end 1
        EXPECT_NEAR(f[7], -kP, 1e-6); // Tv at end 2
        EXPECT_NEAR(std::fabs(f[5]), kP * kL, 1e-3); // Mw at end 1
    }
    // Held at either end, so that both end slopes take part: the deflection
    // at distance s from the held end is -P s^2 (3L - s) / (6 E I).
    for (bool libreAuDebut : {false, true}) {
        SCOPED_TRACE(libreAuDebut ? "held at node 2" : "held at node 1");
        const DetailElement dv(consoleEspace(-kP, 0, libreAuDebut), 1);
        const DetailElement dw(consoleEspace(0, -kP, libreAuDebut), 1);
        const CourbeDonnees v = dv.Calcule(C::DeformeeV);
        const CourbeDonnees w = dw.Calcule(C::DeformeeW);
        ASSERT_TRUE(v.valide && w.valide);
        for (int i = 0; i <= 10; ++i) {
            const double s = libreAuDebut ? kL - i * kL / 10 : i * kL / 10;
            const double f = -kP * s * s * (3 * kL - s) / 6;
            EXPECT_NEAR(v.DefY[i], f / (kE * 2 * kI), 1e-9) << "v point " << i;
            EXPECT_NEAR(w.DefY[i], f / (kE * kI), 1e-9) << "w point " << i;
        }
        EXPECT_NEAR(w.DefY[5], -milieu / (kE * kI), 1e-9);
    }
}

// A member under a distributed load is split in ten: the curves' points are
// its 11 nodes at 0, L/18, 3L/18, ..., 17L/18, L, the last value that of its
// second end.
TEST_F(DetailElementTest, SplitMemberPointsSitAtItsNodes)
{
    auto p = consolePlane({{1, 0, -1, 0}});
    ASSERT_TRUE(p->bCalcul);
    ASSERT_LT(p->cCONECu->Get(1, 8), 0);
    DetailElement d(p, 1);
    std::vector<double> bouts(21, 0.0);
    p->DpltElemU(1, bouts);
    for (C courbe : {C::DeformeeV, C::Contrainte}) {
        const CourbeDonnees c = d.Calcule(courbe);
        ASSERT_TRUE(c.valide);
        EXPECT_NEAR(c.abscisseX[0], 0, 1e-12);
        for (int i = 1; i <= 9; ++i)
            EXPECT_NEAR(c.abscisseX[i], (2 * i - 1) * kL / 18, 1e-9) << "point " << i;
        EXPECT_NEAR(c.abscisseX[10], kL, 1e-9);
        EXPECT_NEAR(c.lg, kL, 1e-9);
    }
    const CourbeDonnees v = d.Calcule(C::DeformeeV);
    EXPECT_NEAR(v.DefY[0], 0, 1e-12);
    EXPECT_NEAR(v.DefY[10], bouts[4], 1e-12);
    // Uniform load q on the cantilever: tip deflection -q L^4 / (8 E I) plus
    // that of the point load, within the lumping of the load at the nodes.
    const double EI = kE * kI;
    const double pointe = -kL * kL * kL * kL / (8 * EI) - kP * kL * kL * kL / (3 * EI);
    EXPECT_NEAR(v.DefY[10], pointe, 0.02 * std::fabs(pointe));
}

// Results no longer valid, an element that is not (or no longer) in the
// problem, an element whose working element has lost its length: empty
// fields and no curve, and nothing read out of range.
TEST_F(DetailElementTest, NothingIsShownFromResultsThatDoNotHold)
{
    auto p = consolePlane();
    for (std::int64_t n : {0, 2, -1}) {
        DetailElement d(p, n);
        EXPECT_FALSE(d.Disponible()) << n;
        EXPECT_TRUE(d.ValeursExtremites(true).empty());
        EXPECT_FALSE(d.Calcule(C::DeformeeV).valide);
    }
    DetailElement d(p, 1);
    ASSERT_TRUE(d.Disponible());
    p->bCalcul = false;
    EXPECT_FALSE(d.Disponible());
    EXPECT_TRUE(d.ValeursExtremites(false).empty());
    for (C courbe : {C::DeformeeV, C::Contrainte})
        EXPECT_FALSE(d.Calcule(courbe).valide);
    p->bCalcul = true;
    // The link names working elements that the tables do not hold.
    p->cCONECu->Put(1, 8, 5);
    EXPECT_FALSE(d.Disponible());
    p->cCONECu->Put(1, 8, 1);
    EXPECT_TRUE(d.Disponible());

    // Both ends of the working element at one place: the cubic has no length.
    p->cCORG->Put(2, 1, p->cCORG->Get(1, 1));
    p->cCORG->Put(2, 2, p->cCORG->Get(1, 2));
    const CourbeDonnees v = d.Calcule(C::DeformeeV);
    EXPECT_FALSE(v.valide);
    CourbeEtat e;
    e.donnees = d.Calcule(C::Contrainte);
    EXPECT_FALSE(e.Tracable());
}
