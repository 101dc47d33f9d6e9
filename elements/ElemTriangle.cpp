// Shared part of the three-node triangle problem types: geometry, element
// check, example tables, working tables with self weight, sizing, largest
// stress, displacement, reaction and stress tables, headings.
#include "elements/ElemTriangle.h"

#include "common/Module1.h"
#include "elements/OutilsTables.h"
#include "elements/SommeReactions.h"
#include "data/BinaryReader.h"
#include "data/IndexConv.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <algorithm>
#include <cmath>
#include <memory>

// ---- geometry ----------------------------------------------------------------------

double ElemTriangle::DeuxAire(double x1, double y1, double x2, double y2, double x3, double y3)
{
    // Signed twice the area, positive when the corners run counter-clockwise. Example: (0,0),
    // (1,0), (0,1) give (1 - 0) - (0 - 0) + (0 - 0) = 1.
    return (x2 * y3 - x3 * y2) - (x1 * y3 - x3 * y1) + (x1 * y2 - x2 * y1);
}

bool ElemTriangle::TrianglePlat(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double a2 = DeuxAire(x1, y1, x2, y2, x3, y3);
    auto carre = [](double dx, double dy) { return dx * dx + dy * dy; };
    // The square of the longest side.
    const double cote2 = std::max({carre(x2 - x1, y2 - y1), carre(x3 - x2, y3 - y2), carre(x1 - x3, y1 - y3)});
    // !(cote2 > 0) also catches a NaN side. Corners that coincide, or values that are not numbers,
    // count as flat.
    if (!std::isfinite(a2) || !std::isfinite(cote2) || !(cote2 > 0))
        return true;
    // |2A| / side^2 is a shape measure (sqrt(3)/2 for an equilateral
    // triangle) that does not depend on the size of the triangle.
    return Module1::isDbleProche(a2 / cote2, 0);
}

ElemTriangle::Coins ElemTriangle::coins(const cArray& elements, const cArray& noeuds, std::int64_t e)
{
    Coins c;
    for (std::size_t k = 0; k < 3; ++k) {
        // No range check is made here: callers must have checked the node numbers first, as
        // premierTriangleRefuse does before calling it.
        c.n[k] = IndexConv::toIndex(elements.Get(e, static_cast<std::int64_t>(k) + 1));
        c.x[k] = noeuds.Get(c.n[k], 1);
        c.y[k] = noeuds.Get(c.n[k], 2);
    }
    return c;
}

// ---- element check ---------------------------------------------------------------

bool ElemTriangle::elementAdmissible(const Coins&) const { return true; }

std::int64_t ElemTriangle::premierTriangleRefuse() const
{
    // Returns the first refused element (1-based), or 0 when all pass.
    for (std::int64_t e = 1; e <= NELTu; ++e) {
        bool noeudsConnus = true;
        for (std::int64_t k = 1; k <= 3; ++k) {
            const std::int64_t n = cCONECu->Indice(e, k);
            // inside(n, 2) makes sure the node row holds a y coordinate before coins reads it.
            noeudsConnus = noeudsConnus && n >= 1 && n <= NNTu && cCORGu->inside(n, 2);
        }
        if (!noeudsConnus)
            return e;
        const Coins c = coins(*cCONECu, *cCORGu, e);
        // Example: a right isosceles triangle with legs of 1 gives 1 / 2 = 0.5, which is not near
        // 0. elementAdmissible is asked only of triangles that are not flat.
        if (TrianglePlat(c.x[0], c.y[0], c.x[1], c.y[1], c.x[2], c.y[2]) || !elementAdmissible(c))
            return e;
    }
    return 0;
}

bool ElemTriangle::VerifElem()
{
    // Once the model's check has passed every node number lies in the node
    // table: what is left is the area and the class's own test, which the
    // solve also asks with the checks off.
    return ElemFin::VerifElem() && ElementsCalculables();
}

bool ElemTriangle::ElementsCalculables()
{
    const std::int64_t e = premierTriangleRefuse();
    if (e != 0) {
        // Only the first refused element is reported, by its number.
        Module1::MessageErreur1(Module1::erreur17(), e);
        return false;
    }
    return true;
}

