// End to end: what the user does after a first solve. A value typed into a
// cell makes the results go (buttons, printout, saved file); the self-weight
// box changes the reactions by the structure's weight; a perimeter meshed
// for plane stress and for a plate, supported and loaded by typing, computes
// to reactions that balance the loads; a damaged file is refused with one
// message and leaves the open documents alone.
#include "tests/app/EndToEndSupport.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

#include <map>

using namespace e2e;

namespace {

class EndToEndEditTest : public EndToEndTest {};

// Tolerance for a number read back from a grid cell. The load-doubling test scales it by the row
// count to bound the rounding of a summed column.
constexpr double kShown = 0.0006;

// The load column of the point-load table that carries the example's load
// (the largest value of row 1), and its value.
std::pair<std::int64_t, double> mainLoad(const Fenetre1& w)
{
    // Column 1 is never chosen because the search starts at column 2. The comparison is strict, so
    // on a tie the earlier column wins. For a row 1 of (2, 0, -1000), best moves from 2 to 3 and
    // the pair is (3, -1000).
    std::int64_t best = 2;
    for (std::int64_t c = 2; c <= columns(w); ++c)
        if (std::fabs(number(w, 1, c)) > std::fabs(number(w, 1, best)))
            best = c;
    return {best, number(w, 1, best)};
}

// The sums of every reaction column as shown (entry c - 2 for column c).
std::vector<double> reactionSums(Fenetre1& w)
{
    // The reactions button binds the reaction table first, so rows and columns below refer to it.
    // Entry 0 is the sum of column 2.
    press(ctl(w).ButReacts);
    std::vector<double> s;
    for (std::int64_t c = 2; c <= columns(w); ++c)
        s.push_back(columnSum(w, c));
    return s;
}

// Returns false both when printing to the PDF fails and when no page contains a displacement
// heading or "von Mises". A true result therefore means results were printed.
bool printsResults(Fenetre1& w, const QString& pdf)
{
    if (!printToPdf(w, pdf))
        return false;
    for (const std::string& p : pdfPages(pdf))
        if (p.find("Displts") != std::string::npos || p.find("von Mises") != std::string::npos)
            return true;
    return false;
}

} // namespace

// Per problem type, so that ctest runs the types side by side.
class ATypedValueAfterASolve : public EndToEndEditTest, public ::testing::WithParamInterface<std::int64_t> {};

TEST_P(ATypedValueAfterASolve, MakesTheResultsGoEverywhere)
{
    const ProblemTypes::Type& t = *ProblemTypes::ByCode(GetParam());
    Fenetre1* w = fileNew(t.code);
    ASSERT_TRUE(w);
    // The first solve gives the reference reaction sums and shows that results are printed while
    // they are valid.
    compute(*w);
    ASSERT_TRUE(w->itsContents->bCalcul);
    const std::vector<double> sums = reactionSums(*w);
    EXPECT_TRUE(printsResults(*w, file("before.pdf")));

    // Every load doubled by typing into its cells.
    press(ctl(*w).ButEditFponct);
    // The main load's column and value are read before any cell is retyped, so the doubling can be
    // checked on that same cell afterwards.
    const auto [c, load] = mainLoad(*w);
    // Column 1 is skipped and zero cells are left alone, so only nonzero loads are retyped.
    // typeInto takes column then row, the reverse of number's row then column.
    for (std::int64_t r = 1; r <= rows(*w); ++r)
        for (std::int64_t j = 2; j <= columns(*w); ++j)
            if (const double f = number(*w, r, j); f != 0)
                typeInto(*w, j, r, QString::number(2 * f));
    EXPECT_NEAR(number(*w, 1, c), 2 * load, kShown);
    // Typing into a cell must clear the computed flag and set the modified flag. Both the three
    // result buttons and the printout follow that flag.
    EXPECT_FALSE(w->itsContents->bCalcul);
    EXPECT_TRUE(w->itsContents->bModif);
    for (QPushButton* b : {ctl(*w).ButDeplts, ctl(*w).ButContraintes, ctl(*w).ButReacts})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(printsResults(*w, file("after.pdf")));

    // The type code in the file name keeps the parameterised runs from writing to the same file.
    const QString path = file(QString("edited-%1.dat").arg(t.code));
    ASSERT_TRUE(saveAs(*w, path));
    closeWindow(w);
    // With no document window left, the open that follows cannot pick up state from the closed
    // window.
    ASSERT_TRUE(apptest::documentWindows().isEmpty());

    Fenetre1* v = fileOpen(path);
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->itsContents->bCalcul);
    // A document saved without valid results reopens with an empty compute-duration field.
    EXPECT_TRUE(ctl(*v).tfDureeCalcul->text().isEmpty());
    for (QPushButton* b : {ctl(*v).ButDeplts, ctl(*v).ButContraintes, ctl(*v).ButReacts})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(printsResults(*v, file("opened.pdf")));
    press(ctl(*v).ButEditFponct);
    EXPECT_NEAR(number(*v, 1, c), 2 * load, kShown);

    // Computed again: the reactions are twice the first ones.
    compute(*v);
    ASSERT_TRUE(v->itsContents->bCalcul);
    const std::vector<double> doubled = reactionSums(*v);
    ASSERT_EQ(doubled.size(), sums.size());
    for (std::size_t i = 0; i < sums.size(); ++i)
        EXPECT_NEAR(doubled[i], 2 * sums[i], 2 * kShown * rows(*v)) << "column " << i + 2;
    closeAll();
}

