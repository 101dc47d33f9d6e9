// The mesher's last stage for triangles: edge swaps toward better
// triangles, then interior nodes moved toward the centre of their triangles.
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

// ---- improvement --------------------------------------------------------------------------------

bool maillage::EssaiEchange(std::int64_t j, std::int64_t k, double qj)
{
    auto& rj = Elt[static_cast<std::size_t>(j)];
    auto& rk = Elt[static_cast<std::size_t>(k)];
    // Both rows are copied into tj and tk before any change, because rj and rk are references that
    // a swap overwrites.
    const std::int64_t tj[3] = {rj[0], rj[1], rj[2]};
    const std::int64_t tk[3] = {rk[0], rk[1], rk[2]};
    const double qk = QualiteTriangle(tk[0], tk[1], tk[2]);
    std::int64_t p = 0, q = 0, r = 0, s = 0;
    bool partage = false;
    // Looks for an edge p->q of row j that row k holds reversed (q->p). The !partage test ends the
    // outer loop once a match is found, so p, q and r stay those of the matching edge. r is row
    // j's node opposite that edge, and s is row k's.
    for (int u = 0; u < 3 && !partage; ++u) {
        p = tj[u];
        q = tj[(u + 1) % 3];
        r = tj[(u + 2) % 3];
        for (int v = 0; v < 3; ++v) {
            if (tk[v] == q && tk[(v + 1) % 3] == p) {
                s = tk[(v + 2) % 3];
                partage = true;
                break;
            }
        }
    }
    if (!partage)
        return false;
    // The swap replaces diagonal p-q with r-s. For example, rows (1,2,3) and (2,1,4) share edge
    // 1-2, which gives r=3 and s=4, so the new rows are (3,4,2) and (1,4,3).
    const double q1 = QualiteTriangle(r, s, q);
    const double q2 = QualiteTriangle(p, s, r);
    // Both new triangles must stay counter-clockwise and not flat.
    if (!(q1 > 0 && q2 > 0))
        return false;
    // Each new triangle must beat the quality of the row it replaces: q1 against qj, which the
    // caller reads at the start of row j's turn, and q2 against qk.
    if (!(std::fabs(q1) > qj && std::fabs(q2) > qk))
        return false;
    // A node lying inside either new triangle refuses the swap.
    if (NoeudDansElement(r, s, q) == 1)
        return false;
    if (NoeudDansElement(p, s, r) == 1)
        return false;
    // The element grid holds each row's place, so the old entries are dropped before the rows are
    // overwritten and the new ones are added after. A stale index is left alone because it is
    // rebuilt when stale.
    if (indexElementsAJour) {
        IndexerElement(j, false);
        IndexerElement(k, false);
    }
    // Column 4 is cleared, since triangles use three columns.
    rj = {r, s, q, 0};
    rk = {p, s, r, 0};
    if (indexElementsAJour) {
        IndexerElement(j, true);
        IndexerElement(k, true);
    }
    return true;
}

std::int64_t maillage::OptimisationElements()
{
    const std::int64_t e = NbElements();
    // base is one above the highest node number, so u * base + v is distinct for every pair of
    // node numbers 0..NbNoeuds(). With 100 nodes, edge (3, 7) gets key 310.
    const std::int64_t base = NbNoeuds() + 1;
    using Ligne = std::array<std::int64_t, 4>;
    // Directed edge (u, v) -> rows that hold u followed by v.
    std::unordered_map<std::int64_t, std::vector<std::int64_t>> aretes;
    auto cle = [base](std::int64_t u, std::int64_t v) { return u * base + v; };
    // Each edge's row list stays sorted by the upper_bound insertion, and a removal drops every
    // copy of the row.
    auto indexer = [&](std::int64_t row, const Ligne& t, bool ajoute) {
        for (int u = 0; u < 3; ++u) {
            auto& l = aretes[cle(t[static_cast<std::size_t>(u)], t[static_cast<std::size_t>((u + 1) % 3)])];
            if (ajoute)
                l.insert(std::upper_bound(l.begin(), l.end(), row), row);
            else
                l.erase(std::remove(l.begin(), l.end(), row), l.end());
        }
    };
    for (std::int64_t row = 1; row <= e; ++row)
        indexer(row, Elt[static_cast<std::size_t>(row)], true);

    std::vector<std::int64_t> voisins;
    int balayages = 0;
    bool echange = false;
    // Sweeps repeat while the last one swapped anything, up to ten. The result is 0 in every case.
    do {
        echange = false;
        // Partners are only rows after j, so each pair is tried from its lower row. e stays fixed
        // because swaps only rewrite rows.
        for (std::int64_t j = 1; j <= e - 1; ++j) {
            const Ligne t = Elt[static_cast<std::size_t>(j)];
            const double qj = QualiteTriangle(t[0], t[1], t[2]);
            // The rows after j that hold an edge of row j reversed: the only
            // rows with which row j can swap.
            voisins.clear();
            for (int u = 0; u < 3; ++u) {
                // Looking up (v, u) for each edge (u, v) of t finds the rows that hold that edge
                // reversed.
                auto it = aretes.find(cle(t[static_cast<std::size_t>((u + 1) % 3)], t[static_cast<std::size_t>(u)]));
                if (it == aretes.end())
                    continue;
                for (std::int64_t k : it->second)
                    if (k > j)
                        voisins.push_back(k);
            }
            // Sorting and deduplication make the partners come in rising row order, each tried
            // once.
            std::sort(voisins.begin(), voisins.end());
            voisins.erase(std::unique(voisins.begin(), voisins.end()), voisins.end());
            for (std::int64_t k : voisins) {
                const Ligne tk = Elt[static_cast<std::size_t>(k)];
                if (EssaiEchange(j, k, qj)) {
                    // The index is updated by removing the copies t and tk taken before the swap,
                    // then adding the new rows.
                    indexer(j, t, false);
                    indexer(k, tk, false);
                    indexer(j, Elt[static_cast<std::size_t>(j)], true);
                    indexer(k, Elt[static_cast<std::size_t>(k)], true);
                    echange = true;
                    break; // row j has changed: go on with the next row
                }
            }
            LaisserPasserEvenements();
        }
        ++balayages;
    } while (echange && balayages < 10);
    return 0;
}

