// Results that cannot be right are never shown. A computed document of each
// of the eight types, one stored number away from what the program saved
// (any cell of a working table or of a stored matrix set to 0, -1, one past
// a count, 2.5, NaN, +inf or 1e308), is either refused as damaged or opens
// with displacement, stress and reaction tables that hold only finite
// numbers and name only nodes that exist. And a compute whose stresses or
// reactions overflow ends with a message and no results.
#include "elements/Barre2D.h"
#include "elements/Barre3D.h"
#include "elements/ContPlane.h"
#include "elements/DefPlane.h"
#include "elements/FlexPlaque.h"
#include "elements/Poutre2D.h"
#include "elements/Poutre3D.h"
#include "elements/SolideRevolution.h"
#include "tests/elements/ElemTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace elemtest;

namespace {

// One problem type: its name, a new document of it and one that reads bytes.
struct Type {
    const char* nom;
    std::function<std::shared_ptr<ElemFin>()> nouveau;
    std::function<std::shared_ptr<ElemFin>(const std::string&)> relire;
};

template <class P>
Type type(const char* nom)
{
    return {nom, [] { return elemtest::nouveau<P>(); },
            [](const std::string& octets) { return elemtest::relire<P>(octets); }};
}

const std::vector<Type>& types()
{
    static const std::vector<Type> tous = {
        type<Barre2D>("plane truss"),      type<Barre3D>("space truss"),
        type<Poutre2D>("plane frame"),     type<Poutre3D>("space frame"),
        type<ContPlane>("plane stress"),   type<DefPlane>("plane strain"),
        type<FlexPlaque>("plate bending"), type<SolideRevolution>("solid of revolution"),
    };
    return tous;
}

std::string texte(double x)
{
    char s[32];
    std::snprintf(s, sizeof s, "%g", x);
    return s;
}

// What is wrong with the results that an opened document shows, empty when
// nothing is: a number that is not finite, a table of another length than
// the user's nodes or elements, a reaction of a node that does not exist.
std::string resultatsFaux(ElemFin& p)
{
    const std::vector<Rows> t = tablesResultats(p);
    const char* noms[] = {"displacements", "stresses", "reactions"};
    for (std::size_t k = 0; k < t.size(); ++k)
        for (const auto& ligne : t[k])
            for (const double x : ligne)
                if (!std::isfinite(x))
                    return std::string(noms[k]) + " show " + texte(x);
    if (static_cast<std::int64_t>(t[0].size()) != p.NNTu)
        return "displacements of " + std::to_string(t[0].size()) + " nodes";
    if (static_cast<std::int64_t>(t[1].size()) != p.NELTu)
        return "stresses of " + std::to_string(t[1].size()) + " elements";
    for (const auto& ligne : t[2]) {
        const double n = ligne.at(0);
        if (n < 1 || n > static_cast<double>(p.NNTu) || n != std::trunc(n))
            return "a reaction of node " + texte(n);
    }
    if (!std::isfinite(p.ContrainteMax()))
        return "a colour scale topped at " + texte(p.ContrainteMax());
    return {};
}

// A stored table or matrix of a computed document, and how to change one of
// its cells: in the problem before it is saved, or in the saved bytes for
// the blocks the problem cannot write into (the triangulated system, the
// blocked rows), found from the end of the file.
struct Stockee {
    const char* nom;
    std::function<matrice&(ElemFin&)> de;
    bool table = false; // every column of a table is changed, the corners of a matrix
    int depuisLaFin = 0; // 0: in the problem; k: the k-th matrix block before the solving time
};

const std::vector<Stockee>& stockees()
{
    static const std::vector<Stockee> toutes = {
        {"cCORG", [](ElemFin& p) -> matrice& { return *p.cCORG; }, true},
        {"cCONEC", [](ElemFin& p) -> matrice& { return *p.cCONEC; }, true},
        {"cFEXT", [](ElemFin& p) -> matrice& { return *p.cFEXT; }, true},
        {"cREAC", [](ElemFin& p) -> matrice& { return *p.cREAC; }, true},
        {"cB", [](ElemFin& p) -> matrice& { return *p.cB; }},
        {"cBT", [](ElemFin& p) -> matrice& { return *p.cBT; }},
        {"cIVK", [](ElemFin& p) -> matrice& { return *p.cIVK; }},
        {"cUNO", [](ElemFin& p) -> matrice& { return *p.cUNO; }},
        {"cVEE", [](ElemFin& p) -> matrice& { return *p.cVEE; }},
        {"cVKE", [](ElemFin& p) -> matrice& { return *p.cVKE; }},
        {"cD", [](ElemFin& p) -> matrice& { return *p.cD; }, false, 1},
        {"cVKR", [](ElemFin& p) -> matrice& { return *p.cVKR; }, false, 2},
        {"cVKG", [](ElemFin& p) -> matrice& { return *p.cVKG; }, false, 3},
    };
    return toutes;
}

// The bytes with the double at (i, j) of the k-th matrix block before the
// solving time (8 bytes at the very end) set to x. Blocks: two int64 sizes,
// then the cells row by row, all big-endian.
std::string changerBloc(const std::string& octets, ElemFin& p, int k, std::int64_t i, std::int64_t j, double x)
{
    std::size_t fin = octets.size() - 8;
    std::size_t debut = fin;
    std::int64_t colonnes = 0;
    for (int b = 1; b <= k; ++b) {
        const matrice& m = stockees()[stockees().size() - 4 + static_cast<std::size_t>(b)].de(p);
        colonnes = m.NbColonnes();
        debut = fin - 16 - 8 * static_cast<std::size_t>(m.NbLignes() * m.NbColonnes());
        fin = debut;
    }
    const std::size_t at = debut + 16 + 8 * static_cast<std::size_t>((i - 1) * colonnes + (j - 1));
    std::uint64_t v = 0;
    std::memcpy(&v, &x, 8);
    std::string s = octets;
    for (int b = 7; b >= 0; --b, v >>= 8)
        s[at + static_cast<std::size_t>(b)] = static_cast<char>(v & 0xff);
    return s;
}

// The last row of the table that a cell of a working table names, 0 when
// the cell names none: the node numbers of the working elements, point
// loads and supports, and the member of a frame's working element.
std::int64_t renvoi(const ElemFin& p, const std::string& table, std::int64_t j)
{
    if ((table == "cCONEC" && j <= p.NNEL) || ((table == "cFEXT" || table == "cREAC") && j == 1))
        return p.NNT;
    if (table == "cCONEC" && j == 3 && (p.TypePb == 22 || p.TypePb == 23))
        return p.NELTu;
    return 0;
}

struct Balayage {
    int cas = 0;
    int refuses = 0;
    std::vector<std::string> fautes;
};

// Every cell chosen of every stored table and matrix of one computed
// document, with every value.
void balayer(const Type& t, Balayage& b)
{
    auto solved = t.nouveau();
    ASSERT_TRUE(resoudre(*solved)) << t.nom;
    const std::string bon = enregistrer(*solved);
    auto lu = t.relire(bon);
    ASSERT_TRUE(lu->bCalcul) << t.nom;
    // Opening builds the results to check them and changes nothing that is
    // saved.
    ASSERT_EQ(enregistrer(*lu), bon) << t.nom;
    ASSERT_EQ(resultatsFaux(*lu), "") << t.nom;

    for (const Stockee& s : stockees()) {
        const matrice& m = s.de(*lu);
        const std::int64_t lignes = m.NbLignes(), colonnes = m.NbColonnes();
        std::set<std::pair<std::int64_t, std::int64_t>> cellules;
        for (const std::int64_t i : {std::int64_t{1}, lignes})
            for (std::int64_t j = 1; j <= colonnes; ++j)
                if (i >= 1 && (s.table || j == 1 || j == colonnes))
                    cellules.insert({i, j});
        const std::set<double> comptes = {static_cast<double>(lu->NNT + 1), static_cast<double>(lu->NELT + 1),
                                          static_cast<double>(lu->NNTu + 1), static_cast<double>(lu->NELTu + 1),
                                          static_cast<double>(lignes + 1)};
        std::vector<double> valeurs = {0.0, -1.0, 2.5, std::nan(""), std::numeric_limits<double>::infinity(), 1e308};
        valeurs.insert(valeurs.end(), comptes.begin(), comptes.end());
        for (const auto& [i, j] : cellules)
            for (const double x : valeurs) {
                std::string octets;
                if (s.depuisLaFin == 0) {
                    auto q = t.relire(bon);
                    s.de(*q).Put(i, j, x);
                    octets = enregistrer(*q);
                } else {
                    octets = changerBloc(bon, *lu, s.depuisLaFin, i, j, x);
                }
                ++b.cas;
                const std::string quoi = std::string(t.nom) + ", " + s.nom + "(" + std::to_string(i) + ", "
                                         + std::to_string(j) + ") = " + texte(x);
                std::shared_ptr<ElemFin> r;
                try {
                    r = t.relire(octets);
                } catch (const DataFileError&) {
                    ++b.refuses;
                    continue;
                }
                // A reference that names no row is damage, even where the
                // results it gives would be finite (and wrong).
                if (const std::int64_t n = renvoi(*lu, s.nom, j);
                    n > 0 && !(x >= 1 && x <= static_cast<double>(n) && x == std::trunc(x))) {
                    b.fautes.push_back(quoi + ": accepted as a reference");
                    continue;
                }
                if (!r->bCalcul) {
                    b.fautes.push_back(quoi + ": opens without its results");
                    continue;
                }
                if (const std::string faux = resultatsFaux(*r); !faux.empty())
                    b.fautes.push_back(quoi + ": " + faux);
            }
    }
}

} // namespace

