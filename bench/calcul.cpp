// The whole compute (checks, sizing, numbering, assembly, factorisation and
// solve, then the stresses) on the models engineers bring at the mesher's
// scale, each in a process of its own so that its peak memory is its own:
// plane stress and plates of 15,840 and about 64,000 equations, a space frame
// of 4,896 members, a plane-stress rectangle meshed by the program, the
// largest mesh the mesher accepts, a model whose factor cannot fit, and the
// save and reopen of a computed 15,840-equation document. Named alone on the
// command line: a space frame of 40^3 nodes on four supports and a building
// frame of 40 x 40 bays and 40 storeys, every floor node loaded (solved where
// the machine's memory holds their factor, refused otherwise). Prints seconds,
// peak memory (getrusage), the factorisation's flops and rate, and, for the
// file, MB/s.
#include "bench/BenchMaillage.h"
#include "bench/BenchModeles.h"
#include "elements/ContPlane.h"
#include "data/BinaryReader.h"
#include "data/BinaryWriter.h"
#include "data/cArray.h"
#include "data/matrice.h"
#include "model/SystemeCreux.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using benchmaillage::Clock;
using benchmaillage::since;
using benchmodeles::ChargePlaque;
using benchmodeles::plate;
using benchmodeles::spaceFrame;

double peakMB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// Runs one case in a child process, so each peak is the case's own.
void isole(const std::function<void()>& cas)
{
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        cas();
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
}

// The whole compute as the Compute command runs it, then the stresses.
void calcul(ElemFin& p, const char* nom, const char* visee)
{
    const auto t0 = Clock::now();
    const auto r = p.CalculSysteme();
    if (p.bCalcul)
        p.Contraintes();
    const double s = since(t0);
    // The factorisation's flops (CHOLMOD's count) and its rate.
    const SystemeCreux* sys = p.Systeme();
    const double gflop = sys ? sys->FlopsFacteur() / 1e9 : 0.0;
    const double fs = sys ? sys->SecondesFactorisation() : 0.0;
    std::printf("%-48s %7lld eq  %7.2f s  %7.0f MB  factor %7.2f GFlop in %6.3f s (%5.2f GFlop/s)  %s  (aim %s)\n", nom,
                static_cast<long long>(p.cUNO->NbLignes()), s, peakMB(), gflop, fs, fs > 0 ? gflop / fs : 0.0,
                p.bCalcul ? "solved" : (r == 0 ? "REFUSED" : "FAILED"), visee);
}

// Plane stress strip: nx x ny cells of two triangles, edge x = 0 held.
std::shared_ptr<ContPlane> planeStress(int nx, int ny)
{
    auto p = std::make_shared<ContPlane>();
    p->iElemFin();
    benchmaillage::bande(*p, 0, 10.0 * nx, 10.0 * ny, nx, ny);
    return p;
}

// Building frame: n x n bays of 6 m and n storeys of 3 m; the columns stand
// on (n + 1)^2 clamped feet and every floor node carries a point load (a
// vertical load and a wind load along x), so that loads and supports are
// copied onto tens of thousands of working nodes.
std::shared_ptr<Poutre3D> building(int n)
{
    auto p = std::make_shared<Poutre3D>();
    p->iElemFin();
    const int m = n + 1;
    auto id = [m](int i, int j, int k) { return static_cast<double>(1 + i + m * (j + m * k)); };
    p->NNTu = static_cast<std::int64_t>(m) * m * m;
    p->cCORGu->iArray(p->NNTu, p->cCORGu->NbColonnes());
    std::vector<std::pair<double, double>> membres;
    for (int k = 0; k < m; ++k)
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < m; ++i) {
                const auto r = static_cast<std::int64_t>(id(i, j, k));
                p->cCORGu->Put(r, 1, 6000.0 * i);
                p->cCORGu->Put(r, 2, 6000.0 * j);
                p->cCORGu->Put(r, 3, 3000.0 * k);
                if (k > 0) {
                    membres.emplace_back(id(i, j, k - 1), id(i, j, k));
                    if (i + 1 < m)
                        membres.emplace_back(id(i, j, k), id(i + 1, j, k));
                    if (j + 1 < m)
                        membres.emplace_back(id(i, j, k), id(i, j + 1, k));
                }
            }
    benchmodeles::membres(*p, membres);
    // The feet are the nodes of the ground level, numbered first.
    std::vector<std::int64_t> pieds;
    for (std::int64_t r = 1; r <= static_cast<std::int64_t>(m) * m; ++r)
        pieds.push_back(r);
    benchmodeles::encastre(*p, pieds);
    p->NFEXTu = p->NNTu - p->NREACu;
    p->cFEXTu->iArray(p->NFEXTu, p->cFEXTu->NbColonnes());
    for (std::int64_t r = 1; r <= p->NFEXTu; ++r) {
        p->cFEXTu->Put(r, 1, static_cast<double>(p->NREACu + r));
        p->cFEXTu->Put(r, 2, 500);
        p->cFEXTu->Put(r, 4, -20000);
    }
    p->NFREPu = 0;
    p->cFREPu->iArray(0, p->cFREPu->NbColonnes());
    p->Pesanteur = 0;
    return p;
}

