// New and Open: File > New for each problem type, File > Open for good files
// of each type code, an unknown code, truncated and unreadable files, and a
// document given on the command line.
#include "tests/app/AppTestSupport.h"
#include "elements/ProblemFactory.h"
#include "data/ProblemTypes.h"
#include "data/BinaryWriter.h"
#include "model/ElemFin.h"
#include "data/cArray.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

// Writes problem as a data file at path.
void writeDocument(const QString& path, ElemFin& problem)
{
    // The path goes through QFile::encodeName so a non-ASCII name reaches the file QFile would
    // open; out is closed when it leaves scope, after PutTo has written through the writer.
    std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary | std::ios::trunc);
    BinaryWriter writer(out);
    problem.PutTo(writer);
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array rather than failing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT_TRUE in a void helper returns only from the helper; the caller goes on after a failed
    // open.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A new problem of code, set up with its example.
std::shared_ptr<ElemFin> example(std::int64_t code)
{
    // ByCode's result is dereferenced unchecked, so code must be a known type; iElemFin fills the
    // new problem with its example.
    auto p = ProblemFactory::Make(*ProblemTypes::ByCode(code));
    p->iElemFin();
    return p;
}

QList<std::int64_t> allCodes()
{
    QList<std::int64_t> codes;
    // Codes in the order ProblemTypes::All gives them.
    for (const auto& t : ProblemTypes::All())
        codes << t.code;
    return codes;
}

class DocumentsTest : public ::testing::Test {
protected:
    // Every test starts with no document window, an empty recorder and fixed unit and window
    // preferences, so values left by another test cannot reach the checks.
    void SetUp() override
    {
        apptest::startedApp();
        apptest::closeDocuments();
        apptest::recorder().clear();
        Module1::PrefUniteF = "N";
        Module1::PrefUniteLg = "mm";
        Module1::PrefWindowLeft = 40;
        Module1::PrefWindowTop = 60;
        Module1::PrefWindowWidth = 420;
        Module1::PrefWindowHeight = 380;
    }
    void TearDown() override
    {
        apptest::closeDocuments();
        // Cleared so a later File > Open does not reuse this test's path.
        Capplication::SetOpenChooser({});
    }
    QString file(const QString& name) { return dir.filePath(name); }

    // A temporary folder per test; its files go with the fixture.
    QTemporaryDir dir;
};

TEST_F(DocumentsTest, NewGivesAnUntitledWindowWithTheTypesExample)
{
    // Titles are paired with types by position, so this list must follow the order of
    // ProblemTypes::All.
    const char* titles[] = {"Bars 2D",        "Bars 3D",
                            "Beams 2D",       "Beams 3D",
                            "Plane Stresses", "Plane Deformations",
                            "Board flexion",  "Solid of revolution"};
    int i = 0;
    for (const auto& type : ProblemTypes::All()) {
        SCOPED_TRACE(type.className);
        const char* title = titles[i++];
        apptest::recorder().clear();
        const auto before = apptest::documentWindows();
        // The menu item is the path under test; newDocument gives null unless exactly one window
        // appeared.
        Menu::Shared().Choose(type.item);
        Fenetre1* w = apptest::newDocument(before);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(apptest::recorder().messages.empty());
        EXPECT_EQ(w->windowTitle(), "Untitled");
        EXPECT_TRUE(w->myFile.isEmpty());
        ASSERT_TRUE(w->itsContents);
        const ElemFin& p = *w->itsContents;
        EXPECT_EQ(p.TypePb, type.code);
        EXPECT_EQ(p.TitrePb, title);
        EXPECT_FALSE(p.bModif);
        EXPECT_FALSE(p.bCalcul);
        EXPECT_GT(p.NNTu, 0);
        // Compared by pointer: the table shown is the problem's own cCORGu object.
        EXPECT_EQ(w->BoundTable(), p.cCORGu);
        EXPECT_EQ(w->BoundTable()->quoi, 1);
        EXPECT_TRUE(ctl(*w).tfDureeCalcul->text().isEmpty());
        // A new document window opens at left 20, top 50, at its smallest
        // size (700 x 500 for its contents), whatever the last window
        // closed left in the settings.
        EXPECT_EQ(w->geometry().topLeft(), QPoint(20, 50));
        EXPECT_EQ(w->size(), w->minimumSize());
        ASSERT_NE(w->centralWidget(), nullptr);
        EXPECT_EQ(w->centralWidget()->size(), QSize(700, 500));
        apptest::shoot(w, QString("new-") + type.className);
    }
}

