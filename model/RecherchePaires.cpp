#include "model/RecherchePaires.h"

#include "data/IndexConv.h"
#include "data/matrice.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace RecherchePaires {

Paire PremierePaire(const std::vector<std::int64_t>& cles)
{
    // Walking backwards, suivant[i] is the next row with the same key.
    const std::size_t n = cles.size();
    std::vector<std::int64_t> suivant(n, 0);
    std::unordered_map<std::int64_t, std::int64_t> vu;
    vu.reserve(n);
    for (std::size_t r = n; r-- > 0;) {
        auto [it, nouveau] = vu.try_emplace(cles[r], static_cast<std::int64_t>(r) + 1);
        if (!nouveau) {
            suivant[r] = it->second;
            it->second = static_cast<std::int64_t>(r) + 1;
        }
    }
    for (std::size_t r = 0; r < n; ++r)
        if (suivant[r] != 0)
            return {static_cast<std::int64_t>(r) + 1, suivant[r]};
    return {0, 0};
}

namespace {

// A coordinate to ten decimal places, as isDbleProche compares it: two
// coordinates are close exactly when their keys are equal (-0 and +0 alike).
double cle(double x)
{
    const double k = std::round(x * 1e10);
    return k == 0.0 ? 0.0 : k;
}

struct Point {
    std::array<double, 3> c{};
    bool operator==(const Point& o) const { return c == o.c; }
};

struct HachePoint {
    std::size_t operator()(const Point& p) const
    {
        std::uint64_t h = 1469598103934665603ull;
        for (double v : p.c) {
            h ^= std::bit_cast<std::uint64_t>(v);
            h *= 1099511628211ull;
            h ^= h >> 29;
        }
        return static_cast<std::size_t>(h);
    }
};

} // namespace

Paire PremiersPointsConfondus(const matrice& t, std::int64_t lignes, int nbCoord)
{
    if (nbCoord < 1 || nbCoord > 3 || lignes < 2)
        return {0, 0};
    // Each point gets the number of the first earlier point at its place, or
    // its own; the pair is then the first point with a later twin.
    std::unordered_map<Point, std::int64_t, HachePoint> premier;
    premier.reserve(static_cast<std::size_t>(lignes));
    std::vector<std::int64_t> cles(static_cast<std::size_t>(lignes));
    for (std::int64_t r = 1; r <= lignes; ++r) {
        Point p;
        bool nombre = true;
        for (int c = 0; c < nbCoord; ++c) {
            p.c[static_cast<std::size_t>(c)] = cle(t.Get(r, c + 1));
            nombre = nombre && !std::isnan(p.c[static_cast<std::size_t>(c)]);
        }
        // A point with a coordinate that is not a number is alone: its key
        // is its negative row number.
        cles[static_cast<std::size_t>(r - 1)] = nombre ? premier.try_emplace(p, r).first->second : -r;
    }
    return PremierePaire(cles);
}

LignesNoeud VerifierLignesNoeud(const matrice& t, std::int64_t lignes, std::int64_t noeuds)
{
    LignesNoeud f;
    std::vector<std::int64_t> n(static_cast<std::size_t>(std::max<std::int64_t>(lignes, 0)));
    for (std::int64_t r = 1; r <= lignes; ++r) {
        n[static_cast<std::size_t>(r - 1)] = IndexConv::toIndex(t.Get(r, 1));
        if (n[static_cast<std::size_t>(r - 1)] < 1 || n[static_cast<std::size_t>(r - 1)] > noeuds)
            f.fautive = r;
    }
    if (lignes < 2)
        return f;
    if (f.fautive != 0) {
        if (n[0] == n[1])
            f.paire = {1, 2};
        return f;
    }
    f.paire = PremierePaire(n);
    return f;
}

} // namespace RecherchePaires
