// The nearest-point search of the boundary walk against a plain scan that
// keeps the first strict minimum, on point sets full of equal distances.
#include "mesh/ArbrePerimetre.h"
#include "mesh/Distance.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using mesh::ArbrePerimetre;

std::int64_t Scan(const std::vector<ArbrePerimetre::Point>& pts, double x, double y, double& d)
{
    // Points in rising id order, first strict minimum.
    d = std::numeric_limits<double>::infinity();
    std::int64_t id = 0;
    for (const auto& p : pts) {
        double e = mesh::Distance(p.x, p.y, x, y);
        if (e < d) {
            d = e;
            id = p.id;
        }
    }
    return id;
}

TEST(ArbrePerimetre, EgalAUnBalayage)
{
    // The boundary of a 20 x 12 lattice rectangle, each point twice (as a
    // bridge's nodes are), plus an inner slit: ties everywhere.
    std::vector<ArbrePerimetre::Point> pts;
    std::int64_t id = 0;
    for (int tour = 0; tour < 2; ++tour) {
        for (int i = 0; i <= 20; ++i) {
            pts.push_back({double(i), 0, ++id});
            pts.push_back({double(i), 12, ++id});
        }
        for (int j = 1; j < 12; ++j) {
            pts.push_back({0, double(j), ++id});
            pts.push_back({20, double(j), ++id});
        }
    }
    for (int i = 3; i <= 9; ++i)
        pts.push_back({double(i), 6, ++id});

    for (int grille = 0; grille < 2; ++grille) {
        ArbrePerimetre arbre(pts);
        if (grille)
            arbre.quadriller(0, 0, 20, 12, 1);
        for (double x = -3; x <= 23; x += 0.25) {
            for (double y = -2; y <= 14; y += 0.25) {
                double d1 = 0, d2 = 0;
                std::int64_t a = arbre.plusProche(x, y, d1);
                std::int64_t b = Scan(pts, x, y, d2);
                ASSERT_EQ(a, b) << "(" << x << ", " << y << ")" << (grille ? " grid" : "");
                ASSERT_EQ(d1, d2);
            }
        }
    }
}

TEST(ArbrePerimetre, Vide)
{
    ArbrePerimetre arbre({});
    double d = 0;
    EXPECT_EQ(arbre.plusProche(1, 2, d), 0);
    arbre.quadriller(0, 0, 1, 1, 0.1);
    EXPECT_EQ(arbre.plusProche(0.5, 0.5, d), 0);
}

} // namespace
