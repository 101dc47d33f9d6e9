// The data grid's state, without painting: binding, hit tests at scroll
// offsets and on column borders, hidden columns, the moves and their wrap,
// the program-wide double click, selection blocks dragged every way, row
// insertion and deletion, copy down, clear, the clipboard text and the paint
// geometry.
#include "common/Module1.h"
#include "data/cArray.h"
#include "tests/support/core/RecordingPlatform.h"
#include "ui/grid/TableauEtat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Casts the installed platform to RecordingPlatform, so the test binary must install one; every
// test reads and sets its tick value and decimal separator through this.
platform::RecordingPlatform& recorder() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

// rows x widths.size() table, cell (i, j) = 10 i + j, column format with
// two decimals, 12 characters wide.
std::shared_ptr<cArray> table(std::int64_t rows, const std::vector<std::int64_t>& widths)
{
    auto t = std::make_shared<cArray>();
    const auto cols = static_cast<std::int64_t>(widths.size());
    // iArray sizes the table; the per-column arrays below are then indexed 1..cols, and
    // TitreCol[0] takes the corner title.
    t->iArray(rows, cols);
    for (std::int64_t i = 1; i <= rows; ++i)
        for (std::int64_t j = 1; j <= cols; ++j)
            t->Put(i, j, static_cast<double>(10 * i + j));
    t->TitreCol[0] = "T";
    for (std::int64_t j = 1; j <= cols; ++j) {
        // The widths vector is 0-based while the column arrays start at 1, hence j - 1 on the
        // right.
        t->largCol[static_cast<std::size_t>(j)] = widths[static_cast<std::size_t>(j - 1)];
        t->FormatCol[static_cast<std::size_t>(j)] = "12-######0.00";
        t->TitreCol[static_cast<std::size_t>(j)] = "c" + std::to_string(j);
    }
    t->bEditable = true;
    t->quoi = 1;
    return t;
}

// One recorded report from the grid; the equality over all three fields lets EXPECT_EQ compare
// whole event lists in order.
struct Event {
    char kind; // 'C' click, 'D' double click, 'E' edition
    std::int64_t column, row;
    bool operator==(const Event& o) const { return kind == o.kind && column == o.column && row == o.row; }
};

// Lets gtest print a failing event as C(2,3) instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Event& e)
{
    return os << e.kind << "(" << e.column << "," << e.row << ")";
}

// A grid whose reports are recorded.
struct Grille : TableauEtat {
    // Every report callback appends here, so the order of clicks, double clicks and editions is
    // kept.
    std::vector<Event> events;
    // Counts onRepaint calls; the tests check which operations ask for a repaint and which do not.
    int repaints = 0;
    // One entry per Put2ClipBoard call, holding the text handed to onClipboard.
    std::vector<std::string> clipboard;

    // The callbacks are installed before ITableau runs, so nothing the binding reports is lost;
    // with no table the grid stays unbound, which NothingHappensWithoutATable relies on.
    explicit Grille(std::shared_ptr<cArray> t = nullptr)
    {
        onClickCell = [this](std::int64_t c, std::int64_t r) { events.push_back({'C', c, r}); };
        onDbleClickCell = [this](std::int64_t c, std::int64_t r) { events.push_back({'D', c, r}); };
        onEditionCell = [this](std::int64_t c, std::int64_t r) { events.push_back({'E', c, r}); };
        onRepaint = [this] { ++repaints; };
        onClipboard = [this](const std::string& s) { clipboard.push_back(s); };
        if (t)
            ITableau(std::move(t));
    }
    // Puts the current cell and the anchor on (c, r) as a click would.
    void on(std::int64_t c, std::int64_t r)
    {
        // Setting the anchor equal to the current cell makes the selection a single cell.
        xCell = PrevXcell = c;
        yCell = PrevYcell = r;
        // With MultipleSelect cleared the moves work again; after a block selection they do
        // nothing.
        MultipleSelect = false;
        // Drops what earlier steps recorded, so the test sees only what follows.
        events.clear();
        repaints = 0;
    }
    // Press at the centre of cell a, drag to the centre of cell b, release.
    void drag(std::int64_t ca, std::int64_t ra, std::int64_t cb, std::int64_t rb)
    {
        // Control x of a column's centre: its left edge in content coordinates plus half its
        // width, minus the horizontal scroll; with widths of 50, column 2 gives 50 + 25 - 0 = 75.
        auto cx = [this](std::int64_t c) { return GaucheColonne(c) + LargeurColonne(c) / 2 - Xpos; };
        // Control y of a row's centre: row 3 with 20-pixel rows gives 2 x 20 + 10 = 50, minus
        // Ypos.
        auto cy = [this](std::int64_t r) { return (r - 1) * HautRangees + HautRangees / 2 - Ypos; };
        // The false is the shift flag, so the press moves the anchor rather than extending the
        // selection.
        Event_MouseDown(cx(ca), cy(ra), false);
        Event_MouseDrag(cx(cb), cy(rb));
        // The release is where the click and any double click are reported, and where
        // MultipleSelect is decided.
        Event_MouseUp();
    }
};

class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts with an empty recording; the fields set next are shared by every test
        // through the one installed platform.
        recorder().clear();
        recorder().separator = '.';
        // With tickStep 0 the counter stays put unless a test changes tickValue.
        recorder().tickStep = 0;
        // Every release below is far from the previous one unless a test
        // says otherwise.
        recorder().tickValue = 1000000;
        // glastclick is program-wide, so an earlier test's last release would otherwise pair with
        // this test's first one.
        Module1::glastclick = 0;
    }
    // Some tests switch to a comma; restoring the point keeps later tests' clipboard text as
    // expected.
    void TearDown() override { recorder().separator = '.'; }
};

// ---- binding ---------------------------------------------------------------------------------

