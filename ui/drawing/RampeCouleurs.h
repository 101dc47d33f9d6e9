// The colour strip of the stress scale, as the colour-scale window and the
// view windows show it: red at the top row, the hue growing row by row down
// the colour circle to just short of magenta at the bottom row, so that row y
// of a strip of height H shows the colour of the stress top × (1 − y/H).
#pragma once

#include "platform/GraphicsContext.h"

namespace RampeCouleurs {

// The colour of row y of a strip h rows high.
platform::Colour CouleurLigne(long long y, long long h);

// Paints the strip over a w × h surface: one line a row, from x = −1 to
// x = w + 1, from the bottom row up to the top row. Leaves the drawing colour
// at the top row's.
void Dessiner(platform::GraphicsContext& g, long long w, long long h);

} // namespace RampeCouleurs
