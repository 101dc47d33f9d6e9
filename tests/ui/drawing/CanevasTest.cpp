// The Qt widget around a plane view canvas: keys as a user types them (held
// arrows, "+" and "-", auto-repeat, focus loss), the refit on resize, and a
// grab of each plane example in data and results mode (written to
// <temp>/quarnel-vue-plane/ for a look) checked for what must show.
#include "ui/drawing/Canevas.h"
#include "ui/drawing/cGraphique2D.h"

#include "elements/Barre2D.h"
#include "elements/ContPlane.h"
#include "elements/DefPlane.h"
#include "elements/Poutre2D.h"
#include "elements/SolideRevolution.h"
#include "tests/elements/ElemTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace elemtest;

namespace {

struct Vue {
    std::shared_ptr<cGraphique2D> canvas;
    std::unique_ptr<Canevas> widget;
};

Vue ouvrir(const std::shared_ptr<ElemFin>& p, std::int64_t mode, int w = 496, int h = 440)
{
    Vue v;
    v.canvas = std::make_shared<cGraphique2D>();
    v.widget = std::make_unique<Canevas>(v.canvas);
    v.widget->resize(w, h);
    v.canvas->iGraphique2D(p, mode);
    v.widget->show();
    v.widget->activateWindow();
    v.widget->setFocus();
    QApplication::processEvents();
    return v;
}

// Pixels of the grab near a colour.
int pixels(const QImage& im, QColor c, int tol = 40)
{
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QColor p = im.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) <= tol)
                ++n;
        }
    return n;
}

// Pixels of a fully saturated colour other than pure red, green or blue
// (the stress ramp between its ends).
int rampe(const QImage& im)
{
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QColor p = im.pixelColor(x, y);
            if (p.hsvSaturation() > 240 && p.value() > 240 && p != QColor(255, 0, 0) && p != QColor(0, 255, 0))
                ++n;
        }
    return n;
}

QImage saisir(Canevas& w, const std::string& nom)
{
    const QImage im = w.grab().toImage();
    QDir().mkpath(QDir::temp().filePath("quarnel-vue-plane"));
    im.save(QDir::temp().filePath(QString::fromStdString("quarnel-vue-plane/" + nom + ".png")));
    return im;
}

} // namespace

TEST(CanevasWidget, HeldArrowsPanAndPlusMinusZoom)
{
    reglagesParDefaut();
    auto p = nouveau<Barre2D>();
    auto v = ouvrir(p, 1);
    cGraphique2D& c = *v.canvas;
    const auto x0 = c.XEcran, y0 = c.YEcran;
    const double e0 = c.echX;

    QTest::keyPress(v.widget.get(), Qt::Key_Left); // the press itself pans
    EXPECT_EQ(c.XEcran, x0 - 20);
    QTest::keyClick(v.widget.get(), '+'); // held left: pans again and zooms
    EXPECT_EQ(c.XEcran, x0 - 40);
    EXPECT_NEAR(c.echX, e0 * 1.1, 1e-12);
    // An auto-repeat release does not end the hold.
    QKeyEvent repetition(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(v.widget.get(), &repetition);
    QTest::keyClick(v.widget.get(), '-');
    EXPECT_EQ(c.XEcran, x0 - 60);
    EXPECT_NEAR(c.echX, e0 * 0.99, 1e-12);
    QTest::keyRelease(v.widget.get(), Qt::Key_Left);
    QTest::keyClick(v.widget.get(), 'a');
    EXPECT_EQ(c.XEcran, x0 - 60);

    // Two arrows held: a diagonal step; focus loss forgets them.
    QTest::keyPress(v.widget.get(), Qt::Key_Up);
    QTest::keyPress(v.widget.get(), Qt::Key_Right);
    EXPECT_EQ(c.XEcran, x0 - 40);
    EXPECT_EQ(c.YEcran, y0 - 40);
    QFocusEvent perte(QEvent::FocusOut);
    QApplication::sendEvent(v.widget.get(), &perte);
    QTest::keyClick(v.widget.get(), '+');
    EXPECT_EQ(c.XEcran, x0 - 40);
    EXPECT_EQ(c.YEcran, y0 - 40);

    // A resize refits: the example's box (400 x 400) on 600 x 500.
    v.widget->resize(600, 500);
    QApplication::processEvents();
    EXPECT_EQ(c.Width, 600);
    EXPECT_EQ(c.Height, 500);
    EXPECT_DOUBLE_EQ(c.echX, 400.0 / 40000 * 100);
    EXPECT_EQ(c.XEcran, 300);
    EXPECT_EQ(c.YEcran, 250);
    EXPECT_EQ(recorder().beeps, 0);
}

TEST(CanevasWidget, GrabsOfEveryPlaneExample)
{
    reglagesParDefaut();
    struct Cas {
        const char* nom;
        std::function<std::shared_ptr<ElemFin>()> faire;
    };
    const Cas cas[] = {
        {"barre2d", [] { return std::shared_ptr<ElemFin>(nouveau<Barre2D>()); }},
        {"poutre2d", [] { return std::shared_ptr<ElemFin>(nouveau<Poutre2D>()); }},
        {"contplane", [] { return std::shared_ptr<ElemFin>(nouveau<ContPlane>()); }},
        {"defplane", [] { return std::shared_ptr<ElemFin>(nouveau<DefPlane>()); }},
        {"solrev", [] { return std::shared_ptr<ElemFin>(nouveau<SolideRevolution>()); }},
    };
    for (const auto& k : cas) {
        auto p = k.faire();
        auto donnees = ouvrir(p, 1);
        const QImage d = saisir(*donnees.widget, std::string(k.nom) + "-donnees");
        ASSERT_EQ(d.width(), 496);
        ASSERT_EQ(d.height(), 440);
        EXPECT_EQ(d.pixelColor(490, 5), QColor(Qt::white)) << k.nom; // the canvas's own background
        EXPECT_GT(pixels(d, QColor(22, 33, 204)), 20) << k.nom; // nodes, numbers, axis labels
        EXPECT_GT(pixels(d, QColor(255, 0, 0)), 20) << k.nom; // supports
        EXPECT_GT(pixels(d, QColor(0, 255, 0)), 20) << k.nom; // point loads
        EXPECT_EQ(rampe(d), 0) << k.nom; // no stress colours in the data

        ASSERT_TRUE(resoudre(*p, false)) << k.nom;
        recorder().clear(); // the solve's own beep
        p->PrefAffContrainte = 1;
        auto resultats = ouvrir(p, 2);
        const QImage r = saisir(*resultats.widget, std::string(k.nom) + "-resultats");
        EXPECT_GT(rampe(r), 20) << k.nom; // elements in stress colours
        if (p->NNEL == 2) { // the grey undeformed copy (the meshes' solid triangles cover it)
            EXPECT_GT(pixels(r, QColor(190, 190, 190), 10), 20) << k.nom;
        }
        EXPECT_EQ(recorder().beeps, 0) << k.nom;
    }
}
