// Times of a large plane truss: a cantilevered lattice girder of about
// 1,000 nodes and 3,000 bars, solved with self weight, then the result
// tables and the largest stress that every result drawing asks for.
#include "common/Module1.h"
#include "elements/Barre2D.h"
#include "data/cArray.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

// Seconds elapsed since t0.
double secondes(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

int main()
{
    // The units and digit counts are set as preferences before any table is built.
    Module1::PrefUniteF = "N";
    Module1::PrefUniteLg = "mm";
    Module1::prefNbDigitEntier = 8;
    Module1::prefNbDigitDeci = 3;

    // With 500 panels there are 1,002 nodes. Odd numbers are on the lower chord and even numbers
    // 1000 above them, with sections 1000 apart along x.
    const std::int64_t travees = 500; // panels; two nodes per section
    auto p = std::make_shared<Barre2D>();
    p->iElemFin();
    const std::int64_t nn = 2 * (travees + 1);
    p->cCORGu->iArray(nn, 2);
    for (std::int64_t i = 0; i <= travees; ++i) {
        p->cCORGu->Put(2 * i + 1, 1, 1000.0 * i);
        p->cCORGu->Put(2 * i + 2, 1, 1000.0 * i);
        p->cCORGu->Put(2 * i + 2, 2, 1000.0);
    }
    // One end post plus five bars per panel gives 1 + 5 x 500 = 2,501 rows, and e counts up to
    // that as barre fills them.
    const std::int64_t ne = 5 * travees + 1;
    p->cCONECu->iArray(ne, 5);
    std::int64_t e = 0;
    // Each bar row holds its two node numbers, then the same three property values for every bar.
    auto barre = [&](std::int64_t a, std::int64_t b) {
        ++e;
        p->cCONECu->Put(e, 1, double(a));
        p->cCONECu->Put(e, 2, double(b));
        p->cCONECu->Put(e, 3, 200000);
        p->cCONECu->Put(e, 4, 1000);
        p->cCONECu->Put(e, 5, 7.8);
    };
    barre(1, 2);
    // Each panel adds the lower chord, the upper chord, the post of the next section and two
    // diagonals that cross.
    for (std::int64_t i = 0; i < travees; ++i) {
        const std::int64_t b = 2 * i + 1, h = 2 * i + 2;
        barre(b, b + 2);
        barre(h, h + 2);
        barre(b + 2, h + 2);
        barre(b, h + 2);
        barre(h, b + 2);
    }
    // A single load, on node nn, the upper node of the free end.
    p->cFEXTu->iArray(1, 3);
    p->cFEXTu->Put(1, 1, double(nn));
    p->cFEXTu->Put(1, 3, -10000);
    // Nodes 1 and 2, the section at x = 0, get 1 in columns 2 and 3; holding both is what makes
    // the girder a cantilever.
    p->cREACu->iArray(2, 3);
    p->cREACu->Put(1, 1, 1);
    p->cREACu->Put(1, 2, 1);
    p->cREACu->Put(1, 3, 1);
    p->cREACu->Put(2, 1, 2);
    p->cREACu->Put(2, 2, 1);
    p->cREACu->Put(2, 3, 1);
    // The counts are set from what was filled, and NELTu takes e.
    p->NNTu = nn;
    p->NELTu = e;
    p->NFEXTu = 1;
    p->NREACu = 2;
    p->Pesanteur = 1;

    // Each step is timed on its own, in the order solve, displacements, stresses, reactions,
    // largest stress; the exit code is 1 only when the solve failed.
    auto t0 = std::chrono::steady_clock::now();
    p->CalculSysteme();
    std::printf("solve, %lld nodes, %lld bars, self weight: %s  %7.3f s\n", static_cast<long long>(nn),
                static_cast<long long>(e), p->bCalcul ? "ok" : "FAILED", secondes(t0));
    t0 = std::chrono::steady_clock::now();
    p->Deplacements();
    std::printf("displacement table                       %7.3f s\n", secondes(t0));
    t0 = std::chrono::steady_clock::now();
    p->Contraintes();
    std::printf("stress table                             %7.3f s\n", secondes(t0));
    t0 = std::chrono::steady_clock::now();
    p->Reactions();
    std::printf("reaction table                           %7.3f s\n", secondes(t0));
    t0 = std::chrono::steady_clock::now();
    const double m = p->ContrainteMax();
    std::printf("largest stress %.3f                   %7.3f s\n", m, secondes(t0));
    return p->bCalcul ? 0 : 1;
}
