// The reaction tables of models whose reactions weigh most: about 60,000
// equations with a whole long edge held (plane stress, a solid of
// revolution, a plate and a plane truss), a slab of 60,000 equations on
// 5,151 columns, and the space frame of 4,896 members on its 144 clamped
// feet. Each model is solved once, then its
// reaction table built; prints the solve's and the table's seconds, and a
// checksum of the table so that two builds can be compared number for number.
#include "bench/BenchMaillage.h"
#include "elements/Barre2D.h"
#include "elements/ContPlane.h"
#include "elements/FlexPlaque.h"
#include "elements/Poutre3D.h"
#include "elements/SolideRevolution.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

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

// The nodes of an nx x ny grid of step 10, numbered along y first, so that
// the held edge x = 0 is nodes 1 .. ny + 1.
void grille(ElemFin& p, int nx, int ny, double x0)
{
    p.NNTu = static_cast<std::int64_t>(nx + 1) * (ny + 1);
    p.cCORGu->iArray(p.NNTu, 2);
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            const std::int64_t r = static_cast<std::int64_t>(i) * (ny + 1) + j + 1;
            p.cCORGu->Put(r, 1, x0 + 10.0 * i);
            p.cCORGu->Put(r, 2, 10.0 * j);
        }
}

std::int64_t id(int ny, int i, int j) { return static_cast<std::int64_t>(i) * (ny + 1) + j + 1; }

// Two triangles per cell, the edge x = 0 held, the far edge loaded.
void triangles(ElemFin& p, int nx, int ny, double x0)
{
    grille(p, nx, ny, x0);
    p.NELTu = 2 * static_cast<std::int64_t>(nx) * ny;
    p.cCONECu->iArray(p.NELTu, 3);
    std::int64_t e = 0;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const double a = static_cast<double>(id(ny, i, j)), b = static_cast<double>(id(ny, i + 1, j));
            const double c = static_cast<double>(id(ny, i + 1, j + 1)), d = static_cast<double>(id(ny, i, j + 1));
            for (const auto& tri : {std::vector<double>{a, b, c}, std::vector<double>{a, c, d}}) {
                ++e;
                for (int k = 0; k < 3; ++k)
                    p.cCONECu->Put(e, k + 1, tri[static_cast<std::size_t>(k)]);
            }
        }
    p.NREACu = ny + 1;
    p.cREACu->iArray(p.NREACu, 3);
    for (int j = 0; j <= ny; ++j) {
        p.cREACu->Put(j + 1, 1, static_cast<double>(id(ny, 0, j)));
        p.cREACu->Put(j + 1, 2, 1);
        p.cREACu->Put(j + 1, 3, 1);
    }
    p.NFEXTu = ny + 1;
    p.cFEXTu->iArray(p.NFEXTu, 3);
    for (int j = 0; j <= ny; ++j) {
        p.cFEXTu->Put(j + 1, 1, static_cast<double>(id(ny, nx, j)));
        p.cFEXTu->Put(j + 1, 2, 5);
        p.cFEXTu->Put(j + 1, 3, -10);
    }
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

// Plate of rectangles clamped along x = 0, self weight and a load on each
// far-edge node.
std::shared_ptr<FlexPlaque> plate(int nx, int ny)
{
    auto p = std::make_shared<FlexPlaque>();
    p->iElemFin();
    p->Young = 200000;
    p->poisson = 0.3;
    p->section = 10;
    grille(*p, nx, ny, 0);
    p->NELTu = static_cast<std::int64_t>(nx) * ny;
    p->cCONECu->iArray(p->NELTu, 4);
    std::int64_t e = 0;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            ++e;
            p->cCONECu->Put(e, 1, static_cast<double>(id(ny, i, j)));
            p->cCONECu->Put(e, 2, static_cast<double>(id(ny, i, j + 1)));
            p->cCONECu->Put(e, 3, static_cast<double>(id(ny, i + 1, j)));
            p->cCONECu->Put(e, 4, static_cast<double>(id(ny, i + 1, j + 1)));
        }
    p->NFEXTu = ny + 1;
    p->cFEXTu->iArray(p->NFEXTu, 4);
    for (int j = 0; j <= ny; ++j) {
        p->cFEXTu->Put(j + 1, 1, static_cast<double>(id(ny, nx, j)));
        p->cFEXTu->Put(j + 1, 4, -100);
    }
    p->NREACu = ny + 1;
    p->cREACu->iArray(p->NREACu, 4);
    for (int j = 0; j <= ny; ++j) {
        p->cREACu->Put(j + 1, 1, static_cast<double>(id(ny, 0, j)));
        for (int c = 2; c <= 4; ++c)
            p->cREACu->Put(j + 1, c, 1);
    }
    p->Pesanteur = 1;
    p->Densite = 7850;
    return p;
}

