// The problem-type registry: codes, items and what each type is, and the
// factory that makes the problem object of each type.
#include "elements/ProblemFactory.h"
#include "model/ElemFin.h"
#include "data/ProblemTypes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// One row of expectations per problem type: its code, its class name and the answer expected from
// each ProblemTypes query.
struct Kind {
    std::int64_t code;
    const char* className;
    bool truss, frame, meshed, plate, plane;
};

// What each type is, as the program's windows and mesher use it.
const Kind kKinds[] = {
    {12, "Barre2D", true, false, false, false, true},    {13, "Barre3D", true, false, false, false, false},
    {22, "Poutre2D", false, true, false, false, true},   {23, "Poutre3D", false, true, false, false, false},
    {31, "ContPlane", false, false, true, false, true},  {32, "DefPlane", false, false, true, false, true},
    {41, "FlexPlaque", false, false, true, true, false}, {52, "SolideRevolution", false, false, true, false, true},
};

// All() must list exactly the types of kKinds in the same order. ByItem and ByCode must return the
// very entry held in All(), compared by pointer. Codes 0 and 42 and the item "FileNew" belong to
// no type and give nullptr.
TEST(ProblemTypes, EightTypesInTheOrderOfTheNewSubmenu)
{
    ASSERT_EQ(ProblemTypes::All().size(), std::size(kKinds));
    for (std::size_t i = 0; i < std::size(kKinds); ++i) {
        EXPECT_EQ(ProblemTypes::All()[i].code, kKinds[i].code);
        EXPECT_STREQ(ProblemTypes::All()[i].className, kKinds[i].className);
    }
    std::set<std::string> items;
    for (const auto& t : ProblemTypes::All()) {
        items.insert(t.item);
        EXPECT_EQ(ProblemTypes::ByItem(t.item), &t);
        EXPECT_EQ(ProblemTypes::ByCode(t.code), &t);
    }
    // The set holds as many items as there are types only if no two types share an item.
    EXPECT_EQ(items.size(), ProblemTypes::All().size());
    EXPECT_EQ(ProblemTypes::ByCode(0), nullptr);
    EXPECT_EQ(ProblemTypes::ByCode(42), nullptr);
    EXPECT_EQ(ProblemTypes::ByItem("FileNew"), nullptr);
}

TEST(ProblemTypes, TheQueriesSayWhatEachTypeIs)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.className);
        EXPECT_EQ(ProblemTypes::IsTruss(k.code), k.truss);
        EXPECT_EQ(ProblemTypes::IsFrame(k.code), k.frame);
        EXPECT_EQ(ProblemTypes::IsTrussOrFrame(k.code), k.truss || k.frame);
        EXPECT_EQ(ProblemTypes::HasMesher(k.code), k.meshed);
        EXPECT_EQ(ProblemTypes::IsPlate(k.code), k.plate);
        EXPECT_EQ(ProblemTypes::IsTwoDimensional(k.code), k.plane);
    }
    // Codes that belong to no type answer false to every query.
    for (std::int64_t code : {0, 1, 30, 42, 99}) {
        EXPECT_FALSE(ProblemTypes::IsTruss(code) || ProblemTypes::IsFrame(code) || ProblemTypes::HasMesher(code)
                     || ProblemTypes::IsPlate(code) || ProblemTypes::IsTwoDimensional(code));
    }
}

// The factory makes a problem for every registered type. After iElemFin, TypePb holds the type's
// code and NDIM is 2 for two-dimensional types and 3 otherwise; FlexPlaque (41) is not plane, so
// it gets 3.
TEST(ProblemTypes, TheFactoryMakesAProblemOfEachTypeWithItsCodeAndDimension)
{
    for (const auto& t : ProblemTypes::All()) {
        SCOPED_TRACE(t.className);
        auto p = ProblemFactory::Make(t);
        ASSERT_TRUE(p);
        p->iElemFin();
        EXPECT_EQ(p->TypePb, t.code);
        EXPECT_EQ(p->NDIM, ProblemTypes::IsTwoDimensional(t.code) ? 2 : 3);
    }
}

} // namespace
