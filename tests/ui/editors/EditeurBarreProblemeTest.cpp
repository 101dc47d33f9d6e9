// The bar editor and the problem-wide editor (plane stress, plane strain,
// plate, solid of revolution) without their windows: OK's rules per problem
// type (unchanged: nothing stored and no flag; changed: stored with the
// flags; bad or refused: one beep, nothing stored), the section area
// calculators, the material, and the Poisson's ratio range against each
// problem class's own data check.
#include "elements/ProblemFactory.h"
#include "data/ProblemTypes.h"
#include "common/Module1.h"
#include "model/ElemFin.h"
#include "data/cArray.h"
#include "tests/ui/editors/EditeurReglesTestSupport.h"
#include "ui/editors/EditeurBarre.h"
#include "ui/editors/EditeurProbleme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using edtest::recorder;

// Builds a problem from its type code, runs iElemFin, then clears bModif and sets bCalcul, so each
// test can see whether an OK marked the problem changed (bModif true) and dropped its computed
// state (bCalcul false).
std::shared_ptr<ElemFin> probleme(std::int64_t type)
{
    std::shared_ptr<ElemFin> p = ProblemFactory::Make(*ProblemTypes::ByCode(type));
    p->iElemFin();
    p->bModif = false;
    p->bCalcul = true;
    return p;
}

using EditeurBarreProblemeTest = edtest::EditeurReglesTest;

// ---- bar editor -------------------------------------------------------------------------------

TEST_F(EditeurBarreProblemeTest, BarOkWritesColumnsThreeToFiveForBothTrusses)
{
    using B = EditeurBarre;
    // Pairs each bar field with the cCONECu column it must write: Young 3, Section 4, Densite 5.
    struct Cas {
        B::Champ champ;
        int colonne;
    };
    const Cas cas[] = {{B::Young, 3}, {B::Section, 4}, {B::Densite, 5}};
    for (std::int64_t type : {12, 13}) {
        auto p = probleme(type);
        // Row 2 is the row edited, so the table must already hold at least two rows.
        ASSERT_GE(p->cCONECu->NbLignes(), 2);
        p->cCONECu->Put(2, 3, 210000.5);
        // 1/7 is shown rounded as "0.143", so an untouched OK only keeps this value if the editor
        // keeps the stored number instead of reading the rounded text back.
        p->cCONECu->Put(2, 4, 1.0 / 7.0);
        p->cCONECu->Put(2, 5, 7.85);
        const std::vector<double> avant = {210000.5, 1.0 / 7.0, 7.85};
        auto ligne = [&] {
            return std::vector<double>{p->cCONECu->Get(2, 3), p->cCONECu->Get(2, 4), p->cCONECu->Get(2, 5)};
        };
        B e;
        e.Remplir(*p, 2);
        EXPECT_EQ(e.Valeur(B::Young).Texte(), "210000.5");
        EXPECT_EQ(e.Valeur(B::Section).Texte(), "0.143");
        EXPECT_EQ(e.Valeur(B::Densite).Texte(), "7.850");
        int n = -1;
        // n receives how many values were stored; it is 0 here because no text was changed.
        ASSERT_TRUE(e.Valider(*p, &n));
        EXPECT_EQ(n, 0);
        EXPECT_EQ(ligne(), avant);
        EXPECT_FALSE(p->bModif);
        EXPECT_TRUE(p->bCalcul);
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::to_string(type) + " column " + std::to_string(c.colonne));
            // Bad: nothing, one beep.
            {
                B f;
                f.Remplir(*p, 2);
                // A readable "1" goes into another field first, so the case proves that a valid
                // change is dropped when any other field is bad.
                f.SetTexte(c.champ == B::Young ? B::Densite : B::Young, "1");
                // "1e" has an exponent mark with no digits, so the field cannot read it.
                f.SetTexte(c.champ, "1e");
                // Clearing the recorder just before Valider makes the beep count belong to this OK
                // alone.
                recorder().clear();
                EXPECT_FALSE(f.Valider(*p, &n));
                EXPECT_EQ(recorder().beeps, 1);
                EXPECT_EQ(ligne(), avant);
                EXPECT_FALSE(p->bModif);
            }
            // Changed: that column, and the flags.
            auto q = probleme(type);
            for (int k = 0; k < 3; ++k)
                q->cCONECu->Put(2, 3 + k, avant[static_cast<std::size_t>(k)]);
            B f;
            f.Remplir(*q, 2);
            // The space groups thousands and the comma is taken as the decimal mark even though
            // the fixture's separator is '.', so this text reads as 1000.5.
            f.SetTexte(c.champ, "1 000,5");
            ASSERT_TRUE(f.Valider(*q, &n));
            EXPECT_EQ(n, 1);
            std::vector<double> attendu = avant;
            // For example, Section (column 4) gives attendu = {210000.5, 1000.5, 7.85}.
            attendu[static_cast<std::size_t>(c.colonne - 3)] = 1000.5;
            EXPECT_EQ(q->cCONECu->Get(2, c.colonne), 1000.5);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(q->cCONECu->Get(2, 3 + k), attendu[static_cast<std::size_t>(k)]);
            EXPECT_TRUE(q->bModif);
            EXPECT_FALSE(q->bCalcul);
        }
    }
}

