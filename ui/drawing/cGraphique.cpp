#include "ui/drawing/cGraphique.h"

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <algorithm>
#include <cmath>

using platform::Colour;
using platform::GraphicsContext;

namespace {

// pi as the drawings write it, and the arc step of 18 degrees.
constexpr double kPi = 3.141592654;
constexpr double kPasArc = 6.283185308 / 20;
// The arrow head's half angle, 10 degrees, and its double.
constexpr double kDixDegres = 0.17453292522222222;
constexpr double kVingtDegres = 0.34906585044444444;

// A symbol point (u, v) turned by a about the node pixel (x, y).
platform::PointF tourne(double x, double y, double u, double v, double a)
{
    Module1::rotation(u, v, a);
    return {x + u, y + v};
}

void ligneTournee(GraphicsContext& g, double x, double y, double a, double u1, double v1, double u2, double v2)
{
    const auto p = tourne(x, y, u1, v1, a);
    const auto q = tourne(x, y, u2, v2, a);
    g.drawLine(p.x, p.y, q.x, q.y);
}

} // namespace

cGraphique::~cGraphique() = default;

// ---- paint ----------------------------------------------------------------------

void cGraphique::Event_Paint(GraphicsContext& g)
{
    if (TypeAff == 1)
        DrawGraphDonnee(g);
    if (TypeAff == 2)
        DrawGraphResult(g);
}

void cGraphique::iGraphique(const std::shared_ptr<ElemFin>&, std::int64_t) {}
void cGraphique::DrawPict(GraphicsContext&, std::int64_t) {}
void cGraphique::DrawGraphDonnee(GraphicsContext&) {}
void cGraphique::DrawGraphResult(GraphicsContext&) {}
void cGraphique::initGraph() {}
bool cGraphique::Event_KeyDown(const std::string&) { return false; }

void cGraphique::DeplacerSelonFleches()
{
    if (FlechesTenues.gauche)
        XEcran -= 20;
    if (FlechesTenues.droite)
        XEcran += 20;
    if (FlechesTenues.bas)
        YEcran += 20;
    if (FlechesTenues.haut)
        YEcran -= 20;
}

// ---- colours ---------------------------------------------------------------------

Colour cGraphique::redcolor() const { return {255, 0, 0}; }
Colour cGraphique::graycolor() const { return {190, 190, 190}; }
Colour cGraphique::BlackColor() const { return {0, 0, 0}; }
Colour cGraphique::GreenColor() const { return {0, 255, 0}; }
Colour cGraphique::magentacolor() const { return {130, 84, 209}; }
Colour cGraphique::blueColor() const { return {22, 33, 204}; }
Colour cGraphique::yellowColor() const { return {255, 234, 22}; }

// The ramp spans 300 degrees of hue: h = 5/6 - (300/360) v / c, kept within
// 0 (red, the top) and 5/6 (the bottom). A top that is not positive gives no
// ramp: the bottom colour up to 0, the top colour above.
void cGraphique::SelectCouleur(GraphicsContext& g, double v)
{
    const double c = cElFin ? cElFin->contrainte4 : 0.0;
    double h;
    if (std::isnan(v))
        h = kTeinteBas;
    else if (!(c > 0))
        h = v > 0 ? 0.0 : kTeinteBas;
    else {
        h = (-300 * v) / (360 * c) + kTeinteBas;
        if (std::isnan(h))
            h = kTeinteBas; // infinite v over an infinite top
        if (h < 0)
            h = 0;
        if (h > kTeinteBas)
            h = kTeinteBas;
    }
    g.setColour(Colour::fromHsv(h, 1, 1));
}

bool cGraphique::InAffichage(Pixel x, Pixel y) const
{
    if (x < -Marge)
        return false;
    if (x > Width + Marge)
        return false;
    if (y < -Marge)
        return false;
    if (y > Height + Marge)
        return false;
    return true;
}

// ---- helpers ---------------------------------------------------------------------

bool cGraphique::VersPixel(double v, Pixel& p)
{
    if (!std::isfinite(v))
        return false;
    p = static_cast<Pixel>(std::clamp(v, -kPixelMax, kPixelMax));
    return true;
}

bool cGraphique::Cellule(const cArray* table, std::int64_t i, std::int64_t j, double& v)
{
    if (table == nullptr || !table->inside(i, j))
        return false;
    v = table->GetFast(i, j);
    return true;
}

bool cGraphique::Numero(double v, std::int64_t& n)
{
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0)
        return false;
    n = static_cast<std::int64_t>(v);
    return true;
}

// ---- symbols ---------------------------------------------------------------------