TEST_F(DocumentsTest, OpenReadsAGoodFileOfEachAvailableType)
{
    for (std::int64_t code : allCodes()) {
        SCOPED_TRACE(code);
        auto original = example(code);
        ASSERT_TRUE(original);
        // Cell value 1234.5 and units ton and m differ from the example and from the N and mm
        // preferences set after writing, so finding them after the open proves they came from the
        // file.
        original->cCORGu->Put(1, 1, 1234.5);
        original->UniteF = "ton";
        original->UniteLg = "m";
        const QString path = file(QString("type%1.dat").arg(code));
        writeDocument(path, *original);
        Module1::PrefUniteF = "N";
        Module1::PrefUniteLg = "mm";

        apptest::recorder().clear();
        // The chooser returns path instead of asking the user; _FileOpen_Action is expected to
        // return false.
        Capplication::SetOpenChooser([path] { return path; });
        const auto before = apptest::documentWindows();
        EXPECT_FALSE(App()._FileOpen_Action());
        EXPECT_TRUE(apptest::recorder().messages.empty());
        Fenetre1* w = apptest::newDocument(before);
        ASSERT_TRUE(w && w->itsContents);
        EXPECT_EQ(w->windowTitle(), QFileInfo(path).fileName());
        // myFile keeps the absolute path while the title shows only the file name.
        EXPECT_EQ(w->myFile, QFileInfo(path).absoluteFilePath());
        EXPECT_EQ(w->itsContents->TypePb, code);
        EXPECT_DOUBLE_EQ(w->itsContents->cCORGu->Get(1, 1), 1234.5);
        EXPECT_EQ(w->itsContents->NNTu, original->NNTu);
        EXPECT_EQ(w->itsContents->TitrePb, original->TitrePb);
        EXPECT_FALSE(w->itsContents->bModif);
        EXPECT_FALSE(w->itsContents->bCalcul);
        EXPECT_EQ(w->BoundTable(), w->itsContents->cCORGu);
        EXPECT_TRUE(ctl(*w).tfDureeCalcul->text().isEmpty());
        // The document has its file's units, and the next new document too.
        EXPECT_EQ(w->itsContents->UniteF, "ton");
        EXPECT_EQ(w->itsContents->UniteLg, "m");
        EXPECT_EQ(ctl(*w).UniteMaille->text(), "m");
        EXPECT_EQ(Module1::PrefUniteF, "ton");
        EXPECT_EQ(Module1::PrefUniteLg, "m");
    }
}

TEST_F(DocumentsTest, AFileWithResultsShowsItsSolvingTime)
{
    // Type 12 is used because its example solves: CalculSysteme must return 1 and set bCalcul.
    auto solved = example(12);
    ASSERT_TRUE(solved);
    solved->PrefVerifData = 0;
    ASSERT_EQ(solved->CalculSysteme(), 1);
    ASSERT_TRUE(solved->bCalcul);
    // 3723 s times 60 stores 223380, which must show as 1 h 2 m 3 s, so the value counts sixtieths
    // of a second.
    solved->TempsCalcul = (1 * 3600 + 2 * 60 + 3) * 60; // 1 h 2 m 3 s
    const QString path = file("solved.dat");
    writeDocument(path, *solved);

    apptest::recorder().clear();
    Fenetre1* w = App().OpenDocument(path);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->itsContents->bCalcul);
    EXPECT_FALSE(w->itsContents->bModif);
    EXPECT_EQ(ctl(*w).tfDureeCalcul->text(), "1 h 2 m 3 s");
    // The cursor must be back to the arrow after the open.
    EXPECT_EQ(apptest::recorder().cursor, platform::Cursor::Arrow);
}

