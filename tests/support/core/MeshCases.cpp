/*
 * Helpers for mesh tests. Preparer fills a maillage's input before meshing: the perimeter from a
 * polygon, empty node and element tables with their column layout, the mesh size and the type.
 * Examiner summarises a generated mesh: bad node references, unused nodes, total and smallest
 * element area, and quadrilaterals out of corner order. Aire gives a polygon's signed area, and
 * MemesTables reports the first difference between two meshes' tables.
 */
#include "MeshCases.h"

#include "data/IndexConv.h"
#include "data/cArray.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace meshcases {

void Preparer(maillage& m, const Polygone& p, double pas, std::int64_t type)
{
    // Perimetre, Points and Elements must already exist.
    cArray& per = *m.Perimetre;
    per.iArray(static_cast<std::int64_t>(p.size()), 2);
    per.quoi = 6;
    for (std::size_t i = 0; i < p.size(); ++i) {
        per.Put(static_cast<std::int64_t>(i + 1), 1, p[i].first);
        per.Put(static_cast<std::int64_t>(i + 1), 2, p[i].second);
    }
    cArray& pts = *m.Points;
    pts.iArray(0, 2);
    pts.quoi = 1;
    pts.bEditable = true;
    pts.TitreCol = {"Nodes", "X", "Y"};
    pts.FormatCol = {"", "12-######0.000", "12-######0.000"};
    pts.largCol = {40, 80, 80};
    // Type 41 means four-node quadrilaterals; any other type gets three-node triangles.
    const std::int64_t nnel = type == 41 ? 4 : 3;
    cArray& el = *m.Elements;
    el.iArray(0, nnel);
    el.quoi = 2;
    el.bEditable = true;
    // Each layout list has one more entry than there are node columns, with the first entry for
    // the row-label column.
    el.TitreCol.assign(static_cast<std::size_t>(nnel + 1), "N");
    el.TitreCol[0] = "Elements";
    el.FormatCol.assign(static_cast<std::size_t>(nnel + 1), "06-####0");
    el.largCol.assign(static_cast<std::size_t>(nnel + 1), 50);
    m.TailleMaille = pas;
    m.TypePb = type;
}

double Aire(const Polygone& p)
{
    double a = 0;
    // The shoelace sum has no closing edge, so the polygon must repeat its first point at the end.
    // The square (0,0),(1,0),(1,1),(0,1),(0,0) gives terms 0,1,1,0, for an area of 1, positive
    // when counter-clockwise.
    for (std::size_t i = 1; i < p.size(); ++i)
        a += p[i - 1].first * p[i].second - p[i].first * p[i - 1].second;
    return a / 2;
}

Bilan Examiner(const maillage& m, int nnel)
{
    Bilan b;
    const cArray& pts = *m.Points;
    const cArray& el = *m.Elements;
    b.noeuds = pts.NbLignes();
    b.elements = el.NbLignes();
    // Starting at 1e300 lets the first element's area replace it; with no elements it is 0.
    b.aireMin = b.elements > 0 ? 1e300 : 0;
    std::set<std::int64_t> utilises;
    for (std::int64_t e = 1; e <= el.NbLignes(); ++e) {
        std::int64_t n[4] = {0, 0, 0, 0};
        bool ok = true;
        for (int j = 0; j < nnel; ++j) {
            // An element with any out-of-range node adds to noeudZero and no area, yet its valid
            // nodes still count as used.
            n[j] = IndexConv::toIndex(el.Get(e, j + 1));
            if (n[j] < 1 || n[j] > b.noeuds) {
                ++b.noeudZero;
                ok = false;
            } else {
                utilises.insert(n[j]);
            }
        }
        if (!ok)
            continue;
        auto x = [&](int j) { return pts.Get(n[j], 1); };
        auto y = [&](int j) { return pts.Get(n[j], 2); };
        double a;
        if (nnel == 3) {
            // The cross product gives half the parallelogram area, negative for clockwise
            // triangles.
            a = ((x(1) - x(0)) * (y(2) - y(0)) - (x(2) - x(0)) * (y(1) - y(0))) / 2;
        } else {
            // lower left, upper left, lower right, upper right
            bool canon = x(0) == x(1) && x(2) == x(3) && y(0) == y(2) && y(1) == y(3) && x(0) < x(2) && y(0) < y(1);
            if (!canon)
                ++b.nonCanoniques;
            // Width times height from corners 0, 2 and 1 holds for an axis-aligned rectangle in
            // canonical order.
            a = (x(2) - x(0)) * (y(1) - y(0));
        }
        b.aire += a;
        b.aireMin = std::min(b.aireMin, a);
    }
    b.inutilises = b.noeuds - static_cast<std::int64_t>(utilises.size());
    return b;
}

bool MemesTables(const maillage& a, const maillage& b, std::string& ecart)
{
    // Only the first difference is kept in ecart, and && stops at the first table that differs;
    // values compare with !=, so NaN entries never match.
    auto compare = [&](const cArray& u, const cArray& v, const char* nom) {
        if (u.NbLignes() != v.NbLignes() || u.NbColonnes() != v.NbColonnes()) {
            ecart = std::string(nom) + ": sizes " + std::to_string(u.NbLignes()) + "x" + std::to_string(u.NbColonnes())
                    + " and " + std::to_string(v.NbLignes()) + "x" + std::to_string(v.NbColonnes());
            return false;
        }
        for (std::int64_t i = 1; i <= u.NbLignes(); ++i)
            for (std::int64_t j = 1; j <= u.NbColonnes(); ++j)
                if (u.Get(i, j) != v.Get(i, j)) {
                    ecart = std::string(nom) + ": row " + std::to_string(i) + " column " + std::to_string(j);
                    return false;
                }
        return true;
    };
    return compare(*a.Points, *b.Points, "nodes") && compare(*a.Elements, *b.Elements, "elements")
           && compare(*a.PointsPerimetre, *b.PointsPerimetre, "perimeter list");
}

} // namespace meshcases
