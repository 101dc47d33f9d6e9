/*
 * Builds and checks the shared state of a pin-jointed truss and turns a solved system into result
 * tables. nouvellesTables creates the user tables with default material values once the counts are
 * set. constDonnees copies those tables into working tables and adds self weight, and DimMatCalcul
 * then sizes the element matrices. CalculKe forms each bar's global stiffness from the rotation
 * that the class's orienter puts into cB and cBT. After a solve, deplacementNoeud reads node
 * displacements through the numbering in cIVK and the values in cUNO; the per-bar queries chain,
 * with DpltElem leaving local end displacements in a vector, EffortElem turning them into end
 * forces and ContElem into a stress.
 */
#include "elements/Barre.h"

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
#include <string>

Barre::Barre(const Forme& forme) : forme_(forme) {}

// ---- set-up ---------------------------------------------------------------------

void Barre::nouvellesTables()
{
    // Two nodes per bar and no distributed loads; the problem-wide values below are the defaults a
    // new document starts with.
    NNEL = 2;
    NFREPu = 0;

    Young = 200000;
    section = 12;
    Densite = 7.8;
    poisson = 0.2;
    fibreexty = fibreextz = trans = 0;
    inertiex = inertiey = inertiez = 0;
    Pesanteur = 0;

    cCORP = OutilsTables::Table(0, NDIM, 6, true);

    cCORGu = OutilsTables::Table(NNTu, NDIM, 1, true);
    cCORG = std::make_shared<cArray>();

    // Columns 1 and 2 (the end nodes) stay 0 for the class to fill; columns 3 to 5 take the
    // problem-wide Young's modulus, section and density for each of the NELTu bars.
    cCONECu = OutilsTables::Table(NELTu, 5, 2, true);
    for (std::int64_t i = 1; i <= NELTu; ++i) {
        cCONECu->Put(i, 3, Young);
        cCONECu->Put(i, 4, section);
        cCONECu->Put(i, 5, Densite);
    }
    cCONEC = std::make_shared<cArray>();

    cFEXTu = OutilsTables::Table(NFEXTu, NDLN + 1, 3, true);
    cFEXT = std::make_shared<cArray>();

    cFREPu = OutilsTables::Table(0, 3, 0, false);

    cREACu = OutilsTables::Table(NREACu, NDLN + 1, 4, true);
    cREAC = std::make_shared<cArray>();

    cResult = OutilsTables::Table(NNTu, NDLN, 0, false);

    // The scratch matrices start at a fixed 10 x 10; DimMatCalcul and tailleMatricesElement later
    // cut cVKE, cB, cBT and cVEE to 2 ndim (4 plane, 6 space), which is also NNEL * NDLN.
    cIVK = OutilsTables::Matrice(10, 1);
    cVKE = OutilsTables::Matrice(10, 10);
    cBT = OutilsTables::Matrice(10, 10);
    cB = OutilsTables::Matrice(10, 10);
    cVKG = OutilsTables::Matrice(10, 10);
    cVKR = OutilsTables::Matrice(2, 8);
    cUNO = OutilsTables::Matrice(8, 1);
    cVEE = OutilsTables::Matrice(NNEL * NDLN, 1);
}

void Barre::GetFrom(BinaryReader& in)
{
    // Rewinding lets GetFrom0 read from the start whatever was read before; the virtual InitEntete
    // then rebuilds the headings from the state just read, so a class can set its title too.
    in.seek(0);
    GetFrom0(in);
    InitEntete();
}

// ---- headings ------------------------------------------------------------------------

namespace {
const char* const kAxes[] = {"x", "y", "z"};
}