void ElemTriangle::GetFrom(BinaryReader& in)
{
    // Reading starts from the beginning of the stream. The headings are set only after the tables
    // are read, so they apply to the loaded tables.
    in.seek(0);
    GetFrom0(in);
    InitEntete();
}

std::shared_ptr<cArray> ElemTriangle::nouvelleTable(std::int64_t rows, std::int64_t cols, std::int64_t kind,
                                                    bool editable)
{
    return OutilsTables::Table(rows, cols, kind, editable);
}

std::shared_ptr<matrice> ElemTriangle::nouvelleMatrice(std::int64_t rows, std::int64_t cols)
{
    return OutilsTables::Matrice(rows, cols);
}

// ---- working data and sizing ---------------------------------------------------------

void ElemTriangle::tablesExemple(const double (&noeuds)[3][2], const double (&coinsTriangle)[3],
                                 const double (&charge)[3], const double (&appuis)[2][3])
{
    // The extra-node table starts with no rows.
    cCORP = nouvelleTable(0, NDIM, 6, true);

    cCORGu = nouvelleTable(NNTu, NDIM, 1, true);
    // Only rows 1 to 3 and columns 1 to 2 of the node table are filled.
    for (std::int64_t i = 1; i <= 3; ++i)
        for (std::int64_t j = 1; j <= 2; ++j)
            cCORGu->Put(i, j, noeuds[i - 1][j - 1]);
    cCORG = std::make_shared<cArray>();

    cCONECu = nouvelleTable(NELTu, NNEL, 2, true);
    // Only row 1 of the element table is filled: a single triangle.
    for (std::int64_t k = 1; k <= 3; ++k)
        cCONECu->Put(1, k, coinsTriangle[k - 1]);
    cCONEC = std::make_shared<cArray>();

    cFEXTu = nouvelleTable(NFEXTu, NDLN + 1, 3, true);
    // Only row 1 of the load table is filled: node, Fx, Fy.
    for (std::int64_t j = 1; j <= 3; ++j)
        cFEXTu->Put(1, j, charge[j - 1]);
    cFEXT = std::make_shared<cArray>();

    // Triangle problems have no distributed loads.
    cFREPu = nouvelleTable(0, 3, 0, false);

    cREACu = nouvelleTable(NREACu, NDLN + 1, 4, true);
    // Two support rows are filled, each with a node and two flags.
    for (std::int64_t i = 1; i <= 2; ++i)
        for (std::int64_t j = 1; j <= 3; ++j)
            cREACu->Put(i, j, appuis[i - 1][j - 1]);
    cREAC = std::make_shared<cArray>();

    // The result table gets one row per user node and one column per degree of freedom.
    cResult = nouvelleTable(NNTu, NDLN, 0, false);
}

void ElemTriangle::copieDonnees() { OutilsTables::CopieDonnees(*this); }

void ElemTriangle::constDonnees()
{
    // The copy comes first, so the weight goes into the working tables and the user loads stay as
    // entered.
    copieDonnees();
    if (Pesanteur == 0)
        return;
    // Force factor x length factor^3, read once per solve.
    const double unites = Module1::CoefUniteForce(UniteF) * std::pow(Module1::CoefUniteLong(UniteLg), 3);
    for (std::int64_t e = 1; e <= NELTu; ++e) {
        // Corners are read from the user tables. Each of the three corner nodes receives the value
        // that partPoids returns for the element.
        const Coins c = coins(*cCONECu, *cCORGu, e);
        const double w = partPoids(c, unites);
        for (std::int64_t n : c.n)
            addPoids(n, w);
    }
}

// The smaller count keeps readers inside both the user and the working element tables.
std::int64_t ElemTriangle::ElementsContrainteMax() const { return std::min(NELTu, NELT); }

void ElemTriangle::tailleMatricesElement(std::int64_t nbDef)
{
    // Example: three nodes times two degrees of freedom give 6, so cVKE is 6 x 6 and cB is nbDef x
    // 6.
    const std::int64_t n = NNEL * NDLN;
    cVKE->imatrice(n, n);
    cBT->imatrice(n, nbDef);
    cB->imatrice(nbDef, n);
    cD->imatrice(nbDef, nbDef);
}

