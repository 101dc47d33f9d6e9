// FlexPlaque: plate bending (type code 41). A thin plate in the x-y plane,
// loaded and deflecting along z, meshed into axis-parallel four-node
// rectangles (Adini-Clough-Melosh, closed form: elements/PlaqueRectangle.h).
//
// Degrees of freedom per node, in this order: 1 thx (rotation about x,
// = -dw/dy), 2 thy (rotation about y, = +dw/dx), 3 w (deflection along z).
//
// Tables (1-based; node and element numbers stored as doubles):
//   cCORP    perimeter    x, y (input of the mesher)
//   cCORGu   nodes        x, y (every node lies at z = 0)
//   cCONECu  elements     the corner nodes in the order lower-left,
//                         upper-left, lower-right, upper-right
//   cFEXTu   point loads  node, moment about x, moment about y, force along z
//   cREACu   supports     node, thx flag, thy flag, w flag (1 blocked, 0 free)
// One material and one thickness for the whole plate: Young, poisson,
// section (thickness), Densite (tonnes per cubic metre).
// The working tables are copies made at every solve; the working nodes gain a
// z column of zeros, and with self weight each rectangle gives a quarter of
// its weight to each corner (working point loads, along -z).
//
// Element results (ContElem): entries 1 sx, 2 sy, 5 and 6 txy, 7 von Mises of
// the corner with the largest von Mises stress; the other entries keep their
// values. cVEE then holds the 12 nodal moments Mx, My, Mxy (per unit width)
// of the element, corner by corner.
#pragma once

#include "model/ElemFin.h"

#include <cstdint>
#include <vector>

class FlexPlaque : public ElemFin {
public:
    // ---- overrides of the model, in its slot order ---------------------------
    // New plate document holding the example: a 50 x 100 cantilever plate,
    // one element, clamped along y = 0, loaded at the two free corners.
    void iElemFin() override;
    // Result tables into cResult: displacements (kind 11), element stresses
    // (12), support reactions (13). Reactions balance the applied loads: a
    // load (self weight included) on a blocked degree of freedom is taken
    // off the force that the elements exert there.
    void Deplacements() override;
    void Contraintes() override;
    void Reactions() override;
    // Working tables (constDonnees), the 12 x 12 element matrix, then the
    // system sized from the equation numbering.
    bool DimMatCalcul() override;
    // At least four nodes, no two at the same place.
    bool VerifNoeud() override;
    // At least one element; node numbers that exist and differ; corners in
    // the order lower-left, upper-left, lower-right, upper-right with a width
    // and a height (refused otherwise); a corner set that is not an exact
    // rectangle is only warned about; no two elements on the same nodes.
    bool VerifElem() override;
    // Stiffness of working element e into cVKE (12 x 12).
    void CalculKe(std::int64_t e) override;
    // Bounding box of the user nodes; z is always 0 to 0.
    void ScanMinMax() override;
    // Moments and stresses of working element e (see above).
    void ContElem(std::int64_t e, std::vector<double>& v) override;
    void GetFrom(BinaryReader& in) override;
    // Titles, formats and widths of the five data tables, and TitrePb.
    void InitEntete() override;
    // At least three blocked degrees of freedom in all.
    bool VerifDDL() override;
    // Working tables from the user tables, with the self weight.
    void constDonnees() override;
    // Supports: at least one row, some deflection blocked, rows on existing
    // nodes, no two rows on one node.
    bool VerifReac() override;

    // ---- the class's own operations ---------------------------------------------
    // Moment-recovery matrix of an a x b rectangle into He (12 x 12, sized by
    // the caller): row 3(k-1)+1 Mx, +2 My, +3 Mxy at corner k.
    virtual void ConstHe(matrice& He, double a, double b);

protected:
    // Four different node numbers that exist in every element: the solve
    // asks it whatever the check setting ("A elem is fixed with a impossible
    // node.").
    bool ElementsCalculables() override;
    // ContrainteMax: the user elements as far as the last solve knows them
    // (elements added since have no results; deleted ones no longer count).
    std::int64_t ElementsContrainteMax() const override;

private:
    // Side lengths |x4 - x1| and |y4 - y1| of working element e, from the
    // nodes of its columns 1 and 4.
    void cotesElement(std::int64_t e, double& a, double& b) const;
    // Load component j (1..3) that the working point loads apply on working
    // node n, as the load vector would take it (the last row of the node).
    double chargeNoeud(std::int64_t n, std::int64_t j) const;
};
