// The solid of revolution: the three-node ring element, its self weight,
// checks, stresses and tables.
#include "elements/SolideRevolution.h"

#include "common/Module1.h"
#include "data/IndexConv.h"
#include "model/RecherchePaires.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// 2 pi as the stiffness writes it, and pi as the self weight writes it.
constexpr double kDeuxPi = 6.2831853;
constexpr double kPi = 3.141592654;

} // namespace

// ---- set-up --------------------------------------------------------------------------

void SolideRevolution::iElemFin()
{
    // Resets the problem, then sets up a plane model with 3 nodes per element and 2 degrees of
    // freedom per node, as one ring on 3 nodes with 1 load and 2 supports.
    iElemFin0();
    TypePb = 52;
    TitrePb = Module1::TitrePb52();
    NDIM = 2;
    NNEL = 3;
    NDLN = 2;
    NNTu = 3;
    NELTu = 1;
    NFEXTu = 1;
    NFREPu = 0;
    NREACu = 2;
    Young = 210000;
    poisson = 0.3;
    Densite = 7.8;
    section = 0;
    fibreexty = 0;
    fibreextz = 0;
    trans = 0;
    inertiex = 0;
    inertiey = 0;
    inertiez = 0;
    Pesanteur = 0;
    TailleMaille = 5;

    // Example nodes (50, 0), (100, 50) and (50, 100) run counter-clockwise (DeuxAireRz = 5000).
    // Node 2 carries Fr = 0 and Fz = 10; nodes 1 and 3 are blocked in both directions.
    tablesExemple({{50, 0}, {100, 50}, {50, 100}}, {1, 2, 3}, {2, 0, 10}, {{1, 1, 1}, {3, 1, 1}});

    // Sizes follow from 6 element degrees of freedom (3 nodes x 2) and 4 strains; cVKR is 2 x 2,
    // one node's pair.
    cIVK = nouvelleMatrice(6, 1);
    cVKE = nouvelleMatrice(6, 6);
    cBT = nouvelleMatrice(6, 4);
    cB = nouvelleMatrice(4, 6);
    cD = nouvelleMatrice(4, 4);
    cVKG = nouvelleMatrice(6, 6);
    cVKR = nouvelleMatrice(2, 2);
    cUNO = nouvelleMatrice(6, 1);

    InitEntete();
}

void SolideRevolution::InitEntete()
{
    TitrePb = Module1::TitrePb52();
    entetesDonnees("r", "z", "Fr", "Fz", "Rr", "Rz");
}

// ---- geometry and self weight ---------------------------------------------------------------

double SolideRevolution::DeuxAireRz(double r1, double z1, double r2, double z2, double r3, double z3)
{
    // Positive for counter-clockwise corners: the example ring gives 12500 - 7500 = 5000, an area
    // of 2500.
    return (r2 * z3 + r3 * z1 + r1 * z2) - (r2 * z1 + r1 * z3 + r3 * z2);
}

double SolideRevolution::partPoids(const Coins& c, double unites) const
{
    const double rc = ((c.x[0] + c.x[1]) + c.x[2]) / 3;
    // The absolute area: a ring numbered clockwise weighs as much as its
    // counter-clockwise twin, and downward.
    const double d2 = std::fabs(DeuxAireRz(c.x[0], c.y[0], c.x[1], c.y[1], c.x[2], c.y[2]));
    // Area x specific gravity x 2 pi rc is the ring's mass, 9810 turns it into weight, unites
    // converts to the model's units, and /3 gives one node's share.
    return (d2 / 2) * Densite * 2 * kPi * rc * 9810 / unites / 3;
}

// ---- checks ------------------------------------------------------------------------------

bool SolideRevolution::elementAdmissible(const Coins& c) const
{
    // A radius slightly below 0 but within isDbleProche's tolerance is accepted.
    for (double r : c.x)
        if (r < 0 && !Module1::isDbleProche(r, 0))
            return false;
    return true;
}

bool SolideRevolution::VerifCarac()
{
    // nu at 0.5 or -1 would make ConstD divide by zero through 1 - 2 nu or 1 + nu.
    const bool bon = Young > 0 && std::isfinite(Young) && poisson > -1 && poisson < 0.5;
    if (!bon) {
        Module1::MessageErreur(Module1::erreur16());
        return false;
    }
    return true;
}

bool SolideRevolution::VerifDDL() { return true; }

