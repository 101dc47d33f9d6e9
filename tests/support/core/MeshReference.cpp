/*
 * Answers the mesher's geometric queries by plain scans over nodes 1 to NbNoeuds(), elements 1 to
 * NbElements() or perimeter positions 1 to NbPositions(), in number order, so a query that stops
 * early returns the lowest-numbered match. Element rows are read through NoeudElement and
 * coordinates through Xn and Yn. The two optimisation passes change the mesh: one swaps through
 * EssaiEchange, the other moves nodes by writing X and Y directly. The sentinel values differ from
 * query to query, so each one is given at its method.
 */
#include "MeshReference.h"

#include "common/Module1.h"
#include "mesh/Distance.h"

#include <algorithm>
#include <cmath>
#include <limits>

using mesh::Distance;

std::int64_t MeshReference::ElementsCroises(std::int64_t a, std::int64_t b, std::int64_t c) const
{
    // Each of the three sides of the candidate triangle (a,b), (a,c), (b,c) is tested against each
    // edge of every element; only an IntersectionSegments result of exactly 1 counts, so other
    // results never stop the scan.
    for (std::int64_t e = 1; e <= NbElements(); ++e) {
        std::int64_t e1 = NoeudElement(e, 1), e2 = NoeudElement(e, 2), e3 = NoeudElement(e, 3);
        const std::int64_t cotes[3][2] = {{a, b}, {a, c}, {b, c}};
        for (const auto& s : cotes) {
            if (IntersectionSegments(e1, e2, s[0], s[1]) == 1)
                return 1;
            if (IntersectionSegments(e2, e3, s[0], s[1]) == 1)
                return 1;
            if (IntersectionSegments(e3, e1, s[0], s[1]) == 1)
                return 1;
        }
    }
    // No side crosses any element edge.
    return 0;
}

std::int64_t MeshReference::NoeudDansElement(std::int64_t a, std::int64_t b, std::int64_t c) const
{
    // The three corners themselves are skipped, so a triangle never reports its own vertices.
    for (std::int64_t i = 1; i <= NbNoeuds(); ++i) {
        if (i == a || i == b || i == c)
            continue;
        // All three products must be non-negative; a zero product still passes, so a node lying on
        // a side counts as inside.
        if (ProduitVectoriel(Xn(i), Yn(i), Xn(a), Yn(a), Xn(b), Yn(b)) >= 0
            && ProduitVectoriel(Xn(i), Yn(i), Xn(b), Yn(b), Xn(c), Yn(c)) >= 0
            && ProduitVectoriel(Xn(i), Yn(i), Xn(c), Yn(c), Xn(a), Yn(a)) >= 0)
            return 1;
    }
    return 0;
}

std::int64_t MeshReference::PointProche(double x, double y) const
{
    // Strictly closer than half the mesh size; the first such node by number wins, and -1 means
    // none.
    for (std::int64_t i = 1; i <= NbNoeuds(); ++i)
        if (Distance(Xn(i), Yn(i), x, y) < TailleMaille / 2)
            return i;
    return -1;
}

std::int64_t MeshReference::PointTresProche(double x, double y) const
{
    for (std::int64_t i = 1; i <= NbNoeuds(); ++i)
        if (Distance(Xn(i), Yn(i), x, y) <= TailleMaille / 5)
            return i;
    return 0;
}

std::int64_t MeshReference::Verif2noeudsTropProche()
{
    const std::int64_t dernier = NbPositions();
    // The bounds leave out the last position, so it is never compared; pairs holding the same node
    // are skipped.
    for (std::int64_t i = 1; i <= dernier - 2; ++i) {
        for (std::int64_t j = i + 1; j <= dernier - 1; ++j) {
            std::int64_t a = NoeudPosition(i), b = NoeudPosition(j);
            if (a == b)
                continue;
            if (Distance(Xn(a), Yn(a), Xn(b), Yn(b)) <= TailleMaille / 2) {
                // The error reports the two position numbers i and j, not the node numbers, and
                // the scan stops at the first pair found.
                Module1::MessageErreur2(Module1::erreur38(), i, j);
                return 1;
            }
        }
    }
    return 0;
}

std::int64_t MeshReference::ExterieurElements(double x, double y) const
{
    for (std::int64_t e = 1; e <= NbElements(); ++e) {
        std::int64_t e1 = NoeudElement(e, 1), e2 = NoeudElement(e, 2), e3 = NoeudElement(e, 3);
        // A point inside or on the boundary of any element gives -1; 1 means no element covers it.
        if (ProduitVectoriel(x, y, Xn(e1), Yn(e1), Xn(e2), Yn(e2)) >= 0
            && ProduitVectoriel(x, y, Xn(e2), Yn(e2), Xn(e3), Yn(e3)) >= 0
            && ProduitVectoriel(x, y, Xn(e3), Yn(e3), Xn(e1), Yn(e1)) >= 0)
            return -1;
    }
    return 1;
}

std::int64_t MeshReference::ElementCite2fois(std::int64_t a, std::int64_t b, std::int64_t c) const
{
    for (std::int64_t e = 1; e <= NbElements(); ++e) {
        std::int64_t e1 = NoeudElement(e, 1), e2 = NoeudElement(e, 2), e3 = NoeudElement(e, 3);
        // The six tests cover every order of a, b, c; the result is the first matching element
        // number, or 0.
        if ((a == e1 && b == e2 && c == e3) || (a == e1 && b == e3 && c == e2) || (a == e2 && b == e1 && c == e3)
            || (a == e2 && b == e3 && c == e1) || (a == e3 && b == e1 && c == e2) || (a == e3 && b == e2 && c == e1))
            return e;
    }
    return 0;
}

