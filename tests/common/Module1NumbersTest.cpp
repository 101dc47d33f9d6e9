// Typed-number checks and number formats, under both decimal separators.
#include "common/Module1.h"
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Writes every '.' of a text expected under '.' as the given separator.
std::string withSep(std::string s, char sep)
{
    // The copy is edited and returned, so the caller's literal is untouched; under a '.' separator
    // the text comes back as it was, and under ',' "12.5" becomes "12,5".
    for (char& c : s)
        if (c == '.')
            c = sep;
    return s;
}

// Each TEST_P of this fixture runs twice, once per separator listed in INSTANTIATE_TEST_SUITE_P
// below, so every expected text has to be built with withSep rather than written with a fixed
// mark.
class Module1Numbers : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override
    {
        // The recording platform is told which separator to report before the settings are reset.
        // TearDown resets them again, so a digit setting changed by one test cannot leak into the
        // next.
        rec.separator = GetParam();
        Module1::ResetSettings();
    }
    void TearDown() override { Module1::ResetSettings(); }
    char sep() const { return GetParam(); }
    // The tests read rec.beeps, rec.messages and rec.log to check whether a routine beeped or
    // showed text.
    platform::ScopedRecordingPlatform rec;
};

// One typed text given to CheckFloat: whether it is accepted and what it is rewritten to.
struct FloatCase {
    const char* typed;
    bool accepted;
    // The result is converted with withSep before comparing. A nullptr means an accepted text
    // stays exactly as typed, as with "1e5".
    const char* result; // written with '.', nullptr = unchanged
};

// Only ' ' counts as a space and is removed, so " 1 000,25 " becomes "1000.25", while tabs and
// no-break spaces are refused. Both '.' and ',' are taken as the decimal mark and rewritten to the
// run's separator. Unfinished forms such as "-", ".", "1e-" or "++5" are accepted. Two marks, a
// second exponent, a trailing sign or a letter other than e/E refuses the text.
const FloatCase floatCases[] = {
    {"12,5", true, "12.5"},
    {"12.5", true, "12.5"},
    {" 1 000,25 ", true, "1000.25"},
    {"-3.5", true, "-3.5"},
    {"+3.5", true, "+3.5"},
    {".5", true, ".5"},
    {"5.", true, "5."},
    {"1e5", true, nullptr},
    {"1E5", true, nullptr},
    {"2.5e-3", true, "2.5e-3"},
    {"2.5E+3", true, "2.5E+3"},
    {"1e -5", true, "1e-5"},
    {"1e2.5", true, "1e2.5"},
    {"-e5", true, nullptr},
    {"-.", true, "-."},
    {"-", true, nullptr},
    {".", true, "."},
    {"1e-", true, nullptr},
    {"1e+", true, nullptr},
    {"++5", true, nullptr},
    {"+-5", true, nullptr},
    {"+ 5", true, "+5"},
    {"", false, nullptr},
    {"   ", false, nullptr},
    {"+", false, nullptr},
    {"1e", false, nullptr},
    {"1e ", false, nullptr},
    {"e5", false, nullptr},
    {"+e5", false, nullptr},
    {"1.2.3", false, nullptr},
    {"1,2.3", false, nullptr},
    {"1e5e2", false, nullptr},
    {"--5", false, nullptr},
    {"5-", false, nullptr},
    {"1e5-", false, nullptr},
    {"1e++5", false, nullptr},
    {"12a", false, nullptr},
    {"1_000", false, nullptr},
    {"1\t000", false, nullptr},
    {"\t1", false, nullptr},
    {"1\xC2\xA0"
     "000",
     false, nullptr}, // a no-break space is no space
};

TEST_P(Module1Numbers, CheckFloatAcceptsRewritesOrRefusesEveryTypedForm)
{
    for (const auto& c : floatCases) {
        std::string text = c.typed;
        // CheckFloat edits text in place: an accepted text is normalised, and a refused one must
        // come back unchanged.
        bool ok = Module1::CheckFloat(text);
        EXPECT_EQ(ok, c.accepted) << "typed '" << c.typed << "'";
        if (c.accepted) {
            // For "12,5" under the ',' run, result "12.5" becomes "12,5", the same text that
            // "12.5" is rewritten to.
            std::string expected = withSep(c.result ? c.result : c.typed, sep());
            EXPECT_EQ(text, expected) << "typed '" << c.typed << "'";
        } else {
            EXPECT_EQ(text, c.typed) << "a refused text stays as typed";
        }
    }
    // Neither accepting nor refusing any of these texts beeps or shows a message.
    EXPECT_EQ(rec.beeps, 0);
    EXPECT_TRUE(rec.messages.empty());
}

