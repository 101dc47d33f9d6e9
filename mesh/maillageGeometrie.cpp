// The mesher's geometry: rounding, directions and angles, the tests on
// triangles and the searches for nearby nodes.
#include "mesh/maillage.h"

#include "common/Module1.h"
#include "mesh/ArbrePerimetre.h"
#include "mesh/ConstantesMaillage.h"
#include "mesh/Distance.h"
#include "mesh/GrilleSpatiale.h"
#include "mesh/TextesMaillage.h"
#include "data/cArray.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using mesh::Distance;
using namespace mesh::constantes;

// ---- rounding and primitives on coordinates -------------------------------------

double maillage::Arrondi(double v) { return std::round(v); }

// Direction of the vector (dx, dy). A non-negative dx near zero gives kQuart or kTroisQuarts by
// the sign of dy, and a zero vector gives kQuart. Otherwise atan of |dy/dx| is placed by quadrant:
// dx = -1, dy = 1 gives kDemi - atan(1), and dx = 1, dy = -1 gives kTour - atan(1).
double maillage::Orientation(double dx, double dy)
{
    if (dx >= 0 && Module1::isDbleProche(dx, 0))
        return dy >= 0 ? kQuart : kTroisQuarts;
    if (dx >= 0)
        return dy >= 0 ? std::atan(dy / dx) : kTour - std::atan(std::fabs(dy / dx));
    return dy >= 0 ? kDemi - std::atan(std::fabs(dy / dx)) : kDemi + std::atan(std::fabs(dy / dx));
}

// Angle at B, going from the direction B to A round to the direction B to C, taken as a difference
// of Orientation values. Swapping A and C therefore gives kTour minus the result, unless the
// result is zero.
double maillage::angle3ptsXY(double xA, double yA, double xB, double yB, double xC, double yC)
{
    double g = Orientation(xA - xB, yA - yB);
    double h = Orientation(xC - xB, yC - yB) - g;
    // Both directions lie in 0 .. kTour, so one turn at most is added or taken.
    if (h >= kTour)
        h -= kTour;
    if (h < 0)
        h += kTour;
    return Arrondi12(h);
}

double maillage::QualiteXY(double xa, double ya, double xb, double yb, double xc, double yc)
{
    double v = ProduitVectoriel(xa, ya, xb, yb, xc, yc);
    double l = (xb - xa) * (xb - xa) + (yb - ya) * (yb - ya) + (xc - xa) * (xc - xa) + (yc - ya) * (yc - ya)
               + (xc - xb) * (xc - xb) + (yc - yb) * (yc - yb);
    // Only three coincident points make the sum of squared sides zero; they get the fixed value
    // 10.0 instead of a division by zero.
    double q = l == 0 ? 10.0 : v / l;
    return Arrondi12(q);
}

// ---- primitives on node numbers --------------------------------------------------

double maillage::angle3pts(std::int64_t a, std::int64_t b, std::int64_t c) const
{
    return angle3ptsXY(Xn(a), Yn(a), Xn(b), Yn(b), Xn(c), Yn(c));
}

// Returns 2 when AB and CD share an end node by number, 1 when they cross strictly inside both,
// and 0 otherwise. Parallel or collinear segments give 0, and so does a touch at an end. With
// A(0,0), B(2,0), C(1,-1), D(1,1): den = 4, s = 0.5 along CD and t = 0.5 along AB, so the answer
// is 1.
std::int64_t maillage::IntersectionSegments(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) const
{
    if (a == c || a == d || b == c || b == d)
        return 2;
    double xA = Xn(a), yA = Yn(a), xB = Xn(b), yB = Yn(b);
    double xC = Xn(c), yC = Yn(c), xD = Xn(d), yD = Yn(d);
    double den = (xB - xA) * (yD - yC) - (yB - yA) * (xD - xC);
    if (Module1::isDbleProche(den, 0))
        return 0;
    double s = Arrondi12(((yB - yA) * (xC - xA) - (xB - xA) * (yC - yA)) / den);
    double t = Arrondi12(((xC - xA) * (yD - yC) - (xD - xC) * (yC - yA)) / den);
    return (0 < s && s < 1 && 0 < t && t < 1) ? 1 : 0;
}