void Barre::InitEntete()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t W = OutilsTables::LargeurValeur();
    const std::string& Lg = UniteLg;
    const std::string& F = UniteF;
    const std::string fLigne = Module1::MadeFormatCol(E, 0);
    const std::string fEntier = Module1::MadeFormatCol(E + 4, 0);
    const std::string fValeur = Module1::MadeFormatCol(E, D);
    const std::int64_t n = forme_.ndim;

    if (cCORGu) {
        cArray& t = *cCORGu;
        OutilsTables::Entete(t, 0, Module1::Titre17(), 80, fLigne);
        for (std::int64_t j = 1; j <= n; ++j)
            OutilsTables::Entete(t, j, std::string(kAxes[j - 1]) + " [" + Lg + "]", std::max<std::int64_t>(80, W),
                                 fValeur);
    }
    if (cCONECu) {
        cArray& t = *cCONECu;
        OutilsTables::Entete(t, 0, Module1::Titre18(), 80, fLigne);
        OutilsTables::Entete(t, 1, Module1::Titre22(), 80, fEntier);
        OutilsTables::Entete(t, 2, Module1::Titre23(), 80, fEntier);
        // The Young's modulus column is at least largeurYoung wide (110 plane, 120 space) and uses
        // the wider integer format.
        OutilsTables::Entete(t, 3, "Young" + OutilsTables::UniteContrainte(*this),
                             std::max<std::int64_t>(forme_.largeurYoung, W), fEntier);
        OutilsTables::Entete(t, 4, Module1::Titre66() + " [" + Lg + "2]", std::max<std::int64_t>(100, W), fValeur);
        OutilsTables::Entete(t, 5, Module1::Titre14(), std::max<std::int64_t>(80, W), fValeur);
    }
    if (cFEXTu) {
        cArray& t = *cFEXTu;
        OutilsTables::Entete(t, 0, Module1::Titre19(), 80, fLigne);
        OutilsTables::Entete(t, 1, Module1::Titre219(), 80, fEntier);
        for (std::int64_t j = 1; j <= n; ++j)
            OutilsTables::Entete(t, j + 1, "F" + std::string(kAxes[j - 1]) + " [" + F + "]",
                                 std::max<std::int64_t>(80, W), fValeur);
    }
    if (cREACu) {
        cArray& t = *cREACu;
        OutilsTables::Entete(t, 0, Module1::Titre20(), 80, fLigne);
        OutilsTables::Entete(t, 1, Module1::Titre219(), 80, fEntier);
        for (std::int64_t j = 1; j <= n; ++j)
            OutilsTables::Entete(t, j + 1, "R" + std::string(kAxes[j - 1]), 40, fEntier);
    }
}

// ---- checks ----------------------------------------------------------------------------

bool Barre::VerifDDL()
{
    // Counts blocked translations by summing every flag of every support row, turning the sum back
    // into an index after each addition.
    std::int64_t bloques = 0;
    for (std::int64_t i = 1; i <= NREACu; ++i)
        for (std::int64_t j = 2; j <= NDLN + 1; ++j)
            bloques = IndexConv::toIndex(static_cast<double>(bloques) + cREACu->Get(i, j));
    // Each bar adds one unknown axial force and each blocked flag one reaction; together they must
    // reach the ndim * NNTu nodal equations. Plane example: 3 bars + 3 flags = 6 >= 2 * 3.
    if (NELTu + bloques < forme_.ndim * NNTu) {
        Module1::MessageErreur(Module1::erreur09());
        return false;
    }
    return true;
}

bool Barre::VerifCarac()
{
    for (std::int64_t i = 1; i <= NELTu; ++i) {
        // Only an exact 0 is refused; the first such bar is reported with its number and the rest
        // are not checked.
        if (cCONECu->Get(i, 3) == 0.0 || cCONECu->Get(i, 4) == 0.0) {
            Module1::MessageErreur1(Module1::erreur16(), i);
            return false;
        }
    }
    return true;
}

// ---- working data, sizing, stiffness ----------------------------------------------------

