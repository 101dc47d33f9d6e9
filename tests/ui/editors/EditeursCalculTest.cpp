// The editors' number work without windows: the section calculators of the
// four shapes against hand values, the dimension fields that feed them, the
// library material in several units, and the field that keeps the stored
// number while its text is unchanged with the OK that checks every field
// before storing any.
#include "ui/services/MaterialLibrary.h"
#include "common/Catalogue.h"
#include "common/Module1.h"
#include "tests/support/core/RecordingPlatform.h"
#include "ui/document/ChampNombre.h"
#include "ui/document/EnregistrementChamps.h"
#include "ui/editors/CalculSection.h"
#include "ui/editors/ListeMateriaux.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

platform::RecordingPlatform& recorder() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

// Relative closeness for the hand values (given to 9 significant digits).
::testing::AssertionResult proche(double attendu, double obtenu)
{
    const double tol = 5e-9 * std::max(1.0, std::fabs(attendu));
    if (std::fabs(attendu - obtenu) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << attendu << ", got " << obtenu;
}

struct CasSection {
    const char* nom;
    CalculSection s;
    double A, Iu, Iv, Iw, u, v, w;
};

TEST(CalculSectionTest, FourShapesAgainstHandValues)
{
    const double pi = 3.141592654;
    const CasSection cas[] = {
        {"round D 10", CalculSection::Rond(10), 78.5398164, 981.747704, 490.873852, 490.873852, 5, 5, 5},
        // A negative diameter: the same area and inertias, negative distances.
        {"round D -10", CalculSection::Rond(-10), 78.5398164, 981.747704, 490.873852, 490.873852, -5, -5, -5},
        {"tube 10 x 1", CalculSection::Tube(10, 1), 28.2743339, 579.623845, 289.811922, 289.811922, 5, 5, 5},
        // A wall of half the diameter is the full disc.
        {"tube 10 x 5", CalculSection::Tube(10, 5), 78.5398164, 981.747704, 490.873852, 490.873852, 5, 5, 5},
        // Thicker than half the diameter: a bore of 2e - D = 2.
        {"tube 10 x 6", CalculSection::Tube(10, 6), 24 * pi, (10000 - 16) * pi / 32, (10000 - 16) * pi / 64,
         (10000 - 16) * pi / 64, 5, 5, 5},
        // As thick as the diameter: nothing; thicker: negative.
        {"tube 10 x 10", CalculSection::Tube(10, 10), 0, 0, 0, 0, 5, 5, 5},
        {"tube 10 x 20", CalculSection::Tube(10, 20), -200 * pi, (10000 - 810000) * pi / 32, (10000 - 810000) * pi / 64,
         (10000 - 810000) * pi / 64, 5, 5, 5},
        {"rectangle 20 x 10", CalculSection::Rect(20, 10), 200, 8333.33333, 1666.66667, 6666.66667, 11.1803399, 10, 5},
        {"rectangle -2 x 3", CalculSection::Rect(-2, 3), -6, (-2 * 27 + 3 * -8) / 12.0, 27 * -2 / 12.0, -8 * 3 / 12.0,
         std::sqrt(13.0) / 2, -1, 1.5},
        {"tube 20 x 10 x 1", CalculSection::TubeRect(20, 10, 1), 56, 3677.33333, 898.666667, 2778.66667, 11.1803399, 10,
         5},
        // A wall of half the width: the full rectangle.
        {"tube 20 x 10 x 5", CalculSection::TubeRect(20, 10, 5), 200, 8333.33333, 1666.66667, 6666.66667, 11.1803399,
         10, 5},
        // Thicker: h = 8, b = -2, more area than the outer rectangle.
        {"tube 20 x 10 x 6", CalculSection::TubeRect(20, 10, 6), 216, 8333.33333 - (8 * -8 + -2 * 512) / 12.0,
         1666.66667 - (-8 * 8) / 12.0, 6666.66667 - (512 * -2) / 12.0, 11.1803399, 10, 5},
        {"bar tube 20 x 10 x 2", CalculSection::TubeRect(10, 20, 2), 104, 0, 0, 0, 0, 0, 0},
        {"bar tube 10 x 10 x 6", CalculSection::TubeRect(10, 10, 6), 96, 0, 0, 0, 0, 0, 0},
    };
    for (const CasSection& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_TRUE(proche(c.A, c.s.A));
        if (std::string(c.nom).rfind("bar", 0) == 0)
            continue; // the bar window's cases: the area alone
        EXPECT_TRUE(proche(c.Iu, c.s.Iu));
        EXPECT_TRUE(proche(c.Iv, c.s.Iv));
        EXPECT_TRUE(proche(c.Iw, c.s.Iw));
        EXPECT_TRUE(proche(c.u, c.s.u));
        EXPECT_TRUE(proche(c.v, c.s.v));
        EXPECT_TRUE(proche(c.w, c.s.w));
    }
    // The program's ten-digit pi, not the double's: D = 1 differs in the
    // tenth decimal.
    EXPECT_EQ(CalculSection::Rond(1).A, 3.141592654 / 4);
    EXPECT_NE(CalculSection::Rond(1).A, M_PI / 4);
}

TEST(CalculSectionTest, DimensionFieldsAreReadAsTypedNumbers)
{
    using D = DimensionsSection;
    struct Cas {
        char separateur;
        const char* texte;
        bool lisible;
        double diametre;
    };
    const Cas cas[] = {
        {'.', "10", true, 10},     {'.', "1e1", true, 10},    {'.', "1 000", true, 1000}, {'.', "12,5", true, 12.5},
        {',', "12.5", true, 12.5}, {',', "12,5", true, 12.5}, {'.', "12.", true, 12},     {'.', "", false, 0},
        {'.', "1e", false, 0},     {'.', "-", false, 0},      {'.', ".", false, 0},       {'.', "1e-", false, 0},
        {'.', "1e999", false, 0},  {'.', "12a", false, 0},    {'.', "1.2.3", false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        recorder().separator = c.separateur;
        D d;
        d.SetTexte(D::RondDiametre, c.texte);
        CalculSection s;
        ASSERT_EQ(d.Calculer(D::RondDiametre, s), c.lisible);
        if (c.lisible) {
            EXPECT_EQ(s.u, c.diametre / 2);
        }
    }
    recorder().separator = '.';

    // Every field of the page counts, the one changed or not.
    D d;
    d.SetTexte(D::TubeDiametre, "20");
    CalculSection s;
    EXPECT_FALSE(d.Calculer(D::TubeDiametre, s));
    d.SetTexte(D::TubeEpaisseur, "2");
    ASSERT_TRUE(d.Calculer(D::TubeDiametre, s));
    EXPECT_TRUE(proche(36 * 3.141592654, s.A));
    // Another page's fields play no part.
    d.SetTexte(D::RectHauteur, "x");
    EXPECT_TRUE(d.Calculer(D::TubeEpaisseur, s));
    EXPECT_FALSE(d.Calculer(D::RectLargeur, s));
}

class ListeMateriauxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::ResetSettings();
        MaterialLibrary::LoadBuiltin();
        recorder().clear();
        recorder().separator = '.';
        recorder().lang = "en";
    }
    void TearDown() override
    {
        recorder().separator = '.';
        recorder().lang = "en";
    }
};

