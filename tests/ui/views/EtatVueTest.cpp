// The view windows' logic without widgets: the navigation steps on a plane
// and a space canvas bound to the examples, the wheel as Qt reports it, the
// display switches, the placement at opening and the anchored controls.
#include "elements/ProblemFactory.h"
#include "ui/views/EtatVue2D.h"
#include "ui/views/EtatVue3D.h"

#include "data/ProblemTypes.h"
#include "common/Module1.h"
#include "model/ElemFin.h"
#include "ui/drawing/cGraphique2D.h"
#include "ui/drawing/cGraphique3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Builds the example problem of the given type code and initialises it. The views below are bound
// to the result.
std::shared_ptr<ElemFin> exemple(std::int64_t code)
{
    const ProblemTypes::Type* type = ProblemTypes::ByCode(code);
    std::shared_ptr<ElemFin> p = ProblemFactory::Make(*type);
    p->iElemFin();
    return p;
}

// A plane and a space view on their truss examples, on a 500 x 400 canvas.
template <class Etat>
std::unique_ptr<Etat> vue(std::int64_t code, int* repaints = nullptr)
{
    // The canvas gets its 500 x 400 size before iwinGraph binds the problem. The repaint counter
    // is hooked only after binding, so repaints requested while binding are not counted.
    auto e = std::make_unique<Etat>();
    e->Pict().Width = 500;
    e->Pict().Height = 400;
    e->iwinGraph(exemple(code), 1);
    if (repaints)
        e->Pict().DemandeRepaint = [repaints] { ++*repaints; };
    return e;
}

// Resets the program settings to N, mm, 8 integer digits and 3 decimals. Formatted texts such as
// "123.500" then come out the same in every test.
class Module1Reglages : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::ResetSettings();
        Module1::PrefUniteF = "N";
        Module1::PrefUniteLg = "mm";
        Module1::prefNbDigitEntier = 8;
        Module1::prefNbDigitDeci = 3;
    }
};

using Navigation = Module1Reglages;

// ---- zoom and pan -----------------------------------------------------------------

TEST_F(Navigation, ZoomInThenOutLeavesNinetyNinePercentAndReprojects)
{
    for (std::int64_t code : {12, 13}) {
        SCOPED_TRACE(code);
        int repaints = 0;
        // Code 12 is bound to a plane view and 13 to a space view. Both are driven through the
        // common EtatVue interface.
        std::unique_ptr<EtatVue> e = code == 12 ? std::unique_ptr<EtatVue>(vue<EtatVue2D>(code, &repaints))
                                                : std::unique_ptr<EtatVue>(vue<EtatVue3D>(code, &repaints));
        cGraphique& c = e->Pict();
        const double s0 = c.echX;
        ASSERT_GT(s0, 0);
        e->ButLoupe_Pressed();
        // The magnifier multiplies the scale by 1.1 and the other button by 0.9. In and out in
        // turn leave 0.99 of the start, not the start. Each press asks for one repaint.
        EXPECT_DOUBLE_EQ(c.echX, s0 * 1.1);
        e->ButLoupe1_Pressed();
        EXPECT_DOUBLE_EQ(c.echX, s0 * 1.1 * 0.9);
        EXPECT_NEAR(c.echX / s0, 0.99, 1e-15);
        EXPECT_EQ(repaints, 2);
    }
}

TEST_F(Navigation, PlaneZoomMovesAPointAwayFromTheViewCentreByTheFactor)
{
    // Measures the pixel distance between the view centre and a model point 1000 units to its
    // right. The centre must project onto XEcran. After a zoom in, the distance grows by 1.1,
    // within one pixel of rounding.
    auto e = vue<EtatVue2D>(12);
    cGraphique2D& c = e->Canvas();
    // A model point 1000 units right of the view centre.
    auto ecart = [&c] {
        cGraphique::Pixel px = 0, py = 0, cx = 0, cy = 0;
        EXPECT_TRUE(c.Project(px, py, c.VueX + 1000, c.VueY));
        EXPECT_TRUE(c.Project(cx, cy, c.VueX, c.VueY));
        EXPECT_EQ(cx, c.XEcran);
        return static_cast<double>(px - cx);
    };
    const double avant = ecart();
    e->ButLoupe_Pressed();
    EXPECT_NEAR(ecart(), avant * 1.1, 1.0);
}

