// Table: sizing, row and column editing with their headings, cell texts,
// copies, and the table block of the data file (current and pre-320 forms,
// damaged blocks).
#include "data/BinaryReader.h"
#include "data/BinaryStreamError.h"
#include "data/BinaryWriter.h"
#include "data/cArray.h"
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Cast to the recording platform so tests can read the beep count and choose the decimal
// separator.
platform::RecordingPlatform& recorder() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

using Rows = std::vector<std::vector<double>>;

// Reads every cell, rows and columns counted from 1, through GetFast into nested vectors, so that
// whole tables compare in one EXPECT_EQ.
Rows cellsOf(const cArray& t)
{
    Rows v;
    for (std::int64_t i = 1; i <= t.NbLignes(); ++i) {
        v.emplace_back();
        for (std::int64_t j = 1; j <= t.NbColonnes(); ++j)
            v.back().push_back(t.GetFast(i, j));
    }
    return v;
}

// r rows by c columns, cell (i, j) = 10 i + j; entry j of the lists named
// after j ("T" for the table).
cArray sample(std::int64_t r, std::int64_t c)
{
    cArray t;
    t.iArray(r, c);
    for (std::int64_t i = 1; i <= r; ++i)
        for (std::int64_t j = 1; j <= c; ++j)
            t.Put(i, j, static_cast<double>(10 * i + j));
    // The heading lists have c + 1 entries: entry 0 belongs to the table itself (heading "T",
    // empty format, width 50) and entries 1 to c belong to the columns.
    for (std::int64_t j = 0; j <= c; ++j) {
        t.TitreCol[static_cast<std::size_t>(j)] = j == 0 ? "T" : "t" + std::to_string(j);
        t.FormatCol[static_cast<std::size_t>(j)] = j == 0 ? "" : "10-####0.00";
        t.largCol[static_cast<std::size_t>(j)] = 50 + j;
    }
    // quoi, type and bEditable get values other than the defaults so that tests can see whether
    // editing and copying keep them.
    t.quoi = 4;
    t.type = -7;
    t.bEditable = true;
    return t;
}

std::string blockOf(const cArray& t)
{
    std::ostringstream os;
    BinaryWriter w(os);
    t.PutTo(w);
    return os.str();
}

// Writes v big-endian in width bytes, lowest byte last: be(370, 4) is 00 00 01 72 and be(-1, 4) is
// ff ff ff ff. Shifting the unsigned value keeps the right shift free of sign bits.
std::string be(std::int64_t v, int width)
{
    std::string s(static_cast<std::size_t>(width), '\0');
    for (int k = width - 1; k >= 0; --k) {
        s[static_cast<std::size_t>(k)] = static_cast<char>(static_cast<std::uint64_t>(v) & 0xff);
        v = static_cast<std::int64_t>(static_cast<std::uint64_t>(v) >> 8);
    }
    return s;
}

// A text in the stream's form: one length byte, then the bytes. This is right only for texts
// shorter than 256 bytes.
std::string str(const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; }

// Compares every field the block carries; NbreErreurs is left out and checked separately where it
// matters.
void expectSameTable(const cArray& a, const cArray& b, const std::string& what)
{
    EXPECT_EQ(a.NbLignes(), b.NbLignes()) << what;
    EXPECT_EQ(a.NbColonnes(), b.NbColonnes()) << what;
    EXPECT_EQ(cellsOf(a), cellsOf(b)) << what;
    EXPECT_EQ(a.TitreCol, b.TitreCol) << what;
    EXPECT_EQ(a.FormatCol, b.FormatCol) << what;
    EXPECT_EQ(a.largCol, b.largCol) << what;
    EXPECT_EQ(a.bEditable, b.bEditable) << what;
    EXPECT_EQ(a.quoi, b.quoi) << what;
    EXPECT_EQ(a.type, b.type) << what;
}

// Each test starts with no beeps and '.' as the decimal separator, so cell texts and beep counts
// do not depend on earlier tests.
class Table : public ::testing::Test {
protected:
    void SetUp() override
    {
        recorder().clear();
        recorder().separator = '.';
    }
};

} // namespace

