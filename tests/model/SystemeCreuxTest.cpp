// The sparse system solves what it is given: large enough for the dense
// (supernodal) factorisation, indefinite (the retry that takes negative
// pivots), in an elimination order given by the caller or its own, and it
// still refuses a singular system.
#include "model/SystemeCreux.h"
#include "data/matrice.h"
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

platform::RecordingPlatform& rec() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

// A k x k x k lattice, each point tied to its six neighbours by a unit
// spring and to the ground by `sol` (zero: a floating lattice), less
// `decalage` on the diagonal (indefinite past the lowest eigenvalue).
void treillisCubique(SystemeCreux& s, int k, double sol, double decalage)
{
    const auto num = [k](int x, int y, int z) { return 1 + x + k * (y + k * z); };
    const std::int64_t n = std::int64_t{k} * k * k;
    s.imatrice(n, n + 1);
    for (int z = 0; z < k; ++z)
        for (int y = 0; y < k; ++y)
            for (int x = 0; x < k; ++x) {
                const std::int64_t i = num(x, y, z);
                s.Ajouter(i, i, sol - decalage);
                const int voisins[3][3] = {{x + 1, y, z}, {x, y + 1, z}, {x, y, z + 1}};
                for (const auto& v : voisins) {
                    if (v[0] >= k || v[1] >= k || v[2] >= k)
                        continue;
                    const std::int64_t j = num(v[0], v[1], v[2]);
                    s.Ajouter(i, i, 1);
                    s.Ajouter(j, j, 1);
                    s.Ajouter(i, j, -1);
                    s.Ajouter(j, i, -1);
                }
            }
}

// Loads b = A x for a known x, the solve, and the largest error on x.
double ecartSolution(SystemeCreux& s, int k, double sol, double decalage)
{
    const std::int64_t n = s.NbLignes();
    std::vector<double> x(static_cast<std::size_t>(n) + 1);
    for (std::int64_t i = 1; i <= n; ++i)
        x[static_cast<std::size_t>(i)] = std::sin(0.37 * static_cast<double>(i)) + 2.0;
    // b = A x from the same lattice.
    std::vector<double> b(static_cast<std::size_t>(n) + 1, 0.0);
    for (std::int64_t i = 1; i <= n; ++i)
        b[static_cast<std::size_t>(i)] = (sol - decalage) * x[static_cast<std::size_t>(i)];
    const auto num = [k](int a, int c, int d) { return 1 + a + k * (c + k * d); };
    for (int z = 0; z < k; ++z)
        for (int y = 0; y < k; ++y)
            for (int a = 0; a < k; ++a) {
                const int voisins[3][3] = {{a + 1, y, z}, {a, y + 1, z}, {a, y, z + 1}};
                for (const auto& v : voisins) {
                    if (v[0] >= k || v[1] >= k || v[2] >= k)
                        continue;
                    const auto i = static_cast<std::size_t>(num(a, y, z));
                    const auto j = static_cast<std::size_t>(num(v[0], v[1], v[2]));
                    b[i] += x[i] - x[j];
                    b[j] += x[j] - x[i];
                }
            }
    for (std::int64_t i = 1; i <= n; ++i)
        s.Put(i, n + 1, b[static_cast<std::size_t>(i)]);
    matrice u;
    u.imatrice(n, 1);
    if (!s.Resolution(u))
        return INFINITY;
    double e = 0;
    for (std::int64_t i = 1; i <= n; ++i)
        e = std::max(e, std::fabs(u.Get(i, 1) - x[static_cast<std::size_t>(i)]));
    return e;
}

TEST(SystemeCreux, SolvesLargeAndIndefiniteSystemsInAnyOrder)
{
    struct Cas {
        const char* nom;
        int k;
        double sol, decalage;
        int ordre; // 0 its own, 1 reversed, 2 not a permutation (ignored)
    };
    // 16^3 = 4096 equations: dense enough for the supernodal factorisation.
    // A shift of 0.5 on a lattice grounded by 0.01 puts negative pivots in.
    const Cas cas[] = {
        {"grounded lattice, own order", 16, 0.01, 0, 0},
        {"grounded lattice, reversed order", 16, 0.01, 0, 1},
        {"grounded lattice, an order with a repeat is ignored", 16, 0.01, 0, 2},
        {"indefinite lattice", 16, 0.01, 0.5, 0},
        {"small indefinite lattice", 3, 0.0, 0.5, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        rec().clear();
        SystemeCreux s;
        treillisCubique(s, c.k, c.sol, c.decalage);
        const std::int64_t n = s.NbLignes();
        if (c.ordre > 0) {
            std::vector<std::int64_t> o;
            for (std::int64_t i = n - 1; i >= 0; --i)
                o.push_back(i);
            if (c.ordre == 2)
                o[1] = o[0];
            s.FixerOrdre(o);
        }
        ASSERT_TRUE(s.Analyser());
        EXPECT_GT(s.CoefficientsFacteur(), n);
        EXPECT_LT(ecartSolution(s, c.k, c.sol, c.decalage), 1e-9);
        EXPECT_TRUE(s.Triangule());
        EXPECT_TRUE(rec().messages.empty());
    }
}

TEST(SystemeCreux, AFloatingLatticeIsRefused)
{
    // Springs only: the lattice moves as a whole, the last pivot is zero up
    // to rounding.
    for (int k : {3, 16}) {
        SCOPED_TRACE(k);
        rec().clear();
        SystemeCreux s;
        treillisCubique(s, k, 0.0, 0.0);
        EXPECT_EQ(s.Trianguler(), 1);
        EXPECT_FALSE(s.Triangule());
    }
}

} // namespace