void Barre::constDonnees()
{
    // The working tables are rebuilt from the user tables at each call, so the weight below is
    // added to fresh working loads each time.
    OutilsTables::CopieDonnees(*this);

    if (Pesanteur == 0)
        return;

    // The weight works on values of its own: the problem-wide section and
    // density saved with the document are not touched by a solve.
    const double lg = Module1::CoefUniteLong(UniteLg);
    // facteur combines the force unit coefficient with the cube of the length coefficient; each
    // weight is divided by it.
    const double facteur = Module1::CoefUniteForce(UniteF) * (lg * lg * lg);
    // Lengths, sections and densities come from the user tables; each bar's weight L * density * A
    // * 9810 / facteur is split in two, one half added at each end node. Example: plane bar 1 runs
    // from (0, 0) to (400, 200), so L = sqrt(200000) ≈ 447.21.
    for (std::int64_t i = 1; i <= NELTu; ++i) {
        const std::int64_t p = IndexConv::toIndex(cCONECu->Get(i, 1));
        const std::int64_t q = IndexConv::toIndex(cCONECu->Get(i, 2));
        double L2 = 0.0;
        for (std::int64_t j = 1; j <= forme_.ndim; ++j) {
            const double d = cCORGu->Get(q, j) - cCORGu->Get(p, j);
            L2 += d * d;
        }
        const double aire = cCONECu->Get(i, 4);
        const double densite = cCONECu->Get(i, 5);
        const double L = std::sqrt(L2);
        const double w = (((L * densite) * aire) * 9810.0) / facteur / 2.0;
        addPoids(p, w);
        addPoids(q, w);
    }
}

bool Barre::barresCalculables(const cArray& noeuds, std::int64_t nbNoeuds, const cArray& barres,
                              std::int64_t nbBarres) const
{
    for (std::int64_t e = 1; e <= nbBarres; ++e) {
        // The same node twice, or a node outside 1..nbNoeuds, is reported with the bar's number
        // before any coordinate is read.
        const std::int64_t p = barres.Indice(e, 1);
        const std::int64_t q = barres.Indice(e, 2);
        if (p == q || p < 1 || p > nbNoeuds || q < 1 || q > nbNoeuds) {
            Module1::MessageErreur1(Module1::erreur17(), e);
            return false;
        }
        double L2 = 0.0;
        for (std::int64_t j = 1; j <= forme_.ndim; ++j) {
            const double d = noeuds.Lire(q, j) - noeuds.Lire(p, j);
            L2 += d * d;
        }
        const double L = std::sqrt(L2);
        // A NaN or infinite coordinate gives a non-finite L, and nodes within the isDbleProche
        // tolerance give L near 0; both are reported by the node pair, the smaller first, so bar
        // (3, 1) reports 1 and 3.
        if (!std::isfinite(L) || Module1::isDbleProche(L, 0.0)) {
            Module1::MessageErreur2(Module1::erreur04(), std::min(p, q), std::max(p, q));
            return false;
        }
    }
    return true;
}

bool Barre::VerifData()
{
    // The model's checks first, in their own order and with their own
    // messages; then the bars' lengths, which they do not cover entirely
    // (two nodes a hair apart, coordinates that are not numbers).
    return ElemFin::VerifData() && ElementsCalculables();
}

bool Barre::ElementsCalculables()
{
    // A bar without length has no direction and 1/L is undefined: never
    // solve with one, whether the data checks are on or not.
    return barresCalculables(*cCORGu, NNTu, *cCONECu, NELTu);
}

bool Barre::DimMatCalcul()
{
    // Working tables come first, so the check below sees the nodes and counts (NNT, NELT) the
    // solve will use, not the user ones.
    constDonnees();

    // A bar without length never reaches the stiffness: the solve refuses it
    // before this point, and this guard keeps any other caller safe.
    if (!barresCalculables(*cCORG, NNT, *cCONEC, NELT))
        return false;

    // n is 4 for the plane truss and 6 for the space one; the system itself is sized by
    // DimSysteme, whose result is returned.
    const std::int64_t n = ddlElement();
    cVKE->imatrice(n, n);
    cBT->imatrice(n, n);
    cB->imatrice(n, n);
    cVEE->imatrice(n, 1);
    return DimSysteme();
}

void Barre::tailleMatricesElement()
{
    const std::int64_t n = ddlElement();
    if (cVKE->NbLignes() != n || cVKE->NbColonnes() != n)
        cVKE->imatrice(n, n);
    if (cB->NbLignes() != n || cB->NbColonnes() != n)
        cB->imatrice(n, n);
    if (cBT->NbLignes() != n || cBT->NbColonnes() != n)
        cBT->imatrice(n, n);
    if (cVEE->NbLignes() != n || cVEE->NbColonnes() != 1)
        cVEE->imatrice(n, 1);
}

