// Results that cannot be right are never shown, and what opens can be saved
// and opened again. A document of each of the eight types, one stored number
// away from what the program saved (a cell of a working table or of a stored
// matrix, of a user table, a stored value, an equation number), is either
// refused as damaged or opens with displacement, stress and reaction tables
// that hold only finite numbers and name only nodes that exist; computed
// again and saved, it opens again. A number that is not finite anywhere but
// in the triangulated system, a reference of a computed document that names
// no row, and an equation number that is not whole or named twice are
// damage. And a compute whose stresses or reactions overflow ends with a
// message and no results.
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
#include <map>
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

// The bytes with the double at `a` set to x (big-endian).
std::string changerDouble(const std::string& octets, std::size_t a, double x)
{
    std::uint64_t v = 0;
    std::memcpy(&v, &x, 8);
    std::string s = octets;
    for (int b = 7; b >= 0; --b, v >>= 8)
        s[a + static_cast<std::size_t>(b)] = static_cast<char>(v & 0xff);
    return s;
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
    return changerDouble(octets, debut + 16 + 8 * static_cast<std::size_t>((i - 1) * colonnes + (j - 1)), x);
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

// A user table and the last row of the table its reference columns point
// into, 0 for a column of values: the node numbers of the elements, point
// loads and supports, the member of a distributed load.
struct TableUtilisateur {
    const char* nom;
    std::shared_ptr<cArray> ElemFin::*table;
    std::function<std::int64_t(const ElemFin&, std::int64_t)> renvoi;
};

const std::vector<TableUtilisateur>& tablesUtilisateur()
{
    static const std::vector<TableUtilisateur> toutes = {
        {"cCORGu", &ElemFin::cCORGu, [](const ElemFin&, std::int64_t) { return std::int64_t{0}; }},
        {"cCONECu", &ElemFin::cCONECu,
         [](const ElemFin& p, std::int64_t j) { return j <= p.NNEL ? p.NNTu : std::int64_t{0}; }},
        {"cFEXTu", &ElemFin::cFEXTu, [](const ElemFin& p, std::int64_t j) { return j == 1 ? p.NNTu : 0; }},
        {"cFREPu", &ElemFin::cFREPu, [](const ElemFin& p, std::int64_t j) { return j == 1 ? p.NELTu : 0; }},
        {"cREACu", &ElemFin::cREACu, [](const ElemFin& p, std::int64_t j) { return j == 1 ? p.NNTu : 0; }},
    };
    return toutes;
}

// The stored values of the file's head, by their place: the magnification,
// the colour scale's six values, the problem-wide values and the self-weight
// flag. The mesh step is found from the end of the data.
struct Valeur {
    const char* nom;
    std::size_t a;
};

const std::vector<Valeur>& valeursStockees()
{
    static const std::vector<Valeur> toutes = {
        {"ampli", 64},        {"contrainte0", 72},  {"contrainte1", 80}, {"contrainte2", 88}, {"contrainte3", 96},
        {"contrainte4", 104}, {"contrainte5", 112}, {"Young", 184},      {"section", 192},    {"Densite", 200},
        {"fibreexty", 208},   {"fibreextz", 216},   {"trans", 224},      {"poisson", 232},    {"Pesanteur", 240},
        {"inertiex", 248},    {"inertiey", 256},    {"inertiez", 264},
    };
    return toutes;
}

struct Balayage {
    int cas = 0;
    int refuses = 0;
    std::vector<std::string> fautes;
    std::map<std::string, int> parGenre; // faults by the kind of number changed
};

// What a damaged file must give: refused; or opened, with possible results
// when it holds results; or, further, also opened again once computed and
// saved (what a compute reads: the user tables and stored values, whose
// changes are computed from the file without results).
enum class Attendu { RefusOuResultatsPossibles, RefusOuRelu, Refus };

// What is wrong with what the bytes give, empty when nothing is.
std::string faute(const Type& t, const std::string& octets, Attendu attendu, bool calcule, bool& refuse)
{
    std::shared_ptr<ElemFin> r;
    try {
        r = t.relire(octets);
    } catch (const DataFileError&) {
        refuse = true;
        return {};
    }
    if (attendu == Attendu::Refus)
        return ": accepted";
    if (calcule && !r->bCalcul)
        return ": opens without its results";
    if (calcule)
        if (const std::string faux = resultatsFaux(*r); !faux.empty())
            return ": " + faux;
    if (attendu != Attendu::RefusOuRelu)
        return {};
    // Computed again, checks off, and saved: it opens again.
    r->PrefVerifData = 0;
    r->CalculSysteme();
    if (r->bCalcul)
        if (const std::string faux = resultatsFaux(*r); !faux.empty())
            return ", computed: " + faux;
    try {
        t.relire(enregistrer(*r));
    } catch (const DataFileError& e) {
        return ", computed and saved: does not open again (" + e.detail + ")";
    }
    return {};
}

void essayer(const Type& t, const std::string& octets, const std::string& quoi, Attendu attendu, bool calcule,
             const char* genre, Balayage& b)
{
    ++b.cas;
    bool refuse = false;
    const std::string f = faute(t, octets, attendu, calcule, refuse);
    if (refuse)
        ++b.refuses;
    if (!f.empty()) {
        b.fautes.push_back(quoi + f);
        ++b.parGenre[genre];
    }
}

// The document that each type's sweep starts from: its example, with a
// distributed load on the first member for the frames, computed.
std::shared_ptr<ElemFin> depart(const Type& t)
{
    auto p = t.nouveau();
    if (p->TypePb == 22 || p->TypePb == 23) {
        p->NFREPu = 1;
        p->cFREPu->AddLigne(1);
        p->cFREPu->Put(1, 1, 1);
        p->cFREPu->Put(1, 3, -0.1);
    }
    return p;
}

// Every cell chosen of every stored table and matrix of one computed
// document, with every value.
void balayerResultats(const Type& t, const std::string& bon, ElemFin& lu, Balayage& b)
{
    for (const Stockee& s : stockees()) {
        const matrice& m = s.de(lu);
        const std::int64_t lignes = m.NbLignes(), colonnes = m.NbColonnes();
        std::set<std::pair<std::int64_t, std::int64_t>> cellules;
        for (const std::int64_t i : {std::int64_t{1}, lignes})
            for (std::int64_t j = 1; j <= colonnes; ++j)
                if (i >= 1 && (s.table || j == 1 || j == colonnes))
                    cellules.insert({i, j});
        const std::set<double> comptes = {static_cast<double>(lu.NNT + 1), static_cast<double>(lu.NELT + 1),
                                          static_cast<double>(lu.NNTu + 1), static_cast<double>(lu.NELTu + 1),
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
                    octets = changerBloc(bon, lu, s.depuisLaFin, i, j, x);
                }
                const std::string quoi = std::string(t.nom) + ", " + s.nom + "(" + std::to_string(i) + ", "
                                         + std::to_string(j) + ") = " + texte(x);
                // A reference that names no row is damage, even where the
                // results it gives would be finite (and wrong).
                const std::int64_t n = renvoi(lu, s.nom, j);
                const bool nommeRien = n > 0 && !(x >= 1 && x <= static_cast<double>(n) && x == std::trunc(x));
                essayer(t, octets, quoi, nommeRien ? Attendu::Refus : Attendu::RefusOuResultatsPossibles, true,
                        "working tables and matrices", b);
            }
    }
}

