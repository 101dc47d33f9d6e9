// The sparse factorisation of the global system against the plain Gauss
// elimination of the same assembled system: every problem class's example,
// with and without self weight, random spring networks, and a table of
// stiffness contrasts that a pivot floor scaled by the whole matrix used to
// refuse. Then the triangulated system of a saved document: its block
// back-substitutes to the saved displacements, and it comes back byte for
// byte; a document whose block would pass 2 GiB is saved without results.
#include "common/Module1.h"
#include "elements/Barre2D.h"
#include "elements/Barre3D.h"
#include "elements/ContPlane.h"
#include "elements/DefPlane.h"
#include "elements/FlexPlaque.h"
#include "elements/Poutre2D.h"
#include "elements/Poutre3D.h"
#include "elements/SolideRevolution.h"
#include "data/BinaryReader.h"
#include "data/BinaryWriter.h"
#include "model/SystemeCreux.h"
#include "data/cArray.h"
#include "data/matrice.h"
#include "tests/support/core/RecordingPlatform.h"
#include "tests/support/core/Ressort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using testsupport::Rows;

namespace {

platform::RecordingPlatform& rec() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

struct Comparaison {
    bool creux = false, dense = false;
    double ecart = 0; // largest difference over the largest displacement
    double residu = 0; // |A x - b| of the sparse solution over |A| |x| + |b|
    std::int64_t neq = 0;
};

// Builds the system as the solve does, copies it into a dense augmented
// matrix, and solves both ways.
Comparaison comparer(ElemFin& p)
{
    Comparaison c;
    if (!p.DimMatCalcul())
        return c;
    p.ConstIVK();
    p.DimSysteme();
    p.ConstRaid();
    p.ConstForce();
    const std::int64_t n = p.cVKG->NbLignes();
    c.neq = n;
    matrice a;
    a.imatrice(n, n + 1);
    for (std::int64_t i = 1; i <= n; ++i)
        for (std::int64_t j = 1; j <= n + 1; ++j)
            a.Put(i, j, p.cVKG->Get(i, j));
    const matrice assemble = a;
    matrice xd, xs;
    xd.imatrice(n, 1);
    xs.imatrice(n, 1);
    c.dense = a.Resolution(xd);
    c.creux = p.cVKG->Resolution(xs);
    double normeA = 0, normeX = 0, normeB = 0, r = 0;
    for (std::int64_t i = 1; i <= n; ++i) {
        double ligne = 0, ax = 0;
        for (std::int64_t j = 1; j <= n; ++j) {
            ligne += std::fabs(assemble.Get(i, j));
            ax += assemble.Get(i, j) * xs.Get(j, 1);
        }
        normeA = std::max(normeA, ligne);
        normeX = std::max(normeX, std::fabs(xs.Get(i, 1)));
        normeB = std::max(normeB, std::fabs(assemble.Get(i, n + 1)));
        r = std::max(r, std::fabs(ax - assemble.Get(i, n + 1)));
    }
    c.residu = r / (normeA * normeX + normeB);
    double big = 0;
    for (std::int64_t i = 1; i <= n; ++i)
        big = std::max(big, std::fabs(xd.Get(i, 1)));
    for (std::int64_t i = 1; i <= n; ++i)
        c.ecart = std::max(c.ecart, std::fabs(xs.Get(i, 1) - xd.Get(i, 1)) / big);
    return c;
}

using Fabrique = std::function<std::shared_ptr<ElemFin>()>;

template <class T>
Fabrique exemple()
{
    return [] {
        auto p = std::make_shared<T>();
        p->iElemFin();
        return std::static_pointer_cast<ElemFin>(p);
    };
}

class SolveurCreux : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::ResetSettings();
        rec().clear();
    }
};

TEST_F(SolveurCreux, EveryExampleSolvesAsThePlainElimination)
{
    const std::pair<const char*, Fabrique> classes[] = {
        {"plane truss", exemple<Barre2D>()},    {"space truss", exemple<Barre3D>()},
        {"plane frame", exemple<Poutre2D>()},   {"space frame", exemple<Poutre3D>()},
        {"plane stress", exemple<ContPlane>()}, {"plane strain", exemple<DefPlane>()},
        {"plate", exemple<FlexPlaque>()},       {"axisymmetric", exemple<SolideRevolution>()},
    };
    for (const auto& [nom, fabrique] : classes)
        for (int poids : {0, 1}) {
            SCOPED_TRACE(std::string(nom) + (poids ? " with self weight" : ""));
            auto p = fabrique();
            p->Pesanteur = poids;
            const Comparaison c = comparer(*p);
            ASSERT_TRUE(c.dense);
            EXPECT_TRUE(c.creux);
            EXPECT_LE(c.ecart, 1e-10);
            EXPECT_GT(c.neq, 0);
        }
}

