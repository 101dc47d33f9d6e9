// Meshing through the real problem classes and solving the mesh: the mesher's
// nodes and elements must make a model whose results match closed-form
// values (a uniform tension field is reproduced exactly by any conforming
// triangle mesh; a plate strip with nu = 0 bends as a beam; self weight adds
// up to density x thickness x area of the domain).
#include "elements/ContPlane.h"
#include "elements/FlexPlaque.h"

#include "common/Module1.h"
#include "mesh/maillage.h"
#include "data/cArray.h"
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Polygone = std::vector<std::pair<double, double>>;

platform::RecordingPlatform& recorder() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

template <class P>
std::shared_ptr<P> nouveau()
{
    Module1::ResetSettings();
    Module1::prefNbDigitEntier = 8;
    Module1::prefNbDigitDeci = 3;
    Module1::PrefUniteF = "N";
    Module1::PrefUniteLg = "mm";
    auto p = std::make_shared<P>();
    p->iElemFin();
    recorder().clear();
    return p;
}

void perimetre(ElemFin& p, const Polygone& contour, double pas)
{
    p.cCORP->iArray(static_cast<std::int64_t>(contour.size()), 2);
    for (std::size_t i = 0; i < contour.size(); ++i) {
        p.cCORP->Put(static_cast<std::int64_t>(i + 1), 1, contour[i].first);
        p.cCORP->Put(static_cast<std::int64_t>(i + 1), 2, contour[i].second);
    }
    p.TailleMaille = pas;
}

// Rows of a table as (node, values...), for the loads and supports.
void remplir(cArray& t, std::int64_t& compte, const std::vector<std::vector<double>>& lignes, std::int64_t cols)
{
    t.iArray(static_cast<std::int64_t>(lignes.size()), cols);
    for (std::size_t r = 0; r < lignes.size(); ++r)
        for (std::int64_t c = 1; c <= cols; ++c)
            t.Put(static_cast<std::int64_t>(r + 1), c, lignes[r][static_cast<std::size_t>(c - 1)]);
    compte = static_cast<std::int64_t>(lignes.size());
}

// Nodes lying on the line x = x0 (or y = y0), sorted along it.
std::vector<std::int64_t> noeudsSur(const ElemFin& p, int axe, double valeur)
{
    std::vector<std::int64_t> n;
    for (std::int64_t i = 1; i <= p.NNTu; ++i)
        if (std::fabs(p.cCORGu->Get(i, axe) - valeur) < 1e-9)
            n.push_back(i);
    const int autre = axe == 1 ? 2 : 1;
    std::sort(n.begin(), n.end(),
              [&](std::int64_t a, std::int64_t b) { return p.cCORGu->Get(a, autre) < p.cCORGu->Get(b, autre); });
    return n;
}

