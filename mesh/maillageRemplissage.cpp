// The mesher's second stage: nodes at the mesh step inside the domain.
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

// ---- interior nodes ----------------------------------------------------------------------

std::int64_t maillage::AjoutPointsMaillage()
{
    // The box of the perimeter comes from columns 1 and 2 of its rows; row 1 is read first, so the
    // perimeter needs at least one row.
    const cArray& per = *Perimetre;
    xmin = xmax = per.Lire(1, 1);
    ymin = ymax = per.Lire(1, 2);
    for (std::int64_t i = 2; i <= per.NbLignes(); ++i) {
        double x = per.Lire(i, 1), y = per.Lire(i, 2);
        if (x < xmin)
            xmin = x;
        if (x > xmax)
            xmax = x;
        if (y < ymin)
            ymin = y;
        if (y > ymax)
            ymax = y;
    }
    // The kx + 1 by ky + 1 grid points at spacing (xmax - xmin) / nx land exactly on both box
    // edges: a width of 10 in 3 steps gives offsets 0, 3.33, 6.67 and 10.
    double nx = Arrondi((xmax - xmin) / TailleMaille);
    double ny = Arrondi((ymax - ymin) / TailleMaille);
    // The negated test also rejects NaN; a box thinner than one step adds no node.
    if (!(ny >= 1))
        return 0;
    if (!(nx >= 1))
        return 0;
    const std::int64_t kx = static_cast<std::int64_t>(nx), ky = static_cast<std::int64_t>(ny);
    for (std::int64_t j = 0; j <= ky; ++j) {
        for (std::int64_t k = 0; k <= kx; ++k) {
            double x = static_cast<double>(k) * ((xmax - xmin) / nx) + xmin;
            double y = static_cast<double>(j) * ((ymax - ymin) / ny) + ymin;
            if (PointProche(x, y) >= 0)
                continue;
            AjoutNoeud(x, y);
            LaisserPasserEvenements();
        }
    }
    return 0;
}

void maillage::SupPointExternePerimetre()
{
    // Nodes up to the highest number in PerNoeud stay; later ones are compacted in place, dropping
    // those that InterieurPerimetre rates negative. E.g. m = 4 and 10 nodes with 6 and 9 outside:
    // 5, 7, 8 and 10 become 5..8, and the arrays keep 9 entries.
    std::int64_t m = 1;
    for (std::int64_t k = 1; k <= NbPositions(); ++k)
        m = std::max(m, PerNoeud[static_cast<std::size_t>(k)]);
    std::size_t ecrit = static_cast<std::size_t>(std::min(m, NbNoeuds()) + 1);
    for (std::int64_t i = m + 1; i <= NbNoeuds(); ++i) {
        double x = X[static_cast<std::size_t>(i)], y = Y[static_cast<std::size_t>(i)];
        if (InterieurPerimetre(x, y) < 0)
            continue;
        X[ecrit] = x;
        Y[ecrit] = y;
        ++ecrit;
        LaisserPasserEvenements();
    }
    X.resize(ecrit);
    Y.resize(ecrit);
    // The numbers of the kept nodes changed, so the node grid is rebuilt.
    ConstruireGrilleNoeuds();
}
