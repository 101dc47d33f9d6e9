// The space canvas in its Qt host: the truss, frame and plate examples in
// data and results mode at the default angles and after a rotation, grabbed
// to <build>/shots/vue3d-*.png, and the keys as a user types them.
#include "tests/ui/drawing/Graphique3DSupport.h"

#include "tests/ui/DocumentTestSupport.h"

#include "elements/DecoupePoutre.h"
#include "data/cArray.h"
#include "ui/drawing/Canevas.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace vue3d;
using testsupport::Rows;

namespace {

// A space frame of four columns and four top beams, clamped at the feet,
// pushed sideways at one top corner, with a moment at another and a
// distributed load along one top beam.
std::shared_ptr<Poutre3D> portique()
{
    const Rows noeuds = {{0, 0, 0},    {2000, 0, 0},    {0, 0, 1500},    {2000, 0, 1500},
                         {0, 3000, 0}, {2000, 3000, 0}, {0, 3000, 1500}, {2000, 3000, 1500}};
    auto m = [](double a, double b) {
        return std::vector<double>{a, b, 200000, 80000, 10000, 8.33e6, 8.33e6, 50, 50, 50, 7.8, 0, 0};
    };
    const Rows membres = {m(1, 5), m(2, 6), m(3, 7), m(4, 8), m(5, 6), m(7, 8), m(5, 7), m(6, 8)};
    const Rows charges = {{6, 20000, 0, 0, 0, 0, 0}, {7, 0, 0, 0, 0, 0, 5e6}};
    const Rows appuis = {{1, 1, 1, 1, 1, 1, 1}, {2, 1, 1, 1, 1, 1, 1}, {3, 1, 1, 1, 0, 0, 0}, {4, 1, 1, 1, 1, 1, 0}};
    auto p = probleme<Poutre3D>(noeuds, membres, charges, appuis);
    testsupport::fillTable(*p->cFREPu, {{5, 0, -20, 0}});
    p->NFREPu = 1;
    return p;
}

// A plate of 4 x 6 rectangles, 200 x 300, clamped along y = 0, loaded
// downward at the two far corners.
std::shared_ptr<FlexPlaque> plaque()
{
    const int nx = 4, ny = 6;
    Rows noeuds, elements, appuis;
    auto numero = [&](int i, int j) { return static_cast<double>(i * (ny + 1) + j + 1); };
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j)
            noeuds.push_back({50.0 * i, 50.0 * j});
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            elements.push_back({numero(i, j), numero(i, j + 1), numero(i + 1, j), numero(i + 1, j + 1)});
    for (int i = 0; i <= nx; ++i)
        appuis.push_back({numero(i, 0), 1, 1, 1});
    const Rows charges = {{numero(0, ny), 0, 0, -500}, {numero(nx, ny), 0, 0, -500}};
    return probleme<FlexPlaque>(noeuds, elements, charges, appuis);
}

// An amplification that shows the largest displacement as about a tenth of
// the model's size.
void ampliVisible(ElemFin& p, double taille)
{
    double max = 0;
    for (std::int64_t n = 1; n <= p.NNTu; ++n)
        for (std::int64_t j = 1; j <= std::min<std::int64_t>(p.NDLN, 3); ++j)
            max = std::max(max, std::fabs(p.FindDeplacementU(n, j)));
    if (max > 0)
        p.ampli = taille / 10 / max;
}

// Counts the pixels of the picture close to colour k.
int pixels(const QImage& im, Colour k)
{
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QColor c = im.pixelColor(x, y);
            if (std::abs(c.red() - k.r) < 8 && std::abs(c.green() - k.g) < 8 && std::abs(c.blue() - k.b) < 8)
                ++n;
        }
    return n;
}

class Capture3D : public ::testing::Test {
protected:
    void SetUp() override { elemtest::reglagesParDefaut(); }

