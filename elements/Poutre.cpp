// What the plane and space frames share: example set-up, common headings,
// working model, checks, element stiffness, end values and result tables.
#include "elements/Poutre.h"

#include "common/Module1.h"
#include "elements/OutilsTables.h"
#include "data/BinaryReader.h"
#include "data/IndexConv.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Name of global axis k (0 x, 1 y, 2 z).
std::string axe(std::int64_t k) { return std::string(1, "xyz"[k]); }

} // namespace

// forme_ supplies the disposition (dimension, degrees of freedom per node, column positions) and
// the result size that the methods below read.
Poutre::Poutre(const Forme& forme) : forme_(forme) {}

// ---- set-up ---------------------------------------------------------------------

void Poutre::nouvelExemple(std::int64_t typePb, const std::string& titre, const std::vector<double>& membre)
{
    const DecoupePoutre::Disposition& d = forme_.disposition;
    iElemFin0();
    TypePb = typePb;
    TitrePb = titre;
    // Dimension and degrees of freedom per node come from the disposition; every member has two
    // nodes.
    NDIM = d.ndim;
    NNEL = 2;
    NDLN = d.ndln;
    NNTu = 2;
    NELTu = 1;
    NFEXTu = 1;
    NFREPu = 0;
    NREACu = 1;
    Young = 1;
    section = 1;
    Densite = kDensiteExemple;
    fibreexty = 1;
    fibreextz = 0;
    trans = 0;
    poisson = 0.2;
    inertiex = 0;
    inertiey = 0;
    inertiez = 1;
    Pesanteur = 0;

    // The perimeter table starts empty; node 1 stays at the origin and node 2 goes to x = 1000, so
    // the example member is 1000 long along x.
    cCORP = OutilsTables::Table(0, NDIM, 6, true);
    cCORGu = OutilsTables::Table(NNTu, NDIM + 1, 1, true);
    cCORGu->Put(2, 1, 1000);
    cCORG = std::make_shared<cArray>();
    // The member row is membre as given: its length sets the column count of cCONECu and entry c
    // goes into column c.
    const auto largeur = static_cast<std::int64_t>(membre.size());
    cCONECu = OutilsTables::Table(NELTu, largeur, 2, true);
    for (std::int64_t c = 1; c <= largeur; ++c)
        cCONECu->Put(1, c, membre[static_cast<std::size_t>(c - 1)]);
    cCONEC = std::make_shared<cArray>();
    cFEXTu = OutilsTables::Table(NFEXTu, NDLN + 1, 3, true);
    // The example load sits on node 2, the free end; its components stay 0.
    cFEXTu->Put(1, 1, 2);
    cFEXT = std::make_shared<cArray>();
    cFREPu = OutilsTables::Table(NFREPu, NDLN + 1, 5, true);
    cREACu = OutilsTables::Table(NREACu, NDLN + 1, 4, true);
    // Node 1 with every flag at 1 is fully fixed, which makes the example a cantilever.
    for (std::int64_t c = 1; c <= NDLN + 1; ++c)
        cREACu->Put(1, c, 1);
    cREAC = std::make_shared<cArray>();
    cResult = OutilsTables::Table(NNTu, NDLN, 0, false);
    cIVK = OutilsTables::Matrice(10, 1);
    cVKE = OutilsTables::Matrice(10, 10);
    cBT = OutilsTables::Matrice(10, 10);
    cB = OutilsTables::Matrice(10, 10);
    cVKG = OutilsTables::Matrice(10, 10);
    cVKR = OutilsTables::Matrice(2, 8);
    cUNO = OutilsTables::Matrice(8, 1);
    // cVEE gets one row per element degree of freedom, NNEL x NDLN.
    cVEE = OutilsTables::Matrice(NNEL * NDLN, 1);
}

