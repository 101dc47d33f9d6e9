// The material library: material.csv (good, empty, malformed lines, bad
// numbers, where it is looked up) and the built-in table.
#include "tests/app/AppTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using apptest::recorder;

using Row = std::vector<std::string>;

// Each test gets a fresh temporary folder with two subfolders, "program" and "config", which
// become the library's search folders in that order. Settings are reset on both sides of each test
// so the material table and the separator never carry over from one test to the next.
class MaterialLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::ResetSettings();
        recorder().clear();
        recorder().separator = '.';
        program = dir.filePath("program");
        config = dir.filePath("config");
        QDir().mkpath(program);
        QDir().mkpath(config);
        // Program is listed first, so a material.csv there wins over one in config (see
        // TheProgramsFolderComesBeforeTheConfigurationFolder). Most tests write only to config, so
        // they are found.
        MaterialLibrary::SetSearchFolders({program, config});
    }
    void TearDown() override
    {
        recorder().separator = '.';
        // An empty list brings back the standard folders, as TheWorkingDirectoryIsNeverSearched
        // relies on, so the temporary paths don't outlive the test.
        MaterialLibrary::SetSearchFolders({});
        Module1::ResetSettings();
    }

    // Always writes material.csv, replacing any earlier content in that folder. EXPECT_TRUE is
    // used because gtest's ASSERT_* cannot be used in a function that returns a value.
    QString write(const QString& folder, const QByteArray& content)
    {
        QString path = QDir(folder).filePath("material.csv");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }
    // Loads the library as the application's opening does.
    std::int64_t load()
    {
        // FindFile gives an empty QString when no folder holds the file, and Read then yields 0.
        // Any n <= 0 falls back to the built-in table, so callers see 0 both for "no file" and for
        // "file gave nothing".
        const std::int64_t n = MaterialLibrary::Read(MaterialLibrary::FindFile());
        if (n <= 0)
            MaterialLibrary::LoadBuiltin();
        return n;
    }
    // Row 0 is a header whose first field holds the material count as text, and materials start at
    // row 1. at() turns a missing row into a thrown exception rather than a wild read.
    const Row& row(std::size_t r) { return Module1::materialCaract.at(r); }
    std::string count() { return Module1::materialCaract.at(0).at(0); }

    QTemporaryDir dir;
    QString program, config;
};

TEST_F(MaterialLibraryTest, WithoutAFileTheBuiltInTableIsUsed)
{
    // load() reports 0 materials read, yet the table holds 17 rows: the header plus the 16
    // built-in materials.
    EXPECT_EQ(load(), 0);
    ASSERT_EQ(Module1::materialCaract.size(), 17u);
    EXPECT_EQ(count(), "16");
    EXPECT_EQ(row(1), (Row{"Acier XC10", "Steel C10xx", "216000", "86400", "0.29", "7.80"}));
    EXPECT_EQ(row(11), (Row{"Béton", "Concrete", "27000", "11250", "0.20", "2.20"}));
    EXPECT_EQ(row(12), (Row{"Granit", "Granite", "60000", "23600", "0.27", "2.7012"}));
    EXPECT_EQ(row(13), (Row{"Bois Chêne", "Wood Oak", "10000", "500", "0.4", "0.80"}));
    EXPECT_EQ(row(16), (Row{"Verre", "Glass", "60000", "24000", "0.20", "2.50"}));
    for (std::size_t r = 1; r <= 16; ++r)
        EXPECT_EQ(row(r).size(), 6u);
}