TEST_F(EditeurBarreProblemeTest, BarCalculatorsAndMaterial)
{
    using B = EditeurBarre;
    using D = DimensionsSection;
    auto p = probleme(12);
    B e;
    e.Remplir(*p, 1);
    // This is the ten-digit pi the calculators use, so the expected areas can be compared within a
    // 1e-12 relative tolerance.
    const double pi = 3.141592654;
    struct Cas {
        std::vector<std::pair<D::Champ, const char*>> saisies;
        bool lisible;
        double aire;
    };
    const Cas cas[] = {
        {{{D::RondDiametre, "10"}}, true, 25 * pi},
        {{{D::RondDiametre, ""}}, false, 0},
        {{{D::TubeDiametre, "20"}}, false, 0},
        {{{D::TubeDiametre, "20"}, {D::TubeEpaisseur, "2"}}, true, 36 * pi},
        {{{D::TubeDiametre, "10"}, {D::TubeEpaisseur, "6"}}, true, 24 * pi},
        {{{D::TubeDiametre, "10"}, {D::TubeEpaisseur, "20"}}, true, -200 * pi},
        {{{D::RectHauteur, "-2"}, {D::RectLargeur, "3"}}, true, -6},
        {{{D::TubeRectHauteur, "10"}, {D::TubeRectLargeur, "20"}, {D::TubeRectEpaisseur, "6"}}, true, 216},
    };
    for (const Cas& c : cas) {
        B f;
        f.Remplir(*p, 1);
        for (const auto& [d, t] : c.saisies)
            f.SetDimension(d, t);
        SCOPED_TRACE(f.Valeur(B::Section).Texte());
        double v = 0;
        ASSERT_EQ(f.Valeur(B::Section).Lire(v), c.lisible);
        if (c.lisible) {
            EXPECT_NEAR(v, c.aire, 1e-12 * std::fabs(c.aire));
            EXPECT_EQ(f.Valeur(B::Section).Texte(), Module1::FormatNum(c.aire));
        }
    }
    // A material: modulus and density, never the section; the modulus in
    // the units of the problem the editor was filled from, not the program's.
    p->UniteF = "Kg";
    // The material is converted to the problem's units, Kg and cm, not to the program's. E =
    // 216000 N/mm2 is 216000e6 N/m2, divided by 9.81 N per Kg and by 100^2 cm2 per m2.
    p->UniteLg = "cm";
    e.Remplir(*p, 1);
    // The program preference changes only after Remplir, so the expected modulus shows that the
    // units were fixed when the editor was filled.
    Module1::PrefUniteF = "ton";
    const std::string section = e.Valeur(B::Section).Texte();
    e.ChoisirMateriau(0);
    EXPECT_EQ(e.Valeur(B::Young).Texte(), Module1::NumToText(216000 * 1000000.0 / (9.81 * std::pow(100, 2))));
    EXPECT_EQ(e.Valeur(B::Densite).Texte(), "7.800");
    EXPECT_EQ(e.Valeur(B::Section).Texte(), section);
}