// Random networks of springs, some with a node left loose: both solves
// agree on solving or refusing. With stiffnesses over three decades the
// answers agree to 1e-9; over nine decades the two elimination orders differ
// by the rounding that such contrasts amplify, and each answer still
// satisfies the equations to rounding.
TEST_F(SolveurCreux, RandomSpringNetworksAgreeWithThePlainElimination)
{
    std::mt19937 g(3);
    auto uniforme = [&g](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
    int resolus = 0, refuses = 0;
    for (int round = 0; round < 600; ++round) {
        const double decades = round < 300 ? 3 : 9;
        const int n = std::uniform_int_distribution<int>(3, 12)(g);
        Rows nodes, springs, loads, supports;
        for (int i = 0; i < n; ++i)
            nodes.push_back({100.0 * i, uniforme(0, 50)});
        const int m = std::uniform_int_distribution<int>(n - 1, 3 * n)(g);
        for (int s = 0; s < m; ++s) {
            const int a = std::uniform_int_distribution<int>(1, n)(g);
            int b = std::uniform_int_distribution<int>(1, n - 1)(g);
            if (b >= a)
                ++b;
            springs.push_back({double(a), double(b), std::pow(10.0, uniforme(0, decades)),
                               std::pow(10.0, uniforme(0, decades)) * (uniforme(0, 1) < 0.05 ? 0 : 1), 0});
        }
        loads.push_back({double(n), uniforme(-100, 100), uniforme(-100, 100)});
        supports.push_back({1, 1, 1});
        auto p = testsupport::newRessort();
        p->setData(nodes, springs, loads, supports);
        p->PrefVerifData = 0;
        const Comparaison c = comparer(*p);
        ASSERT_EQ(c.creux, c.dense) << "round " << round;
        if (c.dense) {
            ++resolus;
            if (decades == 3) {
                EXPECT_LE(c.ecart, 1e-9) << "round " << round;
            }
            EXPECT_LE(c.residu, 1e-14) << "round " << round;
        } else {
            ++refuses;
        }
    }
    EXPECT_GT(resolus, 200);
    EXPECT_GT(refuses, 0);
}

// ---- stiffness contrasts -----------------------------------------------------------

// One table of a problem's data, `largeur` columns wide (0: as wide as the
// problem keeps it; short rows end in zeros). Returns how many rows it holds.
std::int64_t table(cArray& t, std::int64_t largeur, const Rows& rows)
{
    t.iArray(0, largeur > 0 ? largeur : t.NbColonnes());
    testsupport::fillTable(t, rows);
    return static_cast<std::int64_t>(rows.size());
}

// The data of a problem: nodes, elements, supports and loads, with the widths
// of their tables in that order.
void donnees(ElemFin& p, const std::array<std::int64_t, 4>& largeurs, const Rows& nodes, const Rows& elements,
             const Rows& supports, const Rows& loads)
{
    p.NNTu = table(*p.cCORGu, largeurs[0], nodes);
    p.NELTu = table(*p.cCONECu, largeurs[1], elements);
    p.NREACu = table(*p.cREACu, largeurs[2], supports);
    p.NFEXTu = table(*p.cFEXTu, largeurs[3], loads);
}

// A plane frame from its rows: nodes (x, y), members (n1, n2, E, A, I,
// density), supports (node, x, y, rotation), loads (node, Fx, Fy, Mz).
std::shared_ptr<Poutre2D> cadre(const Rows& nodes, const Rows& members, const Rows& supports, const Rows& loads,
                                int poids = 0)
{
    auto p = std::make_shared<Poutre2D>();
    p->iElemFin();
    Rows m8;
    for (const auto& r : members)
        m8.push_back({r[0], r[1], r[2], r[3], r[4], 10, r[5], 0});
    donnees(*p, {0, 0, 4, 4}, nodes, m8, supports, loads);
    p->Pesanteur = poids;
    return p;
}

std::shared_ptr<Barre2D> treillis(const Rows& nodes, const Rows& bars, const Rows& supports, const Rows& loads)
{
    auto p = std::make_shared<Barre2D>();
    p->iElemFin();
    donnees(*p, {0, 0, 3, 3}, nodes, bars, supports, loads);
    return p;
}

// The cantilever of 5000 mm (E 200000, A 1000, I 1e6) ending in a 100 mm
// link (A 1e4, I 1e8) of modulus ratio times steel, -100 N at the link's tip.
std::shared_ptr<ElemFin> porteAFaux(double ratio, int poids = 0)
{
    return cadre({{0, 0}, {5000, 0}, {5100, 0}},
                 {{1, 2, 200000, 1000, 1e6, 7.85e-9}, {2, 3, 200000 * ratio, 1e4, 1e8, 7.85e-9}}, {{1, 1, 1, 1}},
                 {{3, 0, -100, 0}}, poids);
}

TEST_F(SolveurCreux, StiffContrastsSolveAsThePlainElimination)
{
    struct Cas {
        const char* nom;
        std::function<std::shared_ptr<ElemFin>()> modele;
        double tolerance; // agreement of the two elimination orders
    };
    // A member of the beam's own section, ratio times stiffer, between two
    // halves of a cantilever.
    auto lienMilieu = [](double ratio, int poids = 0) {
        return cadre({{0, 0}, {2500, 0}, {2600, 0}, {5100, 0}},
                     {{1, 2, 200000, 1000, 1e6, 7.85e-9},
                      {2, 3, 200000 * ratio, 1000, 1e6, 7.85e-9},
                      {3, 4, 200000, 1000, 1e6, 7.85e-9}},
                     {{1, 1, 1, 1}}, {{4, 10, -100, 0}}, poids);
    };
    // The tolerances follow the conditioning: the stiff link's tip hangs on
    // the slender beam, so its pivots are the beam's stiffness out of the
    // link's (1e-10 and 1e-11 of it at 1e3 and 1e4), and both eliminations
    // lose as many digits.
    const Cas cas[] = {
        {"short link 1e3 x steel", [] { return porteAFaux(1e3); }, 3e-6},
        {"short link 1e4 x steel", [] { return porteAFaux(1e4); }, 1e-5},
        {"link 1e3 x steel mid-span", [&] { return lienMilieu(1e3); }, 5e-8},
        {"link 1e4 x steel mid-span", [&] { return lienMilieu(1e4); }, 5e-7},
        {"link 1e5 x steel mid-span", [&] { return lienMilieu(1e5); }, 5e-6},
        {"link 1e6 x steel mid-span", [&] { return lienMilieu(1e6); }, 5e-5},
        {"link 1e2 x steel mid-span, self weight splits the members", [&] { return lienMilieu(1e2, 1); }, 5e-6},
        {"link 1e3 x steel mid-span, self weight splits the members", [&] { return lienMilieu(1e3, 1); }, 1e-4},
        // A heavy stub (I 1e12) beside a slender member (I 1e2) at one node.
        {"heavy stub beside a slender member",
         [] {
             return cadre({{0, 0}, {0, 200}, {3000, 200}},
                          {{1, 2, 200000, 1e6, 1e12, 7.85e-9}, {2, 3, 200000, 10, 1e2, 7.85e-9}}, {{1, 1, 1, 1}},
                          {{3, 0, -1, 0}});
         },
         1e-9},
        {"heavy stub, self weight",
         [] {
             return cadre({{0, 0}, {0, 200}, {3000, 200}},
                          {{1, 2, 200000, 1e6, 1e12, 7.85e-9}, {2, 3, 200000, 10, 1e2, 7.85e-9}}, {{1, 1, 1, 1}},
                          {{3, 0, -1, 0}}, 1);
         },
         1e-9},
        // A steel bar beside a bar of modulus 1e-3 (both held at one end).
        {"steel bar beside a bar of modulus 1e-3",
         [] {
             return treillis({{0, 0}, {1000, 0}, {0, 1000}, {2000, 0}},
                             {{1, 2, 210000, 100}, {3, 2, 210000, 100}, {2, 4, 1e-3, 100}},
                             {{1, 1, 1}, {3, 1, 1}, {4, 0, 1}}, {{2, 0, -1000}, {4, 1, 0}});
         },
         1e-9},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        rec().clear();
        auto p = c.modele();
        ASSERT_EQ(p->CalculSysteme(), 1);
        EXPECT_TRUE(p->bCalcul);
        EXPECT_TRUE(rec().messages.empty()) << (rec().messages.empty() ? "" : rec().messages.front());
        auto q = c.modele();
        const Comparaison k = comparer(*q);
        EXPECT_TRUE(k.dense);
        EXPECT_TRUE(k.creux);
        EXPECT_LE(k.ecart, c.tolerance) << k.neq;
        EXPECT_LE(k.residu, 1e-15);
    }
}

TEST_F(SolveurCreux, CantileverWithAStiffLinkGivesTheBeamTheoryDeflection)
{
    // PL^3/3EI + PaL^2/2EI for the beam, plus its end rotation times the
    // rigid link: 20.8333 + 0.625 + 0.0065 x 100 = 22.1083 mm.
    const double P = 100, L = 5000, a = 100, EI = 200000 * 1e6;
    const double fleche =
        P * L * L * L / (3 * EI) + P * a * L * L / (2 * EI) + (P * L * L / (2 * EI) + P * a * L / EI) * a;
    for (double ratio : {1e3, 1e4}) {
        auto p = porteAFaux(ratio);
        ASSERT_EQ(p->CalculSysteme(), 1);
        ASSERT_TRUE(p->bCalcul);
        EXPECT_NEAR(p->FindDeplacement(3, 2), -fleche, 1e-4 * fleche) << ratio;
    }
}

// ---- the triangulated system in the file ----------------------------------------------

std::string enregistrer(ElemFin& p)
{
    std::ostringstream os(std::ios::binary);
    BinaryWriter w(os);
    p.PutTo(w);
    return os.str();
}

template <class T>
std::shared_ptr<T> ouvrir(const std::string& octets)
{
    auto q = std::make_shared<T>();
    q->iElemFin();
    std::istringstream is(octets, std::ios::binary);
    BinaryReader r(is);
    q->GetFrom(r);
    return q;
}

// Back-substitutes a triangulated system whose rows may come in any order:
// each step solves a row whose only unknown left is its diagonal's.
std::vector<double> remonter(const matrice& m)
{
    const std::int64_t n = m.NbLignes();
    std::vector<double> x(static_cast<std::size_t>(n) + 1, 0.0);
    std::vector<bool> connu(static_cast<std::size_t>(n) + 1, false);
    std::int64_t faits = 0;
    bool progres = true;
    while (faits < n && progres) {
        progres = false;
        for (std::int64_t i = 1; i <= n; ++i) {
            if (connu[static_cast<std::size_t>(i)])
                continue;
            bool pret = true;
            double s = 0;
            for (std::int64_t j = 1; j <= n && pret; ++j) {
                if (j == i || m.Get(i, j) == 0.0)
                    continue;
                pret = connu[static_cast<std::size_t>(j)];
                s += m.Get(i, j) * x[static_cast<std::size_t>(j)];
            }
            if (!pret)
                continue;
            x[static_cast<std::size_t>(i)] = (m.Get(i, n + 1) - s) / m.Get(i, i);
            connu[static_cast<std::size_t>(i)] = true;
            ++faits;
            progres = true;
        }
    }
    EXPECT_EQ(faits, n) << "the block is not a triangulated system";
    return x;
}

TEST_F(SolveurCreux, SavedBlockBackSubstitutesToTheSavedDisplacements)
{
    auto p = std::make_shared<ContPlane>();
    p->iElemFin();
    // A strip of 4 x 3 cells, so the ordering has something to reorder.
    Rows nodes, elems, supports, loads;
    auto id = [](int i, int j) { return 1.0 + i + 5 * j; };
    for (int j = 0; j <= 3; ++j)
        for (int i = 0; i <= 4; ++i)
            nodes.push_back({100.0 * i, 100.0 * j});
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i) {
            elems.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1)});
            elems.push_back({id(i, j), id(i + 1, j + 1), id(i, j + 1)});
        }
    for (int j = 0; j <= 3; ++j) {
        supports.push_back({id(0, j), 1, 1});
        loads.push_back({id(4, j), 10.0 * j, -100});
    }
    donnees(*p, {2, 3, 3, 3}, nodes, elems, supports, loads);
    p->InitEntete();
    ASSERT_EQ(p->CalculSysteme(), 1);
    ASSERT_TRUE(p->bCalcul);

    const std::string octets = enregistrer(*p);
    auto q = ouvrir<ContPlane>(octets);
    ASSERT_TRUE(q->bCalcul);
    const std::int64_t n = q->cUNO->NbLignes();
    EXPECT_EQ(n, 32);
    EXPECT_EQ(q->cVKG->NbLignes(), n);
    EXPECT_EQ(q->cVKG->NbColonnes(), n + 1);
    const auto x = remonter(*q->cVKG);
    double big = 0;
    for (std::int64_t i = 1; i <= n; ++i)
        big = std::max(big, std::fabs(q->cUNO->Get(i, 1)));
    for (std::int64_t i = 1; i <= n; ++i)
        EXPECT_NEAR(x[static_cast<std::size_t>(i)], q->cUNO->Get(i, 1), 1e-12 * big) << i;
    // Not already in natural order: the fill-reducing order shows.
    bool horsOrdre = false;
    for (std::int64_t i = 2; i <= n && !horsOrdre; ++i)
        for (std::int64_t j = 1; j < i && !horsOrdre; ++j)
            horsOrdre = q->cVKG->Get(i, j) != 0.0;
    EXPECT_TRUE(horsOrdre);
    // Saved again, byte for byte.
    const std::string encore = enregistrer(*q);
    EXPECT_EQ(encore.size(), octets.size());
    const auto ecart = std::mismatch(encore.begin(), encore.end(), octets.begin(), octets.end());
    EXPECT_TRUE(encore == octets) << "first difference at byte " << (ecart.first - encore.begin());
}

