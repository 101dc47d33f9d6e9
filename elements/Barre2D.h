// Barre2D: the plane truss (type code 12). Pin-jointed two-node bars that
// carry axial force only; two translations (x, y) per node; loads at nodes.
// The global y axis is vertical and points up: self weight acts along -y.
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

#include "model/ElemFin.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class cArray;

class Barre2D : public ElemFin {
public:
    // Entries 0..kResultSize-1 of a per-bar array are written by the queries.
    static constexpr std::size_t kResultSize = 8;

    // ---- overrides of the model, in its slot order ---------------------------
    // New plane truss holding the example triangle.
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
    // Enough bars and blocked translations: NELTu + blocked >= 2 * NNTu.
    bool VerifDDL() override;
    // Stiffness of working bar e in global axes into cVKE (4 x 4).
    void CalculKe(std::int64_t e) override;
    // Stress vector of bar a: 0 normal stress, 5 length, 7 |stress|.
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
    // Rotation from global to bar axes (s, c: sine and cosine of the bar's
    // angle) into cB, and its transpose into cBT.
    virtual void ConstB(double s, double c);
    // Axial stiffness of working bar e of length L in bar axes into cVKE:
    // k = A * E / L at (1,1) and (3,3), -k at (1,3) and (3,1). A length that
    // is not a positive finite number gives k = 0.
    virtual void ConstKe(std::int64_t e, double L);

private:
    // False, after one message, when a bar of the given tables has no length
    // (the same node twice, a node that does not exist, or two nodes at the
    // same place): such a bar has no direction and no finite stiffness.
    bool barresCalculables(const cArray& noeuds, std::int64_t nbNoeuds, const cArray& barres,
                           std::int64_t nbBarres) const;
    // Sizes cVKE, cB, cBT (4 x 4) and cVEE (4 x 1) when they have another size.
    void tailleMatricesElement();
    // Displacement of working node n along axis j: 0 when blocked, unnumbered
    // or outside the numbering (no beep).
    double deplacementNoeud(std::int64_t n, std::int64_t j) const;
    // End nodes of working bar a, false when a or one of its nodes lies
    // outside the working tables.
    bool noeudsElement(std::int64_t a, std::int64_t& p, std::int64_t& q) const;
};
