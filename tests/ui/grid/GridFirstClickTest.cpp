// The first clicks of a freshly started program on the desktop's own tick
// counter: a single click is a click, not a double click, and two quick
// clicks after it still make a double click. This executable must not read
// the tick counter before the first click (the desktop's counter may start
// with its first reading).
#include "ui/services/QtPlatform.h"
#include "common/Module1.h"
#include "data/cArray.h"
#include "ui/grid/CTableau.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace {

TEST(GridFirstClickTest, TheProgramsFirstReleaseIsNoDoubleClick)
{
    QtPlatform desktop;
    platform::Platform* previous = platform::install(&desktop);
    ASSERT_EQ(Module1::glastclick, 0) << "as at start";

    auto t = std::make_shared<cArray>();
    t->iArray(4, 2);
    t->largCol[1] = 60;
    t->largCol[2] = 60;
    CTableau grid;
    grid.resize(200, 100);
    grid.ITableau(t);
    std::vector<std::tuple<char, qint64, qint64>> events;
    QObject::connect(&grid, &CTableau::ClickCell, [&](qint64 c, qint64 r) { events.emplace_back('C', c, r); });
    QObject::connect(&grid, &CTableau::DbleClickCell, [&](qint64 c, qint64 r) { events.emplace_back('D', c, r); });
    grid.show();

    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(30, 30)); // column 1, row 2
    EXPECT_EQ(events, (std::vector<std::tuple<char, qint64, qint64>>{{'C', 1, 2}}))
        << "one click on a grid right after start";

    // A second release at once (well within half a second) is a double click.
    events.clear();
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(events, (std::vector<std::tuple<char, qint64, qint64>>{{'C', 1, 2}, {'D', 1, 2}}));

    platform::install(previous);
}

} // namespace