// Only digits and spaces are accepted. Spaces are removed and leading zeros kept, and an empty or
// all-space text gives "". Any sign, mark, exponent or tab refuses the text as typed.
TEST_P(Module1Numbers, CheckIntKeepsDigitsOnly)
{
    const struct {
        const char* typed;
        bool accepted;
        const char* result;
    } cases[] = {
        {"12", true, "12"},      {" 1 2 ", true, "12"},   {"", true, ""},           {"   ", true, ""},
        {"007", true, "007"},    {"-3", false, nullptr},  {"+3", false, nullptr},   {"1.5", false, nullptr},
        {"1,5", false, nullptr}, {"1e3", false, nullptr}, {"1\t2", false, nullptr},
    };
    for (const auto& c : cases) {
        std::string text = c.typed;
        EXPECT_EQ(Module1::CheckInt(text), c.accepted) << c.typed;
        // Refused cases have a nullptr result, so the ternary compares them with the typed text
        // instead.
        EXPECT_EQ(text, c.accepted ? c.result : c.typed) << c.typed;
    }
}

// prefNbDigitDeci sets the count of decimals, with halves going away from zero ("-7.13" for
// -7.125). With 0 decimals the mark still ends the text ("13."). prefNbDigitEntier does not cut
// the integer part: 123456789.5 keeps nine integer digits under a setting of 8.
TEST_P(Module1Numbers, FormatNumFollowsTheDigitSettings)
{
    const struct {
        std::int64_t entier, deci;
        double value;
        const char* expected;
    } cases[] = {
        {8, 3, 3.14159, "3.142"},
        {8, 3, -2, "-2.000"},
        {8, 3, 0, "0.000"},
        {8, 3, 0.0004, "0.000"},
        {8, 3, 123456789.5, "123456789.500"},
        {8, 3, 1234.5678, "1234.568"},
        {8, 3, 1e6, "1000000.000"}, // no group separators
        {8, 3, -0.25, "-0.250"},
        {8, 0, 12.6, "13."},
        {8, 0, 0, "0."},
        {1, 3, 2.5, "2.500"},
        {2, 2, -7.125, "-7.13"},
        {3, 1, 0.06, "0.1"},
    };
    for (const auto& c : cases) {
        // The settings are assigned case by case inside the loop, and the fixture's TearDown
        // resets them afterwards.
        Module1::prefNbDigitEntier = c.entier;
        Module1::prefNbDigitDeci = c.deci;
        EXPECT_EQ(Module1::FormatNum(c.value), withSep(c.expected, sep()))
            << c.value << " with " << c.entier << "," << c.deci;
    }
}

// "#" gives an empty text when the value rounds to zero, "00" pads to at least two digits, and
// "-0.000" writes three decimals with a '-' only when the rounded result is negative. The count of
// '#' never limits the integer digits: 1e20 is written in full.
TEST_P(Module1Numbers, FormatWritesPatternsAsTheProgramUsesThem)
{
    const struct {
        double value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {0, "#", ""},
        {0.4, "#", ""},
        {5, "#", "5"},
        {59, "#", "59"},
        {12345, "#", "12345"},
        {8, "00", "08"},
        {12, "00", "12"},
        {105, "00", "105"},
        {3.14159, "-0.000", "3.142"},
        {-3.14159, "-0.000", "-3.142"},
        {-1.5, "-######0.000", "-1.500"},
        {123456789012.5, "-######0.000", "123456789012.500"},
        {0.5, "-######0", "1"}, // rounded to a whole number, the half goes up
        {-0.0001, "-0.000", "0.000"}, // a negative rounding to zero shows no sign
        {2.0, "-0.", "2."},
        // Halves round away from zero on the number as typed.
        {0.15, "-0.0", "0.2"},
        {2.675, "-0.00", "2.68"},
        {-2.675, "-0.00", "-2.68"},
        {9.9995, "-0.000", "10.000"},
        {999.5, "-0", "1000"},
        {0.95, "#", "1"},
        {-0.0, "-0.000", "0.000"},
        {1e20, "-######0.000", "100000000000000000000.000"},
        {1.5e-300, "-0.000", "0.000"},
    };
    // Rounding follows the decimal text of the value, so 2.675, stored just below 2.675, still
    // gives "2.68", and 9.9995 carries to "10.000".
    for (const auto& c : cases)
        EXPECT_EQ(Module1::Format(c.value, c.pattern), withSep(c.expected, sep()))
            << c.value << " with '" << c.pattern << "'";
}

