// Helpers of the space canvas tests: a canvas bound to a problem on a canvas
// of a given size, a view set by hand, the pixel that the projection must
// give by its closed form, and small problems with known data.
#pragma once

#include "tests/elements/ElemTestSupport.h"

#include "elements/Barre3D.h"
#include "elements/FlexPlaque.h"
#include "elements/Poutre3D.h"
#include "tests/support/core/RecordingContext.h"
#include "ui/drawing/cGraphique3D.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace vue3d {

using Pixel = cGraphique::Pixel;
using platform::Colour;
using platform::RecordingContext;

// A canvas of W x H pixels bound to p in the given mode.
template <class C = cGraphique3D>
std::shared_ptr<C> toile(const std::shared_ptr<ElemFin>& p, std::int64_t mode = 1, Pixel W = 588, Pixel H = 449)
{
    auto c = std::make_shared<C>();
    c->Width = W;
    c->Height = H;
    c->iGraphique3D(p, mode);
    return c;
}

// Sets the view by hand and rebuilds the projection.
inline void vue(cGraphique3D& c, double rx, double ry, double ech, double vx, double vy, double vz, Pixel xe, Pixel ye)
{
    c.ROTX = rx;
    c.ROTY = ry;
    c.ROTZ = 0;
    c.echX = ech;
    c.VueX = vx;
    c.VueY = vy;
    c.VueZ = vz;
    c.XEcran = xe;
    c.YEcran = ye;
    c.MakeProjStandard();
}

// A flat view for symbol tests: angles 0, one pixel per model unit, no
// sensible perspective, and (0, 0, 0) drawn at (100.5, 100.5) so that an
// offset of whole pixels (p, q) truncates to (100 + p, 100 - q) for p >= 0
// and q <= 0 alike without landing on a pixel boundary.
inline void vuePlate(cGraphique3D& c, double rx = 0, double ry = 0) { vue(c, rx, ry, 1, -0.5, 0.5, 1e12, 100, 100); }

// The pixel of (x, y, z) by the closed form of the projection: scaled by
// 1/w, w = 1 - e z / VueZ, moved by -(VueX, VueY, 0), turned about y then
// about x, scaled by e and drawn from (XEcran, YEcran) with y downwards.
struct PixelAttendu {
    double x, y;
    bool devant;
};
inline PixelAttendu formeFermee(const cGraphique3D& c, double x, double y, double z)
{
    const double e = c.echX;
    const double w = 1 - e * z / c.VueZ;
    const double qx = x / w - c.VueX, qy = y / w - c.VueY, qz = z / w;
    const double x1 = qx * std::cos(c.ROTY) + qz * std::sin(c.ROTY);
    const double z1 = -qx * std::sin(c.ROTY) + qz * std::cos(c.ROTY);
    const double y2 = qy * std::cos(c.ROTX) - z1 * std::sin(c.ROTX);
    return {std::trunc(static_cast<double>(c.XEcran) + e * x1), std::trunc(static_cast<double>(c.YEcran) - e * y2),
            w > 0};
}

// A space truss, frame or plate with the given tables (counts set).
template <class P>
std::shared_ptr<P> probleme(const testsupport::Rows& noeuds, const testsupport::Rows& elements,
                            const testsupport::Rows& charges = {}, const testsupport::Rows& appuis = {})
{
    auto p = elemtest::nouveau<P>();
    elemtest::tablesUtilisateur(*p, noeuds, elements, charges, appuis);
    p->NFREPu = 0;
    if (p->cFREPu)
        p->cFREPu->imatrice(0, p->cFREPu->NbColonnes());
    return p;
}

inline bool memeCouleur(const Colour& a, const Colour& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The colour of the stress ramp for v on a scale whose top is top > 0.
inline Colour couleurRampe(double v, double top)
{
    double h = 5.0 / 6.0 - (5.0 / 6.0) * v / top;
    if (h < 0)
        h = 0;
    if (h > 5.0 / 6.0)
        h = 5.0 / 6.0;
    return Colour::fromHsv(h, 1, 1);
}

} // namespace vue3d
