// Times the assembly and Gauss elimination of the global stiffness system:
// a plane-stress strip of constant-strain triangles giving about 4,000
// equations with a half-bandwidth of about 150, and a dense system of 1,500
// equations. Prints the times in seconds.
#include "data/matrice.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed seconds from a to b.
double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Stiffness of a constant-strain triangle in plane stress, 6 x 6, into ke.
void triangleStiffness(const double x[3], const double y[3], double E, double nu, double t, matrice& ke)
{
    // b and c are the coordinate differences that give the slopes of the linear shape functions,
    // and area is half their cross product, positive only when the corners run counter-clockwise.
    // For corners (0,0), (10,0), (10,10): b = {-10, 10, 0}, c = {0, -10, 10}, area = 0.5 x (100 -
    // 0) = 50.
    const double b[3] = {y[1] - y[2], y[2] - y[0], y[0] - y[1]};
    const double c[3] = {x[2] - x[1], x[0] - x[2], x[1] - x[0]};
    const double area = 0.5 * (b[0] * c[1] - b[1] * c[0]);
    matrice B, BT, D, DB;
    // B maps the six nodal displacements, ordered u1, v1, u2, v2, u3, v3, to the strains xx, yy
    // and shear; each entry is a b or c over twice the area.
    B.imatrice(3, 6);
    B.Zero();
    for (int k = 0; k < 3; ++k) {
        B.Put(1, 2 * k + 1, b[k] / (2 * area));
        B.Put(2, 2 * k + 2, c[k] / (2 * area));
        B.Put(3, 2 * k + 1, c[k] / (2 * area));
        B.Put(3, 2 * k + 2, b[k] / (2 * area));
    }
    D.imatrice(3, 3);
    D.Zero();
    // Plane-stress elasticity: f = E / (1 - nu²) on the normal terms, and f(1 - nu)/2 on the shear
    // term.
    const double f = E / (1 - nu * nu);
    D.Put(1, 1, f);
    D.Put(1, 2, f * nu);
    D.Put(2, 1, f * nu);
    D.Put(2, 2, f);
    D.Put(3, 3, f * (1 - nu) / 2);
    // ke is Bᵀ times (D B), scaled by thickness times area; banded sizes ke once and reuses it for
    // every triangle.
    BT.imatrice(6, 3);
    BT.CopieTranspose(B);
    DB.imatrice(3, 6);
    DB.Multiplication(D, B);
    ke.Multiplication(BT, DB);
    ke.MultipliK(t * area);
}

