// The boundary: division of the perimeter into nodes at the mesh step, the
// spacing check, the marks of hole bridges, the walkers that step over them,
// and the point-in-domain test built on them.
#include "common/Module1.h"
#include "mesh/maillage.h"
#include "data/cArray.h"
#include "tests/support/core/RecordingPlatform.h"
#include "tests/support/core/MeshCases.h"
#include "tests/support/core/MeshReference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using meshcases::Polygone;

// Divides the perimeter and builds the walk's tables, as the pipeline does
// before placing interior nodes.
void Contour(maillage& m, const Polygone& p, double pas)
{
    meshcases::Preparer(m, p, pas, 31);
    m.RAZ();
    m.CalculPerimetreDetail();
    m.MarquagePointsLiaisons();
    m.ConstruireIndexPerimetre();
}

const Polygone kCarre = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
const Polygone kL = {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}, {0, 0}};
// Outer square counter-clockwise, a bridge from (0, 0) to the hole's corner
// (4, 4), the hole 4..6 walked clockwise, and back along the bridge.
const Polygone kTroue = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {4, 4}, {4, 6}, {6, 6}, {6, 4}, {4, 4}, {0, 0}};

TEST(MaillagePerimetre, DivisionDesSegments)
{
    // A rectangle L x 3 with step 1: each side of length between m + 0.5 and
    // m + 1.5 steps gets m intermediate nodes; the sides of 3 get 2 each.
    struct Cas {
        double l;
        std::int64_t intermediaires;
    };
    const Cas cas[] = {{1.4, 0}, {1.6, 1}, {2.4, 1}, {2.6, 2}, {10, 9}};
    for (const Cas& c : cas) {
        maillage m;
        Contour(m, {{0, 0}, {c.l, 0}, {c.l, 3}, {0, 3}, {0, 0}}, 1);
        const std::int64_t noeuds = 4 + 2 * c.intermediaires + 4;
        EXPECT_EQ(m.NbNoeuds(), noeuds) << "L = " << c.l;
        EXPECT_EQ(m.NbPositions(), noeuds + 1);
        EXPECT_EQ(m.NoeudPosition(m.NbPositions()), 1) << "the closing row reuses node 1";
        // The nodes of the bottom side divide it into equal parts.
        for (std::int64_t j = 1; j <= c.intermediaires; ++j)
            EXPECT_DOUBLE_EQ(m.Xn(j + 1), j * (c.l / static_cast<double>(c.intermediaires + 1)));
    }
}

TEST(MaillagePerimetre, SommetsRepris)
{
    // A vertex within a fifth of a step of node 1 becomes node 1; a vertex
    // given twice in a row gives the same node twice.
    maillage m;
    Contour(m, {{0, 0}, {4, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0.15}, {0, 0}}, 1);
    EXPECT_EQ(m.NbNoeuds(), 16);
    const std::int64_t dernier = m.NbPositions();
    EXPECT_EQ(dernier, 19);
    EXPECT_EQ(m.NoeudPosition(dernier - 1), 1);
    EXPECT_EQ(m.NoeudPosition(dernier), 1);
    EXPECT_EQ(m.NoeudPosition(5), m.NoeudPosition(6)) << "vertex (4, 0) given twice";
    EXPECT_EQ(m.MarquePosition(5), 0);
    EXPECT_EQ(m.MarquePosition(6), 0);
    // The spacing check skips a node met twice.
    auto& rec = static_cast<platform::RecordingPlatform&>(platform::get());
    rec.clear();
    EXPECT_EQ(m.Verif2noeudsTropProche(), 0);
    EXPECT_TRUE(rec.messages.empty());
}

TEST(MaillagePerimetre, NoeudsTropProches)
{
    // The vertex (0, 0.3) lies 0.3 steps from node 1: too close to be a node
    // of its own, too far to be merged. Positions 1 and 17 are reported.
    auto& rec = static_cast<platform::RecordingPlatform&>(platform::get());
    for (int version = 0; version < 2; ++version) {
        maillage rapide;
        MeshReference reference;
        maillage& m = version == 0 ? rapide : static_cast<maillage&>(reference);
        Contour(m, {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0.3}, {0, 0}}, 1);
        rec.clear();
        EXPECT_EQ(m.Verif2noeudsTropProche(), 1);
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_EQ(rec.messages[0], Module1::erreur38() + ": \r1\r17");
        EXPECT_EQ(rec.beeps, 1);
    }
}

