// PlanTriangle: the plane body of one thickness and one material meshed in
// constant-strain triangles, shared by the plane stress problem (ContPlane,
// type 31) and the plane strain problem (DefPlane, type 32). The two differ
// only in their type code, their title and their elasticity matrix ConstD.
//
// Problem-wide values: Young (modulus E), poisson (nu), section (thickness
// t), Densite (density in tonnes per cubic metre), Pesanteur (self weight).
// The y axis points up: self weight acts along -y, a third of each triangle's
// weight on each of its corners.
//
// A triangle numbered clockwise is shown as a warning by the element check;
// it gets the stiffness and the weight of the same triangle numbered
// counter-clockwise (its strains come out right either way, and the area
// that weighs and stiffens it is the absolute one).
//
// Element result vector of ContElem: 0 sigma x, 1 sigma y, 3 tau xy,
// 7 von Mises of the three; other entries keep their values.
#pragma once

#include "elements/ElemTriangle.h"

#include <cstdint>
#include <string>
#include <vector>

class PlanTriangle : public ElemTriangle {
public:
    // ---- overrides of the model, in its slot order -------------------------------
    // New document: one example triangle, material, thickness, mesh step.
    void iElemFin() override;
    // Stress table into cResult (kind 12): sigma x, sigma y, tau xy, von Mises.
    void Contraintes() override;
    // Working tables with the self weight, element matrices, the system.
    bool DimMatCalcul() override;
    // Refuses (with "One of elem characteristic is incorrect.") a modulus or
    // a thickness that is not a positive number, and a Poisson's ratio for
    // which the elasticity matrix does not exist (see PoissonMax).
    bool VerifCarac() override;
    // Enough blocked degrees of freedom: with b the blocked components of the
    // user supports (counted as the equation numbering counts them), refuses
    // with "The structure is too deformable, or not sufficiently blocked."
    // when 2 * NELTu + b + 1 < 2 * NNTu.
    bool VerifDDL() override;
    // Stiffness B^T D B |A| t of working triangle e into cVKE (6 x 6, order
    // u1, v1, u2, v2, u3, v3); cD, cB, cBT are left holding its matrices.
    void CalculKe(std::int64_t e) override;
    // Stresses of working triangle a into v (see the layout above).
    void ContElem(std::int64_t a, std::vector<double>& v) override;
    // TitrePb and the headings of the five data tables.
    void InitEntete() override;

    // ---- the classes' own operations -----------------------------------------------
    // Strain-displacement matrix of the triangle into cB (3 x 6, rows
    // epsilon x, epsilon y, gamma xy) and its transpose into cBT.
    virtual void ConstB(double x1, double y1, double x2, double y2, double x3, double y3);
    // Elasticity matrix from Young and poisson into cD (3 x 3).
    virtual void ConstD() = 0;

protected:
    // A computed file must hold cB 3 x 6, cBT 6 x 3 and cD 3 x 3: the
    // stresses use them at those sizes.
    MatricesElement TaillesMatricesFichier() const override;
    // A third of the triangle's weight: |A| x thickness x specific gravity.
    double partPoids(const Coins& c, double unites) const override;

    // Type code, title and the Poisson's ratio that the elasticity matrix
    // must stay below (it exists for -1 < nu < PoissonMax()).
    virtual std::int64_t CodeType() const = 0;
    virtual std::string TitreType() const = 0;
    virtual double PoissonMax() const = 0;
};
