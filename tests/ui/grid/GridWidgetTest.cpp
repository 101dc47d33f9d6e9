// The grid control and its title bars on screen: painted into images at two
// scroll offsets (frame, highlight, lines, and each text where it belongs),
// the mouse, the keys (Tab is a key, never a focus move), the wheel and the
// clipboard.
#include "common/Module1.h"
#include "data/cArray.h"
#include "tests/support/core/RecordingPlatform.h"
#include "ui/grid/CTableau.h"
#include "ui/grid/CTitreCol.h"
#include "ui/grid/CTitreRangees.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <memory>
#include <vector>

namespace {

platform::RecordingPlatform& recorder() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

const QColor kBackdrop(200, 225, 255); // the window behind the controls

std::shared_ptr<cArray> table(std::int64_t rows, const std::vector<std::int64_t>& widths)
{
    auto t = std::make_shared<cArray>();
    const auto cols = static_cast<std::int64_t>(widths.size());
    t->iArray(rows, cols);
    for (std::int64_t i = 1; i <= rows; ++i)
        for (std::int64_t j = 1; j <= cols; ++j)
            t->Put(i, j, static_cast<double>(10 * i + j));
    for (std::int64_t j = 1; j <= cols; ++j) {
        t->largCol[static_cast<std::size_t>(j)] = widths[static_cast<std::size_t>(j - 1)];
        t->FormatCol[static_cast<std::size_t>(j)] = "08-####0.0";
    }
    t->bEditable = true;
    return t;
}

// A window that records the keys its children leave to it (Tab included:
// it takes Tab as a key, not as a focus move).
class Host : public QWidget {
public:
    Host()
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, kBackdrop);
        setPalette(p);
    }
    std::vector<std::pair<int, bool>> keys; // code, shift

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            keys.emplace_back(CTableau::CodeTouche(k), (k->modifiers() & Qt::ShiftModifier) != 0);
            return true;
        }
        return QWidget::event(e);
    }
};

bool dark(QRgb c) { return qRed(c) < 110 && qGreen(c) < 110 && qBlue(c) < 110; }
bool same(QRgb c, const QColor& k) { return qRed(c) == k.red() && qGreen(c) == k.green() && qBlue(c) == k.blue(); }

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

// Bounding box of the dark pixels inside [x1, x2) x [y1, y2).
Box darkBox(const QImage& img, int x1, int y1, int x2, int y2)
{
    Box b;
    for (int y = std::max(y1, 0); y < std::min(y2, img.height()); ++y)
        for (int x = std::max(x1, 0); x < std::min(x2, img.width()); ++x)
            if (dark(img.pixel(x, y))) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

QImage shot(QWidget& w, const char* name)
{
    QImage img = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    img.save(QStringLiteral("/tmp/grid-%1.png").arg(QLatin1String(name)));
    img.scaled(img.size() * 4).save(QStringLiteral("/tmp/grid-%1-x4.png").arg(QLatin1String(name)));
    return img;
}

class GridWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        recorder().clear();
        recorder().separator = '.';
        recorder().tickStep = 0;
        recorder().tickValue = 100000;
        Module1::glastclick = 0;
    }
};

// ---- painting --------------------------------------------------------------------------------

