// Barre3D: the space truss (type code 13). Pin-jointed two-node bars that
// carry axial force only; three translations (x, y, z) per node; loads at
// nodes. The global y axis is vertical and points up: self weight acts
// along -y.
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

#include "model/ElemFin.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class cArray;

class Barre3D : public ElemFin {
public:
    // Entries 0..kResultSize-1 of a per-bar array are written by the queries.
    static constexpr std::size_t kResultSize = 13;

    // ---- overrides of the model, in its slot order ---------------------------
    // New space truss holding the example tripod.
    void iElemFin() override;
    // Result tables into cResult: displacements (kind 11), bar stresses (12),
    // support reactions (13).
    void Deplacements() override;
    void Contraintes() override;
    void Reactions() override;
    // Working tables (self weight included), element matrices and the system.
    // False (after its message) for a bar without length.
    bool DimMatCalcul() override;
    // Young's modulus and section of every user bar differ from 0.
    bool VerifCarac() override;
    // The model's solve, after refusing a bar without length whatever the
    // check setting: one message, nothing solved, result 0.
    std::int64_t CalculSysteme() override;
    // Enough bars and blocked translations: NELTu + blocked >= 3 * NNTu.
    bool VerifDDL() override;
    // Stiffness of working bar e in global axes into cVKE (6 x 6).
    void CalculKe(std::int64_t e) override;
    // Stress vector of bar a: 0 normal stress, 5 length, 7 |stress|,
    // 8..11 at 0, 12 length.
    void ContElem(std::int64_t a, std::vector<double>& v) override;
    void GetFrom(BinaryReader& in) override;
    // Titles, formats and widths of the four user tables, and TitrePb.
    void InitEntete() override;
    // Working tables from the user tables; self weight when Pesanteur != 0.
    void constDonnees() override;
    double FindDeplacementU(std::int64_t a, std::int64_t b) override;
    // End displacements of bar a in its own axes (see the layout above).
    void DpltElem(std::int64_t a, std::vector<double>& v) override;
    // End forces of bar a from what DpltElem left in v for the same bar.
    void EffortElem(std::int64_t a, std::vector<double>& v) override;
    // Largest |stress| over the user bars; 0 without bars.
    double ContrainteMax() override;

    // ---- the class's own operations ---------------------------------------------
    // Rotation from global to bar axes into cB (the same 3 x 3 block R for
    // both nodes) and its transpose into cBT:
    //     R = ( b*d   a   -c*b )
    //         ( -a*d  b    c*a )
    //         (  c    0    d   )
    // with a = dy/L, b = Lh/L, c = (z1 - z2)/Lh, d = dx/Lh (c = d = 0 for a
    // vertical bar), Lh the length of the horizontal projection. The last
    // two arguments are not read (callers pass 0 and 1).
    virtual void ConstB(double a, double b, double c, double d, double = 0.0,
                        double = 1.0);
    // Axial stiffness of working bar e of length L in bar axes into cVKE:
    // k = A * E / L at (1,1) and (4,4), -k at (1,4) and (4,1). A length that
    // is not a positive finite number gives k = 0.
    virtual void ConstKe(std::int64_t e, double L);

    // Direction values a, b, c, d of ConstB for a bar from (x1, y1, z1) to
    // (x2, y2, z2); L receives its length. False (a = b = c = d = 0) for a bar
    // without length.
    static bool Direction(double x1, double y1, double z1, double x2, double y2, double z2,
                          double& a, double& b, double& c, double& d, double& L);

private:
    // False, after one message, when a bar of the given tables has no length
    // (the same node twice, a node that does not exist, or two nodes at the
    // same place): such a bar has no direction and no finite stiffness.
    bool barresCalculables(const cArray& noeuds, std::int64_t nbNoeuds, const cArray& barres,
                           std::int64_t nbBarres) const;
    // Sizes cVKE, cB, cBT (6 x 6) and cVEE (6 x 1) when they have another size.
    void tailleMatricesElement();
    // Displacement of working node n along axis j: 0 when blocked, unnumbered
    // or outside the numbering (no beep).
    double deplacementNoeud(std::int64_t n, std::int64_t j) const;
    // End nodes of working bar a, false when a or one of its nodes lies
    // outside the working tables.
    bool noeudsElement(std::int64_t a, std::int64_t& p, std::int64_t& q) const;
};
