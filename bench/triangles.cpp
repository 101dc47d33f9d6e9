// Times of the triangle problem types on meshes of the sizes engineers solve:
// the element work of a solve (working tables, element stiffnesses and their
// assembly), the whole solve, and the stress queries that the stress table
// and every coloured redraw run (Contraintes, ContrainteMax).
#include "bench/BenchMaillage.h"
#include "elements/ContPlane.h"
#include "elements/SolideRevolution.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

double seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void strip(ElemFin& p, double x0, double lx, double ly, int nx, int ny) { benchmaillage::bande(p, x0, lx, ly, nx, ny); }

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
    benchmaillage::reglagesParDefaut();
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
