/*
 * Builds the two closed-form 12 x 12 matrices of the four-node plate rectangle, stiffness and
 * moment recovery, from its sides a and b, the material and the thickness. Both start from the
 * flexural rigidity of rigidite and answer the zero matrix when degenere rejects the sides or the
 * rigidity. Otherwise they fill fixed tables of terms in D, nu, p = a / b and Dxy = (1 - nu) D /
 * 2, then scale them by a common factor. raideur writes only the lower triangle and mirrors it, so
 * its result is symmetric; moments writes every entry of its rows.
 */
#include "elements/PlaqueRectangle.h"

#include <cmath>

namespace {

// True when a or b is not above 0 or not finite, or when d is not finite; the negated comparisons
// make a NaN side count as degenerate too.
bool degenere(double a, double b, double d)
{
    return !(a > 0.0) || !(b > 0.0) || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(d);
}

} // namespace

double PlaqueRectangle::rigidite(double young, double poisson, double epaisseur)
{
    // Example: E 200000, t 1, nu 0.2 give 200000 / (12 x 0.96), about 17361. With nu = 1 the
    // division is by zero and the result is not finite, which degenere catches.
    return young * epaisseur * epaisseur * epaisseur / (12.0 * (1.0 - poisson * poisson));
}

PlaqueRectangle::Matrice12 PlaqueRectangle::raideur(double a, double b, double young, double poisson, double epaisseur)
{
    Matrice12 k{};
    const double D = rigidite(young, poisson, epaisseur);
    // Leaves before p = a / b, so a zero b never reaches a division.
    if (degenere(a, b, D))
        return k;

    const double nu = poisson;
    // The 50 x 100 rectangle gives p = 0.5, so D / p^2 is 4 D and p^2 D is 0.25 D.
    const double p = a / b;
    // Twisting rigidity (1 - nu) D / 2; nu = 0.2 gives 0.4 D.
    const double Dxy = 0.5 * (1.0 - nu) * D;
    const double aa = a * a, bb = b * b;
    const double apD = a * p * D; // a p D
    const double bDp = b * D / p; // b D / p
    const double Dp2 = D / (p * p); // D / p^2
    const double p2D = p * p * D; // p^2 D
    const double nD = nu * D;

    // Row-major and 1-based, as get reads it: (2, 1) goes to index 12.
    auto put = [&k](int r, int c, double v) { k[(r - 1) * 12 + (c - 1)] = v; };

    // Lower triangle, row by row, before the common factor 1/(15 a b).
    const double diagRot1 = 20 * aa * D + 8 * bb * Dxy; // rotation about x
    const double diagRot2 = 20 * bb * D + 8 * aa * Dxy; // rotation about y
    const double diagW = 60 * Dp2 + 60 * p2D + 30 * nD + 84 * Dxy;

    // The three diagonal terms repeat at every corner: diagRot1 at rows 1, 4, 7, 10, diagRot2 at
    // 2, 5, 8, 11, diagW at 3, 6, 9, 12.
    put(1, 1, diagRot1);

    put(2, 1, -15 * a * b * nD);
    put(2, 2, diagRot2);

    put(3, 1, -30 * apD - 15 * b * nD - 6 * b * Dxy);
    put(3, 2, 30 * bDp + 15 * a * nD + 6 * a * Dxy);
    put(3, 3, diagW);

    put(4, 1, 10 * aa * D - 2 * bb * Dxy);
    // Zeros are written out to keep each row complete; k{} already holds them.
    put(4, 2, 0);
    put(4, 3, -30 * apD - 6 * b * Dxy);
    put(4, 4, diagRot1);

    put(5, 1, 0);
    put(5, 2, 10 * bb * D - 8 * aa * Dxy);
    put(5, 3, 15 * bDp - 15 * a * nD - 6 * a * Dxy);
    put(5, 4, 15 * a * b * nD);
    put(5, 5, diagRot2);

    put(6, 1, 30 * apD + 6 * b * Dxy);
    put(6, 2, 15 * bDp - 15 * a * nD - 6 * a * Dxy);
    put(6, 3, 30 * Dp2 - 60 * p2D - 30 * nD - 84 * Dxy);
    put(6, 4, 30 * apD + 15 * b * nD + 6 * b * Dxy);
    put(6, 5, 30 * bDp + 15 * a * nD + 6 * a * Dxy);
    put(6, 6, diagW);

    put(7, 1, 10 * aa * D - 8 * bb * Dxy);
    put(7, 2, 0);
    put(7, 3, -15 * apD + 15 * b * nD + 6 * b * Dxy);
    put(7, 4, 5 * aa * D + 2 * bb * Dxy);
    put(7, 5, 0);
    put(7, 6, 15 * apD - 6 * b * Dxy);
    put(7, 7, diagRot1);

    put(8, 1, 0);
    put(8, 2, 10 * bb * D - 2 * aa * Dxy);
    put(8, 3, 30 * bDp + 6 * a * Dxy);
    put(8, 4, 0);
    put(8, 5, 5 * bb * D + 2 * aa * Dxy);
    put(8, 6, 15 * bDp - 6 * a * Dxy);
    put(8, 7, 15 * a * b * nD);
    put(8, 8, diagRot2);

    put(9, 1, -15 * apD + 15 * b * nD + 6 * b * Dxy);
    put(9, 2, -30 * bDp - 6 * a * Dxy);
    put(9, 3, -60 * Dp2 + 30 * p2D - 30 * nD - 84 * Dxy);
    put(9, 4, -15 * apD + 6 * b * Dxy);
    put(9, 5, -15 * bDp + 6 * a * Dxy);
    put(9, 6, -30 * Dp2 - 30 * p2D + 30 * nD + 84 * Dxy);
    put(9, 7, -30 * apD - 15 * b * nD - 6 * b * Dxy);
    put(9, 8, -30 * bDp - 15 * a * nD - 6 * a * Dxy);
    put(9, 9, diagW);

    put(10, 1, 5 * aa * D + 2 * bb * Dxy);
    put(10, 2, 0);
    put(10, 3, -15 * apD + 6 * b * Dxy);
    put(10, 4, 10 * aa * D - 8 * bb * Dxy);
    put(10, 5, 0);
    put(10, 6, 15 * apD - 15 * b * nD - 6 * b * Dxy);
    put(10, 7, 10 * aa * D - 2 * bb * Dxy);
    put(10, 8, 0);
    put(10, 9, -30 * apD - 6 * b * Dxy);
    put(10, 10, diagRot1);

    put(11, 1, 0);
    put(11, 2, 5 * bb * D + 2 * aa * Dxy);
    put(11, 3, 15 * bDp - 6 * a * Dxy);
    put(11, 4, 0);
    put(11, 5, 10 * bb * D - 2 * aa * Dxy);
    put(11, 6, 30 * bDp + 6 * a * Dxy);
    put(11, 7, 0);
    put(11, 8, 10 * bb * D - 8 * aa * Dxy);
    put(11, 9, -15 * bDp + 15 * a * nD + 6 * a * Dxy);
    put(11, 10, -15 * a * b * nD);
    put(11, 11, diagRot2);

    put(12, 1, 15 * apD - 6 * b * Dxy);
    put(12, 2, -15 * bDp + 6 * a * Dxy);
    put(12, 3, -30 * Dp2 - 30 * p2D + 30 * nD + 84 * Dxy);
    put(12, 4, 15 * apD - 15 * b * nD - 6 * b * Dxy);
    put(12, 5, -30 * bDp - 6 * a * Dxy);
    put(12, 6, -60 * Dp2 + 30 * p2D - 30 * nD - 84 * Dxy);
    put(12, 7, 30 * apD + 6 * b * Dxy);
    put(12, 8, -15 * bDp + 15 * a * nD + 6 * a * Dxy);
    put(12, 9, 30 * Dp2 - 60 * p2D - 30 * nD - 84 * Dxy);
    put(12, 10, 30 * apD + 15 * b * nD + 6 * b * Dxy);
    put(12, 11, -30 * bDp - 15 * a * nD - 6 * a * Dxy);
    put(12, 12, diagW);

    // Common factor, then the upper triangle from the lower one.
    const double f = 1.0 / (15.0 * a * b);
    // Only the lower triangle, c <= r, is scaled: the upper one is copied from it next, so each
    // entry gets the factor once. The 50 x 100 rectangle gives f = 1 / 75000.
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= r; ++c)
            k[(r - 1) * 12 + (c - 1)] *= f;
    // Entry (r, c) above the diagonal takes (c, r), so the matrix is symmetric by construction.
    for (int r = 1; r <= 12; ++r)
        for (int c = r + 1; c <= 12; ++c)
            k[(r - 1) * 12 + (c - 1)] = k[(c - 1) * 12 + (r - 1)];
    return k;
}