TEST_F(ListeMateriauxTest, NamesInTheUsersLanguage)
{
    std::vector<std::string> noms = ListeMateriaux::Noms();
    ASSERT_EQ(noms.size(), 16u);
    EXPECT_EQ(noms[0], "Steel C10xx");
    // A French user whose translation says so.
    Catalogue::loadTranslation("fr", "Module1.langage\tfr\n");
    recorder().lang = "fr";
    noms = ListeMateriaux::Noms();
    Catalogue::clearTranslations();
    ASSERT_EQ(noms.size(), 16u);
    EXPECT_EQ(noms[0], "Acier XC10");
}

TEST_F(ListeMateriauxTest, SteelInSeveralUnitsAndLocales)
{
    // Steel C10xx: E 216000 N/mm2, G 86400 N/mm2, 0.29, 7.80 kg/dm3.
    struct Cas {
        const char* force;
        const char* longueur;
        double newtons; // in one force unit
        double parMetre; // length units in one metre
    };
    const Cas cas[] = {
        {"N", "mm", 1, 1000},
        {"N", "m", 1, 1},
        {"Kg", "cm", 9.81, 100},
        {"ton", "m", 9810, 1},
        {"lbf", "in", 4.4497405, 39.370079},
        {"N", "ft", 1, 1 / 0.3048006},
        {"Kg", "yd", 9.81, 1 / 0.9144},
        {"N", "dm", 1, 10},
    };
    for (char separateur : {'.', ','}) {
        recorder().separator = separateur;
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.force) + "/" + c.longueur + " sep " + separateur);
            ListeMateriaux::Materiau m;
            ASSERT_TRUE(ListeMateriaux::Choisir(0, {c.force, c.longueur}, m));
            const double d = c.newtons * c.parMetre * c.parMetre;
            EXPECT_TRUE(proche(216000e6 / d, m.young));
            EXPECT_TRUE(proche(86400e6 / d, m.trans));
            EXPECT_EQ(m.poisson, 0.29);
            EXPECT_EQ(m.densite, 7.8);
        }
    }
    EXPECT_EQ(recorder().beeps, 0);
    // With N and mm the library's numbers come unchanged.
    const ListeMateriaux::Unites nmm{"N", "mm"};
    ListeMateriaux::Materiau m;
    ASSERT_TRUE(ListeMateriaux::Choisir(0, nmm, m));
    EXPECT_EQ(m.young, 216000);
    // No material outside the list.
    EXPECT_FALSE(ListeMateriaux::Choisir(-1, nmm, m));
    EXPECT_FALSE(ListeMateriaux::Choisir(16, nmm, m));
}

