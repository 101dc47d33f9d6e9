// Helpers of the benchmarks on triangle meshes (header only: every .cpp in
// bench/ is a program of its own).
#pragma once

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "data/cArray.h"

#include <cstdint>

namespace benchmaillage {

// The settings of a fresh install: 8 digits, 3 decimals, N and mm.
inline void reglagesParDefaut()
{
    Module1::prefNbDigitEntier = 8;
    Module1::prefNbDigitDeci = 3;
    Module1::PrefUniteF = "N";
    Module1::PrefUniteLg = "mm";
}

// A rectangle x0..x0+lx by 0..ly in nx x ny cells of two triangles, nodes
// numbered along x first (so the half-bandwidth is about 2 (nx + 2)); the
// edge x = x0 held (both components), the far edge loaded downward.
inline void bande(ElemFin& p, double x0, double lx, double ly, int nx, int ny)
{
    auto id = [nx](int i, int j) { return 1 + i + (nx + 1) * j; };
    p.NNTu = static_cast<std::int64_t>(nx + 1) * (ny + 1);
    p.cCORGu->iArray(p.NNTu, 2);
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            p.cCORGu->Put(id(i, j), 1, x0 + lx * i / nx);
            p.cCORGu->Put(id(i, j), 2, ly * j / ny);
        }
    p.NELTu = 2 * static_cast<std::int64_t>(nx) * ny;
    p.cCONECu->iArray(p.NELTu, 3);
    std::int64_t e = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int a = id(i, j), b = id(i + 1, j), c = id(i + 1, j + 1), d = id(i, j + 1);
            const int t[2][3] = {{a, b, c}, {a, c, d}};
            for (const auto& tri : t) {
                ++e;
                for (int k = 0; k < 3; ++k)
                    p.cCONECu->Put(e, k + 1, tri[k]);
            }
        }
    p.NREACu = ny + 1;
    p.cREACu->iArray(p.NREACu, 3);
    p.NFEXTu = ny + 1;
    p.cFEXTu->iArray(p.NFEXTu, 3);
    for (int j = 0; j <= ny; ++j) {
        p.cREACu->Put(j + 1, 1, id(0, j));
        p.cREACu->Put(j + 1, 2, 1);
        p.cREACu->Put(j + 1, 3, 1);
        p.cFEXTu->Put(j + 1, 1, id(nx, j));
        p.cFEXTu->Put(j + 1, 3, -10);
    }
}

} // namespace benchmaillage