// In every case shown, the two leading characters give the width and equal the length of the
// pattern after them, as "12" for "-######0.000". A negative decimal count still gives two
// decimals.
TEST_P(Module1Numbers, MadeFormatColAndFormatCell)
{
    EXPECT_EQ(Module1::MadeFormatCol(8, 3), "12-######0.000");
    EXPECT_EQ(Module1::MadeFormatCol(8, 0), "08-######0");
    EXPECT_EQ(Module1::MadeFormatCol(12, 3), "16-##########0.000");
    EXPECT_EQ(Module1::MadeFormatCol(4, 3), "09-###0.000");
    EXPECT_EQ(Module1::MadeFormatCol(8, -1), "11-######0.00");
    EXPECT_EQ(Module1::MadeFormatCol(-3, -7), "08-###0.00");

    const std::string p = "-######0.000";
    // "3.142" is 5 characters, so 7 spaces right-align it in 12.
    EXPECT_EQ(Module1::FormatCell(3.14159, 12, p), "       " + withSep("3.142", sep()));
    // Too wide: the exponential form, then '#' where not even that fits.
    EXPECT_EQ(Module1::FormatCell(123456789012.5, 12, p), withSep("1.234568e+11", sep()));
    // Even the shortest exponential form of -1.5 needs 6 characters, so a width of 4 is filled
    // with '#'.
    EXPECT_EQ(Module1::FormatCell(-1.5, 4, p), "####");
    EXPECT_EQ(Module1::FormatCell(-1.5, 12, p), "      " + withSep("-1.500", sep()));
    // A width of zero or less gives an empty text.
    EXPECT_EQ(Module1::FormatCell(42.0, 0, p), "");
    EXPECT_EQ(Module1::FormatCell(42.0, -3, p), "");
    // Wider than 27 spaces plus the text: all 27 spaces and the text.
    EXPECT_EQ(Module1::FormatCell(1.0, 40, "-0"), std::string(27, ' ') + "1");
    // The format code of a column drives its cells: width then pattern.
    std::string code = Module1::MadeFormatCol(8, 3);
    // A column code is split as the program's cells use it: "12" as the width and the rest as the
    // pattern.
    std::string cell = Module1::FormatCell(-98.7654, std::stoi(code.substr(0, 2)), code.substr(2));
    EXPECT_EQ(cell, "     " + withSep("-98.765", sep()));
    // "-98.765" is 7 characters, so 5 leading spaces fill exactly the 12 of the column.
    EXPECT_EQ(cell.size(), 12u);
}

// A cell text read back: its value, the step of its last digit, and whether
// it is written in exponential form.
struct Relu {
    // False when the text is not a plain number, as with "inf", "nan" or a '#' fill.
    bool lu = false;
    double valeur = 0;
    // The step of the last shown digit: "1.234568e+11" has 6 decimals and exponent 11, giving 1e5.
    double pas = 0;
    bool exponentielle = false;
    // The number of digits after the mark in the mantissa only, not counting the exponent.
    std::size_t decimales = 0;
};

Relu relit(std::string texte, char sep)
{
    Relu r;
    // Leading padding is dropped and the run's separator is turned back into '.', so strtod reads
    // both runs alike.
    texte.erase(0, texte.find_first_not_of(' '));
    for (char& c : texte)
        if (c == sep)
            c = '.';
    // Only characters of a fixed-point or exponential number may remain; strtod must then consume
    // the whole text, or lu stays false.
    if (texte.empty() || texte.find_first_not_of("-0123456789.e+") != std::string::npos)
        return r;
    char* fin = nullptr;
    r.valeur = std::strtod(texte.c_str(), &fin);
    if (fin != texte.c_str() + texte.size())
        return r;
    const std::size_t e = texte.find('e');
    r.exponentielle = e != std::string::npos;
    const std::string mantisse = texte.substr(0, e);
    const std::size_t point = mantisse.find('.');
    r.decimales = point == std::string::npos ? 0 : mantisse.size() - point - 1;
    // For "-1.23457e+09", stoi reads "+09" as 9; with 5 decimals the step is 10^(9-5) = 1e4.
    const int exposant = r.exponentielle ? std::stoi(texte.substr(e + 1)) : 0;
    r.pas = std::pow(10.0, exposant - static_cast<int>(r.decimales));
    r.lu = true;
    return r;
}