// True when any side of triangle a, b, c crosses any side of element e, nine pairs in all. Sharing
// nodes or a whole side with e does not count, since IntersectionSegments gives 2 or 0 there.
bool maillage::SegmentsCroisentElement(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t e) const
{
    const auto& r = Elt[static_cast<std::size_t>(e)];
    const std::int64_t e1 = r[0], e2 = r[1], e3 = r[2];
    const std::int64_t cotes[3][2] = {{a, b}, {a, c}, {b, c}};
    for (const auto& s : cotes) {
        if (IntersectionSegments(e1, e2, s[0], s[1]) == 1)
            return true;
        if (IntersectionSegments(e2, e3, s[0], s[1]) == 1)
            return true;
        if (IntersectionSegments(e3, e1, s[0], s[1]) == 1)
            return true;
    }
    return false;
}

// Returns 1 when triangle a, b, c crosses a stored element. Elements in elementsPartout are tested
// directly. The rest come from grilleElements over the triangle's box, widened by kMargeRelative
// times its longest side.
std::int64_t maillage::ElementsCroises(std::int64_t a, std::int64_t b, std::int64_t c) const
{
    if (!indexElementsAJour)
        ConstruireIndexElements();
    for (std::int64_t e : elementsPartout)
        if (SegmentsCroisentElement(a, b, c, e))
            return 1;
    double xs[3] = {Xn(a), Xn(b), Xn(c)}, ys[3] = {Yn(a), Yn(b), Yn(c)};
    double lmax = std::max({Distance(xs[0], ys[0], xs[1], ys[1]), Distance(xs[1], ys[1], xs[2], ys[2]),
                            Distance(xs[2], ys[2], xs[0], ys[0])});
    double marge = kMargeRelative * lmax;
    // visite stamps each element tested in this call with tampon, so an element met in several
    // grid cells is tested once. If the counter comes back to zero, all marks are cleared and the
    // stamp restarts at 1, so no old mark matches it.
    if (++tampon == 0) {
        std::fill(visite.begin(), visite.end(), 0);
        tampon = 1;
    }
    bool croise = grilleElements->parcourt(
        std::min({xs[0], xs[1], xs[2]}) - marge, std::min({ys[0], ys[1], ys[2]}) - marge,
        std::max({xs[0], xs[1], xs[2]}) + marge, std::max({ys[0], ys[1], ys[2]}) + marge, [&](std::int64_t e) {
            if (visite[static_cast<std::size_t>(e)] == tampon)
                return false;
            visite[static_cast<std::size_t>(e)] = tampon;
            return SegmentsCroisentElement(a, b, c, e);
        });
    return croise ? 1 : 0;
}

// Closed test: a node on a side counts as inside. It works for one winding of a, b, c only; with
// the other winding, the three products cannot all be non-negative for a node strictly inside.
bool maillage::NoeudDansTriangle(std::int64_t i, std::int64_t a, std::int64_t b, std::int64_t c) const
{
    double x = Xn(i), y = Yn(i);
    return ProduitVectoriel(x, y, Xn(a), Yn(a), Xn(b), Yn(b)) >= 0
           && ProduitVectoriel(x, y, Xn(b), Yn(b), Xn(c), Yn(c)) >= 0
           && ProduitVectoriel(x, y, Xn(c), Yn(c), Xn(a), Yn(a)) >= 0;
}

