// The geometric kernel of the mesher: products, directions and angles, the
// crossing test, the point/node-in-triangle tests, the triangle quality and
// the two nearness queries, with the strictness and rounding their callers
// rely on.
#include "mesh/maillage.h"
#include "data/cArray.h"
#include "tests/support/core/MeshReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Noeuds = std::vector<std::pair<double, double>>;
using Lignes = std::vector<std::vector<double>>;

// Loads nodes (and elements) into the working tables of m.
void Charger(maillage& m, const Noeuds& n, const Lignes& e = {}, double pas = 1)
{
    m.TailleMaille = pas;
    m.Points->iArray(static_cast<std::int64_t>(n.size()), 2);
    for (std::size_t i = 0; i < n.size(); ++i) {
        m.Points->Put(static_cast<std::int64_t>(i + 1), 1, n[i].first);
        m.Points->Put(static_cast<std::int64_t>(i + 1), 2, n[i].second);
    }
    m.Elements->iArray(static_cast<std::int64_t>(e.size()), 3);
    for (std::size_t i = 0; i < e.size(); ++i)
        for (std::size_t j = 0; j < 3; ++j)
            m.Elements->Put(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(j + 1), e[i][j]);
    m.PointsPerimetre->iArray(0, 2);
    m.ChargerTables();
}

TEST(MaillagePrimitives, ProduitsVectorielEtScalaire)
{
    struct Cas {
        double xn, yn, xp, yp, xq, yq, vect, scal;
    };
    const Cas cas[] = {
        // N left of P->Q: twice the area of N, P, Q, positive.
        {0, 1, 0, 0, 1, 0, 1, 0},         {0, -1, 0, 0, 1, 0, -1, 0}, // right of P->Q
        {2, 0, 0, 0, 1, 0, 0, 2}, // collinear, ahead
        {-3, 0, 0, 0, 1, 0, 0, -3}, // collinear, behind
        {1, 1, 1, 1, 5, 7, 0, 0}, // N at P
        {0, 4e-13, 0, 0, 1, 0, 0, 0}, // below 0.5e-12: counts as 0
        {0, 6e-13, 0, 0, 1, 0, 1e-12, 0}, // above: rounds to 1e-12
        {3, 4, 1, 1, 4, 1, 9, 6}, // general: (3,0)x(2,3) = 9, (3,0).(2,3) = 6
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "N (" << c.xn << ", " << c.yn << ")");
        EXPECT_DOUBLE_EQ(maillage::ProduitVectoriel(c.xn, c.yn, c.xp, c.yp, c.xq, c.yq), c.vect);
        EXPECT_DOUBLE_EQ(maillage::ProduitScalaire(c.xn, c.yn, c.xp, c.yp, c.xq, c.yq), c.scal);
    }
}

TEST(MaillagePrimitives, OrientationEtAngle)
{
    const double q = 1.570796327, d = 3.141592654, t = 4.712388981, tour = 6.283185308;
    struct Cas {
        double dx, dy, attendu;
    };
    const Cas cas[] = {
        {0, 0, q}, // the zero vector reads as straight up
        {0, -1, t},
        {1, 0, 0},
        {-1, 0, d},
        {1, 1, std::atan(1.0)},
        {-1, 1, d - std::atan(1.0)},
        {-1, -1, d + std::atan(1.0)},
        {1, -1, tour - std::atan(1.0)},
        {1e-11, -1, t}, // a tiny positive dx counts as vertical
        {-1e-11, 1, d - std::atan(1e11)},
    };
    for (const Cas& c : cas)
        EXPECT_DOUBLE_EQ(maillage::Orientation(c.dx, c.dy), c.attendu) << c.dx << ", " << c.dy;
    // Just below a full turn, not wrapped.
    double presque = maillage::Orientation(1, -1e-9);
    EXPECT_LT(presque, tour);
    EXPECT_GT(presque, tour - 1e-8);

    // Angle swept counter-clockwise at B from B->A to B->C.
    EXPECT_DOUBLE_EQ(maillage::angle3ptsXY(1, 0, 0, 0, 0, 1), q);
    EXPECT_DOUBLE_EQ(maillage::angle3ptsXY(0, 1, 0, 0, 1, 0), maillage::Arrondi12(tour - q));
    EXPECT_DOUBLE_EQ(maillage::angle3ptsXY(1, 0, 0, 0, 5, 0), 0); // same direction
    EXPECT_DOUBLE_EQ(maillage::angle3ptsXY(-1, 0, 0, 0, 1, 0), d); // opposite directions
    EXPECT_DOUBLE_EQ(maillage::angle3ptsXY(3, 5, 2, 5, 2, 6), q); // away from the origin
}