// A new table is 0 × 0 with one heading entry, the table's own. iArray(0, 3) gives three columns
// with four empty headings, formats and zero widths even without rows. SetMatZero clears the cells
// but keeps the headings and quoi.
TEST_F(Table, NewAndSizedTables)
{
    cArray t;
    EXPECT_EQ(t.NbLignes(), 0);
    EXPECT_EQ(t.NbColonnes(), 0);
    EXPECT_EQ(t.quoi, 0);
    EXPECT_EQ(t.type, 0);
    EXPECT_FALSE(t.bEditable);
    EXPECT_EQ(t.TitreCol.size(), 1u);

    t.iArray(0, 3);
    EXPECT_EQ(t.NbLignes(), 0);
    EXPECT_EQ(t.NbColonnes(), 3);
    EXPECT_EQ(t.TitreCol, std::vector<std::string>(4));
    EXPECT_EQ(t.FormatCol, std::vector<std::string>(4));
    EXPECT_EQ(t.largCol, std::vector<std::int64_t>(4, 0));

    cArray s = sample(2, 2);
    s.SetMatZero();
    EXPECT_EQ(cellsOf(s), (Rows{{0, 0}, {0, 0}}));
    EXPECT_EQ(s.TitreCol[1], "t1");
    EXPECT_EQ(s.quoi, 4);
}

// AddLigne(at) inserts a zero row before row at, for at from 1 to rows + 1, where rows + 1
// appends. SupLigne(at) removes row at, for at from 1 to rows. Any other position leaves the table
// unchanged, and no case beeps.
TEST_F(Table, RowInsertionAndRemoval)
{
    struct Case {
        const char* name;
        std::int64_t rows;
        bool add;
        std::int64_t at;
        Rows expected;
    };
    const Case cases[] = {
        {"add to a table without rows", 0, true, 1, {{0, 0}}},
        {"append", 2, true, 3, {{11, 12}, {21, 22}, {0, 0}}},
        {"add first", 2, true, 1, {{0, 0}, {11, 12}, {21, 22}}},
        {"add in the middle", 3, true, 2, {{11, 12}, {0, 0}, {21, 22}, {31, 32}}},
        {"remove first", 3, false, 1, {{21, 22}, {31, 32}}},
        {"remove last", 3, false, 3, {{11, 12}, {21, 22}}},
        {"remove the only row", 1, false, 1, {}},
        {"add at 0 changes nothing", 2, true, 0, {{11, 12}, {21, 22}}},
        {"add beyond the end changes nothing", 2, true, 4, {{11, 12}, {21, 22}}},
        {"remove beyond the end changes nothing", 2, false, 3, {{11, 12}, {21, 22}}},
        {"remove from a table without rows changes nothing", 0, false, 1, {}},
    };
    for (const Case& c : cases) {
        recorder().clear();
        cArray t = sample(c.rows, 2);
        // The copy taken before the edit lets the test check that headings and widths stay as they
        // were.
        const cArray before = t;
        if (c.add)
            t.AddLigne(c.at);
        else
            t.SupLigne(c.at);
        EXPECT_EQ(cellsOf(t), c.expected) << c.name;
        EXPECT_EQ(t.NbLignes(), static_cast<std::int64_t>(c.expected.size())) << c.name;
        EXPECT_EQ(t.NbColonnes(), 2) << c.name;
        EXPECT_EQ(t.TitreCol, before.TitreCol) << c.name;
        EXPECT_EQ(t.largCol, before.largCol) << c.name;
        EXPECT_EQ(t.quoi, 4) << c.name;
        EXPECT_EQ(recorder().beeps, 0) << c.name;
    }
}