void Poutre::entetesCommuns()
{
    const DecoupePoutre::Disposition& d = forme_.disposition;
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t W = OutilsTables::LargeurValeur();
    const std::string& F = UniteF;
    const std::string& Lg = UniteLg;
    // A value column is as wide as the digit settings ask, never under the width passed: with 6
    // and 3 digits, (6 + 3 + 2) x 7 = 77, so 80 is kept.
    auto large = [W](std::int64_t m) { return std::max(m, W); };
    const auto Entete = &OutilsTables::Entete;

    cArray& n = *cCORGu;
    Entete(n, 0, Module1::Titre17(), 80, Module1::MadeFormatCol(E, 0));
    for (std::int64_t k = 0; k < d.ndim; ++k)
        Entete(n, k + 1, axe(k) + " [" + Lg + "]", large(80), Module1::MadeFormatCol(E, D));
    Entete(n, d.colNoeud, "N° noeud cCORG", 0, Module1::MadeFormatCol(E, 0));

    cArray& m = *cCONECu;
    Entete(m, 0, Module1::Titre18(), 80, Module1::MadeFormatCol(E, 0));
    Entete(m, 1, Module1::Titre22(), 80, Module1::MadeFormatCol(E + 4, 0));
    Entete(m, 2, Module1::Titre23(), 80, Module1::MadeFormatCol(E + 4, 0));
    Entete(m, d.colDensite, Module1::Titre14(), large(80), Module1::MadeFormatCol(E, D));
    Entete(m, d.colLien, "1er elem", 0, Module1::MadeFormatCol(E + 4, 0));

    cArray& f = *cFEXTu;
    Entete(f, 0, Module1::Titre19(), 80, Module1::MadeFormatCol(E, 0));
    Entete(f, 1, Module1::Titre219(), 80, Module1::MadeFormatCol(E + 4, 0));
    for (std::int64_t k = 0; k < d.ndim; ++k)
        Entete(f, k + 2, "F" + axe(k) + " [" + F + "]", large(80), Module1::MadeFormatCol(E, D));

    cArray& q = *cFREPu;
    Entete(q, 0, Module1::Titre78(), 80, Module1::MadeFormatCol(E, 0));
    Entete(q, 1, Module1::Titre18(), 80, Module1::MadeFormatCol(E + 4, 0));
    for (std::int64_t k = 0; k < d.ndim; ++k)
        Entete(q, k + 2, "F" + axe(k) + " [" + F + "/" + Lg + "]", large(80), Module1::MadeFormatCol(E, D));
    // The distributed-load table is made editable with kind 5 here, whatever flags it came with.
    q.bEditable = true;
    q.quoi = 5;

    // Only the title and the node column are headed here; the flag columns are left as they are.
    cArray& r = *cREACu;
    Entete(r, 0, Module1::Titre20(), 80, Module1::MadeFormatCol(E, 0));
    Entete(r, 1, Module1::Titre219(), 80, Module1::MadeFormatCol(E + 4, 0));
}

void Poutre::GetFrom(BinaryReader& in)
{
    // Reading starts at the stream's beginning wherever it stood; the headings are rewritten once
    // GetFrom0 has filled the tables.
    in.seek(0);
    GetFrom0(in);
    InitEntete();
}

// ---- working model ------------------------------------------------------------------

bool Poutre::DimMatCalcul()
{
    // ViderLiens runs before constDonnees rebuilds the working tables; the matrices are sized next
    // and the system last, whose answer is returned.
    DecoupePoutre::ViderLiens(*this, forme_.disposition);
    constDonnees();
    tailleMatricesElement();
    return DimSysteme();
}