ElemFin::MatricesElement ElemTriangle::matricesDeformation(std::int64_t nbDef) const
{
    const std::int64_t n = NNEL * NDLN;
    MatricesElement t;
    // Only the dimensions are set; no entries are computed here.
    t.b = {nbDef, n};
    t.bt = {n, nbDef};
    t.d = {nbDef, nbDef};
    return t;
}

// ---- results -----------------------------------------------------------------------

double ElemTriangle::chargeNoeud(std::int64_t n, std::int64_t j) const
{
    const std::int64_t i = LigneCharge(n);
    // Column 1 of cFEXT holds the node, so component j is in column j + 1. A node without a load
    // row reads 0.
    return i != 0 ? cFEXT->Get(i, j + 1) : 0.0;
}

double ElemTriangle::deplacementNoeud(std::int64_t n, std::int64_t j) const
{
    // Example: with NDLN = 2, node 3 and component 2 use cIVK row 6. Blocked components read as 0.
    const std::int64_t e = IndexConv::toIndex(cIVK->Get(j + NDLN * (n - 1), 1));
    return e > 0 ? cUNO->Get(e, 1) : 0.0;
}

std::int64_t ElemTriangle::largeurValeur() { return OutilsTables::LargeurValeur(); }

// A column is never narrower than largeurValeur().
std::int64_t ElemTriangle::largeurColonne(std::int64_t m) { return std::max(m, largeurValeur()); }

void ElemTriangle::tableDeplacements(const std::string& labelU, const std::string& labelV)
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::string L = UniteLg;
    cArray& t = *cResult;
    // One row per working node.
    t.iArray(NNT, NDLN);
    t.quoi = 11;
    OutilsTables::Entete(t, 0, Module1::Titre21(), 80, Module1::MadeFormatCol(E, 0));
    OutilsTables::Entete(t, 1, labelU + L + "]", largeurColonne(80), Module1::MadeFormatCol(E, D));
    OutilsTables::Entete(t, 2, labelV + L + "]", largeurColonne(80), Module1::MadeFormatCol(E, D));
    for (std::int64_t i = 1; i <= NNT; ++i)
        for (std::int64_t j = 1; j <= NDLN; ++j)
            t.Put(i, j, deplacementNoeud(i, j));
}

void ElemTriangle::tableReactions(const std::string& labelU, const std::string& labelV)
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::string F = UniteF;
    cArray& t = *cResult;
    // One row per working support: its node, then one reaction per component.
    t.iArray(NREAC, NDLN + 1);
    t.quoi = 13;
    OutilsTables::Entete(t, 0, Module1::Titre20(), 80, Module1::MadeFormatCol(E, 0));
    OutilsTables::Entete(t, 1, Module1::Titre219(), 80, Module1::MadeFormatCol(E + 4, 0));
    OutilsTables::Entete(t, 2, labelU + F + "]", largeurColonne(80), Module1::MadeFormatCol(E, D));
    OutilsTables::Entete(t, 3, labelV + F + "]", largeurColonne(80), Module1::MadeFormatCol(E, D));

    // Free equations in increasing order: the columns of cVKR.
    std::vector<std::int64_t> libres;
    for (std::int64_t k = 1; k <= NNT * NDLN; ++k) {
        const std::int64_t q = IndexConv::toIndex(cIVK->Get(k, 1));
        if (q > 0)
            libres.push_back(q);
    }
    // The sort puts the equation numbers in ascending order, so the k-th entry is the k-th column
    // of cVKR.
    std::sort(libres.begin(), libres.end());
    const SommeReactions somme(cVKR.get(), cUNO.get(), std::move(libres), SommeReactions::Lecture::Signalee);

    for (std::int64_t i = 1; i <= NREAC; ++i) {
        const std::int64_t n = IndexConv::toIndex(cREAC->Get(i, 1));
        t.Put(i, 1, static_cast<double>(n));
        for (std::int64_t j = 1; j <= NDLN; ++j) {
            // A negative entry marks a blocked component. A free component of a support node
            // reports 0.
            const std::int64_t e = IndexConv::toIndex(cIVK->Get(j + NDLN * (n - 1), 1));
            double r = 0;
            if (e < 0) {
                // The support's force: stiffness forces of the displacements
                // less the load applied on the blocked component.
                r = somme.Ajouter(-e, -chargeNoeud(n, j));
            }
            t.Put(i, j + 1, r);
        }
    }
}