void cGraphique::DrawAppui(GraphicsContext& g, Pixel x, Pixel y, double a)
{
    const double X = static_cast<double>(x), Y = static_cast<double>(y);
    g.setColour(redcolor());
    g.setPenWidth(2);
    // Wedge pointing at the node, its base, three rollers, the ground and
    // its hatching.
    ligneTournee(g, X, Y, a, 3, 1, 10, 5);
    ligneTournee(g, X, Y, a, 10, -5, 3, -1);
    ligneTournee(g, X, Y, a, 9, -10, 9, 10);
    for (double v : {-8.0, 0.0, 8.0}) {
        const auto c = tourne(X, Y, 13, v, a);
        g.drawOval(c.x - 2, c.y - 2, 6, 6);
    }
    ligneTournee(g, X, Y, a, 16, -10, 16, 10);
    ligneTournee(g, X, Y, a, 16, -5, 21, -10);
    ligneTournee(g, X, Y, a, 16, 0, 21, -5);
    ligneTournee(g, X, Y, a, 16, 5, 21, 0);
    ligneTournee(g, X, Y, a, 16, 10, 21, 5);
    ligneTournee(g, X, Y, a, 20, 10, 21, 9);
    g.setColour(BlackColor());
    g.setPenWidth(1);
}

void cGraphique::DrawMasse(GraphicsContext& g, Pixel x, Pixel y, double a)
{
    const double X = static_cast<double>(x), Y = static_cast<double>(y);
    g.setPenWidth(2);
    g.setColour(redcolor());
    // The wall 3 pixels behind the node and its hatching; turned by -a, so
    // that a direction measured with y upwards turns the symbol the same way
    // on the screen.
    ligneTournee(g, X, Y, -a, -3, 10, -3, -10);
    ligneTournee(g, X, Y, -a, -8, 10, -13, 5);
    ligneTournee(g, X, Y, -a, -3, 10, -13, 0);
    ligneTournee(g, X, Y, -a, -3, 5, -13, -5);
    ligneTournee(g, X, Y, -a, -3, 0, -13, -10);
    ligneTournee(g, X, Y, -a, -3, -5, -8, -10);
    g.setPenWidth(1);
    g.setColour(BlackColor());
}

void cGraphique::DrawRotule(GraphicsContext& g, Pixel x, Pixel y)
{
    const double X = static_cast<double>(x), Y = static_cast<double>(y);
    g.setPenWidth(2);
    g.setColour(redcolor());
    g.drawLine(X, Y + 5, X, Y + 10);
    g.drawLine(X - 10, Y + 10, X + 10, Y + 10);
    g.drawLine(X - 5, Y + 10, X - 10, Y + 15);
    g.drawLine(X, Y + 10, X - 5, Y + 15);
    g.drawLine(X + 5, Y + 10, X, Y + 15);
    g.drawLine(X + 10, Y + 10, X + 5, Y + 15);
    g.drawLine(X + 10, Y + 14, X + 9, Y + 15);
    DrawArc(g, x, y, 5, 180, 360);
    g.setPenWidth(1);
    g.setColour(BlackColor());
}

void cGraphique::DrawRrot(GraphicsContext& g, Pixel x, Pixel y, double a)
{
    const double X = static_cast<double>(x), Y = static_cast<double>(y);
    g.setPenWidth(2);
    g.setColour(redcolor());
    ligneTournee(g, X, Y, a, 0, 0, 14, 0);
    ligneTournee(g, X, Y, a, 7, 3, 7, -3);
    ligneTournee(g, X, Y, a, 7, -3, 12, -3);
    ligneTournee(g, X, Y, a, 12, -3, 12, 3);
    ligneTournee(g, X, Y, a, 12, 3, 7, 3);
    g.setColour(BlackColor());
    g.setPenWidth(1);
}

void cGraphique::DrawMom(GraphicsContext& g, Pixel x, Pixel y, double m, double)
{
    if (!(std::fabs(m) >= 0.00001))
        return; // nearly 0, or not a number
    const double X = static_cast<double>(x), Y = static_cast<double>(y);
    g.setPenWidth(2);
    g.setColour(GreenColor());
    // Three quarters of a circle open on the right; the head at its lower
    // end turns it counter-clockwise (m >= 0), at its upper end clockwise.
    DrawArc(g, x, y, 18, 45, 315);
    if (m >= 0) {
        g.drawLine(X + 12, Y + 12, X + 3, Y + 12);
        g.drawLine(X + 12, Y + 12, X + 10, Y + 22);
    } else {
        g.drawLine(X + 12, Y - 12, X + 3, Y - 12);
        g.drawLine(X + 12, Y - 12, X + 10, Y - 22);
    }
    g.setPenWidth(1);
    g.setColour(BlackColor());
}

void cGraphique::DrawArc(GraphicsContext& g, Pixel xc, Pixel yc, Pixel r, std::int64_t a1, std::int64_t a2)
{
    double t = static_cast<double>(a1) / 180 * kPi;
    const double fin = static_cast<double>(a2) / 180 * kPi;
    bool premier = true;
    double px = 0, py = 0;
    while (t <= fin) {
        const double X = std::trunc(static_cast<double>(xc) + static_cast<double>(r) * std::cos(t));
        const double Y = std::trunc(static_cast<double>(yc) - static_cast<double>(r) * std::sin(t));
        if (!premier)
            g.drawLine(px, py, X, Y);
        premier = false;
        px = X;
        py = Y;
        t += kPasArc;
    }
}