// The name generator uses each type's className, so a failing run is reported by type name rather
// than by code.
INSTANTIATE_TEST_SUITE_P(EveryType, ATypedValueAfterASolve, ::testing::Values(12, 13, 22, 23, 31, 32, 41, 52),
                         [](const ::testing::TestParamInfo<std::int64_t>& info) {
                             return std::string(ProblemTypes::ByCode(info.param)->className);
                         });

TEST_F(EndToEndEditTest, TheSelfWeightBoxAddsTheWeightToTheReactions)
{
    // code, reaction column summed, load along it, total weight along it (N, mm).
    struct Cas {
        std::int64_t code;
        std::int64_t col;
        double load, weight;
    };
    // Multiplied by the density 7.8, g gives newtons per cubic millimetre. Each weight below is
    // therefore 7.8 x area x length (or volume, in mm³) x g, negative because it acts downwards.
    const double g = 9810 / 1e9;
    // Length of a bar from (0, 0) to (400, 200), since 400² + 200² = 200000. Case 12 adds two such
    // bars and one of 400, all of area 12.
    const double Lb = std::sqrt(200000.0);
    const std::vector<Cas> cases = {
        {12, 3, -1000, -7.8 * 12 * (2 * Lb + 400) * g},
        {13, 3, -1000, -7.8 * 12 * (2 * 200 * std::sqrt(6.0) + 200 * std::sqrt(5.0)) * g},
        {22, 3, -100, -7.8 * 400 * 1000 * g},
        {23, 3, -10, -7.8 * 400 * 1000 * g},
        {31, 3, 0, -7.8 * 1 * 50 * g},
        {32, 3, 0, -7.8 * 1 * 50 * g},
        {41, 4, 100, -7.8 * 5 * 5000 * g},
        {52, 3, 10, -7.8 * 2 * M_PI * (200.0 / 3) * 2500 * g},
    };
    // Six decimals let the summed reactions meet the 1e-5 and relative 1e-4 tolerances below.
    Module1::prefNbDigitDeci = 6;
    for (const Cas& k : cases) {
        SCOPED_TRACE(k.code);
        Fenetre1* w = fileNew(k.code);
        ASSERT_TRUE(w);
        EXPECT_FALSE(ctl(*w).CBpoids->isChecked());
        compute(*w);
        ASSERT_TRUE(w->itsContents->bCalcul);
        press(ctl(*w).ButReacts);
        // Without self-weight the reactions balance the load alone. Cases with no load (31, 32)
        // must sum to 0.
        EXPECT_NEAR(columnSum(*w, k.col), -k.load, 1e-5);

        // Ticking the box changes the data. The results are dropped, the reactions button is
        // disabled and the grid leaves the reaction table (13).
        QTest::mouseClick(ctl(*w).CBpoids, Qt::LeftButton);
        EXPECT_TRUE(ctl(*w).CBpoids->isChecked());
        EXPECT_FALSE(w->itsContents->bCalcul);
        EXPECT_FALSE(ctl(*w).ButReacts->isEnabled());
        EXPECT_NE(w->BoundTable()->quoi, 13);
        compute(*w);
        ASSERT_TRUE(w->itsContents->bCalcul);
        press(ctl(*w).ButReacts);
        SCOPED_TRACE(dump(*w));
        // The allowed gap is relative to the weight, with a floor of 1e-4 for very light
        // structures.
        EXPECT_NEAR(columnSum(*w, k.col), -(k.load + k.weight), 1e-4 * std::max(1.0, std::fabs(k.weight)));

        // Unticking must give back the first reactions, so the weight is not left in the data.
        QTest::mouseClick(ctl(*w).CBpoids, Qt::LeftButton);
        EXPECT_FALSE(ctl(*w).CBpoids->isChecked());
        EXPECT_FALSE(w->itsContents->bCalcul);
        compute(*w);
        press(ctl(*w).ButReacts);
        EXPECT_NEAR(columnSum(*w, k.col), -k.load, 1e-5);
        closeAll();
    }
}