// Every column of the first and last rows of the five user tables, and every
// stored value, of the document with and without its results.
void balayerDonnees(const Type& t, const std::string& bon, Balayage& b)
{
    const double inf = std::numeric_limits<double>::infinity();
    auto sans = t.relire(bon);
    sans->bCalcul = false;
    const std::string nonCalcule = enregistrer(*sans);
    for (const bool calcule : {true, false}) {
        const std::string& base = calcule ? bon : nonCalcule;
        const std::string etat = calcule ? " (computed)" : " (not computed)";
        auto lu = t.relire(base);
        for (const TableUtilisateur& u : tablesUtilisateur()) {
            const cArray& table = *((*lu).*u.table);
            const std::int64_t lignes = table.NbLignes();
            const std::set<std::int64_t> rangees =
                lignes >= 1 ? std::set<std::int64_t>{1, lignes} : std::set<std::int64_t>{};
            for (const std::int64_t i : rangees)
                for (std::int64_t j = 1; j <= table.NbColonnes(); ++j) {
                    // One past the last row it may name, for a reference.
                    const std::int64_t n = u.renvoi(*lu, j);
                    std::vector<double> valeurs = {0.0, -1.0, 2.5, std::nan(""), inf, -inf, 1e308};
                    if (n > 0)
                        valeurs.push_back(static_cast<double>(n + 1));
                    for (const double x : valeurs) {
                        auto q = t.relire(base);
                        ((*q).*u.table)->Put(i, j, x);
                        const std::string quoi = std::string(t.nom) + etat + ", " + u.nom + "(" + std::to_string(i)
                                                 + ", " + std::to_string(j) + ") = " + texte(x);
                        const bool nommeRien =
                            calcule && n > 0 && !(x >= 1 && x <= static_cast<double>(n) && x == std::trunc(x));
                        const Attendu a = !std::isfinite(x) || nommeRien ? Attendu::Refus
                                          : calcule                      ? Attendu::RefusOuResultatsPossibles
                                                                         : Attendu::RefusOuRelu;
                        essayer(t, enregistrer(*q), quoi, a, calcule, "user tables", b);
                    }
                }
        }
        std::vector<Valeur> valeurs = valeursStockees();
        valeurs.push_back({"TailleMaille", nonCalcule.size() - 12});
        for (const Valeur& v : valeurs)
            for (const double x : {0.0, -1.0, 2.5, 1e308, std::nan(""), inf, -inf}) {
                const std::string quoi = std::string(t.nom) + etat + ", " + v.nom + " = " + texte(x);
                const Attendu a = !std::isfinite(x) ? Attendu::Refus
                                  : calcule         ? Attendu::RefusOuResultatsPossibles
                                                    : Attendu::RefusOuRelu;
                essayer(t, changerDouble(base, v.a, x), quoi, a, calcule, "stored values", b);
            }
    }
}

