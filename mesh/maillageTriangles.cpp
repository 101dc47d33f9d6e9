// The mesher's third stage for triangles: the sweep places counter-clockwise
// triangles on the nearest nodes of each uncovered sample.
#include "mesh/maillage.h"

#include "common/Module1.h"
#include "mesh/ArbrePerimetre.h"
#include "mesh/ConstantesMaillage.h"
#include "mesh/Distance.h"
#include "mesh/GrilleSpatiale.h"
#include "mesh/TextesMaillage.h"
#include "data/cArray.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using mesh::Distance;
using namespace mesh::constantes;

// ---- triangles -------------------------------------------------------------------------------

void maillage::AjoutElement(std::int64_t a, std::int64_t b, std::int64_t c)
{
    // Rows of Elt and visite stay paired by element number; the index is updated only while it is
    // current, otherwise ElementCite2fois rebuilds it.
    Elt.push_back({a, b, c, 0});
    visite.push_back(0);
    if (indexElementsAJour)
        IndexerElement(NbElements(), true);
}

std::int64_t maillage::ElementCite2fois(std::int64_t a, std::int64_t b, std::int64_t c) const
{
    // Returns the number of an element on nodes a, b and c, or 0; a stale index is rebuilt first.
    if (!indexElementsAJour)
        ConstruireIndexElements();
    if (plaque) {
        // The map is keyed on four nodes: scan.
        for (std::int64_t e = 1; e <= NbElements(); ++e) {
            const auto& r = Elt[static_cast<std::size_t>(e)];
            if (CleElement(r, 3) == CleElement({a, b, c, 0}, 3))
                return e;
        }
        return 0;
    }
    auto it = doublons.find(CleElement({a, b, c, 0}, 3));
    return it == doublons.end() || it->second.empty() ? 0 : it->second.front();
}

std::int64_t maillage::Cherche3ptsProches(double x, double y, std::int64_t& na, std::int64_t& nb, std::int64_t& nc)
{
    std::vector<std::int64_t> noeuds;
    std::vector<double> dist;
    // Up to 5 nearest nodes within 10 mesh steps; fewer may come back.
    PlusProches(x, y, 5, 10 * TailleMaille, noeuds, dist);
    const int rempli = static_cast<int>(noeuds.size());

    static constexpr int kTriples[10][3] = {{0, 1, 2}, {0, 1, 3}, {0, 1, 4}, {0, 2, 3}, {0, 2, 4},
                                            {0, 3, 4}, {1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}};
    struct Rang {
        std::int64_t a = 0, b = 0, c = 0;
        double q = 0;
    };
    Rang rang[10];

    // Each triple is in increasing order, so t[2] >= rempli means a missing node: with 4 nodes,
    // only (0,1,2), (0,1,3), (0,2,3) and (1,2,3) are tried.
    for (const auto& t : kTriples) {
        // An empty entry of the nearest-node table stands for no node.
        if (t[2] >= rempli)
            continue;
        std::int64_t a = noeuds[static_cast<std::size_t>(t[0])];
        std::int64_t b = noeuds[static_cast<std::size_t>(t[1])];
        std::int64_t c = noeuds[static_cast<std::size_t>(t[2])];
        // The triangle must contain the sample (result 1).
        if (PointDansTriangle(x, y, a, b, c) != 1)
            continue;
        // Inside test over all entries.
        bool rejete = false;
        for (int e = 0; e < rempli && !rejete; ++e) {
            std::int64_t n = noeuds[static_cast<std::size_t>(e)];
            if (n != a && n != b && n != c && NoeudDansTriangle(n, a, b, c))
                rejete = true;
        }
        if (rejete)
            continue;
        // Nearness test over entries 1.. (the nearest node takes no part).
        const std::int64_t cotes[3][2] = {{a, b}, {b, c}, {c, a}};
        // With l the edge length, a node whose v/l lies from -TailleMaille/4 to 0 and whose w/l
        // lies from 0 to l, for any edge, rejects the triangle.
        for (int e = 1; e < rempli && !rejete; ++e) {
            std::int64_t n = noeuds[static_cast<std::size_t>(e)];
            if (n == a || n == b || n == c)
                continue;
            for (const auto& s : cotes) {
                double xp = Xn(s[0]), yp = Yn(s[0]), xq = Xn(s[1]), yq = Yn(s[1]);
                double l = Distance(xp, yp, xq, yq);
                double v = ProduitVectoriel(Xn(n), Yn(n), xp, yp, xq, yq);
                double w = ProduitScalaire(Xn(n), Yn(n), xp, yp, xq, yq);
                if (-TailleMaille / 4 <= v / l && v / l <= 0 && 0 <= w / l && w / l <= l) {
                    rejete = true;
                    break;
                }
            }
        }
        if (rejete)
            continue;
        // Triangles already present or crossing existing ones are skipped.
        if (ElementCite2fois(a, b, c) != 0)
            continue;
        if (ElementsCroises(a, b, c) != 0)
            continue;
        double q = QualiteTriangle(a, b, c);
        // Quality must exceed RatioMax; the negated test also drops NaN.
        if (!(q > RatioMax))
            continue;
        // Keeps the ten best in decreasing quality; a new one goes after equal ones, and since
        // empty slots hold 0, only positive qualities enter.
        for (int r = 0; r < 10; ++r) {
            if (rang[r].q < q) {
                for (int s = 9; s > r; --s)
                    rang[s] = rang[s - 1];
                rang[r] = {a, b, c, q};
                break;
            }
        }
    }
    // 0 here means no candidate with positive quality was ranked.
    if (rang[0].q == 0)
        return 0;
    int choix = 0;
    // When the two best qualities are close, the one with the smaller SommeCoordonnees wins; equal
    // sums pick the second.
    if (Module1::isDbleProche(rang[0].q, rang[1].q)) {
        double s0 = SommeCoordonnees(rang[0].a, rang[0].b, rang[0].c);
        double s1 = SommeCoordonnees(rang[1].a, rang[1].b, rang[1].c);
        choix = s0 < s1 ? 0 : 1;
    }
    na = rang[choix].a;
    nb = rang[choix].b;
    nc = rang[choix].c;
    return 1;
}

std::int64_t maillage::AjoutElements()
{
    // A sample inside the domain and outside every triangle gets the best
    // triangle of its nearest nodes; the quality asked for drops after each
    // pass.
    return Balayer(
        [this](double x, double y, bool) {
            // Samples outside the domain or already inside a triangle are left out; the third
            // argument is unused.
            if (InterieurPerimetre(x, y) != 1 || ExterieurElements(x, y) != 1)
                return Echantillon::HorsDomaine;
            std::int64_t na = 0, nb = 0, nc = 0;
            // No acceptable triangle at this quality leaves the sample uncovered; each later pass
            // multiplies RatioMax by 0.8, e.g. 0.5, then 0.4, then 0.32.
            if (Cherche3ptsProches(x, y, na, nb, nc) != 1)
                return Echantillon::Decouvert;
            AjoutElement(na, nb, nc);
            return Echantillon::Traite;
        },
        [this] { RatioMax *= 0.8; });
}
