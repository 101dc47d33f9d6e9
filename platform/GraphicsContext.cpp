/*
 * Converts hue, saturation and value into an opaque 8-bit RGB colour using the six-sector HSV
 * model.
 */
#include "platform/GraphicsContext.h"

#include <algorithm>
#include <cmath>

namespace platform {

Colour Colour::fromHsv(double h, double s, double v)
{
    if (!std::isfinite(h))
        h = 0;
    if (!std::isfinite(s))
        s = 0;
    if (!std::isfinite(v))
        v = 0;
    // Keeps only the fractional part, so h = 1.25 and h = -0.75 both become 0.25.
    h -= std::floor(h);
    s = std::clamp(s, 0.0, 1.0);
    v = std::clamp(v, 0.0, 1.0);
    // Six sectors of 60 degrees; f is the position inside the sector.
    double sector = h * 6.0;
    // The % 6 catches sector rounding up to 6 when h is just below 1; h = 0.5 gives sector 3 with
    // f = 0, so g and b equal v (cyan).
    int i = static_cast<int>(std::floor(sector)) % 6;
    double f = sector - std::floor(sector);
    double p = v * (1 - s);
    double q = v * (1 - s * f);
    double t = v * (1 - s * (1 - f));
    double r = 0, g = 0, b = 0;
    switch (i) {
    case 0:
        r = v;
        g = t;
        b = p;
        break;
    case 1:
        r = q;
        g = v;
        b = p;
        break;
    case 2:
        r = p;
        g = v;
        b = t;
        break;
    case 3:
        r = p;
        g = q;
        b = v;
        break;
    case 4:
        r = t;
        g = p;
        b = v;
        break;
    default:
        r = v;
        g = p;
        b = q;
        break;
    }
    // Each channel stays within 0 to 255 because s and v were clamped.
    auto byte = [](double x) { return static_cast<int>(std::lround(x * 255.0)); };
    return {byte(r), byte(g), byte(b)};
}

} // namespace platform