TEST_F(Navigation, ArrowsPanByTwentyPixelsWithoutReprojecting)
{
    struct Cas {
        const char* nom;
        void (EtatVue::*bouton)();
        cGraphique::Pixel dx, dy;
    };
    // Each arrow moves the screen origin by 20 pixels in its own direction. The scale stays as it
    // was, and each press asks for exactly one repaint.
    const Cas cas[] = {
        {"left", &EtatVue::ButFlecheG_Pressed, -20, 0},
        {"right", &EtatVue::ButFlecheD_Pressed, 20, 0},
        {"up", &EtatVue::ButFlecheH_Pressed, 0, -20},
        {"down", &EtatVue::ButFlecheB_Pressed, 0, 20},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        int repaints = 0;
        auto e = vue<EtatVue3D>(13, &repaints);
        cGraphique3D& c = e->Canvas();
        const auto x0 = c.XEcran, y0 = c.YEcran;
        const double s0 = c.echX;
        (e.get()->*k.bouton)();
        EXPECT_EQ(c.XEcran, x0 + k.dx);
        EXPECT_EQ(c.YEcran, y0 + k.dy);
        EXPECT_EQ(c.echX, s0);
        EXPECT_EQ(repaints, 1);
    }
}

// ---- the wheel --------------------------------------------------------------------

TEST_F(Navigation, WheelInTheViewsStepsPansOrZooms)
{
    auto e = vue<EtatVue2D>(12);
    cGraphique& c = e->Pict();
    const auto x0 = c.XEcran, y0 = c.YEcran;
    const double s0 = c.echX;
    // Without Alt, the deltas are taken off the screen origin: (3, -2) moves XEcran by -3 and
    // YEcran by +2. The scale is left alone, and the call returns false.
    EXPECT_FALSE(e->Pict_MouseWheel(3, -2, 0, false));
    EXPECT_EQ(c.XEcran, x0 - 3);
    EXPECT_EQ(c.YEcran, y0 + 2);
    EXPECT_EQ(c.echX, s0);
    // With Alt: factor 1 + deltaY / 100; XEcran and YEcran stay.
    EXPECT_FALSE(e->Pict_MouseWheel(7, 0, 3, true));
    EXPECT_DOUBLE_EQ(c.echX, s0 * 1.03);
    EXPECT_EQ(c.XEcran, x0 - 3);
    e->Pict_MouseWheel(0, 0, -50, true);
    EXPECT_DOUBLE_EQ(c.echX, s0 * 1.03 * 0.5);
}

TEST_F(Navigation, WheelZoomStartsFromTheFloorAndNeverReachesZero)
{
    struct Cas {
        double avant, delta, apres;
    };
    // The scale is first raised to the 0.01 floor and then multiplied. For example, 0.001 with
    // delta 10 becomes 0.01 * 1.1. A factor of 0 or below, from delta -100 or -250, is held at
    // 0.1. A NaN scale restarts at the floor.
    const Cas cas[] = {
        {0.001, 10, 0.01 * 1.1}, // below the floor: raised first
        {0.001, 0, 0.01}, // no turn: only the floor
        {0.5, 0, 0.5}, // at or above the floor: unchanged
        {0.5, -100, 0.5 * 0.1}, // a factor of 0 is held at 0.1
        {0.5, -250, 0.5 * 0.1}, // and so is a negative one
        {std::nan(""), 10, 0.011} // a scale that is not a number restarts at the floor
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.avant);
        SCOPED_TRACE(k.delta);
        auto e = vue<EtatVue3D>(13);
        e->Pict().echX = k.avant;
        e->Pict_MouseWheel(0, 0, k.delta, true);
        EXPECT_DOUBLE_EQ(e->Pict().echX, k.apres);
        EXPECT_GT(e->Pict().echX, 0);
    }
}