TEST(ResultatsFinis, OneStoredNumberChangedIsRefusedOrShowsOnlyPossibleResults)
{
    reglagesParDefaut();
    Balayage b;
    for (const Type& t : types())
        balayer(t, b);
    std::string liste;
    for (std::size_t k = 0; k < b.fautes.size() && k < 40; ++k)
        liste += "\n  " + b.fautes[k];
    EXPECT_TRUE(b.fautes.empty()) << b.fautes.size() << " of " << b.cas << " files show impossible results:" << liste;
    // The sweep reaches the checks: many changes are refused, and many are
    // harmless (a stored matrix that no result is read from).
    EXPECT_GT(b.refuses, b.cas / 4);
    EXPECT_LT(b.refuses, b.cas);
}

// ---- Compute ------------------------------------------------------------------------

// With the data checks off, a support, a point load or an element node that
// names no node (4 of 3, 0, 2.5, -1): Compute refuses it with a message, or
// its results name only nodes that exist and the document saved with them
// reopens with the same results.
TEST(ResultatsFinis, WithTheChecksOffWhatComputeSavesReopens)
{
    reglagesParDefaut();
    int calcules = 0, refuses = 0;
    for (const Type& t : types())
        for (const double n : {4.0, 0.0, 2.5, -1.0})
            for (const char* ou : {"support", "point load", "element node 1", "element node 2"}) {
                auto p = t.nouveau();
                p->PrefVerifData = 0;
                const std::string quoi = std::string(t.nom) + ", " + ou + " " + texte(n);
                const std::string o = ou;
                if (o == "support" || o == "point load") {
                    cArray& table = o == "support" ? *p->cREACu : *p->cFEXTu;
                    std::int64_t& lignes = o == "support" ? p->NREACu : p->NFEXTu;
                    table.AddLigne(++lignes);
                    table.Put(lignes, 1, n);
                    table.Put(lignes, 2, 1);
                } else {
                    p->cCONECu->Put(1, o == "element node 1" ? 1 : 2, n);
                }
                recorder().clear();
                p->CalculSysteme();
                if (!p->bCalcul) {
                    ++refuses;
                    EXPECT_FALSE(recorder().messages.empty()) << quoi;
                    continue;
                }
                ++calcules;
                EXPECT_EQ(resultatsFaux(*p), "") << quoi;
                std::shared_ptr<ElemFin> r;
                try {
                    r = t.relire(enregistrer(*p));
                } catch (const DataFileError& e) {
                    ADD_FAILURE() << quoi << ": the saved document is refused (" << e.detail << ")";
                    continue;
                }
                EXPECT_TRUE(r->bCalcul) << quoi;
                EXPECT_EQ(tablesResultats(*r), tablesResultats(*p)) << quoi;
            }
    EXPECT_GT(calcules, 0);
    EXPECT_GT(refuses, 0);
}