TEST_F(GridWidgetTest, PaintsTheTableAtTwoScrollOffsets)
{
    // Columns 60, 80, 70 wide; 8 rows of 20 pixels; a 150 x 70 grid.
    Host host;
    host.resize(170, 90);
    CTableau grid(&host);
    grid.setGeometry(10, 10, 150, 70);
    grid.ITableau(table(8, {60, 80, 70}));
    // Block columns 2..3, rows 2..3, dragged from the bottom right.
    grid.xCell = 2;
    grid.yCell = 2;
    grid.PrevXcell = 3;
    grid.PrevYcell = 3;
    host.show();

    const QFontMetricsF fm(grid.font());
    const double th = fm.height();
    const QColor grey(180, 180, 180);

    // Text of cell (row r, column c) sits with its right end 2 pixels inside
    // the cell and its baseline at the row's middle + th / 2. The dark box of
    // the glyphs must end within a few pixels left of that end, and its
    // bottom row is the one just above the baseline (digits stand on it).
    auto checkText = [&](const QImage& img, int r, int c, const char* what) {
        const int left = static_cast<int>(grid.GaucheColonne(c) - grid.Xpos) + 10;
        const int right = left + static_cast<int>(grid.LargeurColonne(c));
        const int top = static_cast<int>((r - 1) * 20 - grid.Ypos) + 10;
        // Inside the cell, off its grid lines.
        const Box b = darkBox(img, std::max(left + 1, 11), top + 1, right, top + 20);
        ASSERT_FALSE(b.empty()) << what << ": no text in row " << r << " column " << c;
        const double end = right - 2;
        EXPECT_LE(b.right, end) << what;
        EXPECT_GE(b.right, end - 4) << what;
        const double baseline = top + 10 + th / 2.0;
        EXPECT_NEAR(b.bottom, std::floor(baseline) - 1, 1.0) << what;
        // The text is the cell's display text: "11.0" is about 4 digits wide.
        const QString s = QString::fromStdString(grid.GetStr(r, c)).trimmed();
        EXPECT_NEAR(b.right - b.left + 1, fm.horizontalAdvance(s), 3.0) << what;
    };

    QImage img = shot(host, "offset-0-0");
    // Frame.
    EXPECT_TRUE(dark(img.pixel(10, 45)));
    EXPECT_TRUE(dark(img.pixel(159, 75))); // (the grey block covers it in rows 2..3)
    EXPECT_TRUE(same(img.pixel(159, 45), grey));
    EXPECT_TRUE(dark(img.pixel(30, 79)));
    // Grid lines at the right edges of columns 1 and 2 and the row bottoms.
    EXPECT_TRUE(dark(img.pixel(70, 15)));
    EXPECT_TRUE(dark(img.pixel(150, 15)));
    EXPECT_TRUE(dark(img.pixel(12, 30)));
    EXPECT_TRUE(dark(img.pixel(12, 70)));
    // The highlight covers columns 2..3 (x 60..210), rows 2..3 (y 20..60).
    EXPECT_TRUE(same(img.pixel(72, 32), grey));
    EXPECT_TRUE(same(img.pixel(152, 52), grey));
    EXPECT_TRUE(same(img.pixel(68, 32), kBackdrop)) << "column 1 is not in the block";
    EXPECT_TRUE(same(img.pixel(72, 72), kBackdrop)) << "row 4 is not in the block; nothing behind it";
    checkText(img, 1, 1, "offset 0");
    checkText(img, 2, 2, "offset 0");
    checkText(img, 3, 1, "offset 0");
    // Column 3 starts at x 140 and is cut by the control's edge at 150: its
    // text, 2 pixels inside its right edge at 210, is not drawn in view.
    EXPECT_TRUE(darkBox(img, 151, 11, 159, 29).empty());

    // Scrolled to Xpos 70, Ypos 15: column 2 spans -10..70, column 3
    // 70..140; row 2 spans 5..25.
    grid.Xpos = 70;
    grid.Ypos = 15;
    grid.update();
    img = shot(host, "offset-70-15");
    EXPECT_TRUE(dark(img.pixel(80, 50))); // right edge of column 2
    EXPECT_TRUE(dark(img.pixel(150, 50))); // right edge of column 3
    EXPECT_TRUE(dark(img.pixel(40, 15))); // bottom of row 1
    EXPECT_TRUE(dark(img.pixel(40, 35))); // bottom of row 2
    // Highlight from x -10 to 140 and y 5 to 45.
    EXPECT_TRUE(same(img.pixel(12, 17), grey));
    EXPECT_TRUE(same(img.pixel(82, 52), grey));
    EXPECT_TRUE(same(img.pixel(82, 57), kBackdrop));
    checkText(img, 2, 2, "offset 70, 15");
    checkText(img, 3, 3, "offset 70, 15");
    checkText(img, 4, 2, "offset 70, 15");
}

