// Reading pasted text into table cells before anything is stored: the grid's
// own copied text, other programs' line ends, empty fields and lines, the
// table's last and hidden columns, unreadable and out-of-range numbers, and
// the cap on lines.
#include "ui/document/CollageTexte.h"

#include "common/Module1.h"
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include <string>
#include <vector>

namespace {

using Cellules = std::vector<std::tuple<std::int64_t, std::int64_t, double>>;

// Flattens the read cells into (line, column, value) tuples in the order Lire stored them, so a
// whole result compares against a case's expected list with one EXPECT_EQ.
Cellules cellules(const CollageTexte& c)
{
    Cellules r;
    for (const auto& x : c.cellules)
        r.emplace_back(x.ligne, x.colonne, x.valeur);
    return r;
}

// Three visible columns, as the grid's width list gives them.
const std::vector<std::int64_t> kTrois = {80, 80, 80, 0};
// A frame's node table: x, y, then a hidden link column.
const std::vector<std::int64_t> kCachee = {98, 98, 0, 0};

// One table case: the text pasted at column c0 and line r0 (the order Lire takes them), the grid's
// column widths, and the cells expected.
struct Cas {
    const char* nom;
    std::string texte;
    std::int64_t c0, r0;
    std::vector<std::int64_t> largeurs;
    Cellules attendu;
};

} // namespace