TEST_F(Navigation, QtWheelNotchesGiveTheButtonsSteps)
{
    // Qt: 120 a notch, positive away from the user; Alt may come as a
    // horizontal turn.
    struct Cas {
        const char* nom;
        int ax, ay;
        bool alt;
        cGraphique::Pixel dx, dy;
        double facteur;
    };
    // One 120-unit notch pans 20 pixels with its sign kept, and two notches pan 40. With Alt, a
    // notch toward the user zooms by 1.1 and one away by 0.9, whether Qt reports it on the
    // vertical or the horizontal axis.
    const Cas cas[] = {
        {"notch toward the user", 0, -120, false, 0, -20, 1},
        {"notch away", 0, 120, false, 0, 20, 1},
        {"horizontal notch", 120, 0, false, 20, 0, 1},
        {"two notches", 0, -240, false, 0, -40, 1},
        {"alt, vertical, toward", 0, -120, true, 0, 0, 1.1},
        {"alt, vertical, away", 0, 120, true, 0, 0, 0.9},
        {"alt reported horizontal, toward", -120, 0, true, 0, 0, 1.1},
        {"alt reported horizontal, away", 120, 0, true, 0, 0, 0.9},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        auto e = vue<EtatVue2D>(12);
        cGraphique& c = e->Pict();
        const auto x0 = c.XEcran, y0 = c.YEcran;
        const double s0 = c.echX;
        EXPECT_FALSE(e->Molette(k.ax, k.ay, k.alt));
        EXPECT_EQ(c.XEcran - x0, k.dx);
        EXPECT_EQ(c.YEcran - y0, k.dy);
        EXPECT_DOUBLE_EQ(c.echX, s0 * k.facteur);
    }
}

TEST_F(Navigation, FineWheelStepsAddUpToWholePixels)
{
    auto e = vue<EtatVue2D>(12);
    cGraphique& c = e->Pict();
    const auto y0 = c.YEcran;
    // Eight events of 15 units: one notch in all, 2.5 pixels each.
    cGraphique::Pixel vus[8];
    for (int i = 0; i < 8; ++i) {
        e->Molette(0, -15, false);
        vus[i] = c.YEcran - y0;
    }
    EXPECT_EQ(vus[0], -2);
    EXPECT_EQ(vus[1], -5);
    EXPECT_EQ(vus[7], -20);
}

// ---- rotation --------------------------------------------------------------------