// ---- marks, labels, arrows -----------------------------------------------------------

void cGraphique::DrawPoint(GraphicsContext& g, Pixel x, Pixel y)
{
    g.fillOval(static_cast<double>(x - 3), static_cast<double>(y - 3), 6, 6);
}

void cGraphique::DrawPointGray(GraphicsContext& g, Pixel x, Pixel y)
{
    g.setColour(graycolor());
    DrawPoint(g, x, y);
}

void cGraphique::DrawNum(GraphicsContext& g, Pixel x, Pixel y, std::int64_t n)
{
    g.drawText(std::to_string(n), static_cast<double>(x), static_cast<double>(y - 3), 100);
}

void cGraphique::DrawVal(GraphicsContext& g, Pixel x, Pixel y, double v)
{
    g.drawText(Module1::NumToText(v), static_cast<double>(x), static_cast<double>(y), 0);
}

void cGraphique::DrawDble(GraphicsContext& g, Pixel x, Pixel y, double v)
{
    const Colour k = g.colour();
    const std::string s = Module1::FormatNum(v);
    const double w = std::trunc(g.textWidth(s));
    const double h = std::trunc(g.textHeight());
    const double X = static_cast<double>(x), Y = static_cast<double>(y);
    g.setColour({255, 255, 255});
    g.fillRect(X, Y, w + 6, h + 6);
    g.setColour(BlackColor());
    g.drawRect(X, Y, w + 6, h + 6);
    g.setColour(k);
    g.drawText(s, X + 3, Y + h, 100);
}

// The head lines start three quarters along the shaft, swung 10 degrees to
// either side about the start, and end at the tip.
void cGraphique::DrawFleche(GraphicsContext& g, Pixel x1, Pixel y1, Pixel x2, Pixel y2)
{
    const double X1 = static_cast<double>(x1), Y1 = static_cast<double>(y1);
    const double X2 = static_cast<double>(x2), Y2 = static_cast<double>(y2);
    g.drawLine(X1, Y1, X2, Y2);
    double dx = 3 * (X2 - X1) / 4;
    double dy = 3 * (Y2 - Y1) / 4;
    Module1::rotation(dx, dy, kDixDegres);
    g.drawLine(X1 + dx, Y1 + dy, X2, Y2);
    Module1::rotation(dx, dy, -kVingtDegres);
    g.drawLine(X1 + dx, Y1 + dy, X2, Y2);
}

void cGraphique::DrawFlecheEn(GraphicsContext& g, double pen, Colour colour, Pixel x1, Pixel y1, Pixel x2, Pixel y2)
{
    g.setPenWidth(pen);
    g.setColour(colour);
    DrawFleche(g, x1, y1, x2, y2);
    g.setPenWidth(1);
    g.setColour(BlackColor());
}

void cGraphique::DrawCom(GraphicsContext& g, Pixel x1, Pixel y1, Pixel x2, Pixel y2)
{
    DrawFlecheEn(g, 2, GreenColor(), x1, y1, x2, y2);
}

void cGraphique::DrawComRep(GraphicsContext& g, Pixel x1, Pixel y1, Pixel x2, Pixel y2)
{
    DrawFlecheEn(g, 1, blueColor(), x1, y1, x2, y2);
}

// Periods of 25 pixels along the stepping axis: dash 10, gap 5, dash 5,
// gap 5. Stepped along x from the first end when the segment runs more to
// the right than up the screen, else along y from the second end. A stepping
// whose difference is 0 (coinciding ends, or a vertical or horizontal
// segment given the other way round) draws nothing.
void cGraphique::DrawMixteFin(GraphicsContext& g, Pixel x1, Pixel y1, Pixel x2, Pixel y2)
{
    g.setPenWidth(1);
    g.setColour(BlackColor());
    if ((y1 - y2) < (x2 - x1)) {
        if (x2 == x1)
            return;
        const double c = static_cast<double>(y2 - y1) / static_cast<double>(x2 - x1);
        double t = static_cast<double>(y1);
        for (Pixel x = x1; x <= x2; x += 25) {
            const double X = static_cast<double>(x);
            g.drawLine(X, t, X + 10, t + 10 * c);
            g.drawLine(X + 15, t + 15 * c, X + 20, t + 20 * c);
            t = std::trunc(t + 25 * c);
        }
    } else {
        if (y2 == y1)
            return;
        const double c = static_cast<double>(x2 - x1) / static_cast<double>(y2 - y1);
        double t = static_cast<double>(x2);
        for (Pixel y = y2; y <= y1; y += 25) {
            const double Y = static_cast<double>(y);
            g.drawLine(t, Y, t + 10 * c, Y + 10);
            g.drawLine(t + 15 * c, Y + 15, t + 20 * c, Y + 20);
            t = std::trunc(t + 25 * c);
        }
    }
}