TEST(MaillagePerimetre, NoeudsTropProchesApresRepetitions)
{
    // Nodes met again (a vertex given many times, the way back along a
    // bridge) never pair with themselves; the first pair in the order of
    // positions is reported, whichever occurrence of a node comes first.
    // Square 4 x 4, step 1: positions 1..16 go round it (node k at position
    // k), 17 closes on node 1.
    struct Cas {
        const char* nom;
        Polygone contour;
        std::int64_t i, j; // positions reported, 0 when none
    };
    std::vector<Cas> cas = {
        // (4, 0) given 51 times in a row: positions 5..55 hold node 5.
        {"vertex repeated", {{0, 0}, {4, 0}}, 0, 0},
        // Then a vertex (0, 0.3) before closing: node 1 (position 1) and
        // that node (position 55 + 4 + 4 + 3 + 1 = 67: the sides up and
        // across, three nodes down to it, itself) are too close.
        {"vertex repeated, then too close", {{0, 0}, {4, 0}}, 1, 67},
        // A spur out from (4, 4) to (4.3, 4.6) and back: the spur's end,
        // 0.67 steps from (4, 4), passes; its vertex is reused on the way
        // back; (3.6, 4) then lies 0.4 steps from (4, 4) at position 9,
        // whose first occurrence comes first: positions 9 and 12.
        {"spur and back", {{0, 0}, {4, 0}, {4, 4}, {4.3, 4.6}, {4, 4}, {3.6, 4}, {0, 4}, {0, 0}}, 9, 12},
    };
    for (int k = 0; k < 50; ++k) {
        cas[0].contour.push_back({4, 0});
        cas[1].contour.push_back({4, 0});
    }
    for (Polygone* p : {&cas[0].contour, &cas[1].contour}) {
        p->push_back({4, 4});
        p->push_back({0, 4});
    }
    cas[0].contour.push_back({0, 0});
    cas[1].contour.push_back({0, 0.3});
    cas[1].contour.push_back({0, 0});
    auto& rec = static_cast<platform::RecordingPlatform&>(platform::get());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (int version = 0; version < 2; ++version) {
            maillage rapide;
            MeshReference reference;
            maillage& m = version == 0 ? rapide : static_cast<maillage&>(reference);
            Contour(m, c.contour, 1);
            rec.clear();
            EXPECT_EQ(m.Verif2noeudsTropProche(), c.i != 0 ? 1 : 0) << "version " << version;
            if (c.i != 0) {
                ASSERT_EQ(rec.messages.size(), 1u);
                EXPECT_EQ(rec.messages[0],
                          Module1::erreur38() + ": \r" + std::to_string(c.i) + "\r" + std::to_string(c.j))
                    << "version " << version;
            } else {
                EXPECT_TRUE(rec.messages.empty());
            }
        }
    }
}

TEST(MaillagePerimetre, MarquesDuPont)
{
    maillage m;
    Contour(m, kTroue, 1);
    // Outer square: positions 1..40 (nodes 1..40) and 41 (node 1 again);
    // bridge out: 42..46 (nodes 41..45), hole corner (4, 4): 47 (node 46);
    // hole: 48..54 (nodes 47..53), 55 (node 46 again); bridge back: 56..60
    // (nodes 45..41), 61 (node 1).
    ASSERT_EQ(m.NbNoeuds(), 53);
    ASSERT_EQ(m.NbPositions(), 61);
    EXPECT_EQ(m.NoeudPosition(41), 1);
    EXPECT_EQ(m.NoeudPosition(47), 46);
    EXPECT_EQ(m.NoeudPosition(55), 46);
    EXPECT_EQ(m.NoeudPosition(56), 45);
    EXPECT_EQ(m.NoeudPosition(61), 1);
    for (std::int64_t k = 1; k <= 61; ++k) {
        const bool interieurDuPont = (k >= 42 && k <= 46) || (k >= 56 && k <= 61);
        EXPECT_EQ(m.MarquePosition(k), interieurDuPont ? 1 : 0) << "position " << k;
    }
    // The walkers follow the domain's boundary, not the bridge.
    EXPECT_EQ(m.PointPerimetrePrecedent(1), 40); // (0, 1)
    EXPECT_EQ(m.PointPerimetreSuivant(1), 2); // (1, 0)
    EXPECT_EQ(m.PointPerimetrePrecedent(41), 40);
    EXPECT_EQ(m.PointPerimetrePrecedent(47), 53); // (5, 4): the hole, clockwise
    EXPECT_EQ(m.PointPerimetreSuivant(47), 47); // (4, 5)
    EXPECT_EQ(m.PointPerimetreSuivant(20), 21);
    EXPECT_EQ(m.PointPerimetrePrecedent(20), 19);
}