void Barre::ConstKe(std::int64_t e, double L)
{
    // Sizing here lets ConstKe run from EffortElem too; only cVKE is zeroed, so the cB and cBT
    // that orienter left stay intact.
    tailleMatricesElement();
    cVKE->Zero();
    const double E = cCONEC->Get(e, 3);
    const double A = cCONEC->Get(e, 4);
    // Example: E = 200000, A = 12 and L ≈ 447.21 give k ≈ 5366.6.
    const double k = (L > 0.0 && std::isfinite(L)) ? A * E / L : 0.0;
    // q is the row of node 2's axial displacement in bar axes, 3 in the plane and 4 in space;
    // every other entry stays 0, as a pinned bar has no transverse stiffness.
    const std::int64_t q = forme_.ndim + 1;
    cVKE->Put(1, 1, k);
    cVKE->Put(1, q, -k);
    cVKE->Put(q, 1, -k);
    cVKE->Put(q, q, k);
}

void Barre::CalculKe(std::int64_t e)
{
    matrice T;
    T.imatrice(ddlElement(), ddlElement());
    const std::int64_t p = IndexConv::toIndex(cCONEC->Get(e, 1));
    const std::int64_t q = IndexConv::toIndex(cCONEC->Get(e, 2));
    double a[3] = {0.0, 0.0, 0.0}, b[3] = {0.0, 0.0, 0.0};
    for (std::int64_t j = 1; j <= forme_.ndim; ++j) {
        a[j - 1] = cCORG->Get(p, j);
        b[j - 1] = cCORG->Get(q, j);
    }
    // orienter must run before the products: it fills cB and cBT and gives the L that ConstKe
    // needs.
    const double L = orienter(a, b);
    ConstKe(e, L);
    // Two products turn the bar-axis stiffness into global axes: cVKE with cB into the temporary
    // T, then cBT with T back into cVKE, so cVKE is never operand and result of one product.
    T.Multiplication(*cVKE, *cB);
    cVKE->Multiplication(*cBT, T);
}

// ---- per-bar queries ------------------------------------------------------------------------

double Barre::deplacementNoeud(std::int64_t n, std::int64_t j) const
{
    // cIVK maps degree of freedom (n - 1) * NDLN + j to an equation number; only a positive one is
    // read from cUNO, all others give 0. Example: plane node 3, axis 2 is entry 6.
    const std::int64_t e = cIVK->Indice((n - 1) * NDLN + j, 1);
    if (e > 0)
        return cUNO->Lire(e, 1);
    return 0.0;
}

double Barre::FindDeplacementU(std::int64_t a, std::int64_t b) { return deplacementNoeud(a, b); }

bool Barre::noeudsElement(std::int64_t a, std::int64_t& p, std::int64_t& q) const
{
    // The bar number and its two node columns are checked before GetFast reads them; then both
    // nodes must have ndim coordinates in the working table.
    if (a < 1 || a > NELT || !cCONEC->inside(a, 2))
        return false;
    p = IndexConv::toIndex(cCONEC->GetFast(a, 1));
    q = IndexConv::toIndex(cCONEC->GetFast(a, 2));
    return cCORG->inside(p, forme_.ndim) && cCORG->inside(q, forme_.ndim);
}