TEST_F(Navigation, RotationButtonsTurnByFiveDegreesOfTheProgramsPi)
{
    const double pas = 0.08726646261111111;
    struct Cas {
        const char* nom;
        void (EtatVue3D::*bouton)();
        double dRotX, dRotY;
    };
    // Each rotation button changes one angle by the same step, with its own sign, and never
    // touches ROTZ. A node off the view centre must land on a different pixel after the turn.
    const Cas cas[] = {
        {"Y1", &EtatVue3D::ButRotationY1_Pressed, 0, pas},
        {"Y", &EtatVue3D::ButRotationY_Pressed, 0, -pas},
        {"X", &EtatVue3D::ButRotationX_Pressed, -pas, 0},
        {"X1", &EtatVue3D::ButRotationX1_Pressed, pas, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        int repaints = 0;
        auto e = vue<EtatVue3D>(13, &repaints);
        cGraphique3D& c = e->Canvas();
        EXPECT_DOUBLE_EQ(c.ROTX, cGraphique3D::kRotXDefaut);
        EXPECT_DOUBLE_EQ(c.ROTY, cGraphique3D::kRotYDefaut);
        // The pixel of a node off the view centre moves with the projection.
        cGraphique::Pixel px0 = 0, py0 = 0, px1 = 0, py1 = 0;
        ASSERT_TRUE(c.Project(px0, py0, c.VueX + 1000, c.VueY + 1000, 1000));
        (e.get()->*k.bouton)();
        EXPECT_DOUBLE_EQ(c.ROTX, cGraphique3D::kRotXDefaut + k.dRotX);
        EXPECT_DOUBLE_EQ(c.ROTY, cGraphique3D::kRotYDefaut + k.dRotY);
        EXPECT_EQ(c.ROTZ, 0);
        ASSERT_TRUE(c.Project(px1, py1, c.VueX + 1000, c.VueY + 1000, 1000));
        EXPECT_TRUE(px0 != px1 || py0 != py1);
        EXPECT_EQ(repaints, 1);
    }
}

TEST_F(Navigation, DragTurnsADegreeAPixelFromTheLastPoint)
{
    auto e = vue<EtatVue3D>(13);
    cGraphique3D& c = e->Canvas();
    const double rx = c.ROTX, ry = c.ROTY;
    // Pressing records the point and turns nothing. Dragging 10 pixels right adds twice the button
    // step, 0.1745..., to ROTY. Dragging 5 pixels up takes one step, 0.0872..., from ROTX. Each
    // move then becomes the new starting point.
    EXPECT_TRUE(e->Pict_MouseDown(100, 100));
    EXPECT_EQ(c.Xdown, 100);
    EXPECT_EQ(c.ROTY, ry);
    e->Pict_MouseDrag(110, 95);
    EXPECT_DOUBLE_EQ(c.ROTY - ry, 0.17453292522222222);
    EXPECT_DOUBLE_EQ(c.ROTX - rx, -0.08726646261111111);
    EXPECT_EQ(c.Xdown, 110);
    EXPECT_EQ(c.Ydown, 95);
    // The next move counts from (110, 95); a move to the same point turns nothing.
    e->Pict_MouseDrag(110, 95);
    EXPECT_DOUBLE_EQ(c.ROTY - ry, 0.17453292522222222);
    // Moving back 10 pixels to the left undoes the horizontal turn. The result is checked within
    // 1e-15 rather than exactly.
    e->Pict_MouseDrag(100, 95);
    EXPECT_NEAR(c.ROTY, ry, 1e-15);
}

// ---- display switches ---------------------------------------------------------------

TEST_F(Module1Reglages, SwitchesFlipBetweenOneAndZeroWithoutMarkingTheDocument)
{
    using I = EtatVue::Interrupteur;
    struct Cas {
        I s;
        std::int64_t ElemFin::*champ;
    };
    // Each switch is tried the same way. It is on at 1, one toggle turns it to 0, and another
    // brings it back to 1. A stored 2 reads as off and toggles to 1. The document's modified flag
    // is never set.
    const Cas cas[] = {{I::NumNoeud, &ElemFin::PrefAffNumNoeud},
                       {I::NumElt, &ElemFin::PrefAffNumElem},
                       {I::React, &ElemFin::PrefAffReac},
                       {I::Force, &ElemFin::PrefAffFext},
                       {I::Contrainte, &ElemFin::PrefAffContrainte}};
    for (const Cas& k : cas) {
        auto e = vue<EtatVue2D>(12);
        ElemFin& p = *e->myElemFin;
        p.bModif = false;
        ASSERT_EQ(p.*k.champ, 1);
        EXPECT_TRUE(e->Allume(k.s));
        EXPECT_FALSE(e->Basculer(k.s));
        EXPECT_EQ(p.*k.champ, 0);
        EXPECT_TRUE(e->Basculer(k.s));
        EXPECT_EQ(p.*k.champ, 1);
        // A value read from a file other than 0 or 1 counts as off.
        p.*k.champ = 2;
        EXPECT_FALSE(e->Allume(k.s));
        EXPECT_TRUE(e->Basculer(k.s));
        EXPECT_EQ(p.*k.champ, 1);
        EXPECT_FALSE(p.bModif);
    }
}

// TexteMaximum formats contrainte4 with the program's digit settings, while TexteMaximumBrut gives
// the plain number. The unit text pairs the problem's own force and length units, so changing
// Module1::PrefUniteF does not affect it.
TEST_F(Module1Reglages, MaximumTextsAndUnit)
{
    auto e = vue<EtatVue2D>(12);
    e->myElemFin->contrainte4 = 123.5;
    EXPECT_EQ(e->TexteMaximum(), Module1::FormatNum(123.5));
    EXPECT_EQ(e->TexteMaximum(), "123.500");
    EXPECT_EQ(e->TexteMaximumBrut(), "123.5");
    EXPECT_EQ(e->TexteUnite(), "N/mm");
    // The problem's own units, not the program's.
    e->myElemFin->UniteF = "Kg";
    e->myElemFin->UniteLg = "cm";
    EXPECT_EQ(e->TexteUnite(), "Kg/cm");
    Module1::PrefUniteF = "ton";
    EXPECT_EQ(e->TexteUnite(), "Kg/cm");
}

// ---- placement and anchors -----------------------------------------------------------

TEST_F(Module1Reglages, PlacementHeldOnTheScreen)
{
    const EtatVue::Rect ecran{0, 0, 1280, 1024};
    struct Cas {
        const char* nom;
        EtatVue::Rect stocke, disponible, attendu;
    };
    // The stored placement is held on the available screen. A size below 300 x 270 is raised to
    // that minimum. A window past the right or bottom is moved back, for example 1280 - 700 = 580
    // and 1024 - 500 = 524. One larger than the screen is cut to it. An empty screen clamps each
    // value to ±32000, and the height is still raised to 270.
    const Cas cas[] = {
        {"defaults", {80, 50, 459, 380}, ecran, {80, 50, 459, 380}},
        {"inside", {300, 200, 700, 500}, ecran, {300, 200, 700, 500}},
        {"too small", {80, 50, 10, 10}, ecran, {80, 50, 300, 270}},
        {"past the right and bottom", {1200, 1000, 700, 500}, ecran, {580, 524, 700, 500}},
        {"left of and above the screen", {-500, -40, 700, 500}, ecran, {0, 0, 700, 500}},
        {"larger than the screen", {10, 10, 5000, 4000}, ecran, {0, 0, 1280, 1024}},
        {"second screen", {1300, 20, 400, 300}, {1280, 0, 1024, 768}, {1300, 20, 400, 300}},
        {"no screen", {-99999, 99999, 99999, 0}, {}, {-32000, 32000, 32000, 270}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Module1::PrefGraphiqueLeft = k.stocke.left;
        Module1::PrefGraphiqueTop = k.stocke.top;
        Module1::PrefGraphiqueWidth = k.stocke.width;
        Module1::PrefGraphiqueHeight = k.stocke.height;
        const EtatVue::Rect r = EtatVue::PlacementOuverture(k.disponible, 300, 270);
        EXPECT_EQ(r.left, k.attendu.left);
        EXPECT_EQ(r.top, k.attendu.top);
        EXPECT_EQ(r.width, k.attendu.width);
        EXPECT_EQ(r.height, k.attendu.height);
    }
    // Saving a placement writes the four Module1 window preferences exactly as given.
    EtatVue::EnregistrerPlacement({11, 22, 333, 444});
    EXPECT_EQ(Module1::PrefGraphiqueLeft, 11);
    EXPECT_EQ(Module1::PrefGraphiqueTop, 22);
    EXPECT_EQ(Module1::PrefGraphiqueWidth, 333);
    EXPECT_EQ(Module1::PrefGraphiqueHeight, 444);
}

TEST(Ancres, ScaleControlsKeepTheirDistanceToTheRightEdge)
{
    struct Cas {
        const char* nom;
        EtatVue::Rect cadre;
        std::int64_t dessin, largeur, left;
    };
    // A control moves by the window width minus the design width, and its top and size stay. For
    // example, 736 - 636 moves the space strip 100 pixels right, to 701. In the smallest plane
    // window, 300 - 545 moves the plane strip 245 pixels left, to 267.
    const Cas cas[] = {
        {"space strip", EtatVue3D::kEchCouleurs, 636, 736, 701},
        {"space maximum", EtatVue3D::kTFContMax, 636, 736, 612},
        {"space unit", EtatVue3D::kUnite1, 636, 736, 673},
        {"plane strip", EtatVue2D::kEchCouleurs, 545, 645, 612},
        {"plane maximum", EtatVue2D::kTFContMax, 545, 645, 524},
        {"plane unit", EtatVue2D::kUnite1, 545, 645, 582},
        {"plane square", EtatVue2D::kSTcarre, 545, 645, 630},
        {"plane strip, smallest window", EtatVue2D::kEchCouleurs, 545, 300, 267},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        const EtatVue::Rect r = EtatVue::AncreHautDroite(k.cadre, k.dessin, k.largeur);
        EXPECT_EQ(r.left, k.left);
        EXPECT_EQ(r.top, k.cadre.top);
        EXPECT_EQ(r.width, k.cadre.width);
        EXPECT_EQ(r.height, k.cadre.height);
    }
    // The strip's right edge 10 (space) and 8 (plane) pixels from the window's.
    EXPECT_EQ(636 - (EtatVue3D::kEchCouleurs.left + EtatVue3D::kEchCouleurs.width), 10);
    EXPECT_EQ(545 - (EtatVue2D::kEchCouleurs.left + EtatVue2D::kEchCouleurs.width), 8);
}

} // namespace