TEST_F(GridTest, BindingResetsViewAndTakesTheTablesWidths)
{
    // An unbound grid already holds three zero widths and a row height of 0.
    Grille g;
    EXPECT_EQ(g.LargColonnes, (std::vector<std::int64_t>{0, 0, 0}));
    EXPECT_EQ(g.HautRangees, 0);

    // A larger table, then a scroll, a block drag and an inserted row give binding something to
    // reset.
    g.ITableau(table(12, {60, 70, 80, 90, 60, 60, 60, 60}));
    g.Xpos = 35;
    g.Ypos = 40;
    g.drag(2, 2, 4, 5);
    g.AddLigne(1);
    ASSERT_TRUE(g.MultipleSelect);
    ASSERT_TRUE(g.Modif);

    auto small = table(7, {50, 0, 40});
    g.ITableau(small);
    EXPECT_EQ(g.Data, small);
    EXPECT_EQ(g.NbRangees, 7);
    EXPECT_EQ(g.NbColonnes, 3);
    EXPECT_EQ(g.HautRangees, 20);
    // LargColonnes holds one entry more than there are columns, ending in 0; the hidden middle
    // column keeps its 0.
    EXPECT_EQ(g.LargColonnes, (std::vector<std::int64_t>{50, 0, 40, 0}));
    EXPECT_EQ(g.Xpos, 0);
    EXPECT_EQ(g.Ypos, 0);
    EXPECT_EQ(g.xCell, 1);
    EXPECT_EQ(g.yCell, 1);
    EXPECT_EQ(g.PrevXcell, 1);
    EXPECT_EQ(g.PrevYcell, 1);
    EXPECT_FALSE(g.Modif);
    // Changes only at a release: the moves stay off until the next one.
    EXPECT_TRUE(g.MultipleSelect);
    g.events.clear();
    g.NextRangee();
    g.EditNextColonne();
    EXPECT_TRUE(g.events.empty());
    EXPECT_EQ(g.yCell, 1);
    // A drag that starts and ends on the same cell clears MultipleSelect at its release.
    g.drag(3, 2, 3, 2);
    EXPECT_FALSE(g.MultipleSelect);
    g.events.clear();
    g.NextRangee();
    // Down from column 3, row 2 reaches row 3 and reports it as a click.
    EXPECT_EQ(g.events, (std::vector<Event>{{'C', 3, 3}}));
}

TEST_F(GridTest, WidthsFromADamagedTableAreHeldToSaneValues)
{
    // A negative width and one far beyond any screen are both passed in.
    auto t = table(3, {60, -40, 5000000000000});
    Grille g(t);
    // The negative width becomes 0, a hidden column, and the huge one is clamped to kLargeurMax.
    EXPECT_EQ(g.LargColonnes, (std::vector<std::int64_t>{60, 0, TableauEtat::kLargeurMax, 0}));
}

// ---- hit test ----------------------------------------------------------------------------------

TEST_F(GridTest, HitTestAtScrollOffsetsAndOnBorders)
{
    // Columns 60, 80, 70 wide: content x 0..60, 60..140, 140..210; a hidden
    // fourth column; 10 rows of 20 pixels.
    struct Case {
        const char* what;
        std::int64_t xpos, ypos, x, y;
        std::int64_t column, row; // expected, starting from column 2, row 4
    };
    // From these cases: a column is hit only strictly inside its extent, so content x 0, a shared
    // border and the last right edge all keep the column; content x is x + Xpos. Rows always
    // resolve: row = (y + Ypos) / 20 + 1, clamped to 1..10, so with Ypos 30, y 9 gives 39 / 20 + 1
    // = 2.
    const Case cases[] = {
        {"inside column 1, row 1", 0, 0, 30, 5, 1, 1},
        {"1 pixel inside column 1", 0, 0, 1, 0, 1, 1},
        {"left edge, content x 0", 0, 0, 0, 30, 2, 2},
        {"on the border of columns 1 and 2", 0, 0, 60, 45, 2, 3},
        {"on the border of columns 2 and 3", 0, 0, 140, 45, 2, 3},
        {"just right of that border", 0, 0, 141, 45, 3, 3},
        {"on the right edge of the last column", 0, 0, 210, 45, 2, 3},
        {"right of the last column", 0, 0, 300, 199, 2, 10},
        {"Xpos 50: content 59", 50, 0, 9, 0, 1, 1},
        {"Xpos 50: content 60 is a border", 50, 0, 10, 0, 2, 1},
        {"Xpos 50: content 61", 50, 0, 11, 0, 2, 1},
        {"Ypos 30: y 9 gives row 2", 0, 30, 30, 9, 1, 2},
        {"Ypos 30: y 10 gives row 3", 0, 30, 30, 10, 1, 3},
        {"row border: y 20 is row 2", 0, 0, 30, 20, 1, 2},
        {"5 pixels above the top", 0, 0, 30, -5, 1, 1},
        {"below the last row", 0, 0, 30, 500, 1, 10},
        {"Ypos 150: bottom row", 0, 150, 30, 45, 1, 10},
        {"negative x with Xpos", 100, 0, -10, 0, 2, 1},
    };
    // A fresh grid for each case, so one case's scroll or cell cannot leak into the next.
    for (const Case& c : cases) {
        Grille g(table(10, {60, 80, 70, 0}));
        g.Xpos = c.xpos;
        g.Ypos = c.ypos;
        // Column 2, row 4 is the start that a miss keeps.
        g.on(2, 4);
        // HitTest only writes xCell and yCell; it reports nothing.
        g.HitTest(c.x, c.y);
        EXPECT_EQ(g.xCell, c.column) << c.what;
        EXPECT_EQ(g.yCell, c.row) << c.what;
    }
}

TEST_F(GridTest, HiddenColumnsHaveNoExtent)
{
    // Column 2 hidden between 1 (0..60) and 3 (60..130).
    Grille g(table(4, {60, 0, 70}));
    // 60 is the border shared by column 1, the hidden column 2 and the start of column 3; 130 is
    // the right edge of column 3.
    const std::int64_t xs[] = {59, 60, 61, 129, 130};
    const std::int64_t expected[] = {1, 4, 3, 3, 4}; // 4: kept (none hit)
    for (std::size_t i = 0; i < std::size(xs); ++i) {
        g.on(1, 1);
        // The table has three columns, so 4 can only be a kept value, never a hit.
        g.xCell = 4; // a marker: the column a miss keeps
        g.HitTest(xs[i], 5);
        EXPECT_EQ(g.xCell, expected[i]) << "x " << xs[i];
        // A hidden column, being 0 wide, is never hit.
        EXPECT_NE(g.xCell, 2);
    }
}

