// Helpers shared by the benchmarks (header only: every .cpp in bench/ is a
// program of its own): the settings of a fresh install, a timer, and the
// grids and triangle strips of a rectangle.
#pragma once

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "data/cArray.h"

#include <chrono>
#include <cstdint>

namespace benchmaillage {

using Clock = std::chrono::steady_clock;

// Seconds since t0.
inline double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// The settings of a fresh install: 8 digits, 3 decimals, N and mm.
inline void reglagesParDefaut()
{
    Module1::prefNbDigitEntier = 8;
    Module1::prefNbDigitDeci = 3;
    Module1::PrefUniteF = "N";
    Module1::PrefUniteLg = "mm";
}

// The order in which the nodes of a grid are numbered.
enum class Numerotation {
    SelonX, // along x first: a row of constant y after another
    SelonY // along y first: the edge x = 0 is nodes 1 .. ny + 1
};

// The node numbers of a grid of nx x ny cells: node (i, j) is the i-th along
// x (0 .. nx) and the j-th along y (0 .. ny).
struct Grille {
    int nx, ny;
    Numerotation sens;

    std::int64_t operator()(int i, int j) const
    {
        return sens == Numerotation::SelonX ? 1 + i + static_cast<std::int64_t>(nx + 1) * j
                                            : 1 + j + static_cast<std::int64_t>(ny + 1) * i;
    }

    // Calls f(i, j) for each cell, (i, j) its corner nearest the origin, in
    // the order of the node numbers.
    template <class F>
    void cellules(F f) const
    {
        if (sens == Numerotation::SelonX) {
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i)
                    f(i, j);
        } else {
            for (int i = 0; i < nx; ++i)
                for (int j = 0; j < ny; ++j)
                    f(i, j);
        }
    }
};

// The nodes of the grid, spread evenly over the rectangle x0..x0+lx by 0..ly.
inline void noeuds(ElemFin& p, const Grille& id, double x0, double lx, double ly)
{
    p.NNTu = static_cast<std::int64_t>(id.nx + 1) * (id.ny + 1);
    p.cCORGu->iArray(p.NNTu, 2);
    for (int j = 0; j <= id.ny; ++j)
        for (int i = 0; i <= id.nx; ++i) {
            p.cCORGu->Put(id(i, j), 1, x0 + lx * i / id.nx);
            p.cCORGu->Put(id(i, j), 2, ly * j / id.ny);
        }
}

// A rectangle x0..x0+lx by 0..ly in nx x ny cells of two triangles, the
// edge x = x0 held (both components), the far edge loaded downward. Nodes
// numbered along x first (the default) give a half-bandwidth of about
// 2 (nx + 2).
inline void bande(ElemFin& p, double x0, double lx, double ly, int nx, int ny, Numerotation sens = Numerotation::SelonX)
{
    const Grille id{nx, ny, sens};
    noeuds(p, id, x0, lx, ly);
    p.NELTu = 2 * static_cast<std::int64_t>(nx) * ny;
    p.cCONECu->iArray(p.NELTu, 3);
    std::int64_t e = 0;
    id.cellules([&](int i, int j) {
        const std::int64_t a = id(i, j), b = id(i + 1, j), c = id(i + 1, j + 1), d = id(i, j + 1);
        const std::int64_t t[2][3] = {{a, b, c}, {a, c, d}};
        for (const auto& tri : t) {
            ++e;
            for (int k = 0; k < 3; ++k)
                p.cCONECu->Put(e, k + 1, static_cast<double>(tri[k]));
        }
    });
    p.NREACu = ny + 1;
    p.cREACu->iArray(p.NREACu, 3);
    p.NFEXTu = ny + 1;
    p.cFEXTu->iArray(p.NFEXTu, 3);
    for (int j = 0; j <= ny; ++j) {
        p.cREACu->Put(j + 1, 1, static_cast<double>(id(0, j)));
        p.cREACu->Put(j + 1, 2, 1);
        p.cREACu->Put(j + 1, 3, 1);
        p.cFEXTu->Put(j + 1, 1, static_cast<double>(id(nx, j)));
        p.cFEXTu->Put(j + 1, 3, -10);
    }
}

} // namespace benchmaillage