// The shortest exponential text of a value: its sign, one digit and its
// exponent, "-1e+300".
std::size_t plusCourte(double x)
{
    const double a = std::fabs(x);
    // A magnitude of 9.5e99 or more rounds to a single digit as 1e+100, and a nonzero one below
    // 1e-99 has an exponent of -100 or less; both need three exponent digits.
    const bool troisChiffres = a >= 9.5e99 || (a != 0 && a < 1e-99);
    // For -1e300 this gives 1 + 1 + 5 = 7, the length of "-1e+300"; for 0 it gives 5, as "0e+00".
    return (x < 0 ? 1u : 0u) + 1u + (troisChiffres ? 5u : 4u);
}

TEST_P(Module1Numbers, ACellTextAlwaysReadsAsItsNumber)
{
    // Hand-checked cells of the default 12-character column.
    const std::string p = "-######0.000";
    const struct {
        double value;
        std::int64_t width;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {123450000, 12, "-######0.000", "1.234500e+08"}, // a steel stress in Pa
        {-1234567890, 12, "-######0.000", "-1.23457e+09"},
        {123468516.111, 12, "-######0.000", "1.234685e+08"},
        {12345678.5, 12, "-######0.000", "12345678.500"}, // just fits: as always
        {-1234567.5, 12, "-######0.000", "-1234567.500"},
        {-12345678.5, 12, "-######0.000", "-1.23457e+07"},
        {99999999.9996, 12, "-######0.000", "1.000000e+08"}, // rounding makes it too wide
        {-1e300, 12, "-######0.000", "-1.0000e+300"},
        {9.9999996e99, 12, "-######0.000", "1.00000e+100"}, // the carry lengthens the exponent
        {1e15, 12, "-######0.000", "1.000000e+15"},
        {123456, 5, "-###0", "1e+05"},
        {-123456, 5, "-###0", "#####"},
        {-123456, 6, "-###0", "-1e+05"},
        {-1e300, 6, "-###0", "######"},
        {-1e300, 7, "-####0", "-1e+300"},
        {-1.5, 4, "-######0.000", "####"},
        {std::numeric_limits<double>::infinity(), 12, p.c_str(), "         inf"},
        {-std::numeric_limits<double>::infinity(), 12, p.c_str(), "        -inf"},
        {std::numeric_limits<double>::quiet_NaN(), 12, p.c_str(), "         nan"},
        {-std::numeric_limits<double>::infinity(), 3, "-0", "###"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::FormatCell(c.value, c.width, c.pattern), withSep(c.expected, sep()))
            << c.value << " in " << c.width << " with '" << c.pattern << "'";

    // Every column the tables make, 5 to 20 characters wide, with values that
    // just fit, just do not (also once rounded), and far too wide ones, of
    // either sign.
    const double partout[] = {1e15,    -1e15,   1e300, -1e300, 123450000,    -123468516.111, -1234567890,
                              3.14159, -0.0004, 0,     -0.0,   9.9999996e99, -7.5e-200};
    int colonnes = 0;
    for (std::int64_t n = 5; n <= 15; ++n) {
        for (std::int64_t d : {0, 1, 3, 5}) {
            const std::string code = Module1::MadeFormatCol(n, d);
            const std::int64_t w = std::stoi(code.substr(0, 2));
            if (w > 20)
                continue;
            ++colonnes;
            const std::string motif = code.substr(2);
            // For n = 8, 1e8 has nine digits while 1e8 - 1 has eight, so each pair straddles the
            // limit; the negative values use haut / 10 to leave room for the '-'.
            const double haut = std::pow(10.0, static_cast<double>(n)); // n digits fit, sign included
            // demi is half a step of the last decimal, 0.0005 for d = 3. Taking 0.8 of it rounds
            // up to haut and becomes too wide only once rounded, while taking 1.2 of it rounds
            // down and still fits.
            const double demi = 0.5 * std::pow(10.0, -static_cast<double>(d));
            std::vector<double> valeurs = {
                haut - 1,         haut,       haut - demi * 0.8,         haut - demi * 1.2,
                -(haut / 10 - 1), -haut / 10, -(haut / 10 - demi * 0.8), -(haut / 10 - demi * 1.2)};
            valeurs.insert(valeurs.end(), std::begin(partout), std::end(partout));
            for (const double x : valeurs) {
                SCOPED_TRACE(::testing::Message() << x << " in '" << code << "'");
                const std::string texte = Module1::FormatCell(x, w, motif);
                // Whichever branch FormatCell takes, the cell is exactly the column width.
                ASSERT_EQ(texte.size(), static_cast<std::size_t>(w)) << texte;
                const std::string entier = Module1::Format(x, motif);
                // Format's full text is the reference: when it fits, FormatCell must give that
                // text right-aligned.
                if (entier.size() <= static_cast<std::size_t>(w)) {
                    // The whole number fits: right-aligned, as it always was.
                    EXPECT_EQ(texte, std::string(static_cast<std::size_t>(w) - entier.size(), ' ') + entier);
                    continue;
                }
                if (texte == std::string(static_cast<std::size_t>(w), '#')) {
                    // The '#' fill is allowed only when even one digit with its exponent is wider
                    // than the column.
                    EXPECT_GT(plusCourte(x), static_cast<std::size_t>(w)) << "the fill only where nothing fits";
                    continue;
                }
                const Relu r = relit(texte, sep());
                ASSERT_TRUE(r.lu) << texte;
                EXPECT_TRUE(r.exponentielle) << texte;
                // The value read back must lie within half a step of its last digit from x, so the
                // exponential text is correctly rounded; the tiny relative slack covers the double
                // arithmetic of relit.
                EXPECT_LE(std::fabs(r.valeur - x), 0.5 * r.pas * (1 + 1e-9)) << texte;
                EXPECT_EQ(r.valeur < 0, x < 0) << texte;
                // As many digits as the width holds: one more would not fit.
                const std::size_t court = texte.size() - texte.find_first_not_of(' ');
                // One more digit costs one character, or two when the mantissa has no decimals
                // ("1e+05" would become "1.0e+05"), and the result must then overflow w.
                EXPECT_GT(court + (r.decimales == 0 ? 2 : 1), static_cast<std::size_t>(w)) << texte;
                // Below 1e99 the exponent has two digits, so in 12 characters a signed
                // "-1.23457e+09" always fits, giving at least 5 decimals.
                if (w >= 12 && std::fabs(x) < 1e99) { // 6 significant digits at least in 12
                    EXPECT_GE(r.decimales, 5u) << texte;
                }
            }
        }
    }
    // The widths are n for d = 0 and n + d + 1 otherwise, so only d = 5 with n = 15 (21 wide) is
    // skipped, leaving 11 + 11 + 11 + 10 = 43 columns.
    EXPECT_EQ(colonnes, 43);
}

TEST_P(Module1Numbers, TheEditFieldShowsTheWholeNumber)
{
    const std::string p = "-######0.000";
    // Unlike FormatCell, FormatCellChamp does not cut the text to the width: all 15 characters of
    // the whole number stay.
    EXPECT_EQ(Module1::FormatCellChamp(-1234567890, 12, p), withSep("-1234567890.000", sep()));
    EXPECT_EQ(Module1::FormatCellChamp(123450000, 12, p), withSep("123450000.000", sep()));
    EXPECT_EQ(Module1::FormatCellChamp(3.14159, 12, p), withSep("3.142", sep()));
    EXPECT_EQ(Module1::FormatCellChamp(1e20, 12, p), withSep("100000000000000000000.000", sep()));
    // Past 27 characters, the exponential form with the digits the number has.
    EXPECT_EQ(Module1::FormatCellChamp(-1.2345e300, 12, p), withSep("-1.2345e+300", sep()));
    // 1e308 has one significant digit, so no mantissa decimals and no separator appear, and no
    // withSep is needed.
    EXPECT_EQ(Module1::FormatCellChamp(1e308, 12, p), "1e+308");
    EXPECT_EQ(Module1::FormatCellChamp(std::numeric_limits<double>::infinity(), 12, p), "inf");
    // As with FormatCell, a width of zero gives an empty text.
    EXPECT_EQ(Module1::FormatCellChamp(5, 0, p), "");
    // A column wider than 27 shows as much.
    EXPECT_EQ(Module1::FormatCellChamp(1e26, 40, p), withSep("100000000000000000000000000.000", sep()));
}

// A proportional font, in pixels: narrow signs and separators, a wide '#'.
double pixels(const std::string& s)
{
    // Digits are 7 px, '.' and ',' 3 px, '-' 4 px and '#' 9 px, and everything else, such as 'e',
    // '+' or letters, 6.5 px. The same function is passed to FormatPlace and used to check its
    // results.
    double w = 0;
    for (const char c : s)
        w += (c >= '0' && c <= '9') ? 7 : c == '.' || c == ',' ? 3 : c == '-' ? 4 : c == '#' ? 9 : 6.5;
    return w;
}

// FormatPlace measures candidate texts with the function it is given. It keeps Format's whole text
// when that fits, else an exponential form with as many digits as fit, else as many '#' as fit,
// which may be none.
TEST_P(Module1Numbers, ARoomInPixelsShowsTheNumberWholeOrInExponentialForm)
{
    const std::string p = "-######0.000";
    const double valeurs[] = {3.14159, -2.5, 123468516.111, -1234567890,      1e15, 1000000000000000.4, -9.9999996e99,
                              1e-300,  0,    -1e300,        75001875046876.17};
    for (const double place : {20.0, 30.0, 38.0, 45.0, 60.0, 74.0, 95.0, 120.0}) {
        for (const double x : valeurs) {
            SCOPED_TRACE(::testing::Message() << x << " in " << place << " px");
            const std::string texte = Module1::FormatPlace(x, p, place, pixels);
            // Whatever the branch, the result never measures more than the room.
            EXPECT_LE(pixels(texte), place) << texte;
            const std::string entier = Module1::Format(x, p);
            if (pixels(entier) <= place) {
                EXPECT_EQ(texte, entier);
                continue;
            }
            // An empty text counts as a fill of zero '#'.
            if (texte.empty() || texte.find_first_not_of('#') == std::string::npos) {
                // Not even one digit and the exponent fit; as many '#' as fit.
                const std::size_t signe = x < 0 ? 1 : 0;
                // The shortest exponential form is rebuilt with zeros as its digits, e.g.
                // "-1e+300" as "-1e+000", which has the same width under this font, and it must
                // not fit.
                EXPECT_GT(pixels((signe ? "-" : "") + std::string("1e+") + std::string(plusCourte(x) - signe - 3, '0')),
                          place);
                EXPECT_GT(pixels(texte + "#"), place);
                continue;
            }
            const Relu r = relit(texte, sep());
            ASSERT_TRUE(r.lu) << texte;
            ASSERT_TRUE(r.exponentielle) << texte;
            EXPECT_LE(std::fabs(r.valeur - x), 0.5 * r.pas * (1 + 1e-9)) << texte;
            EXPECT_EQ(r.valeur < 0, x < 0) << texte;
            // One digit more would not fit.
            const std::size_t e = texte.find('e');
            // Builds the text with one more mantissa digit: a mark and a "0" when there were no
            // decimals, else a "0" before the 'e'; it must be too wide.
            const std::string plus = r.decimales == 0 ? texte.substr(0, e) + sep() + "0" + texte.substr(e)
                                                      : texte.substr(0, e) + "0" + texte.substr(e);
            EXPECT_GT(pixels(plus), place) << texte;
        }
    }
    // 8 digits, the point, "e" and "+" take 72 px of 74.
    EXPECT_EQ(Module1::FormatPlace(123468516.111, p, 74, pixels), withSep("1.23469e+08", sep()));
    // Not even one '#' (9 px) fits in 3 px, so the text is empty.
    EXPECT_EQ(Module1::FormatPlace(-1, p, 3, pixels), "");
    // "nan" measures 19.5 px and fits in 30.
    EXPECT_EQ(Module1::FormatPlace(std::nan(""), p, 30, pixels), "nan");
    // "-inf" measures 23.5 px, over 20, so it falls back to two '#' (18 px).
    EXPECT_EQ(Module1::FormatPlace(-std::numeric_limits<double>::infinity(), p, 20, pixels), "##");
}

// Runs each Module1Numbers test under '.' and ',', named with Point and Comma.
INSTANTIATE_TEST_SUITE_P(Separators, Module1Numbers, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

// Runs once, without the fixture, so it resets the settings itself and creates its own recording
// platform only after the clamping checks.
TEST(Module1Numbers, DigitSettingsAreClampedWhereverSet)
{
    Module1::ResetSettings();
    EXPECT_EQ(Module1::prefNbDigitEntier, 0); // before the preferences are read
    EXPECT_EQ(Module1::prefNbDigitDeci, 0);
    Module1::prefNbDigitEntier = 1000000;
    Module1::prefNbDigitDeci = 1000000;
    // Assignments clamp the integer digits to 1..20 and the decimal digits to 0..12, while
    // ResetSettings sets both to 0, below the clamp's minimum.
    EXPECT_EQ(Module1::prefNbDigitEntier, 20);
    EXPECT_EQ(Module1::prefNbDigitDeci, 12);
    // The widest pattern stays small: "-" + 18 "#" + "0." + 12 "0".
    platform::ScopedRecordingPlatform rec;
    // With 12 decimals, the formatted 1.0 carries twelve zeros.
    EXPECT_EQ(Module1::FormatNum(1.0), "1.000000000000");
    // MadeFormatCol(24, 12) gives a width of 24 + 12 + 1 = 37, still two digits in the code.
    EXPECT_EQ(Module1::MadeFormatCol(Module1::prefNbDigitEntier + 4, Module1::prefNbDigitDeci).substr(0, 2), "37");
    Module1::prefNbDigitEntier = -5;
    Module1::prefNbDigitDeci = -1;
    EXPECT_EQ(Module1::prefNbDigitEntier, 1);
    EXPECT_EQ(Module1::prefNbDigitDeci, 0);
    Module1::prefNbDigitEntier = 8;
    Module1::prefNbDigitDeci = 3;
    EXPECT_EQ(Module1::prefNbDigitEntier, 8);
    EXPECT_EQ(Module1::prefNbDigitDeci, 3);
    // Arithmetic on the setting and copies of out-of-range values clamp too.
    Module1::prefNbDigitEntier = Module1::prefNbDigitEntier + 30;
    // 8 + 30 = 38 is stored as 20.
    EXPECT_EQ(Module1::prefNbDigitEntier, 20);
    Module1::prefNbDigitDeci = Module1::DigitDeci{99};
    EXPECT_EQ(Module1::prefNbDigitDeci, 12);
    Module1::ResetSettings();
    // ResetSettings goes back to 0, a value that no assignment can produce.
    EXPECT_EQ(Module1::prefNbDigitEntier, 0);
}

// The cases agree with rounding both values to the nearest multiple of 1e-10: 4e-11 and 6e-11 fall
// on 0 and 1e-10 and differ, while 2.6e-10 and 3.4e-10 both fall on 3e-10. A NaN is never close,
// not even to itself.
TEST_P(Module1Numbers, IsDbleProcheUsesAFixedGrid)
{
    const struct {
        double a, b;
        bool same;
    } cases[] = {
        {1, 1, true},
        {0.1 + 0.2, 0.3, true},
        {1e-11, 0, true},
        {-4e-11, 0, true},
        {4e-11, 6e-11, false},
        {2.6e-10, 3.4e-10, true},
        {1, 1.0000001, false},
        {1, 1 + 1e-12, true},
        {-1, 1, false},
        {1e300, 1e300, true},
        {std::nan(""), std::nan(""), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Module1::isDbleProche(c.a, c.b), c.same) << c.a << " " << c.b;
        // Each pair is also checked with its arguments swapped.
        EXPECT_EQ(Module1::isDbleProche(c.b, c.a), c.same) << "symmetric";
    }
}

// The cases count 60 ticks a second: 223260 ticks are 3721 s, shown as "1 h 2 m 1 s", and 59 ticks
// truncate to 0 s. Zero fields are left blank. Anything past 999 h 59 m 59 s shows that maximum,
// and negative counts show all blanks.
TEST_P(Module1Numbers, DureeTicks2hms)
{
    const struct {
        std::int64_t ticks;
        const char* text;
    } cases[] = {
        {0, " h  m  s"},
        {59, " h  m  s"},
        {150, " h  m 2 s"},
        {3600, " h 1 m  s"},
        {3659, " h 1 m  s"},
        {3660, " h 1 m 1 s"},
        {223260, "1 h 2 m 1 s"},
        {216000, "1 h  m  s"},
        {5400000, "25 h  m  s"},
        // The longest time the time fields show, and what lies beyond it.
        {(1000LL * 3600 - 1) * 60 + 59, "999 h 59 m 59 s"},
        {1000LL * 3600 * 60, "999 h 59 m 59 s"},
        {std::numeric_limits<std::int64_t>::max(), "999 h 59 m 59 s"},
        {-1, " h  m  s"},
        {std::numeric_limits<std::int64_t>::min(), " h  m  s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::DureeTicks2hms(c.ticks), c.text) << c.ticks;
}

TEST(Module1Numbers, ChiffreIsOneDigit)
{
    // Only a one-character string holding '0'..'9' is a digit; longer strings such as "12" are
    // refused.
    for (char c = '0'; c <= '9'; ++c)
        EXPECT_TRUE(Module1::Chiffre(std::string(1, c)));
    for (const char* s : {"", "a", "/", ":", " ", "12", "-"})
        EXPECT_FALSE(Module1::Chiffre(s)) << s;
}

// Reuses the separator fixture so the conversion tests also run under both marks; they get their
// own instantiation below.
class Module1Conversion : public Module1Numbers {};

// Reading keeps the longest leading number: "1e-" gives 1 and "1e2.5" gives 100. Texts with no
// leading number give 0, and an out-of-range result, inf or nan also gives 0, so the value is
// always finite.
TEST_P(Module1Conversion, TextToNumReadsTheCheckedForms)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5},
        {"-3.5", -3.5},
        {"+3.5", 3.5},
        {".5", 0.5},
        {"5.", 5},
        {"1e5", 1e5},
        {"2.5E-3", 2.5e-3},
        {"-.5", -0.5},
        {"1000.25", 1000.25},
        // Texts that CheckFloat accepts without a complete number.
        {"-", 0},
        {".", 0},
        {"-.", 0},
        {"1e-", 1},
        {"1e+", 1},
        {"1e2.5", 100},
        {"++5", 0},
        {"+-5", 0},
        {"-e5", 0},
        {"", 0},
        // Outside the typed forms: never an infinity or a NaN.
        {"1e999", 0},
        {"-1e999", 0},
        {"1e-999", 0},
        {"inf", 0},
        {"nan", 0},
        {"abc", 0},
    };
    for (const auto& c : cases) {
        // The texts are written with '.' and converted to the run's separator before reading.
        double v = Module1::TextToNum(withSep(c.text, sep()));
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_TRUE(std::isfinite(v));
    }
    // Whatever the user's separator, a point is read as the decimal mark.
    EXPECT_EQ(Module1::TextToNum("0.25"), 0.25);
}

// NumToText must give back the exact double when read by TextToNum, with no grouping, no spaces
// and only the run's mark, and in a form CheckFloat keeps unchanged.
TEST_P(Module1Conversion, PlainTextRoundTripsEveryDoubleWithoutGrouping)
{
    std::vector<double> values = {
        0.0,
        -0.0,
        1.0,
        -1.0,
        0.1,
        0.3,
        0.1 + 0.2,
        1.0 / 3.0,
        200000.0,
        1e6,
        1234567.0,
        123456789012345678.0,
        1e21,
        1e-7,
        2.5e-3,
        -7.6518e-5,
        3.280833436679587,
        DBL_MAX,
        -DBL_MAX,
        DBL_MIN,
        5e-324,
        std::nextafter(1.0, 2.0),
    };
    // A fixed seed gives the same 20000 bit patterns on every run; random 64-bit words spread over
    // all exponents, including subnormals.
    std::mt19937_64 gen(12345);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bits = gen();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d))
            values.push_back(d);
    }
    for (double v : values) {
        std::string t = Module1::NumToText(v);
        double back = Module1::TextToNum(t);
        // Comparing bytes tells -0.0 from 0.0, so the sign of zero must survive the round trip.
        ASSERT_EQ(std::memcmp(&back, &v, sizeof v), 0) << t;
        ASSERT_EQ(t.find(sep() == '.' ? ',' : '.'), std::string::npos) << t;
        ASSERT_EQ(t.find(' '), std::string::npos) << t;
        // The plain form passes the typed-number check unchanged.
        std::string checked = t;
        ASSERT_TRUE(Module1::CheckFloat(checked)) << t;
        ASSERT_EQ(checked, t);
    }
    // Whole numbers are written with no mark, no fraction and no exponent.
    EXPECT_EQ(Module1::NumToText(200000.0), "200000");
    EXPECT_EQ(Module1::NumToText(1234567.0), "1234567");
    EXPECT_EQ(Module1::NumToText(0.1), withSep("0.1", sep()));
    EXPECT_EQ(Module1::NumToText(-2.5), withSep("-2.5", sep()));
}

INSTANTIATE_TEST_SUITE_P(Separators, Module1Conversion, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

} // namespace