// Each user member becomes working elements: a member with self weight or a distributed-load row
// goes through decouper with that load, any other becomes one element through ConstElem. Point
// loads and supports follow once the elements exist.
void Poutre::constDonnees()
{
    const DecoupePoutre::Disposition& d = forme_.disposition;
    DecoupePoutre::ViderTables(*this, d);
    DecoupePoutre::MarquerCharges(*this, d);
    // Only a Pesanteur of exactly 1 adds the self weight.
    const bool poids = (Pesanteur == 1);
    for (std::int64_t j = 1; j <= NELTu; ++j) {
        const std::int64_t ligne = DecoupePoutre::LigneCharge(*this, d, j);
        if (poids || ligne != 0) {
            // q starts at zero on all three axes: a member that is weighed but not loaded is cut
            // with q = 0, and a plane frame reads only its first two.
            double q[3] = {0, 0, 0};
            if (ligne != 0)
                for (std::int64_t c = 0; c < d.ndim; ++c)
                    q[c] = cFREPu->Lire(ligne, c + 2);
            decouper(j, q, poids);
        } else {
            ConstElem(j);
        }
    }
    ConstFext();
    ConstReac();
}

void Poutre::ConstElem(std::int64_t j) { DecoupePoutre::ConstElem(*this, forme_.disposition, j); }

bool Poutre::ElementsCalculables()
{
    // A member without two distinct nodes or without length has no stiffness:
    // never solve with one, whether the data checks are on or not.
    return DecoupePoutre::MembresCalculables(*this, forme_.disposition);
}

std::vector<ElemFin::RegleColonne> Poutre::ReglesColonnes() const
{
    // Beyond the node numbers: each user node's working node, each member's
    // working elements, and each working element's member.
    const DecoupePoutre::Disposition& d = forme_.disposition;
    std::vector<RegleColonne> regles = ElemFin::ReglesColonnes();
    regles.push_back({TableStockee::Noeuds, d.colNoeud, Renvoi::NoeudTravailDuNoeud});
    // kMorceaux goes with the rule from a member to its working elements.
    regles.push_back({TableStockee::Elements, d.colLien, Renvoi::ElementsTravailDeLElement, DecoupePoutre::kMorceaux});
    regles.push_back({TableStockee::ElementsTravail, 3, Renvoi::ElementUtilisateur});
    return regles;
}

// The square matrices take the element's degree-of-freedom count n, and cVEE is an n x 1 column.
void Poutre::tailleMatricesElement()
{
    const std::int64_t n = ddlElement();
    DecoupePoutre::Taille(cVKE, n, n);
    DecoupePoutre::Taille(cB, n, n);
    DecoupePoutre::Taille(cBT, n, n);
    DecoupePoutre::Taille(cVEE, n, 1);
}

// ---- checks ---------------------------------------------------------------------------

bool Poutre::VerifDDL()
{
    const std::int64_t ndln = forme_.disposition.ndln;
    std::int64_t nb = 0;
    for (std::int64_t i = 1; i <= NREACu; ++i)
        for (std::int64_t j = 2; j <= ndln + 1; ++j) {
            // Every flag value is summed, not only the 1s, and the running sum is truncated at
            // each step; a sum that is not finite leaves nb as it was.
            const double s = static_cast<double>(nb) + cREACu->Lire(i, j);
            if (std::isfinite(s))
                nb = IndexConv::toIndex(s);
        }
    // With ndln = 3, one member on two nodes and one fully blocked support: 3 + 3 = 6, not below
    // 6, passes; with only two flags set, 5 fails.
    if (nb + ndln * NELTu < ndln * NNTu) {
        Module1::MessageErreur(Module1::erreur09());
        return false;
    }
    return true;
}

bool Poutre::VerifCarac()
{
    // Columns 3 up to the one before the density are the member's characteristics: any zero among
    // them refuses row i, which the message names.
    const std::int64_t derniere = forme_.disposition.colDensite - 1;
    for (std::int64_t i = 1; i <= NELTu; ++i) {
        bool bon = true;
        for (std::int64_t c = 3; c <= derniere; ++c)
            if (cCONECu->Lire(i, c) == 0)
                bon = false;
        if (!bon) {
            Module1::MessageErreur1(Module1::erreur16(), i);
            return false;
        }
    }
    return true;
}

// ---- stiffness -------------------------------------------------------------------------

