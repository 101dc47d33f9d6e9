// The mesher's first stage: the perimeter walked into a list of boundary
// nodes (bridges to the holes marked), the checks on it, and whether a point
// lies inside the domain it encloses.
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

namespace {

// Rows of the point-in-domain rules: ahead1, ahead2, side1, side2 (+1: the
// value must be >= 0, -1: <= 0), then the answer.
struct Regle {
    int a1, a2, s1, s2, reponse;
};
// Eight rows per sector of the angle at the nearest boundary position, from sector 0 below kQuart
// up to sector 3 below kTour. The first row whose four sign conditions all hold gives the answer.
constexpr Regle kRegles[4][8] = {
    {{1, 1, -1, -1, -1},
     {1, 1, 1, -1, 1},
     {1, -1, 1, -1, 1},
     {-1, -1, 1, -1, 1},
     {-1, -1, 1, 1, 1},
     {-1, -1, -1, 1, 1},
     {-1, 1, -1, 1, 1},
     {1, 1, -1, 1, 1}},
    {{-1, 1, -1, -1, -1},
     {1, 1, -1, -1, -1},
     {1, -1, -1, -1, -1},
     {1, -1, 1, -1, 1},
     {1, -1, 1, 1, 1},
     {-1, -1, 1, 1, 1},
     {-1, 1, 1, 1, 1},
     {-1, 1, -1, 1, 1}},
    {{-1, 1, 1, -1, -1},
     {-1, 1, -1, -1, -1},
     {-1, -1, -1, -1, -1},
     {1, -1, -1, -1, -1},
     {1, -1, -1, 1, -1},
     {1, -1, 1, 1, 1},
     {1, 1, 1, 1, 1},
     {-1, 1, 1, 1, 1}},
    {{1, 1, 1, -1, -1},
     {-1, 1, 1, -1, -1},
     {-1, -1, 1, -1, -1},
     {-1, -1, -1, -1, -1},
     {-1, -1, -1, 1, -1},
     {1, -1, -1, 1, -1},
     {1, 1, -1, 1, -1},
     {1, 1, 1, 1, 1}},
};

// A zero value meets both conditions, so for a point on a boundary line the earlier matching row
// decides.
bool signeOk(double v, int condition) { return condition > 0 ? v >= 0 : v <= 0; }

} // namespace

// ---- perimeter ------------------------------------------------------------------------

std::int64_t maillage::CalculPerimetreDetail()
{
    // Each array restarts with one entry at index 0; nodes and positions are read from index 1 on,
    // and an empty perimeter returns before the grid is rebuilt.
    X.assign(1, 0.0);
    Y.assign(1, 0.0);
    PerNoeud.assign(1, 0);
    PerMarque.assign(1, 0);
    const cArray& per = *Perimetre;
    const std::int64_t n = per.NbLignes();
    if (n < 1)
        return 0;

    double bxa = per.Lire(1, 1), bxb = bxa, bya = per.Lire(1, 2), byb = bya;
    for (std::int64_t i = 2; i <= n; ++i) {
        bxa = std::min(bxa, per.Lire(i, 1));
        bxb = std::max(bxb, per.Lire(i, 1));
        bya = std::min(bya, per.Lire(i, 2));
        byb = std::max(byb, per.Lire(i, 2));
    }
    // The grid covers the box of the perimeter's corners. Every node placed below lies on a
    // segment between corners, so it falls inside that box.
    grilleNoeuds = std::make_unique<mesh::GrilleSpatiale>(bxa, bya, bxb, byb, TailleMaille);

    double px = per.Lire(1, 1), py = per.Lire(1, 2);
    AjoutPosition(AjoutNoeud(px, py));
    // Reuses the lowest-numbered node within TailleMaille / 5, or else adds a node. Either way a
    // position is appended, so a corner reached again gets the same node at a second position.
    auto place = [this](double x, double y) {
        std::int64_t k = PointTresProche(x, y);
        AjoutPosition(k != 0 ? k : AjoutNoeud(x, y));
    };
    for (std::int64_t i = 2; i <= n; ++i) {
        double cx = per.Lire(i, 1), cy = per.Lire(i, 2);
        double l = Distance(px, py, cx, cy);
        // m intermediate nodes split the segment into m + 1 equal parts. With length 10 and
        // TailleMaille 3, q = 2.33 and m = 2, giving parts of 3.33. With length 2, q is negative
        // and m = 0. A non-finite q also gives 0.
        double q = l / TailleMaille - 1;
        std::int64_t m = 0;
        if (std::isfinite(q)) {
            double r = Arrondi(q);
            if (r > 0)
                m = static_cast<std::int64_t>(r);
        }
        double partx = (cx - px) / static_cast<double>(m + 1);
        double party = (cy - py) / static_cast<double>(m + 1);
        for (std::int64_t j = 1; j <= m; ++j)
            place(px + static_cast<double>(j) * partx, py + static_cast<double>(j) * party);
        place(cx, cy);
        px = cx;
        py = cy;
    }
    return 0;
}

