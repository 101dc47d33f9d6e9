// Times each stage of the problem model's solve (data checks, sizing and
// working data, equation numbering, assembly, loads, elimination) on plane
// stress meshes of the sizes engineers solve, among them a system of about
// 4,000 equations with a half-bandwidth of about 150. Prints the times.
#include "common/Module1.h"
#include "elements/ContPlane.h"
#include "model/cArray.h"
#include "model/matrice.h"
#include "platform/Platform.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// A plate lx by ly in nx by ny cells of two triangles, nodes numbered along
// x first (so the half-bandwidth is about 2 (nx + 2)); the edge x = 0 held,
// the edge x = lx loaded downward.
void plate(ElemFin& p, int nx, int ny, double lx, double ly)
{
    auto id = [nx](int i, int j) { return 1 + i + (nx + 1) * j; };
    p.NNTu = static_cast<std::int64_t>(nx + 1) * (ny + 1);
    p.cCORGu->iArray(p.NNTu, 2);
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            p.cCORGu->Put(id(i, j), 1, lx * i / nx);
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

void stages(int nx, int ny)
{
    auto p = std::make_shared<ContPlane>();
    p->iElemFin();
    plate(*p, nx, ny, 10.0 * nx, 10.0 * ny);

    auto t0 = Clock::now();
    const bool checked = p->VerifData();
    const double checks = since(t0);

    t0 = Clock::now();
    const bool sized = p->DimMatCalcul();
    const double sizing = since(t0);

    t0 = Clock::now();
    p->ConstIVK();
    const double numbering = since(t0);

    t0 = Clock::now();
    p->ConstRaid();
    const double assembly = since(t0);

    t0 = Clock::now();
    p->ConstForce();
    const double loads = since(t0);

    matrice x;
    x.imatrice(p->cVKG->NbLignes(), 1);
    t0 = Clock::now();
    const bool solved = p->cVKG->Resolution(x);
    const double elimination = since(t0);

    // The whole solve, as the Compute command runs it (checks included).
    auto q = std::make_shared<ContPlane>();
    q->iElemFin();
    plate(*q, nx, ny, 10.0 * nx, 10.0 * ny);
    t0 = Clock::now();
    q->CalculSysteme();
    const double whole = since(t0);

    std::printf("%5lld nodes %5lld triangles %5lld equations: checks %.3f s%s, sizing %.3f s%s, "
                "numbering %.4f s, assembly %.3f s, loads %.4f s, elimination %.3f s%s; "
                "whole solve %.3f s%s\n",
                static_cast<long long>(p->NNTu), static_cast<long long>(p->NELTu),
                static_cast<long long>(p->cVKG->NbLignes()), checks, checked ? "" : " (FAILED)", sizing,
                sized ? "" : " (FAILED)", numbering, assembly, loads, elimination, solved ? "" : " (FAILED)",
                whole, q->bCalcul ? "" : " (FAILED)");
}

} // namespace

int main()
{
    Module1::prefNbDigitEntier = 8;
    Module1::prefNbDigitDeci = 3;
    Module1::PrefUniteF = "N";
    Module1::PrefUniteLg = "mm";
    stages(40, 17);  // about 1,400 equations
    stages(74, 26);  // about 4,000 equations, half-bandwidth about 150
    stages(100, 40); // about 8,000 equations
    return 0;
}
