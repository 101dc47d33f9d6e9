// Closed-form matrices of the four-node plate rectangle (12 degrees of
// freedom: per corner the rotations about x and y, then the deflection).
//
// Corner order: lower-left, upper-left, lower-right, upper-right.
// Local index 3(i-1)+j for degree of freedom j (1 thx = -dw/dy,
// 2 thy = +dw/dx, 3 w) of corner i. The matrices are stored row-major,
// 0-based: entry (r, c), both 1-based, is at [(r-1)*12 + (c-1)].
#pragma once

#include <array>

class PlaqueRectangle {
public:
    using Matrice12 = std::array<double, 144>;

    // Flexural rigidity E t^3 / (12 (1 - nu^2)).
    static double rigidite(double young, double poisson, double epaisseur);

    // Bending stiffness of an a x b rectangle (a along x, b along y).
    // A degenerate rectangle (a or b not above 0) or a non-finite rigidity
    // (|poisson| = 1) gives the zero matrix: such an element carries nothing.
    static Matrice12 raideur(double a, double b, double young, double poisson, double epaisseur);

    // Moment recovery: row 3(i-1)+1 gives Mx, +2 My, +3 Mxy at corner i
    // (moments per unit width) from the 12 corner displacements.
    // Degenerate input gives the zero matrix, as for the stiffness.
    static Matrice12 moments(double a, double b, double young, double poisson, double epaisseur);

    static double get(const Matrice12& m, int r, int c) { return m[(r - 1) * 12 + (c - 1)]; }
};