// A load so large that the results overflow: Compute says so and leaves no
// results; one that leaves them large but finite gives them, and the file
// keeps them.
TEST(ResultatsFinis, ComputeWithResultsThatOverflowEndsWithAMessageAndNoResults)
{
    reglagesParDefaut();
    // The example space frame's member with second moments of 1 mm4: a
    // moment M at its tip bends it at M x 10 (its fibre distance), whose
    // square overflows for M = 1.34e155.
    const auto sectionFaible = [](ElemFin& p) {
        p.cCONECu->Put(1, 6, 1);
        p.cCONECu->Put(1, 7, 1);
    };
    const auto telle = [](ElemFin&) {};
    struct {
        const char* quoi;
        Type t;
        std::function<void(ElemFin&)> preparer;
        std::int64_t colonne; // of the first point load
        double charge;
        bool resultats;
    } cas[] = {
        {"plane stress, a point load of 1e308", type<ContPlane>("plane stress"), telle, 3, 1e308, false},
        {"space frame, a moment of -1.34e155", type<Poutre3D>("space frame"), sectionFaible, 6, -1.34e155, false},
        {"plane stress, a point load of 1e100", type<ContPlane>("plane stress"), telle, 3, 1e100, true},
        {"space frame, a moment of -1.34e145", type<Poutre3D>("space frame"), sectionFaible, 6, -1.34e145, true},
        {"space frame as it comes, a moment of -1.34e155", type<Poutre3D>("space frame"), telle, 6, -1.34e155, true},
    };
    for (const auto& c : cas) {
        auto p = c.t.nouveau();
        c.preparer(*p);
        ASSERT_GE(p->NFEXTu, 1) << c.quoi;
        p->cFEXTu->Put(1, c.colonne, c.charge);
        recorder().clear();
        p->CalculSysteme();
        EXPECT_EQ(p->bCalcul, c.resultats) << c.quoi;
        if (!c.resultats) {
            EXPECT_EQ(recorder().messages, std::vector<std::string>{"An error occurred during calculation."}) << c.quoi;
            continue;
        }
        EXPECT_TRUE(recorder().messages.empty()) << c.quoi;
        EXPECT_EQ(resultatsFaux(*p), "") << c.quoi;
        auto r = c.t.relire(enregistrer(*p));
        EXPECT_TRUE(r->bCalcul) << c.quoi;
        EXPECT_EQ(tablesResultats(*r), tablesResultats(*p)) << c.quoi;
    }
}