TEST(CollageTexte, ReadsTextIntoCellsFromTheCurrentCell)
{
    platform::ScopedRecordingPlatform rec;
    // For example, "nothing past the last column" starts at column 2 of kTrois, so only fields 1
    // and 2 are expected, in columns 2 and 3; the zero width after them stores nothing.
    const Cas cas[] = {
        {"the grid's own text", "1\t2.5\t\r-3\t0\t\r", 1, 1, kTrois, {{1, 1, 1}, {1, 2, 2.5}, {2, 1, -3}, {2, 2, 0}}},
        {"at another cell", "1\t2.5\t\r-3\t0\t\r", 2, 4, kTrois, {{4, 2, 1}, {4, 3, 2.5}, {5, 2, -3}, {5, 3, 0}}},
        {"an empty field ends the line", "1\t\t3\r", 1, 1, kTrois, {{1, 1, 1}}},
        {"CR LF line ends", "1\t2\r\n3\t4\r\n", 1, 1, kTrois, {{1, 1, 1}, {1, 2, 2}, {2, 1, 3}, {2, 2, 4}}},
        {"LF only", "7\n8\n", 3, 2, kTrois, {{2, 3, 7}, {3, 3, 8}}},
        {"no final separator", "5\t6", 1, 1, kTrois, {{1, 1, 5}, {1, 2, 6}}},
        {"a leading separator stores nothing", "\r1\t2\r", 1, 1, kTrois, {}},
        {"an empty line ends the paste", "1\r\r2\r", 1, 1, kTrois, {{1, 1, 1}}},
        {"nothing past the last column", "1\t2\t3\t4\t5\r", 2, 1, kTrois, {{1, 2, 1}, {1, 3, 2}}},
        {"nothing into a hidden column", "1\t2\t3\r", 2, 1, kCachee, {{1, 2, 1}}},
        {"spaces around fields", " 1 \t 2,5\r", 1, 1, kTrois, {{1, 1, 1}, {1, 2, 2.5}}},
        {"a line whose first field is empty", "\t9\r4\r", 1, 1, kTrois, {{2, 1, 4}}},
        {"too small reads 0", "1e-400\r", 1, 1, kTrois, {{1, 1, 0}}},
        {"exponents and signs", "+2e3\t-1.5E-1\r", 1, 1, kTrois, {{1, 1, 2000}, {1, 2, -0.15}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const CollageTexte lu = CollageTexte::Lire(c.texte, c.c0, c.r0, c.largeurs, 3);
        EXPECT_TRUE(lu.lisible);
        EXPECT_EQ(cellules(lu), c.attendu);
        // The expected last line is the largest line among the expected cells, and 0 when none are
        // stored, as in the leading-separator case.
        std::int64_t derniere = 0;
        for (const auto& x : c.attendu)
            derniere = std::max(derniere, std::get<0>(x));
        EXPECT_EQ(lu.derniereLigne, derniere);
    }
    // No case beeps, not even those that store nothing.
    EXPECT_EQ(rec.beeps, 0);
}

TEST(CollageTexte, OneUnreadableFieldRefusesTheWholeText)
{
    platform::ScopedRecordingPlatform rec;
    // Each text holds one field that is unreadable or overflows a double; nothing is kept, not
    // even the fields read before it.
    for (const char* texte : {"1\t2\r3\tabc\r", "1e999\r", "-1e400\r", "-\r", ".\r", "nan\r", "inf\r", "1.2.3\r",
                              "1,5,3\r", "2\t3x\r", "1e\r"}) {
        SCOPED_TRACE(texte);
        const CollageTexte lu = CollageTexte::Lire(texte, 1, 1, kTrois, 3);
        EXPECT_FALSE(lu.lisible);
        EXPECT_TRUE(lu.cellules.empty());
        EXPECT_EQ(lu.derniereLigne, 0);
    }
    // A field after the line's end is never read.
    EXPECT_TRUE(CollageTexte::Lire("1\t\tabc\r", 1, 1, kTrois, 3).lisible);
    EXPECT_TRUE(CollageTexte::Lire("1\t2\t3\tabc\r", 1, 1, kTrois, 3).lisible);
}

TEST(CollageTexte, TheNumberOfLinesIsCapped)
{
    platform::ScopedRecordingPlatform rec;
    std::string texte;
    for (std::int64_t i = 0; i < CollageTexte::kMaxLignes + 50; ++i)
        texte += "1\r";
    const CollageTexte lu = CollageTexte::Lire(texte, 1, 1, kTrois, 3);
    EXPECT_TRUE(lu.lisible);
    EXPECT_EQ(static_cast<std::int64_t>(lu.cellules.size()), CollageTexte::kMaxLignes);
    EXPECT_EQ(lu.derniereLigne, CollageTexte::kMaxLignes);
}

TEST(CollageTexte, ReadsNumbersInTheUsersLocale)
{
    platform::ScopedRecordingPlatform rec;
    // Every number must read the same whichever decimal separator the recording platform reports.
    for (char separateur : {'.', ','}) {
        rec.separator = separateur;
        double v = 0;
        ASSERT_TRUE(CollageTexte::LitNombre("1,25", v));
        EXPECT_EQ(v, 1.25);
        ASSERT_TRUE(CollageTexte::LitNombre("1.25", v));
        EXPECT_EQ(v, 1.25);
        // A third, as NumToText prints it, must read back to the very same double.
        ASSERT_TRUE(CollageTexte::LitNombre(Module1::NumToText(1.0 / 3.0), v));
        EXPECT_EQ(v, 1.0 / 3.0);
        ASSERT_TRUE(CollageTexte::LitNombre("-0", v));
        EXPECT_EQ(v, 0.0);
        // "-0" is expected to read as positive zero, not as a signed zero.
        EXPECT_FALSE(std::signbit(v));
        ASSERT_TRUE(CollageTexte::LitNombre("1.7976931348623157e308", v));
        EXPECT_EQ(v, 1.7976931348623157e308);
        // An exponent far beyond any integer range is refused when the mantissa makes the value
        // overflow, but gives 0 when the value shrinks toward zero.
        EXPECT_FALSE(CollageTexte::LitNombre("1.8e308", v));
        EXPECT_FALSE(CollageTexte::LitNombre("0.00001e99999999999999999999", v));
        ASSERT_TRUE(CollageTexte::LitNombre("100000e-99999999999999999999", v));
        EXPECT_EQ(v, 0.0);
    }
}