std::int64_t maillage::Verif2noeudsTropProche()
{
    // Reports erreur38 with the first position i whose node has a different node within
    // TailleMaille / 2 at a later position, together with the earliest such position; the last
    // position is left out.
    const std::int64_t dernier = NbPositions();
    if (dernier < 3)
        return 0;
    const double r = TailleMaille / 2;
    // The positions 1 .. last - 1 of each node, in rising order; each node
    // is filed once by its place (a node given many times in a row must not
    // make every query scan all its positions).
    std::unordered_map<std::int64_t, std::vector<std::int64_t>> positions;
    double xa = std::numeric_limits<double>::infinity(), ya = xa, xb = -xa, yb = -xa;
    for (std::int64_t k = 1; k < dernier; ++k) {
        std::int64_t n = PerNoeud[static_cast<std::size_t>(k)];
        positions[n].push_back(k);
        xa = std::min(xa, Xn(n));
        xb = std::max(xb, Xn(n));
        ya = std::min(ya, Yn(n));
        yb = std::max(yb, Yn(n));
    }
    mesh::GrilleSpatiale grille(xa, ya, xb, yb, TailleMaille);
    for (const auto& [n, ps] : positions)
        grille.ajoute(n, Xn(n), Yn(n));
    const double h = r * (1 + kMargeRelative);
    std::unordered_map<std::int64_t, bool> vu;
    for (std::int64_t i = 1; i <= dernier - 2; ++i) {
        const std::int64_t a = PerNoeud[static_cast<std::size_t>(i)];
        // A node met again needs no second look: the positions after this
        // one are among those after its first occurrence, where nothing was
        // found.
        if (vu[a])
            continue;
        vu[a] = true;
        std::int64_t premier = 0;
        // A negative or NaN TailleMaille skips the search.
        if (r >= 0) {
            grille.parcourt(Xn(a) - h, Yn(a) - h, Xn(a) + h, Yn(a) + h, [&](std::int64_t b) {
                if (b == a || !(Distance(Xn(a), Yn(a), Xn(b), Yn(b)) <= r))
                    return false;
                const auto& ps = positions[b];
                // Only positions after i are needed: an earlier position of b was already compared
                // against this one, since the distance test is symmetric.
                auto it = std::upper_bound(ps.begin(), ps.end(), i);
                if (it != ps.end() && (premier == 0 || *it < premier))
                    premier = *it;
                return false;
            });
        }
        if (premier != 0) {
            Module1::MessageErreur2(Module1::erreur38(), i, premier);
            return 1;
        }
    }
    return 0;
}

// Marks with 1 each position whose node occurs more than once; other marks stay as they were. It
// then clears the first and last mark of each run: 0 1 1 1 0 becomes 0 0 1 0 0, and runs of one or
// two are cleared entirely. A run that reaches the last position keeps its final mark.
std::int64_t maillage::MarquagePointsLiaisons()
{
    const std::int64_t dernier = NbPositions();
    std::unordered_map<std::int64_t, std::int64_t> compte;
    for (std::int64_t i = 1; i <= dernier; ++i)
        ++compte[PerNoeud[static_cast<std::size_t>(i)]];
    for (std::int64_t i = 1; i <= dernier; ++i)
        if (compte[PerNoeud[static_cast<std::size_t>(i)]] > 1)
            PerMarque[static_cast<std::size_t>(i)] = 1;
    bool drapeau = false;
    for (std::int64_t i = 1; i <= dernier; ++i) {
        auto& m = PerMarque[static_cast<std::size_t>(i)];
        if (m == 1) {
            if (!drapeau) {
                m = 0;
                drapeau = true;
            }
        } else if (drapeau) {
            PerMarque[static_cast<std::size_t>(i - 1)] = 0;
            drapeau = false;
        }
    }
    return 0;
}

