/*
 * Computes and draws the picture of the curve canvas from a CourbeDonnees and a cursor percentage.
 * Dessine draws the axis first; only when Tracable holds does it add the polyline through the 11
 * points that Point places, the cursor line at ColonneCurseur and the two read-outs. Point uses
 * Echelle for its vertical scale. The read-outs come from TexteAbscisse and TexteValeur, which
 * interpolate through ValeurA and size the number with Module1::FormatPlace; GaucheTexte then
 * keeps them inside the canvas. Apart from the data, the only state is t_, which setT keeps within
 * 0 to 100.
 */
#include "ui/details/CourbeEtat.h"

#include "common/Module1.h"

#include <algorithm>
#include <cmath>

namespace {

const platform::Colour kNoir{0, 0, 0};
const platform::Colour kRouge{255, 0, 0};

// nom, v and unite run together in place: the number takes the room that
// nom and unite leave, measured on the whole text.
std::string lecture(const std::string& nom, double v, const std::string& unite, double place,
                    const Module1::LargeurTexte& largeur)
{
    // autour is the width of the name and unit alone, so place - autour is the room left for the
    // number: for example, place 300 and autour 40 leave 260.
    const double autour = largeur(nom + unite);
    const Module1::LargeurTexte nombre = [&](const std::string& s) { return largeur(nom + s + unite) - autour; };
    return nom + Module1::FormatPlace(v, Module1::MotifNum(), place - autour, nombre) + unite;
}

} // namespace

// Out-of-range positions are pinned: -5 becomes 0 and 130 becomes 100.
void CourbeEtat::setT(int t) { t_ = std::clamp(t, 0, 100); }

bool CourbeEtat::Tracable() const
{
    const CourbeDonnees& d = donnees;
    if (!d.valide || !std::isfinite(d.lg) || d.lg <= 0)
        return false;
    // A single non-finite abscissa or value is enough to drop the whole curve, because it would
    // give non-finite pixel positions.
    for (int i = 0; i < 11; ++i)
        if (!std::isfinite(d.abscisseX[i]) || !std::isfinite(d.DefY[i]))
            return false;
    return true;
}

int CourbeEtat::ColonneCurseur(int W) const
{
    const double portee = W - 2 * kMarge;
    // The column is truncated to an int. For example, W = 400 gives portee 240, and t = 50 gives
    // 120 + 80 = 200.
    return static_cast<int>(portee / 100.0 * t_ + kMarge);
}

// For example, lg 2.5 and t 40 give 1.0.
double CourbeEtat::AbscisseCurseur() const { return donnees.lg * t_ / 100.0; }

double CourbeEtat::ValeurCurseur() const { return ValeurA(AbscisseCurseur()); }

double CourbeEtat::ValeurA(double x) const
{
    const auto& a = donnees.abscisseX;
    const auto& y = donnees.DefY;
    if (x <= a[0])
        return y[0];
    // The loop stops at the first segment whose right end reaches x and interpolates along it. For
    // example, a = 1 and 1.5 with y = 2 and 4 give, at x = 1.2, 2 + 2 * 0.2 / 0.5 = 2.8.
    for (int i = 0; i < 10; ++i) {
        if (x > a[i + 1])
            continue;
        const double pas = a[i + 1] - a[i];
        // Two equal abscissae give a zero-length segment; taking its right value avoids a division
        // by zero.
        if (pas <= 0)
            return y[i + 1];
        return y[i] + (y[i + 1] - y[i]) * (x - a[i]) / pas;
    }
    // x lies past every abscissa.
    return y[10];
}

double CourbeEtat::Echelle(int H) const
{
    // m is the largest |DefY| over all 11 points.
    double m = 0;
    for (double v : donnees.DefY)
        if (std::fabs(v) > m)
            m = std::fabs(v);
    // A maximum this close to zero keeps a scale of 1 rather than dividing by it, so such values
    // are drawn on the axis line.
    if (Module1::isDbleProche(m, 0))
        return 1;
    // For example, H = 300 gives 120 / m; with m = 0.004 that is 30000 pixels per unit.
    return (H / 2.0 - 30) / m;
}

platform::PointF CourbeEtat::Point(int i, int W, int H) const
{
    const double portee = W - 2 * kMarge;
    // This divides by lg; Dessine only calls it after Tracable has found lg positive and finite.
    return {donnees.abscisseX[i] * portee / donnees.lg + kMarge, H / 2.0 - donnees.DefY[i] * Echelle(H)};
}

std::string CourbeEtat::TexteAbscisse(double place, const Module1::LargeurTexte& largeur) const
{
    return lecture(donnees.nameX, AbscisseCurseur(), donnees.uniteX, place, largeur);
}

std::string CourbeEtat::TexteValeur(double place, const Module1::LargeurTexte& largeur) const
{
    return lecture(donnees.nameY, ValeurCurseur(), donnees.uniteY, place, largeur);
}

double CourbeEtat::GaucheTexte(double x, double largeur, int W)
{
    // Only whole pixels of the width are halved. For example, W = 400, width 100 and x = 380 give
    // a centre of 330, which is pulled in to the limit 298.
    const double centre = x - std::trunc(largeur) / 2;
    return std::max(kBordTexte, std::min(centre, W - kBordTexte - largeur));
}

void CourbeEtat::Dessine(platform::GraphicsContext& g, int W, int H) const
{
    const double milieu = H / 2.0;
    g.setPenWidth(3);
    g.setColour(kNoir);
    g.drawLine(kMarge, milieu, W - kMarge, milieu);
    g.fillOval(kMarge - 6, milieu - 6, 12, 12);
    g.fillOval(W - kMarge - 6, milieu - 6, 12, 12);
    // With no curve, the axis and its discs are still drawn.
    if (!Tracable())
        return;

    g.setColour(kRouge);
    platform::PointF avant = Point(0, W, H);
    for (int i = 1; i <= 10; ++i) {
        const platform::PointF p = Point(i, W, H);
        g.drawLine(avant.x, avant.y, p.x, p.y);
        avant = p;
    }

    const int x = ColonneCurseur(W);
    g.drawLine(x, 20, x, H - 20);
    const double h = g.textHeight();
    const double place = W - 2 * kBordTexte;
    const Module1::LargeurTexte largeur = [&g](const std::string& s) { return g.textWidth(s); };
    const std::string haut = TexteAbscisse(place, largeur);
    // The abscissa's baseline is one text height below y = 2, so it sits above the cursor line,
    // which starts at 20.
    g.drawText(haut, GaucheTexte(x, g.textWidth(haut), W), 2 + h);
    const std::string bas = TexteValeur(place, largeur);
    // The value sits just below the cursor line's bottom end at H - 20.
    g.drawText(bas, GaucheTexte(x, g.textWidth(bas), W), (H - 20) + h);
    g.setColour(kNoir);
}
