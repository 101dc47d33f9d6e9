// The beam editor's rules without its window, for plane frames (22) and
// space frames (23): which columns each field shows and writes, OK's rules
// (unchanged: nothing written and no flag; changed: written with the flags;
// an empty or unreadable field: one beep, nothing written), the calculators
// filling the section fields, and the material.
#include "elements/ProblemFactory.h"
#include "data/ProblemTypes.h"
#include "common/Module1.h"
#include "model/ElemFin.h"
#include "data/cArray.h"
#include "tests/ui/editors/EditeurReglesTestSupport.h"
#include "ui/editors/EditeurPoutre.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using E = EditeurPoutre;

using edtest::recorder;

std::shared_ptr<ElemFin> probleme(std::int64_t type)
{
    std::shared_ptr<ElemFin> p = ProblemFactory::Make(*ProblemTypes::ByCode(type));
    p->iElemFin();
    // Three elements; row 2 is the one edited.
    p->cCONECu->AddLigne(2);
    p->cCONECu->AddLigne(3);
    p->NELTu = 3;
    return p;
}

struct Colonnes {
    std::int64_t type;
    std::vector<std::pair<E::Champ, int>> stockes; // field, column
    std::vector<E::Champ> caches;
};

const Colonnes kTypes[] = {
    {22,
     {{E::Young, 3}, {E::Section, 4}, {E::InertieW, 5}, {E::FibreV, 6}, {E::Densite, 7}},
     {E::Trans, E::InertieU, E::InertieV, E::FibreU, E::FibreW}},
    {23,
     {{E::Young, 3},
      {E::Trans, 4},
      {E::Section, 5},
      {E::InertieV, 6},
      {E::InertieW, 7},
      {E::FibreU, 8},
      {E::FibreV, 9},
      {E::FibreW, 10},
      {E::Densite, 11}},
     {}},
};

class EditeurPoutreTest : public edtest::EditeurReglesTest {
protected:
    // Distinct values in every column of row 2, values that FormatNum
    // cannot show exactly among them.
    static void remplit(ElemFin& p)
    {
        for (std::int64_t c = 3; c <= p.cCONECu->NbColonnes(); ++c)
            p.cCONECu->Put(2, c, c + 1.0 / 3.0);
        p.bModif = false;
        p.bCalcul = true;
    }
    static std::vector<double> ligne(const ElemFin& p, std::int64_t l)
    {
        std::vector<double> v;
        for (std::int64_t c = 1; c <= p.cCONECu->NbColonnes(); ++c)
            v.push_back(p.cCONECu->Get(l, c));
        return v;
    }
};

TEST_F(EditeurPoutreTest, ShowsTheRowsColumnsAndHidesWhatAPlaneFrameLacks)
{
    for (const Colonnes& t : kTypes) {
        SCOPED_TRACE(t.type);
        auto p = probleme(t.type);
        remplit(*p);
        p->cCONECu->Put(2, 3, 200000);
        E e;
        e.Remplir(*p, 2);
        EXPECT_EQ(e.Ligne(), 2);
        // E in the plain form, the others with FormatNum.
        EXPECT_EQ(e.Valeur(E::Young).Texte(), "200000");
        for (const auto& [champ, col] : t.stockes) {
            EXPECT_TRUE(e.Visible(champ));
            if (champ != E::Young && champ != E::Trans) {
                EXPECT_EQ(e.Valeur(champ).Texte(), Module1::FormatNum(col + 1.0 / 3.0));
            }
        }
        for (E::Champ c : t.caches) {
            EXPECT_FALSE(e.Visible(c));
            EXPECT_EQ(e.Valeur(c).Texte(), c == E::Trans ? "0" : "0.000");
        }
        if (t.type == 23) { // Iu, for information: Iv + Iw
            EXPECT_EQ(e.Valeur(E::InertieU).Texte(), Module1::FormatNum(6 + 7 + 2.0 / 3.0));
        }
    }
}