// Records the first and second position of each node over 1 .. last - 1, ignoring any later ones.
// For each unmarked position it stores the neighbour nodes, the angle at its node and a tree point
// keyed by the position. Marked positions keep zeros and stay out of the tree, so the
// nearest-position search never returns them.
void maillage::ConstruireIndexPerimetre()
{
    const std::int64_t dernier = NbPositions();
    const std::size_t nn = static_cast<std::size_t>(NbNoeuds() + 1);
    PremierePos.assign(nn, 0);
    SecondePos.assign(nn, 0);
    for (std::int64_t k = 1; k <= dernier - 1; ++k) {
        std::int64_t n = PerNoeud[static_cast<std::size_t>(k)];
        if (n < 1 || n > NbNoeuds())
            continue;
        auto& p = PremierePos[static_cast<std::size_t>(n)];
        auto& s = SecondePos[static_cast<std::size_t>(n)];
        if (p == 0)
            p = k;
        else if (s == 0)
            s = k;
    }
    PosPrecedent.assign(static_cast<std::size_t>(dernier + 1), 0);
    PosSuivant.assign(static_cast<std::size_t>(dernier + 1), 0);
    PosAngle.assign(static_cast<std::size_t>(dernier + 1), 0.0);
    std::vector<mesh::ArbrePerimetre::Point> pts;
    for (std::int64_t k = 1; k <= dernier; ++k) {
        if (PerMarque[static_cast<std::size_t>(k)] != 0)
            continue;
        std::int64_t v = PerNoeud[static_cast<std::size_t>(k)];
        std::int64_t a = PointPerimetrePrecedent(k), c = PointPerimetreSuivant(k);
        PosPrecedent[static_cast<std::size_t>(k)] = a;
        PosSuivant[static_cast<std::size_t>(k)] = c;
        PosAngle[static_cast<std::size_t>(k)] = angle3pts(a, v, c);
        pts.push_back({Xn(v), Yn(v), k});
    }
    double xa = std::numeric_limits<double>::infinity(), ya = xa, xb = -xa, yb = -xa;
    for (const auto& p : pts) {
        xa = std::min(xa, p.x);
        xb = std::max(xb, p.x);
        ya = std::min(ya, p.y);
        yb = std::max(yb, p.y);
    }
    arbrePerimetre = std::make_unique<mesh::ArbrePerimetre>(std::move(pts));
    double h = TailleMaille;
    // Without a usable TailleMaille, the tree cells are a sixty-fourth of the larger extent, or at
    // least 1/64.
    if (!(h > 0) || !std::isfinite(h))
        h = std::max({xb - xa, yb - ya, 1.0}) / 64;
    arbrePerimetre->quadriller(xa, ya, xb, yb, h);
}

// Works from the first position of k's node, not from k itself, and takes the node before it,
// wrapping from 1 to last - 1. If the node has a second position and that earlier position is
// marked, the node before the second position is used. Answers 0 when the node has no position.
std::int64_t maillage::PointPerimetrePrecedent(std::int64_t k) const
{
    const std::int64_t dernier = NbPositions();
    std::int64_t n = NoeudPosition(k);
    if (n < 1 || n >= static_cast<std::int64_t>(PremierePos.size()))
        return 0;
    std::int64_t first = PremierePos[static_cast<std::size_t>(n)];
    std::int64_t second = SecondePos[static_cast<std::size_t>(n)];
    if (first == 0)
        return 0;
    std::int64_t p = first == 1 ? dernier - 1 : first - 1;
    if (second != 0 && MarquePosition(p) == 1)
        return NoeudPosition(second - 1);
    return NoeudPosition(p);
}

// Mirror of PointPerimetrePrecedent: the node after the first position, wrapping from last - 1 to
// 1. When the node has a second position and the position after the first is marked, the node
// after the second position is used.
std::int64_t maillage::PointPerimetreSuivant(std::int64_t k) const
{
    const std::int64_t dernier = NbPositions();
    std::int64_t n = NoeudPosition(k);
    if (n < 1 || n >= static_cast<std::int64_t>(PremierePos.size()))
        return 0;
    std::int64_t first = PremierePos[static_cast<std::size_t>(n)];
    std::int64_t second = SecondePos[static_cast<std::size_t>(n)];
    if (first == 0)
        return 0;
    if (second == 0)
        return NoeudPosition(first + 1 == dernier ? 1 : first + 1);
    if (MarquePosition(first + 1) == 1)
        return NoeudPosition(second + 1 == dernier ? 1 : second + 1);
    return NoeudPosition(first + 1);
}

