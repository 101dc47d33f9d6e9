// Bucket grid of the mesher: nodes (points) or elements (boxes) are filed by
// cell, so the nodes near a point or the elements around it are found by
// looking at a few cells instead of scanning every node or element. Points
// outside the grid's box fall into its border cells, and the cell of a
// coordinate grows with the coordinate, so a query over a box always sees
// every id filed at a point of that box or under a box that meets it.
#pragma once

#include <cstdint>
#include <vector>

namespace mesh {

class GrilleSpatiale {
public:
    // Grid over [x0, x1] x [y0, y1] with square cells of side h (enlarged when
    // the box would need more than maxCellules cells).
    GrilleSpatiale(double x0, double y0, double x1, double y1, double h,
                   std::int64_t maxCellules = std::int64_t{1} << 18);

    void ajoute(std::int64_t id, double x, double y);
    void retire(std::int64_t id, double x, double y);
    // Files id under every cell that meets [xa, xb] x [ya, yb].
    void ajouteBoite(std::int64_t id, double xa, double ya, double xb, double yb);
    void retireBoite(std::int64_t id, double xa, double ya, double xb, double yb);
    void vide();
    // Calls f(id) for every id filed in a cell that meets the box
    // [xa, xb] x [ya, yb] (a superset of the ids inside the box, possibly
    // with repeats for boxes; the caller tests each one). f returns true to
    // stop; parcourt then returns true.
    template <class F>
    bool parcourt(double xa, double ya, double xb, double yb, F&& f) const
    {
        std::int64_t i0 = colonne(xa), i1 = colonne(xb);
        std::int64_t j0 = ligne(ya), j1 = ligne(yb);
        for (std::int64_t j = j0; j <= j1; ++j)
            for (std::int64_t i = i0; i <= i1; ++i)
                for (std::int64_t id : cellules[static_cast<std::size_t>(j * nx + i)])
                    if (f(id))
                        return true;
        return false;
    }
    std::int64_t colonne(double x) const;
    std::int64_t ligne(double y) const;
    double cote() const { return h; }

private:
    double x0, y0, h;
    std::int64_t nx, ny;
    std::vector<std::vector<std::int64_t>> cellules;
};

} // namespace mesh