// A rectangle lx x ly meshed by the program at the given step, the side
// x = 0 held and the side x = lx loaded downward.
std::shared_ptr<ContPlane> meshed(double lx, double ly, double step, double& meshSeconds)
{
    auto p = std::make_shared<ContPlane>();
    p->iElemFin();
    p->cCORP->iArray(5, 2);
    const double pts[5][2] = {{0, 0}, {lx, 0}, {lx, ly}, {0, ly}, {0, 0}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c)
            p->cCORP->Put(r + 1, c + 1, pts[r][c]);
    p->TailleMaille = step;
    const auto t0 = Clock::now();
    p->Maillage();
    meshSeconds = since(t0);
    std::vector<std::int64_t> gauche, droite;
    for (std::int64_t i = 1; i <= p->NNTu; ++i) {
        if (p->cCORGu->Get(i, 1) < 1e-9)
            gauche.push_back(i);
        if (p->cCORGu->Get(i, 1) > lx - 1e-9)
            droite.push_back(i);
    }
    p->NREACu = static_cast<std::int64_t>(gauche.size());
    p->cREACu->iArray(p->NREACu, 3);
    for (std::size_t k = 0; k < gauche.size(); ++k) {
        p->cREACu->Put(static_cast<std::int64_t>(k) + 1, 1, static_cast<double>(gauche[k]));
        p->cREACu->Put(static_cast<std::int64_t>(k) + 1, 2, 1);
        p->cREACu->Put(static_cast<std::int64_t>(k) + 1, 3, 1);
    }
    p->NFEXTu = static_cast<std::int64_t>(droite.size());
    p->cFEXTu->iArray(p->NFEXTu, 3);
    for (std::size_t k = 0; k < droite.size(); ++k) {
        p->cFEXTu->Put(static_cast<std::int64_t>(k) + 1, 1, static_cast<double>(droite[k]));
        p->cFEXTu->Put(static_cast<std::int64_t>(k) + 1, 3, -10);
    }
    return p;
}

void saveAndReopen()
{
    auto p = planeStress(120, 65);
    p->CalculSysteme();
    const std::string path = "/tmp/quarnel-bench-calcul.qnl";
    auto t0 = Clock::now();
    {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        BinaryWriter w(f);
        p->PutTo(w);
        w.flush();
    }
    const double save = since(t0);
    std::ifstream probe(path, std::ios::binary | std::ios::ate);
    const double mb = static_cast<double>(probe.tellg()) / 1e6;
    auto q = std::make_shared<ContPlane>();
    q->iElemFin();
    t0 = Clock::now();
    {
        std::ifstream f(path, std::ios::binary);
        BinaryReader r(f);
        q->GetFrom(r);
    }
    const double open = since(t0);
    std::remove(path.c_str());
    std::printf("%-48s %7lld eq  file %.0f MB: save %.2f s (%.0f MB/s), reopen %.2f s (%.0f MB/s)  "
                "%7.0f MB  %s  (aim above 300 MB/s)\n",
                "save and reopen, computed plane stress", static_cast<long long>(p->cUNO->NbLignes()), mb, save,
                mb / save, open, mb / open, peakMB(), q->bCalcul ? "reopened computed" : "NOT COMPUTED");
}

} // namespace

int main(int argc, char** argv)
{
    benchmaillage::reglagesParDefaut();
    const std::string only = argc > 1 ? argv[1] : "";
    auto run = [&](const char* key, const std::function<void()>& f) {
        if (only.empty() || only == key)
            isole(f);
    };
    // Models whose factor fits only in a large memory, solved for minutes
    // there: run when named alone.
    auto runNamed = [&](const char* key, const std::function<void()>& f) {
        if (only == key)
            isole(f);
    };
    run("ps15840", [] { calcul(*planeStress(120, 65), "plane stress, whole compute", "< 0.5 s, < 200 MB"); });
    run("plate15840", [] { calcul(*plate(80, 65, ChargePlaque::Coin), "plate, whole compute", "-"); });
    run("frame", [] { calcul(*spaceFrame(12), "space frame 4,896 members", "< 1.5 s"); });
    run("ps64k", [] { calcul(*planeStress(250, 127), "plane stress 64k, whole compute", "< 2 s, < 1 GB"); });
    run("plate64k", [] { calcul(*plate(160, 132, ChargePlaque::Coin), "plate 64k, whole compute", "< 6 s, < 1 GB"); });
    run("ps51840", [] { calcul(*planeStress(240, 107), "plane stress 51,840 (once refused)", "-"); });
    run("mesh5151", [] {
        double m = 0;
        auto p = meshed(100, 50, 1, m);
        std::printf("  (meshed %lld nodes in %.2f s)\n", static_cast<long long>(p->NNTu), m);
        calcul(*p, "plane stress 100 x 50 meshed at step 1", "< 0.5 s");
    });
    run("mesh200k", [] {
        double m = 0;
        auto p = meshed(440, 440, 1, m);
        std::printf("  (meshed %lld nodes in %.2f s)\n", static_cast<long long>(p->NNTu), m);
        calcul(*p, "largest mesh, whole compute", "within 8 GB");
    });
    run("refused", [] { calcul(*spaceFrame(60), "space frame 60^3 nodes, 3,600 supports", "refused < 1 s"); });
    runNamed("refused2", [] {
        calcul(*spaceFrame(40, true), "space frame 40^3 nodes, 4 supports",
               "solved where half the memory holds the factor, else refused < 1 s");
    });
    runNamed("building",
             [] { calcul(*building(40), "building frame 40 x 40 bays x 40 storeys", "verdict < 1 s if refused"); });
    run("file", saveAndReopen);
    return 0;
}