// The number a text shows and the step of its last digit; false when the
// text is not a number ('#', empty).
bool litNombre(const std::string& s, double& valeur, double& pas)
{
    char* fin = nullptr;
    valeur = std::strtod(s.c_str(), &fin);
    if (s.empty() || fin != s.c_str() + s.size())
        return false;
    const std::size_t e = s.find('e');
    const std::string mantisse = s.substr(0, e);
    const std::size_t point = mantisse.find('.');
    const int decimales = point == std::string::npos ? 0 : static_cast<int>(mantisse.size() - point - 1);
    const int exposant = e == std::string::npos ? 0 : std::stoi(s.substr(e + 1));
    pas = std::pow(10.0, exposant - decimales);
    return true;
}

// v in exponential form with d decimals ("1.00e+12"), as printf writes it.
std::string exponentielle(double v, int d)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", d, v);
    return buf;
}

// A number in a column too narrow for its whole text: the grid shows it in
// the pixels of its font between the column's lines, its leading digits and
// sign included: the whole text where it fits, else the exponential form
// with as many digits as fit, '#' only where not even one digit does. The
// columns on either side show nothing, so any ink there is the number's.
TEST_F(GridWidgetTest, ANumberStaysBetweenItsColumnsLinesAndReadsAsItself)
{
    Host host;
    host.resize(320, 50);
    CTableau grid(&host);
    grid.setGeometry(10, 10, 300, 30);
    host.show();
    const QFontMetricsF fm(grid.font());
    const auto largeur = [&](const std::string& s) { return fm.horizontalAdvance(QString::fromStdString(s)); };
    const std::string motif = "-######0.000";
    // The narrowest column that shows v whole: its text and 2 pixels each side.
    const auto juste = [&](double v) {
        return static_cast<std::int64_t>(std::ceil(largeur(Module1::Format(v, motif)))) + 4;
    };
    struct Cas {
        std::int64_t largeur;
        double valeur;
    };
    std::vector<Cas> cas;
    for (double v : {1234.5, -98765.4321})
        for (std::int64_t d : {0, -1})
            cas.push_back({juste(v) + d, v});
    for (std::int64_t w : {24, 40, 60, 91, 95, 130})
        for (double v : {1e12, -1e12, 1e15, -1e15, -1234567890.0, 123468516.111, 1e300, -1e300})
            cas.push_back({w, v});

    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.valeur << " in " << c.largeur << " px");
        auto t = table(1, {50, c.largeur, 50});
        t->FormatCol = {"", "", "12" + motif, ""};
        t->Put(1, 2, c.valeur);
        grid.ITableau(t);
        grid.xCell = grid.PrevXcell = 0; // no highlight
        const std::int64_t gauche = 50;
        const std::int64_t droite = 50 + c.largeur;

        const TableauEtat::Dessin d = grid.Plan(grid.width(), grid.height(), largeur, fm.height());
        ASSERT_EQ(d.textes.size(), 3u);
        const std::string s = d.textes[1].text;
        EXPECT_GT(d.textes[1].x, gauche);
        EXPECT_LT(d.textes[1].x + largeur(s), droite);
        const double place = static_cast<double>(c.largeur - 4);
        double lu = 0, pas = 0;
        if (largeur(Module1::Format(c.valeur, motif)) <= place) {
            EXPECT_EQ(s, Module1::Format(c.valeur, motif));
        } else if (largeur(exponentielle(c.valeur, 0)) <= place) {
            ASSERT_TRUE(litNombre(s, lu, pas)) << s;
            EXPECT_NE(s.find('e'), std::string::npos) << s;
            EXPECT_LE(std::fabs(lu - c.valeur), 0.5 * pas * (1 + 1e-12)) << s;
            // One digit more would not fit.
            const std::size_t point = s.find('.');
            const int decimales = point == std::string::npos ? 0 : static_cast<int>(s.find('e') - point - 1);
            EXPECT_GT(largeur(exponentielle(c.valeur, decimales + 1)), place) << s;
        } else {
            EXPECT_FALSE(s.empty());
            EXPECT_EQ(s.find_first_not_of('#'), std::string::npos) << s;
        }

        // On the screen: ink inside the column, none in its neighbours.
        const QImage img = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int x0 = 10, y0 = 10;
        EXPECT_FALSE(
            darkBox(img, x0 + static_cast<int>(gauche) + 1, y0 + 1, x0 + static_cast<int>(droite), y0 + 20).empty());
        EXPECT_TRUE(darkBox(img, x0 + 1, y0 + 1, x0 + static_cast<int>(gauche), y0 + 20).empty()) << s;
        EXPECT_TRUE(darkBox(img, x0 + static_cast<int>(droite) + 1, y0 + 1, x0 + static_cast<int>(droite) + 50, y0 + 20)
                        .empty())
            << s;
    }
}

