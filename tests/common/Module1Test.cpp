// Program-wide settings, unit factors, message boxes and plane geometry.
#include "common/Module1.h"
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Each test starts and ends with reset settings, and rec records beeps and messages for its
// duration.
class Module1Fixture : public ::testing::Test {
protected:
    void SetUp() override { Module1::ResetSettings(); }
    void TearDown() override { Module1::ResetSettings(); }
    platform::ScopedRecordingPlatform rec;
};

using Module1Settings = Module1Fixture;
using Module1Units = Module1Fixture;
using Module1Messages = Module1Fixture;

// After a reset, the window and graph settings are zero, the unit names are empty, and
// materialCaract has 3 rows of 6 empty strings.
TEST_F(Module1Settings, StartAsAtLaunch)
{
    EXPECT_EQ(Module1::PrefWindowLeft, 0);
    EXPECT_EQ(Module1::PrefGraphiqueWidth, 0);
    EXPECT_EQ(Module1::PrefUniteF, "");
    EXPECT_EQ(Module1::PrefUniteLg, "");
    EXPECT_EQ(Module1::glastclick, 0);
    EXPECT_EQ(Module1::versionQnl, 0);
    EXPECT_EQ(Module1::versionQnlFile, 0);
    ASSERT_EQ(Module1::materialCaract.size(), 3u);
    for (const auto& row : Module1::materialCaract) {
        ASSERT_EQ(row.size(), 6u);
        for (const auto& cell : row)
            EXPECT_TRUE(cell.empty());
    }
}

// Factors are compared exactly. Force factors are per newton ("ton" is 9810) and length factors
// per metre ("mm" is 1000); the letter case of the name does not matter.
TEST_F(Module1Units, FactorsOfEveryUnitLetterCaseIgnored)
{
    const struct {
        const char* name;
        double factor;
    } force[] = {
        {"N", 1},     {"Kg", 9.81}, {"ton", 9810}, {"lbf", 4.4497405}, {"n", 1},
        {"kg", 9.81}, {"KG", 9.81}, {"TON", 9810}, {"LBF", 4.4497405},
    };
    for (const auto& u : force)
        EXPECT_EQ(Module1::CoefUniteForce(u.name), u.factor) << u.name;
    const struct {
        const char* name;
        double factor;
    } length[] = {
        {"mm", 1000},
        {"cm", 100},
        {"dm", 10},
        {"m", 1},
        {"in", 39.370079},
        {"ft", 3.280833436679587},
        {"yd", 1.0936132983377078},
        {"MM", 1000},
        {"Cm", 100},
        {"M", 1},
        {"IN", 39.370079},
        {"Ft", 3.280833436679587},
    };
    for (const auto& u : length)
        EXPECT_EQ(Module1::CoefUniteLong(u.name), u.factor) << u.name;
    EXPECT_EQ(rec.beeps, 0);
}

TEST_F(Module1Units, UnknownUnitBeepsAtEveryCallAndGivesOne)
{
    // "N " shows that names are not trimmed. Each unknown name gives 1.0 and one beep per call,
    // with no message.
    for (const char* name : {"kN", "", "mmm", "N ", "metre"}) {
        // Clearing per name makes the count of 3 belong to that name's three calls only.
        rec.clear();
        EXPECT_EQ(Module1::CoefUniteForce(name), 1.0) << name;
        EXPECT_EQ(Module1::CoefUniteForce(name), 1.0) << name;
        EXPECT_EQ(Module1::CoefUniteLong(name), 1.0) << name;
        EXPECT_EQ(rec.beeps, 3) << name;
        EXPECT_TRUE(rec.messages.empty());
    }
    rec.clear();
    // A known unit after the clear adds no beep.
    EXPECT_EQ(Module1::CoefUniteForce("ton"), 9810);
    EXPECT_EQ(rec.beeps, 0);
}

