// Helpers of the truss tests: those of every element test (ElemTestSupport.h)
// and the truss tables.
#pragma once

#include "tests/elements/ElemTestSupport.h"

namespace bartest {

using namespace elemtest;

// Replaces the user tables (their width stays) and the counts.
inline void donnees(ElemFin& p, const Rows& noeuds, const Rows& barres, const Rows& charges,
                    const Rows& appuis)
{
    tablesUtilisateur(p, noeuds, barres, charges, appuis);
}

} // namespace bartest
