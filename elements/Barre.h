// Barre: what the plane and the space truss (Barre2D, Barre3D) share. Both
// are pin-jointed two-node bars carrying axial force only, with ndim
// translations per node (2 or 3) and loads at nodes; they differ in the
// number of axes, the rotation from global to bar axes (ConstB of each
// class) and a few column widths, which a Forme gives.
//
// Tables (1-based; node and element numbers stored as doubles):
//   cCORGu   nodes        ndim coordinates (length unit)
//   cCONECu  elements     node 1, node 2, Young's modulus E, section A,
//                         specific gravity (tonnes per cubic metre)
//   cFEXTu   point loads  node, one force per axis
//   cREACu   supports     node, one flag per axis (1 blocked, 0 free)
// The working tables are copies made at every solve; only the working point
// loads differ, by the self weight.
//
// Per-bar result arrays (DpltElem, EffortElem, ContElem) use the frame
// positions: with f = 3 (plane) or 6 (space) frame dofs per node, entries
// 0..ndim-1 node 1, f..f+ndim-1 node 2, the rotations at 0 and the length in
// entry 2f. They are grown to the class's kResultSize when shorter.
// Signs: local x runs from node 1 to node 2; the axial end force is positive
// in compression at node 1 and in tension at node 2; stresses are positive in
// tension.
#pragma once

#include "model/ElemFin.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class cArray;

class Barre : public ElemFin {
public:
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
    // The model's checks in their order, then no bar without length (one
    // message, as in the solve).
    bool VerifData() override;
    // Enough bars and blocked translations: NELTu + blocked >= ndim * NNTu.
    bool VerifDDL() override;
    // Stiffness of working bar e in global axes into cVKE (2 ndim square).
    void CalculKe(std::int64_t e) override;
    // Stress vector of bar a: 0 normal stress, 5 length, 7 |stress|.
    void ContElem(std::int64_t a, std::vector<double>& v) override;
    void GetFrom(BinaryReader& in) override;
    // Titles, formats and widths of the four user tables (the classes set
    // TitrePb and call this).
    void InitEntete() override;
    // Working tables from the user tables; self weight when Pesanteur != 0.
    void constDonnees() override;
    double FindDeplacementU(std::int64_t a, std::int64_t b) override;
    // End displacements of bar a in its own axes (see the layout above).
    void DpltElem(std::int64_t a, std::vector<double>& v) override;
    // End forces of bar a from what DpltElem left in v for the same bar.
    void EffortElem(std::int64_t a, std::vector<double>& v) override;

    // Axial stiffness of working bar e of length L in bar axes into cVKE:
    // k = A * E / L at (1,1) and (ndim+1,ndim+1), -k at (1,ndim+1) and
    // (ndim+1,1). A length that is not a positive finite number gives k = 0.
    virtual void ConstKe(std::int64_t e, double L);

protected:
    // ContrainteMax: the largest |stress| over the user bars.
    std::int64_t ElementsContrainteMax() const override;
    // No bar without length, whatever the check setting (the model's solve
    // asks it): one message, nothing solved, result 0. With the checks on,
    // VerifData has refused such a bar already.
    bool ElementsCalculables() override;

    // What tells the two trusses apart beyond their rotation.
    struct Forme {
        std::int64_t ndim; // translations per node: 2 or 3
        std::size_t tailleResultats; // entries written in a per-bar array
        std::int64_t largeurYoung; // least width of the Young's modulus column
        std::int64_t largeurContrainte; // least width of the stress result column
        // Displacement and stress tables sized on the user counts (NNTu,
        // NELTu) rather than on the working ones (NNT, NELT).
        bool resultatsUtilisateur;
    };
    explicit Barre(const Forme& forme);

    // After iElemFin0 and the counts: NNEL, NFREPu, the problem-wide values,
    // and every table and scratch matrix, zero-filled but for the material
    // columns of the bars. The classes then fill in their example.
    void nouvellesTables();

    // Rotation of the bar from a to b (ndim coordinates each) into cB and cBT
    // through the class's ConstB; returns the bar's length, 0 for a bar
    // without a positive finite length.
    virtual double orienter(const double* a, const double* b) = 0;

    // Sizes cVKE, cB, cBT (2 ndim square) and cVEE (2 ndim x 1) when they have
    // another size.
    void tailleMatricesElement();

private:
    // False, after one message, when a bar of the given tables has no length
    // (the same node twice, a node that does not exist, or two nodes at the
    // same place): such a bar has no direction and no finite stiffness.
    bool barresCalculables(const cArray& noeuds, std::int64_t nbNoeuds, const cArray& barres,
                           std::int64_t nbBarres) const;
    // Displacement of working node n along axis j: 0 when blocked, unnumbered
    // or outside the numbering (no beep).
    double deplacementNoeud(std::int64_t n, std::int64_t j) const;
    // End nodes of working bar a, false when a or one of its nodes lies
    // outside the working tables.
    bool noeudsElement(std::int64_t a, std::int64_t& p, std::int64_t& q) const;

    std::int64_t ddlElement() const { return 2 * forme_.ndim; }
    // Frame dofs per node: where node 2 starts in a per-bar array.
    std::size_t cadre() const { return static_cast<std::size_t>(3 * (forme_.ndim - 1)); }

    Forme forme_;
};