// ---- plane, plate and material editors ---------------------------------------------------------

TEST_F(EditeurBarreProblemeTest, PoissonRangeIsTheOneEachProblemClassChecks)
{
    // The editor refuses exactly what the class's own characteristics check
    // would refuse at the solve (the plate class checks none: its bending
    // rigidity E t^3 / (12 (1 - nu^2)) exists for -1 < nu < 1).
    for (std::int64_t type : {31, 32, 52}) {
        // The values sit on and just inside the limits -1, 0.5 and 1, so the editor and the class
        // must agree exactly at each boundary.
        for (double nu : {-1.0, -0.999, 0.0, 0.499, 0.5, 0.999, 1.0}) {
            SCOPED_TRACE(std::to_string(type) + " nu " + std::to_string(nu));
            auto p = probleme(type);
            // Young and section are given fixed usable values, so that only nu changes between
            // cases.
            p->poisson = nu;
            p->Young = 1000;
            p->section = 1;
            recorder().clear();
            EXPECT_EQ(EditeurProbleme::PoissonAdmis(type, nu), p->VerifCarac());
        }
    }
    // Type 41 has no class check to compare with, so its open range -1 < nu < 1 is asserted
    // directly.
    EXPECT_TRUE(EditeurProbleme::PoissonAdmis(41, 0.999));
    EXPECT_FALSE(EditeurProbleme::PoissonAdmis(41, 1.0));
    EXPECT_FALSE(EditeurProbleme::PoissonAdmis(41, -1.0));
}

