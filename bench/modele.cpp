// Times each stage of the problem model's solve (data checks, sizing and
// working data, equation numbering, assembly, loads, elimination) on plane
// stress meshes of the sizes engineers solve, among them a system of about
// 4,000 equations with a half-bandwidth of about 150. Prints the times.
#include "bench/BenchMaillage.h"
#include "elements/ContPlane.h"
#include "data/cArray.h"
#include "data/matrice.h"
#include "platform/Platform.h"

#include <cstdio>
#include <memory>

namespace {

using benchmaillage::Clock;
using benchmaillage::since;

// A plate lx by ly in nx by ny cells of two triangles (see
// benchmaillage::bande); the edge x = 0 held, the edge x = lx loaded downward.
void plate(ElemFin& p, int nx, int ny, double lx, double ly) { benchmaillage::bande(p, 0, lx, ly, nx, ny); }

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
                sized ? "" : " (FAILED)", numbering, assembly, loads, elimination, solved ? "" : " (FAILED)", whole,
                q->bCalcul ? "" : " (FAILED)");
}

} // namespace

int main()
{
    benchmaillage::reglagesParDefaut();
    stages(40, 17); // about 1,400 equations
    stages(74, 26); // about 4,000 equations, half-bandwidth about 150
    stages(100, 40); // about 8,000 equations
    return 0;
}
