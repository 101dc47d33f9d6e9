// The sum of a reaction over the free equations, walked by the non-zero
// coefficients of the blocked row, gives the number of the term-by-term sum
// in the order asked: rounding that depends on the order, equations met
// twice, the sign of a zero result, displacements that are not finite, and
// reads outside the matrices (zeros, with a beep where the reads are
// signalled).
#include "elements/SommeReactions.h"

#include "data/matrice.h"
#include "model/LignesBloquees.h"
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

platform::RecordingPlatform& rec() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

// Blocked rows of 3 x 4: row 1 = (1e16, 1, -1e16, 0), row 2 = (0, 2, 0, 0),
// row 3 empty.
LignesBloquees lignes()
{
    LignesBloquees m;
    m.imatrice(3, 4);
    m.Ajouter(1, 1, 1e16);
    m.Ajouter(1, 2, 1);
    m.Ajouter(1, 3, -1e16);
    m.Ajouter(2, 2, 2);
    return m;
}

matrice colonne(const std::vector<double>& u)
{
    matrice m;
    m.imatrice(static_cast<std::int64_t>(u.size()), 1);
    for (std::size_t i = 0; i < u.size(); ++i)
        m.Put(static_cast<std::int64_t>(i) + 1, 1, u[i]);
    return m;
}

// Same number, zeros of the same sign; any NaN is a NaN.
bool memesBits(double a, double b)
{
    return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b);
}

TEST(SommeReactions, SumsInTheOrderAsked)
{
    const LignesBloquees vkr = lignes();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Cas {
        std::string nom;
        std::vector<double> u;
        std::vector<std::int64_t> ordre;
        std::int64_t ligne;
        double depart;
        double attendu;
    } cas[] = {
        // 1e16 + 1 rounds back to 1e16: the 1 is lost unless it comes last.
        {"1e16, 1, -1e16", {1, 1, 1, 1}, {1, 2, 3, 4}, 1, 0.0, 0.0},
        {"1e16, -1e16, 1", {1, 1, 1, 1}, {4, 3, 1, 2}, 1, 0.0, 1.0},
        {"equation 2 twice", {1, 1, 1, 1}, {1, 3, 2, 2}, 1, 0.0, 2.0},
        {"start value", {1, 3, 1, 1}, {2, 4, 1, 3}, 2, -0.5, 5.5},
        {"equation 2 left out", {1, 3, 1, 1}, {1, 3, 4}, 2, 7.0, 7.0},
        // Zero results: -0.0 only when every term is -0.0 as well, the
        // zero coefficients' terms 0 * u included.
        {"empty row, every u negative", {-1, -2, -0.0, -4}, {1, 2, 3, 4}, 3, -0.0, -0.0},
        {"empty row, one u positive", {-1, -2, 3, -4}, {1, 2, 3, 4}, 3, -0.0, 0.0},
        {"empty row, the positive u left out", {-1, -2, 3, -4}, {1, 2, 4}, 3, -0.0, -0.0},
        {"cancelling terms", {-1, -1, -1, -1}, {1, 3}, 1, -0.0, 0.0},
        // 0 * inf and 0 * NaN are NaN: a displacement that is not finite
        // spoils every row that reads it.
        {"infinite u on a zero coefficient", {1, 1, 1, inf}, {1, 2, 3, 4}, 2, 0.0, nan},
        {"NaN u on a zero coefficient", {nan, 1, 1, 1}, {1, 2}, 2, 0.0, nan},
        {"infinite u on a coefficient", {1, inf, 1, 1}, {2}, 2, 0.0, inf},
        // A row outside the matrix reads zeros.
        {"row 4 of 3", {1, 1, 1, 1}, {1, 2, 3, 4}, 4, 3.0, 3.0},
        {"row 0", {-1, -1, -1, -1}, {1, 2}, 0, -0.0, -0.0},
        // An equation beyond cVKR or cUNO reads 0.
        {"equation 5 of 4", {1, 3, 1, 1, 1}, {5, 2}, 2, 0.0, 6.0},
        {"equation 4 beyond u", {1, 3, 1}, {2, 4}, 2, 0.0, 6.0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const matrice uno = colonne(c.u);
        matrice dense;
        dense.imatrice(vkr.NbLignes(), vkr.NbColonnes());
        for (std::int64_t i = 1; i <= vkr.NbLignes(); ++i)
            for (std::int64_t j = 1; j <= vkr.NbColonnes(); ++j)
                dense.Put(i, j, vkr.Get(i, j));
        // The same number from the rows held by their non-zeros and from the
        // dense matrix, silent or signalled.
        for (const matrice* m : {static_cast<const matrice*>(&vkr), static_cast<const matrice*>(&dense)})
            for (auto lecture : {SommeReactions::Lecture::Silencieuse, SommeReactions::Lecture::Signalee}) {
                const SommeReactions somme(m, &uno, c.ordre, lecture);
                const double r = somme.Ajouter(c.ligne, c.depart);
                EXPECT_TRUE(memesBits(r, c.attendu)) << r << " instead of " << c.attendu;
                EXPECT_TRUE(memesBits(somme.Ajouter(c.ligne, c.depart), r)) << "a second row of the same table";
            }
    }
}

TEST(SommeReactions, SignalledReadsBeepAtEachCellOutside)
{
    const LignesBloquees vkr = lignes();
    const matrice uno = colonne({1, 3, 1});
    struct Cas {
        std::string nom;
        std::vector<std::int64_t> ordre;
        std::int64_t ligne;
        int bips;
    } cas[] = {
        {"inside", {1, 2, 3}, 2, 0},
        {"row 4 of 3: each cell", {1, 2, 3}, 4, 3},
        {"equation 4 beyond u", {4, 2, 4}, 2, 2},
        {"equation 5 beyond both", {5, 1}, 1, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (auto lecture : {SommeReactions::Lecture::Silencieuse, SommeReactions::Lecture::Signalee}) {
            const SommeReactions somme(&vkr, &uno, c.ordre, lecture);
            rec().clear();
            somme.Ajouter(c.ligne, 0.0);
            EXPECT_EQ(rec().beeps, lecture == SommeReactions::Lecture::Signalee ? c.bips : 0);
        }
    }
}

} // namespace
