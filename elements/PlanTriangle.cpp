// The constant-strain triangle of plane stress and plane strain problems.
#include "elements/PlanTriangle.h"

#include "common/Module1.h"
#include "data/IndexConv.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <algorithm>
#include <cmath>
#include <memory>

// ---- set-up --------------------------------------------------------------------------

void PlanTriangle::iElemFin()
{
    // The example's values are written after iElemFin0, so they are the ones a new document starts
    // with, whatever iElemFin0 set for them.
    iElemFin0();
    TypePb = CodeType();
    TitrePb = TitreType();
    // Two coordinates, three nodes per element and two displacements per node give six element
    // degrees of freedom, the column count of the 3 x 6 matrix that ConstB builds.
    NDIM = 2;
    NNEL = 3;
    NDLN = 2;
    NNTu = 3;
    NELTu = 1;
    NFEXTu = 1;
    NFREPu = 0;
    NREACu = 2;
    Young = 200000;
    section = 1;
    Densite = 7.8;
    fibreexty = 0;
    fibreextz = 0;
    trans = 0;
    poisson = 0.2;
    Pesanteur = 0;
    inertiex = 0;
    inertiey = 0;
    inertiez = 0;
    TailleMaille = 5;

    // Corners 1, 3, 2 run counter-clockwise.
    tablesExemple({{0, 0}, {0, 10}, {10, 5}}, {1, 3, 2}, {3, 1000, 0}, {{1, 1, 1}, {2, 1, 1}});

    // Placeholders: DimMatCalcul sizes them again before each solve.
    cIVK = nouvelleMatrice(10, 1);
    cVKE = nouvelleMatrice(10, 10);
    cBT = nouvelleMatrice(10, 10);
    cB = nouvelleMatrice(10, 10);
    cD = nouvelleMatrice(3, 3);
    cVKG = nouvelleMatrice(10, 10);
    cVKR = nouvelleMatrice(2, 8);
    cUNO = nouvelleMatrice(8, 1);

    // Headings come last, once tablesExemple has made the data tables that receive them.
    InitEntete();
}

void PlanTriangle::InitEntete()
{
    TitrePb = TitreType();
    entetesDonnees("x", "y", "Fx", "Fy", "Rx", "Ry");
}

// ---- checks --------------------------------------------------------------------------

bool PlanTriangle::VerifCarac()
{
    // Each comparison fails on a NaN, so a NaN modulus, thickness or ratio is refused like a
    // negative one; isfinite refuses the infinities that would pass the comparisons.
    const bool bon = Young > 0 && std::isfinite(Young) && section > 0 && std::isfinite(section) && poisson > -1
                     && poisson < PoissonMax();
    if (!bon) {
        Module1::MessageErreur(Module1::erreur16());
        return false;
    }
    return true;
}

bool PlanTriangle::VerifDDL()
{
    // Blocked components as the equation numbering finds them: a flag equal
    // to 1 blocks, a component flagged twice counts once, a row on a node
    // outside the node table blocks nothing.
    std::vector<char> bloque(static_cast<std::size_t>(std::max<std::int64_t>(NNTu, 0) * NDLN), 0);
    std::int64_t b = 0;
    for (std::int64_t i = 1; i <= NREACu; ++i) {
        const std::int64_t n = IndexConv::toIndex(cREACu->Get(i, 1));
        if (n < 1 || n > NNTu)
            continue;
        for (std::int64_t j = 1; j <= NDLN; ++j) {
            // Slot of component j of node n, 0-based: node 3, component 2 gives 1 + 2 x 2 = 5, the
            // last of the six slots of a three-node mesh.
            const auto d = static_cast<std::size_t>(j - 1 + NDLN * (n - 1));
            // Only a flag close to 1 blocks; the bloque mark keeps a component named by two rows
            // from being counted twice.
            if (Module1::isDbleProche(cREACu->Get(i, j + 1), 1) && !bloque[d]) {
                bloque[d] = 1;
                ++b;
            }
        }
    }
    // The example passes: one triangle, three nodes, nodes 1 and 2 fully blocked give b = 4 and 2
    // + 4 + 1 = 7, not below 6. With only node 1 blocked, b = 2 gives 5 and the data are refused.
    if (2 * NELTu + b + 1 < 2 * NNTu) {
        Module1::MessageErreur(Module1::erreur09());
        return false;
    }
    return true;
}

// ---- working data, sizing, stiffness ---------------------------------------------------

double PlanTriangle::partPoids(const Coins& c, double unites) const
{
    // The absolute area: a triangle numbered clockwise weighs as much as its
    // counter-clockwise twin, and downward.
    const double a2 = std::fabs(DeuxAire(c.x[0], c.y[0], c.x[1], c.y[1], c.x[2], c.y[2]));
    // Area times density, thickness and the factor 9810, over the unit factor, then split over the
    // three corners. The example triangle has |2A| = 100, so area 50.
    return ((((a2 / 2) * Densite) * section) * 9810) / unites / 3;
}