std::int64_t maillage::NoeudDansElement(std::int64_t a, std::int64_t b, std::int64_t c) const
{
    double xa = Xn(a), ya = Yn(a), xb = Xn(b), yb = Yn(b), xc = Xn(c), yc = Yn(c);
    double l1 = Distance(xa, ya, xb, yb), l2 = Distance(xb, yb, xc, yc), l3 = Distance(xc, yc, xa, ya);
    double lmin = std::min({l1, l2, l3}), lmax = std::max({l1, l2, l3});
    double somme = l1 * l1 + l2 * l2 + l3 * l3;
    // The sign of q gives the winding. If all three nodes sit at one spot, somme is zero and lmin
    // is zero too, which sends the call to the full scan.
    double q = somme > 0 ? ((xb - xa) * (yc - ya) - (xc - xa) * (yb - ya)) / somme : 0.0;
    // One part of the margin grows with the longest side and the other grows as the shortest side
    // shrinks. An lmin of zero makes the margin infinite, which also leads to the full scan.
    double marge = kMargeRelative * lmax + kMargeArrondi / lmin;
    if (!grilleNoeuds || !(lmin > 0) || !(q >= kQualiteIndexee) || !std::isfinite(marge)) {
        // Flat, clockwise or very sharp: the inside band is not bounded by a
        // small box, scan every node.
        for (std::int64_t i = 1; i <= NbNoeuds(); ++i)
            if (i != a && i != b && i != c && NoeudDansTriangle(i, a, b, c))
                return 1;
        return 0;
    }
    bool trouve =
        grilleNoeuds->parcourt(std::min({xa, xb, xc}) - marge, std::min({ya, yb, yc}) - marge,
                               std::max({xa, xb, xc}) + marge, std::max({ya, yb, yc}) + marge, [&](std::int64_t i) {
                                   // Corners are excluded by number only, so another node lying at
                                   // a corner's place, or on a side, counts as inside.
                                   return i != a && i != b && i != c && NoeudDansTriangle(i, a, b, c);
                               });
    return trouve ? 1 : 0;
}

// Puts a, b, c in the order whose shoelace area s is non-negative, and the swap also reaches the
// caller's variables. With a(0,0), b(0,1), c(1,0), s = -0.5, so b and c trade places. The final
// tests are strict, where NoeudDansTriangle uses >= 0.
std::int64_t maillage::PointDansTriangle(double x, double y, std::int64_t& a, std::int64_t& b, std::int64_t& c) const
{
    double x1 = Xn(a), y1 = Yn(a), x2 = Xn(b), y2 = Yn(b), x3 = Xn(c), y3 = Yn(c);
    double s = Arrondi12(((x2 * y3 - x3 * y2) - (x1 * y3 - x3 * y1) + (x1 * y2 - x2 * y1)) / 2);
    if (s < 0) {
        std::swap(b, c);
        std::swap(x2, x3);
        std::swap(y2, y3);
    }
    return (ProduitVectoriel(x, y, x1, y1, x2, y2) > 0 && ProduitVectoriel(x, y, x2, y2, x3, y3) > 0
            && ProduitVectoriel(x, y, x3, y3, x1, y1) > 0)
               ? 1
               : 0;
}

double maillage::QualiteTriangle(std::int64_t a, std::int64_t b, std::int64_t c) const
{
    return QualiteXY(Xn(a), Yn(a), Xn(b), Yn(b), Xn(c), Yn(c));
}

// Plain sum of six coordinates: the same three nodes in any order give the same value, but
// different triangles can give it too.
double maillage::SommeCoordonnees(std::int64_t a, std::int64_t b, std::int64_t c) const
{
    return Xn(a) + Xn(b) + Xn(c) + Yn(a) + Yn(b) + Yn(c);
}

// Lowest-numbered node strictly closer than TailleMaille / 2, or -1 if none. test always returns
// false, so parcourt visits every node in the box. An r of zero, negative or NaN admits no node,
// matching the full scan.
std::int64_t maillage::PointProche(double x, double y) const
{
    const double r = TailleMaille / 2;
    std::int64_t meilleur = -1;
    auto test = [&](std::int64_t i) {
        if (Distance(X[static_cast<std::size_t>(i)], Y[static_cast<std::size_t>(i)], x, y) < r
            && (meilleur < 0 || i < meilleur))
            meilleur = i;
        return false;
    };
    if (!grilleNoeuds) {
        for (std::int64_t i = 1; i <= NbNoeuds(); ++i)
            test(i);
        return meilleur;
    }
    if (!(r > 0))
        return -1;
    const double h = r * (1 + kMargeRelative);
    grilleNoeuds->parcourt(x - h, y - h, x + h, y + h, test);
    return meilleur;
}