void ElemTriangle::tableContraintes(const std::vector<ColonneContrainte>& colonnes)
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::string unite = OutilsTables::UniteContrainte(*this);
    const auto nc = static_cast<std::int64_t>(colonnes.size());
    cArray& t = *cResult;
    // One row per working element and one column per entry of colonnes.
    t.iArray(NELT, nc);
    t.quoi = 12;
    OutilsTables::Entete(t, 0, Module1::Titre35(), 80, Module1::MadeFormatCol(E, 0));
    for (std::int64_t k = 1; k <= nc; ++k) {
        const ColonneContrainte& c = colonnes[static_cast<std::size_t>(k - 1)];
        OutilsTables::Entete(t, k, c.titre + unite, largeurColonne(c.largeurMin), Module1::MadeFormatCol(E, D));
    }
    for (std::int64_t i = 1; i <= NELT; ++i) {
        // ContElem fills TorCont for element i, and each column picks its entry through entree.
        ContElem(i, TorCont);
        for (std::int64_t k = 1; k <= nc; ++k)
            t.Put(i, k, TorCont[colonnes[static_cast<std::size_t>(k - 1)].entree]);
    }
}

void ElemTriangle::Deplacements() { tableDeplacements("dx [", "dy ["); }

void ElemTriangle::Reactions() { tableReactions("Rx [", "Ry ["); }

// ---- headings ----------------------------------------------------------------------

void ElemTriangle::entetesDonnees(const std::string& coord1, const std::string& coord2, const std::string& force1,
                                  const std::string& force2, const std::string& flag1, const std::string& flag2)
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::string F = UniteF;
    const std::string L = UniteLg;
    // At least 80, or wider when values need more room.
    const std::int64_t w = largeurColonne(80);
    const std::string fLigne = Module1::MadeFormatCol(E, 0);
    const std::string fNoeud = Module1::MadeFormatCol(E + 4, 0);
    const std::string fValeur = Module1::MadeFormatCol(E, D);

    // Column 0 first. A table that a damaged file left with fewer columns
    // gets the entries it has.
    struct Colonne {
        std::string titre;
        std::int64_t largeur;
        std::string format;
    };
    auto entete = [](cArray& t, const std::vector<Colonne>& cols) {
        for (std::size_t k = 0; k < cols.size(); ++k)
            OutilsTables::Entete(t, static_cast<std::int64_t>(k), cols[k].titre, cols[k].largeur, cols[k].format);
    };

    const std::string c1 = coord1 + " [" + L + "]";
    const std::string c2 = coord2 + " [" + L + "]";
    // The extra-node table uses the same coordinate headings under its own row title.
    entete(*cCORP, {{Module1::Titre97(), 80, fLigne}, {c1, w, fValeur}, {c2, w, fValeur}});
    entete(*cCORGu, {{Module1::Titre17(), 80, fLigne}, {c1, w, fValeur}, {c2, w, fValeur}});
    entete(*cCONECu, {{Module1::Titre18(), 80, fLigne},
                      {Module1::Titre22(), 80, fNoeud},
                      {Module1::Titre23(), 80, fNoeud},
                      {Module1::Titre24(), 80, fNoeud}});
    entete(*cFEXTu, {{Module1::Titre19(), 80, fLigne},
                     {Module1::Titre219(), 80, fNoeud},
                     {force1 + " [" + F + "]", w, fValeur},
                     {force2 + " [" + F + "]", w, fValeur}});
    // The flag columns are 40 wide; the node column uses the wider integer format.
    entete(*cREACu, {{Module1::Titre20(), 80, fLigne},
                     {Module1::Titre219(), 80, fNoeud},
                     {flag1, 40, fNoeud},
                     {flag2, 40, fNoeud}});
}
