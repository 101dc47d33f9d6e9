// SolideRevolution: the solid of revolution (type code 52). A body of
// revolution about the z axis, under loads and supports symmetric about it,
// described in its meridian half-plane (r to the right, z up) and cut into
// three-node ring elements: a triangle of the (r, z) plane turned about the
// axis. Two degrees of freedom per node: radial displacement ur (1) and
// axial displacement uz (2).
//
// Tables: nodes r, z; elements node 1, 2, 3 counter-clockwise in the (r, z)
// plane; point loads node, Fr, Fz; supports node, r flag, z flag. Loads,
// reactions, stiffness and weight are totals over the node's whole circle.
//
// Problem-wide values: Young (E), poisson (nu), Densite (tonnes per cubic
// metre), Pesanteur (self weight along -z, a third of each ring's weight on
// each node). "section" is not used.
//
// The ring element is the constant-strain triangle with its four strains
// (er, ez, et = ur / r, grz) taken at the centroid; its stiffness is that
// product times the ring's volume 2 pi rc |A|. A triangle numbered clockwise
// is shown as a warning by the element check and gets the stiffness and the
// weight of its counter-clockwise twin.
//
// Checks of its own: a node at a negative radius or a ring of zero area is
// refused (element check; the solve refuses it with the checks off too, so
// it never reaches the stiffness), a modulus that is not positive or a Poisson's
// ratio outside -1 < nu < 0.5 (characteristics check); no radial support is
// needed, and an axial one only when the axial loads (self weight included)
// do not cancel out (support check).
//
// Element result vector of ContElem: 1 sr, 2 sz, 3 st (hoop), 4 trz, 7 von
// Mises of the four; other entries keep their values.
#pragma once

#include "elements/ElemTriangle.h"

#include <cstdint>
#include <vector>

class SolideRevolution : public ElemTriangle {
public:
    // ---- overrides of the model, in its slot order -------------------------------
    // New document: one example ring of triangular section.
    void iElemFin() override;
    // Result tables into cResult: displacements dr, dz (kind 11); stresses
    // Cr, Cz, Ct, Trz, von Mises (kind 12); reactions Rr, Rz (kind 13).
    void Deplacements() override;
    void Contraintes() override;
    void Reactions() override;
    // Working tables with the self weight, element matrices, the system,
    // then the elasticity matrix.
    bool DimMatCalcul() override;
    // "One of elem characteristic is incorrect." for a modulus that is not a
    // positive number or a Poisson's ratio outside -1 < nu < 0.5.
    bool VerifCarac() override;
    // Supports: an axial support when the axial point loads and the self
    // weight (when on) do not sum to 0; then, as the model's check, no two
    // rows on one node and no row on a node that does not exist.
    bool Verifreac() override;
    // Nothing to check: true.
    bool VerifDDL() override;
    // Stiffness of working ring e into cVKE (6 x 6, order ur1, uz1, ur2,
    // uz2, ur3, uz3); cB and cBT are left holding its matrices.
    void CalculKe(std::int64_t e) override;
    // Stresses of working ring e into v (see the layout above); cVEE holds
    // them as a 4 x 1 matrix afterwards.
    void ContElem(std::int64_t e, std::vector<double>& v) override;
    // TitrePb and the headings of the five data tables.
    void InitEntete() override;

    // ---- the class's own operations ----------------------------------------------
    // Stress matrix cD x cB of working ring e into He (4 x 6; another size
    // leaves He unchanged).
    virtual void ConstHe(matrice& He, std::int64_t e);
    // Elasticity matrix of the axisymmetric strains into cD (4 x 4).
    virtual void ConstD();
    // Strain matrix at the centroid of the triangle (r1, z1), (r2, z2),
    // (r3, z3) into cB (4 x 6) and its transpose into cBT.
    virtual void ConstB(double r1, double z1, double r2, double z2, double r3, double z3);

    // Twice the signed area of a ring's section, grouped as
    // (r2 z3 + r3 z1 + r1 z2) - (r2 z1 + r1 z3 + r3 z2).
    static double DeuxAireRz(double r1, double z1, double r2, double z2, double r3, double z3);

protected:
    // Refuses a ring with a node at a negative radius.
    bool elementAdmissible(const Coins& c) const override;
    // A computed file must hold cB 4 x 6, cBT 6 x 4 and cD 4 x 4: the
    // stresses use them at those sizes, and cD as the solve left it.
    MatricesElement TaillesMatricesFichier() const override;

    // A third of the ring's weight: |A| x 2 pi x centroid radius x specific
    // gravity.
    double partPoids(const Coins& c, double unites) const override;
};
