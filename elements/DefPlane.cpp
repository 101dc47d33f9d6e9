// Plane strain: the elasticity matrix and the problem title.
#include "elements/DefPlane.h"

#include "common/Module1.h"
#include "data/matrice.h"

void DefPlane::ConstD()
{
    const double E = Young;
    const double nu = poisson;
    const double d0 = (1 + nu) * (1 - 2 * nu);
    matrice& d = *cD;
    d.Put(1, 1, (E * (1 - nu)) / d0);
    // Example: E = 200 and nu = 0.25 give d0 = 0.625, d11 = 240, d12 = 80 and d33 = 80. Since d0 =
    // (1 + nu)(1 - 2nu), d33 = E/(2(1+nu)) equals E(1 - 2nu)/(2 d0).
    d.Put(1, 2, (nu * E) / d0);
    d.Put(1, 3, 0);
    d.Put(2, 1, (nu * E) / d0);
    d.Put(2, 2, (E * (1 - nu)) / d0);
    d.Put(2, 3, 0);
    d.Put(3, 1, 0);
    d.Put(3, 2, 0);
    d.Put(3, 3, E / (2 * (1 + nu)));
}

std::string DefPlane::TitreType() const { return Module1::TitrePb32(); }
