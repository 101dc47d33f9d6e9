// Plane strain's own values. What plane strain shares with plane stress is
// tested on both classes in ContPlaneTest.cpp.
#include "elements/DefPlane.h"
#include "data/cArray.h"
#include "data/matrice.h"
#include "TriangleTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace tritest;

namespace {

std::shared_ptr<DefPlane> newStrain()
{
    defaultSettings();
    auto p = std::make_shared<DefPlane>();
    p->iElemFin();
    recorder().clear();
    return p;
}

} // namespace

// The example triangle (2A = 100, E = 200000, nu = 0.2, t = 1): D11 = 10E/9,
// D12 = 5E/18, D33 = 5E/12; K(1,1) = 25E/72, K(2,2) = 175E/288,
// K(3,3) = 5E/9, K(1,2) = 25E/144.
TEST(DefPlane, ExampleElementMatrices)
{
    auto p = newStrain();
    ASSERT_TRUE(p->DimMatCalcul());
    p->CalculKe(1);
    const double E = 200000;
    const matrice& d = *p->cD;
    EXPECT_NEAR(d.Get(1, 1), 10 * E / 9, 1e-9);
    EXPECT_NEAR(d.Get(2, 2), 10 * E / 9, 1e-9);
    EXPECT_NEAR(d.Get(1, 2), 5 * E / 18, 1e-9);
    EXPECT_NEAR(d.Get(3, 3), 5 * E / 12, 1e-9);
    EXPECT_EQ(d.Get(2, 3), 0);
    const matrice& k = *p->cVKE;
    EXPECT_NEAR(k.Get(1, 1), 25 * E / 72, 1e-8);
    EXPECT_NEAR(k.Get(2, 2), 175 * E / 288, 1e-8);
    EXPECT_NEAR(k.Get(3, 3), 5 * E / 9, 1e-8);
    EXPECT_NEAR(k.Get(1, 2), 25 * E / 144, 1e-8);
    EXPECT_NEAR(k.Get(2, 1), 25 * E / 144, 1e-8);
}

// Solved: u3 = 2000 / D11 = 0.009, sigma x = 200, sigma y = 200 nu / (1 - nu)
// = 50 (the out-of-plane stress is not part of the table), von Mises of the
// two in-plane stresses sqrt(200^2 - 200 x 50 + 50^2).
TEST(DefPlane, ExampleResults)
{
    auto p = newStrain();
    ASSERT_EQ(p->CalculSysteme(), 1);
    ASSERT_TRUE(p->bCalcul);
    EXPECT_NEAR(p->FindDeplacement(3, 1), 0.009, 1e-15);
    EXPECT_NEAR(p->FindDeplacement(3, 2), 0, 1e-15);
    p->Contraintes();
    const cArray& s = *p->cResult;
    EXPECT_NEAR(s.Get(1, 1), 200, 1e-9);
    EXPECT_NEAR(s.Get(1, 2), 50, 1e-9);
    EXPECT_NEAR(s.Get(1, 3), 0, 1e-9);
    EXPECT_NEAR(s.Get(1, 4), std::sqrt(32500.0), 1e-9);
    p->Reactions();
    const cArray& r = *p->cResult;
    EXPECT_NEAR(r.Get(1, 2), -500, 1e-9);
    EXPECT_NEAR(r.Get(1, 3), -250, 1e-9);
    EXPECT_NEAR(r.Get(2, 2), -500, 1e-9);
    EXPECT_NEAR(r.Get(2, 3), 250, 1e-9);
}

// Equal biaxial stretch of a square: the strain field u = e x, v = e y gives
// sigma x = sigma y = (D11 + D12) e with no shear, whatever the mesh, and a
// von Mises stress equal to that stress.
TEST(DefPlane, EqualBiaxialStretch)
{
    auto p = newStrain();
    const double E = 1000, nu = 0.45, e = 1e-3, a = 4;
    p->Young = E;
    p->poisson = nu;
    p->section = 1;
    const Mesh m = rectangle(0, 0, a, a, 2, 2);
    setMesh(*p, m);
    // Prescribe the field through loads: the consistent nodal forces of the
    // edge tractions s on the right and top edges (s a / 4 at the corner
    // halves, s a / 2 at the mid-edge node), the left and bottom edges held
    // along their normals.
    const double s = (E * (1 - nu) + nu * E) / ((1 + nu) * (1 - 2 * nu)) * e;
    const double q = s * a / 2;
    setLoads(*p, {{nodeId(2, 2, 0), q / 2, 0},
                  {nodeId(2, 2, 1), q, 0},
                  {nodeId(2, 2, 2), q / 2, q / 2},
                  {nodeId(2, 1, 2), 0, q},
                  {nodeId(2, 0, 2), 0, q / 2}});
    setSupports(*p, {{nodeId(2, 0, 0), 1, 1},
                     {nodeId(2, 1, 0), 0, 1},
                     {nodeId(2, 2, 0), 0, 1},
                     {nodeId(2, 0, 1), 1, 0},
                     {nodeId(2, 0, 2), 1, 0}});
    ASSERT_EQ(p->CalculSysteme(), 1);
    ASSERT_TRUE(p->bCalcul);
    for (std::int64_t n = 1; n <= p->NNTu; ++n) {
        EXPECT_NEAR(p->FindDeplacement(n, 1), e * p->cCORGu->Get(n, 1), 1e-12);
        EXPECT_NEAR(p->FindDeplacement(n, 2), e * p->cCORGu->Get(n, 2), 1e-12);
    }
    std::vector<double> v(21, 0.0);
    for (std::int64_t el = 1; el <= p->NELTu; ++el) {
        p->ContElem(el, v);
        EXPECT_NEAR(v[0], s, 1e-9);
        EXPECT_NEAR(v[1], s, 1e-9);
        EXPECT_NEAR(v[3], 0, 1e-9);
        EXPECT_NEAR(v[7], s, 1e-9);
    }
}
