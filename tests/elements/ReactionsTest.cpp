// The reaction table of every problem class: the reactions balance the
// applied loads, and a table reads the rows of the blocked degrees of
// freedom by their non-zero coefficients, never cell by cell (a cell-by-cell
// read costs every equation for every support).
#include "tests/elements/ElemTestSupport.h"

#include "elements/Barre2D.h"
#include "elements/Barre3D.h"
#include "elements/ContPlane.h"
#include "elements/DefPlane.h"
#include "elements/FlexPlaque.h"
#include "elements/Poutre2D.h"
#include "elements/Poutre3D.h"
#include "elements/SolideRevolution.h"
#include "model/LignesBloquees.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace elemtest;

// Blocked rows that count the cells read one at a time.
class LignesComptees : public LignesBloquees {
public:
    explicit LignesComptees(const LignesBloquees& l) : LignesBloquees(l) {}
    double Get(std::int64_t i, std::int64_t j) const override
    {
        ++lectures;
        return LignesBloquees::Get(i, j);
    }
    mutable std::int64_t lectures = 0;
};

struct Cas {
    std::string nom;
    std::function<std::shared_ptr<ElemFin>()> nouveau;
    // The components whose reactions balance the loads (a solid of
    // revolution balances along its axis only).
    std::vector<std::int64_t> composantes;
};

template <class P>
std::function<std::shared_ptr<ElemFin>()> exemple()
{
    return [] { return std::static_pointer_cast<ElemFin>(elemtest::nouveau<P>()); };
}

// A plane-stress strip of 4 x 2 squares of 10 mm cut in two triangles, the
// side x = 0 held (three nodes), the far side loaded along x and y.
std::shared_ptr<ElemFin> bande()
{
    auto p = elemtest::nouveau<ContPlane>();
    Rows noeuds, triangles;
    auto id = [](int i, int j) { return static_cast<double>(1 + i + 5 * j); };
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 4; ++i)
            noeuds.push_back({10.0 * i, 10.0 * j});
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 4; ++i) {
            triangles.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1)});
            triangles.push_back({id(i, j), id(i + 1, j + 1), id(i, j + 1)});
        }
    tablesUtilisateur(*p, noeuds, triangles, {{id(4, 0), 30, -7}, {id(4, 2), 11, 5}, {id(0, 1), 4, 9}},
                      {{id(0, 0), 1, 1}, {id(0, 1), 1, 1}, {id(0, 2), 1, 1}});
    return p;
}

TEST(Reactions, BalanceTheLoadsAndReadOnlyTheNonZeroCoefficients)
{
    reglagesParDefaut();
    const std::vector<Cas> cas = {
        {"bars 2D", exemple<Barre2D>(), {1, 2}},        {"bars 3D", exemple<Barre3D>(), {1, 2, 3}},
        {"plane stress", exemple<ContPlane>(), {1, 2}}, {"plane stress strip", bande, {1, 2}},
        {"plane strain", exemple<DefPlane>(), {1, 2}},  {"solid of revolution", exemple<SolideRevolution>(), {2}},
        {"plate", exemple<FlexPlaque>(), {3}},          {"frame 2D", exemple<Poutre2D>(), {1, 2}},
        {"frame 3D", exemple<Poutre3D>(), {1, 2, 3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::shared_ptr<ElemFin> p = c.nouveau();
        p->NFREPu = 0;
        ASSERT_TRUE(resoudre(*p));
        auto* bloquees = dynamic_cast<LignesBloquees*>(p->cVKR.get());
        ASSERT_NE(bloquees, nullptr);
        auto comptees = std::make_shared<LignesComptees>(*bloquees);
        p->cVKR = comptees;
        p->Reactions();
        EXPECT_EQ(comptees->lectures, 0);

        const Rows r = lignes(*p->cResult);
        const Rows f = lignes(*p->cFEXTu);
        ASSERT_EQ(static_cast<std::int64_t>(r.size()), p->NREACu);
        ASSERT_FALSE(r.empty());
        for (std::int64_t j : c.composantes) {
            const auto k = static_cast<std::size_t>(j);
            double reactions = 0, charges = 0, echelle = 0;
            for (const auto& ligne : r)
                reactions += ligne[k];
            for (std::int64_t i = 0; i < p->NFEXTu; ++i) {
                charges += f[static_cast<std::size_t>(i)][k];
                echelle += std::fabs(f[static_cast<std::size_t>(i)][k]);
            }
            EXPECT_NEAR(reactions, -charges, 1e-9 * std::max(1.0, echelle)) << "component " << j;
        }
    }
}

} // namespace