TEST_F(GridWidgetTest, LinesRunTheFullHeightBelowTheLastRow)
{
    // 2 rows in a 150-pixel-high grid.
    Host host;
    host.resize(160, 170);
    CTableau grid(&host);
    grid.setGeometry(10, 10, 140, 150);
    grid.ITableau(table(2, {100, 30}));
    grid.xCell = grid.PrevXcell = 0; // no highlight
    host.show();
    const QImage img = shot(host, "lines");
    // The vertical lines run the whole height of the control, below the last
    // row too; no horizontal line below the last row's bottom (y 40).
    for (int y : {15, 60, 120, 158})
        EXPECT_TRUE(dark(img.pixel(10 + 100, y))) << y;
    EXPECT_TRUE(dark(img.pixel(10 + 50, 10 + 40)));
    EXPECT_TRUE(darkBox(img, 11, 10 + 41, 10 + 99, 10 + 149).empty());
}

TEST_F(GridWidgetTest, AnEmptyTablePaintsItsFrameOnly)
{
    Host host;
    host.resize(120, 70);
    CTableau grid(&host);
    grid.setGeometry(10, 10, 100, 50);
    grid.ITableau(table(0, {60, 60}));
    host.show();
    const QImage img = shot(host, "empty");
    EXPECT_TRUE(dark(img.pixel(10, 30)));
    EXPECT_TRUE(dark(img.pixel(109, 30)));
    EXPECT_TRUE(darkBox(img, 11, 11, 109, 59).empty());
    EXPECT_TRUE(same(img.pixel(40, 30), kBackdrop));
}

