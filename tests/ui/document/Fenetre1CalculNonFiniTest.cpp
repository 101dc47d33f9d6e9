// Compute with a load so large that the stresses overflow: the document
// window says the calculation failed, turns the result buttons off and keeps
// the table it showed, so that no number that is not finite is ever shown.
#include "tests/ui/DocumentTestSupport.h"

#include <QPushButton>

using namespace doctest;

namespace {

class Fenetre1CalculNonFiniTest : public DocumentTest {
protected:
    void TearDown() override
    {
        ferme(w);
        DocumentTest::TearDown();
    }
    QPointer<Fenetre1> w;
};

} // namespace

TEST_F(Fenetre1CalculNonFiniTest, ALoadThatMakesTheResultsOverflowLeavesThemOff)
{
    // A new plane-stress document, computed once: its results are on.
    w = nouveau(31);
    ASSERT_TRUE(w);
    auto p = w->itsContents;
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(p->bCalcul);
    ASSERT_TRUE(ctl(*w).ButContraintes->isEnabled());

    // Its point load typed as 1e308 along y.
    QTest::mouseClick(ctl(*w).ButEditFponct, Qt::LeftButton);
    ASSERT_EQ(w->BoundTable(), p->cFEXTu);
    clique(*w, 3, 1);
    tape(*w, "1e308");
    ASSERT_EQ(p->cFEXTu->Get(1, 3), 1e308);
    ASSERT_FALSE(p->bCalcul);

    recorder().clear();
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_EQ(recorder().messages, std::vector<std::string>{"An error occurred during calculation."});
    for (QPushButton* b : {ctl(*w).ButDeplts, ctl(*w).ButContraintes, ctl(*w).ButReacts, ctl(*w).ButGraphResult})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(w->BoundTable(), p->cFEXTu); // the loads stay in the grid
    photo(w, "calcul-non-fini");

    // A load of 1e100 gives large results, and they are shown.
    clique(*w, 3, 1);
    tape(*w, "1e100");
    recorder().clear();
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    EXPECT_TRUE(p->bCalcul);
    EXPECT_TRUE(recorder().messages.empty());
    EXPECT_TRUE(ctl(*w).ButContraintes->isEnabled());
    EXPECT_EQ(w->BoundTable()->quoi, 11);
}