void Poutre::CalculKe(std::int64_t e)
{
    // Sized on each call, so the products below meet n x n operands.
    tailleMatricesElement();
    std::int64_t p = 0, q = 0;
    // A member without two nodes gets zero stiffness and is not oriented.
    if (!DecoupePoutre::NoeudsElement(*this, e, p, q)) {
        cVKE->Zero();
        return;
    }
    // orienter gives the length for ConstKe; the products then turn cVKE into cBT (Ke cB), with cB
    // and cBT as they stand after orienter.
    const double L = orienter(p, q, false);
    ConstKe(e, L);
    const std::int64_t n = ddlElement();
    matrice T;
    T.imatrice(n, n);
    T.Multiplication(*cVKE, *cB);
    cVKE->Multiplication(*cBT, T);
}

// ---- end values ---------------------------------------------------------------------------

void Poutre::zero(std::vector<double>& r) const
{
    // r is grown to the result size and its first tailleResultats entries are zeroed; any entries
    // beyond keep their values.
    DecoupePoutre::Assurer(r, forme_.tailleResultats);
    std::fill(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(forme_.tailleResultats), 0.0);
}

double Poutre::FindDeplacementU(std::int64_t n, std::int64_t j)
{
    return DecoupePoutre::DeplacementU(*this, forme_.disposition, n, j);
}

void Poutre::DpltElem(std::int64_t e, std::vector<double>& r)
{
    const DecoupePoutre::Disposition& d = forme_.disposition;
    DecoupePoutre::Assurer(r, forme_.tailleResultats);
    tailleMatricesElement();
    std::int64_t p = 0, q = 0;
    if (!DecoupePoutre::NoeudsElement(*this, e, p, q)) {
        zero(r);
        return;
    }
    const std::int64_t n = ddlElement();
    matrice propre;
    // With deplacementsDansVEE the global displacements go into cVEE, where later calls find them;
    // otherwise they go into a local matrix and cVEE is not written.
    matrice* global = cVEE.get();
    if (!forme_.deplacementsDansVEE) {
        propre.imatrice(n, 1);
        global = &propre;
    }
    // Global order: all of node p's components, then node q's.
    std::int64_t ligne = 1;
    for (std::int64_t noeud : {p, q})
        for (std::int64_t j = 1; j <= d.ndln; ++j)
            global->PutFast(ligne++, 1, DecoupePoutre::DeplacementNoeud(*this, noeud, j));
    double c1[3], c2[3];
    for (std::int64_t k = 0; k < d.ndim; ++k) {
        c1[k] = cCORG->Lire(p, k + 1);
        c2[k] = cCORG->Lire(q, k + 1);
    }
    // orienter is called before the product with cB, as in CalculKe, and gives the length stored
    // in r[n].
    const double L = orienter(p, q, true);
    matrice local;
    local.imatrice(n, 1);
    // Local displacements are cB times the global ones; they fill the first n entries of r.
    local.Multiplication(*cB, *global);
    for (std::int64_t i = 0; i < n; ++i)
        r[static_cast<std::size_t>(i)] = local.GetFast(i + 1, 1);
    const auto u = static_cast<std::size_t>(n);
    const auto ndim = static_cast<std::size_t>(d.ndim);
    // After the n local values: r[n] the length, then the ndim coordinates of the first node, then
    // those of the second. With n = 6 and ndim = 2: r[6] L, r[7..8] node p, r[9..10] node q.
    r[u] = L;
    for (std::size_t k = 0; k < ndim; ++k) {
        r[u + 1 + k] = c1[k];
        r[u + 1 + ndim + k] = c2[k];
    }
}

