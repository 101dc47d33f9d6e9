// Whole meshes: a table of domains with their node and element counts and the
// invariants of every finished mesh, and the indexed mesher against the plain
// reference version on a table of small domains.
#include "mesh/maillage.h"
#include "data/cArray.h"
#include "tests/support/core/RecordingPlatform.h"
#include "tests/support/core/MeshCases.h"
#include "tests/support/core/MeshReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using meshcases::Polygone;

const Polygone kCarre = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
const Polygone kL = {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}, {0, 0}};
const Polygone kTroue = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {4, 4}, {4, 6}, {6, 6}, {6, 4}, {4, 4}, {0, 0}};
const Polygone kRectangle = {{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}};
// Plate with a hole 4..6 reached by a horizontal bridge from (0, 4).
const Polygone kPlaqueTrouee = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 4}, {4, 4},
                                {4, 6}, {6, 6},  {6, 4},   {4, 4},  {0, 4}, {0, 0}};

struct Cas {
    const char* nom;
    Polygone contour;
    double pas;
    std::int64_t type;
    std::int64_t noeuds;
    std::int64_t elements;
    std::int64_t noeudsBord; // nodes on the outer boundary and the holes' boundaries
    std::int64_t trous;
    double aire;
};

// Counts worked out by hand:
// - square 10 x 10, step 1: the unit lattice, 121 nodes (40 on the
//   boundary); two triangles per unit square.
// - L (10 x 10 less 6 x 6): 85 nodes, 64 unit squares.
// - holed square: 40 outer + 8 hole + 5 bridge nodes (the bridge of 5.66
//   steps gets 5 inner nodes); of the 81 interior lattice points, (1, 1),
//   (2, 2) and (3, 3) lie within half a step of a bridge node, 8 are hole
//   nodes and (5, 5) lies in the hole: 69 remain. 122 nodes.
// - plate rectangle 10 x 6: 77 nodes, 60 unit squares; plate with a hole:
//   121 - 1 nodes, 100 - 4 squares.
// Triangle counts follow from Euler's formula for a triangulated domain
// with h holes: T = 2 * interior nodes + boundary nodes - 2 + 2h.
const std::vector<Cas> kCas = {
    {"square", kCarre, 1, 31, 121, 200, 40, 0, 100},
    {"L", kL, 1, 32, 85, 128, 40, 0, 64},
    {"holed square", kTroue, 1, 52, 122, 196, 48, 1, 96},
    {"plate rectangle", kRectangle, 1, 41, 77, 60, 32, 0, 60},
    {"plate with a hole", kPlaqueTrouee, 1, 41, 120, 96, 48, 1, 96},
};

TEST(MaillageCas, ComptesEtInvariants)
{
    auto& rec = static_cast<platform::RecordingPlatform&>(platform::get());
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        maillage m;
        meshcases::Preparer(m, c.contour, c.pas, c.type);
        rec.clear();
        ASSERT_EQ(m.doMaillage(), maillage::kReussi);
        EXPECT_TRUE(rec.messages.empty());
        const int nnel = c.type == 41 ? 4 : 3;
        meshcases::Bilan b = meshcases::Examiner(m, nnel);
        EXPECT_EQ(b.noeuds, c.noeuds);
        EXPECT_EQ(b.elements, c.elements);
        if (nnel == 3) {
            EXPECT_EQ(b.elements, 2 * (b.noeuds - c.noeudsBord) + c.noeudsBord - 2 + 2 * c.trous);
            EXPECT_GT(b.aireMin, 0) << "every triangle counter-clockwise";
        } else {
            EXPECT_EQ(b.nonCanoniques, 0) << "rectangles exact, lower left, upper left, lower right, upper right";
            EXPECT_DOUBLE_EQ(b.aireMin, c.pas * c.pas);
        }
        EXPECT_NEAR(b.aire, c.aire, 1e-9);
        EXPECT_EQ(b.noeudZero, 0);
        EXPECT_EQ(b.inutilises, 0);
    }
}

