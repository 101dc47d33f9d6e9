/*
 * Computes each row's hue on the stress ramp and paints the strip row by row.
 */
#include "ui/drawing/RampeCouleurs.h"

namespace RampeCouleurs {

platform::Colour CouleurLigne(long long y, long long h)
{
    if (h <= 0)
        return platform::Colour::fromHsv(0, 1, 1);
    // hue = y / (360 h / 300) = 5/6 × y / h, as a fraction of the circle.
    const double teinte = static_cast<double>(y) / (static_cast<double>(360 * h) / 300.0);
    return platform::Colour::fromHsv(teinte, 1, 1);
}

void Dessiner(platform::GraphicsContext& g, long long w, long long h)
{
    if (w <= 0 || h <= 0)
        return;
    for (long long y = h - 1; y >= 0; --y) {
        g.setColour(CouleurLigne(y, h));
        g.drawLine(-1, static_cast<double>(y), static_cast<double>(w + 1), static_cast<double>(y));
    }
}

} // namespace RampeCouleurs
