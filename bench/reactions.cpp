// The reaction tables of models whose reactions weigh most: about 60,000
// equations with a whole long edge held (plane stress, a solid of
// revolution, a plate and a plane truss), a slab of 60,000 equations on
// 5,151 columns, and the space frame of 4,896 members on its 144 clamped
// feet. Each model is solved once, then its
// reaction table built; prints the solve's and the table's seconds, and a
// checksum of the table so that two builds can be compared number for number.
#include "bench/BenchMaillage.h"
#include "bench/BenchModeles.h"
#include "elements/Barre2D.h"
#include "elements/ContPlane.h"
#include "elements/SolideRevolution.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using benchmaillage::Clock;
using benchmaillage::Grille;
using benchmaillage::Numerotation;
using benchmaillage::since;
using benchmodeles::ChargePlaque;
using benchmodeles::plate;
using benchmodeles::spaceFrame;

// Solves, builds the reaction table, and prints both times, the table's
// sums per column and a hash of its bits.
void reactions(ElemFin& p, const char* nom)
{
    auto t0 = Clock::now();
    p.CalculSysteme();
    const double calcul = since(t0);
    if (!p.bCalcul) {
        std::printf("%-44s NOT SOLVED\n", nom);
        return;
    }
    t0 = Clock::now();
    p.Reactions();
    const double table = since(t0);
    const cArray& t = *p.cResult;
    std::uint64_t hash = 1469598103934665603ULL;
    std::vector<double> somme(static_cast<std::size_t>(t.NbColonnes()), 0.0);
    for (std::int64_t i = 1; i <= t.NbLignes(); ++i)
        for (std::int64_t j = 1; j <= t.NbColonnes(); ++j) {
            const double x = t.Get(i, j);
            std::uint64_t bits = 0;
            std::memcpy(&bits, &x, sizeof bits);
            hash = (hash ^ bits) * 1099511628211ULL;
            somme[static_cast<std::size_t>(j - 1)] += x;
        }
    std::printf("%-44s %7lld eq %5lld supports  solve %6.2f s  reactions %7.3f s  hash %016llx  sums", nom,
                static_cast<long long>(p.cUNO->NbLignes()), static_cast<long long>(t.NbLignes()), calcul, table,
                static_cast<unsigned long long>(hash));
    for (std::size_t j = 1; j < somme.size(); ++j)
        std::printf(" %.6g", somme[j]);
    std::printf("\n");
}

// Two triangles per cell of 10 mm, nodes numbered along y first, the edge
// x = x0 held, the far edge loaded (across and downward), self weight.
void triangles(ElemFin& p, int nx, int ny, double x0)
{
    benchmaillage::bande(p, x0, 10.0 * nx, 10.0 * ny, nx, ny, Numerotation::SelonY);
    for (int j = 0; j <= ny; ++j)
        p.cFEXTu->Put(j + 1, 2, 5);
    p.NFREPu = 0;
    p.Pesanteur = 1;
}

std::shared_ptr<ContPlane> planeStress(int nx, int ny)
{
    auto p = std::make_shared<ContPlane>();
    p->iElemFin();
    triangles(*p, nx, ny, 0);
    return p;
}

std::shared_ptr<SolideRevolution> revolution(int nx, int ny)
{
    auto p = std::make_shared<SolideRevolution>();
    p->iElemFin();
    triangles(*p, nx, ny, 100); // the axis stays off the mesh
    return p;
}

// A slab of nx x ny rectangles standing on columns: the deflection held at
// every second node along both axes, self weight and a load on each
// far-edge node.
std::shared_ptr<FlexPlaque> slab(int nx, int ny)
{
    auto p = plate(nx, ny, ChargePlaque::BordOppose);
    const Grille id{nx, ny, Numerotation::SelonY};
    p->NREACu = static_cast<std::int64_t>(nx / 2 + 1) * (ny / 2 + 1);
    p->cREACu->iArray(p->NREACu, 4);
    std::int64_t r = 0;
    for (int i = 0; i <= nx; i += 2)
        for (int j = 0; j <= ny; j += 2) {
            ++r;
            p->cREACu->Put(r, 1, static_cast<double>(id(i, j)));
            p->cREACu->Put(r, 4, 1);
        }
    return p;
}

// Plane truss: the grid's sides and one diagonal per cell, held along
// x = 0, the far edge loaded.
std::shared_ptr<Barre2D> truss(int nx, int ny)
{
    auto p = std::make_shared<Barre2D>();
    p->iElemFin();
    const Grille id{nx, ny, Numerotation::SelonY};
    benchmaillage::noeuds(*p, id, 0, 10.0 * nx, 10.0 * ny);
    std::vector<std::pair<std::int64_t, std::int64_t>> barres;
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            if (i < nx)
                barres.emplace_back(id(i, j), id(i + 1, j));
            if (j < ny)
                barres.emplace_back(id(i, j), id(i, j + 1));
            if (i < nx && j < ny)
                barres.emplace_back(id(i, j), id(i + 1, j + 1));
        }
    p->NELTu = static_cast<std::int64_t>(barres.size());
    p->cCONECu->iArray(p->NELTu, 5);
    for (std::int64_t e = 1; e <= p->NELTu; ++e) {
        const auto& b = barres[static_cast<std::size_t>(e - 1)];
        const double ligne[5] = {static_cast<double>(b.first), static_cast<double>(b.second), 200000, 12, 7.8};
        for (int c = 0; c < 5; ++c)
            p->cCONECu->Put(e, c + 1, ligne[c]);
    }
    p->NFEXTu = ny + 1;
    p->cFEXTu->iArray(p->NFEXTu, 3);
    for (int j = 0; j <= ny; ++j) {
        p->cFEXTu->Put(j + 1, 1, static_cast<double>(id(nx, j)));
        p->cFEXTu->Put(j + 1, 3, -1000);
    }
    p->NREACu = ny + 1;
    p->cREACu->iArray(p->NREACu, 3);
    for (int j = 0; j <= ny; ++j) {
        p->cREACu->Put(j + 1, 1, static_cast<double>(id(0, j)));
        p->cREACu->Put(j + 1, 2, 1);
        p->cREACu->Put(j + 1, 3, 1);
    }
    p->Pesanteur = 0;
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    benchmaillage::reglagesParDefaut();
    const std::string only = argc > 1 ? argv[1] : "";
    auto run = [&](const char* key, const std::function<void()>& f) {
        if (only.empty() || only == key)
            f();
    };
    run("plane", [] { reactions(*planeStress(100, 300), "plane stress 100 x 300, edge of 301 held"); });
    run("revolution", [] { reactions(*revolution(100, 300), "solid of revolution 100 x 300, 301 held"); });
    run("plate", [] { reactions(*plate(66, 300, ChargePlaque::BordOppose), "plate 66 x 300, edge of 301 clamped"); });
    run("slab", [] { reactions(*slab(100, 200), "slab 100 x 200 on 5,151 columns"); });
    run("truss", [] { reactions(*truss(100, 300), "plane truss 100 x 300, edge of 301 held"); });
    run("frame", [] { reactions(*spaceFrame(12), "space frame 4,896 members, 144 feet"); });
    return 0;
}