PlaqueRectangle::Matrice12 PlaqueRectangle::moments(double a, double b, double young, double poisson, double epaisseur)
{
    Matrice12 h{};
    const double D = rigidite(young, poisson, epaisseur);
    // Same check as raideur: zero moments for a rejected rectangle or rigidity.
    if (degenere(a, b, D))
        return h;

    const double nu = poisson;
    const double p = a / b;
    const double nD = nu * D;
    const double Dxy = 0.5 * (1.0 - nu) * D;
    const double Dp = D / p;
    const double pD = p * D;
    // A and B gather the deflection terms on the corner's own deflection column: A for Mx, B for
    // My.
    const double A = 6 * Dp + 6 * p * nD; // 6 D/p + 6 p nu D
    const double B = 6 * pD + 6 * nu * Dp; // 6 p D + 6 nu D/p
    // Twisting terms of the Mxy rows: 2 a Dxy, 2 b Dxy and 2 Dxy.
    const double ta = 2 * a * Dxy, tb = 2 * b * Dxy, t = 2 * Dxy;

    // One block of rows per corner, Mx, My, Mxy; the columns follow the twelve degrees of freedom
    // corner by corner in the header's order.
    const double rows[12][12] = {
        // Mx, My, Mxy at the lower-left corner
        {-4 * a * nD, 4 * b * D, A, -2 * a * nD, 0, -6 * p * nD, 0, 2 * b * D, -6 * Dp, 0, 0, 0},
        {-4 * a * D, 4 * b * nD, B, -2 * a * D, 0, -6 * pD, 0, 2 * b * nD, -6 * nu * Dp, 0, 0, 0},
        {tb, -ta, -t, 0, ta, t, -tb, 0, t, 0, 0, -t},
        // upper-left
        {2 * a * nD, 0, -6 * p * nD, 4 * a * nD, 4 * b * D, A, 0, 0, 0, 0, 2 * b * D, -6 * Dp},
        {2 * a * D, 0, -6 * pD, 4 * a * D, 4 * b * nD, B, 0, 0, 0, 0, 2 * b * nD, -6 * nu * Dp},
        {0, -ta, -t, tb, ta, t, 0, 0, t, -tb, 0, -t},
        // lower-right
        {0, -2 * b * D, -6 * Dp, 0, 0, 0, -4 * a * nD, -4 * b * D, A, -2 * a * nD, 0, -6 * p * nD},
        {0, -2 * b * nD, -6 * nu * Dp, 0, 0, 0, -4 * a * D, -4 * b * nD, B, -2 * a * D, 0, -6 * pD},
        {tb, 0, -t, 0, 0, t, -tb, -ta, t, 0, ta, -t},
        // upper-right
        {0, 0, 0, 0, -2 * b * D, -6 * Dp, 2 * a * nD, 0, -6 * p * nD, 4 * a * nD, -4 * b * D, A},
        {0, 0, 0, 0, -2 * b * nD, -6 * nu * Dp, 2 * a * D, 0, -6 * pD, 4 * a * D, -4 * b * nD, B},
        {0, 0, -t, tb, 0, t, 0, -ta, t, -tb, ta, -t},
    };

    // Every entry takes 1 / (a b): 1 / 5000 for the 50 x 100 rectangle.
    const double f = 1.0 / (a * b);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            h[r * 12 + c] = rows[r][c] * f;
    return h;
}