void Barre::DpltElem(std::int64_t a, std::vector<double>& v)
{
    // v is grown to the class's result size (8 in the plane) so every index written below exists.
    OutilsTables::Grandir(v, forme_.tailleResultats);
    tailleMatricesElement();
    const std::size_t f = cadre();
    const auto n = static_cast<std::size_t>(forme_.ndim);

    std::int64_t p = 0, q = 0;
    if (!noeudsElement(a, p, q)) {
        // Not a bar of the last solve: nothing to show.
        for (std::size_t i = 0; i <= 2 * f; ++i)
            v[i] = 0.0;
        cVEE->Zero();
        return;
    }

    double xa[3] = {0.0, 0.0, 0.0}, xb[3] = {0.0, 0.0, 0.0};
    for (std::int64_t j = 1; j <= forme_.ndim; ++j) {
        // cVEE holds the global end displacements: node 1 in rows 1..ndim, node 2 in rows
        // ndim+1..2 ndim.
        cVEE->Put(j, 1, deplacementNoeud(p, j));
        cVEE->Put(forme_.ndim + j, 1, deplacementNoeud(q, j));
        xa[j - 1] = cCORG->GetFast(p, j);
        xb[j - 1] = cCORG->GetFast(q, j);
    }
    // Refreshes cB for this bar, since another bar's rotation may still be there from an earlier
    // call.
    const double L = orienter(xa, xb);

    matrice local;
    local.imatrice(ddlElement(), 1);
    local.Multiplication(*cB, *cVEE);

    // Translations go to 0..ndim-1 and f..f+ndim-1; frame slots beyond ndim are set to 0. In the
    // plane f = 3, so node 2 uses entries 3 and 4 and the length lands in entry 6.
    for (std::size_t i = 0; i < f; ++i) {
        const bool translation = i < n;
        v[i] = translation ? local.Get(static_cast<std::int64_t>(i) + 1, 1) : 0.0;
        v[f + i] = translation ? local.Get(static_cast<std::int64_t>(n + i) + 1, 1) : 0.0;
    }
    v[2 * f] = L;
}

void Barre::EffortElem(std::int64_t a, std::vector<double>& v)
{
    OutilsTables::Grandir(v, forme_.tailleResultats);
    tailleMatricesElement();
    const std::size_t f = cadre();
    const auto n = static_cast<std::size_t>(forme_.ndim);

    // Rebuilds cVEE from v in bar axes, so v must hold what DpltElem wrote for the same bar; the
    // global values left in cVEE are overwritten.
    for (std::size_t i = 0; i < n; ++i) {
        cVEE->Put(static_cast<std::int64_t>(i) + 1, 1, v[i]);
        cVEE->Put(static_cast<std::int64_t>(n + i) + 1, 1, v[f + i]);
    }
    const double L = v[2 * f];

    // A bar outside the working tables, or without a section column, gives zero forces instead of
    // reading out of range.
    if (a >= 1 && a <= NELT && cCONEC->inside(a, 4))
        ConstKe(a, L);
    else
        cVKE->Zero();

    matrice forces;
    forces.imatrice(ddlElement(), 1);
    // Only the axial entries (rows 1 and ndim+1, that is v[0] and v[f]) can be nonzero, as ConstKe
    // fills no other row.
    forces.Multiplication(*cVKE, *cVEE);

    for (std::size_t i = 0; i < f; ++i) {
        const bool translation = i < n;
        v[i] = translation ? forces.Get(static_cast<std::int64_t>(i) + 1, 1) : 0.0;
        v[f + i] = translation ? forces.Get(static_cast<std::int64_t>(n + i) + 1, 1) : 0.0;
    }
}

void Barre::ContElem(std::int64_t a, std::vector<double>& v)
{
    OutilsTables::Grandir(v, forme_.tailleResultats);
    const double A = cCONEC->Lire(a, 4);
    DpltElem(a, v);
    EffortElem(a, v);
    // v[0] is the axial force at node 1, positive in compression, so -N1 / A is positive in
    // tension. Example: N1 = -500 and A = 12 give about 41.67.
    const double N1 = v[0];
    const double L = v[2 * cadre()];
    // A bar without section carries no force (its stiffness is 0).
    const double sigma = (A != 0.0) ? -N1 / A + 0.0 : 0.0; // + 0.0: no "-0" shown
    // Rewrites v into the stress layout: the length moves from entry 2f to 5, entries 1, 3 and 6
    // are cleared, and 7 gets the absolute stress through VonMises with one nonzero component.
    v[0] = sigma;
    v[1] = 0.0;
    v[3] = 0.0;
    v[5] = L;
    v[6] = 0.0;
    v[7] = VonMises(std::abs(sigma), 0, 0, 0, 0, 0);
}

std::int64_t Barre::ElementsContrainteMax() const { return NELTu; }

// ---- result tables ------------------------------------------------------------------------