// Counts what is written and keeps nothing.
class Compteur : public std::streambuf {
public:
    std::int64_t octets = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override
    {
        octets += n;
        return n;
    }
    int_type overflow(int_type c) override
    {
        ++octets;
        return c;
    }
};

TEST_F(SolveurCreux, ABlockOfMoreThanTwoGibibytesIsNotSaved)
{
    // A chain of 8,201 springs held at its first node: 16,400 equations, a
    // block of 16 + 8 x 16,400 x 16,401 bytes, just over 2 GiB.
    Rows nodes, springs;
    for (int i = 0; i <= 8200; ++i)
        nodes.push_back({10.0 * i, 0});
    for (int i = 1; i <= 8200; ++i)
        springs.push_back({double(i), double(i + 1), 1000, 500, 0});
    auto p = testsupport::newRessort();
    p->setData(nodes, springs, {{8201, 100, -50}}, {{1, 1, 1}});
    ASSERT_EQ(p->CalculSysteme(), 1);
    ASSERT_TRUE(p->bCalcul);
    EXPECT_GT(p->OctetsSysteme(), ElemFin::MaxOctetsSysteme());
    EXPECT_NEAR(p->FindDeplacement(8201, 1), 100.0 / 1000 * 8200, 1e-6);

    rec().clear();
    const std::string octets = enregistrer(*p);
    EXPECT_EQ(rec().messages,
              std::vector<std::string>{"The results of this document are too large for its file: it is saved "
                                       "with its data only, without results. Compute it again after opening it."});
    EXPECT_LT(octets.size(), 1000000u);
    EXPECT_TRUE(p->bCalcul); // the document in memory keeps its results
    auto q = testsupport::newRessort();
    std::istringstream is(octets, std::ios::binary);
    BinaryReader r(is);
    q->GetFrom(r);
    EXPECT_FALSE(q->bCalcul);
    EXPECT_EQ(q->NNTu, 8201);
    EXPECT_EQ(q->NELTu, 8200);
    EXPECT_EQ(testsupport::rowsOf(*q->cCONECu), testsupport::rowsOf(*p->cCONECu));

    // Just under the limit the whole document goes out, results included.
    auto s = testsupport::newRessort();
    Rows n2(nodes.begin(), nodes.begin() + 8192), s2(springs.begin(), springs.begin() + 8191);
    s->setData(n2, s2, {{8192, 100, -50}}, {{1, 1, 1}});
    ASSERT_EQ(s->CalculSysteme(), 1);
    EXPECT_LE(s->OctetsSysteme(), ElemFin::MaxOctetsSysteme());
    Compteur c;
    std::ostream os(&c);
    BinaryWriter w(os);
    rec().clear();
    s->PutTo(w);
    EXPECT_TRUE(rec().messages.empty());
    EXPECT_GT(c.octets, s->OctetsSysteme());
}

} // namespace
