// The data file of the frames: a computed file whose hidden link columns
// (the node table's working node, the member table's first working element,
// the working elements' member) hold a number that is not finite is refused
// as damaged, since its stored results are read through those columns.
#include "elements/Poutre2D.h"
#include "elements/Poutre3D.h"
#include "data/cArray.h"
#include "tests/elements/PoutreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace poutretest;

namespace {

struct Lien {
    const char* nom;
    std::function<std::shared_ptr<ElemFin>()> nouveau;
    std::shared_ptr<cArray> ElemFin::*table;
    std::int64_t colonne;
};

std::shared_ptr<ElemFin> cadre2D() { return nouveau<Poutre2D>(); }
std::shared_ptr<ElemFin> cadre3D() { return nouveau<Poutre3D>(); }

// Reads the bytes into a new problem of the same class.
void lireDans(ElemFin& q, const std::string& octets)
{
    std::istringstream is(octets, std::ios::binary);
    BinaryReader r(is);
    q.GetFrom(r);
}

class PoutreFichierTest : public ::testing::TestWithParam<Lien> {
protected:
    void SetUp() override { reglagesParDefaut(); }
};

} // namespace

TEST_P(PoutreFichierTest, LinkThatIsNotANumberIsRefused)
{
    const Lien& c = GetParam();
    {
        // The computed example as saved opens with its results.
        auto p = c.nouveau();
        ASSERT_TRUE(resoudre(*p));
        ASSERT_TRUE(std::isfinite(((*p).*c.table)->Get(1, c.colonne)));
        auto q = c.nouveau();
        lireDans(*q, enregistrer(*p));
        EXPECT_TRUE(q->bCalcul);
    }
    for (double x : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        auto p = c.nouveau();
        ASSERT_TRUE(resoudre(*p));
        ((*p).*c.table)->Put(1, c.colonne, x);
        auto q = c.nouveau();
        const auto noeuds = q->cCORGu;
        EXPECT_THROW(lireDans(*q, enregistrer(*p)), DataFileError) << x;
        EXPECT_FALSE(q->bCalcul);
        EXPECT_EQ(q->cCORGu, noeuds);
    }
}

INSTANTIATE_TEST_SUITE_P(Cadres, PoutreFichierTest,
                         ::testing::Values(Lien{"plane_nodes", cadre2D, &ElemFin::cCORGu, 3},
                                           Lien{"plane_members", cadre2D, &ElemFin::cCONECu, 8},
                                           Lien{"plane_working_elements", cadre2D, &ElemFin::cCONEC, 3},
                                           Lien{"space_nodes", cadre3D, &ElemFin::cCORGu, 4},
                                           Lien{"space_members", cadre3D, &ElemFin::cCONECu, 12},
                                           Lien{"space_working_elements", cadre3D, &ElemFin::cCONEC, 3}),
                         [](const auto& info) { return std::string(info.param.nom); });