// A 40 x 10 plane-stress strip of thickness 2 meshed with an odd step (the
// interior nodes do not fall on a lattice, smoothing moves them), pulled by
// a stress s along x on its right end with consistent nodal forces, held
// along x on its left end and in y at the origin. Every conforming triangle
// mesh reproduces the uniform field exactly: u = s x / E, v = -nu s y / E,
// every element's stress s along x and its von Mises stress s.
TEST(MaillageProbleme, PlaneStressStripInUniformTension)
{
    struct Cas {
        const char* nom;
        double pas;
    } cas[] = {{"step 2.5", 2.5}, {"step 1.7", 1.7}, {"step 3.3", 3.3}};
    const double L = 40, H = 10, t = 2, E = 70000, nu = 0.3, s = 50;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto p = nouveau<ContPlane>();
        p->Young = E;
        p->poisson = nu;
        p->section = t;
        perimetre(*p, {{0, 0}, {L, 0}, {L, H}, {0, H}, {0, 0}}, c.pas);
        ASSERT_EQ(p->Maillage(), 0);
        EXPECT_TRUE(recorder().messages.empty());
        ASSERT_GT(p->NELTu, 2);
        ASSERT_EQ(p->NNTu, p->cCORGu->NbLignes());
        ASSERT_EQ(p->NELTu, p->cCONECu->NbLignes());

        // Consistent forces of the uniform traction along the right end.
        const auto droite = noeudsSur(*p, 1, L);
        ASSERT_GE(droite.size(), 2u);
        std::map<std::int64_t, double> fx;
        for (std::size_t k = 1; k < droite.size(); ++k) {
            const double l = p->cCORGu->Get(droite[k], 2) - p->cCORGu->Get(droite[k - 1], 2);
            fx[droite[k - 1]] += s * t * l / 2;
            fx[droite[k]] += s * t * l / 2;
        }
        std::vector<std::vector<double>> charges;
        for (const auto& [n, f] : fx)
            charges.push_back({double(n), f, 0});
        remplir(*p->cFEXTu, p->NFEXTu, charges, 3);
        const auto gauche = noeudsSur(*p, 1, 0);
        ASSERT_EQ(p->cCORGu->Get(gauche.front(), 2), 0);
        std::vector<std::vector<double>> appuis;
        for (std::int64_t n : gauche)
            appuis.push_back({double(n), 1, n == gauche.front() ? 1.0 : 0.0});
        remplir(*p->cREACu, p->NREACu, appuis, 3);

        ASSERT_EQ(p->CalculSysteme(), 1);
        ASSERT_TRUE(p->bCalcul);
        for (std::int64_t n = 1; n <= p->NNTu; ++n) {
            const double x = p->cCORGu->Get(n, 1), y = p->cCORGu->Get(n, 2);
            EXPECT_NEAR(p->FindDeplacement(n, 1), s * x / E, 1e-10) << "node " << n;
            EXPECT_NEAR(p->FindDeplacement(n, 2), -nu * s * y / E, 1e-10) << "node " << n;
        }
        std::vector<double> v(21, 0.0);
        for (std::int64_t e = 1; e <= p->NELTu; ++e) {
            p->ContElem(e, v);
            EXPECT_NEAR(v[0], s, 1e-7) << "element " << e;
            EXPECT_NEAR(v[1], 0, 1e-7) << "element " << e;
            EXPECT_NEAR(v[7], s, 1e-7) << "element " << e;
        }
        EXPECT_TRUE(std::none_of(recorder().messages.begin(), recorder().messages.end(), [](const std::string& m) {
            return m.find("not enumerate") != std::string::npos;
        })) << "every meshed triangle is counter-clockwise";
    }
}

// Self weight of meshed domains: the supports carry density x thickness x
// area x g, the area being that of the perimeter (holes taken off), for the
// square with a hole, the L and a 16-gon-free check of the plate.
TEST(MaillageProbleme, SelfWeightCarriesTheDomainsArea)
{
    struct Cas {
        const char* nom;
        Polygone contour;
        double pas;
        double aire;
    } cas[] = {
        {"square with a hole through a bridge",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {4, 4}, {4, 6}, {6, 6}, {6, 4}, {4, 4}, {0, 0}},
         1,
         96},
        {"L", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}, {0, 0}}, 0.8, 64},
        {"triangle", {{0, 0}, {12, 0}, {6, 9}, {0, 0}}, 1.1, 54},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto p = nouveau<ContPlane>();
        p->Densite = 7.8;
        p->section = 3;
        perimetre(*p, c.contour, c.pas);
        ASSERT_EQ(p->Maillage(), 0);
        // Held along the bottom side.
        std::vector<std::vector<double>> appuis;
        for (std::int64_t n : noeudsSur(*p, 2, 0))
            appuis.push_back({double(n), 1, 1});
        remplir(*p->cREACu, p->NREACu, appuis, 3);
        remplir(*p->cFEXTu, p->NFEXTu, {}, 3);
        p->Pesanteur = 1;
        ASSERT_EQ(p->CalculSysteme(), 1);
        ASSERT_TRUE(p->bCalcul);
        p->Reactions();
        double ry = 0;
        for (std::int64_t i = 1; i <= p->cResult->NbLignes(); ++i)
            ry += p->cResult->Get(i, 3);
        const double poids = c.aire * 7.8 * 3 * 9810 / 1e9;
        EXPECT_NEAR(ry, poids, 1e-9 * poids);
    }
}