TEST(MaillagePrimitives, Arrondis)
{
    EXPECT_EQ(maillage::Arrondi(2.5), 3);
    EXPECT_EQ(maillage::Arrondi(-2.5), -3);
    EXPECT_EQ(maillage::Arrondi(2.49), 2);
    EXPECT_DOUBLE_EQ(maillage::Arrondi12(1.23456789012345), 1.234567890123);
    EXPECT_EQ(maillage::Arrondi12(-4e-13), 0);
}

TEST(MaillagePrimitives, IntersectionSegments)
{
    maillage m;
    // 1-4: the corners of the unit square; 5: (1, 0) again as another node;
    // 6: (0.5, 0); 7, 8: a segment above the square; 9: (2, 0).
    Charger(m, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1, 0}, {0.5, 0}, {0, 2}, {1, 2}, {2, 0}});
    struct Cas {
        std::int64_t a, b, c, d, attendu;
    };
    const Cas cas[] = {
        {1, 3, 2, 4, 1}, // the two diagonals cross
        {1, 3, 3, 2, 2}, // shared end node
        {1, 2, 1, 9, 2}, // shared node, overlapping: still 2
        {1, 2, 5, 3, 0}, // touching at the same place, but another node
        {1, 3, 6, 4, 1}, // 1-3 and 6-4 cross at (1/3, 1/3)
        {2, 3, 6, 4, 0}, // apart
        {1, 2, 6, 4, 0}, // node 6 lies on segment 1-2: touching counts as 0
        {1, 9, 4, 6, 0}, // the same, the other way round
        {1, 2, 4, 3, 0}, // parallel
        {1, 2, 7, 8, 0}, // parallel, apart
        {1, 4, 2, 3, 0}, // parallel verticals
    };
    for (const Cas& c : cas)
        EXPECT_EQ(m.IntersectionSegments(c.a, c.b, c.c, c.d), c.attendu) << c.a << c.b << c.c << c.d;
}

TEST(MaillagePrimitives, ElementsCroises)
{
    // Element 1: (1, 2, 3) the lower right half of the unit square.
    const Noeuds n = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.2}, {2, 2}, {-1, 0.5}, {2, 0.5}};
    for (int version = 0; version < 2; ++version) {
        maillage rapide;
        MeshReference reference;
        maillage& m = version == 0 ? rapide : static_cast<maillage&>(reference);
        Charger(m, n, {{1, 2, 3}});
        EXPECT_EQ(m.ElementsCroises(1, 3, 4), 0); // shares the side 1-3 only
        EXPECT_EQ(m.ElementsCroises(2, 6, 3), 0); // shares a side, lies beside
        EXPECT_EQ(m.ElementsCroises(1, 3, 5), 0); // shares a side, node 5 inside the element: no proper crossing
        EXPECT_EQ(m.ElementsCroises(2, 4, 7), 1); // side 2-4 crosses side 1-3
        EXPECT_EQ(m.ElementsCroises(4, 7, 6), 0); // only touches node 6's corner line
        EXPECT_EQ(m.ElementsCroises(7, 8, 4), 1); // side 7-8 cuts through the element
    }
}

TEST(MaillagePrimitives, PointDansTriangle)
{
    maillage m;
    Charger(m, {{0, 0}, {4, 0}, {0, 4}, {2, 0}});
    struct Cas {
        double x, y;
        std::int64_t a, b, c; // given
        std::int64_t attendu;
        std::int64_t b2, c2; // b and c afterwards
    };
    const Cas cas[] = {
        {1, 1, 1, 2, 3, 1, 2, 3}, // counter-clockwise, inside: unchanged
        {1, 1, 1, 3, 2, 1, 2, 3}, // clockwise: b and c exchanged
        {5, 5, 1, 3, 2, 0, 2, 3}, // exchanged even when the point is outside
        {2, 0, 1, 2, 3, 0, 2, 3}, // on an edge: not strictly inside
        {0, 0, 1, 2, 3, 0, 2, 3}, // at a vertex
        {1, 0, 1, 4, 2, 0, 4, 2}, // flat triangle: no answer, not reordered
        {1, 0, 1, 2, 4, 0, 2, 4},
    };
    for (const Cas& c : cas) {
        std::int64_t a = c.a, b = c.b, cc = c.c;
        EXPECT_EQ(m.PointDansTriangle(c.x, c.y, a, b, cc), c.attendu) << c.x << ", " << c.y;
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b2);
        EXPECT_EQ(cc, c.c2);
    }
}