namespace {

// Types the rows into the bound table, adding lines with Saisie > Add line
// as needed (rows beyond the typed ones are deleted with Saisie > Delete line).
void typeTable(Fenetre1& w, const std::vector<std::vector<double>>& values)
{
    // Lines are added first, then surplus lines are deleted. Each deletion selects column 1 of the
    // last row. A failed ASSERT here returns from this helper only, and the calling test goes on.
    while (rows(w) < static_cast<std::int64_t>(values.size()))
        ASSERT_TRUE(choose("SaisieAddLine"));
    while (rows(w) > static_cast<std::int64_t>(values.size())) {
        click(w, 1, rows(w));
        ASSERT_TRUE(choose("SaisieDelLine"));
    }
    // Values are typed by row-major 1-based position. values[r][c] goes to column c + 1 of row r +
    // 1.
    for (std::size_t r = 0; r < values.size(); ++r)
        for (std::size_t c = 0; c < values[r].size(); ++c)
            typeInto(w, static_cast<std::int64_t>(c + 1), static_cast<std::int64_t>(r + 1),
                     QString::number(values[r][c]));
}

// A node as listed: n is its row in the node table, x and y its first two shown columns.
struct Noeud {
    int n;
    double x, y;
};

std::vector<Noeud> shownNodes(Fenetre1& w)
{
    press(ctl(w).ButEditNoeuds);
    std::vector<Noeud> v;
    for (std::int64_t r = 1; r <= rows(w); ++r)
        v.push_back({static_cast<int>(r), number(w, r, 1), number(w, r, 2)});
    return v;
}

void meshRectangle(Fenetre1& w, double a, double b, double step)
{
    press(ctl(w).ButEditPerimetre);
    // The perimeter is closed by repeating the first point as the fifth.
    typeTable(w, {{0, 0}, {a, 0}, {a, b}, {0, b}, {0, 0}});
    // The step field is focused and fully selected so the typed step replaces the old one. Tab
    // commits it, and focus moves to the cell editor before Mesh is pressed.
    ctl(w).FdPasMaille->setFocus();
    ctl(w).FdPasMaille->selectAll();
    QTest::keyClicks(ctl(w).FdPasMaille, QString::number(step));
    QTest::keyClick(ctl(w).FdPasMaille, Qt::Key_Tab);
    ctl(w).EditCell->setFocus();
    press(ctl(w).ButMaillage);
}

} // namespace