TEST_F(Module1Units, SelfWeightAndModulusConversions)
{
    // Density 7.8 kg/dm3 as a weight per volume in N/mm3: 7.8 * 9810 / 1e9.
    double w = 7.8 * 9810 / (Module1::CoefUniteForce("N") * std::pow(Module1::CoefUniteLong("mm"), 3));
    // 7.8 * 9810 / (1 * 1000^3) = 7.6518e-5.
    EXPECT_NEAR(w, 7.6518e-5, 1e-18);
    // A modulus in N/mm2 stays as stored in N and mm, and is multiplied by
    // 1e6 in N and m.
    EXPECT_DOUBLE_EQ(1e6 / (Module1::CoefUniteForce("N") * std::pow(Module1::CoefUniteLong("mm"), 2)), 1.0);
    // With CoefUniteLong("m") = 1, 210000 * 1e6 is 2.1e11.
    EXPECT_DOUBLE_EQ(210000 * 1e6 / (Module1::CoefUniteForce("N") * std::pow(Module1::CoefUniteLong("m"), 2)), 2.1e11);
}

// Each routine logs a beep and then one message. MessageErreur1 appends ": " and its number, and
// MessageErreur2 appends ": " and then each number after a "\r", even when the text is empty.
TEST_F(Module1Messages, EachRoutineBeepsThenShowsItsText)
{
    const struct {
        int routine; // 0, 1 or 2 numbers
        const char* text;
        long long a, b;
        const char* shown;
    } cases[] = {
        {0, "Incorrect numerical value", 0, 0, "Incorrect numerical value"},
        {1, "A point load has a impossible node number.", 3, 0, "A point load has a impossible node number.: 3"},
        {1, "One of elem characteristic is incorrect.", -4, 0, "One of elem characteristic is incorrect.: -4"},
        {1, "X", 1234567, 0, "X: 1234567"},
        {2, "Two nodes have same the co-ordinates.", 2, 5, "Two nodes have same the co-ordinates.: \r2\r5"},
        {2, "Two points are too close or overlapping. Lines: ", 7, 12,
         "Two points are too close or overlapping. Lines: : \r7\r12"},
        {2, "", -1, 0, ": \r-1\r0"},
    };
    for (const auto& c : cases) {
        rec.clear();
        if (c.routine == 0)
            Module1::MessageErreur(c.text);
        else if (c.routine == 1)
            Module1::MessageErreur1(c.text, c.a);
        else
            Module1::MessageErreur2(c.text, c.a, c.b);
        // The log is compared as a sequence, so the beep must come before the message.
        std::vector<std::string> expected{"beep", std::string("message:") + c.shown};
        EXPECT_EQ(rec.log, expected) << c.text;
    }
}

TEST(Module1Geometry, AngleOfAVector)
{
    // angle works with this rounded pi and 1.570796327 as a quarter turn, so results are compared
    // exactly against them.
    const double pi = 3.141592654;
    const struct {
        double dx, dy, angle, tol;
    } cases[] = {
        {1, 1, std::atan(1.0), 0},
        {0, 0, 1.570796327, 0},
        {0, 5, 1.570796327, 0},
        {0, -5, -1.570796327, 0},
        {-1, 0, pi, 0},
        {-1, -0.0, pi, 0},
        {-1, -1, std::atan(1.0) - pi, 0},
        {1e-11, 0, 1.570796327, 0},
        {1e-11, -3, -1.570796327, 0},
        {-1e-11, 1, pi - std::atan(1e11), 0},
        {3, -4, -std::atan(4.0 / 3.0), 0},
        {-3, 4, pi - std::atan(4.0 / 3.0), 0},
        {2, 0, 0, 0},
    };
    // A dx of 0 or 1e-11 counts as vertical, giving +1.570796327 unless dy is negative (also for
    // 0, 0). A negative dx adds pi to the arctangent, or subtracts it when dy is below zero; a dy
    // of -0.0 still gives pi.
    for (const auto& c : cases)
        EXPECT_EQ(Module1::angle(c.dx, c.dy), c.angle) << c.dx << "," << c.dy;
    // A tiny negative dx is not taken as vertical.
    EXPECT_NE(Module1::angle(-1e-11, 1), 1.570796327);
    EXPECT_NEAR(Module1::angle(-1e-11, 1), 1.5707963272, 1e-9);
}