bool SolideRevolution::Verifreac()
{
    const cArray& appuis = *cREACu;

    // Axial loads: the point loads and, when it is on, the self weight that
    // the solve will add. An axial support is needed unless they cancel out.
    double fz = 0;
    for (std::int64_t i = 1; i <= NFEXTu; ++i)
        fz += cFEXTu->Get(i, 3);
    if (Pesanteur != 0) {
        // The same unit divisor that partPoids receives during the solve, so this check sees the
        // weights the solve will add.
        const double unites = Module1::CoefUniteForce(UniteF) * std::pow(Module1::CoefUniteLong(UniteLg), 3);
        for (std::int64_t e = 1; e <= NELTu; ++e) {
            // A ring naming a node outside 1..NNTu is skipped; three node shares make the whole
            // ring's weight, taken downward.
            bool valide = true;
            for (std::int64_t k = 1; k <= 3; ++k) {
                const std::int64_t n = IndexConv::toIndex(cCONECu->Get(e, k));
                valide = valide && n >= 1 && n <= NNTu;
            }
            if (valide)
                fz -= 3 * partPoids(coins(*cCONECu, *cCORGu, e), unites);
        }
    }
    if (!Module1::isDbleProche(fz, 0)) {
        std::int64_t bloquesZ = 0;
        for (std::int64_t i = 1; i <= NREACu; ++i)
            if (Module1::isDbleProche(appuis.Get(i, 3), 1))
                ++bloquesZ;
        if (bloquesZ == 0) {
            Module1::MessageErreur(Module1::erreur23());
            return false;
        }
    }

    // The first pair of rows on one node; with a bad row, only rows 1 and 2
    // are compared.
    const auto lignes = RecherchePaires::VerifierLignesNoeud(appuis, NREACu, NNTu);
    const std::int64_t mauvais = lignes.fautive;
    const auto [k1, k2] = lignes.paire;
    if (k1 == 0 && mauvais == 0)
        return true;
    // Both messages can be shown before false is returned.
    if (k1 != 0)
        Module1::MessageErreur2(Module1::erreur07(), k1, k2);
    if (mauvais != 0)
        Module1::MessageErreur1(Module1::erreur08(), mauvais);
    return false;
}

// ---- matrices -------------------------------------------------------------------------------

bool SolideRevolution::DimMatCalcul()
{
    // The working tables come first, then the element matrices at 4 strains and the system; ConstD
    // comes last so that cD is ready for CalculKe.
    constDonnees();
    tailleMatricesElement(4);
    if (!DimSysteme())
        return false;
    ConstD();
    return true;
}

ElemFin::MatricesElement SolideRevolution::TaillesMatricesFichier() const { return matricesDeformation(4); }

void SolideRevolution::ConstD()
{
    const double nu = poisson;
    // With nu = 0.3: c is about 0.4286, the shear term about 0.2857, and the factor 210000 x 0.7 /
    // (1.3 x 0.4) about 282692.
    const double c = nu / (1 - nu);
    const double valeurs[4][4] = {{1, c, c, 0}, {c, 1, c, 0}, {c, c, 1, 0}, {0, 0, 0, (1 - 2 * nu) / (2 * (1 - nu))}};
    matrice& d = *cD;
    for (std::int64_t i = 1; i <= 4; ++i)
        for (std::int64_t j = 1; j <= 4; ++j)
            d.Put(i, j, valeurs[i - 1][j - 1]);
    d.MultipliK(((1 - nu) * Young) / ((1 + nu) * (1 - 2 * nu)));
}

void SolideRevolution::ConstB(double r1, double z1, double r2, double z2, double r3, double z3)
{
    const std::int64_t n = NNEL * NDLN;
    matrice q, ainv;
    q.imatrice(4, n);
    ainv.imatrice(n, n);

    const double d2 = DeuxAireRz(r1, z1, r2, z2, r3, z3);
    // The standard linear-triangle coefficients. Column 2i+1 of ainv takes node i's ur and column
    // 2i+2 its uz.
    const double a[3] = {r2 * z3 - r3 * z2, r3 * z1 - r1 * z3, r1 * z2 - r2 * z1};
    const double b[3] = {z2 - z3, z3 - z1, z1 - z2};
    const double c[3] = {r3 - r2, r1 - r3, r2 - r1};
    // Coefficients of ur = a1 + a2 r + a3 z and uz = a4 + a5 r + a6 z.
    for (std::int64_t i = 0; i < 3; ++i) {
        const std::int64_t ur = 2 * i + 1, uz = 2 * i + 2;
        ainv.Put(1, ur, a[i]);
        ainv.Put(2, ur, b[i]);
        ainv.Put(3, ur, c[i]);
        ainv.Put(4, uz, a[i]);
        ainv.Put(5, uz, b[i]);
        ainv.Put(6, uz, c[i]);
    }
    // The signed D2: the coefficients change sign with it, so a clockwise
    // numbering gives the same strains.
    ainv.MultipliK(1 / d2);

    // Strains at the centroid.
    const double rc = (r1 + r2 + r3) / 3;
    const double zc = (z1 + z2 + z3) / 3;
    // Row 1 is er = a2, row 2 is ez = a6, row 3 is et = ur / r at the centroid = a1 / rc + a2 + a3
    // zc / rc, and row 4 is grz = a3 + a5.
    q.Put(1, 2, 1);
    q.Put(2, 6, 1);
    q.Put(3, 1, 1 / rc);
    q.Put(3, 2, 1);
    q.Put(3, 3, zc / rc);
    q.Put(4, 3, 1);
    q.Put(4, 5, 1);

    // cB (4 x 6) maps the six nodal displacements to the four centroid strains.
    cB->Multiplication(q, ainv);
    cBT->CopieTranspose(*cB);
}