void Poutre::EffortElem(std::int64_t e, std::vector<double>& r)
{
    DecoupePoutre::Assurer(r, forme_.tailleResultats);
    tailleMatricesElement();
    const std::int64_t n = ddlElement();
    std::int64_t p = 0, q = 0;
    if (!DecoupePoutre::NoeudsElement(*this, e, p, q)) {
        std::fill(r.begin(), r.begin() + n, 0.0);
        return;
    }
    // r must already hold what DpltElem writes: its first n local displacements go into cVEE and
    // r[n] is taken as the length.
    for (std::int64_t i = 0; i < n; ++i)
        cVEE->PutFast(i + 1, 1, r[static_cast<std::size_t>(i)]);
    ConstKe(e, r[static_cast<std::size_t>(n)]);
    matrice F;
    F.imatrice(n, 1);
    // Forces are cVKE times cVEE; they overwrite the displacements in the first n entries, while
    // the length and coordinates stay.
    F.Multiplication(*cVKE, *cVEE);
    for (std::int64_t i = 0; i < n; ++i)
        r[static_cast<std::size_t>(i)] = F.GetFast(i + 1, 1);
}

bool Poutre::effortsExtremites(std::int64_t e, std::vector<double>& r, std::int64_t& membre)
{
    std::int64_t p = 0, q = 0;
    if (!DecoupePoutre::NoeudsElement(*this, e, p, q)) {
        zero(r);
        return false;
    }
    // Column 3 of a working element is its user member.
    membre = cCONEC->Indice(e, 3);
    // Displacements first: EffortElem reads them from r.
    DpltElem(e, r);
    EffortElem(e, r);
    return true;
}

void Poutre::DpltElemU(std::int64_t m, std::vector<double>& r)
{
    const DecoupePoutre::Disposition& d = forme_.disposition;
    const DecoupePoutre::Elements el = DecoupePoutre::ElementsMembre(*this, d, m);
    if (el.nombre == 0) {
        zero(r);
        return;
    }
    // A single working element gives the member's two ends directly.
    if (el.nombre == 1) {
        DpltElem(el.premier, r);
        return;
    }
    // First end from the first working element, second end from the last;
    // the length from node to node.
    const auto ndln = static_cast<std::size_t>(d.ndln);
    const auto ndim = static_cast<std::size_t>(d.ndim);
    const auto u = static_cast<std::size_t>(ddlElement());
    DpltElem(el.premier, r);
    // The first end's ndln displacements and its coordinates are kept before the second call
    // overwrites r; premier holds up to six components.
    double premier[6], c1[3];
    std::copy(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(ndln), premier);
    for (std::size_t k = 0; k < ndim; ++k)
        c1[k] = r[u + 1 + k];
    // The second end is read from working element premier + 9.
    DpltElem(el.premier + 9, r);
    // The first ndln entries go back to the first end; the rest of r is as the second call left
    // it.
    std::copy(premier, premier + ndln, r.begin());
    const std::size_t c2 = u + 1 + ndim;
    double s = (r[c2] - c1[0]) * (r[c2] - c1[0]);
    for (std::size_t k = 1; k < ndim; ++k)
        s = s + (r[c2 + k] - c1[k]) * (r[c2 + k] - c1[k]);
    // Length from the first call's first node to the second call's second node: (0, 0) to (1000,
    // 0) gives 1000.
    r[u] = std::sqrt(s);
}

void Poutre::EffortElemU(std::int64_t m, std::vector<double>& r)
{
    const DecoupePoutre::Elements el = DecoupePoutre::ElementsMembre(*this, forme_.disposition, m);
    if (el.nombre == 0) {
        zero(r);
        return;
    }
    if (el.nombre == 1) {
        // With effortRelitDeplacements the displacements are recomputed first; otherwise
        // EffortElem uses those already in r.
        if (forme_.effortRelitDeplacements)
            DpltElem(el.premier, r);
        EffortElem(el.premier, r);
        return;
    }
    // First end's forces from the first working element, second end's from
    // the last.
    const auto ndln = static_cast<std::size_t>(forme_.disposition.ndln);
    DpltElem(el.premier, r);
    EffortElem(el.premier, r);
    double premier[6];
    std::copy(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(ndln), premier);
    DpltElem(el.premier + 9, r);
    EffortElem(el.premier + 9, r);
    // The first end's forces are put back over the last element's; the second end's stay.
    std::copy(premier, premier + ndln, r.begin());
}

