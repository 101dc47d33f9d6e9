// Base of the drawing canvases of the view windows: the plane view
// (cGraphique2D) and the space view (cGraphique3D) each derive from it.
//
// ---- Writing a canvas ------------------------------------------------------
// The canvas is plain C++: it draws through a platform::GraphicsContext and
// keeps its own size in Width and Height (canvas pixels, x to the right, y
// downwards, (0, 0) the top left corner). A view:
//   - binds itself once with its own set-up (iGraphique2D, iGraphique3D):
//     problem, mode, margins, Marge, matrices, then initGraph();
//   - replaces DrawGraphDonnee, DrawGraphResult and initGraph, and
//     Event_KeyDown for its keys;
//   - turns every model value into a pixel through VersPixel (directly or
//     through its projection), which refuses non-finite values and clamps to
//     +/- kPixelMax, and skips what fails InAffichage;
//   - reads the problem's tables through Cellule, which skips a read outside
//     a table silently (no beep, no message box in a paint).
// Event_Paint draws the data drawing (TypeAff 1) or the result drawing
// (TypeAff 2) and nothing else. The Qt widget Canevas hosts a canvas: it
// paints the white background, forwards paint, resize (Width, Height, then
// initGraph) and keys, and repaints on DemandeRepaint.
//
// Symbols, marks and arrows take canvas pixels as whole numbers and hand
// real positions to the graphics context; each says which colour and pen
// width it leaves behind.
#pragma once

#include "platform/GraphicsContext.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ElemFin;
class cArray;
class matrice;

class cGraphique {
public:
    using Pixel = std::int64_t;
    // Widest pixel coordinate a model value may become (either sign); far
    // beyond any screen, far within what a double and the context can take.
    static constexpr double kPixelMax = 1.0e6;
    // Hue of the bottom of the stress ramp (300 degrees as a fraction).
    static constexpr double kTeinteBas = 0.8333333333333334;

    cGraphique() = default;
    virtual ~cGraphique();
    cGraphique(const cGraphique&) = delete;
    cGraphique& operator=(const cGraphique&) = delete;

    // ---- state ---------------------------------------------------------------
    Pixel Width = 0; // canvas size in pixels (the hosting widget's)
    Pixel Height = 0;

    Pixel dXEg = 0; // left margin
    Pixel dXEcran = 0; // usable width: Width - dXEg - dXEd - 20
    Pixel dXEd = 0; // right margin
    Pixel dYEh = 0; // top margin
    Pixel dYEcran = 0; // usable height: Height - dYEh - dYEb - 20
    Pixel dYEb = 0; // bottom margin
    Pixel XEcran = 0; // pixel on which the view centre is drawn
    Pixel YEcran = 0;
    double echX = 0; // scale, pixels per model unit
    double echY = 0; // vertical fit candidate of initGraph
    double echZ = 0; // unused
    std::shared_ptr<ElemFin> cElFin; // the problem drawn
    std::shared_ptr<matrice> cTrans; // translation
    std::shared_ptr<matrice> cRotX; // rotation about x (space view)
    std::shared_ptr<matrice> cRotZ; // rotation about z
    std::shared_ptr<matrice> cRotY; // rotation about y (space view)
    std::shared_ptr<matrice> cEch; // scale
    std::shared_ptr<matrice> cProj; // model point -> pixel
    std::shared_ptr<matrice> cPint; // intermediate product of MakeProj
    std::int64_t TypeAff = 0; // 1 data drawing, 2 result drawing
    std::shared_ptr<matrice> cRotG; // local axes of a space beam
    double VueX = 0; // model point drawn at the view centre
    double VueY = 0;
    double VueZ = 0; // perspective distance (space view)
    Pixel Marge = 0; // visibility margin of InAffichage

    // Arrow keys held down now, kept by the hosting widget from key press
    // and release events; read by the views' key handlers.
    struct Fleches {
        bool gauche = false;
        bool droite = false;
        bool bas = false;
        bool haut = false;
    };
    Fleches FlechesTenues;

    // Asks the host for a repaint (deferred); set by the hosting widget.
    std::function<void()> DemandeRepaint;
    void Refresh() const
    {
        if (DemandeRepaint)
            DemandeRepaint();
    }