// A plate strip 100 x 10 meshed with step 10 (ten rectangles in a row),
// clamped at x = 0 and loaded at x = 100: with nu = 0 its tip deflection
// and slope are those of beam theory, P L^3 / 3EI and P L^2 / 2EI.
TEST(MaillageProbleme, PlateStripBendsAsABeam)
{
    const double L = 100, b = 10, t = 2, E = 210000, P = 3;
    auto p = nouveau<FlexPlaque>();
    p->Young = E;
    p->poisson = 0;
    p->section = t;
    perimetre(*p, {{0, 0}, {L, 0}, {L, b}, {0, b}, {0, 0}}, 10);
    ASSERT_EQ(p->Maillage(), 0);
    EXPECT_TRUE(recorder().messages.empty());
    ASSERT_EQ(p->NELTu, 10);
    ASSERT_EQ(p->NNTu, 22);
    // Stored lower left, upper left, lower right, upper right.
    for (std::int64_t e = 1; e <= p->NELTu; ++e) {
        auto x = [&](int c) { return p->cCORGu->Get(static_cast<std::int64_t>(p->cCONECu->Get(e, c)), 1); };
        auto y = [&](int c) { return p->cCORGu->Get(static_cast<std::int64_t>(p->cCONECu->Get(e, c)), 2); };
        EXPECT_EQ(x(1), x(2));
        EXPECT_EQ(x(3), x(4));
        EXPECT_EQ(y(1), y(3));
        EXPECT_EQ(y(2), y(4));
        EXPECT_DOUBLE_EQ(x(3) - x(1), 10);
        EXPECT_DOUBLE_EQ(y(2) - y(1), 10);
    }
    std::vector<std::vector<double>> appuis;
    for (std::int64_t n : noeudsSur(*p, 1, 0))
        appuis.push_back({double(n), 1, 1, 1});
    remplir(*p->cREACu, p->NREACu, appuis, 4);
    const auto bout = noeudsSur(*p, 1, L);
    ASSERT_EQ(bout.size(), 2u);
    remplir(*p->cFEXTu, p->NFEXTu, {{double(bout[0]), 0, 0, P / 2}, {double(bout[1]), 0, 0, P / 2}}, 4);
    ASSERT_EQ(p->CalculSysteme(), 1);
    ASSERT_TRUE(p->bCalcul);
    p->Deplacements();
    const double I = b * t * t * t / 12;
    for (std::int64_t n : bout) {
        EXPECT_NEAR(p->cResult->Get(n, 3) / (P * L * L * L / (3 * E * I)), 1, 1e-9);
        EXPECT_NEAR(p->cResult->Get(n, 2) / (P * L * L / (2 * E * I)), 1, 1e-9);
    }
}

// Plate self weight over a meshed L with a hole: the reactions carry the
// weight of the area of the domain.
TEST(MaillageProbleme, PlateSelfWeightOverAHoledDomain)
{
    auto p = nouveau<FlexPlaque>();
    p->Densite = 7.8;
    p->section = 4;
    perimetre(*p, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 4}, {4, 4}, {4, 6}, {6, 6}, {6, 4}, {4, 4}, {0, 4}, {0, 0}},
              1);
    ASSERT_EQ(p->Maillage(), 0);
    EXPECT_TRUE(recorder().messages.empty());
    ASSERT_EQ(p->NELTu, 96);
    std::vector<std::vector<double>> appuis;
    for (std::int64_t n : noeudsSur(*p, 2, 0))
        appuis.push_back({double(n), 1, 1, 1});
    remplir(*p->cREACu, p->NREACu, appuis, 4);
    remplir(*p->cFEXTu, p->NFEXTu, {}, 4);
    p->Pesanteur = 1;
    ASSERT_EQ(p->CalculSysteme(), 1);
    ASSERT_TRUE(p->bCalcul);
    p->Reactions();
    double rz = 0;
    for (std::int64_t i = 1; i <= p->cResult->NbLignes(); ++i)
        rz += p->cResult->Get(i, 4);
    const double poids = 96 * 7.8 * 4 * 9810 / 1e9;
    EXPECT_NEAR(std::fabs(rz), poids, 1e-9 * poids);
}

// Meshing replaces the solved model: the results no longer describe the
// nodes and elements and are cleared; a refused mesh keeps both.
TEST(MaillageProbleme, MeshingAfterASolveClearsTheResults)
{
    auto p = nouveau<ContPlane>();
    ASSERT_EQ(p->CalculSysteme(), 1);
    ASSERT_TRUE(p->bCalcul);
    const std::int64_t nnt = p->NNTu;
    perimetre(*p, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1); // open
    EXPECT_NE(p->Maillage(), 0);
    EXPECT_TRUE(p->bCalcul);
    EXPECT_EQ(p->NNTu, nnt);
    perimetre(*p, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 1);
    ASSERT_EQ(p->Maillage(), 0);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_EQ(p->NNTu, 121);
    EXPECT_EQ(p->NELTu, 200);
}

} // namespace