TEST_F(DocumentsTest, UnknownTypeCodesAreRefused)
{
    auto good = example(12);
    const QString goodPath = file("good.dat");
    writeDocument(goodPath, *good);
    const QByteArray bytes = bytesOf(goodPath);
    // Each code overwrites the first four bytes high byte first: -1 gives ff ff ff ff, 0x7fffffff
    // gives 7f ff ff ff. Each must give one message, one beep and no new window.
    for (std::int32_t code : {0, 11, 14, 21, 51, 99, -1, 0x7fffffff}) {
        SCOPED_TRACE(code);
        QByteArray changed = bytes;
        const auto u = static_cast<std::uint32_t>(code);
        changed[0] = char(u >> 24);
        changed[1] = char(u >> 16);
        changed[2] = char(u >> 8);
        changed[3] = char(u);
        const QString path = file("unknown.dat");
        writeBytes(path, changed);
        apptest::recorder().clear();
        const auto before = apptest::documentWindows().size();
        // The route for documents handed over by the system; it returns nothing, so results are
        // read from the recorder and the window list.
        App().Event_DocumentOpened(path);
        EXPECT_EQ(apptest::documentWindows().size(), before);
        ASSERT_EQ(apptest::recorder().messages.size(), 1u);
        EXPECT_EQ(apptest::recorder().messages[0], "Error unforeseen by the programmer.");
        EXPECT_EQ(apptest::recorder().beeps, 1);
    }
}

TEST_F(DocumentsTest, ATruncatedFileShowsTheReadersMessageAndLosesNothing)
{
    // A document already open, with its own units.
    Module1::PrefUniteF = "lbf";
    Module1::PrefUniteLg = "in";
    // An open document of type 13 with cell 77 and units lbf and in; every failed open below must
    // leave it, its data and the unit preferences as they were.
    Fenetre1* open = App().NewDocument(13);
    ASSERT_NE(open, nullptr);
    std::shared_ptr<ElemFin> openProblem = open->itsContents;
    openProblem->cCORGu->Put(1, 1, 77.0);

    auto good = example(12);
    good->PrefVerifData = 0;
    ASSERT_EQ(good->CalculSysteme(), 1);
    const QString goodPath = file("full.dat");
    writeDocument(goodPath, *good);
    const QByteArray bytes = bytesOf(goodPath);
    // Over 200 bytes keeps the cut lengths below distinct and ordered, the last ones well past
    // 100.
    ASSERT_GT(bytes.size(), 200);
    const std::string damaged = Capplication::DamagedFileMessage();
    EXPECT_FALSE(damaged.empty());

    // Empty, within the four-byte type code, just past it, mid-file and near the end: each must
    // give exactly DamagedFileMessage and no new window.
    for (qsizetype length : {qsizetype(0), qsizetype(2), qsizetype(4), qsizetype(7), qsizetype(8), qsizetype(100),
                             bytes.size() / 2, bytes.size() - 9, bytes.size() - 1}) {
        SCOPED_TRACE(length);
        const QString path = file("cut.dat");
        writeBytes(path, bytes.left(length));
        apptest::recorder().clear();
        EXPECT_EQ(App().OpenDocument(path), nullptr);
        ASSERT_EQ(apptest::recorder().messages.size(), 1u);
        EXPECT_EQ(apptest::recorder().messages[0], damaged);
        EXPECT_EQ(apptest::documentWindows().size(), 1);
        // Same shared_ptr: the open window's problem was not replaced by a partly read one.
        EXPECT_EQ(open->itsContents, openProblem);
        EXPECT_DOUBLE_EQ(openProblem->cCORGu->Get(1, 1), 77.0);
        EXPECT_EQ(Module1::PrefUniteF, "lbf");
        EXPECT_EQ(Module1::PrefUniteLg, "in");
    }
}