// A column edit moves its heading, format and width with it, and a new column gets an empty
// heading, an empty format and width 0. Entry 0, the table's own, never moves. Adding accepts 1 to
// c + 1 and removing accepts 1 to c; 0 and positions beyond do nothing.
TEST_F(Table, ColumnInsertionAndRemovalMoveTheHeadings)
{
    using Texts = std::vector<std::string>;
    using Widths = std::vector<std::int64_t>;
    struct Case {
        const char* name;
        bool add;
        std::int64_t at;
        Rows cells;
        Texts titles;
        Widths widths;
    };
    const Case cases[] = {
        {"append", true, 4, {{11, 12, 13, 0}, {21, 22, 23, 0}}, {"T", "t1", "t2", "t3", ""}, {50, 51, 52, 53, 0}},
        {"add first", true, 1, {{0, 11, 12, 13}, {0, 21, 22, 23}}, {"T", "", "t1", "t2", "t3"}, {50, 0, 51, 52, 53}},
        {"add second", true, 2, {{11, 0, 12, 13}, {21, 0, 22, 23}}, {"T", "t1", "", "t2", "t3"}, {50, 51, 0, 52, 53}},
        {"remove first", false, 1, {{12, 13}, {22, 23}}, {"T", "t2", "t3"}, {50, 52, 53}},
        {"remove last", false, 3, {{11, 12}, {21, 22}}, {"T", "t1", "t2"}, {50, 51, 52}},
        {"add at 0 changes nothing", true, 0, {{11, 12, 13}, {21, 22, 23}}, {"T", "t1", "t2", "t3"}, {50, 51, 52, 53}},
        {"remove column 0 changes nothing",
         false,
         0,
         {{11, 12, 13}, {21, 22, 23}},
         {"T", "t1", "t2", "t3"},
         {50, 51, 52, 53}},
        {"remove beyond the end changes nothing",
         false,
         4,
         {{11, 12, 13}, {21, 22, 23}},
         {"T", "t1", "t2", "t3"},
         {50, 51, 52, 53}},
    };
    for (const Case& c : cases) {
        cArray t = sample(2, 3);
        if (c.add)
            t.AddColonne(c.at);
        else
            t.SupColonne(c.at);
        EXPECT_EQ(cellsOf(t), c.cells) << c.name;
        EXPECT_EQ(t.NbColonnes(), static_cast<std::int64_t>(c.titles.size()) - 1) << c.name;
        EXPECT_EQ(t.TitreCol, c.titles) << c.name;
        EXPECT_EQ(t.largCol, c.widths) << c.name;
        ASSERT_EQ(t.FormatCol.size(), c.titles.size()) << c.name;
        // Each column that kept a heading kept its format; only the new column has an empty
        // format.
        for (std::size_t j = 1; j < c.titles.size(); ++j)
            EXPECT_EQ(t.FormatCol[j], c.titles[j].empty() ? "" : "10-####0.00") << c.name << " " << j;
        EXPECT_EQ(t.quoi, 4) << c.name;
        EXPECT_TRUE(t.bEditable) << c.name;
    }

    // A table with rows but no columns gets one zero cell in each row when a column is added.
    cArray none = sample(3, 0);
    none.AddColonne(1);
    EXPECT_EQ(cellsOf(none), (Rows{{0}, {0}, {0}}));
    EXPECT_EQ(none.TitreCol, (std::vector<std::string>{"T", ""}));
}

// Raz drops the rows but keeps the column count, headings and quoi, so a row added afterwards has
// the old shape.
TEST_F(Table, RazKeepsTheHeadingsForNewRows)
{
    cArray t = sample(3, 2);
    t.Raz();
    EXPECT_EQ(t.NbLignes(), 0);
    EXPECT_EQ(t.NbColonnes(), 2);
    t.AddLigne(1);
    EXPECT_EQ(cellsOf(t), (Rows{{0, 0}}));
    EXPECT_EQ(t.TitreCol, (std::vector<std::string>{"T", "t1", "t2"}));
    EXPECT_EQ(t.quoi, 4);
}

