// What an element detail window shows of one user element of a solved bar or
// beam problem (plane truss 12, space truss 13, plane frame 22, space frame
// 23), computed afresh at every call from the problem as it stands: its end
// values in its local axes and its curves along it. The windows (InfoElt2D,
// InfoElt3D) only format and place what this gives.
//
// Nothing is read from a problem whose results are no longer valid or that
// no longer holds the element (Disponible() false): the end values are then
// empty and the curves not valid.
//
// End values, in the order of the fields: with f = 3 (plane) or 6 (space)
// values per end, the first end's f values (along, across [, across z],
// [about x, about y,] rotation or moment), then the second end's, the axial
// one with its sign reversed, so that an unloaded bar shows the same axial
// force at both ends (positive in compression).
//
// Curves: 11 points from the first end to the second, at positions along the
// element measured from its first end:
//   deflection across the element (v, or w for a space element):
//     bar: the straight line between its ends, at i L / 10;
//     member that is one working element: the cubic through its end
//       deflections and end slopes, at i L / 10;
//     member split in ten: its 11 nodes at their own positions (the running
//       sum of the sub-elements' lengths);
//   von Mises stress: bar: flat at its stress; one working element: the
//     stress at i / 10 of its length; split member: the stress at the start
//     of each sub-element and at the end of the last one.
#pragma once

#include "ui/details/CourbeEtat.h"

#include <cstdint>
#include <memory>
#include <vector>

class ElemFin;

class DetailElement {
public:
    enum class Courbe { DeformeeV, DeformeeW, Contrainte };

    DetailElement(std::shared_ptr<ElemFin> probleme, std::int64_t n);

    const std::shared_ptr<ElemFin>& Probleme() const { return probleme_; }
    std::int64_t Element() const { return n_; }
    // Plane problem (12, 22): six end values and one deflection curve.
    bool Plan() const;

    // The problem's results are valid and hold user element n, with the
    // working elements that its link names.
    bool Disponible() const;

    // 6 (plane) or 12 (space) values in field order; empty when not available.
    std::vector<double> ValeursExtremites(bool efforts) const;

    // The curve with its read-out texts; not valid when not available, for a
    // bar or member of zero length and for a w curve of a plane element.
    CourbeDonnees Calcule(Courbe courbe) const;

private:
    // Values per end in a result array (3 plane, 6 space); the length sits at
    // twice that.
    std::size_t parExtremite() const { return Plan() ? 3 : 6; }
    bool barre() const;
    // Working elements of the member: first one and count (1 or 10).
    void elementsMembre(std::int64_t& premier, std::int64_t& nombre) const;

    CourbeDonnees deformee(bool w) const;
    CourbeDonnees contrainte() const;

    std::shared_ptr<ElemFin> probleme_;
    std::int64_t n_;
};
