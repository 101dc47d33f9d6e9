// Nearest-point search over a fixed set of points (the unmarked positions of
// the perimeter node list): a two-dimensional tree answers "which point is
// nearest to (x, y)" without scanning them all. Distances are computed as
// sqrt((xi - x)^2 + (yi - y)^2), exactly as a plain scan would, and among
// points at the same distance the lowest id wins, so the answer is the one a
// scan in id order keeping the first strict minimum gives.
//
// Queries inside the box given to quadriller are answered from a grid: the
// first query in a cell finds, with the tree, every point that can be the
// nearest one for some point of that cell; later queries in the cell only
// compare those few points.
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
    // Sets up the grid of cached candidates over [x0, x1] x [y0, y1] with
    // cells of side h (enlarged to keep at most maxCellules cells).
    void quadriller(double x0, double y0, double x1, double y1, double h,
                    std::int64_t maxCellules = std::int64_t{1} << 18);

private:
    void construit(std::size_t debut, std::size_t fin, int axe);
    void cherche(std::size_t debut, std::size_t fin, int axe, double x, double y, double& meilleure,
                 std::int64_t& id) const;

    // Every point within distance rayon of (x, y) (indexes into pts).
    void dansRayon(std::size_t debut, std::size_t fin, int axe, double x, double y, double rayon,
                   std::vector<std::int32_t>& sortie) const;
    std::int64_t parCandidats(const std::vector<std::int32_t>& c, double x, double y, double& distance) const;

    std::vector<Point> pts;
    // Candidate grid.
    double gx0 = 0, gy0 = 0, gh = 0;
    std::int64_t gnx = 0, gny = 0;
    mutable std::vector<std::vector<std::int32_t>> candidats;
    mutable std::vector<char> prets;
};

} // namespace mesh
