// Simply supported square plate under a uniform load on n x n meshes: solve
// time and the centre deflection coefficient w D / (q a^4) (theory 0.00406).
#include "common/Module1.h"
#include "elements/FlexPlaque.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <chrono>
#include <cstdio>
#include <memory>

// Solves a simply supported square plate of side a loaded only by its own weight, with the density
// chosen so that the weight equals the uniform load q0, on meshes of 2 to 32 cells a side. Prints
// each mesh's degrees of freedom, its centre deflection coefficient and the times of the solve and
// of the stresses.
int main()
{
    Module1::prefNbDigitEntier = 8;
    Module1::prefNbDigitDeci = 3;
    Module1::PrefUniteF = "N";
    Module1::PrefUniteLg = "mm";
    const double a = 1000, q0 = 0.01, E = 200000, nu = 0.3, t = 10;
    // Flexural rigidity E t^3 / (12 (1 - nu^2)): 2e8 / 10.92, about 18,315,018.
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    std::printf("%6s %8s %12s %10s %10s\n", "mesh", "dofs", "coefficient", "solve s", "stress s");
    for (int n : {2, 4, 8, 16, 24, 32}) {
        auto p = std::make_shared<FlexPlaque>();
        p->iElemFin();
        p->Young = E;
        p->poisson = nu;
        p->section = t;
        // Numbered j first within each i: for n = 2, node (1, 1) is 1 * 3 + 1 + 1 = 5.
        auto num = [n](int i, int j) { return double(i * (n + 1) + j + 1); };
        const std::int64_t nn = (n + 1) * (n + 1);
        p->cCORGu->iArray(nn, 2);
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j) {
                p->cCORGu->Put(num(i, j), 1, a * i / n);
                p->cCORGu->Put(num(i, j), 2, a * j / n);
            }
        p->NNTu = nn;
        p->cCONECu->iArray(n * n, 4);
        std::int64_t e = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                ++e;
                p->cCONECu->Put(e, 1, num(i, j));
                p->cCONECu->Put(e, 2, num(i, j + 1));
                p->cCONECu->Put(e, 3, num(i + 1, j));
                p->cCONECu->Put(e, 4, num(i + 1, j + 1));
            }
        p->NELTu = e;
        p->cFEXTu->iArray(0, 4);
        p->NFEXTu = 0;
        p->cREACu->iArray(0, 4);
        std::int64_t r = 0;
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j) {
                // Only edge nodes get a row: column 2 set on x = 0 or x = a, column 3 on y = 0 or
                // y = a, column 4 on every edge node.
                const bool bx = i == 0 || i == n, by = j == 0 || j == n;
                if (!bx && !by)
                    continue;
                p->cREACu->AddLigne(++r);
                p->cREACu->Put(r, 1, num(i, j));
                p->cREACu->Put(r, 2, bx ? 1 : 0);
                p->cREACu->Put(r, 3, by ? 1 : 0);
                p->cREACu->Put(r, 4, 1);
            }
        p->NREACu = r;
        p->Pesanteur = 1;
        // t * Densite * 9810 / 1e9 gives back q0: 10 * (0.001e9 / 9810) * 9810 / 1e9 = 0.01.
        p->Densite = q0 / t * 1e9 / 9810;
        p->PrefVerifData = 1;
        const auto t0 = std::chrono::steady_clock::now();
        p->CalculSysteme();
        const auto t1 = std::chrono::steady_clock::now();
        p->Contraintes();
        const auto t2 = std::chrono::steady_clock::now();
        // Every n listed is even, so num(n / 2, n / 2) is the exact centre node; an unsolved case
        // prints 0.
        const double w = p->bCalcul ? -p->FindDeplacement(static_cast<std::int64_t>(num(n / 2, n / 2)), 3) : 0;
        // Three degrees of freedom per node, so 3 * nn.
        std::printf("%3dx%-2d %8lld %12.8f %10.4f %10.4f\n", n, n, static_cast<long long>(nn * 3),
                    w * D / (q0 * a * a * a * a), std::chrono::duration<double>(t1 - t0).count(),
                    std::chrono::duration<double>(t2 - t1).count());
    }
    return 0;
}
