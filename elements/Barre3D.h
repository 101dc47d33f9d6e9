// Barre3D: the space truss (type code 13). Pin-jointed two-node bars that
// carry axial force only; three translations (x, y, z) per node; loads at
// nodes. The global y axis is vertical and points up: self weight acts
// along -y.
//
// What both trusses share is in Barre (elements/Barre.h).
//
// Tables (1-based; node and element numbers stored as doubles):
//   cCORGu   nodes        x, y, z (length unit)
//   cCONECu  elements     node 1, node 2, Young's modulus E (force per square
//                         length unit), section A (square length unit),
//                         specific gravity (tonnes per cubic metre)
//   cFEXTu   point loads  node, Fx, Fy, Fz (force unit)
//   cREACu   supports     node, x, y, z flags (1 blocked, 0 free)
// The working tables are copies made at every solve; only the working point
// loads differ, by the self weight.
//
// Bar axes: row 1 of the rotation is the unit vector from node 1 to node 2,
// row 3 is horizontal, row 2 = row 3 x row 1. For a vertical bar (no
// horizontal projection) rows 2 and 3 degenerate; only row 1 enters the
// stiffness, so the stiffness and the axial values stay exact.
//
// Per-bar result arrays (DpltElem, EffortElem, ContElem) use the frame
// positions: entries 0, 1, 2 node 1 (u, v, w), 6, 7, 8 node 2, rotations
// 3..5 and 9..11 at 0, the length in entry 12. They need entries 0..12 and
// are grown to that size when shorter.
// Signs: local x runs from node 1 to node 2; the axial end force is positive
// in compression at node 1 and in tension at node 2; stresses are positive in
// tension.
#pragma once

#include "elements/Barre.h"

#include <cstddef>

class Barre3D : public Barre {
public:
    // Entries 0..kResultSize-1 of a per-bar array are written by the queries.
    static constexpr std::size_t kResultSize = 13;

    Barre3D();

    // New space truss holding the example tripod.
    void iElemFin() override;
    // Titles, formats and widths of the four user tables, and TitrePb.
    void InitEntete() override;

    // Rotation from global to bar axes into cB (the same 3 x 3 block R for
    // both nodes) and its transpose into cBT:
    //     R = ( b*d   a   -c*b )
    //         ( -a*d  b    c*a )
    //         (  c    0    d   )
    // with a = dy/L, b = Lh/L, c = (z1 - z2)/Lh, d = dx/Lh (c = d = 0 for a
    // vertical bar), Lh the length of the horizontal projection. The last
    // two arguments are not read (callers pass 0 and 1).
    virtual void ConstB(double a, double b, double c, double d, double = 0.0, double = 1.0);

    // Direction values a, b, c, d of ConstB for a bar from (x1, y1, z1) to
    // (x2, y2, z2); L receives its length. False (a = b = c = d = 0) for a bar
    // without length.
    static bool Direction(double x1, double y1, double z1, double x2, double y2, double z2, double& a, double& b,
                          double& c, double& d, double& L);

protected:
    double orienter(const double* a, const double* b) override;
};