TEST_F(GridTest, TableWithoutRowsHitsRowZero)
{
    // With no rows the row clamps to 0, while the column is still found.
    Grille g(table(0, {60, 60}));
    g.HitTest(30, 5);
    EXPECT_EQ(g.yCell, 0);
    EXPECT_EQ(g.xCell, 1);
}

// ---- mouse gestures -------------------------------------------------------------------------

TEST_F(GridTest, BlocksDraggedInEveryDirectionAreTheSame)
{
    // Anchor and end corners of the block columns 2..4, rows 3..6.
    struct Case {
        std::int64_t ca, ra, cb, rb;
    };
    // The same block dragged from each of its four corners toward the opposite one.
    const Case cases[] = {{2, 3, 4, 6}, {4, 6, 2, 3}, {4, 3, 2, 6}, {2, 6, 4, 3}};
    std::string expectedText;
    // The clipboard form: each value followed by a TAB, each row ended by a newline; whole values
    // print without decimals, as 32.
    for (std::int64_t r = 3; r <= 6; ++r) {
        for (std::int64_t c = 2; c <= 4; ++c)
            expectedText += std::to_string(10 * r + c) + "\t";
        expectedText += "\n";
    }
    for (const Case& c : cases) {
        const std::string what = "from (" + std::to_string(c.ca) + "," + std::to_string(c.ra) + ") to ("
                                 + std::to_string(c.cb) + "," + std::to_string(c.rb) + ")";
        auto t = table(8, {50, 50, 50, 50, 50});
        Grille g(t);
        // The tick value is the same in every iteration, so without this reset each drag's release
        // would come 0 ticks after the previous one and be taken as a double click.
        Module1::glastclick = 0;
        g.drag(c.ca, c.ra, c.cb, c.rb);
        // The anchor is where the press fell and the current cell where the drag ended, whichever
        // direction it went.
        EXPECT_EQ(g.PrevXcell, c.ca) << what;
        EXPECT_EQ(g.PrevYcell, c.ra) << what;
        EXPECT_EQ(g.xCell, c.cb) << what;
        EXPECT_EQ(g.yCell, c.rb) << what;
        EXPECT_TRUE(g.MultipleSelect) << what;
        // The release reports a click on the end cell.
        EXPECT_EQ(g.events.back(), (Event{'C', c.cb, c.rb})) << what;

        // Selection orders the corners, so c1 <= c2 and r1 <= r2 for every direction.
        const TableauEtat::Bloc b = g.Selection();
        EXPECT_EQ(b.c1, 2) << what;
        EXPECT_EQ(b.c2, 4) << what;
        EXPECT_EQ(b.r1, 3) << what;
        EXPECT_EQ(b.r2, 6) << what;

        g.Put2ClipBoard();
        ASSERT_EQ(g.clipboard.size(), 1u) << what;
        EXPECT_EQ(g.clipboard[0], expectedText) << what;

        // Copy down: rows 4..6 of columns 2..4 take row 3's values.
        g.CopieBas();
        // Copy down keeps the block's top row (row 3) and copies it into rows 4..6, so those cells
        // hold 30 + column; everything outside the block is unchanged.
        for (std::int64_t r = 1; r <= 8; ++r)
            for (std::int64_t col = 1; col <= 5; ++col) {
                const bool inBlock = r >= 4 && r <= 6 && col >= 2 && col <= 4;
                EXPECT_EQ(t->Get(r, col), inBlock ? 30.0 + col : 10.0 * r + col) << what << " cell " << r << "," << col;
            }
        // Clear: the block only.
        g.Effacer();
        // Clearing zeroes the whole block, top row included; every cell outside still holds its
        // nonzero 10 r + c.
        for (std::int64_t r = 1; r <= 8; ++r)
            for (std::int64_t col = 1; col <= 5; ++col) {
                const bool inBlock = r >= 3 && r <= 6 && col >= 2 && col <= 4;
                if (inBlock)
                    EXPECT_EQ(t->Get(r, col), 0.0) << what;
                else
                    EXPECT_NE(t->Get(r, col), 0.0) << what;
            }
    }
}

TEST_F(GridTest, ShiftPressExtendsPlainPressMoves)
{
    Grille g(table(8, {50, 50, 50, 50}));
    // A one-cell drag leaves MultipleSelect off before the shift press.
    g.drag(2, 2, 2, 2);
    EXPECT_FALSE(g.MultipleSelect);
    // With 50-pixel columns and 20-pixel rows, x 175 lies in column 4 (150..200) and y 105 in row
    // 6 (100..120); the shift press keeps the anchor at (2, 2).
    g.Event_MouseDown(175, 105, true); // column 4, row 6
    g.Event_MouseUp();
    EXPECT_EQ(g.PrevXcell, 2);
    EXPECT_EQ(g.PrevYcell, 2);
    EXPECT_EQ(g.xCell, 4);
    EXPECT_EQ(g.yCell, 6);
    EXPECT_TRUE(g.MultipleSelect);
    // x 75 is column 2 and y 45 row 3; a plain press moves the anchor at once, before any release.
    g.Event_MouseDown(75, 45, false); // column 2, row 3
    EXPECT_EQ(g.PrevXcell, 2);
    EXPECT_EQ(g.PrevYcell, 3);
    // Released on the anchor's own cell, the selection is a single cell again.
    g.Event_MouseUp();
    EXPECT_FALSE(g.MultipleSelect);
}

TEST_F(GridTest, PressAndReleaseDoNotRepaintDragDoes)
{
    Grille g(table(8, {50, 50}));
    g.Event_MouseDown(10, 10, false);
    g.Event_MouseUp();
    EXPECT_EQ(g.repaints, 0);
    g.Event_MouseDown(10, 10, false);
    // Dragging to column 2, row 3 changes the selection, which is what asks for the one repaint.
    g.Event_MouseDrag(60, 50);
    EXPECT_EQ(g.repaints, 1);
}

