/*
 * Files ids by square cell over a box so that a query only visits nearby cells. The constructor
 * sanitises the box and the side, then doubles the side until the cell count fits maxCellules.
 * colonne and ligne clamp every coordinate to a border cell. An id filed by ajoute or ajouteBoite
 * is removed only when retire or retireBoite is called with the same coordinates, so that the same
 * cells are reached.
 */
#include "mesh/GrilleSpatiale.h"

#include <algorithm>
#include <cmath>

namespace mesh {

GrilleSpatiale::GrilleSpatiale(double xa, double ya, double xb, double yb, double cote, std::int64_t maxCellules)
    : x0(xa), y0(ya), h(cote)
{
    double w = xb - xa;
    double t = yb - ya;
    // A reversed or non-finite extent collapses to a single column (or row).
    if (!std::isfinite(w) || w < 0)
        w = 0;
    if (!std::isfinite(t) || t < 0)
        t = 0;
    // An unusable side falls back to the larger extent, or to 1.
    if (!(h > 0) || !std::isfinite(h))
        h = std::max({w, t, 1.0});
    if (maxCellules < 1)
        maxCellules = 1;
    // Enlarge the cells until the grid fits the budget.
    for (;;) {
        // For example, w = 10 and h = 3 give floor(3.33) + 1 = 4 columns, covering x0 to x0 + 12.
        double cx = std::floor(w / h) + 1;
        double cy = std::floor(t / h) + 1;
        // The product is taken in double so that it cannot overflow. With a budget of 4, the 4x4
        // grid doubles h to 6, which gives 2x2 cells.
        if (cx * cy <= static_cast<double>(maxCellules)) {
            nx = static_cast<std::int64_t>(cx);
            ny = static_cast<std::int64_t>(cy);
            break;
        }
        h *= 2;
    }
    if (!std::isfinite(x0))
        x0 = 0;
    if (!std::isfinite(y0))
        y0 = 0;
    cellules.assign(static_cast<std::size_t>(nx * ny), {});
}

std::int64_t GrilleSpatiale::colonne(double x) const
{
    double c = std::floor((x - x0) / h);
    // A NaN fails this comparison and lands in column 0.
    if (!(c >= 0))
        return 0; // also NaN
    // The value is clamped before the cast, so a huge coordinate cannot overflow the integer.
    if (c >= static_cast<double>(nx - 1))
        return nx - 1;
    return static_cast<std::int64_t>(c);
}

std::int64_t GrilleSpatiale::ligne(double y) const
{
    double c = std::floor((y - y0) / h);
    if (!(c >= 0))
        return 0;
    if (c >= static_cast<double>(ny - 1))
        return ny - 1;
    return static_cast<std::int64_t>(c);
}

void GrilleSpatiale::ajoute(std::int64_t id, double x, double y)
{
    cellules[static_cast<std::size_t>(ligne(y) * nx + colonne(x))].push_back(id);
}

void GrilleSpatiale::retire(std::int64_t id, double x, double y)
{
    auto& c = cellules[static_cast<std::size_t>(ligne(y) * nx + colonne(x))];
    // Only the first copy of id is removed; an id that is absent leaves the cell unchanged.
    auto it = std::find(c.begin(), c.end(), id);
    if (it != c.end())
        c.erase(it);
}

void GrilleSpatiale::ajouteBoite(std::int64_t id, double xa, double ya, double xb, double yb)
{
    std::int64_t i0 = colonne(xa), i1 = colonne(xb);
    std::int64_t j0 = ligne(ya), j1 = ligne(yb);
    // If xa falls in a later column than xb, the loop files nothing.
    for (std::int64_t j = j0; j <= j1; ++j)
        for (std::int64_t i = i0; i <= i1; ++i)
            cellules[static_cast<std::size_t>(j * nx + i)].push_back(id);
}

void GrilleSpatiale::retireBoite(std::int64_t id, double xa, double ya, double xb, double yb)
{
    std::int64_t i0 = colonne(xa), i1 = colonne(xb);
    std::int64_t j0 = ligne(ya), j1 = ligne(yb);
    for (std::int64_t j = j0; j <= j1; ++j)
        for (std::int64_t i = i0; i <= i1; ++i) {
            auto& c = cellules[static_cast<std::size_t>(j * nx + i)];
            auto it = std::find(c.begin(), c.end(), id);
            if (it != c.end())
                c.erase(it);
        }
}

void GrilleSpatiale::vide()
{
    // The cells are kept and only emptied, so the grid's shape is unchanged.
    for (auto& c : cellules)
        c.clear();
}

} // namespace mesh
