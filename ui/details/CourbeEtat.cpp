#include "ui/details/CourbeEtat.h"

#include "common/Module1.h"

#include <algorithm>
#include <cmath>

namespace {

const platform::Colour kNoir{0, 0, 0};
const platform::Colour kRouge{255, 0, 0};

} // namespace

void CourbeEtat::setT(int t) { t_ = std::clamp(t, 0, 100); }

bool CourbeEtat::Tracable() const
{
    const CourbeDonnees& d = donnees;
    if (!d.valide || !std::isfinite(d.lg) || d.lg <= 0)
        return false;
    for (int i = 0; i < 11; ++i)
        if (!std::isfinite(d.abscisseX[i]) || !std::isfinite(d.DefY[i]))
            return false;
    return true;
}

int CourbeEtat::ColonneCurseur(int W) const
{
    const double portee = W - 2 * kMarge;
    return static_cast<int>(portee / 100.0 * t_ + kMarge);
}

double CourbeEtat::AbscisseCurseur() const { return donnees.lg * t_ / 100.0; }

double CourbeEtat::ValeurCurseur() const { return ValeurA(AbscisseCurseur()); }

double CourbeEtat::ValeurA(double x) const
{
    const auto& a = donnees.abscisseX;
    const auto& y = donnees.DefY;
    if (x <= a[0])
        return y[0];
    for (int i = 0; i < 10; ++i) {
        if (x > a[i + 1])
            continue;
        const double pas = a[i + 1] - a[i];
        if (pas <= 0)
            return y[i + 1];
        return y[i] + (y[i + 1] - y[i]) * (x - a[i]) / pas;
    }
    return y[10];
}

double CourbeEtat::Echelle(int H) const
{
    double m = 0;
    for (double v : donnees.DefY)
        if (std::fabs(v) > m)
            m = std::fabs(v);
    if (Module1::isDbleProche(m, 0))
        return 1;
    return (H / 2.0 - 30) / m;
}

platform::PointF CourbeEtat::Point(int i, int W, int H) const
{
    const double portee = W - 2 * kMarge;
    return {donnees.abscisseX[i] * portee / donnees.lg + kMarge, H / 2.0 - donnees.DefY[i] * Echelle(H)};
}

std::string CourbeEtat::TexteAbscisse() const
{
    return donnees.nameX + Module1::FormatNum(AbscisseCurseur()) + donnees.uniteX;
}

std::string CourbeEtat::TexteValeur() const
{
    return donnees.nameY + Module1::FormatNum(ValeurCurseur()) + donnees.uniteY;
}

void CourbeEtat::Dessine(platform::GraphicsContext& g, int W, int H) const
{
    const double milieu = H / 2.0;
    g.setPenWidth(3);
    g.setColour(kNoir);
    g.drawLine(kMarge, milieu, W - kMarge, milieu);
    g.fillOval(kMarge - 6, milieu - 6, 12, 12);
    g.fillOval(W - kMarge - 6, milieu - 6, 12, 12);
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
    const std::string haut = TexteAbscisse();
    g.drawText(haut, x - std::trunc(g.textWidth(haut)) / 2, 2 + h);
    const std::string bas = TexteValeur();
    g.drawText(bas, x - std::trunc(g.textWidth(bas)) / 2, (H - 20) + h);
    g.setColour(kNoir);
}