// Like PointProche, but within TailleMaille / 5 inclusive and answering 0 for none; r = 0 still
// finds a node exactly at the point.
std::int64_t maillage::PointTresProche(double x, double y) const
{
    const double r = TailleMaille / 5;
    std::int64_t meilleur = 0;
    auto test = [&](std::int64_t i) {
        if (Distance(X[static_cast<std::size_t>(i)], Y[static_cast<std::size_t>(i)], x, y) <= r
            && (meilleur == 0 || i < meilleur))
            meilleur = i;
        return false;
    };
    if (!grilleNoeuds) {
        for (std::int64_t i = 1; i <= NbNoeuds(); ++i)
            test(i);
        return meilleur;
    }
    if (!(r >= 0))
        return 0;
    const double h = r * (1 + kMargeRelative);
    grilleNoeuds->parcourt(x - h, y - h, x + h, y + h, test);
    return meilleur;
}

// Up to k nodes strictly within limite, nearest first. The pairs compare distance, then node
// number, so ties are ordered by node number. Both outputs are emptied first.
void maillage::PlusProches(double x, double y, int k, double limite, std::vector<std::int64_t>& noeuds,
                           std::vector<double>& dist) const
{
    noeuds.clear();
    dist.clear();
    std::vector<std::pair<double, std::int64_t>> cand;
    auto garder = [&](std::size_t n) {
        std::size_t m = std::min(n, cand.size());
        std::partial_sort(cand.begin(), cand.begin() + static_cast<std::ptrdiff_t>(m), cand.end());
        for (std::size_t i = 0; i < m; ++i) {
            noeuds.push_back(cand[i].second);
            dist.push_back(cand[i].first);
        }
    };
    if (!grilleNoeuds || !(limite > 0)) {
        for (std::int64_t i = 1; i <= NbNoeuds(); ++i) {
            double d = Distance(X[static_cast<std::size_t>(i)], Y[static_cast<std::size_t>(i)], x, y);
            if (d < limite)
                cand.emplace_back(d, i);
        }
        garder(static_cast<std::size_t>(k));
        return;
    }
    // Widen a square around the point until it holds k nodes within its
    // half-width (then no node outside it can be nearer) or reaches the limit.
    double r = grilleNoeuds->cote();
    // Only nodes within rb count toward k, since a node in a corner of the square may be farther
    // than one just outside it. With a cell side of 1, limite 10 and too few nodes, the passes use
    // rb = 1, 2, 4, 8, then 10, which ends the loop.
    for (;;) {
        double rb = std::min(r, limite);
        double h = rb * (1 + kMargeRelative);
        cand.clear();
        std::size_t dedans = 0;
        grilleNoeuds->parcourt(x - h, y - h, x + h, y + h, [&](std::int64_t i) {
            double d = Distance(X[static_cast<std::size_t>(i)], Y[static_cast<std::size_t>(i)], x, y);
            if (d < limite) {
                cand.emplace_back(d, i);
                if (d <= rb)
                    ++dedans;
            }
            return false;
        });
        if (dedans >= static_cast<std::size_t>(k) || rb >= limite)
            break;
        r *= 2;
    }
    garder(static_cast<std::size_t>(k));
}

// Counts positions 1 .. NbPositions() - 1 that hold node n. first and second receive the first two
// such positions and stay unchanged when fewer exist; the count may exceed 2.
std::int64_t maillage::NoeudCite2fois(std::int64_t n, std::int64_t& first, std::int64_t& second) const
{
    std::int64_t compte = 0;
    for (std::int64_t k = 1; k <= NbPositions() - 1; ++k) {
        if (PerNoeud[static_cast<std::size_t>(k)] == n) {
            ++compte;
            if (compte == 1)
                first = k;
            if (compte == 2)
                second = k;
        }
    }
    return compte;
}