// A slab of nx x ny rectangles standing on columns: the deflection held at
// every second node along both axes, self weight and a load on each
// far-edge node.
std::shared_ptr<FlexPlaque> slab(int nx, int ny)
{
    auto p = plate(nx, ny);
    p->NREACu = static_cast<std::int64_t>(nx / 2 + 1) * (ny / 2 + 1);
    p->cREACu->iArray(p->NREACu, 4);
    std::int64_t r = 0;
    for (int i = 0; i <= nx; i += 2)
        for (int j = 0; j <= ny; j += 2) {
            ++r;
            p->cREACu->Put(r, 1, static_cast<double>(id(ny, i, j)));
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
    grille(*p, nx, ny, 0);
    std::vector<std::pair<std::int64_t, std::int64_t>> barres;
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            if (i < nx)
                barres.emplace_back(id(ny, i, j), id(ny, i + 1, j));
            if (j < ny)
                barres.emplace_back(id(ny, i, j), id(ny, i, j + 1));
            if (i < nx && j < ny)
                barres.emplace_back(id(ny, i, j), id(ny, i + 1, j + 1));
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
        p->cFEXTu->Put(j + 1, 1, static_cast<double>(id(ny, nx, j)));
        p->cFEXTu->Put(j + 1, 3, -1000);
    }
    p->NREACu = ny + 1;
    p->cREACu->iArray(p->NREACu, 3);
    for (int j = 0; j <= ny; ++j) {
        p->cREACu->Put(j + 1, 1, static_cast<double>(id(ny, 0, j)));
        p->cREACu->Put(j + 1, 2, 1);
        p->cREACu->Put(j + 1, 3, 1);
    }
    p->Pesanteur = 0;
    return p;
}

// Space frame: an n x n x n grid of nodes 1 m apart, every pair of
// neighbours joined, each node of the lowest level tied to a clamped foot
// below it, a load on the far corner.
std::shared_ptr<Poutre3D> spaceFrame(int n)
{
    auto p = std::make_shared<Poutre3D>();
    p->iElemFin();
    std::vector<double> modele;
    for (std::int64_t c = 1; c <= p->cCONECu->NbColonnes(); ++c)
        modele.push_back(p->cCONECu->Get(1, c));
    auto num = [n](int i, int j, int k) { return static_cast<double>(1 + i + n * (j + n * k)); };
    const std::int64_t cube = static_cast<std::int64_t>(n) * n * n;
    p->NNTu = cube + static_cast<std::int64_t>(n) * n;
    p->cCORGu->iArray(p->NNTu, p->cCORGu->NbColonnes());
    std::vector<std::pair<double, double>> membres;
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const auto r = static_cast<std::int64_t>(num(i, j, k));
                p->cCORGu->Put(r, 1, 1000.0 * i);
                p->cCORGu->Put(r, 2, 1000.0 * j);
                p->cCORGu->Put(r, 3, 1000.0 * (k + 1));
                if (i + 1 < n)
                    membres.emplace_back(num(i, j, k), num(i + 1, j, k));
                if (j + 1 < n)
                    membres.emplace_back(num(i, j, k), num(i, j + 1, k));
                if (k + 1 < n)
                    membres.emplace_back(num(i, j, k), num(i, j, k + 1));
            }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const std::int64_t r = cube + 1 + i + n * j;
            p->cCORGu->Put(r, 1, 1000.0 * i + 1);
            p->cCORGu->Put(r, 2, 1000.0 * j + 1);
            p->cCORGu->Put(r, 3, 0);
            membres.emplace_back(static_cast<double>(r), num(i, j, 0));
        }
    p->NELTu = static_cast<std::int64_t>(membres.size());
    p->cCONECu->iArray(p->NELTu, static_cast<std::int64_t>(modele.size()));
    for (std::int64_t e = 1; e <= p->NELTu; ++e) {
        for (std::size_t c = 0; c < modele.size(); ++c)
            p->cCONECu->Put(e, static_cast<std::int64_t>(c) + 1, modele[c]);
        p->cCONECu->Put(e, 1, membres[static_cast<std::size_t>(e - 1)].first);
        p->cCONECu->Put(e, 2, membres[static_cast<std::size_t>(e - 1)].second);
    }
    p->NREACu = static_cast<std::int64_t>(n) * n;
    p->cREACu->iArray(p->NREACu, 7);
    for (std::int64_t r = 1; r <= p->NREACu; ++r) {
        p->cREACu->Put(r, 1, static_cast<double>(cube + r));
        for (int c = 2; c <= 7; ++c)
            p->cREACu->Put(r, c, 1);
    }
    p->NFEXTu = 1;
    p->cFEXTu->iArray(1, p->cFEXTu->NbColonnes());
    p->cFEXTu->Put(1, 1, num(n - 1, n - 1, n - 1));
    p->cFEXTu->Put(1, 2, 1000);
    p->cFEXTu->Put(1, 4, -1000);
    p->NFREPu = 0;
    p->cFREPu->iArray(0, p->cFREPu->NbColonnes());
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
    run("plate", [] { reactions(*plate(66, 300), "plate 66 x 300, edge of 301 clamped"); });
    run("slab", [] { reactions(*slab(100, 200), "slab 100 x 200 on 5,151 columns"); });
    run("truss", [] { reactions(*truss(100, 300), "plane truss 100 x 300, edge of 301 held"); });
    run("frame", [] { reactions(*spaceFrame(12), "space frame 4,896 members, 144 feet"); });
    return 0;
}