bool PlanTriangle::DimMatCalcul()
{
    // Working tables first: the element matrices and the system are sized only after the copies
    // and the self weight are in place.
    constDonnees();
    tailleMatricesElement(NNEL);
    return DimSysteme();
}

ElemFin::MatricesElement PlanTriangle::TaillesMatricesFichier() const { return matricesDeformation(NNEL); }

void PlanTriangle::ConstB(double x1, double y1, double x2, double y2, double x3, double y3)
{
    matrice& b = *cB;
    // Cleared first because only twelve entries of b are written below; cBT too, before it is
    // copied from b.
    b.Zero();
    cBT->Zero();
    // Rows: epsilon x takes the y differences on the u columns 1, 3, 5; epsilon y the x
    // differences on the v columns 2, 4, 6; gamma xy both, crossed over.
    b.Put(1, 1, y2 - y3);
    b.Put(1, 3, y3 - y1);
    b.Put(1, 5, y1 - y2);
    b.Put(2, 2, x3 - x2);
    b.Put(2, 4, x1 - x3);
    b.Put(2, 6, x2 - x1);
    b.Put(3, 1, x3 - x2);
    b.Put(3, 2, y2 - y3);
    b.Put(3, 3, x1 - x3);
    b.Put(3, 4, y3 - y1);
    b.Put(3, 5, x2 - x1);
    b.Put(3, 6, y1 - y2);
    // The signed 2A: the entries change sign with it, so a clockwise
    // numbering gives the same strains.
    b.MultipliK(1 / DeuxAire(x1, y1, x2, y2, x3, y3));
    // cBT is rebuilt from the scaled b on each call, so it matches the last triangle given.
    cBT->CopieTranspose(b);
}

void PlanTriangle::CalculKe(std::int64_t e)
{
    matrice db;
    // db holds D B, 3 stresses by 6 displacements.
    db.imatrice(NNEL, NNEL * NDLN);
    const Coins c = coins(*cCONEC, *cCORG, e);
    ConstD();
    ConstB(c.x[0], c.y[0], c.x[1], c.y[1], c.x[2], c.y[2]);
    db.Multiplication(*cD, *cB);
    // cVKE = B^T (D B), 6 x 6; the factor below turns it into B^T D B |A| t.
    cVKE->Multiplication(*cBT, db);
    const double a2 = std::fabs(DeuxAire(c.x[0], c.y[0], c.x[1], c.y[1], c.x[2], c.y[2]));
    // |2A| t / 2 = |A| t: the example triangle, area 50 and thickness 1, scales the product by 50.
    cVKE->MultipliK((a2 * section) / 2);
}

// ---- stresses ---------------------------------------------------------------------------

void PlanTriangle::ContElem(std::int64_t a, std::vector<double>& v)
{
    // Grown, never shrunk, so v[7] exists; entries 2, 4, 5 and 6 keep what the caller left in
    // them.
    if (v.size() < 8)
        v.resize(8, 0.0);
    const std::int64_t n = NNEL * NDLN;
    matrice u, h, s;
    u.imatrice(n, 1);
    h.imatrice(NNEL, n);
    s.imatrice(NNEL, 1);

    const Coins c = coins(*cCONEC, *cCORG, a);
    // u follows ConstB's column order, row j + 2(k - 1): corner 2's second component lands in row
    // 4.
    for (std::int64_t k = 1; k <= NNEL; ++k)
        for (std::int64_t j = 1; j <= NDLN; ++j)
            u.Put(j + NDLN * (k - 1), 1, deplacementNoeud(c.n[static_cast<std::size_t>(k - 1)], j));

    // cB is rebuilt for this triangle: after the stiffness loop it holds whichever triangle was
    // computed last.
    ConstB(c.x[0], c.y[0], c.x[1], c.y[1], c.x[2], c.y[2]);
    ConstD();
    h.Multiplication(*cD, *cB);
    s.Multiplication(h, u);
    const double sx = s.Get(1, 1), sy = s.Get(2, 1), txy = s.Get(3, 1);
    v[0] = sx;
    v[1] = sy;
    v[3] = txy;
    // The out-of-plane stress and the two other shears are passed as 0.
    v[7] = VonMises(sx, sy, 0, txy, 0, 0);
}

void PlanTriangle::Contraintes()
{
    // Each column names its entry of v: 0, 1, 3 and 7, as ContElem fills them.
    tableContraintes({{"Cx", 90, 0}, {"Cy", 90, 1}, {"Cxy", 100, 3}, {"von Mises", 130, 7}});
}