TEST(MaillageCas, NumerotationDesNoeuds)
{
    // Perimeter nodes first in walk order, then the interior lattice from
    // the bottom row up, left to right (plates are not smoothed, so the
    // places stay those of the fill).
    maillage m;
    meshcases::Preparer(m, kRectangle, 1, 41);
    ASSERT_EQ(m.doMaillage(), maillage::kReussi);
    const cArray& p = *m.Points;
    EXPECT_EQ(p.Get(1, 1), 0);
    EXPECT_EQ(p.Get(2, 1), 1); // along the bottom side
    EXPECT_EQ(p.Get(11, 1), 10);
    EXPECT_EQ(p.Get(12, 2), 1); // up the right side
    EXPECT_EQ(p.Get(33, 1), 1); // first interior node: (1, 1)
    EXPECT_EQ(p.Get(33, 2), 1);
    EXPECT_EQ(p.Get(34, 1), 2);
    EXPECT_EQ(p.Get(42, 1), 1); // next row
    EXPECT_EQ(p.Get(42, 2), 2);
    EXPECT_EQ(p.Get(77, 1), 9);
    EXPECT_EQ(p.Get(77, 2), 5);
    // The first rectangle the sweep makes is the lower left square.
    const cArray& e = *m.Elements;
    EXPECT_EQ(e.Get(1, 1), 1);
    EXPECT_EQ(e.Get(1, 2), 32); // (0, 1)
    EXPECT_EQ(e.Get(1, 3), 2); // (1, 0)
    EXPECT_EQ(e.Get(1, 4), 33); // (1, 1)
}

TEST(MaillageCas, TablesGardentLeurMiseEnForme)
{
    maillage m;
    meshcases::Preparer(m, kCarre, 1, 31);
    ASSERT_EQ(m.doMaillage(), maillage::kReussi);
    EXPECT_EQ(m.Points->NbColonnes(), 2);
    EXPECT_EQ(m.Points->TitreCol, (std::vector<std::string>{"Nodes", "X", "Y"}));
    EXPECT_EQ(m.Points->FormatCol[1], "12-######0.000");
    EXPECT_EQ(m.Points->largCol[2], 80);
    EXPECT_EQ(m.Points->quoi, 1);
    EXPECT_TRUE(m.Points->bEditable);
    EXPECT_EQ(m.Elements->NbColonnes(), 3);
    EXPECT_EQ(m.Elements->TitreCol[0], "Elements");
    EXPECT_EQ(m.Elements->quoi, 2);
    EXPECT_EQ(m.Perimetre->NbLignes(), 5) << "the perimeter is only read";
}

TEST(MaillageCas, DeuxPassagesDonnentLeMemeMaillage)
{
    // No state of one run leaks into the next.
    maillage m;
    meshcases::Preparer(m, kTroue, 0.7, 31);
    ASSERT_EQ(m.doMaillage(), maillage::kReussi);
    cArray noeuds = *m.Points, elements = *m.Elements;
    meshcases::Preparer(m, kL, 1, 31);
    ASSERT_EQ(m.doMaillage(), maillage::kReussi);
    meshcases::Preparer(m, kTroue, 0.7, 31);
    ASSERT_EQ(m.doMaillage(), maillage::kReussi);
    ASSERT_EQ(m.Points->NbLignes(), noeuds.NbLignes());
    ASSERT_EQ(m.Elements->NbLignes(), elements.NbLignes());
    for (std::int64_t i = 1; i <= noeuds.NbLignes(); ++i)
        EXPECT_EQ(m.Points->Get(i, 1), noeuds.Get(i, 1));
    for (std::int64_t i = 1; i <= elements.NbLignes(); ++i)
        EXPECT_EQ(m.Elements->Get(i, 2), elements.Get(i, 2));
}