TEST_F(GridWidgetTest, TitleBarsFollowTheGridsOffsets)
{
    Host host;
    host.resize(300, 140);
    CTitreCol cols(&host);
    cols.setGeometry(70, 10, 200, 20);
    CTitreRangees rows(&host);
    rows.setGeometry(10, 30, 60, 70);
    auto t = table(8, {60, 0, 80, 70});
    t->TitreCol = {"Nodes", "Ux", "w", "Uz", "Rx"};
    cols.ITitreCol(t->NbColonnes(), t->largCol, t->TitreCol);
    rows.ITitreRangees(t->NbLignes(), 20);
    host.show();

    const QFontMetricsF fm(cols.font());
    const double th = fm.height();
    ASSERT_EQ(cols.NbColonnes, 4);
    EXPECT_EQ(cols.NomColonnes[0], "Ux");
    EXPECT_EQ(cols.LargColonnes, (std::vector<std::int64_t>{60, 0, 80, 70}));

    // Title centred on the column; baseline at th / 2 + 6 in a 20-pixel bar.
    auto checkTitle = [&](const QImage& img, double centre, const QString& title, const char* what) {
        const int c = static_cast<int>(std::lround(centre)) + 70;
        const int half = static_cast<int>(fm.horizontalAdvance(title) / 2) + 3;
        const Box b = darkBox(img, std::max(c - half, 71), 11, std::min(c + half, 269), 29);
        ASSERT_FALSE(b.empty()) << what;
        EXPECT_NEAR((b.left + b.right + 1) / 2.0, c, 2.0) << what;
        EXPECT_NEAR(b.bottom, std::floor(10 + th / 2 + 6) - 1, 1.0) << what;
    };
    auto checkNumber = [&](const QImage& img, std::int64_t row, std::int64_t ypos, const char* what) {
        const int top = static_cast<int>((row - 1) * 20 - ypos) + 30;
        const Box b = darkBox(img, 11, top + 1, 69, top + 20);
        ASSERT_FALSE(b.empty()) << what << " row " << row;
        EXPECT_NEAR((b.left + b.right + 1) / 2.0, 40, 2.0) << what << " row " << row;
        EXPECT_NEAR(b.bottom, std::floor(top + 10 + th / 2) - 1, 1.0) << what << " row " << row;
        const QString label = QString::number(row);
        EXPECT_NEAR(b.right - b.left + 1, fm.horizontalAdvance(label), 3.0) << what << " row " << row;
    };

    QImage img = shot(host, "titles-0");
    // Separators at 60 and 140 (none for the hidden column), frame at 0, 199.
    EXPECT_TRUE(dark(img.pixel(70 + 60, 15)));
    EXPECT_TRUE(dark(img.pixel(70 + 140, 15)));
    EXPECT_TRUE(dark(img.pixel(70 + 199, 15)));
    checkTitle(img, 30, "Ux", "column 1");
    checkTitle(img, 100, "Uz", "column 3");
    checkTitle(img, 175, "Rx", "column 4");
    EXPECT_TRUE(dark(img.pixel(30, 30 + 20)));
    EXPECT_TRUE(dark(img.pixel(30, 30 + 60)));
    for (std::int64_t r = 1; r <= 3; ++r)
        checkNumber(img, r, 0, "offset 0");

    cols.Xpos = 30;
    rows.Ypos = 15;
    cols.update();
    rows.update();
    img = shot(host, "titles-30-15");
    EXPECT_TRUE(dark(img.pixel(70 + 30, 15)));
    EXPECT_TRUE(dark(img.pixel(70 + 110, 15)));
    EXPECT_TRUE(dark(img.pixel(70 + 180, 15)));
    checkTitle(img, 70, "Uz", "column 3 scrolled");
    checkTitle(img, 145, "Rx", "column 4 scrolled");
    EXPECT_TRUE(dark(img.pixel(30, 30 + 5)));
    EXPECT_TRUE(dark(img.pixel(30, 30 + 25)));
    for (std::int64_t r = 2; r <= 4; ++r)
        checkNumber(img, r, 15, "offset 15");

    // A new table brings both back to offset 0.
    cols.ITitreCol(2, {0, 50, 50}, {"T", "a", "b"});
    rows.ITitreRangees(3, 20);
    EXPECT_EQ(cols.Xpos, 0);
    EXPECT_EQ(rows.Ypos, 0);
}

TEST_F(GridWidgetTest, RowBarCountsFollowAddAndDelete)
{
    EXPECT_EQ(CTitreRangees::TitreRangeePlus("0"), "1");
    EXPECT_EQ(CTitreRangees::TitreRangeePlus("41"), "42");
    EXPECT_EQ(CTitreRangees::TitreRangeePlus(""), "1");
    EXPECT_EQ(CTitreRangees::TitreRangeePlus("9.7"), "10");

    Host host;
    host.resize(80, 120);
    CTitreRangees rows(&host);
    rows.setGeometry(10, 10, 60, 100);
    rows.ITitreRangees(2, 20);
    rows.AddRangee();
    rows.AddRangee();
    EXPECT_EQ(rows.NbRangees, 4);
    host.show();
    QImage img = shot(host, "rows-4");
    EXPECT_FALSE(darkBox(img, 11, 71, 69, 89).empty()) << "row 4 numbered";
    EXPECT_TRUE(darkBox(img, 11, 91, 69, 109).empty()) << "no row 5";
    rows.SupRangee(3);
    EXPECT_EQ(rows.NbRangees, 1);
    img = shot(host, "rows-1");
    EXPECT_FALSE(darkBox(img, 11, 11, 69, 29).empty());
    EXPECT_TRUE(darkBox(img, 11, 31, 69, 109).empty());
    rows.SupRangee(5);
    img = shot(host, "rows-none");
    EXPECT_TRUE(darkBox(img, 11, 11, 69, 109).empty()) << "frame only";
}

// ---- mouse, keys, wheel ---------------------------------------------------------------------