TEST_F(ListeMateriauxTest, AnEmptyOrDamagedCountListsNothingBeyondTheTable)
{
    Module1::materialCaract = {{"0", "", "", "", "", ""}};
    EXPECT_TRUE(ListeMateriaux::Noms().empty());
    ListeMateriaux::Materiau m;
    EXPECT_FALSE(ListeMateriaux::Choisir(0, {"N", "mm"}, m));
    // A count larger than the rows the table holds.
    Module1::materialCaract = {{"5", "", "", "", "", ""}, {"A", "B", "1", "2", "0.3", "4"}};
    EXPECT_EQ(ListeMateriaux::Noms(), std::vector<std::string>{"B"});
    EXPECT_FALSE(ListeMateriaux::Choisir(1, {"N", "mm"}, m));
}

TEST(ChampNombreTest, KeepsTheStoredNumberWhileTheTextIsUnchanged)
{
    recorder().separator = '.';
    struct Cas {
        double valeur;
        const char* montre; // as the window shows it
    };
    const Cas cas[] = {{1e-4, "0.000"}, {1.0 / 3.0, "0.333"}, {-0.0, "0.000"}, {2.16e11, "216000000000"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.montre);
        ChampNombre f;
        f.Remplir(c.valeur, c.montre);
        double v = 99;
        ASSERT_TRUE(f.Lire(v));
        EXPECT_EQ(v, c.valeur);
        // Typed over, even with the same digits typed back: the text rules.
        f.SetTexte("0.5");
        ASSERT_TRUE(f.Lire(v));
        EXPECT_EQ(v, 0.5);
        f.SetTexte(c.montre);
        ASSERT_TRUE(f.Lire(v));
        EXPECT_EQ(v, c.valeur);
        f.SetTexte("");
        EXPECT_FALSE(f.Lire(v));
    }
    // A field never filled reads its text.
    ChampNombre g;
    double v = 0;
    EXPECT_FALSE(g.Lire(v));
    g.SetTexte("2,5");
    ASSERT_TRUE(g.Lire(v));
    EXPECT_EQ(v, 2.5);
}

TEST(EnregistrementChampsTest, ChecksEveryFieldBeforeStoringAny)
{
    recorder().clear();
    double a = 1, b = 2, c = 3;
    ChampNombre fa, fb, fc;
    fa.Remplir(a, "1");
    fb.Remplir(b, "2");
    fc.Remplir(c, "3");
    auto enregistrement = [&] {
        EnregistrementChamps e;
        e.Ajoute(
            fa, [&] { return a; }, [&](double x) { a = x; });
        e.Ajoute(
            fb, [&] { return b; }, [&](double x) { b = x; }, [](double x) { return x > 0; });
        e.Ajoute(
            fc, [&] { return c; }, [&](double x) { c = x; });
        return e;
    };
    int n = -1;
    // Unchanged: nothing stored.
    ASSERT_TRUE(enregistrement().Enregistre(&n));
    EXPECT_EQ(n, 0);
    // A good change before a bad field: nothing stored, one beep.
    fa.SetTexte("10");
    fc.SetTexte("abc");
    EXPECT_FALSE(enregistrement().Enregistre(&n));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(recorder().beeps, 1);
    // A value its rule refuses counts as bad too.
    fc.SetTexte("30");
    fb.SetTexte("-2");
    EXPECT_FALSE(enregistrement().Enregistre(&n));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(recorder().beeps, 2);
    // All good: only the differing values are stored; -0 equals 0.
    fb.SetTexte("2");
    ASSERT_TRUE(enregistrement().Enregistre(&n));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 30);
    double z = 0;
    ChampNombre fz;
    fz.SetTexte("-0");
    EnregistrementChamps e;
    e.Ajoute(
        fz, [&] { return z; }, [&](double x) { z = x; });
    ASSERT_TRUE(e.Enregistre(&n));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(recorder().beeps, 2);
}

} // namespace