// Files of each type, with and without results where the type solves its
// example, each with a few bytes overwritten at places drawn by one fixed
// sequence run through the types in turn; by type code.
const std::map<std::int64_t, std::vector<QByteArray>>& damagedFiles()
{
    // Built once, on first call, and reused by every parameter instance in the process.
    static const auto files = [] {
        std::map<std::int64_t, std::vector<QByteArray>> m;
        QTemporaryDir work;
        const QString base = work.filePath("base.dat");
        // A fixed seed gives the same damaged files on every run, so a failure can be reproduced.
        std::uint32_t seed = 12345;
        auto next = [&seed] {
            // Advances seed one linear congruential step modulo 2^32 and returns its top 24 bits.
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        for (std::int64_t code : allCodes()) {
            std::vector<QByteArray> originals;
            auto plain = example(code);
            writeDocument(base, *plain);
            originals.push_back(bytesOf(base));
            auto solved = example(code);
            solved->PrefVerifData = 0;
            // The solved file is added only when solving succeeds, so a type gives 100 or 200
            // variants.
            if (solved->CalculSysteme() == 1 && solved->bCalcul) {
                writeDocument(base, *solved);
                originals.push_back(bytesOf(base));
            }
            for (const QByteArray& original : originals) {
                for (int trial = 0; trial < 100; ++trial) {
                    QByteArray bytes = original;
                    // One to four changed bytes per variant.
                    const int changes = 1 + static_cast<int>(next() % 4);
                    for (int c = 0; c < changes; ++c) {
                        // Past the type code, so that the class's own reader runs.
                        const auto at =
                            4 + static_cast<qsizetype>(next() % static_cast<std::uint32_t>(bytes.size() - 4));
                        // Half the time a further drawn byte, otherwise 0xff; the extra next()
                        // call shifts every later draw.
                        bytes[at] = static_cast<char>(next() % 2 ? next() : 0xff);
                    }
                    m[code].push_back(bytes);
                }
            }
        }
        return m;
    }();
    return files;
}

// Per problem type, so that ctest runs the types side by side.
class DamagedBytes : public DocumentsTest, public ::testing::WithParamInterface<std::int64_t> {};

TEST_P(DamagedBytes, NeverBreakTheOpen)
{
    // The open either gives a document or shows one message, and never
    // leaves a half-made window.
    const auto& variants = damagedFiles().at(GetParam());
    // At least the 100 variants of the plain file.
    ASSERT_GE(variants.size(), 100u);
    for (const QByteArray& bytes : variants) {
        const QString path = file("damaged.dat");
        writeBytes(path, bytes);
        apptest::recorder().clear();
        Fenetre1* w = App().OpenDocument(path);
        if (w) {
            EXPECT_TRUE(w->itsContents);
            EXPECT_EQ(apptest::documentWindows().size(), 1);
            // Closed so the next variant again starts from no window.
            apptest::closeDocuments();
        } else {
            EXPECT_EQ(apptest::recorder().messages.size(), 1u);
            EXPECT_TRUE(apptest::documentWindows().isEmpty());
        }
    }
}

// One instance per type, named after its className so each shows apart in the results.
INSTANTIATE_TEST_SUITE_P(EveryType, DamagedBytes, ::testing::Values(12, 13, 22, 23, 31, 32, 41, 52),
                         [](const ::testing::TestParamInfo<std::int64_t>& info) {
                             return std::string(ProblemTypes::ByCode(info.param)->className);
                         });

TEST_F(DocumentsTest, AFileThatCannotBeOpenedShowsAMessage)
{
    // A missing file and a folder must each fail with one message containing cannot be opened.
    for (const QString& path : {file("nothing-here.dat"), dir.path()}) {
        apptest::recorder().clear();
        EXPECT_EQ(App().OpenDocument(path), nullptr);
        ASSERT_EQ(apptest::recorder().messages.size(), 1u);
        EXPECT_NE(apptest::recorder().messages[0].find("cannot be opened"), std::string::npos);
        EXPECT_TRUE(apptest::documentWindows().isEmpty());
    }
}

TEST_F(DocumentsTest, OpeningTheSameFileTwiceGivesTwoDocuments)
{
    auto good = example(12);
    const QString path = file("twice.dat");
    writeDocument(path, *good);
    Fenetre1* a = App().OpenDocument(path);
    Fenetre1* b = App().OpenDocument(path);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Separate problem objects: a change in one document must not show in the other.
    EXPECT_NE(a->itsContents, b->itsContents);
    a->itsContents->cCORGu->Put(1, 1, 5.0);
    EXPECT_NE(b->itsContents->cCORGu->Get(1, 1), 5.0);
}

TEST_F(DocumentsTest, CancelledOpenDialogDoesNothing)
{
    // An empty path from the chooser, and one handed to Event_DocumentOpened, must both do nothing
    // and show no message.
    Capplication::SetOpenChooser([] { return QString(); });
    EXPECT_FALSE(App()._FileOpen_Action());
    App().Event_DocumentOpened(QString());
    EXPECT_TRUE(apptest::documentWindows().isEmpty());
    EXPECT_TRUE(apptest::recorder().messages.empty());
}

TEST_F(DocumentsTest, ADocumentFromTheSystemEndsAsOneFromTheOpenDialog)
{
    auto good = example(13);
    good->cCORGu->Put(2, 2, 42.0);
    const QString path = file("system.dat");
    writeDocument(path, *good);
    App().Event_DocumentOpened(path);
    ASSERT_EQ(apptest::documentWindows().size(), 1);
    Fenetre1* a = apptest::documentWindows()[0];
    Capplication::SetOpenChooser([path] { return path; });
    Menu::Shared().Choose("FileOpen");
    // The same file through both routes must give matching title, path, type, data and modified
    // flag.
    Fenetre1* b = apptest::newDocument({a});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->windowTitle(), b->windowTitle());
    EXPECT_EQ(a->myFile, b->myFile);
    EXPECT_EQ(a->itsContents->TypePb, b->itsContents->TypePb);
    EXPECT_DOUBLE_EQ(b->itsContents->cCORGu->Get(2, 2), 42.0);
    EXPECT_EQ(a->itsContents->bModif, b->itsContents->bModif);
}