TEST_F(EndToEndEditTest, AMeshedPlaneStressStripHeldAtOneEndBalancesItsLoads)
{
    for (std::int64_t code : {31, 32, 52}) {
        SCOPED_TRACE(code);
        Fenetre1* w = fileNew(code);
        ASSERT_TRUE(w);
        recorder().clear();
        meshRectangle(*w, 100, 20, 10);
        // The streamed message is evaluated only when the check fails, that is when the list is
        // not empty, so front() has an element.
        EXPECT_TRUE(recorder().messages.empty()) << recorder().messages.front();
        const auto nodes = shownNodes(*w);
        ASSERT_GT(nodes.size(), 10u);
        // Held along x = 0 (r = 0 would be the axis: the strip lies at r 0..100,
        // held at its foot z = 0 instead for the solid of revolution).
        std::vector<std::vector<double>> supports, loads;
        for (const Noeud& n : nodes) {
            // Nodes are picked by exact equality with the shown coordinate. For type 52 the held
            // edge is z = 0 (y column), otherwise x = 0.
            if ((code == 52 ? n.y : n.x) == 0)
                supports.push_back({double(n.n), 1, 1});
            // In the plane types each node at x = 100 gets 10 along x and -100 along y. For type
            // 52 each node on the top edge y = 20 gets -100 along the second direction only.
            if (code != 52 && n.x == 100)
                loads.push_back({double(n.n), 10, -100});
            if (code == 52 && n.y == 20)
                loads.push_back({double(n.n), 0, -100});
        }
        ASSERT_GE(supports.size(), 2u);
        ASSERT_GE(loads.size(), 2u);
        press(ctl(*w).ButEditReac);
        typeTable(*w, supports);
        press(ctl(*w).ButEditFponct);
        typeTable(*w, loads);
        recorder().clear();
        compute(*w);
        EXPECT_TRUE(recorder().messages.empty()) << recorder().messages.front();
        ASSERT_TRUE(w->itsContents->bCalcul);
        apptest::shoot(w, QString("e2e-meshed-%1").arg(code));
        press(ctl(*w).ButReacts);
        SCOPED_TRACE(dump(*w));
        // Only supported nodes get a reaction row.
        EXPECT_EQ(rows(*w), static_cast<std::int64_t>(supports.size()));
        const double n = static_cast<double>(loads.size());
        // With n loaded nodes the reactions sum to 100 n along column 3 and -10 n along column 2.
        // For n = 3 that is 300 and -30. Type 52 has no x load, so only column 3 is checked.
        EXPECT_NEAR(columnSum(*w, 3), 100 * n, 0.01);
        if (code != 52) {
            EXPECT_NEAR(columnSum(*w, 2), -10 * n, 0.01);
        }
        closeAll();
    }
}

TEST_F(EndToEndEditTest, AMeshedPlateClampedAlongOneEdgeBalancesItsLoads)
{
    Fenetre1* w = fileNew(41);
    ASSERT_TRUE(w);
    recorder().clear();
    meshRectangle(*w, 100, 50, 10);
    EXPECT_TRUE(recorder().messages.empty()) << recorder().messages.front();
    const auto nodes = shownNodes(*w);
    ASSERT_GT(nodes.size(), 10u);
    std::vector<std::vector<double>> supports, loads;
    for (const Noeud& n : nodes) {
        if (n.x == 0)
            supports.push_back({double(n.n), 1, 1, 1});
        if (n.x == 100)
            loads.push_back({double(n.n), 0, 0, -10});
    }
    ASSERT_GE(supports.size(), 2u);
    ASSERT_GE(loads.size(), 2u);
    press(ctl(*w).ButEditReac);
    typeTable(*w, supports);
    press(ctl(*w).ButEditFponct);
    typeTable(*w, loads);
    recorder().clear();
    compute(*w);
    EXPECT_TRUE(recorder().messages.empty()) << recorder().messages.front();
    ASSERT_TRUE(w->itsContents->bCalcul);
    apptest::shoot(w, "e2e-meshed-plate");
    press(ctl(*w).ButReacts);
    SCOPED_TRACE(dump(*w));
    const double n = static_cast<double>(loads.size());
    EXPECT_NEAR(columnSum(*w, 4), 10 * n, 0.01);
    // Moments about the clamped edge x = 0: the loads at x = 100 give
    // 10 n x 100 about y; about x they balance along the symmetric edge.
    EXPECT_NEAR(std::fabs(columnSum(*w, 3)), 1000 * n, 0.5);
    // The tip deflection of a plate strip 100 long, 50 wide, t 5.
    press(ctl(*w).ButDeplts);
    // b t³ / 12 for width 50 and thickness 5 (5³ = 125), about 520.8.
    const double I = 50 * 125 / 12.0;
    // The plate-strip tip deflection P L³ (1 - ν²) / (3 E I), with P = 10 n, L³ = 1e6 for L = 100,
    // ν² = 0.04 and E = 200000. Each loaded node must be within 5 % of it.
    const double strip = 10 * n * 1e6 * (1 - 0.04) / (3 * 200000 * I);
    for (const auto& l : loads)
        EXPECT_NEAR(std::fabs(number(*w, static_cast<std::int64_t>(l[0]), 3)), strip, 0.05 * strip);
    closeAll();
}