bool maillage::PositionLissee(std::int64_t i, const std::vector<std::int64_t>& lignes, double& x, double& y) const
{
    double sx = 0, sy = 0;
    std::int64_t n = 0;
    for (std::int64_t e : lignes) {
        const auto& r = Elt[static_cast<std::size_t>(e)];
        std::int64_t u, v;
        if (r[0] == i) {
            u = r[1];
            v = r[2];
        } else if (r[1] == i) {
            u = r[0];
            v = r[2];
        } else if (r[2] == i) {
            u = r[0];
            v = r[1];
        } else {
            continue;
        }
        // Each element holding i adds its two other nodes, so a neighbour shared by two elements
        // counts twice. For example, three elements give n = 3 and an average over 6 coordinates.
        sx += Xn(u);
        sx += Xn(v);
        sy += Yn(u);
        sy += Yn(v);
        ++n;
    }
    if (n == 0)
        return false;
    x = sx / static_cast<double>(2 * n);
    y = sy / static_cast<double>(2 * n);
    // The move must keep every element of the node counter-clockwise and not
    // flat.
    for (std::int64_t e : lignes) {
        const auto& r = Elt[static_cast<std::size_t>(e)];
        // The triangle is rebuilt with i at the proposed place and the other nodes at their
        // current places.
        double c[3][2];
        for (int m = 0; m < 3; ++m) {
            if (r[static_cast<std::size_t>(m)] == i) {
                c[m][0] = x;
                c[m][1] = y;
            } else {
                c[m][0] = Xn(r[static_cast<std::size_t>(m)]);
                c[m][1] = Yn(r[static_cast<std::size_t>(m)]);
            }
        }
        if (!(QualiteXY(c[0][0], c[0][1], c[1][0], c[1][1], c[2][0], c[2][1]) > 0))
            return false;
    }
    return true;
}

std::int64_t maillage::OptimisationPoints()
{
    const std::int64_t nn = NbNoeuds();
    // lignes[n] lists the rows holding node n in rising order. The back() test keeps a row from
    // being listed twice for the same node.
    std::vector<std::vector<std::int64_t>> lignes(static_cast<std::size_t>(nn + 1));
    for (std::int64_t e = 1; e <= NbElements(); ++e) {
        const auto& r = Elt[static_cast<std::size_t>(e)];
        for (int m = 0; m < 3; ++m) {
            std::int64_t n = r[static_cast<std::size_t>(m)];
            if (n < 1 || n > nn)
                continue;
            auto& l = lignes[static_cast<std::size_t>(n)];
            if (l.empty() || l.back() != e)
                l.push_back(e);
        }
    }
    // The loop starts at NbPositions() (at least 1), so lower-numbered nodes never move. Nodes
    // move one at a time, and each later average uses the places of nodes already moved.
    for (std::int64_t i = std::max<std::int64_t>(NbPositions(), 1); i <= nn; ++i) {
        double x = 0, y = 0;
        if (!PositionLissee(i, lignes[static_cast<std::size_t>(i)], x, y))
            continue;
        // The node grid entry is removed at the old coordinates before they change, then added at
        // the new ones.
        if (grilleNoeuds)
            grilleNoeuds->retire(i, X[static_cast<std::size_t>(i)], Y[static_cast<std::size_t>(i)]);
        X[static_cast<std::size_t>(i)] = x;
        Y[static_cast<std::size_t>(i)] = y;
        if (grilleNoeuds)
            grilleNoeuds->ajoute(i, x, y);
    }
    // Moving nodes changes where elements lie, so the element index is marked stale for a rebuild.
    indexElementsAJour = false;
    return 0;
}
