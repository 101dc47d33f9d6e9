// Windows kept on the screen: the rule on given rectangles (a 1600 x 1000
// desktop whose panel takes its top 30 rows, a second screen beside it),
// and a real fixed-size window that the desktop would put past the bottom
// right corner of the available area.
#include "ui/services/PlacementEcran.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using R = PlacementEcran::Rect;

TEST(PlacementEcran, AWindowPastTheAvailableAreaIsMovedInsideIt)
{
    const R zone{0, 30, 1600, 970};
    struct Cas {
        const char* nom;
        R fenetre, zone;
        std::int64_t largeurMin, hauteurMin;
        R attendu;
    };
    const Cas cas[] = {
        {"inside, left alone", {100, 200, 974, 470}, zone, 974, 470, {100, 200, 974, 470}},
        {"touching every edge", {0, 30, 1600, 970}, zone, 1600, 970, {0, 30, 1600, 970}},
        // The beam editor's frame with its bottom edge one row past the area.
        {"one row past the bottom", {300, 531, 976, 470}, zone, 976, 470, {300, 530, 976, 470}},
        {"past the right and bottom", {1200, 900, 682, 450}, zone, 682, 450, {918, 550, 682, 450}},
        {"left of and above", {-50, 0, 682, 450}, zone, 682, 450, {0, 30, 682, 450}},
        // A fixed size larger than the area: its top left corner inside.
        {"larger than the area", {500, 500, 2000, 1200}, zone, 2000, 1200, {0, 30, 2000, 1200}},
        // A window that may shrink: no larger than the area, never below its smallest size.
        {"shrinks to the area", {500, 500, 2000, 1200}, zone, 300, 270, {0, 30, 1600, 970}},
        {"never below its smallest size", {500, 500, 10, 10}, zone, 300, 270, {500, 500, 300, 270}},
        {"second screen", {1700, 20, 400, 300}, {1600, 0, 1024, 768}, 400, 300, {1700, 20, 400, 300}},
        {"second screen, past it", {2500, 700, 400, 300}, {1600, 0, 1024, 768}, 400, 300, {2224, 468, 400, 300}},
        {"no screen", {-99, 99999, 400, 300}, {}, 400, 300, {-99, 99999, 400, 300}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        const R r = PlacementEcran::DansZone(k.fenetre, k.zone, k.largeurMin, k.hauteurMin);
        EXPECT_EQ(r.left, k.attendu.left);
        EXPECT_EQ(r.top, k.attendu.top);
        EXPECT_EQ(r.width, k.attendu.width);
        EXPECT_EQ(r.height, k.attendu.height);
    }
}

TEST(PlacementEcran, AShownWindowIsBroughtInsideOnlyWhenItWouldPassTheArea)
{
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GT(zone.width(), 400);
    ASSERT_GT(zone.height(), 300);
    const QSize taille(400, 300);

    // Put past the bottom right corner: shown inside, against that corner.
    QWidget loin(nullptr, Qt::Window);
    loin.setFixedSize(taille);
    PlacementEcran::GarderDansEcran(loin);
    loin.move(zone.right() - 100, zone.bottom() - 50);
    loin.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(zone.contains(loin.frameGeometry())) << loin.frameGeometry().x() << "," << loin.frameGeometry().y();
    EXPECT_EQ(loin.frameGeometry().right(), zone.right());
    EXPECT_EQ(loin.frameGeometry().bottom(), zone.bottom());
    EXPECT_EQ(loin.size(), taille);

    // Put inside: left where it was put.
    QWidget dedans(nullptr, Qt::Window);
    dedans.setFixedSize(taille);
    PlacementEcran::GarderDansEcran(dedans);
    const QPoint ici = zone.topLeft() + QPoint(37, 23);
    dedans.move(ici);
    dedans.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dedans.frameGeometry().topLeft(), ici);

    // Once shown and painted, the user may move it past the edge.
    dedans.move(zone.right() - 10, zone.top() + 10);
    QCoreApplication::processEvents();
    EXPECT_EQ(dedans.frameGeometry().topLeft(), QPoint(zone.right() - 10, zone.top() + 10));

    // Hidden and shown again past the edge: brought back.
    loin.hide();
    loin.move(zone.left() - 300, zone.top() + 5);
    loin.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(loin.frameGeometry().topLeft(), QPoint(zone.left(), zone.top() + 5));
}

} // namespace