TEST_F(EndToEndEditTest, ADamagedFileIsRefusedWithOneMessageAndNoWindow)
{
    // A document the user is working on: edited, not saved.
    Fenetre1* other = fileNew(22);
    ASSERT_TRUE(other);
    // The untouched document's title, flags and shown table are captured so that each refused open
    // can be checked against them.
    compute(*other);
    const std::string shownBefore = dump(*other);
    const QString titleBefore = other->windowTitle();

    Fenetre1* w = fileNew(12);
    ASSERT_TRUE(w);
    compute(*w);
    const QString path = file("whole.dat");
    ASSERT_TRUE(saveAs(*w, path));
    closeWindow(w);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    // Each cut keeps the leading fraction of the saved bytes. A 1000-byte file, for example, gives
    // 100, 500, 900 and 990 bytes.
    for (double part : {0.1, 0.5, 0.9, 0.99}) {
        SCOPED_TRACE(part);
        const QString cut = file(QString("cut%1.dat").arg(part));
        QFile g(cut);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(bytes.left(static_cast<int>(bytes.size() * part)));
        g.close();
        recorder().clear();
        const int before = apptest::documentWindows().size();
        // A refused open returns null, adds no window and reports exactly one message, equal to
        // the application's damaged-file text.
        EXPECT_EQ(fileOpen(cut), nullptr);
        EXPECT_EQ(apptest::documentWindows().size(), before);
        ASSERT_EQ(recorder().messages.size(), 1u);
        EXPECT_EQ(recorder().messages[0], Capplication::DamagedFileMessage());
        // The other document is as it was.
        EXPECT_EQ(other->windowTitle(), titleBefore);
        EXPECT_TRUE(other->itsContents->bCalcul);
        EXPECT_TRUE(other->itsContents->bModif);
        EXPECT_EQ(dump(*other), shownBefore);
    }
    // The whole file still opens.
    Fenetre1* v = fileOpen(path);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->itsContents->bCalcul);
    closeAll();
}

TEST_F(EndToEndEditTest, EveryTableCommandAfterASolveMakesTheResultsGo)
{
    // command, the table it acts on, the cell selected first.
    struct Cas {
        const char* item;
        // The table is chosen by its number in the switch below, and column and row give the cell
        // clicked before the command.
        int table; // 1 nodes, 3 loads, 4 supports
        std::int64_t column, row;
    };
    const std::vector<Cas> cases = {
        {"SaisieDelLine", 4, 1, 2}, {"SaisieInsLine", 3, 1, 1}, {"SaisieAddLine", 4, 1, 1}, {"CopieVersbas", 1, 2, 1},
        {"EditClear", 3, 3, 1},     {"EditCut", 3, 3, 1},       {"EditPaste", 3, 3, 1},
    };
    for (const Cas& k : cases) {
        SCOPED_TRACE(k.item);
        // The clipboard is reset before each case so EditPaste always has one cell to paste, even
        // after EditCut has replaced the clipboard's content.
        QGuiApplication::clipboard()->setText("-3000\t\r");
        Fenetre1* w = fileNew(12);
        ASSERT_TRUE(w);
        compute(*w);
        ASSERT_TRUE(w->itsContents->bCalcul);
        press(k.table == 1 ? ctl(*w).ButEditNoeuds : k.table == 3 ? ctl(*w).ButEditFponct : ctl(*w).ButEditReac);
        const std::string before = dump(*w);
        // The cell is clicked first, so each command acts on a selection. Case 12 has two support
        // rows, so SaisieDelLine on row 2 removes the last one.
        click(*w, k.column, k.row);
        if (std::string(k.item) == "CopieVersbas") {
            // Copy down acts on a block: dragged down the column.
            QTest::mousePress(ctl(*w).Tableau, Qt::LeftButton, {}, centre(*w, k.column, k.row));
            QTest::mouseMove(ctl(*w).Tableau, centre(*w, k.column, 3));
            QTest::mouseRelease(ctl(*w).Tableau, Qt::LeftButton, {}, centre(*w, k.column, 3));
        }
        EXPECT_TRUE(choose(k.item));
        // The dump must change. A command that did nothing would pass the checks on the results
        // without proving that an edit drops them.
        EXPECT_NE(dump(*w), before) << "the command changed nothing";
        EXPECT_FALSE(w->itsContents->bCalcul);
        for (QPushButton* b : {ctl(*w).ButDeplts, ctl(*w).ButContraintes, ctl(*w).ButReacts})
            EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(printsResults(*w, file("cmd.pdf")));
        const QString path = file(QString("cmd-%1.dat").arg(k.item));
        ASSERT_TRUE(saveAs(*w, path));
        closeWindow(w);
        Fenetre1* v = fileOpen(path);
        ASSERT_TRUE(v);
        EXPECT_FALSE(v->itsContents->bCalcul);
        // The dropped results must stay dropped through a save and reopen.
        EXPECT_FALSE(ctl(*v).ButReacts->isEnabled());
        closeAll();
    }
}