TEST_F(MaterialLibraryTest, TheSixteenBuiltInMaterialsHoldTheirExactTexts)
{
    // French name, English name, E and G in N/mm2, Poisson's ratio, density
    // in kg/dm3, each the exact text of the program's table.
    const Row kTable[16] = {
        {"Acier XC10", "Steel C10xx", "216000", "86400", "0.29", "7.80"},
        {"Acier C45", "Steel C1045", "200000", "80000", "0.24", "7.80"},
        {"Acier 35NCD4", "Steel 35NCD4", "200000", "80000", "0.24", "7.80"},
        {"Fonte grise courante", "Cast Iron (current gray)", "90000", "36000", "0.29", "7.20"},
        {"Alliage AU 4 G", "Alloy AU 4 G", "72000", "28800", "0.32", "2.80"},
        {"Alliage AU 2 GN", "Alloy AU 2 GN", "75000", "30000", "0.34", "2.80"},
        {"Laiton Cu Zn 5", "Brass CU Zn 5", "125000", "50000", "0.38", "8.30"},
        {"Laiton Cu Zn 40", "Brass Cu Zn 40", "105000", "42000", "0.34", "8.30"},
        {"Bronze au beryllium", "Bronzes (with Beryllium)", "130000", "52000", "0.34", "8.25"},
        {"Beryllium", "Beryllium", "300000", "120000", "0.05", "1.85"},
        {"B\xC3\xA9ton", "Concrete", "27000", "11250", "0.20", "2.20"},
        {"Granit", "Granite", "60000", "23600", "0.27", "2.7012"},
        {"Bois Ch\xC3\xAAne", "Wood Oak", "10000", "500", "0.4", "0.80"},
        {"Bois pin Sylvestre", "Wood resinous", "17000", "1000", "0.45", "0.60"},
        {"Plexiglas", "Plexiglass", "2900", "1160", "0.40", "1.80"},
        {"Verre", "Glass", "60000", "24000", "0.20", "2.50"},
    };
    // Called directly, bypassing FindFile, so only the built-in table is checked here.
    MaterialLibrary::LoadBuiltin();
    ASSERT_EQ(Module1::materialCaract.size(), 17u);
    EXPECT_EQ(count(), "16");
    for (std::size_t r = 1; r <= 16; ++r)
        EXPECT_EQ(row(r), kTable[r - 1]) << "row " << r;
}

TEST_F(MaterialLibraryTest, BuiltInNumbersReadTheSameInACommaLocale)
{
    load();
    // The built-in texts are written with '.', and TextToNum must give the same value whichever
    // separator the platform reports.
    for (char separator : {'.', ','}) {
        recorder().separator = separator;
        EXPECT_DOUBLE_EQ(Module1::TextToNum(row(1)[2]), 216000.0);
        EXPECT_DOUBLE_EQ(Module1::TextToNum(row(1)[4]), 0.29);
        EXPECT_DOUBLE_EQ(Module1::TextToNum(row(12)[5]), 2.7012);
        EXPECT_DOUBLE_EQ(Module1::TextToNum(row(13)[4]), 0.4);
    }
}

TEST_F(MaterialLibraryTest, ReadingStopsAtTheFirstEmptyFirstField)
{
    // The blank line stops reading, so Zinc after it is never loaded: count 3, four rows in all.
    write(config, "Acier;Steel;210000;81000;0.3;7.85\n"
                  "Alu;Aluminium;70000;26000;0.33;2.7\n"
                  "Cuivre;Copper;120000;45000;0.34;8.9\n"
                  "\n"
                  "Zinc;Zinc;90000;35000;0.25;7.1\n");
    EXPECT_EQ(load(), 3);
    EXPECT_EQ(count(), "3");
    ASSERT_EQ(Module1::materialCaract.size(), 4u);
    EXPECT_EQ(row(1), (Row{"Acier", "Steel", "210000", "81000", "0.3", "7.85"}));
    EXPECT_EQ(row(3), (Row{"Cuivre", "Copper", "120000", "45000", "0.34", "8.9"}));
}

TEST_F(MaterialLibraryTest, EndOfFileEndsTheList)
{
    // The last line has no line end and is still read as the third material.
    write(config, "A;A;1;1;0.1;1\nB;B;2;2;0.2;2\nC;C;3;3;0.3;3");
    EXPECT_EQ(load(), 3);
    EXPECT_EQ(row(3), (Row{"C", "C", "3", "3", "0.3", "3"}));
}

TEST_F(MaterialLibraryTest, EmptyFilesAndEmptyFirstFieldsGiveTheBuiltInTable)
{
    // Each content yields 0 and the built-in table: an empty file, a blank first line (the valid
    // line after it is never reached), an empty first field, and CRLF-only lines, where the CR
    // alone does not count as a field.
    for (const QByteArray& content : {QByteArray(""), QByteArray("\nA;A;1;1;0.1;1\n"),
                                      QByteArray(";Steel;210000;81000;0.3;7.85\n"), QByteArray("\r\n\r\n")}) {
        write(config, content);
        EXPECT_EQ(load(), 0) << content.toStdString();
        EXPECT_EQ(count(), "16");
        EXPECT_EQ(row(1)[0], "Acier XC10");
    }
}

// One material line and the row it gives.
struct LineCase {
    // Also becomes the test's name after the rewrite at 842.
    const char* name;
    QByteArray line;
    Row expected;
};