TEST(MaillagePerimetre, PontCourtSansMarque)
{
    // A bridge shorter than 1.5 steps has no inner node: its two end nodes
    // occur twice, and no position is marked.
    maillage m;
    Contour(m, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {0, 0}}, 1);
    for (std::int64_t k = 1; k < m.NbPositions(); ++k)
        EXPECT_EQ(m.MarquePosition(k), 0) << k;
}

struct Point {
    double x, y;
    std::int64_t attendu;
    const char* quoi;
};

void VerifierPoints(const Polygone& p, double pas, const std::vector<Point>& points)
{
    for (int version = 0; version < 2; ++version) {
        maillage rapide;
        MeshReference reference;
        maillage& m = version == 0 ? rapide : static_cast<maillage&>(reference);
        Contour(m, p, pas);
        for (const Point& q : points)
            EXPECT_EQ(m.InterieurPerimetre(q.x, q.y), q.attendu)
                << q.quoi << " (" << q.x << ", " << q.y << ")" << (version ? " reference" : "");
    }
}

TEST(MaillagePointDansDomaine, Carre)
{
    VerifierPoints(kCarre, 1,
                   {{5, 5, 1, "centre"},
                    {5.5, 9.5, 1, "near the top side"},
                    {12, 5, -1, "right of the square"},
                    {11, 11, -1, "beyond a corner"},
                    {3, 0, -1, "at a perimeter node"},
                    {3.5, 0, -1, "on the boundary between two nodes"},
                    {10, 6.5, -1, "on the right side"},
                    {0, 0, -1, "at a convex corner"},
                    {0.1, 0.1, 1, "just inside a convex corner"},
                    {-0.1, -0.1, -1, "just outside a convex corner"},
                    {-0.1, 0.1, -1, "beside a convex corner"},
                    {9.9, 9.95, 1, "just inside the opposite corner"},
                    {50, 50, -1, "far outside"}});
}

TEST(MaillagePointDansDomaine, CarreEnSensInverse)
{
    // Nothing in the test itself checks the direction: entered clockwise,
    // every answer is reversed (the pipeline refuses such a perimeter).
    VerifierPoints({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, 1,
                   {{5, 5, -1, "centre"}, {5.5, 9.5, -1, "near the top"}, {12, 5, 1, "right"}, {11, 11, 1, "corner"}});
}

TEST(MaillagePointDansDomaine, CoinRentrant)
{
    // The L's reflex corner is (4, 4); the notch is x > 4, y > 4.
    VerifierPoints(kL, 1,
                   {{4, 4, -1, "at the reflex corner"},
                    {3.9, 3.9, 1, "inside, near the reflex corner"},
                    {4.1, 4.1, -1, "in the notch, near the reflex corner"},
                    {4.1, 3.9, 1, "below the notch"},
                    {3.9, 4.1, 1, "left of the notch"},
                    {4, 5.5, -1, "on the notch's left side"},
                    {5.5, 4, -1, "on the notch's lower side"},
                    {7, 7, -1, "in the notch"},
                    {2, 8, 1, "upper arm"},
                    {8, 2, 1, "right arm"}});
}

TEST(MaillagePointDansDomaine, Trou)
{
    VerifierPoints(kTroue, 1,
                   {{5, 5, -1, "in the hole"},
                    {4.5, 5.5, -1, "in the hole, near its corner"},
                    {3.5, 5, 1, "left of the hole"},
                    {5, 7, 1, "above the hole"},
                    {6, 5, -1, "on the hole's side"},
                    {8, 2, 1, "domain"},
                    {1, 3, 1, "domain, near the bridge"}});
}

TEST(MaillagePointDansDomaine, SansLimiteDeDistance)
{
    // 300 steps across: the centre is 150 steps from every boundary node.
    VerifierPoints({{0, 0}, {300, 0}, {300, 300}, {0, 300}, {0, 0}}, 1,
                   {{150, 150, 1, "centre"},
                    {151.5, 148.25, 1, "near the centre"},
                    {1000, 1000, -1, "far outside"},
                    {-500, 150, -1, "far left"}});
}

} // namespace
