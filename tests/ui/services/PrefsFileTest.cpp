// The preferences file: missing, complete, short, garbled and off-screen
// placements, read into the settings and written back.
#include "tests/app/AppTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fields follow the twelve lines of the file, as current() maps them: main window left, top,
// height, width, then the same four for the graphique window, then the force unit, length unit,
// digits and decimals. The defaulted == lets EXPECT_EQ compare whole snapshots.
struct Settings {
    std::int64_t wl, wt, wh, ww, gl, gt, gh, gw;
    std::string force, length;
    std::int64_t digits, decimals;
    bool operator==(const Settings&) const = default;
};

// Quotes around the units make trailing spaces visible in failure messages.
std::ostream& operator<<(std::ostream& os, const Settings& s)
{
    return os << s.wl << " " << s.wt << " " << s.wh << " " << s.ww << " " << s.gl << " " << s.gt << " " << s.gh << " "
              << s.gw << " '" << s.force << "' '" << s.length << "' " << s.digits << " " << s.decimals;
}

// Takes a snapshot of the Module1 globals in file-line order.
Settings current()
{
    using namespace Module1;
    return {PrefWindowLeft,    PrefWindowTop,    PrefWindowHeight,    PrefWindowWidth,
            PrefGraphiqueLeft, PrefGraphiqueTop, PrefGraphiqueHeight, PrefGraphiqueWidth,
            PrefUniteF,        PrefUniteLg,      prefNbDigitEntier,   prefNbDigitDeci};
}

// The settings after ResetSettings and after reading a missing file; Write gives them back as the
// text in the first test.
const Settings kDefaults{20, 50, 418, 418, 80, 50, 380, 459, "N", "mm", 8, 3};

// A 1920 x 1080 main screen whose area for windows starts below a 25-pixel
// panel.
PrefsFile::Screens oneScreen(QRect area = QRect(0, 25, 1920, 1055)) { return {area, {area}}; }

class PrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings are globals shared by every test, so each test starts from the defaults and
        // leaves them behind (TearDown).
        Module1::ResetSettings();
        // The file lives in the fixture's temporary folder, which is removed with the fixture.
        path = dir.filePath("Quarnel prefs");
    }
    void TearDown() override { Module1::ResetSettings(); }

    void writeFile(const QByteArray& content)
    {
        QFile f(path);
        // A failed ASSERT in this helper returns only from the helper; the test goes on and reads
        // whatever is there.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray readFile()
    {
        QFile f(path);
        // An unreadable file gives empty bytes, so the comparisons fail visibly.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    Settings readWith(const QByteArray& content, const PrefsFile::Screens& screens = oneScreen())
    {
        writeFile(content);
        PrefsFile::Read(path, screens);
        return current();
    }

    QTemporaryDir dir;
    QString path;
};

// A missing file gives 8 digits and 3 decimals, unlike an empty or short file, which gives 5 and
// 0.
TEST_F(PrefsFileTest, MissingFileGivesTheDefaultsAndTheyAreWrittenBack)
{
    PrefsFile::Read(path, oneScreen());
    EXPECT_EQ(current(), kDefaults);
    ASSERT_TRUE(PrefsFile::Write(path));
    EXPECT_EQ(readFile(), "20\n50\n418\n418\n80\n50\n380\n459\nN\nmm\n8\n3\n");
}

TEST_F(PrefsFileTest, CompleteFileIsReadAndWrittenUnchanged)
{
    const QByteArray text = "100\n120\n500\n600\n300\n200\n380\n459\nton\nm\n10\n0\n";
    EXPECT_EQ(readWith(text), (Settings{100, 120, 500, 600, 300, 200, 380, 459, "ton", "m", 10, 0}));
    // Removing the file first makes the compared text come from Write alone.
    QFile::remove(path);
    ASSERT_TRUE(PrefsFile::Write(path));
    EXPECT_EQ(readFile(), text);
}

TEST_F(PrefsFileTest, WindowsLineEndsReadAsLines)
{
    // The \r is not kept in any line: the units read as "lbf" and "in", and the numbers parse.
    EXPECT_EQ(readWith("100\r\n120\r\n500\r\n600\r\n300\r\n200\r\n380\r\n459\r\nlbf\r\nin\r\n9\r\n4\r\n"),
              (Settings{100, 120, 500, 600, 300, 200, 380, 459, "lbf", "in", 9, 4}));
}

// One line of an otherwise complete file replaced, and what the settings
// hold after reading.
struct LineCase {
    const char* name;
    int line; // 1..12
    const char* text; // the line's text
    QRect area; // the main screen's available area
    Settings expected;
};

Settings with(Settings s, int line, std::int64_t v)
{
    std::int64_t* fields[] = {&s.wl, &s.wt, &s.wh, &s.ww, &s.gl, &s.gt, &s.gh, &s.gw};
    if (line <= 8)
        *fields[line - 1] = v;
    else if (line == 11)
        s.digits = v;
    else if (line == 12)
        s.decimals = v;
    return s;
}
Settings withUnit(Settings s, int line, std::string v)
{
    (line == 9 ? s.force : s.length) = std::move(v);
    return s;
}

// Every placement lies on kScreen, so replacing one line changes only the field that the case
// names.
const Settings kBase{100, 120, 500, 600, 300, 200, 380, 459, "N", "mm", 8, 3};
const QRect kScreen(0, 0, 1920, 1080);

class PrefsLineTest : public PrefsFileTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(PrefsLineTest, LineReadsAsExpected)
{
    const LineCase& c = GetParam();
    QList<QByteArray> lines = {"100", "120", "500", "600", "300", "200", "380", "459", "N", "mm", "8", "3"};
    lines[c.line - 1] = c.text;
    // join adds no final line end, so one is appended to keep twelve full lines.
    EXPECT_EQ(readWith(lines.join('\n') + '\n', oneScreen(c.area)), c.expected) << c.name;
}

// Worked cases: "-3.7" becomes -3 and stays, because that area starts at y -100; "-40" lies left
// of kScreen and gives the default 20; "9,7" reads as 9; a digit count of 3 becomes 5 and 50
// becomes 20.
INSTANTIATE_TEST_SUITE_P(
    Lines, PrefsLineTest,
    ::testing::Values(
        LineCase{"fraction truncated", 1, "12.9", kScreen, with(kBase, 1, 12)},
        LineCase{"negative fraction truncated toward zero", 2, "-3.7", QRect(0, -100, 1920, 1180), with(kBase, 2, -3)},
        LineCase{"left of the screen: 0 then the default", 1, "-40", kScreen, with(kBase, 1, 20)},
        LineCase{"above the available top: 0 then the default", 2, "10", QRect(0, 25, 1920, 1055), with(kBase, 2, 50)},
        LineCase{"equal to the available left stays", 1, "64", QRect(64, 0, 1856, 1080), with(kBase, 1, 64)},
        LineCase{"view window left of the screen", 5, "-0.5", kScreen, with(kBase, 5, 80)},
        LineCase{"view window above the screen", 6, "-20", kScreen, with(kBase, 6, 50)},
        LineCase{"zero height takes the default", 3, "0", kScreen, with(kBase, 3, 418)},
        LineCase{"empty width takes the default", 8, "", kScreen, with(kBase, 8, 459)},
        LineCase{"decimals 0 stay 0", 12, "0", kScreen, with(kBase, 12, 0)},
        LineCase{"negative decimals give 3", 12, "-2", kScreen, with(kBase, 12, 3)},
        LineCase{"too few digits give 5", 11, "3", kScreen, with(kBase, 11, 5)},
        LineCase{"twelve digits", 11, "12", kScreen, with(kBase, 11, 12)},
        LineCase{"digits past the widest column are clamped", 11, "50", kScreen, with(kBase, 11, 20)},
        LineCase{"decimal comma read too", 11, "9,7", kScreen, with(kBase, 11, 9)},
        LineCase{"letters read as 0", 4, "wide", kScreen, with(kBase, 4, 418)},
        LineCase{"overflowing number read as 0", 4, "1e400", kScreen, with(kBase, 4, 418)},
        LineCase{"not a number read as 0", 3, "nan", kScreen, with(kBase, 3, 418)},
        LineCase{"force unit taken as it is", 9, "lbf", kScreen, withUnit(kBase, 9, "lbf")},
        LineCase{"unknown unit taken as it is", 9, "kN", kScreen, withUnit(kBase, 9, "kN")},
        LineCase{"trailing space kept", 9, "N ", kScreen, withUnit(kBase, 9, "N ")},
        LineCase{"empty length unit gives mm", 10, "", kScreen, withUnit(kBase, 10, "mm")},
        LineCase{"unit with control characters is garbled", 10, "m\x01\x02", kScreen, withUnit(kBase, 10, "mm")},
        LineCase{"unit that is not UTF-8 is garbled", 9, "\xff\xfe", kScreen, withUnit(kBase, 9, "N")},
        LineCase{"overlong unit is garbled", 9, "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN", kScreen,
                 withUnit(kBase, 9, "N")}),
    [](const auto& info) {
        // Parameter names may hold only letters, digits and underscores, so every other character
        // becomes '_'.
        std::string n;
        for (char c : std::string(info.param.name))
            n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });

TEST_F(PrefsFileTest, ShortAndEmptyFilesGiveFiveDigitsAndNoDecimals)
{
    const Settings corrected{20, 50, 418, 418, 80, 50, 380, 459, "N", "mm", 5, 0};
    EXPECT_EQ(readWith(""), corrected);
    Module1::ResetSettings();
    EXPECT_EQ(readWith("100\n120\n500\n600\n300\n200\n380\n459\nton\nm\n"),
              (Settings{100, 120, 500, 600, 300, 200, 380, 459, "ton", "m", 5, 0}));
    Module1::ResetSettings();
    // No line end after the last line.
    EXPECT_EQ(readWith("100\n120"), (Settings{100, 120, 418, 418, 80, 50, 380, 459, "N", "mm", 5, 0}));
}

TEST_F(PrefsFileTest, LinesAfterTheTwelfthAreIgnoredAndNotWrittenBack)
{
    readWith("100\n120\n500\n600\n300\n200\n380\n459\nN\nmm\n8\n3\n77\n88\n");
    EXPECT_EQ(current(), kBase);
    ASSERT_TRUE(PrefsFile::Write(path));
    EXPECT_EQ(readFile().count('\n'), 12);
}

TEST_F(PrefsFileTest, GarbledFileGivesUsableSettings)
{
    QByteArray junk;
    // 7919 is odd, so over each 256 steps the bytes take every value once; the sequence is fixed,
    // so runs repeat.
    for (int i = 0; i < 5000; ++i)
        junk += char((i * 7919 + 13) % 256);
    const Settings s = readWith(junk);
    // Whatever the bytes say, the windows open on the screen, the units are
    // names and the digits are in their range.
    EXPECT_GE(s.wl, 0);
    // 25 is the available top of oneScreen's default area.
    EXPECT_GE(s.wt, 25);
    EXPECT_LE(s.wl + s.ww, 1920);
    EXPECT_LE(s.wt + s.wh, 1080);
    EXPECT_GE(s.ww, PrefsFile::kMinimumSize);
    EXPECT_GE(s.wh, PrefsFile::kMinimumSize);
    EXPECT_LE(s.gl + s.gw, 1920);
    EXPECT_LE(s.gt + s.gh, 1080);
    EXPECT_FALSE(s.force.empty());
    EXPECT_FALSE(s.length.empty());
    EXPECT_GE(s.digits, 5);
    EXPECT_GE(s.decimals, 0);
}

TEST_F(PrefsFileTest, FileThatCannotBeReadGivesCorrectionsOfTheLaunchState)
{
    // A folder in the file's place exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(path));
    PrefsFile::Read(path, oneScreen(kScreen));
    // A read that fails leaves the same 5 digits and 0 decimals as an empty file.
    EXPECT_EQ(current(), (Settings{20, 50, 418, 418, 80, 50, 380, 459, "N", "mm", 5, 0}));
    // Nor can it be written: nothing is written and nothing breaks.
    EXPECT_FALSE(PrefsFile::Write(path));
}

// Traced: left 5000 becomes 1920 - 418 = 1502 and top 4000 becomes 662. The graphique height 3000
// is cut to the screen's 1080, which puts its top at 0. Its width -5 becomes 100, and left 700
// stays because 700 + 100 fits.
TEST_F(PrefsFileTest, PlacementsOffTheScreenAreBroughtOntoIt)
{
    // Far right and below, larger than the screen, and a size of -5.
    EXPECT_EQ(readWith("5000\n4000\n418\n418\n700\n600\n3000\n-5\nN\nmm\n8\n3\n", oneScreen(kScreen)),
              (Settings{1920 - 418, 1080 - 418, 418, 418, 700, 0, 1080, 100, "N", "mm", 8, 3}));
}

TEST_F(PrefsFileTest, WindowOnASecondScreenStaysThere)
{
    // The second screen spans x 1920 to 3200 and y 0 to 1024.
    const QRect right(1920, 0, 1280, 1024);
    const PrefsFile::Screens two{kScreen, {kScreen, right}};
    // The main window fits on the right screen and stays. The graphique window would end at 3100 +
    // 459 = 3559 and 900 + 380 = 1280, so it is moved to 2741 and 644.
    EXPECT_EQ(readWith("2100\n100\n418\n418\n3100\n900\n380\n459\nN\nmm\n8\n3\n", two),
              (Settings{2100, 100, 418, 418, 3200 - 459, 1024 - 380, 380, 459, "N", "mm", 8, 3}));
}

TEST_F(PrefsFileTest, WritingMakesTheFolderAndReplacesTheFileWhole)
{
    const QString nested = dir.filePath("a/b/Quarnel prefs");
    // The nested folders do not exist yet, so the read gives the defaults.
    PrefsFile::Read(nested, oneScreen());
    Module1::PrefUniteF = "ton";
    Module1::PrefWindowLeft = -12;
    ASSERT_TRUE(PrefsFile::Write(nested));
    QFile f(nested);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // -12 is written as it stands: the placement rules apply only to reading.
    EXPECT_EQ(f.readAll(), "-12\n50\n418\n418\n80\n50\n380\n459\nton\nmm\n8\n3\n");
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.filePath("a/b")).entryList(QDir::Files).size(), 1);
}

