#include "mesh/ArbrePerimetre.h"

#include "mesh/Distance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mesh {

ArbrePerimetre::ArbrePerimetre(std::vector<Point> points) : pts(std::move(points)) { construit(0, pts.size(), 0); }

// The subtree [debut, fin) keeps its median at m = (debut + fin) / 2; the
// points before it have a coordinate (on the axe of this level) not above the
// median's, the points after it not below.
void ArbrePerimetre::construit(std::size_t debut, std::size_t fin, int axe)
{
    if (fin - debut <= 1)
        return;
    std::size_t m = (debut + fin) / 2;
    auto cle = [axe](const Point& p) { return axe == 0 ? p.x : p.y; };
    std::nth_element(pts.begin() + static_cast<std::ptrdiff_t>(debut), pts.begin() + static_cast<std::ptrdiff_t>(m),
                     pts.begin() + static_cast<std::ptrdiff_t>(fin),
                     [&](const Point& a, const Point& b) { return cle(a) < cle(b); });
    construit(debut, m, 1 - axe);
    construit(m + 1, fin, 1 - axe);
}

void ArbrePerimetre::quadriller(double x0, double y0, double x1, double y1, double h, std::int64_t maxCellules)
{
    candidats.clear();
    prets.clear();
    gnx = gny = 0;
    double w = x1 - x0, t = y1 - y0;
    if (pts.empty() || !std::isfinite(w) || !std::isfinite(t) || w < 0 || t < 0 || !(h > 0) || !std::isfinite(h))
        return;
    for (;;) {
        double cx = std::floor(w / h) + 1, cy = std::floor(t / h) + 1;
        if (cx * cy <= static_cast<double>(maxCellules)) {
            gnx = static_cast<std::int64_t>(cx);
            gny = static_cast<std::int64_t>(cy);
            break;
        }
        h *= 2;
    }
    gx0 = x0;
    gy0 = y0;
    gh = h;
    candidats.assign(static_cast<std::size_t>(gnx * gny), {});
    prets.assign(static_cast<std::size_t>(gnx * gny), 0);
}

void ArbrePerimetre::dansRayon(std::size_t debut, std::size_t fin, int axe, double x, double y, double rayon,
                               std::vector<std::int32_t>& sortie) const
{
    if (debut >= fin)
        return;
    std::size_t m = (debut + fin) / 2;
    const Point& p = pts[m];
    if (Distance(p.x, p.y, x, y) <= rayon)
        sortie.push_back(static_cast<std::int32_t>(m));
    double ecart = axe == 0 ? p.x - x : p.y - y;
    // Left side: coordinates not above the median's; right side: not below.
    if (ecart >= -rayon)
        dansRayon(debut, m, 1 - axe, x, y, rayon, sortie);
    if (ecart <= rayon)
        dansRayon(m + 1, fin, 1 - axe, x, y, rayon, sortie);
}

std::int64_t ArbrePerimetre::parCandidats(const std::vector<std::int32_t>& c, double x, double y,
                                          double& distance) const
{
    double meilleure = std::numeric_limits<double>::infinity();
    std::int64_t id = 0;
    for (std::int32_t i : c) {
        const Point& p = pts[static_cast<std::size_t>(i)];
        double d = Distance(p.x, p.y, x, y);
        if (d < meilleure || (d == meilleure && (id == 0 || p.id < id))) {
            meilleure = d;
            id = p.id;
        }
    }
    distance = meilleure;
    return id;
}

std::int64_t ArbrePerimetre::plusProche(double x, double y, double& distance) const
{
    if (gnx > 0) {
        double fi = std::floor((x - gx0) / gh), fj = std::floor((y - gy0) / gh);
        if (fi >= 0 && fj >= 0 && fi < static_cast<double>(gnx) && fj < static_cast<double>(gny)) {
            std::size_t k =
                static_cast<std::size_t>(static_cast<std::int64_t>(fj) * gnx + static_cast<std::int64_t>(fi));
            if (!prets[k]) {
                // Every point nearest to some point q of the cell lies within
                // d0 + 2r of the cell's centre c (d0: the nearest distance
                // from c, r: half the cell's diagonal), with a margin for
                // rounding.
                double cx = gx0 + (fi + 0.5) * gh, cy = gy0 + (fj + 0.5) * gh;
                double d0 = 0;
                double meilleure = std::numeric_limits<double>::infinity();
                std::int64_t id = 0;
                cherche(0, pts.size(), 0, cx, cy, meilleure, id);
                d0 = meilleure;
                double r = gh * 0.7072;
                double rayon = (d0 + 2 * r) * (1 + 1e-9) + 1e-9 * gh;
                dansRayon(0, pts.size(), 0, cx, cy, rayon, candidats[k]);
                prets[k] = 1;
            }
            return parCandidats(candidats[k], x, y, distance);
        }
    }
    double meilleure = std::numeric_limits<double>::infinity();
    std::int64_t id = 0;
    if (!pts.empty())
        cherche(0, pts.size(), 0, x, y, meilleure, id);
    distance = meilleure;
    return id;
}

void ArbrePerimetre::cherche(std::size_t debut, std::size_t fin, int axe, double x, double y, double& meilleure,
                             std::int64_t& id) const
{
    if (debut >= fin)
        return;
    std::size_t m = (debut + fin) / 2;
    const Point& p = pts[m];
    double d = Distance(p.x, p.y, x, y);
    if (d < meilleure || (d == meilleure && (id == 0 || p.id < id))) {
        meilleure = d;
        id = p.id;
    }
    double ecart = axe == 0 ? p.x - x : p.y - y; // > 0: the point lies ahead
    // Near side first. A point of the far side is at least as far along this
    // axis as the median: its computed distance is at least
    // sqrt(ecart * ecart) computed the same way (rounding is monotonic), so
    // the side can be left only when that bound exceeds the best distance.
    if (ecart > 0) {
        cherche(debut, m, 1 - axe, x, y, meilleure, id);
        if (std::sqrt(ecart * ecart) <= meilleure)
            cherche(m + 1, fin, 1 - axe, x, y, meilleure, id);
    } else {
        cherche(m + 1, fin, 1 - axe, x, y, meilleure, id);
        if (std::sqrt(ecart * ecart) <= meilleure)
            cherche(debut, m, 1 - axe, x, y, meilleure, id);
    }
}

} // namespace mesh