    // ---- overridable operations, in this order --------------------------------
    // Paint: the drawing of the current mode. Never clears, never sets a
    // colour or pen width before the drawing.
    virtual void Event_Paint(platform::GraphicsContext& g);
    virtual void iGraphique(const std::shared_ptr<ElemFin>& problem, std::int64_t mode);
    virtual void DrawPict(platform::GraphicsContext& g, std::int64_t n);
    // Filled disc of diameter 6 centred on (x, y), current colour.
    virtual void DrawPoint(platform::GraphicsContext& g, Pixel x, Pixel y);
    // The same disc in grey; leaves the colour grey.
    virtual void DrawPointGray(platform::GraphicsContext& g, Pixel x, Pixel y);
    // n in decimal at (x, y - 3), wrap width 100, current colour.
    virtual void DrawNum(platform::GraphicsContext& g, Pixel x, Pixel y, std::int64_t n);
    // v in the plain number-to-text form at (x, y), current colour.
    virtual void DrawVal(platform::GraphicsContext& g, Pixel x, Pixel y, double v);
    // Roller support turned by a (red, pen 2; leaves black, pen 1).
    virtual void DrawAppui(platform::GraphicsContext& g, Pixel x, Pixel y, double a);
    // Clamp turned by -a (red, pen 2; leaves black, pen 1).
    virtual void DrawMasse(platform::GraphicsContext& g, Pixel x, Pixel y, double a);
    // Pin, upright (red, pen 2; leaves black, pen 1).
    virtual void DrawRotule(platform::GraphicsContext& g, Pixel x, Pixel y);
    // Rotation restraint turned by a (red, pen 2; leaves black, pen 1).
    virtual void DrawRrot(platform::GraphicsContext& g, Pixel x, Pixel y, double a);
    // Moment symbol turning with the sign of m (green, pen 2; leaves black,
    // pen 1); nothing, state unchanged, when |m| < 0.00001. r is unused.
    virtual void DrawMom(platform::GraphicsContext& g, Pixel x, Pixel y, double m, double r);
    // Drawing colour of stress v on the ramp whose top is the problem's
    // contrainte4: hue 300 degrees at 0 and below, red at the top and above.
    // A top of 0 or less (or not a number): v <= 0 bottom, v > 0 top colour.
    virtual void SelectCouleur(platform::GraphicsContext& g, double v);
    virtual void DrawGraphDonnee(platform::GraphicsContext& g);
    virtual void DrawGraphResult(platform::GraphicsContext& g);
    virtual platform::Colour redcolor() const;
    virtual platform::Colour graycolor() const;
    virtual platform::Colour BlackColor() const;
    virtual platform::Colour GreenColor() const;
    // Polyline along the arc of radius r about (xc, yc), from a1 to a2
    // degrees counter-clockwise on the screen, points every 18 degrees;
    // current colour and pen width.
    virtual void DrawArc(platform::GraphicsContext& g, Pixel xc, Pixel yc, Pixel r, std::int64_t a1, std::int64_t a2);
    virtual platform::Colour magentacolor() const;
    virtual platform::Colour blueColor() const;
    virtual platform::Colour yellowColor() const;
    // View reset (usable area, scale, view centre); nothing in the base.
    virtual void initGraph();
    // Distributed-load arrow (blue, pen 1; leaves black, pen 1).
    virtual void DrawComRep(platform::GraphicsContext& g, Pixel x1, Pixel y1, Pixel x2, Pixel y2);
    // Point-load arrow (green, pen 2; leaves black, pen 1).
    virtual void DrawCom(platform::GraphicsContext& g, Pixel x1, Pixel y1, Pixel x2, Pixel y2);
    // Arrow from (x1, y1) to the tip (x2, y2), current colour and pen.
    virtual void DrawFleche(platform::GraphicsContext& g, Pixel x1, Pixel y1, Pixel x2, Pixel y2);
    // Chain line (dash 10, gap 5, dash 5, gap 5); black, pen 1.
    virtual void DrawMixteFin(platform::GraphicsContext& g, Pixel x1, Pixel y1, Pixel x2, Pixel y2);
    // True when -Marge <= x <= Width + Marge and -Marge <= y <= Height + Marge.
    virtual bool InAffichage(Pixel x, Pixel y) const;
    // v formatted with the digit settings on a white box framed in black,
    // top left (x, y); the text and the colour at return are the entry colour.
    virtual void DrawDble(platform::GraphicsContext& g, Pixel x, Pixel y, double v);
    // Key pressed while the canvas has the focus (key: the typed text, empty
    // for a key without text). True when handled. Nothing in the base.
    virtual bool Event_KeyDown(const std::string& key);
    // Moves the view centre 20 pixels for each arrow key held down (the
    // views' key handlers call it first).
    void DeplacerSelonFleches();

    // ---- helpers shared by the views -------------------------------------------
    // The one conversion of a model-derived value to a pixel: false for a
    // value that is not finite, else the value clamped to +/- kPixelMax and
    // truncated toward zero.
    static bool VersPixel(double v, Pixel& p);
    // Cell (i, j) of a table into v; false, silently, when the table is
    // missing or (i, j) lies outside it.
    static bool Cellule(const cArray* table, std::int64_t i, std::int64_t j, double& v);
    static bool Cellule(const std::shared_ptr<cArray>& table, std::int64_t i, std::int64_t j, double& v)
    {
        return Cellule(table.get(), i, j, v);
    }
    // A stored node or element number as an integer (truncated toward zero);
    // false when the value is not finite or beyond the 32-bit range.
    static bool Numero(double v, std::int64_t& n);

private:
    // Arrow in the given colour and pen width; leaves black, pen 1.
    void DrawFlecheEn(platform::GraphicsContext& g, double pen, platform::Colour colour, Pixel x1, Pixel y1, Pixel x2,
                      Pixel y2);
};