TEST(MaillagePrimitives, QualiteEtSomme)
{
    maillage m;
    const double h = std::sqrt(3.0) / 2;
    Charger(m, {{0, 0}, {1, 0}, {0.5, h}, {0, 1}, {2, 0}, {3, 0}, {1, 1}});
    // Equilateral: twice the area over the sum of the squared sides = sqrt(3)/6.
    EXPECT_NEAR(m.QualiteTriangle(1, 2, 3), std::sqrt(3.0) / 6, 1e-12);
    EXPECT_DOUBLE_EQ(m.QualiteTriangle(1, 2, 4), 0.25); // right isosceles
    EXPECT_DOUBLE_EQ(m.QualiteTriangle(1, 4, 2), -0.25); // clockwise: negative
    EXPECT_DOUBLE_EQ(m.QualiteTriangle(1, 5, 6), 0); // collinear
    EXPECT_DOUBLE_EQ(m.QualiteTriangle(2, 2, 2), 10); // one place
    EXPECT_DOUBLE_EQ(m.SommeCoordonnees(2, 4, 7), 1 + 0 + 1 + 0 + 1 + 1);
}

TEST(MaillagePrimitives, NoeudDansElement)
{
    for (int version = 0; version < 2; ++version) {
        maillage rapide;
        MeshReference reference;
        maillage& m = version == 0 ? rapide : static_cast<maillage&>(reference);
        // Triangle 1, 2, 3; node 4 on its edge 1-2; node 5 at the place of
        // node 3; node 6 outside; node 7 inside.
        Charger(m, {{0, 0}, {4, 0}, {0, 4}, {2, 0}, {0, 4}, {5, 5}, {1, 1}});
        EXPECT_EQ(m.NoeudDansElement(1, 2, 3), 1);
        Charger(m, {{0, 0}, {4, 0}, {0, 4}, {2, 0}});
        EXPECT_EQ(m.NoeudDansElement(1, 2, 3), 1) << "on an edge";
        Charger(m, {{0, 0}, {4, 0}, {0, 4}, {0, 4}});
        EXPECT_EQ(m.NoeudDansElement(1, 2, 3), 1) << "at a vertex's place";
        Charger(m, {{0, 0}, {4, 0}, {0, 4}, {5, 5}, {2.0001, 2.0001}});
        EXPECT_EQ(m.NoeudDansElement(1, 2, 3), 0) << "outside";
        // A clockwise triangle encloses nothing.
        Charger(m, {{0, 0}, {4, 0}, {0, 4}, {1, 1}});
        EXPECT_EQ(m.NoeudDansElement(1, 3, 2), 0);
    }
}

TEST(MaillagePrimitives, NoeudsProches)
{
    for (int version = 0; version < 2; ++version) {
        maillage rapide;
        MeshReference reference;
        maillage& m = version == 0 ? rapide : static_cast<maillage&>(reference);
        Charger(m, {}, {}, 2);
        EXPECT_EQ(m.PointProche(0, 0), -1);
        EXPECT_EQ(m.PointTresProche(0, 0), 0);

        // Step 2: PointProche takes nodes closer than 1, PointTresProche
        // nodes within 0.4.
        Charger(m, {{1, 0}, {0.99, 0}, {0.4, 0}, {0, 0.3}}, {}, 2);
        EXPECT_EQ(m.PointProche(0, 0), 2) << "exactly half a step away does not count";
        EXPECT_EQ(m.PointTresProche(0, 0), 3) << "exactly a fifth of a step away counts";
        EXPECT_EQ(m.PointTresProche(0.2, 0.15), 3) << "the lowest number wins";
        EXPECT_EQ(m.PointProche(10, 10), -1);
        EXPECT_EQ(m.PointTresProche(10, 10), 0);
        // Far outside the nodes' box: still exact.
        Charger(m, {{0, 0}, {1, 1}, {1e6, 1e6}}, {}, 2);
        EXPECT_EQ(m.PointTresProche(1e6 + 0.1, 1e6), 3);
        EXPECT_EQ(m.PointProche(-0.5, -0.5), 1);
    }
}

TEST(MaillagePrimitives, ExterieurElements)
{
    for (int version = 0; version < 2; ++version) {
        maillage rapide;
        MeshReference reference;
        maillage& m = version == 0 ? rapide : static_cast<maillage&>(reference);
        Charger(m, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        EXPECT_EQ(m.ExterieurElements(0.5, 0.5), 1) << "no element";
        Charger(m, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 2, 3}, {1, 3, 4}});
        EXPECT_EQ(m.ExterieurElements(0.5, 0.5), -1) << "on the shared edge";
        EXPECT_EQ(m.ExterieurElements(0.7, 0.2), -1);
        EXPECT_EQ(m.ExterieurElements(1, 1), -1) << "at a vertex";
        EXPECT_EQ(m.ExterieurElements(1.2, 0.5), 1);
        EXPECT_EQ(m.ExterieurElements(-5, 40), 1);
    }
}

} // namespace
