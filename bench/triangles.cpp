// Times of the triangle problem types on meshes of the sizes engineers solve:
// the element work of a solve (working tables, element stiffnesses and their
// assembly), the whole solve, and the stress queries that the stress table
// and every coloured redraw run (Contraintes, ContrainteMax).
#include "common/Module1.h"
#include "elements/ContPlane.h"
#include "elements/SolideRevolution.h"
#include "model/cArray.h"
#include "model/matrice.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

double seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A rectangle x0..x0+lx by 0..ly in nx x ny cells of two triangles, the
// edge x = x0 held (both components), the far edge loaded.
void strip(ElemFin& p, double x0, double lx, double ly, int nx, int ny)
{
    p.NNTu = static_cast<std::int64_t>((nx + 1) * (ny + 1));
    p.cCORGu->iArray(p.NNTu, 2);
    auto id = [nx](int i, int j) { return 1 + i + (nx + 1) * j; };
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

void measure(const char* name, ElemFin& p)
{
    auto t0 = std::chrono::steady_clock::now();
    p.DimMatCalcul();
    p.ConstRaid();
    const double assembly = seconds(t0);
    t0 = std::chrono::steady_clock::now();
    p.CalculSysteme();
    const double solve = seconds(t0);
    t0 = std::chrono::steady_clock::now();
    p.Contraintes();
    const double table = seconds(t0);
    t0 = std::chrono::steady_clock::now();
    p.ContrainteMax();
    const double maximum = seconds(t0);
    std::printf("%-28s elements %6lld  equations %5lld  %s  element work %6.3f s  solve %7.3f s  "
                "stress table %6.3f s  largest stress %6.3f s\n",
                name, static_cast<long long>(p.NELTu), static_cast<long long>(p.cUNO->NbLignes()),
                p.bCalcul ? "solved" : "FAILED", assembly, solve, table, maximum);
}

} // namespace

int main()
{
    Module1::prefNbDigitEntier = 8;
    Module1::prefNbDigitDeci = 3;
    Module1::PrefUniteF = "N";
    Module1::PrefUniteLg = "mm";
    for (const int ny : {8, 16}) {
        auto p = std::make_shared<ContPlane>();
        p->iElemFin();
        p->Pesanteur = 1;
        strip(*p, 0, 100.0 * ny / 8, 10, 10 * ny, ny);
        measure("plane stress strip", *p);
    }
    for (const int ny : {8, 16}) {
        auto p = std::make_shared<SolideRevolution>();
        p->iElemFin();
        p->Pesanteur = 1;
        strip(*p, 10, 100.0 * ny / 8, 10, 10 * ny, ny);
        measure("solid of revolution", *p);
    }
    return 0;
}