TEST_F(EditeurPoutreTest, OkWritesOnlyWhatChangedIntoItsColumn)
{
    for (const Colonnes& t : kTypes) {
        auto p = probleme(t.type);
        // Unchanged: nothing written, even the values shown rounded; no flag.
        remplit(*p);
        const std::vector<double> avant = ligne(*p, 2);
        const std::vector<double> voisine = ligne(*p, 1);
        E e;
        e.Remplir(*p, 2);
        int n = -1;
        ASSERT_TRUE(e.Valider(*p, &n));
        EXPECT_EQ(n, 0);
        EXPECT_EQ(ligne(*p, 2), avant);
        EXPECT_FALSE(p->bModif);
        EXPECT_TRUE(p->bCalcul);

        // One field changed at a time: its column alone, and the flags.
        for (const auto& [champ, col] : t.stockes) {
            SCOPED_TRACE(std::to_string(t.type) + " column " + std::to_string(col));
            remplit(*p);
            E f;
            f.Remplir(*p, 2);
            f.SetTexte(champ, "2,5");
            ASSERT_TRUE(f.Valider(*p, &n));
            EXPECT_EQ(n, 1);
            std::vector<double> attendu = avant;
            attendu[static_cast<std::size_t>(col - 1)] = 2.5;
            EXPECT_EQ(ligne(*p, 2), attendu);
            EXPECT_TRUE(p->bModif);
            EXPECT_FALSE(p->bCalcul);
            // The other rows are untouched.
            EXPECT_EQ(ligne(*p, 1), voisine);
        }
        // Hidden fields and Iu are never stored.
        remplit(*p);
        E g;
        g.Remplir(*p, 2);
        for (E::Champ c : t.caches)
            g.SetTexte(c, "77");
        g.SetTexte(E::InertieU, "77");
        ASSERT_TRUE(g.Valider(*p, &n));
        EXPECT_EQ(n, 0);
        EXPECT_EQ(ligne(*p, 2), avant);
        EXPECT_FALSE(p->bModif);
    }
}

TEST_F(EditeurPoutreTest, ABadFieldBeepsAndStoresNothing)
{
    for (const Colonnes& t : kTypes) {
        for (const char* mauvais : {"", "abc", "1e", "-", "1,2,3"}) {
            for (const auto& [champ, col] : t.stockes) {
                SCOPED_TRACE(std::to_string(t.type) + " column " + std::to_string(col) + " '" + mauvais + "'");
                auto p = probleme(t.type);
                remplit(*p);
                const std::vector<double> avant = ligne(*p, 2);
                E e;
                e.Remplir(*p, 2);
                // A good change elsewhere is not stored either.
                e.SetTexte(champ == E::Young ? E::Densite : E::Young, "123");
                e.SetTexte(champ, mauvais);
                recorder().clear();
                int n = -1;
                EXPECT_FALSE(e.Valider(*p, &n));
                EXPECT_EQ(n, 0);
                EXPECT_EQ(recorder().beeps, 1);
                EXPECT_TRUE(recorder().messages.empty());
                EXPECT_EQ(ligne(*p, 2), avant);
                EXPECT_FALSE(p->bModif);
                EXPECT_TRUE(p->bCalcul);
            }
        }
    }
}

TEST_F(EditeurPoutreTest, SmallValuesInMetresSurviveAnUntouchedOk)
{
    // A 20 x 10 mm rectangle in metres: every section value is below what
    // three decimals show.
    Module1::PrefUniteLg = "m";
    auto p = probleme(22);
    const double A = 2e-4, I = 6.6666666666666e-9, v = 0.01;
    p->cCONECu->Put(2, 3, 2.1e11);
    p->cCONECu->Put(2, 4, A);
    p->cCONECu->Put(2, 5, I);
    p->cCONECu->Put(2, 6, v);
    p->bModif = false;
    E e;
    e.Remplir(*p, 2);
    EXPECT_EQ(e.Valeur(E::Section).Texte(), "0.000");
    int n = -1;
    ASSERT_TRUE(e.Valider(*p, &n));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(p->cCONECu->Get(2, 4), A);
    EXPECT_EQ(p->cCONECu->Get(2, 5), I);
    EXPECT_FALSE(p->bModif);
}