// Printf formats a cell by its column's code. The number before '-' is the width ("12-######0.000"
// pads 3.142 to 12 characters), and a value that cannot fit, even in exponential form, becomes
// "####". An empty code gives an empty text.
TEST_F(Table, CellTexts)
{
    cArray t;
    t.iArray(1, 3);
    t.Put(1, 1, 3.14159);
    t.Put(1, 2, -1.5);
    t.Put(1, 3, 7);
    t.FormatCol = {"", "12-######0.000", "04-######0.000", ""};
    EXPECT_EQ(t.Printf(1, 1), "       3.142");
    EXPECT_EQ(t.Printf(1, 2), "####"); // too wide, even in exponential form
    EXPECT_EQ(t.PrintfChamp(1, 2), "-1.500"); // the edit field has room
    EXPECT_EQ(t.Printf(1, 3), ""); // empty code: empty text
    // In a room measured in pixels (7 a character here) the room decides,
    // not the column's characters; no padding.
    const Module1::LargeurTexte sept = [](const std::string& s) { return 7.0 * static_cast<double>(s.size()); };
    // At 7 pixels a character, 35 pixels hold exactly the 5 characters of "3.142"; 34 pixels hold
    // fewer, so the text becomes "####".
    EXPECT_EQ(t.PrintfPlace(1, 1, 35, sept), "3.142");
    EXPECT_EQ(t.PrintfPlace(1, 1, 34, sept), "####"); // not even "3e+00"
    // 42 / 7 = 6 characters, enough for "-1.500" although the column's code allows only 4.
    EXPECT_EQ(t.PrintfPlace(1, 2, 42, sept), "-1.500");
    EXPECT_EQ(t.PrintfPlace(1, 3, 100, sept), "");
    EXPECT_EQ(recorder().beeps, 0);

    // Row 2 does not exist: Printf beeps once and formats 0 instead.
    EXPECT_EQ(t.Printf(2, 1), "       0.000"); // outside: beep, then 0
    EXPECT_EQ(recorder().beeps, 1);

    // The decimal separator comes from the platform, so changing it changes the text.
    recorder().separator = ',';
    EXPECT_EQ(t.Printf(1, 1), "       3,142");
}

// CodeWidth reads the leading decimal digits of a code ("08-######0" gives 8, "1x" gives 1); a
// code with no leading digit ("", "x1", "-5") gives 0.
TEST_F(Table, WidthOfAFormatCode)
{
    struct Case {
        std::string code;
        std::int64_t width;
    };
    for (const Case& c : {Case{"", 0}, Case{"5", 5}, Case{"08-######0", 8}, Case{"12-######0.000", 12},
                          Case{"99-#0", 99}, Case{"x1", 0}, Case{"1x", 1}, Case{"-5", 0}})
        EXPECT_EQ(cArray::CodeWidth(c.code), c.width) << '"' << c.code << '"';
}