void SolideRevolution::CalculKe(std::int64_t e)
{
    matrice db;
    db.imatrice(4, NNEL * NDLN);
    const Coins c = coins(*cCONEC, *cCORG, e);
    const double rc = (c.x[0] + c.x[1] + c.x[2]) / 3;
    ConstB(c.x[0], c.y[0], c.x[1], c.y[1], c.x[2], c.y[2]);
    db.Multiplication(*cD, *cB);
    // Ke = BT D B, which is constant over the ring because the strains are taken at the centroid.
    cVKE->Multiplication(*cBT, db);
    // The volume of the ring: circumference of the centroid times the area.
    const double d2 = std::fabs(DeuxAireRz(c.x[0], c.y[0], c.x[1], c.y[1], c.x[2], c.y[2]));
    // d2 / 2 is the area |A|, so the factor is the ring volume 2 pi rc |A|.
    cVKE->MultipliK(((kDeuxPi * rc) * d2) / 2);
}

void SolideRevolution::ConstHe(matrice& He, std::int64_t e)
{
    const Coins c = coins(*cCONEC, *cCORG, e);
    ConstB(c.x[0], c.y[0], c.x[1], c.y[1], c.x[2], c.y[2]);
    // He = D B maps the nodal displacements to the four stresses.
    He.Multiplication(*cD, *cB);
}

// ---- stresses -------------------------------------------------------------------------------

void SolideRevolution::ContElem(std::int64_t e, std::vector<double>& v)
{
    // v grows to 8 entries when shorter; entries 0, 5 and 6 are not written.
    if (v.size() < 8)
        v.resize(8, 0.0);
    const std::int64_t n = NNEL * NDLN;
    matrice he, ue;
    he.imatrice(4, n);
    ue.imatrice(n, 1);
    if (!cVEE)
        cVEE = std::make_shared<matrice>();
    cVEE->imatrice(4, 1);

    // Node numbers come from cCONEC as doubles; ue is filled in the order ur1, uz1, ur2, uz2, ur3,
    // uz3, matching cB's columns.
    for (std::int64_t i = 1; i <= NNEL; ++i) {
        const std::int64_t ni = IndexConv::toIndex(cCONEC->Get(e, i));
        for (std::int64_t j = 1; j <= NDLN; ++j)
            ue.Put(2 * (i - 1) + j, 1, deplacementNoeud(ni, j));
    }
    ConstHe(he, e);
    cVEE->Multiplication(he, ue);
    const double sr = cVEE->Get(1, 1), sz = cVEE->Get(2, 1), st = cVEE->Get(3, 1), trz = cVEE->Get(4, 1);
    v[1] = sr;
    v[2] = sz;
    v[3] = st;
    v[4] = trz;
    // von Mises of sr, sz, st and trz, with the last two shear slots at 0.
    v[7] = VonMises(sr, sz, st, trz, 0, 0);
}

// ---- result tables ----------------------------------------------------------------------------

void SolideRevolution::Deplacements() { tableDeplacements("dr [", "dz ["); }

void SolideRevolution::Reactions() { tableReactions("Rr [", "Rz ["); }

void SolideRevolution::Contraintes()
{
    // Each entry gives a heading, a width and the index in ContElem's vector that fills the
    // column.
    tableContraintes({{"Cr", 90, 1}, {"Cz", 90, 2}, {"Ct", 90, 3}, {"Trz", 90, 4}, {"von Mises", 130, 7}});
}
