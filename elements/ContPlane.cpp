// Plane stress: the elasticity matrix and the problem title.
#include "elements/ContPlane.h"

#include "common/Module1.h"
#include "data/matrice.h"

void ContPlane::ConstD()
{
    const double E = Young;
    const double nu = poisson;
    matrice& d = *cD;
    // Each entry is built directly rather than as a factor times a matrix, and d33 = E/(2(1+nu))
    // is the same as E/(1-nu^2)*(1-nu)/2. For example, E = 200 and nu = 0.25 give d11 = 213.33,
    // d12 = 53.33 and d33 = 80.
    d.Put(1, 1, E / (1 - nu * nu));
    d.Put(1, 2, (nu * E) / (1 - nu * nu));
    d.Put(1, 3, 0);
    d.Put(2, 1, (nu * E) / (1 - nu * nu));
    d.Put(2, 2, E / (1 - nu * nu));
    d.Put(2, 3, 0);
    d.Put(3, 1, 0);
    d.Put(3, 2, 0);
    d.Put(3, 3, E / (2 * (1 + nu)));
}

std::string ContPlane::TitreType() const { return Module1::TitrePb31(); }