TEST_F(PrefsFileTest, AUnitNameHoldingALineBreakKeepsTheOtherLinesInPlace)
{
    // Unit names come from documents, and a damaged document can hold any
    // bytes in them. The file must still read back with its numbers.
    PrefsFile::Read(path, oneScreen());
    Module1::PrefUniteF = "to\nn";
    Module1::PrefUniteLg = "m\r";
    Module1::prefNbDigitEntier = 9;
    Module1::prefNbDigitDeci = 4;
    ASSERT_TRUE(PrefsFile::Write(path));
    // Twelve line ends mean that the line breaks inside the units were not written as lines.
    EXPECT_EQ(readFile().count('\n'), 12);
    Module1::ResetSettings();
    PrefsFile::Read(path, oneScreen());
    // The units do not come back; reading gives N and mm in their place, while the digits 9 and 4
    // keep their lines.
    EXPECT_EQ(current(), (Settings{20, 50, 418, 418, 80, 50, 380, 459, "N", "mm", 9, 4}));
}

TEST(PrefsFileLocation, IsTheConfigurationFolderOfTheProgram)
{
    // An empty folder selects the default location. Test mode makes writableLocation give a test
    // folder, so the user's real configuration is not touched.
    PrefsFile::SetFolder({});
    QStandardPaths::setTestModeEnabled(true);
    EXPECT_EQ(PrefsFile::Folder(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    EXPECT_TRUE(PrefsFile::Path().endsWith("/Quarnel prefs"));
    PrefsFile::SetFolder("/some/folder");
    EXPECT_EQ(PrefsFile::Path(), "/some/folder/Quarnel prefs");
    // The folder is reset so later tests use the default location.
    PrefsFile::SetFolder({});
}

} // namespace