// Steps forward to the next position holding k's node, wrapping. With 10 positions, k = 7 and the
// node again only at 3, the answer is 10 + 3 - 7 - 1 = 5, counting positions 10 and 1 as one step.
// Answers 0 when the node occurs only at k.
std::int64_t maillage::DistanceTrou(std::int64_t k) const
{
    const std::int64_t dernier = NbPositions();
    std::int64_t n = NoeudPosition(k);
    for (std::int64_t i = k + 1; i <= dernier; ++i)
        if (PerNoeud[static_cast<std::size_t>(i)] == n)
            return i - k;
    for (std::int64_t i = 1; i < k; ++i)
        if (PerNoeud[static_cast<std::size_t>(i)] == n)
            return dernier + i - k - 1;
    return 0;
}

// ---- point in domain ------------------------------------------------------------------

std::int64_t maillage::PositionPerimetreProche(double x, double y) const
{
    if (!arbrePerimetre)
        return 0;
    double d = 0;
    return arbrePerimetre->plusProche(x, y, d);
}

// side1 and side2 are vector products against the edges arriving at and leaving the nearest
// boundary node. ahead1 and ahead2 are scalar products with each neighbour. The angle stored at
// that node picks the rule table.
std::int64_t maillage::InterieurPerimetre(double x, double y) const
{
    std::int64_t k = PositionPerimetreProche(x, y);
    // No tree, or a position outside the index, gives -1.
    if (k < 1 || k >= static_cast<std::int64_t>(PosAngle.size()))
        return -1;
    std::int64_t a = PosPrecedent[static_cast<std::size_t>(k)];
    std::int64_t v = PerNoeud[static_cast<std::size_t>(k)];
    std::int64_t c = PosSuivant[static_cast<std::size_t>(k)];
    double h = PosAngle[static_cast<std::size_t>(k)];
    double xa = Xn(a), ya = Yn(a), xv = Xn(v), yv = Yn(v), xc = Xn(c), yc = Yn(c);
    double side1 = ProduitVectoriel(x, y, xa, ya, xv, yv);
    double side2 = ProduitVectoriel(x, y, xv, yv, xc, yc);
    double ahead1 = ProduitScalaire(x, y, xv, yv, xa, ya);
    double ahead2 = ProduitScalaire(x, y, xv, yv, xc, yc);
    int secteur;
    if (h >= 0 && h < kQuart)
        secteur = 0;
    else if (h >= kQuart && h < kDemi)
        secteur = 1;
    else if (h >= kDemi && h < kTroisQuarts)
        secteur = 2;
    else if (h >= kTroisQuarts && h < kTour)
        secteur = 3;
    else
        return -1;
    for (const Regle& r : kRegles[secteur]) {
        if (signeOk(ahead1, r.a1) && signeOk(ahead2, r.a2) && signeOk(side1, r.s1) && signeOk(side2, r.s2))
            return r.reponse;
    }
    // No row matched: a beep, then -1, the same answer as the other failure paths.
    platform::get().beep();
    return -1;
}

// Closed test on the first three nodes of e: a point on a side counts as inside.
bool maillage::PointDansElement(double x, double y, std::int64_t e) const
{
    const auto& r = Elt[static_cast<std::size_t>(e)];
    double x1 = Xn(r[0]), y1 = Yn(r[0]), x2 = Xn(r[1]), y2 = Yn(r[1]), x3 = Xn(r[2]), y3 = Yn(r[2]);
    return ProduitVectoriel(x, y, x1, y1, x2, y2) >= 0 && ProduitVectoriel(x, y, x2, y2, x3, y3) >= 0
           && ProduitVectoriel(x, y, x3, y3, x1, y1) >= 0;
}

// Answers -1 when the point lies in or on a stored element, and 1 otherwise. The grid is searched
// with a box shrunk to the point itself.
std::int64_t maillage::ExterieurElements(double x, double y) const
{
    if (!indexElementsAJour)
        ConstruireIndexElements();
    for (std::int64_t e : elementsPartout)
        if (PointDansElement(x, y, e))
            return -1;
    bool dedans = grilleElements->parcourt(x, y, x, y, [&](std::int64_t e) { return PointDansElement(x, y, e); });
    return dedans ? -1 : 1;
}