// Each equation number of the computed document made not whole, or made
// that of another degree of freedom (free for free, blocked for blocked).
void balayerEquations(const Type& t, const std::string& bon, ElemFin& lu, Balayage& b)
{
    const matrice& ivk = *lu.cIVK;
    const std::int64_t lignes = ivk.NbLignes();
    for (std::int64_t d = 1; d <= lignes; ++d) {
        const double e = ivk.Get(d, 1);
        std::vector<double> valeurs = {e > 0 ? e + 0.5 : e - 0.5};
        for (std::int64_t k = 1; k <= lignes; ++k)
            if (k != d && (ivk.Get(k, 1) > 0) == (e > 0)) {
                valeurs.push_back(ivk.Get(k, 1));
                break;
            }
        for (const double x : valeurs) {
            auto q = t.relire(bon);
            q->cIVK->Put(d, 1, x);
            const std::string quoi =
                std::string(t.nom) + ", cIVK(" + std::to_string(d) + ") = " + texte(x) + " for " + texte(e);
            essayer(t, enregistrer(*q), quoi, Attendu::Refus, true, "equation numbers", b);
        }
    }
}

// A computed document of the type, as saved and as opened again.
void ouvrirDepart(const Type& t, std::string& bon, std::shared_ptr<ElemFin>& lu)
{
    auto solved = depart(t);
    ASSERT_TRUE(resoudre(*solved)) << t.nom;
    bon = enregistrer(*solved);
    lu = t.relire(bon);
    ASSERT_TRUE(lu->bCalcul) << t.nom;
    // Opening builds the results to check them and changes nothing that is
    // saved.
    ASSERT_EQ(enregistrer(*lu), bon) << t.nom;
    ASSERT_EQ(resultatsFaux(*lu), "") << t.nom;
}

std::string rapport(const Balayage& b)
{
    std::string liste = std::to_string(b.fautes.size()) + " of " + std::to_string(b.cas) + " files:";
    for (const auto& [genre, n] : b.parGenre)
        if (n > 0)
            liste += "\n  " + std::to_string(n) + " with a changed value among the " + genre;
    for (std::size_t k = 0; k < b.fautes.size() && k < 40; ++k)
        liste += "\n  " + b.fautes[k];
    return liste;
}

class DonneesChangees : public ::testing::TestWithParam<std::size_t> {};

} // namespace

TEST(ResultatsFinis, OneStoredNumberChangedIsRefusedOrShowsOnlyPossibleResults)
{
    reglagesParDefaut();
    Balayage b;
    for (const Type& t : types()) {
        std::string bon;
        std::shared_ptr<ElemFin> lu;
        ouvrirDepart(t, bon, lu);
        ASSERT_TRUE(lu);
        balayerResultats(t, bon, *lu, b);
    }
    EXPECT_TRUE(b.fautes.empty()) << rapport(b);
    // The sweep reaches the checks: many changes are refused, and many are
    // harmless (a stored matrix that no result is read from).
    EXPECT_GT(b.refuses, b.cas / 4);
    EXPECT_LT(b.refuses, b.cas);
}

// The user tables, the stored values and the equation numbers, by type (the
// types side by side under ctest): every file is refused, or opens with
// possible results, and once computed and saved opens again.
TEST_P(DonneesChangees, AreRefusedOrOpenAndOpenAgainOnceComputedAndSaved)
{
    reglagesParDefaut();
    const Type& t = types().at(GetParam());
    std::string bon;
    std::shared_ptr<ElemFin> lu;
    ouvrirDepart(t, bon, lu);
    ASSERT_TRUE(lu);
    Balayage b;
    balayerDonnees(t, bon, b);
    balayerEquations(t, bon, *lu, b);
    EXPECT_TRUE(b.fautes.empty()) << rapport(b);
    EXPECT_GT(b.refuses, b.cas / 4);
    EXPECT_LT(b.refuses, b.cas);
}

INSTANTIATE_TEST_SUITE_P(ResultatsFinis, DonneesChangees, ::testing::Range<std::size_t>(0, 8),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             std::string nom = types().at(info.param).nom;
                             for (char& c : nom)
                                 if (c == ' ')
                                     c = '_';
                             return nom;
                         });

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