TEST_F(DocumentsTest, ADocumentOnTheCommandLineOpensAfterThePreferences)
{
    const QString prefs = PrefsFile::Path();
    // Removed and written anew so Begin reads exactly these lines.
    QFile::remove(prefs);
    {
        QFile f(prefs);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Left 30, top 40, height 540, width 750: on the 800 x 600 test
        // screen, and larger than the window's smallest size.
        f.write("30\n40\n540\n750\n80\n50\n380\n459\nN\nmm\n8\n3\n");
    }
    auto good = example(12);
    const QString path = file("start.dat");
    writeDocument(path, *good);
    // Must fit the screen, or the window system could move the window and the geometry check would
    // fail for other reasons.
    ASSERT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(QRect(30, 40, 750, 540)));
    // Clears the loaded settings so Begin reads them from the file just written, then opens the
    // document.
    Module1::ResetSettings();
    Startup::Begin({path});
    ASSERT_EQ(apptest::documentWindows().size(), 1);
    Fenetre1* w = apptest::documentWindows()[0];
    // An opened document keeps the placement that the settings gave.
    EXPECT_EQ(w->geometry(), QRect(30, 40, 750, 540));
    // The material table is already loaded when the document opens.
    EXPECT_EQ(Module1::materialCaract.at(0).at(0), "16");
    EXPECT_EQ(w->windowTitle(), "start.dat");
    // Started with a document, the menu window stays hidden.
    EXPECT_FALSE(App().MenuWindow()->isVisible());
    // Removed so later tests start without these preferences.
    QFile::remove(prefs);
}

} // namespace
