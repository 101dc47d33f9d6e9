// Helpers of the frame tests: those of every element test (ElemTestSupport.h)
// and the frame tables, distributed loads included.
#pragma once

#include "tests/elements/ElemTestSupport.h"

namespace poutretest {

using namespace elemtest;

// Replaces the user tables (their width stays) and the counts.
inline void donnees(ElemFin& p, const Rows& noeuds, const Rows& membres, const Rows& charges, const Rows& appuis,
                    const Rows& reparties = {})
{
    tablesUtilisateur(p, noeuds, membres, charges, appuis);
    testsupport::fillTable(*p.cFREPu, reparties);
    p.NFREPu = static_cast<std::int64_t>(reparties.size());
}

} // namespace poutretest
