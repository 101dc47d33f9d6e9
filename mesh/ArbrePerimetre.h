// Nearest-point search over a fixed set of points (the unmarked positions of
// the perimeter node list): a two-dimensional tree answers "which point is
// nearest to (x, y)" without scanning them all. Distances are computed as
// sqrt((xi - x)^2 + (yi - y)^2), exactly as a plain scan would, and among
// points at the same distance the lowest id wins, so the answer is the one a
// scan in id order keeping the first strict minimum gives.
#pragma once

#include <cstdint>
#include <vector>

namespace mesh {

class ArbrePerimetre {
public:
    struct Point {
        double x;
        double y;
        std::int64_t id;
    };

    explicit ArbrePerimetre(std::vector<Point> points);

    // Id of the nearest point (ties: lowest id), 0 when the set is empty;
    // its distance in distance.
    std::int64_t plusProche(double x, double y, double& distance) const;
    bool vide() const { return pts.empty(); }

private:
    void construit(std::size_t debut, std::size_t fin, int axe);
    void cherche(std::size_t debut, std::size_t fin, int axe, double x, double y,
                 double& meilleure, std::int64_t& id) const;

    std::vector<Point> pts;
};

} // namespace mesh