// The user member count: stresses are asked per member, through ContElemU.
std::int64_t Poutre::ElementsContrainteMax() const { return NELTu; }
void Poutre::ContrainteElement(std::int64_t m, std::vector<double>& r) { ContElemU(m, r); }

// ---- result tables ---------------------------------------------------------------------

void Poutre::Deplacements()
{
    const DecoupePoutre::Disposition& d = forme_.disposition;
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    // Value columns are at least 80 wide.
    const std::int64_t w = std::max<std::int64_t>(80, OutilsTables::LargeurValeur());
    const std::string& Lg = UniteLg;
    cArray& t = *cResult;
    // One row per user node, one column per degree of freedom, kind 11.
    t.iArray(NNTu, d.ndln);
    t.quoi = 11;
    OutilsTables::Entete(t, 0, Module1::Titre21(), 80, Module1::MadeFormatCol(E, 0));
    // Translations along the ndim first axes, rotations about the last
    // ndln - ndim ones (the plane frame turns about z only).
    const std::int64_t rotations = d.ndln - d.ndim;
    for (std::int64_t k = 0; k < d.ndim; ++k)
        OutilsTables::Entete(t, k + 1, "d" + axe(k) + " [" + Lg + "]", w, Module1::MadeFormatCol(E, D));
    // Rotation columns name the last axes: a plane frame (ndln 3, ndim 2) has one, dMz; three
    // rotations give dMx, dMy, dMz.
    for (std::int64_t k = 0; k < rotations; ++k)
        OutilsTables::Entete(t, d.ndim + k + 1, "dM" + axe(3 - rotations + k), w, Module1::MadeFormatCol(E, D));
    // Each user node's values come through FindDeplacementU.
    for (std::int64_t i = 1; i <= NNTu; ++i)
        for (std::int64_t j = 1; j <= d.ndln; ++j)
            t.PutFast(i, j, FindDeplacementU(i, j));
}

void Poutre::Reactions()
{
    const DecoupePoutre::Disposition& d = forme_.disposition;
    const std::int64_t E = Module1::prefNbDigitEntier;
    // One row per support on a node that exists (a support on no node, which
    // the solve could only pass over with the checks off, has no reaction).
    std::vector<std::int64_t> noeuds;
    // Rows keep the support order; a node named by two support rows gets two result rows.
    for (std::int64_t i = 1; i <= NREACu; ++i) {
        const std::int64_t u = cREACu->Indice(i, 1);
        if (u >= 1 && u <= NNTu)
            noeuds.push_back(u);
    }
    cArray& t = *cResult;
    // Rows sized from the kept nodes; columns hold the node and its ndln components.
    t.iArray(std::ssize(noeuds), d.ndln + 1);
    t.quoi = 13;
    OutilsTables::Entete(t, 0, Module1::Titre20(), 80, Module1::MadeFormatCol(E, 0));
    OutilsTables::Entete(t, 1, Module1::Titre219(), 80, Module1::MadeFormatCol(E + 4, 0));
    entetesReactions(t);
    // The reaction sums are computed once and shared by every row.
    const SommeReactions somme = DecoupePoutre::SommeDesReactions(*this);
    for (std::int64_t i = 1; i <= std::ssize(noeuds); ++i) {
        const std::int64_t u = noeuds[static_cast<std::size_t>(i - 1)];
        t.PutFast(i, 1, static_cast<double>(u));
        // The user node's working node, whose reaction components fill the row.
        const std::int64_t n = DecoupePoutre::LienNoeud(*this, d, u);
        for (std::int64_t j = 1; j <= d.ndln; ++j)
            t.PutFast(i, j + 1, DecoupePoutre::Reaction(*this, somme, n, j));
    }
}
