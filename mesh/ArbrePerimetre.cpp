#include "mesh/ArbrePerimetre.h"

#include "mesh/Distance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mesh {

ArbrePerimetre::ArbrePerimetre(std::vector<Point> points) : pts(std::move(points))
{
    construit(0, pts.size(), 0);
}

// The subtree [debut, fin) keeps its median at m = (debut + fin) / 2; the
// points before it have a coordinate (on the axe of this level) not above the
// median's, the points after it not below.
void ArbrePerimetre::construit(std::size_t debut, std::size_t fin, int axe)
{
    if (fin - debut <= 1) return;
    std::size_t m = (debut + fin) / 2;
    auto cle = [axe](const Point& p) { return axe == 0 ? p.x : p.y; };
    std::nth_element(pts.begin() + static_cast<std::ptrdiff_t>(debut),
                     pts.begin() + static_cast<std::ptrdiff_t>(m),
                     pts.begin() + static_cast<std::ptrdiff_t>(fin),
                     [&](const Point& a, const Point& b) { return cle(a) < cle(b); });
    construit(debut, m, 1 - axe);
    construit(m + 1, fin, 1 - axe);
}

std::int64_t ArbrePerimetre::plusProche(double x, double y, double& distance) const
{
    double meilleure = std::numeric_limits<double>::infinity();
    std::int64_t id = 0;
    if (!pts.empty()) cherche(0, pts.size(), 0, x, y, meilleure, id);
    distance = meilleure;
    return id;
}

void ArbrePerimetre::cherche(std::size_t debut, std::size_t fin, int axe, double x, double y,
                             double& meilleure, std::int64_t& id) const
{
    if (debut >= fin) return;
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
        if (std::sqrt(ecart * ecart) <= meilleure) cherche(m + 1, fin, 1 - axe, x, y, meilleure, id);
    } else {
        cherche(m + 1, fin, 1 - axe, x, y, meilleure, id);
        if (std::sqrt(ecart * ecart) <= meilleure) cherche(debut, m, 1 - axe, x, y, meilleure, id);
    }
}

} // namespace mesh
