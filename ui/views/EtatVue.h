// The view windows without their widgets: what the plane view (winGraph2D)
// and the space view (winGraph3D) do to their canvas and to the problem when
// the user presses a button, turns the wheel or drags on the drawing, where
// the window opens, where the controls anchored to its right edge go, and
// what the colour-scale labels say. The Qt windows are thin shells that feed
// these operations with their events; tests drive them directly too.
//
// ---- Views ---------------------------------------------------------------------
// The view itself (scale echX, centre pixel XEcran, YEcran, and in space
// the angles) lives in the canvas; nothing of it reaches the problem or the
// document. Each change of the scale or of an angle re-projects the canvas
// (Reprojeter), then every change asks the canvas for a repaint (deferred).
// A resize of the window refits the canvas (its host does), so a zoom, pan or
// rotation lasts until the next resize.
//
// ---- The wheel -----------------------------------------------------------------
// The window hands over the wheel as the platform reports it: eighths of a
// degree, 120 per notch, positive away from the user; with Alt held Qt
// reports the vertical wheel as a horizontal turn. Molette turns it into the
// view's steps, so that one notch toward the user
//   - without Alt pans the drawing up by kPanParCran pixels (a pan button's
//     step; a horizontal notch pans sideways), the fractions of a pixel that
//     a fine wheel gives being carried to the next event;
//   - with Alt zooms by 1 + kZoomParCran / 100 = 1.1, the zoom-in button's
//     factor (0.9, the zoom-out button's, a notch away from the user).
// The zoom starts from a scale of at least kPlancherMolette and its factor
// never goes below kFacteurMoletteMin, so the scale never reaches zero.
#pragma once

#include "common/Module1.h"
#include "ui/drawing/cGraphique.h"
#include "ui/services/PlacementEcran.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

class ElemFin;

class EtatVue {
public:
    using Pixel = cGraphique::Pixel;

    // ---- steps ---------------------------------------------------------------------
    static constexpr double kZoomAvant = 1.1; // ButLoupe
    static constexpr double kZoomArriere = 0.9; // ButLoupe1 (not 1 / 1.1)
    static constexpr Pixel kPasFleche = 20; // arrow buttons
    static constexpr double kPlancherMolette = 0.01;
    static constexpr double kDiviseurMolette = 100; // scale × (1 + deltaY / 100)
    static constexpr double kFacteurMoletteMin = 0.1;
    static constexpr int kUnitesParCran = 120; // Qt's amount of one notch
    static constexpr double kPanParCran = 20; // pixels a notch pans
    static constexpr double kZoomParCran = 10; // wheel amount a notch zooms by

    // ---- display switches -------------------------------------------------------------
    enum class Interrupteur { NumNoeud, NumElt, React, Force, Contrainte };

    // ---- placement ----------------------------------------------------------------------
    using Rect = PlacementEcran::Rect;

    virtual ~EtatVue();
    EtatVue(const EtatVue&) = delete;
    EtatVue& operator=(const EtatVue&) = delete;

    // The problem shown (empty until the set-up); the canvas holds the same.
    std::shared_ptr<ElemFin> myElemFin;

    // Set-up: keeps the problem, binds the canvas to it in mode (1 data
    // drawing, 2 result drawing) and fits it to the canvas's current size.
    virtual void iwinGraph(const std::shared_ptr<ElemFin>& problem, std::int64_t mode) = 0;
    // Rebuilds the canvas's projection from its current view fields.
    virtual void Reprojeter() = 0;

    cGraphique& Pict() const { return *pict_; }

    // ---- navigation --------------------------------------------------------------------
    void ButLoupe_Pressed();
    void ButLoupe1_Pressed();
    void ButFlecheG_Pressed();
    void ButFlecheD_Pressed();
    void ButFlecheH_Pressed();
    void ButFlecheB_Pressed();
    // The wheel in the view's steps: without Alt XEcran -= deltaX and
    // YEcran -= deltaY; with Alt the scale (raised to kPlancherMolette
    // first) times 1 + deltaY / 100, the factor held at kFacteurMoletteMin
    // or above, then re-projected. Repaints; false (the event goes on).
    bool Pict_MouseWheel(Pixel deltaX, Pixel deltaY, double deltaZoom, bool alt);
    // The wheel as Qt reports it (angleX, angleY: eighths of a degree,
    // positive away from the user), normalised as told above.
    bool Molette(int angleX, int angleY, bool alt);

    // ---- display switches --------------------------------------------------------------
    // Whether the problem's switch is on (it holds 1); false without a problem.
    bool Allume(Interrupteur s) const;
    // A press of the switch's button: 1 becomes 0, anything else 1; repaints.
    // Returns the button's new state (on when the switch is now 1). Leaves
    // bModif alone.
    bool Basculer(Interrupteur s);

    // ---- colour scale ------------------------------------------------------------------
    // The maximum as the window's paint writes it: FormatNum(contrainte4),
    // or, when that is wider than place as largeur measures it (the label's
    // room in its font), its exponential form with as many digits as fit
    // (Module1::FormatPlace).
    std::string TexteMaximum(double place = HUGE_VAL,
                             const Module1::LargeurTexte& largeur = Module1::LongueurTexte) const;
    // The maximum as the label's click writes it: the plain form, or, when
    // that is too wide, TexteMaximum's.
    std::string TexteMaximumBrut(double place = HUGE_VAL,
                                 const Module1::LargeurTexte& largeur = Module1::LongueurTexte) const;
    // "N/mm": the problem's force unit, "/", its length unit.
    std::string TexteUnite() const;

    // ---- placement and anchors --------------------------------------------------------------
    // Where a view window opens: the program-wide view-window placement,
    // its size kept between the smallest size and the available area, and
    // the whole window moved into the available area. An empty area (no
    // screen) keeps only the smallest size.
    static Rect PlacementOuverture(const Rect& disponible, std::int64_t largeurMin, std::int64_t hauteurMin);
    // Stores the window's placement as the program-wide view-window placement.
    static void EnregistrerPlacement(const Rect& fenetre);
    // A control anchored to the top and right edges, laid out at cadre in a
    // window largeurDessin wide, in a window largeur wide: it keeps its
    // distance to the right edge.
    static Rect AncreHautDroite(const Rect& cadre, std::int64_t largeurDessin, std::int64_t largeur);

protected:
    explicit EtatVue(std::shared_ptr<cGraphique> pict);

    void Repeindre() const { pict_->Refresh(); }

private:
    std::int64_t& Champ(Interrupteur s) const;

    std::shared_ptr<cGraphique> pict_;
    double resteX_ = 0; // fractions of a pixel carried between wheel events
    double resteY_ = 0;
};