void banded()
{
    // nx columns of ny nodes, numbered across the strip; the first column
    // is fixed, the last one carries a downward load.
    const std::int64_t nx = 28, ny = 74;
    const double h = 10.0, E = 210000.0, nu = 0.3, thickness = 5.0, load = -1000.0;
    // Nodes are numbered from 1 with iy running fastest, so with ny = 74 node(1, 0) is 75.
    auto node = [&](std::int64_t ix, std::int64_t iy) { return ix * ny + iy + 1; };

    const auto t0 = Clock::now();
    // eq maps each degree of freedom, c + 2(node - 1) for component c = 1 or 2, to a 1-based
    // equation number, and slot 0 is unused. The fixed first column gets 0, so neq = 2 x 27 x 74 =
    // 3,996.
    const std::int64_t ndof = 2 * nx * ny;
    std::vector<std::int64_t> eq(static_cast<std::size_t>(ndof) + 1, 0);
    std::int64_t neq = 0;
    for (std::int64_t ix = 0; ix < nx; ++ix)
        for (std::int64_t iy = 0; iy < ny; ++iy)
            for (int c = 1; c <= 2; ++c)
                eq[static_cast<std::size_t>(c + 2 * (node(ix, iy) - 1))] = ix == 0 ? 0 : ++neq;

    matrice K;
    // K is stored full, with neq rows and neq + 1 columns; the last column holds the right-hand
    // side, and band is only measured for the report.
    K.imatrice(neq, neq + 1);
    K.Zero();
    matrice ke;
    ke.imatrice(6, 6);
    std::int64_t band = 0;
    for (std::int64_t ix = 0; ix + 1 < nx; ++ix)
        for (std::int64_t iy = 0; iy + 1 < ny; ++iy) {
            // Both triangles list their corners counter-clockwise, so triangleStiffness gets a
            // positive area.
            const std::int64_t tri[2][3] = {{node(ix, iy), node(ix + 1, iy), node(ix + 1, iy + 1)},
                                            {node(ix, iy), node(ix + 1, iy + 1), node(ix, iy + 1)}};
            for (const auto& t : tri) {
                double x[3], y[3];
                for (int k = 0; k < 3; ++k) {
                    // The corner's grid position is recovered from its number: node 75 gives x =
                    // 10, y = 0.
                    x[k] = h * static_cast<double>((t[k] - 1) / ny);
                    y[k] = h * static_cast<double>((t[k] - 1) % ny);
                }
                triangleStiffness(x, y, E, nu, thickness, ke);
                // Local row c + 2p and local column e + 2q follow the u, v order of B. Entries
                // that touch an equation 0 belong to the fixed column and are dropped. The widest
                // coupling links a node with its diagonal neighbour 75 numbers on, so band reaches
                // 2 x 75 + 1 = 151.
                for (int p = 0; p < 3; ++p)
                    for (int c = 1; c <= 2; ++c)
                        for (int q = 0; q < 3; ++q)
                            for (int e = 1; e <= 2; ++e) {
                                const std::int64_t f = eq[static_cast<std::size_t>(c + 2 * (t[p] - 1))];
                                const std::int64_t g = eq[static_cast<std::size_t>(e + 2 * (t[q] - 1))];
                                if (f > 0 && g > 0) {
                                    K.AddTo(f, g, ke.Get(c + 2 * p, e + 2 * q));
                                    band = std::max(band, std::abs(f - g));
                                }
                            }
            }
        }
    // The total load of -1000 is split into equal shares on the v equation of each of the 74 nodes
    // of the last column.
    for (std::int64_t iy = 0; iy < ny; ++iy)
        K.Put(eq[static_cast<std::size_t>(2 + 2 * (node(nx - 1, iy) - 1))], neq + 1, load / ny);
    const auto t1 = Clock::now();

    matrice X;
    X.imatrice(neq, 1);
    const bool ok = K.Resolution(X);
    const auto t2 = Clock::now();

    // tip is v at mid-height of the loaded column, compared with a cantilever of length 270 and
    // depth 730 whose bending and shear deflections are added.
    const double tip = X.Get(eq[static_cast<std::size_t>(2 + 2 * (node(nx - 1, ny / 2) - 1))], 1);
    const double L = h * static_cast<double>(nx - 1), H = h * static_cast<double>(ny - 1);
    const double I = thickness * H * H * H / 12;
    const double G = E / (2 * (1 + nu)), shearArea = 5.0 / 6.0 * thickness * H;
    std::printf("banded system: %lld equations, half-bandwidth %lld\n", static_cast<long long>(neq),
                static_cast<long long>(band));
    std::printf("  assembly %.3f s, solve %.3f s, %s\n", seconds(t0, t1), seconds(t1, t2), ok ? "solved" : "FAILED");
    // The strip is deep (short and wide): shear counts as much as bending.
    std::printf("  tip deflection %.6g (Timoshenko cantilever estimate %.6g)\n", tip,
                load * L * L * L / (3 * E * I) + load * L / (G * shearArea));
}

void dense()
{
    const std::int64_t n = 1500;
    // A fixed seed makes every run solve the same random system; its last column is the right-hand
    // side.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> coef(-1.0, 1.0);
    const auto t0 = Clock::now();
    matrice A;
    A.imatrice(n, n + 1);
    for (std::int64_t i = 1; i <= n; ++i)
        for (std::int64_t j = 1; j <= n + 1; ++j)
            A.PutFast(i, j, coef(rng));
    const auto t1 = Clock::now();
    matrice X;
    X.imatrice(n, 1);
    const bool ok = A.Resolution(X);
    const auto t2 = Clock::now();
    std::printf("dense system: %lld equations\n", static_cast<long long>(n));
    std::printf("  fill %.3f s, solve %.3f s, %s\n", seconds(t0, t1), seconds(t1, t2), ok ? "solved" : "FAILED");
}

} // namespace

int main()
{
    banded();
    dense();
    return 0;
}