// Copie of a table takes its size, cells, headings and flags but keeps the target's NbreErreurs (5
// stays 5). The copy shares nothing with the source, so later edits leave the source as it was.
TEST_F(Table, CopyTakesEverythingButTheErrorCount)
{
    const cArray source = sample(2, 4);
    cArray t = sample(1, 1);
    t.NbreErreurs = 5;
    t.Copie(source);
    expectSameTable(t, source, "copy");
    EXPECT_EQ(t.NbreErreurs, 5);
    t.Put(1, 1, -1);
    t.TitreCol[1] = "changed";
    EXPECT_EQ(source.Get(1, 1), 11.0);
    EXPECT_EQ(source.TitreCol[1], "t1");

    // The matrix copy stays: cells only, same size required.
    cArray same = sample(2, 4);
    same.TitreCol[2] = "kept";
    matrice m;
    m.imatrice(2, 4);
    m.Zero();
    // Copying from a matrix of the same size returns 0 and replaces only the cells; the headings
    // stay.
    EXPECT_EQ(same.Copie(m), 0);
    EXPECT_EQ(cellsOf(same), (Rows{{0, 0, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(same.TitreCol[2], "kept");
}

// ---- table block -------------------------------------------------------------------------

TEST_F(Table, BlockLayout)
{
    // A one-cell table whose block is spelled out field by field below.
    cArray t;
    t.iArray(1, 1);
    t.Put(1, 1, 2.0);
    t.TitreCol = {"Nodes", "X"};
    t.FormatCol = {"", "12-#0"};
    t.largCol = {0, 60};
    t.quoi = 1;
    t.type = 3;
    t.bEditable = true;
    // Fields in order: rows, columns and the editable flag as 8-byte integers; then, for entry 0
    // and each column, its format, heading and 8-byte width; then quoi and type; then the cells as
    // 8-byte doubles.
    const std::string expected = be(1, 8) + be(1, 8) + be(1, 8) + str("") + str("Nodes") + be(0, 8) + str("12-#0")
                                 + str("X") + be(60, 8) + be(1, 8) + be(3, 8) + std::string("\x40\0\0\0\0\0\0\0", 8);
    const std::string block = blockOf(t);
    EXPECT_EQ(block, expected);
    // 40 + 10 (c + 1) + the texts + 8 r c
    EXPECT_EQ(block.size(), 40u + 20u + 5u + 5u + 1u + 8u);

    // A new table has one entry with empty texts: 40 + 10 = 50 bytes.
    cArray empty;
    EXPECT_EQ(blockOf(empty).size(), 50u);
}

// GetFrom restores everything PutTo wrote, including -0.0, 1e-300 and a non-ASCII heading. It
// stops exactly at the end of the block, so the trailing "next" stays unread, and NbreErreurs
// stays 2. GetFromFile builds the same table from the same bytes.
TEST_F(Table, BlockRoundTrip)
{
    cArray t = sample(3, 4);
    t.TitreCol[2] = "D\xc3\xa9placement"; // bytes as they are
    t.Put(2, 3, -0.0);
    t.Put(3, 4, 1e-300);
    const std::string block = blockOf(t);
    std::istringstream is(block + "next");
    BinaryReader r(is);
    cArray back;
    back.NbreErreurs = 2;
    back.GetFrom(r);
    expectSameTable(back, t, "GetFrom");
    EXPECT_EQ(back.NbreErreurs, 2);
    EXPECT_EQ(r.position(), static_cast<std::int64_t>(block.size()));

    std::istringstream again(block);
    BinaryReader r2(again);
    cArray viaFile;
    viaFile.GetFromFile(r2);
    expectSameTable(viaFile, t, "GetFromFile");
}

// Readers set below version 320 take every integer of the block in 4 bytes, while the cells stay
// 8-byte doubles. This block holds 1 row, 2 columns, flag 1, three entries, quoi 3, type 9 and two
// cells.
TEST_F(Table, OldBlocksCarry32BitIntegers)
{
    // An empty old block: three integers (12 bytes), two empty texts (2), one width (4), quoi and
    // type (8), 26 bytes in all.
    const std::string empty = be(0, 4) + be(0, 4) + be(0, 4) + str("") + str("") + be(0, 4) + be(0, 4) + be(0, 4);
    EXPECT_EQ(empty.size(), 26u);
    const std::string block = be(1, 4) + be(2, 4) + be(1, 4) + str("") + str("Loads") + be(-1, 4) + str("10-#0")
                              + str("N") + be(40, 4) + str("") + str("Fy") + be(41, 4) + be(3, 4) + be(9, 4)
                              + std::string("\x3f\xf0\0\0\0\0\0\0", 8) + std::string("\xc0\0\0\0\0\0\0\0", 8);
    std::istringstream is(block);
    BinaryReader r(is);
    r.setVersion(310);
    cArray t;
    t.GetFrom(r);
    EXPECT_EQ(cellsOf(t), (Rows{{1, -2}}));
    EXPECT_EQ(t.TitreCol, (std::vector<std::string>{"Loads", "N", "Fy"}));
    EXPECT_EQ(t.FormatCol, (std::vector<std::string>{"", "10-#0", ""}));
    EXPECT_EQ(t.largCol, (std::vector<std::int64_t>{-1, 40, 41}));
    EXPECT_TRUE(t.bEditable);
    EXPECT_EQ(t.quoi, 3);
    EXPECT_EQ(t.type, 9);
    EXPECT_EQ(r.remaining(), 0);

    std::istringstream is2(empty);
    BinaryReader r2(is2);
    // At version 149 the same 4-byte layout applies, and the empty block replaces the whole 2 × 2
    // sample, leaving a single empty heading.
    r2.setVersion(149);
    cArray e = sample(2, 2);
    e.GetFrom(r2);
    EXPECT_EQ(e.NbLignes(), 0);
    EXPECT_EQ(e.NbColonnes(), 0);
    EXPECT_EQ(e.TitreCol, std::vector<std::string>{""});
}

// Only a stored 1 makes the table editable; 0, 2 and -1 clear the flag even though it was set
// before reading.
TEST_F(Table, EditableOnlyWhenTheStoredFlagIsOne)
{
    for (std::int64_t flag : {0, 1, 2, -1}) {
        std::string block = be(0, 8) + be(0, 8) + be(flag, 8) + str("") + str("") + be(0, 8) + be(0, 8) + be(0, 8);
        std::istringstream is(block);
        BinaryReader r(is);
        cArray t;
        t.bEditable = true;
        t.GetFrom(r);
        EXPECT_EQ(t.bEditable, flag == 1) << flag;
    }
}

TEST_F(Table, DamagedBlocksAreRefusedAndLeaveTheTableAlone)
{
    const std::string good = blockOf(sample(2, 3));
    // Every truncation of a good block.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        // Each cut keeps only the first cut bytes; a failed read must throw BinaryStreamError and
        // leave every compared field of the table as it was.
        std::istringstream is(good.substr(0, cut));
        BinaryReader r(is);
        cArray t = sample(1, 1);
        const cArray before = t;
        EXPECT_THROW(t.GetFrom(r), BinaryStreamError) << "cut at " << cut;
        expectSameTable(t, before, "cut at " + std::to_string(cut));
    }
    // Hostile sizes: refused before anything is allocated (a huge request
    // would end in std::bad_alloc, not in the stream's error).
    const std::string tail = std::string(64, '\0');
    struct Case {
        const char* name;
        std::string bytes;
    };
    // For scale: 2^24 columns need at least 10 bytes each (167772160 bytes), and 2^20 rows of 3
    // columns need 25165824 bytes of cells, against the 64 bytes of tail. INT64_MAX columns cannot
    // even be counted with their extra entry 0.
    const Case cases[] = {
        {"negative rows", be(-1, 8) + be(1, 8) + tail},
        {"negative columns", be(1, 8) + be(-1, 8) + tail},
        {"absurd column count", be(0, 8) + be(std::int64_t{1} << 40, 8) + tail},
        {"largest column count", be(0, 8) + be(INT64_MAX, 8) + tail},
        {"column count the bytes cannot hold", be(0, 8) + be(1 << 24, 8) + tail},
        {"absurd row count", be(std::int64_t{1} << 50, 8) + be(2, 8) + tail},
        {"rows the bytes cannot hold", be(1 << 20, 8) + be(3, 8) + tail},
    };
    for (const Case& c : cases) {
        std::istringstream is(c.bytes);
        BinaryReader r(is);
        cArray t = sample(1, 1);
        const cArray before = t;
        EXPECT_THROW(t.GetFrom(r), BinaryStreamError) << c.name;
        expectSameTable(t, before, c.name);
    }
}

// 4000 rounds alternate between table and matrix blocks. Each round overwrites 1 to 4 random
// bytes, every third round also cuts the block to a random length, and every fifth round reads as
// version 310 instead of 370. Only BinaryStreamError may escape.
TEST_F(Table, RandomlyDamagedBlocksNeverCrashOrAllocateWildly)
{
    cArray t = sample(4, 5);
    t.TitreCol[3] = "a longer column title";
    const std::string good = blockOf(t);
    matrice m;
    m.imatrice(3, 4);
    m.Unite();
    std::ostringstream os;
    BinaryWriter w(os);
    m.PutTo(w);
    const std::string goodMatrix = os.str();

    // A fixed seed gives the same damage on every run, so a failure can be reproduced.
    std::mt19937 rng(2024);
    int refused = 0;
    for (int round = 0; round < 4000; ++round) {
        const bool table = round % 2 == 0;
        std::string bytes = table ? good : goodMatrix;
        std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
        const int flips = 1 + round % 4;
        for (int k = 0; k < flips; ++k)
            bytes[at(rng)] = static_cast<char>(rng() & 0xff);
        // at(rng) is below the current size, so the block only ever gets shorter.
        if (round % 3 == 0)
            bytes.resize(at(rng));
        std::istringstream is(bytes);
        BinaryReader r(is);
        r.setVersion(round % 5 == 0 ? 310 : 370);
        try {
            if (table) {
                cArray back;
                back.GetFrom(r);
                // A table that did read must still have one heading per column plus the table's
                // own.
                ASSERT_EQ(back.TitreCol.size(), static_cast<std::size_t>(back.NbColonnes()) + 1);
            } else {
                matrice back;
                back.GetFromFile(r);
            }
        } catch (const BinaryStreamError&) {
            ++refused;
        }
        // Anything else (std::bad_alloc, a crash) fails the test.
    }
    // More than 100 refusals out of 4000 rounds shows that the damage actually reaches the
    // reader's checks.
    EXPECT_GT(refused, 100);
}