    // Grabs the canvas bound to p in mode at the default angles and after a
    // rotation; checks what a user would see in both.
    void photos(const std::shared_ptr<ElemFin>& p, std::int64_t mode, const char* nom)
    {
        auto c = std::make_shared<cGraphique3D>();
        Canevas w(c);
        w.resize(640, 480);
        w.show();
        c->iGraphique3D(p, mode);
        elemtest::recorder().clear();
        for (int vue = 0; vue < 2; ++vue) {
            if (vue == 1) {
                c->ROTX += 0.45;
                c->ROTY += 0.9;
                c->MakeProjStandard();
            }
            const QString chemin =
                doctest::photo(&w, QString("vue3d-%1-%2").arg(nom).arg(vue == 0 ? "defaut" : "tournee"));
            const QImage im(chemin);
            ASSERT_FALSE(im.isNull());
            EXPECT_GT(pixels(im, c->blueColor()), 20) << nom; // nodes, axis labels
            EXPECT_GT(pixels(im, c->redcolor()), 20) << nom; // supports
            if (mode == 2) {
                EXPECT_GT(pixels(im, c->graycolor()), 20) << nom; // the undeformed copy
            }
        }
        EXPECT_EQ(elemtest::recorder().beeps, 0);
        EXPECT_TRUE(elemtest::recorder().messages.empty());
    }

    // Solves, with the colour scale's top set automatically as the colour
    // scale window would.
    static bool resolu(ElemFin& p)
    {
        const bool ok = elemtest::resoudre(p);
        p.contrainte5 = 1;
        elemtest::recorder().clear();
        return ok;
    }
};

} // namespace

TEST_F(Capture3D, SpaceTruss)
{
    auto p = elemtest::nouveau<Barre3D>();
    photos(p, 1, "treillis-donnees");
    ASSERT_TRUE(resolu(*p));
    photos(p, 2, "treillis-resultats");
}

TEST_F(Capture3D, SpaceFrame)
{
    auto p = portique();
    photos(p, 1, "portique-donnees");
    ASSERT_TRUE(resolu(*p));
    ampliVisible(*p, 3000);
    photos(p, 2, "portique-resultats");
}

TEST_F(Capture3D, Plate)
{
    auto p = plaque();
    photos(p, 1, "plaque-donnees");
    ASSERT_TRUE(resolu(*p));
    ampliVisible(*p, 300);
    photos(p, 2, "plaque-resultats");
}

TEST_F(Capture3D, KeysTypedOnTheCanvas)
{
    auto c = std::make_shared<cGraphique3D>();
    Canevas w(c);
    w.resize(640, 480);
    w.show();
    w.setFocus();
    c->iGraphique3D(elemtest::nouveau<Barre3D>(), 1);
    const double e0 = c->echX;
    const Pixel x0 = c->XEcran, y0 = c->YEcran;
    QTest::keyClick(&w, '+');
    EXPECT_DOUBLE_EQ(c->echX, e0 * 1.1);
    QTest::keyClick(&w, '-');
    EXPECT_DOUBLE_EQ(c->echX, e0 * 1.1 * 0.9);
    // An arrow held pans by 20 pixels per key event, in its direction.
    QTest::keyPress(&w, Qt::Key_Left);
    EXPECT_EQ(c->XEcran, x0 - 20);
    QTest::keyPress(&w, Qt::Key_Left, Qt::NoModifier, -1); // auto-repeat as the key stays down
    EXPECT_EQ(c->XEcran, x0 - 40);
    QTest::keyRelease(&w, Qt::Key_Left);
    QTest::keyClick(&w, Qt::Key_Up);
    EXPECT_EQ(c->XEcran, x0 - 40);
    EXPECT_EQ(c->YEcran, y0 - 20);
    QTest::keyClick(&w, 'x'); // nothing held: nothing moves
    EXPECT_EQ(c->XEcran, x0 - 40);
    EXPECT_EQ(c->YEcran, y0 - 20);
    // A resize brings the default view back.
    w.resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(c->ROTX, cGraphique3D::kRotXDefaut);
    EXPECT_EQ(c->Width, 700);
}