TEST(Module1Geometry, RotationUsesTheOldCoordinates)
{
    double x = 1, y = 0;
    Module1::rotation(x, y, 1.570796327);
    // The rounded quarter turn is about 2.05e-10 above pi/2, so x lands near -2.05e-10 rather than
    // 0.
    EXPECT_NEAR(x, -2.05e-10, 1e-11);
    EXPECT_NEAR(y, 1.0, 1e-15);
    x = 2, y = 3;
    Module1::rotation(x, y, 0);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 3);
    // A quarter turn of (2, 3) gives (-3, 2); a half turn of it (-2, -3).
    x = 2, y = 3;
    // Both new coordinates come from the old pair; feeding the new x into y would not give (-3,
    // 2).
    Module1::rotation(x, y, std::acos(-1.0) / 2);
    EXPECT_NEAR(x, -3, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);
    Module1::rotation(x, y, std::acos(-1.0) / 2);
    EXPECT_NEAR(x, -2, 1e-12);
    EXPECT_NEAR(y, -3, 1e-12);
}

TEST(Module1Geometry, ResolSystFitsValuesAndSlopesAtBothEnds)
{
    const struct {
        double y0, s0, y1, s1, L;
    } cases[] = {
        {0, 0, 1, 0, 1},
        {1, 2, 3, 2, 1},
        {0, 0, 1, 0, 2},
        {-0.5, 0.01, 2.5, -0.3, 1500},
        {0.002, -0.001, -0.004, 0.0005, 3.5},
    };
    for (const auto& c : cases) {
        // 99.0 fills every entry, so an untouched k[4] stays detectable.
        std::vector<double> k(5, 99.0);
        Module1::ResolSyst(c.y0, c.s0, c.y1, c.s1, c.L, k);
        auto v = [&](double x) { return ((k[0] * x + k[1]) * x + k[2]) * x + k[3]; };
        auto dv = [&](double x) { return (3 * k[0] * x + 2 * k[1]) * x + k[2]; };
        // The tolerance grows with the end values and with the slope times L, for lengths up to
        // 1500.
        const double tol = 1e-12 * (1 + std::fabs(c.y1) + std::fabs(c.s1) * c.L);
        EXPECT_NEAR(v(0), c.y0, tol);
        EXPECT_NEAR(dv(0), c.s0, tol);
        EXPECT_NEAR(v(c.L), c.y1, tol);
        EXPECT_NEAR(dv(c.L), c.s1, tol / c.L * 10);
        EXPECT_EQ(k[4], 99.0) << "entries after index 3 are left alone";
        ASSERT_EQ(k.size(), 5u);
    }
    std::vector<double> k(5);
    Module1::ResolSyst(0, 0, 1, 0, 1, k);
    // For values 0 and 1 with flat ends over L = 1, the cubic is -2x^3 + 3x^2.
    EXPECT_EQ(k[0], -2);
    EXPECT_EQ(k[1], 3);
    EXPECT_EQ(k[2], 0);
    EXPECT_EQ(k[3], 0);
    Module1::ResolSyst(1, 2, 3, 2, 1, k);
    EXPECT_EQ(k[0], 0);
    EXPECT_EQ(k[1], 0);
    EXPECT_EQ(k[2], 2);
    EXPECT_EQ(k[3], 1);
    // Hand result on L = 2: v = -x^3/4 + 3x^2/4.
    Module1::ResolSyst(0, 0, 1, 0, 2, k);
    EXPECT_EQ(k[0], -0.25);
    EXPECT_EQ(k[1], 0.75);
    // Too short an array is grown rather than written past its end.
    std::vector<double> shortOne(2);
    Module1::ResolSyst(0, 0, 1, 0, 1, shortOne);
    ASSERT_EQ(shortOne.size(), 4u);
    EXPECT_EQ(shortOne[0], -2);
}

} // namespace
