// Barre2D: the plane truss (type code 12). Pin-jointed two-node bars that
// carry axial force only; two translations (x, y) per node; loads at nodes.
// The global y axis is vertical and points up: self weight acts along -y.
//
// What both trusses share is in Barre (elements/Barre.h).
//
// Tables (1-based; node and element numbers stored as doubles):
//   cCORGu   nodes        x, y (length unit)
//   cCONECu  elements     node 1, node 2, Young's modulus E (force per square
//                         length unit), section A (square length unit),
//                         specific gravity (tonnes per cubic metre)
//   cFEXTu   point loads  node, Fx, Fy (force unit)
//   cREACu   supports     node, x flag, y flag (1 blocked, 0 free)
// The working tables cCORG, cCONEC, cFEXT, cREAC are copies made at every
// solve; only the working point loads differ, by the self weight.
//
// Per-bar result arrays (DpltElem, EffortElem, ContElem) use the frame
// positions: entries 0, 1 node 1 (u, v), 3, 4 node 2, rotations 2 and 5 at 0,
// the length in entry 6. They need entries 0..7 and are grown to that size
// when shorter; entries beyond those written keep their values.
// Signs: local x runs from node 1 to node 2; the axial end force is positive
// in compression at node 1 and in tension at node 2; stresses are positive in
// tension.
#pragma once

#include "elements/Barre.h"

#include <cstddef>

class Barre2D : public Barre {
public:
    // Entries 0..kResultSize-1 of a per-bar array are written by the queries.
    static constexpr std::size_t kResultSize = 8;

    Barre2D();

    // New plane truss holding the example triangle.
    void iElemFin() override;
    // Titles, formats and widths of the four user tables, and TitrePb.
    void InitEntete() override;

    // Rotation from global to bar axes (s, c: sine and cosine of the bar's
    // angle) into cB, and its transpose into cBT.
    virtual void ConstB(double s, double c);

protected:
    double orienter(const double* a, const double* b) override;
};