TEST_F(EndToEndEditTest, TheMeshStepTypedAfterASolveMakesTheResultsGo)
{
    Fenetre1* w = fileNew(31);
    ASSERT_TRUE(w);
    compute(*w);
    ASSERT_TRUE(w->itsContents->bCalcul);
    ctl(*w).FdPasMaille->setFocus();
    ctl(*w).FdPasMaille->selectAll();
    // Typing 7 into the step field and pressing Tab commits it. The click into the grid follows
    // before the stored step is checked.
    QTest::keyClicks(ctl(*w).FdPasMaille, "7");
    QTest::keyClick(ctl(*w).FdPasMaille, Qt::Key_Tab);
    click(*w, 1, 1);
    EXPECT_EQ(w->itsContents->TailleMaille, 7);
    EXPECT_FALSE(w->itsContents->bCalcul);
    EXPECT_FALSE(ctl(*w).ButReacts->isEnabled());
}

TEST_F(EndToEndEditTest, ASavedSelfWeightSolveOpensWithTheBoxAndTheSameResults)
{
    for (std::int64_t code : {12, 22, 41}) {
        SCOPED_TRACE(code);
        Fenetre1* w = fileNew(code);
        ASSERT_TRUE(w);
        // The box is ticked before the first solve, so the saved results include the weight.
        QTest::mouseClick(ctl(*w).CBpoids, Qt::LeftButton);
        compute(*w);
        ASSERT_TRUE(w->itsContents->bCalcul);
        press(ctl(*w).ButReacts);
        const std::string reactions = dump(*w);
        press(ctl(*w).ButDeplts);
        const std::string displacements = dump(*w);
        const QString path = file(QString("weight%1.dat").arg(code));
        ASSERT_TRUE(saveAs(*w, path));
        closeWindow(w);
        Fenetre1* v = fileOpen(path);
        ASSERT_TRUE(v);
        EXPECT_TRUE(ctl(*v).CBpoids->isChecked());
        EXPECT_TRUE(v->itsContents->bCalcul);
        press(ctl(*v).ButReacts);
        // The reopened document must show the saved results byte for byte in the dump, without a
        // new solve.
        EXPECT_EQ(dump(*v), reactions);
        press(ctl(*v).ButDeplts);
        EXPECT_EQ(dump(*v), displacements);
        // Computed again from the opened data: the same.
        compute(*v);
        press(ctl(*v).ButReacts);
        EXPECT_EQ(dump(*v), reactions);
        closeAll();
    }
}