TEST_F(EditeurBarreProblemeTest, ProblemOkRulesForEveryType)
{
    using P = EditeurProbleme;
    struct Mauvais {
        P::Champ champ;
        const char* texte;
    };
    for (std::int64_t type : {31, 32, 41, 52}) {
        SCOPED_TRACE(type);
        const bool epaisseur = type != 52;
        // Types 31 and 41 accept nu up to just below 1; types 32 and 52 accept it up to just below
        // 0.5.
        const double haut = type == 31 || type == 41 ? 1 : 0.5;
        auto nouveau = [&] {
            auto p = probleme(type);
            // None of these values can be shown exactly at three decimals, so the unchanged OK
            // proves that the stored numbers are kept.
            p->Young = 1.0 / 3.0;
            p->poisson = 0.1234567890123;
            p->section = 2.0 / 3.0;
            p->Densite = 7.85;
            return p;
        };
        // Unchanged, values the text shortens or not: nothing, no flag.
        auto p = nouveau();
        P e;
        e.Remplir(*p);
        EXPECT_EQ(e.AvecEpaisseur(), epaisseur);
        int n = -1;
        ASSERT_TRUE(e.Valider(*p, &n));
        EXPECT_EQ(n, 0);
        EXPECT_FALSE(p->bModif);
        EXPECT_TRUE(p->bCalcul);

        // Each field changed alone: that value, and the flags.
        const std::vector<std::pair<P::Champ, double ElemFin::*>> champs = {{P::Young, &ElemFin::Young},
                                                                            {P::Poisson, &ElemFin::poisson},
                                                                            {P::Epaisseur, &ElemFin::section},
                                                                            {P::Densite, &ElemFin::Densite}};
        for (const auto& [c, membre] : champs) {
            auto q = nouveau();
            P f;
            f.Remplir(*q);
            // "0,25" reads as 0.25 even though the separator is '.'.
            f.SetTexte(c, "0,25");
            ASSERT_TRUE(f.Valider(*q, &n));
            // For type 52 the thickness text is ignored: nothing is counted and section keeps 2/3.
            if (c == P::Epaisseur && !epaisseur) {
                // A solid of revolution has no thickness.
                EXPECT_EQ(n, 0);
                EXPECT_EQ(q->section, 2.0 / 3.0);
                continue;
            }
            EXPECT_EQ(n, 1);
            // The pointer-to-member picks the ElemFin value that belongs to this field.
            EXPECT_EQ((*q).*membre, 0.25);
            EXPECT_TRUE(q->bModif);
            EXPECT_FALSE(q->bCalcul);
        }

        // Bad or refused: a beep, nothing at all stored, even the good
        // change typed in another field.
        std::vector<Mauvais> mauvais = {{P::Young, ""},     {P::Young, "abc"}, {P::Young, "0"},   {P::Young, "-5"},
                                        {P::Poisson, "-1"}, {P::Poisson, "x"}, {P::Densite, "1e"}};
        // The upper limit itself is refused: "1" for types 31 and 41, "0.5" for the others.
        mauvais.push_back({P::Poisson, haut == 1 ? "1" : "0.5"});
        if (epaisseur) {
            mauvais.push_back({P::Epaisseur, "0"});
            mauvais.push_back({P::Epaisseur, "-0.1"});
            mauvais.push_back({P::Epaisseur, ""});
        }
        for (const Mauvais& m : mauvais) {
            SCOPED_TRACE(m.texte);
            auto q = nouveau();
            P f;
            f.Remplir(*q);
            // The good "99" goes into a field other than the bad one, so the Young and Densite
            // checks below show that it was not stored.
            f.SetTexte(m.champ == P::Young ? P::Densite : P::Young, "99");
            f.SetTexte(m.champ, m.texte);
            recorder().clear();
            EXPECT_FALSE(f.Valider(*q, &n));
            EXPECT_EQ(recorder().beeps, 1);
            // A refusal only beeps; it shows no message.
            EXPECT_TRUE(recorder().messages.empty());
            EXPECT_EQ(q->Young, 1.0 / 3.0);
            EXPECT_EQ(q->Densite, 7.85);
            EXPECT_FALSE(q->bModif);
            EXPECT_TRUE(q->bCalcul);
        }
        // A negative density is taken as typed.
        auto q = nouveau();
        P f;
        f.Remplir(*q);
        // Density has no sign rule, so -1 is stored as typed.
        f.SetTexte(P::Densite, "-1");
        EXPECT_TRUE(f.Valider(*q, &n));
        EXPECT_EQ(q->Densite, -1);
    }
}

TEST_F(EditeurBarreProblemeTest, ProblemMaterialFillsModulusRatioDensityNeverTheThickness)
{
    using P = EditeurProbleme;
    // With ',' as the decimal mark, the material's ratio and density are shown as "0,29" and
    // "7,800".
    recorder().separator = ',';
    // In N and m, steel's 216000 N/mm2 becomes 2.16e11.
    Module1::PrefUniteLg = "m";
    auto p = probleme(31);
    P e;
    e.Remplir(*p);
    const std::string epaisseur = e.Valeur(P::Epaisseur).Texte();
    e.ChoisirMateriau(0);
    EXPECT_EQ(e.Valeur(P::Young).Texte(), Module1::NumToText(2.16e11));
    EXPECT_EQ(e.Valeur(P::Poisson).Texte(), "0,29");
    EXPECT_EQ(e.Valeur(P::Densite).Texte(), "7,800");
    EXPECT_EQ(e.Valeur(P::Epaisseur).Texte(), epaisseur);
    int n = 0;
    // OK stores the material's numbers at full precision, not the comma texts as shown.
    ASSERT_TRUE(e.Valider(*p, &n));
    EXPECT_EQ(p->Young, 2.16e11);
    EXPECT_EQ(p->poisson, 0.29);
    EXPECT_EQ(p->Densite, 7.8);
}

} // namespace