Polygone Cercle(double r, int n)
{
    Polygone p;
    for (int i = 0; i <= n; ++i) {
        double a = 2 * 3.141592653589793 * (i % n) / n;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

Polygone Etoile()
{
    Polygone p;
    for (int i = 0; i <= 10; ++i) {
        double a = 2 * 3.141592653589793 * (i % 10) / 10 + 0.3;
        double r = i % 2 ? 2.5 : 6;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

TEST(MaillageCas, IndexEgalReference)
{
    struct Petit {
        const char* nom;
        Polygone contour;
        double pas;
        std::int64_t type;
    };
    const std::vector<Petit> cas = {
        {"square", kCarre, 1, 31},
        {"L", kL, 1, 31},
        {"holed square", kTroue, 1, 31},
        {"holed square, step 0.5",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {3, 3}, {3, 7}, {7, 7}, {7, 3}, {3, 3}, {0, 0}},
         0.5,
         52},
        {"triangle", {{0, 0}, {10, 0}, {5, 8}, {0, 0}}, 1, 31},
        {"16-gon", Cercle(5, 16), 0.7, 32},
        {"star", Etoile(), 0.8, 31},
        {"rectangle 7.3 x 3.1", {{0, 0}, {7.3, 0}, {7.3, 3.1}, {0, 3.1}, {0, 0}}, 0.5, 31},
        {"trapezium", {{0, 0}, {12, 0}, {9, 5}, {2, 5}, {0, 0}}, 0.8, 31},
        {"slit", {{0, 0}, {10, 0}, {10, 10}, {5.5, 10}, {5.5, 3}, {4.5, 3}, {4.5, 10}, {0, 10}, {0, 0}}, 1, 31},
        {"comb",
         {{0, 0}, {9, 0}, {9, 6}, {7, 6}, {7, 2}, {6, 2}, {6, 6}, {3, 6}, {3, 2}, {2, 2}, {2, 6}, {0, 6}, {0, 0}},
         1,
         31},
        {"turned square", {{0, 0}, {8, 6}, {2, 14}, {-6, 8}, {0, 0}}, 1, 31},
        {"far from the origin", {{1000, 2000}, {1010, 2000}, {1010, 2010}, {1000, 2010}, {1000, 2000}}, 1, 31},
        {"coarse", kCarre, 4, 31},
        {"strip", {{0, 0}, {10, 0}, {10, 1}, {0, 1}, {0, 0}}, 1, 31},
        {"hole walked the wrong way",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {4, 4}, {6, 4}, {6, 6}, {4, 6}, {4, 4}, {0, 0}},
         1,
         31},
        {"plate rectangle", kRectangle, 1, 41},
        {"plate L", kL, 1, 41},
        {"plate with a hole", kPlaqueTrouee, 1, 41},
        {"plate 1 x 0.6, step 0.1", {{0, 0}, {1, 0}, {1, 0.6}, {0, 0.6}, {0, 0}}, 0.1, 41},
        {"plate with an odd side", {{0, 0}, {10.5, 0}, {10.5, 6}, {0, 6}, {0, 0}}, 1, 41},
    };
    auto& rec = static_cast<platform::RecordingPlatform&>(platform::get());
    for (const Petit& c : cas) {
        SCOPED_TRACE(c.nom);
        maillage rapide;
        MeshReference reference;
        meshcases::Preparer(rapide, c.contour, c.pas, c.type);
        meshcases::Preparer(reference, c.contour, c.pas, c.type);
        rec.clear();
        std::int64_t s1 = rapide.doMaillage();
        std::vector<std::string> messages1 = rec.messages;
        int bips1 = rec.beeps;
        rec.clear();
        std::int64_t s2 = reference.doMaillage();
        EXPECT_EQ(s1, s2);
        EXPECT_EQ(messages1, rec.messages);
        EXPECT_EQ(bips1, rec.beeps);
        std::string ecart;
        EXPECT_TRUE(meshcases::MemesTables(rapide, reference, ecart)) << ecart;
    }
}

} // namespace