TEST_F(GridTest, DoubleClickIsTwoReleasesLessThan31TicksApart)
{
    struct Case {
        const char* what;
        std::int64_t gap;
        bool twoGrids;
        std::vector<Event> expected;
    };
    // A gap of up to 30 ticks pairs two releases, 31 does not; glastclick is shared, so a release
    // in another grid pairs too, and the double click is reported by the grid of the second
    // release.
    const Case cases[] = {
        {"30 ticks", 30, false, {{'C', 1, 1}, {'C', 1, 1}, {'D', 1, 1}}},
        {"31 ticks", 31, false, {{'C', 1, 1}, {'C', 1, 1}}},
        {"0 ticks", 0, false, {{'C', 1, 1}, {'C', 1, 1}, {'D', 1, 1}}},
        {"two grids 10 ticks apart", 10, true, {{'C', 1, 1}, {'C', 1, 1}, {'D', 1, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<Event> seen;
        Grille a(table(3, {50, 50}));
        Grille b(table(3, {50, 50}));
        // Every case starts from the same tick, and the reset below keeps one case's release from
        // pairing with the next one's.
        recorder().tickValue = 5000;
        Module1::glastclick = 0;
        a.Event_MouseDown(10, 10, false);
        a.Event_MouseUp();
        recorder().tickValue += c.gap;
        Grille& second = c.twoGrids ? b : a;
        second.Event_MouseDown(10, 10, false);
        second.Event_MouseUp();
        // a's events first, then b's, matching the order in the expected lists.
        seen = a.events;
        if (c.twoGrids)
            seen.insert(seen.end(), b.events.begin(), b.events.end());
        EXPECT_EQ(seen, c.expected) << c.what;
        // glastclick ends at the tick of the last release.
        EXPECT_EQ(Module1::glastclick, recorder().tickValue) << c.what;
    }
}

TEST_F(GridTest, TheProgramsFirstReleaseIsAClickOnly)
{
    // At start: no release yet, the last-release time 0 and a tick counter
    // that has just started.
    TableauEtat::RelacheVue = false;
    Module1::glastclick = 0;
    recorder().tickValue = 0;
    Grille a(table(3, {50, 50}));
    Grille b(table(3, {50, 50}));
    a.Event_MouseDown(10, 10, false);
    a.Event_MouseUp();
    EXPECT_EQ(a.events, (std::vector<Event>{{'C', 1, 1}}));
    // The next quick release, in any grid, pairs with it.
    recorder().tickValue = 10;
    // x 60 and y 30 fall in column 2 (50..100) and row 2 (20..40).
    b.Event_MouseDown(60, 30, false);
    b.Event_MouseUp();
    EXPECT_EQ(b.events, (std::vector<Event>{{'C', 2, 2}, {'D', 2, 2}}));
}

TEST_F(GridTest, ThirdQuickReleaseIsADoubleClickAgainAndDragsCount)
{
    Grille g(table(5, {50, 50}));
    recorder().tickValue = 100;
    Module1::glastclick = 0;
    for (int i = 0; i < 3; ++i) {
        // Each drag ends on column 2, row 3, so all reports name that cell.
        g.drag(1, 1, 2, 3); // a drag's release counts like any other
        recorder().tickValue += 20;
    }
    // A double click does not stop pairing: the third release, 20 ticks after the second, is again
    // a click plus a double click.
    EXPECT_EQ(g.events, (std::vector<Event>{{'C', 2, 3}, {'C', 2, 3}, {'D', 2, 3}, {'C', 2, 3}, {'D', 2, 3}}));
}

TEST_F(GridTest, LastReleaseTimeIsReadAfterTheHandlers)
{
    // A slow double-click handler: the next release is timed from the end
    // of this one.
    Grille g(table(5, {50}));
    recorder().tickValue = 1000;
    // 10 ticks before the release, so this release pairs with that earlier one.
    Module1::glastclick = 990;
    // The click handler advances the counter by 100 ticks while it runs.
    g.onClickCell = [](std::int64_t, std::int64_t) { recorder().tickValue += 100; };
    // A release with no press first, on the cell (1, 1) that binding set.
    g.Event_MouseUp();
    // 1100 rather than 1000: the time is read after the handlers have run.
    EXPECT_EQ(Module1::glastclick, 1100);
}

// ---- keys and moves -----------------------------------------------------------------------------

TEST_F(GridTest, OnlyTheFourArrowsAreTheGrids)
{
    Grille g(table(5, {50, 50}));
    // The four codes the grid takes; the true return tells the caller the key was used.
    for (int code : {28, 29, 30, 31})
        EXPECT_TRUE(g.Event_KeyDown(code)) << code;
    // Return, TAB, Escape, space, letters, digits and 0 are all left to the caller.
    for (int code : {13, 3, 9, int('a'), int('7'), 27, 0, 32})
        EXPECT_FALSE(g.Event_KeyDown(code)) << code;
    g.on(1, 2);
    // A key the grid does not take reports nothing.
    g.Event_KeyDown('a');
    EXPECT_TRUE(g.events.empty());
    g.Event_KeyDown(31);
    EXPECT_EQ(g.events, (std::vector<Event>{{'C', 1, 3}}));
    g.Event_KeyDown(29);
    g.Event_KeyDown(28);
    g.Event_KeyDown(30);
    // From (1, 3): 29 moves right to (2, 3), 28 left to (1, 3), 30 up to (1, 2); 31 moved down
    // before.
    EXPECT_EQ(g.events, (std::vector<Event>{{'C', 1, 3}, {'C', 2, 3}, {'C', 1, 3}, {'C', 1, 2}}));
}

TEST_F(GridTest, MovesWrapAndSkipHiddenColumns)
{
    using Move = void (TableauEtat::*)();
    struct Case {
        const char* what;
        std::vector<std::int64_t> widths;
        std::int64_t rows, column, row;
        Move move;
        std::int64_t endColumn, endRow;
        std::vector<Event> events;
    };
    const std::vector<std::int64_t> three{60, 60, 60};
    const std::vector<std::int64_t> frame{60, 60, 0}; // plane-frame nodes: x, y, hidden
    // Rows wrap within the column; right from the last column wraps to column 1 of the next row,
    // left from column 1 to the last column of the previous row, each corner to the opposite one.
    // A hidden last column is skipped: moving left reports column 3 first and then the visible
    // column 2. Edit moves report 'E' instead of 'C'.
    const Case cases[] = {
        {"down", three, 5, 2, 2, &TableauEtat::NextRangee, 2, 3, {{'C', 2, 3}}},
        {"down on the last row", three, 5, 2, 5, &TableauEtat::NextRangee, 2, 1, {{'C', 2, 1}}},
        {"up", three, 5, 3, 4, &TableauEtat::PrecRangee, 3, 3, {{'C', 3, 3}}},
        {"up on row 1", three, 5, 3, 1, &TableauEtat::PrecRangee, 3, 5, {{'C', 3, 5}}},
        {"right", three, 5, 1, 2, &TableauEtat::NextColonne, 2, 2, {{'C', 2, 2}}},
        {"right on the last column", three, 5, 3, 2, &TableauEtat::NextColonne, 1, 3, {{'C', 1, 3}}},
        {"right on the last cell", three, 5, 3, 5, &TableauEtat::NextColonne, 1, 1, {{'C', 1, 1}}},
        {"left", three, 5, 3, 2, &TableauEtat::PrecColonne, 2, 2, {{'C', 2, 2}}},
        {"left on column 1", three, 5, 1, 3, &TableauEtat::PrecColonne, 3, 2, {{'C', 3, 2}}},
        {"left on the first cell", three, 5, 1, 1, &TableauEtat::PrecColonne, 3, 5, {{'C', 3, 5}}},
        {"frame: right before the hidden column", frame, 6, 2, 4, &TableauEtat::NextColonne, 1, 5, {{'C', 1, 5}}},
        {"frame: left on column 1", frame, 6, 1, 5, &TableauEtat::PrecColonne, 2, 4, {{'C', 3, 4}, {'C', 2, 4}}},
        {"frame: left on the first cell", frame, 6, 1, 1, &TableauEtat::PrecColonne, 2, 6, {{'C', 3, 6}, {'C', 2, 6}}},
        {"hidden middle column", {60, 0, 60}, 3, 1, 1, &TableauEtat::NextColonne, 3, 1, {{'C', 3, 1}}},
        {"two hidden trailing columns", {60, 0, 0}, 3, 1, 2, &TableauEtat::NextColonne, 1, 3, {{'C', 1, 3}}},
        {"edit down", three, 5, 2, 5, &TableauEtat::EditNextRangee, 2, 1, {{'E', 2, 1}}},
        {"edit up", three, 5, 2, 1, &TableauEtat::EditPrecRangee, 2, 5, {{'E', 2, 5}}},
        {"edit right wraps", three, 5, 3, 5, &TableauEtat::EditNextColonne, 1, 1, {{'E', 1, 1}}},
        {"edit frame right", frame, 6, 2, 4, &TableauEtat::EditNextColonne, 1, 5, {{'E', 1, 5}}},
        {"edit frame left wraps", frame, 6, 1, 5, &TableauEtat::EditPrecColonne, 2, 4, {{'E', 3, 4}, {'E', 2, 4}}},
        {"edit left", three, 5, 2, 2, &TableauEtat::EditPrecColonne, 1, 2, {{'E', 1, 2}}},
    };
    for (const Case& c : cases) {
        Grille g(table(c.rows, c.widths));
        g.on(c.column, c.row);
        (g.*c.move)();
        EXPECT_EQ(g.xCell, c.endColumn) << c.what;
        EXPECT_EQ(g.yCell, c.endRow) << c.what;
        // Any move brings the anchor along, leaving a one-cell selection.
        EXPECT_EQ(g.PrevXcell, c.endColumn) << c.what << ": the anchor follows";
        EXPECT_EQ(g.PrevYcell, c.endRow) << c.what << ": the anchor follows";
        EXPECT_EQ(g.events, c.events) << c.what;
        // Each move asks for at least one repaint.
        EXPECT_GE(g.repaints, 1) << c.what;
    }
}

TEST_F(GridTest, MovesEndOnATableWhoseOnlyColumnIsHidden)
{
    // The only column is hidden; both moves must still end rather than search for a visible column
    // forever.
    Grille g(table(3, {0}));
    g.on(1, 2);
    g.PrecColonne();
    // Left from column 1, row 2 ends on row 1.
    EXPECT_EQ(g.xCell, 1);
    EXPECT_EQ(g.yCell, 1);
    g.NextColonne();
    // Right from row 1 ends on row 2.
    EXPECT_EQ(g.xCell, 1);
    EXPECT_EQ(g.yCell, 2);
}

TEST_F(GridTest, MovesDoNothingAfterABlockSelection)
{
    using Move = void (TableauEtat::*)();
    // All eight moves, plain and edit.
    const Move moves[] = {&TableauEtat::NextColonne,     &TableauEtat::NextRangee,      &TableauEtat::PrecColonne,
                          &TableauEtat::PrecRangee,      &TableauEtat::EditNextColonne, &TableauEtat::EditNextRangee,
                          &TableauEtat::EditPrecColonne, &TableauEtat::EditPrecRangee};
    Grille g(table(6, {50, 50, 50}));
    g.drag(1, 2, 3, 4);
    ASSERT_TRUE(g.MultipleSelect);
    g.events.clear();
    g.repaints = 0;
    for (Move m : moves)
        (g.*m)();
    // The arrows still return true even though nothing moves.
    for (int code : {28, 29, 30, 31})
        EXPECT_TRUE(g.Event_KeyDown(code)); // still the grid's keys
    EXPECT_TRUE(g.events.empty());
    EXPECT_EQ(g.repaints, 0);
    // The block's anchor and end corner are untouched.
    EXPECT_EQ(g.PrevXcell, 1);
    EXPECT_EQ(g.PrevYcell, 2);
    EXPECT_EQ(g.xCell, 3);
    EXPECT_EQ(g.yCell, 4);
}

TEST_F(GridTest, EditCelluleMakesTheGivenCellCurrent)
{
    struct Case {
        std::int64_t column, row, endRow;
    };
    // The row is clamped to 1..7: 0 and -5 give 1, 99 gives 7; the column is taken as given.
    const Case cases[] = {{1, 0, 1}, {1, 99, 7}, {2, 3, 3}, {3, -5, 1}, {2, 7, 7}};
    for (const Case& c : cases) {
        Grille g(table(7, {50, 50, 50}));
        // A block is selected first: EditCellule still works under MultipleSelect.
        g.drag(1, 1, 3, 4);
        ASSERT_TRUE(g.MultipleSelect);
        g.events.clear();
        g.repaints = 0;
        g.EditCellule(c.column, c.row);
        EXPECT_EQ(g.xCell, c.column);
        EXPECT_EQ(g.yCell, c.endRow);
        EXPECT_EQ(g.PrevXcell, c.column);
        EXPECT_EQ(g.PrevYcell, c.endRow);
        // EditCellule reports a click, not an edition.
        EXPECT_EQ(g.events, (std::vector<Event>{{'C', c.column, c.endRow}}));
        EXPECT_TRUE(g.MultipleSelect) << "changes only at a release";
        EXPECT_EQ(g.repaints, 1);
    }
}

// ---- rows ------------------------------------------------------------------------------------------

TEST_F(GridTest, SupLigneDeletesTheRangeAndHoldsCurrentAndAnchorRows)
{
    auto t = table(10, {50, 50});
    Grille g(t);
    g.xCell = 2;
    g.PrevXcell = 1;
    g.yCell = 9;
    g.PrevYcell = 8;
    g.repaints = 0;
    // The two arguments are the ends of the range, so rows 3..5 go, as the remaining first column
    // below shows.
    g.SupLigne(5, 3);
    ASSERT_EQ(t->NbLignes(), 7);
    EXPECT_EQ(g.NbRangees, 7);
    // Rows 1 and 2, then rows 6..10 moved up into rows 3..7.
    const double firstColumn[] = {11, 21, 61, 71, 81, 91, 101};
    for (std::int64_t r = 1; r <= 7; ++r)
        EXPECT_EQ(t->Get(r, 1), firstColumn[r - 1]) << "row " << r;
    // The current and anchor rows are not shifted: 9 and 8 are held to the new last row, 7; the
    // columns are untouched.
    EXPECT_EQ(g.yCell, 7);
    EXPECT_EQ(g.PrevYcell, 7);
    EXPECT_EQ(g.xCell, 2);
    EXPECT_EQ(g.PrevXcell, 1);
    EXPECT_TRUE(g.Modif);
    EXPECT_EQ(g.repaints, 1);

    // Rows above the deleted ones stay where they were.
    g.yCell = 2;
    g.PrevYcell = 1;
    // Both ends 4: one row goes, the one holding 71, so 81 moves up into row 4.
    g.SupLigne(4, 4);
    EXPECT_EQ(g.NbRangees, 6);
    EXPECT_EQ(g.yCell, 2);
    EXPECT_EQ(g.PrevYcell, 1);
    EXPECT_EQ(t->Get(4, 1), 81.0);
}

TEST_F(GridTest, SupLigneOfEveryRowLeavesRowZero)
{
    auto t = table(3, {50});
    Grille g(t);
    g.on(1, 3);
    // Every row deleted: the row count and both cell rows become 0.
    g.SupLigne(1, 3);
    EXPECT_EQ(t->NbLignes(), 0);
    EXPECT_EQ(g.NbRangees, 0);
    EXPECT_EQ(g.yCell, 0);
    EXPECT_EQ(g.PrevYcell, 0);
}

TEST_F(GridTest, AddLigneInsertsAZeroRowAndKeepsTheCells)
{
    auto t = table(3, {50, 50});
    Grille g(t);
    g.on(2, 2);
    // One past the last row appends; the new row is zero and the existing cells keep their places.
    g.AddLigne(g.NbRangees + 1);
    EXPECT_EQ(t->NbLignes(), 4);
    EXPECT_EQ(g.NbRangees, 4);
    EXPECT_EQ(t->Get(4, 1), 0.0);
    EXPECT_EQ(t->Get(3, 2), 32.0);
    // Inserting before row 1 pushes every row down by one.
    g.AddLigne(1);
    EXPECT_EQ(g.NbRangees, 5);
    EXPECT_EQ(t->Get(1, 1), 0.0);
    EXPECT_EQ(t->Get(2, 1), 11.0);
    // The current cell and anchor keep their numbers although the rows under them moved.
    EXPECT_EQ(g.xCell, 2);
    EXPECT_EQ(g.yCell, 2);
    EXPECT_EQ(g.PrevYcell, 2);
    EXPECT_TRUE(g.Modif);
    // Unlike deleting, inserting asks for no repaint.
    EXPECT_EQ(g.repaints, 0);
}

// ---- copy down, clear -----------------------------------------------------------------------------

TEST_F(GridTest, CopyDownOnOneColumnAndOnOneRow)
{
    auto t = table(8, {50, 50, 50});
    Grille g(t);
    // Dragged upward: the block is rows 3..6 of column 2, and its top row (32) is copied down.
    g.drag(2, 6, 2, 3);
    g.repaints = 0;
    g.CopieBas();
    for (std::int64_t r = 1; r <= 8; ++r) {
        EXPECT_EQ(t->Get(r, 2), r >= 3 && r <= 6 ? 32.0 : 10.0 * r + 2) << r;
        EXPECT_EQ(t->Get(r, 1), 10.0 * r + 1);
        EXPECT_EQ(t->Get(r, 3), 10.0 * r + 3);
    }
    EXPECT_EQ(g.repaints, 1);
    // Copy down leaves Modif unset.
    EXPECT_FALSE(g.Modif);

    auto u = table(8, {50, 50, 50});
    Grille h(u);
    // A one-row block has nothing below its top row: no change and no repaint.
    h.drag(1, 4, 3, 4);
    h.repaints = 0;
    h.CopieBas();
    EXPECT_EQ(h.repaints, 0);
    for (std::int64_t r = 1; r <= 8; ++r)
        for (std::int64_t c = 1; c <= 3; ++c)
            EXPECT_EQ(u->Get(r, c), 10.0 * r + c);
}

TEST_F(GridTest, ClearedCellsShowZeroInTheirColumnsFormat)
{
    auto t = table(4, {50, 50});
    Grille g(t);
    g.drag(2, 2, 2, 3);
    g.Effacer();
    // A cleared cell shows 0 through its column's format, like any other value.
    EXPECT_EQ(g.GetStr(2, 2), "        0.00");
    EXPECT_EQ(g.GetStr(1, 2), "       12.00");
    EXPECT_FALSE(g.Modif);
}

// ---- clipboard text ---------------------------------------------------------------------------------

TEST_F(GridTest, ClipboardTextOfABlock)
{
    auto t = table(2, {50, 50});
    t->Put(1, 1, 1.0);
    t->Put(1, 2, 2.5);
    t->Put(2, 1, -3.0);
    t->Put(2, 2, 0.0);
    Grille g(t);
    g.drag(1, 1, 2, 2);
    g.Put2ClipBoard();
    ASSERT_EQ(g.clipboard.size(), 1u);
    // Values go out in their shortest form (1, 2.5, -3, 0), not the column format.
    EXPECT_EQ(g.clipboard[0], "1\t2.5\t\n-3\t0\t\n");

    // The platform's decimal separator is used for the clipboard text.
    recorder().separator = ',';
    g.Put2ClipBoard();
    EXPECT_EQ(g.clipboard[1], "1\t2,5\t\n-3\t0\t\n");
    // Copying changes nothing.
    EXPECT_EQ(t->Get(1, 2), 2.5);
    EXPECT_EQ(g.xCell, 2);
    EXPECT_EQ(g.PrevXcell, 1);
}

TEST_F(GridTest, ClipboardTextOfOneCell)
{
    auto t = table(3, {50, 50});
    t->Put(2, 2, 12.5);
    Grille g(t);
    g.drag(2, 2, 2, 2);
    // A one-cell block gives one field and one line.
    EXPECT_EQ(g.TexteBloc(), "12.5\t\n");
}

// The reader of the clipboard text: lines at carriage returns, fields at
// TABs, each field through the locale-aware conversion.
std::vector<std::vector<double>> readBack(const std::string& text)
{
    // A field is kept only at a TAB, so the TAB ending each line closes its last field; text after
    // the last newline is dropped.
    std::vector<std::vector<double>> rows;
    std::string field;
    std::vector<double> line;
    for (char ch : text) {
        if (ch == '\t') {
            line.push_back(Module1::TextToNum(field));
            field.clear();
        } else if (ch == '\n') {
            rows.push_back(line);
            line.clear();
        } else {
            field += ch;
        }
    }
    return rows;
}

TEST_F(GridTest, ClipboardKeepsFullPrecisionUnderEitherSeparator)
{
    // Values that need every digit to come back exactly, including the smallest subnormal; -0.0
    // compares equal to 0.0, so its sign is not checked.
    const double values[] = {1.0 / 3.0, 0.1 + 0.2, -123456789.123456789, 1e-300, 4.9e-324, 1e22,
                             -2.5e-7,   200000.0,  6.02214076e23,        -0.0};
    for (char sep : {'.', ','}) {
        recorder().separator = sep;
        auto t = table(2, {50, 50, 50, 50, 50});
        // Ten values fill the two rows of five: k 7 goes to row 2, column 3.
        for (std::size_t k = 0; k < std::size(values); ++k)
            t->Put(static_cast<std::int64_t>(k / 5 + 1), static_cast<std::int64_t>(k % 5 + 1), values[k]);
        Grille g(t);
        g.drag(1, 1, 5, 2);
        const std::string text = g.TexteBloc();
        // The other separator must not appear anywhere in the text.
        EXPECT_EQ(text.find(sep == '.' ? ',' : '.'), std::string::npos) << text;
        const auto back = readBack(text);
        ASSERT_EQ(back.size(), 2u);
        for (std::size_t k = 0; k < std::size(values); ++k)
            EXPECT_EQ(back[k / 5].at(k % 5), values[k]) << "separator " << sep << " value " << values[k];
    }
}

TEST_F(GridTest, ClipboardTakesTheValueNotTheDisplayFormat)
{
    auto t = table(1, {80});
    t->Put(1, 1, 1.0 / 3.0);
    Grille g(t);
    // Shown with two decimals, while the clipboard takes all the digits needed to give the value
    // back.
    EXPECT_EQ(g.GetStr(1, 1), "        0.33");
    EXPECT_EQ(g.TexteBloc(), "0.3333333333333333\t\n");
}

TEST_F(GridTest, NothingHappensWithoutATable)
{
    // An unbound grid: each call below must do nothing.
    Grille g;
    g.HitTest(10, 10);
    g.Event_MouseDown(10, 10, false);
    g.NextColonne();
    g.PrecRangee();
    g.EditCellule(1, 1);
    g.CopieBas();
    g.Effacer();
    g.SupLigne(1, 2);
    g.AddLigne(1);
    g.Put2ClipBoard();
    EXPECT_TRUE(g.clipboard.empty());
    EXPECT_EQ(g.GetStr(1, 1), "");
    // Even without a table the plan draws the four frame lines.
    EXPECT_EQ(g.Plan(
                   100, 50, [](const std::string&) { return 0.0; }, 10)
                  .cadre.size(),
              4u);
}

// ---- paint geometry -------------------------------------------------------------------------------------

// Text widths of 7 pixels a character, text height 14.
double largeur(const std::string& s) { return 7.0 * static_cast<double>(s.size()); }

TEST_F(GridTest, PaintPlanAtTwoScrollOffsets)
{
    // 3 columns 60, 80, 70 wide, 8 rows of 20 pixels, on a 150 x 70 control.
    auto t = table(8, {60, 80, 70});
    Grille g(t);
    // The block is columns 2..3, rows 2..3.
    g.drag(2, 2, 3, 3);

    // Plan takes the control's width and height, a text-width measure and the text height.
    TableauEtat::Dessin d = g.Plan(150, 70, largeur, 14);
    ASSERT_EQ(d.cadre.size(), 4u);
    // The frame's right line is at width - 1 and its bottom at height - 1.
    EXPECT_EQ(d.cadre[0].x2, 149);
    EXPECT_EQ(d.cadre[1].y2, 69);
    EXPECT_TRUE(d.surlignage);
    // The highlight starts at column 2's left edge (60) and row 2's top (20), 80 + 70 = 150 wide
    // and 2 x 20 = 40 high.
    EXPECT_EQ(d.sx, 60);
    EXPECT_EQ(d.sy, 20);
    EXPECT_EQ(d.sw, 150);
    EXPECT_EQ(d.sh, 40);
    // Vertical lines at 60 and 140 (210 is off the control), then the row
    // bottoms 20, 40, 60.
    std::vector<std::int64_t> vx, hy;
    for (const auto& tr : d.traits)
        (tr.x1 == tr.x2 ? vx : hy).push_back(tr.x1 == tr.x2 ? tr.x1 : tr.y1);
    EXPECT_EQ(vx, (std::vector<std::int64_t>{60, 140}));
    EXPECT_EQ(hy, (std::vector<std::int64_t>{20, 40, 60}));
    // Texts of rows 1..4 (row 4 starts at 60 < 70), all three columns
    // (column 3 starts at 140 < 150); each the number without padding, 5
    // characters (35 pixels) ending 2 pixels inside its cell, baseline at the
    // row's middle + 7.
    ASSERT_EQ(d.textes.size(), 12u);
    EXPECT_EQ(d.textes[0].text, "11.00");
    // Right-aligned: the cell's right edge 60, less the 2-pixel margin and the 35-pixel text,
    // gives 23.
    EXPECT_DOUBLE_EQ(d.textes[0].x, 60 - 35 - 2);
    // The baseline is the row's middle (10) plus half the text height (7).
    EXPECT_DOUBLE_EQ(d.textes[0].y, 10 + 7);
    // Texts run row by row, three to a row, so index 4 is row 2, column 2.
    EXPECT_EQ(d.textes[4].row, 2);
    EXPECT_EQ(d.textes[4].column, 2);
    EXPECT_DOUBLE_EQ(d.textes[4].x, 140 - 35 - 2);
    EXPECT_DOUBLE_EQ(d.textes[4].y, 30 + 7);

    // Scrolled to Xpos 70, Ypos 15: row 1 shows its lower 5 pixels, column 1
    // is gone, column 2 spans -10..70, column 3 70..140.
    g.Xpos = 70;
    g.Ypos = 15;
    d = g.Plan(150, 70, largeur, 14);
    // Column 2's left edge 60 less Xpos 70 gives -10; row 2's top 20 less Ypos 15 gives 5.
    EXPECT_EQ(d.sx, -10);
    EXPECT_EQ(d.sy, 5);
    vx.clear();
    hy.clear();
    for (const auto& tr : d.traits)
        (tr.x1 == tr.x2 ? vx : hy).push_back(tr.x1 == tr.x2 ? tr.x1 : tr.y1);
    EXPECT_EQ(vx, (std::vector<std::int64_t>{70, 140}));
    // Row bottoms 20, 40, 60, 80 moved up by 15.
    EXPECT_EQ(hy, (std::vector<std::int64_t>{5, 25, 45, 65}));
    ASSERT_EQ(d.textes.size(), 10u); // rows 1..5 (row 5 starts at 65), columns 2 and 3
    EXPECT_EQ(d.textes[0].row, 1);
    EXPECT_EQ(d.textes[0].column, 2);
    // Row 1's middle 10 less 15 gives -5, plus 7.
    EXPECT_DOUBLE_EQ(d.textes[0].y, -5 + 7);
    EXPECT_DOUBLE_EQ(d.textes[0].x, 70 - 35 - 2);
    EXPECT_EQ(d.textes.back().row, 5);
    EXPECT_EQ(d.textes.back().column, 3);
    // Row 5's middle 90 less 15 gives 75, plus 7.
    EXPECT_DOUBLE_EQ(d.textes.back().y, 75 + 7);
    for (const auto& tx : d.textes)
        EXPECT_EQ("       " + tx.text, g.GetStr(tx.row, tx.column));
}

TEST_F(GridTest, PaintPlanEdgeCases)
{
    // No rows: the frame only, even with a current cell.
    Grille empty(table(0, {60, 60}));
    // No rows: the frame only, no highlight, lines or texts, even with a current cell.
    TableauEtat::Dessin d = empty.Plan(100, 100, largeur, 14);
    EXPECT_EQ(d.cadre.size(), 4u);
    EXPECT_FALSE(d.surlignage);
    EXPECT_TRUE(d.traits.empty());
    EXPECT_TRUE(d.textes.empty());

    // A hidden column inside the block adds no width; no line for it.
    Grille g(table(8, {60, 0, 70, 50}));
    // Dragged from the bottom-right corner, the block is columns 1..4, rows 3..6.
    g.drag(4, 6, 1, 3);
    d = g.Plan(300, 200, largeur, 14);
    EXPECT_EQ(d.sx, 0);
    EXPECT_EQ(d.sy, 40);
    // 60 + 0 + 70 + 50 = 180 wide; 4 rows of 20 give 80 high.
    EXPECT_EQ(d.sw, 180);
    EXPECT_EQ(d.sh, 80);
    std::vector<std::int64_t> vx;
    for (const auto& tr : d.traits)
        if (tr.x1 == tr.x2)
            vx.push_back(tr.x1);
    // The hidden column's border is column 1's, so 60 appears once.
    EXPECT_EQ(vx, (std::vector<std::int64_t>{60, 130, 180}));
    for (const auto& tx : d.textes)
        EXPECT_NE(tx.column, 2);
    // Horizontal lines stop at the last row's bottom (160).
    EXPECT_EQ(d.traits.back().y1, 160);

    // A number wider than its column (10 characters: 70 pixels) is shown
    // with the digits that fit between the margins, 60 - 2 x 2 = 56 pixels
    // (8 characters), its left end 2 pixels inside the column.
    auto narrow = table(1, {60});
    narrow->FormatCol[1] = "10-########0";
    narrow->Put(1, 1, 1234567890);
    Grille n(narrow);
    d = n.Plan(100, 40, largeur, 14);
    ASSERT_EQ(d.textes.size(), 1u);
    EXPECT_EQ(d.textes[0].text, "1.23e+09");
    EXPECT_DOUBLE_EQ(d.textes[0].x, 2);

    // No current cell: no highlight.
    g.xCell = 0;
    EXPECT_FALSE(g.Plan(300, 200, largeur, 14).surlignage);
}

} // namespace