TEST_F(EditeurPoutreTest, CalculatorsFillTheSectionFieldsAtFullPrecision)
{
    using D = DimensionsSection;
    auto p = probleme(23);
    remplit(*p);
    E e;
    e.Remplir(*p, 2);
    e.SetDimension(D::RectHauteur, "20");
    // One dimension of the page missing: all seven emptied.
    for (E::Champ c : {E::Section, E::InertieU, E::InertieV, E::InertieW, E::FibreU, E::FibreV, E::FibreW})
        EXPECT_EQ(e.Valeur(c).Texte(), "");
    // E, G and the density are not the calculator's.
    EXPECT_EQ(e.Valeur(E::Young).Texte(), Module1::NumToText(3 + 1.0 / 3.0));
    int n = 0;
    EXPECT_FALSE(e.Valider(*p, &n));

    e.SetDimension(D::RectLargeur, "10");
    EXPECT_EQ(e.Valeur(E::Section).Texte(), "200.000");
    EXPECT_EQ(e.Valeur(E::InertieV).Texte(), "1666.667");
    EXPECT_EQ(e.Valeur(E::FibreU).Texte(), "11.180");
    ASSERT_TRUE(e.Valider(*p, &n));
    // Written as computed, not as shown: A, Iv, Iw, u, v, w (Iu has no column).
    EXPECT_EQ(n, 6);
    EXPECT_EQ(p->cCONECu->Get(2, 5), 200);
    EXPECT_EQ(p->cCONECu->Get(2, 6), 1000.0 * 20 / 12);
    EXPECT_EQ(p->cCONECu->Get(2, 7), 8000.0 * 10 / 12);
    EXPECT_EQ(p->cCONECu->Get(2, 8), std::sqrt(500.0) / 2);
    EXPECT_EQ(p->cCONECu->Get(2, 9), 10);
    EXPECT_EQ(p->cCONECu->Get(2, 10), 5);
    EXPECT_EQ(p->cCONECu->Get(2, 3), 3 + 1.0 / 3.0);
}

TEST_F(EditeurPoutreTest, AMaterialFillsTheModuliAndDensityInTheCurrentUnits)
{
    for (const char* lg : {"mm", "m"}) {
        SCOPED_TRACE(lg);
        Module1::PrefUniteLg = lg;
        auto p = probleme(23);
        remplit(*p);
        E e;
        e.Remplir(*p, 2);
        const std::string section = e.Valeur(E::Section).Texte();
        e.ChoisirMateriau(0); // Steel C10xx
        const double f = std::string(lg) == "m" ? 1e6 : 1;
        EXPECT_EQ(e.Valeur(E::Young).Texte(), Module1::NumToText(216000 * f));
        EXPECT_EQ(e.Valeur(E::Trans).Texte(), Module1::NumToText(86400 * f));
        EXPECT_EQ(e.Valeur(E::Densite).Texte(), "7.800");
        EXPECT_EQ(e.Valeur(E::Section).Texte(), section);
        int n = 0;
        ASSERT_TRUE(e.Valider(*p, &n));
        EXPECT_EQ(n, 3);
        EXPECT_EQ(p->cCONECu->Get(2, 3), 216000 * f);
        EXPECT_EQ(p->cCONECu->Get(2, 4), 86400 * f);
        EXPECT_EQ(p->cCONECu->Get(2, 11), 7.8);
    }
}

TEST_F(EditeurPoutreTest, ARowNoLongerInTheTableIsNeverWritten)
{
    auto p = probleme(22);
    remplit(*p);
    E e;
    e.Remplir(*p, 3);
    e.SetTexte(E::Young, "5");
    p->cCONECu->SupLigne(3);
    p->cCONECu->SupLigne(2);
    recorder().clear();
    int n = -1;
    EXPECT_TRUE(e.Valider(*p, &n));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(recorder().beeps, 0);
    EXPECT_EQ(p->cCONECu->NbLignes(), 1);
    EXPECT_FALSE(p->bModif);
}

} // namespace