struct Recorded {
    std::vector<std::tuple<char, qint64, qint64>> events;
    void attach(CTableau& g)
    {
        QObject::connect(&g, &CTableau::ClickCell, [this](qint64 c, qint64 r) { events.emplace_back('C', c, r); });
        QObject::connect(&g, &CTableau::DbleClickCell, [this](qint64 c, qint64 r) { events.emplace_back('D', c, r); });
        QObject::connect(&g, &CTableau::EditionCell, [this](qint64 c, qint64 r) { events.emplace_back('E', c, r); });
    }
};

TEST_F(GridWidgetTest, MousePressDragAndRelease)
{
    Host host;
    host.resize(220, 180);
    CTableau grid(&host);
    grid.setGeometry(0, 0, 200, 160);
    grid.ITableau(table(8, {50, 50, 50}));
    Recorded rec;
    rec.attach(grid);
    host.show();

    QTest::mousePress(&grid, Qt::LeftButton, {}, QPoint(75, 45)); // column 2, row 3
    EXPECT_EQ(grid.PrevXcell, 2);
    EXPECT_EQ(grid.PrevYcell, 3);
    QTest::mouseMove(&grid, QPoint(120, 110)); // column 3, row 6
    QTest::mouseMove(&grid, QPoint(20, 85)); // column 1, row 5
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, QPoint(20, 85));
    EXPECT_EQ(grid.xCell, 1);
    EXPECT_EQ(grid.yCell, 5);
    EXPECT_EQ(grid.PrevXcell, 2);
    EXPECT_EQ(grid.PrevYcell, 3);
    EXPECT_TRUE(grid.MultipleSelect);
    EXPECT_EQ(rec.events, (std::vector<std::tuple<char, qint64, qint64>>{{'C', 1, 5}}));

    // Shift+click extends from the anchor.
    recorder().tickValue += 100;
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::ShiftModifier, QPoint(140, 10));
    EXPECT_EQ(grid.PrevXcell, 2);
    EXPECT_EQ(grid.PrevYcell, 3);
    EXPECT_EQ(grid.xCell, 3);
    EXPECT_EQ(grid.yCell, 1);

    // The right button does nothing.
    rec.events.clear();
    recorder().tickValue += 100;
    QTest::mouseClick(&grid, Qt::RightButton, {}, QPoint(20, 10));
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(grid.xCell, 3);
}

TEST_F(GridWidgetTest, ADragLeavingTheControlHoldsToTheFirstAndLastRows)
{
    Host host;
    host.resize(220, 260);
    CTableau grid(&host);
    grid.setGeometry(0, 30, 200, 200);
    grid.ITableau(table(5, {50, 50, 50})); // rows end at y 100
    host.show();

    QTest::mousePress(&grid, Qt::LeftButton, {}, QPoint(75, 45)); // column 2, row 3
    QTest::mouseMove(&grid, QPoint(125, -5)); // above the control
    EXPECT_EQ(grid.yCell, 1);
    EXPECT_EQ(grid.xCell, 3);
    QTest::mouseMove(&grid, QPoint(175, 150)); // below the last row
    EXPECT_EQ(grid.yCell, 5);
    EXPECT_EQ(grid.xCell, 3) << "right of the last column: the column stays";
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, QPoint(175, 150));
    EXPECT_EQ(grid.PrevXcell, 2);
    EXPECT_EQ(grid.PrevYcell, 3);
    EXPECT_TRUE(grid.MultipleSelect);
}

TEST_F(GridWidgetTest, DoubleClickIsTimedByTheGrid)
{
    Host host;
    host.resize(220, 180);
    CTableau grid(&host);
    grid.setGeometry(0, 0, 200, 160);
    grid.ITableau(table(8, {50, 50, 50}));
    Recorded rec;
    rec.attach(grid);
    host.show();

    using Events = std::vector<std::tuple<char, qint64, qint64>>;
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(75, 45));
    recorder().tickValue += 30;
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(75, 45));
    EXPECT_EQ(rec.events, (Events{{'C', 2, 3}, {'C', 2, 3}, {'D', 2, 3}}));

    rec.events.clear();
    recorder().tickValue += 31;
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(75, 45));
    EXPECT_EQ(rec.events, (Events{{'C', 2, 3}}));

    // The platform's own double click is a second press like any other.
    rec.events.clear();
    recorder().tickValue += 100;
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(125, 65));
    QTest::mouseDClick(&grid, Qt::LeftButton, {}, QPoint(125, 65));
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, QPoint(125, 65));
    EXPECT_EQ(rec.events, (Events{{'C', 3, 4}, {'C', 3, 4}, {'D', 3, 4}}));
}

