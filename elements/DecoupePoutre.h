// DecoupePoutre: the working model that the plane and space frames
// (Poutre2D, Poutre3D) share. Both rebuild their working tables from the user
// tables before each solve in the same way; they differ only in the layout of
// their tables, which a Disposition describes.
//
// A member (row of cCONECu) that carries a distributed load, and every member
// while self weight is on, becomes ten working elements on nine interior
// working nodes placed at (2k - 1)/18 of its length (k = 1..9): the elements
// are L/18, eight of L/9 and L/18 long, and each interior node carries one
// ninth of the member's distributed load and weight. Any other member becomes
// one working element.
//
// Two hidden link columns tie the user tables to the working ones:
//   node table,   column colNoeud: the node's working node, 0 when no member
//                 uses the node;
//   member table, column colLien:  +k the member is working element k,
//                 -k it is the ten working elements k..k+9 (from its first
//                 node toward its second), 0 before any build.
// Working rows never name a node without a working node: point loads and
// supports on a node that no member uses act on nothing and are left out.
//
// Lengths, loads and weights stay in the units of the tables; the weight of a
// member is SpecG * L * A * 9810 / (CoefUniteForce * CoefUniteLong^3) and acts
// along -y. Building never changes a value that the document saves (only the
// two link columns, which every build rewrites).
#pragma once

#include "elements/SommeReactions.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ElemFin;
class cArray;
class matrice;

class DecoupePoutre {
public:
    // Working elements of a split member.
    static constexpr std::int64_t kMorceaux = 10;

    // Where a frame class keeps what the working model reads.
    struct Disposition {
        std::int64_t ndim; // coordinates per node: 2 or 3
        std::int64_t ndln; // degrees of freedom per node: 3 or 6
        std::int64_t colNoeud; // node table: working-node link column
        std::int64_t colLien; // member table: link column ("1er elem")
        std::int64_t colSection; // member table: section area
        std::int64_t colDensite; // member table: specific gravity
    };

    // Working elements of a member, as its link gives them.
    struct Elements {
        std::int64_t premier = 0; // first working element, 0 when none
        std::int64_t nombre = 0; // 1 (not split), 10 (split) or 0 (no link)
    };

    // ---- the build, in the order of a solve ------------------------------------
    // Sets both link columns to 0 on every user row.
    static void ViderLiens(ElemFin& p, const Disposition& d);
    // Empties the working tables (0 rows; ndim, 3, ndln + 1 and ndln + 1
    // columns) and their counts.
    static void ViderTables(ElemFin& p, const Disposition& d);
    // Writes into the link column of each member named by a distributed-load
    // row the number of that row (the last row for a member wins; a row
    // naming no member is ignored).
    static void MarquerCharges(ElemFin& p, const Disposition& d);
    // The distributed-load row that MarquerCharges left on member j, 0 when
    // none (or when the row number is not a row of the table).
    static std::int64_t LigneCharge(const ElemFin& p, const Disposition& d, std::int64_t j);
    // Working node of user node n, created (appended to cCORG, numbered
    // NNT + 1) when n has none yet. 0 for a node number outside the table,
    // which gets no working node.
    static std::int64_t NoeudCalcul(ElemFin& p, const Disposition& d, std::int64_t n);
    // One working element (first node, second node, j) for member j.
    static void ConstElem(ElemFin& p, const Disposition& d, std::int64_t j);
    // Ten working elements for member j with their nine interior nodes; q
    // holds the distributed load per length along the global axes (ndim
    // values); with poids the member's weight is lumped too.
    static void ConstElemDecomp(ElemFin& p, const Disposition& d, std::int64_t j, const double* q, bool poids);
    // Adds the ndln values of f into working node n's row of cFEXT, or
    // appends a row. A node that is not a working node (0, or beyond NNT)
    // carries nothing: no row is added.
    static void AddFext(ElemFin& p, const Disposition& d, std::int64_t n, const double* f);
    // Appends a row (n, flags) to cREAC unless n has one already (the first
    // row of a node stands). Not a working node: no row.
    static void AddReac(ElemFin& p, const Disposition& d, std::int64_t n, const double* flags);
    // Working node of user node n from its link, 0 when it has none.
    static std::int64_t LienNoeud(const ElemFin& p, const Disposition& d, std::int64_t n);

    // ---- checks ------------------------------------------------------------------
    // True when every member can be built and has a stiffness: both node
    // numbers name user nodes, two different ones, and neither the member nor
    // any of the working elements it would be split into has a length of 0
    // (by isDbleProche) or one that is not a number. Otherwise shows the
    // message of the first faulty member ("A elem is fixed with a impossible
    // node." with its number, or "Two nodes have same the co-ordinates." with
    // its two nodes) and answers false. The frames' solve asks it whatever
    // the check setting (after the checks when they are on), so such a
    // member never reaches the stiffness.
    static bool MembresCalculables(ElemFin& p, const Disposition& d);
    // The member is split at the next build: self weight on, or a
    // distributed-load row names it.
    static bool SeraDecoupe(const ElemFin& p, std::int64_t j);

    // ---- results -------------------------------------------------------------------
    // Displacement of working node c along component j from the last solve:
    // 0 when blocked, unnumbered or outside the numbering (no beep).
    static double DeplacementNoeud(const ElemFin& p, std::int64_t c, std::int64_t j);
    // The same for user node n through its working node (0 when it has none).
    static double DeplacementU(const ElemFin& p, const Disposition& d, std::int64_t n, std::int64_t j);
    // The sum of a reaction table: the free equations in the order of the
    // degrees of freedom.
    static SommeReactions SommeDesReactions(const ElemFin& p);
    // Reaction of the support on working node c along component j: the row
    // of the blocked degree of freedom in cVKR times the solution (somme, from
    // SommeDesReactions), less the load applied there. 0 when the component
    // is free or c is no working node.
    static double Reaction(ElemFin& p, const SommeReactions& somme, std::int64_t c, std::int64_t j);
    // Working elements of member m from its link; nombre 0 when the link is 0
    // (a member added since the last solve) or names elements that the
    // working tables do not hold.
    static Elements ElementsMembre(const ElemFin& p, const Disposition& d, std::int64_t m);
    // Working element e exists: its number and both its nodes lie inside the
    // working tables. On success p1 and p2 are its nodes.
    static bool NoeudsElement(const ElemFin& p, std::int64_t e, std::int64_t& p1, std::int64_t& p2);
    // Grows v to n entries when it is shorter (never shrinks it).
    static void Assurer(std::vector<double>& v, std::size_t n);
    // Sizes m to r x c when it has another size (creates it when missing).
    static void Taille(std::shared_ptr<matrice>& m, std::int64_t r, std::int64_t c);

    // Weight of a member of specific gravity rho, length L and section A in
    // the problem's force unit: rho * L * A * 9810 / (CoefUniteForce *
    // CoefUniteLong^3) of its units.
    static double Poids(const ElemFin& p, double rho, double L, double A);
};