std::int64_t MeshReference::OptimisationElements()
{
    const std::int64_t e = NbElements();
    int balayages = 0;
    bool echange = false;
    // Each sweep pairs every element j with the later elements k; a sweep with no swap, or the
    // tenth sweep, ends the loop.
    do {
        echange = false;
        for (std::int64_t j = 1; j <= e - 1; ++j) {
            // The quality of j is computed once per j; the break after a successful swap means
            // this value is never reused after element j has changed.
            double qj = QualiteTriangle(NoeudElement(j, 1), NoeudElement(j, 2), NoeudElement(j, 3));
            for (std::int64_t k = j + 1; k <= e; ++k) {
                if (EssaiEchange(j, k, qj)) {
                    echange = true;
                    break;
                }
            }
        }
        ++balayages;
    } while (echange && balayages < 10);
    return 0;
}

std::int64_t MeshReference::OptimisationPoints()
{
    // Nodes numbered below NbPositions() keep their place; the max with 1 keeps the start at node
    // 1 when there are no positions.
    for (std::int64_t i = std::max<std::int64_t>(NbPositions(), 1); i <= NbNoeuds(); ++i) {
        // The elements that use node i, found by scanning every row, are handed to PositionLissee.
        std::vector<std::int64_t> lignes;
        for (std::int64_t e = 1; e <= NbElements(); ++e)
            if (NoeudElement(e, 1) == i || NoeudElement(e, 2) == i || NoeudElement(e, 3) == i)
                lignes.push_back(e);
        double x = 0, y = 0;
        if (PositionLissee(i, lignes, x, y)) {
            // Node numbers index X and Y directly, and they are written only when PositionLissee
            // returns true.
            X[static_cast<std::size_t>(i)] = x;
            Y[static_cast<std::size_t>(i)] = y;
        }
    }
    return 0;
}

std::int64_t MeshReference::ExterieurElementsFlexPlaque(double x, double y) const
{
    for (std::int64_t e = 1; e <= NbElements(); ++e) {
        // Node 1 and node 4 are taken as opposite corners with node 4 above and to the right; the
        // strict comparisons leave points on a rectangle's sides uncovered, so they give 1.
        std::int64_t n1 = NoeudElement(e, 1), n4 = NoeudElement(e, 4);
        if (Xn(n1) < x && x < Xn(n4) && Yn(n1) < y && y < Yn(n4))
            return -1;
    }
    return 1;
}

std::int64_t MeshReference::ElementCite2fois(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) const
{
    for (std::int64_t e = 1; e <= NbElements(); ++e) {
        std::int64_t r[4] = {NoeudElement(e, 1), NoeudElement(e, 2), NoeudElement(e, 3), NoeudElement(e, 4)};
        // (a, b, c, d) is one of the 24 orderings of the row.
        std::int64_t p[4] = {0, 1, 2, 3};
        // Starting from the sorted order 0 1 2 3, next_permutation walks all 24 orders and returns
        // false after the last.
        do {
            if (a == r[p[0]] && b == r[p[1]] && c == r[p[2]] && d == r[p[3]])
                return e;
        } while (std::next_permutation(p, p + 4));
    }
    return 0;
}

void MeshReference::PlusProches(double x, double y, int k, double limite, std::vector<std::int64_t>& noeuds,
                                std::vector<double>& dist) const
{
    // The slot table: k entries, node 0 and distance `limite` until filled;
    // a node enters at the first entry whose distance exceeds its own.
    std::vector<std::int64_t> n(static_cast<std::size_t>(k), 0);
    // A node at distance limite or more never replaces a default slot, so limite caps the search
    // radius.
    std::vector<double> d(static_cast<std::size_t>(k), limite);
    for (std::int64_t i = 1; i <= NbNoeuds(); ++i) {
        double di = Distance(Xn(i), Yn(i), x, y);
        for (int e = 0; e < k; ++e) {
            // The strict comparison places a node after any entry at an equal distance, so ties
            // keep node-number order. Example: k 2, limite 10, distances 5, 3, 7 for nodes 1 to 3
            // give slots (2, 3) then (1, 5); node 3 finds no slot above 7.
            if (d[static_cast<std::size_t>(e)] > di) {
                for (int m = k - 1; m > e; --m) {
                    n[static_cast<std::size_t>(m)] = n[static_cast<std::size_t>(m - 1)];
                    d[static_cast<std::size_t>(m)] = d[static_cast<std::size_t>(m - 1)];
                }
                n[static_cast<std::size_t>(e)] = i;
                d[static_cast<std::size_t>(e)] = di;
                break;
            }
        }
    }
    noeuds.clear();
    dist.clear();
    for (int e = 0; e < k; ++e) {
        // The first empty slot ends the output, so fewer than k nodes come back when fewer lie
        // inside limite.
        if (n[static_cast<std::size_t>(e)] == 0)
            break;
        noeuds.push_back(n[static_cast<std::size_t>(e)]);
        dist.push_back(d[static_cast<std::size_t>(e)]);
    }
}

// The result is a perimeter position number, not a node number; 0 when every position is marked or
// there are none.
std::int64_t MeshReference::PositionPerimetreProche(double x, double y) const
{
    double r = std::numeric_limits<double>::infinity();
    std::int64_t k = 0;
    for (std::int64_t i = 1; i <= NbPositions(); ++i) {
        // Marked positions are passed over.
        if (MarquePosition(i) != 0)
            continue;
        std::int64_t n = NoeudPosition(i);
        double d = Distance(Xn(n), Yn(n), x, y);
        // Strict comparison: on equal distances the earlier position stays.
        if (d < r) {
            r = d;
            k = i;
        }
    }
    return k;
}