TEST_F(GridWidgetTest, ArrowsMoveOtherKeysGoToTheWindowTabIncluded)
{
    Host host;
    host.resize(300, 200);
    QLineEdit field(&host);
    field.setGeometry(0, 170, 100, 22);
    CTableau grid(&host);
    grid.setGeometry(0, 0, 200, 160);
    grid.ITableau(table(4, {50, 50, 0}));
    Recorded rec;
    rec.attach(grid);
    int focusReceived = 0;
    QObject::connect(&grid, &CTableau::FocusReceived, [&] { ++focusReceived; });
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    grid.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(grid.hasFocus());
    EXPECT_GE(focusReceived, 1);

    using Events = std::vector<std::tuple<char, qint64, qint64>>;
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Right); // past column 2 (column 3 hidden): column 1 of row 3
    QTest::keyClick(&grid, Qt::Key_Left); // back: hidden column 3 first, then column 2 of row 2
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(rec.events, (Events{{'C', 1, 2}, {'C', 2, 2}, {'C', 1, 3}, {'C', 3, 2}, {'C', 2, 2}, {'C', 2, 1}}));
    EXPECT_TRUE(host.keys.empty());

    QTest::keyClick(&grid, Qt::Key_Tab);
    QTest::keyClick(&grid, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Return);
    QTest::keyClick(&grid, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&grid, Qt::Key_7);
    QTest::keyClick(&grid, Qt::Key_A);
    EXPECT_TRUE(grid.hasFocus()) << "Tab does not move the focus out of the grid";
    EXPECT_EQ(host.keys, (std::vector<std::pair<int, bool>>{
                             {9, false}, {9, true}, {13, false}, {3, false}, {'7', false}, {'a', false}}));
    EXPECT_EQ(rec.events.size(), 6u) << "the grid moves on arrows only";
}

TEST_F(GridWidgetTest, WheelReportsWholeSteps)
{
    Host host;
    host.resize(220, 180);
    CTableau grid(&host);
    grid.setGeometry(0, 0, 200, 160);
    grid.ITableau(table(40, {50, 50, 50}));
    std::vector<std::array<int, 4>> steps;
    QObject::connect(&grid, &CTableau::MouseWheel, [&](int x, int y, int h, int v) { steps.push_back({x, y, h, v}); });
    host.show();

    auto wheel = [&](QPoint angle) {
        QWheelEvent e(QPointF(30, 40), QPointF(30, 40), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&grid, &e);
    };
    wheel(QPoint(0, -120)); // one notch towards the user: one row further
    wheel(QPoint(0, 240));
    wheel(QPoint(0, -60)); // half a notch: nothing yet
    wheel(QPoint(0, -60));
    wheel(QPoint(-120, 0)); // one horizontal notch: 15 pixels right
    EXPECT_EQ(steps,
              (std::vector<std::array<int, 4>>{{30, 40, 0, 1}, {30, 40, 0, -2}, {30, 40, 0, 1}, {30, 40, 15, 0}}));
    EXPECT_EQ(grid.Ypos, 0) << "the window scrolls, not the grid";
}

TEST_F(GridWidgetTest, CopyPutsTheBlockOnTheClipboard)
{
    CTableau grid;
    auto t = table(3, {50, 50});
    t->Put(2, 1, 1.0 / 3.0);
    t->Put(2, 2, -1.5e-9);
    grid.ITableau(t);
    grid.xCell = 1;
    grid.yCell = 3;
    grid.PrevXcell = 2;
    grid.PrevYcell = 2;
    QGuiApplication::clipboard()->setText("old");
    grid.Put2ClipBoard();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "0.3333333333333333\t-1.5e-09\t\n31\t32\t\n");
    recorder().separator = ',';
    grid.Put2ClipBoard();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "0,3333333333333333\t-1,5e-09\t\n31\t32\t\n");
    recorder().separator = '.';
}

} // namespace