TEST_F(EndToEndEditTest, SaveAfterAnEditWritesTheEditedDataToTheSameFile)
{
    Fenetre1* w = fileNew(22);
    ASSERT_TRUE(w);
    const QString path = file("beam.dat");
    // The document gets its path before the solve, so the later FileSave calls write to that same
    // file.
    ASSERT_TRUE(saveAs(*w, path));
    compute(*w);
    ASSERT_TRUE(choose("FileSave"));
    closeWindow(w);
    Fenetre1* v = fileOpen(path);
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->itsContents->bCalcul);
    // The member's inertia doubled: the tip deflection halves.
    press(ctl(*v).ButEditElts);
    const std::int64_t c = column(*v, "Inertia");
    ASSERT_GT(c, 0);
    // This is about twice the example's inertia of 13333.
    typeInto(*v, c, 1, "26666");
    EXPECT_FALSE(ctl(*v).ButDeplts->isEnabled());
    ASSERT_TRUE(choose("FileSave"));
    // FileSave clears the modified flag. The edit itself has already disabled the results.
    EXPECT_FALSE(v->itsContents->bModif);
    closeWindow(v);
    ASSERT_TRUE(apptest::documentWindows().isEmpty());
    Fenetre1* u = fileOpen(path);
    ASSERT_TRUE(u);
    // The edited data was saved without results, so the reopened file is not computed.
    EXPECT_FALSE(u->itsContents->bCalcul);
    EXPECT_FALSE(ctl(*u).ButDeplts->isEnabled());
    compute(*u);
    // Tip deflection -P L³ / (3 E I) with P = 100 and L³ = 1e9 for L = 1000. With I = 26666 this
    // comes to about -6.25, half of the deflection with the first inertia.
    EXPECT_NEAR(number(*u, 2, 2), -100 * 1e9 / (3 * 200000.0 * 26666), kShown);
    closeAll();
}

TEST_F(EndToEndEditTest, AMeshedDomainUnderItsOwnWeightIsHeldByItsWholeWeight)
{
    // code, reaction column along the weight, total weight of a 100 x 20
    // strip (thickness 1 for the plane types, 5 for the plate, a ring for the
    // solid of revolution: 2 pi x centroid radius 50 x area).
    struct Cas {
        std::int64_t code;
        std::int64_t col;
        double weight;
    };
    // g here already includes the density 7.8, so each weight is a volume in mm³ times g.
    const double g = 7.8 * 9810 / 1e9;
    const std::vector<Cas> cases = {
        {31, 3, 100 * 20 * 1 * g},
        {32, 3, 100 * 20 * 1 * g},
        {41, 4, 100 * 20 * 5 * g},
        {52, 3, 2 * M_PI * 50 * 100 * 20 * g},
    };
    Module1::prefNbDigitDeci = 6;
    for (const Cas& k : cases) {
        SCOPED_TRACE(k.code);
        Fenetre1* w = fileNew(k.code);
        ASSERT_TRUE(w);
        meshRectangle(*w, 100, 20, 10);
        const auto nodes = shownNodes(*w);
        std::vector<std::vector<double>> supports;
        for (const Noeud& n : nodes)
            if ((k.code == 52 ? n.y : n.x) == 0)
                supports.push_back(k.code == 41 ? std::vector<double>{double(n.n), 1, 1, 1}
                                                : std::vector<double>{double(n.n), 1, 1});
        press(ctl(*w).ButEditReac);
        typeTable(*w, supports);
        // No point load: one row on the first support, all zeros.
        press(ctl(*w).ButEditFponct);
        // supports[0][0] is the first support's node number. An all-zero row on it adds no load.
        typeTable(*w, {k.code == 41 ? std::vector<double>{supports[0][0], 0, 0, 0}
                                    : std::vector<double>{supports[0][0], 0, 0}});
        QTest::mouseClick(ctl(*w).CBpoids, Qt::LeftButton);
        ASSERT_TRUE(ctl(*w).CBpoids->isChecked());
        recorder().clear();
        compute(*w);
        ASSERT_TRUE(w->itsContents->bCalcul) << (recorder().messages.empty() ? "" : recorder().messages.front());
        press(ctl(*w).ButReacts);
        SCOPED_TRACE(dump(*w));
        // With no point load, the reactions along the weight's direction must sum to the whole
        // weight, within a relative 1e-4.
        EXPECT_NEAR(columnSum(*w, k.col), k.weight, 1e-4 * k.weight);
        closeAll();
    }
}