void Barre::Deplacements()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t W = OutilsTables::LargeurValeur();
    const std::string& Lg = UniteLg;
    const std::string fValeur = Module1::MadeFormatCol(E, D);

    // Rows follow the user node count for the plane truss and the working count for the space one;
    // the max keeps a negative count from sizing the table.
    const std::int64_t lignes = std::max<std::int64_t>(0, forme_.resultatsUtilisateur ? NNTu : NNT);
    cArray& t = *cResult;
    t.iArray(lignes, NDLN);
    t.quoi = 11;
    OutilsTables::Entete(t, 0, Module1::Titre21(), 80, Module1::MadeFormatCol(E, 0));
    for (std::int64_t j = 1; j <= forme_.ndim; ++j)
        OutilsTables::Entete(t, j, "d" + std::string(kAxes[j - 1]) + " [" + Lg + "]", std::max<std::int64_t>(80, W),
                             fValeur);

    for (std::int64_t n = 1; n <= lignes; ++n)
        for (std::int64_t j = 1; j <= NDLN; ++j)
            t.Put(n, j, deplacementNoeud(n, j));
}

void Barre::Contraintes()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t W = OutilsTables::LargeurValeur();

    const std::int64_t lignes = std::max<std::int64_t>(0, forme_.resultatsUtilisateur ? NELTu : NELT);
    cArray& t = *cResult;
    t.iArray(lignes, 1);
    t.quoi = 12;
    OutilsTables::Entete(t, 0, Module1::Titre35(), 80, Module1::MadeFormatCol(E, 0));
    OutilsTables::Entete(t, 1, Module1::Titre36() + OutilsTables::UniteContrainte(*this),
                         std::max<std::int64_t>(forme_.largeurContrainte, W), Module1::MadeFormatCol(E, D));

    // ContElem refills the shared TorCont vector for each bar in turn; only entry 0, the normal
    // stress, is kept.
    for (std::int64_t i = 1; i <= lignes; ++i) {
        ContElem(i, TorCont);
        t.Put(i, 1, TorCont[0]);
    }
}

void Barre::Reactions()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t W = OutilsTables::LargeurValeur();
    const std::string& F = UniteF;
    const std::string fValeur = Module1::MadeFormatCol(E, D);

    // Reactions follow the working support table (NREAC, cREAC), not the user one.
    const std::int64_t lignes = std::max<std::int64_t>(0, NREAC);
    cArray& t = *cResult;
    t.iArray(lignes, NDLN + 1);
    t.quoi = 13;
    OutilsTables::Entete(t, 0, Module1::Titre20(), 80, Module1::MadeFormatCol(E, 0));
    OutilsTables::Entete(t, 1, Module1::Titre219(), 80, Module1::MadeFormatCol(E + 4, 0));
    for (std::int64_t j = 1; j <= forme_.ndim; ++j)
        OutilsTables::Entete(t, j + 1, "R" + std::string(kAxes[j - 1]) + " [" + F + "]", std::max<std::int64_t>(80, W),
                             fValeur);

    // The free equations in the order of the degrees of freedom.
    std::vector<std::int64_t> ordre;
    // Runs over all NNT * NDLN degrees of freedom; an index of 0 or below (blocked or unnumbered)
    // is skipped.
    for (std::int64_t m = 1; m <= NNT * NDLN; ++m) {
        const std::int64_t q = cIVK->Indice(m, 1);
        if (q > 0)
            ordre.push_back(q);
    }
    const SommeReactions somme(cVKR.get(), cUNO.get(), std::move(ordre), SommeReactions::Lecture::Silencieuse);
    for (std::int64_t i = 1; i <= lignes; ++i) {
        const std::int64_t n = cREAC->Indice(i, 1);
        t.Put(i, 1, static_cast<double>(n));
        for (std::int64_t j = 1; j <= NDLN; ++j) {
            // A negative equation number marks a blocked degree of freedom: its absolute value and
            // the negated point load at that node and axis go to Ajouter. Free directions report
            // 0.
            const std::int64_t e = cIVK->Indice(j + NDLN * (n - 1), 1);
            double R = 0.0;
            if (e < 0)
                R = somme.Ajouter(-e, -FindFext(n, j));
            // Adding 0.0 turns a -0 into 0 for display.
            t.Put(i, j + 1, R + 0.0);
        }
    }
}