class MaterialLineTest : public MaterialLibraryTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(MaterialLineTest, LineGivesItsRow)
{
    // Every row is expected to be the same under both separators. The stored texts therefore do
    // not depend on the platform's separator: "0,2" is stored as "0.2".
    for (char separator : {'.', ','}) {
        recorder().separator = separator;
        // Each case is a terminated line; the CRLF case thereby ends in "\r\n".
        write(config, GetParam().line + "\n");
        ASSERT_EQ(load(), 1) << GetParam().name;
        EXPECT_EQ(row(1), GetParam().expected) << GetParam().name << " with separator " << separator;
    }
}

// Per the expected rows: a number that reads as is keeps its text ("2.1e5" stays). A cleaned one
// is rewritten with '.' and no spaces. Unreadable, non-finite or refused values, and missing
// numeric fields, become "0". A missing English name becomes "". Fields past the sixth are
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Lines, MaterialLineTest,
    ::testing::Values(
        LineCase{
            "header line becomes a material", "French;English;E;G;nu;rho", {"French", "English", "0", "0", "0", "0"}},
        LineCase{"names only", "Acier;Steel", {"Acier", "Steel", "0", "0", "0", "0"}},
        LineCase{"French name only", "Acier", {"Acier", "", "0", "0", "0", "0"}},
        LineCase{
            "decimal comma", "Verre;Glass;60000;24000;0,2;2,5", {"Verre", "Glass", "60000", "24000", "0.2", "2.5"}},
        LineCase{"spaces between digits",
                 "Béton;Concrete;27 000;11 250; 0.2 ;2.2",
                 {"Béton", "Concrete", "27000", "11250", "0.2", "2.2"}},
        LineCase{"exponents", "X;X;2.1e5;8.1E4;3e-1;7.85", {"X", "X", "2.1e5", "8.1E4", "3e-1", "7.85"}},
        LineCase{"letters and spaces only", "X;X;abc;   ;0.3;1", {"X", "X", "0", "0", "0.3", "1"}},
        LineCase{"a sign or a mark alone", "X;X;-;.;+;e5", {"X", "X", "0", "0", "0", "0"}},
        LineCase{"two decimal marks", "X;X;1.2.3;4,5,6;0.3;1", {"X", "X", "0", "0", "0.3", "1"}},
        LineCase{"overflowing number", "X;X;1e999;1000;0.3;1", {"X", "X", "0", "1000", "0.3", "1"}},
        LineCase{"numbers that are not finite", "X;X;inf;nan;-inf;1e400", {"X", "X", "0", "0", "0", "0"}},
        LineCase{"Poisson's ratio of 0.5 refused", "X;X;1000;400;0.5;1", {"X", "X", "1000", "400", "0", "1"}},
        LineCase{"Poisson's ratio above 0.5 refused", "X;X;1000;400;0,7;1", {"X", "X", "1000", "400", "0", "1"}},
        LineCase{
            "Poisson's ratio just below 0.5 kept", "X;X;1000;400;0.499;1", {"X", "X", "1000", "400", "0.499", "1"}},
        LineCase{
            "negative Young's modulus refused", "X;X;-210000;81000;0.3;7.85", {"X", "X", "0", "81000", "0.3", "7.85"}},
        LineCase{"zero shear modulus refused", "X;X;210000;0;0.3;7.85", {"X", "X", "210000", "0", "0.3", "7.85"}},
        LineCase{"seventh field ignored", "A;B;1;2;0.3;4;extra;more", {"A", "B", "1", "2", "0.3", "4"}},
        LineCase{"quotes and spaces of names kept",
                 "\"Acier\"; Steel ;1;1;0.1;1",
                 {"\"Acier\"", " Steel ", "1", "1", "0.1", "1"}},
        LineCase{"Latin-1 file",
                 "B\xe9ton;Concrete;27000;11250;0.2;2.2",
                 {"Béton", "Concrete", "27000", "11250", "0.2", "2.2"}},
        LineCase{"byte-order mark skipped",
                 "\xEF\xBB\xBF"
                 "Acier;Steel;1;1;0.1;1",
                 {"Acier", "Steel", "1", "1", "0.1", "1"}},
        LineCase{"CRLF line end", "Acier;Steel;1;1;0.1;1\r", {"Acier", "Steel", "1", "1", "0.1", "1"}}),
    [](const auto& info) {
        // gtest parameter names may hold only letters, digits and '_', so every other character
        // becomes '_'. For example, "Poisson's ratio of 0.5 refused" becomes
        // "Poisson_s_ratio_of_0_5_refused".
        std::string n;
        for (char c : std::string(info.param.name))
            n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });

TEST_F(MaterialLibraryTest, MalformedFilesNeverBreakTheLibrary)
{
    // Binary junk, carriage-return line ends, a huge line, far too many lines.
    QByteArray junk;
    // The bytes come from a fixed formula of i, so each run reads the same junk. The unsigned
    // multiply wraps modulo 2^32, which is well defined.
    for (int i = 0; i < 20000; ++i)
        junk += char((i * 2654435761u >> 13) % 256);
    // A lone CR ends a line. The empty line between B and C stops reading, giving 2.
    QByteArray crOnly = "A;A;1;1;0.1;1\rB;B;2;2;0.2;2\r\rC;C;3;3;0.3;3\r";
    // The 3 MiB name field must not stop the fields after it from splitting; row(1)[2] checks
    // that.
    QByteArray huge = "A;" + QByteArray(3 * 1024 * 1024, 'x') + ";1;1;0.1;1\n";
    QByteArray many;
    for (int i = 0; i < 3000; ++i)
        many += "M" + QByteArray::number(i) + ";M;1;1;0.1;1\n";

    write(config, junk);
    const std::int64_t n = load();
    EXPECT_GE(n, 0);
    // Junk may parse as some materials or as none. Either way the header count matches what load
    // reported, or 16 for the built-in table.
    EXPECT_EQ(Module1::TextToNum(count()), n > 0 ? n : 16);

    write(config, crOnly);
    EXPECT_EQ(load(), 2);

    write(config, huge);
    EXPECT_EQ(load(), 1);
    EXPECT_EQ(row(1)[2], "1");

    write(config, many);
    // Reading stops at kMostMaterials rows. row(1000) being "M999" shows at least 1000 are kept,
    // in file order.
    EXPECT_EQ(load(), MaterialLibrary::kMostMaterials);
    EXPECT_EQ(count(), std::to_string(MaterialLibrary::kMostMaterials));
    EXPECT_EQ(row(1000)[0], "M999");
}

TEST_F(MaterialLibraryTest, TheProgramsFolderComesBeforeTheConfigurationFolder)
{
    write(config, "Config;Config;1;1;0.1;1\n");
    // With no file in program, FindFile returns the config path. Once program has one, it takes
    // over.
    EXPECT_EQ(MaterialLibrary::FindFile(), QDir(config).filePath("material.csv"));
    load();
    EXPECT_EQ(row(1)[0], "Config");
    write(program, "Program;Program;1;1;0.1;1\n");
    load();
    EXPECT_EQ(row(1)[0], "Program");
}

TEST_F(MaterialLibraryTest, TheWorkingDirectoryIsNeverSearched)
{
    QTemporaryDir elsewhere;
    write(elsewhere.path(), "Here;Here;1;1;0.1;1\n");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    // A material.csv in the current directory is ignored, and load() falls back to the built-in
    // table.
    EXPECT_EQ(MaterialLibrary::FindFile(), QString());
    load();
    EXPECT_EQ(row(1)[0], "Acier XC10");
    // The standard folders name no relative path either.
    MaterialLibrary::SetSearchFolders({});
    for (const QString& folder : MaterialLibrary::SearchFolders())
        EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
    QDir::setCurrent(before);
}

TEST_F(MaterialLibraryTest, TheApplicationLoadsTheLibraryWhenItOpens)
{
    Capplication& app = apptest::startedApp();
    // The folders are set after the application is obtained, so the reads below look only in the
    // temporary folders.
    MaterialLibrary::SetSearchFolders({program, config});
    write(config, "Acier;Steel;210000;81000;0.3;7.85\nAlu;Aluminium;70000;26000;0.33;2.7\n");
    EXPECT_EQ(app.ReadMaterial(), 2);
    // Clearing the settings first shows that Event_Opening itself loads the two materials. After
    // the file is removed, LoadMaterial falls back to the built-in 16.
    Module1::ResetSettings();
    app.Event_Opening();
    EXPECT_EQ(count(), "2");
    QFile::remove(QDir(config).filePath("material.csv"));
    app.LoadMaterial();
    EXPECT_EQ(count(), "16");
}

} // namespace
