// Plate bending on four-node rectangles: set-up, data checks, working
// tables, element stiffness, moments and stresses, result tables, headings.
#include "elements/FlexPlaque.h"

#include "common/Module1.h"
#include "elements/OutilsTables.h"
#include "elements/PlaqueRectangle.h"
#include "elements/SommeReactions.h"
#include "data/BinaryReader.h"
#include "data/IndexConv.h"
#include "model/RecherchePaires.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Adds a flag to a whole-number running total and truncates toward zero; a
// flag that would make the total meaningless (not finite, out of range) adds
// nothing.
std::int64_t addTrunc(std::int64_t total, double flag)
{
    // The sum is done in doubles and truncated toward zero at each step, so fractional flags only
    // count once they add up to a whole unit: from 0, flag 0.5 gives 0, then flag 0.4 gives 0
    // again, while from 2, flag 1.0 gives 3.
    const double s = static_cast<double>(total) + flag;
    if (!std::isfinite(s) || std::fabs(s) >= IndexConv::kLimit)
        return total;
    return static_cast<std::int64_t>(s);
}

} // namespace

// ---- set-up ---------------------------------------------------------------------

void FlexPlaque::iElemFin()
{
    // The plate's own dimensions, counts, material values and tables below are assigned after
    // iElemFin0 returns, so these are the values the new document starts with.
    iElemFin0();
    TypePb = 41;
    TitrePb = Module1::TitrePb41();
    // Each element has four nodes with three degrees of freedom each, giving 12 unknowns per
    // element. The example has four nodes, one element, two load rows, no distributed loads and
    // two support rows.
    NDIM = 3;
    NNEL = 4;
    NDLN = 3;
    NNTu = 4;
    NELTu = 1;
    NFEXTu = 2;
    NFREPu = 0;
    NREACu = 2;

    // Default material and plate values: section is used later as the plate thickness in the
    // stiffness, the moments, the self weight and the stresses.
    Young = 200000;
    section = 5;
    Densite = 7.8;
    poisson = 0.2;
    Pesanteur = 0;
    TailleMaille = 5;
    fibreexty = fibreextz = trans = 0;
    inertiex = inertiey = inertiez = 0;

    // The perimeter table has two coordinate columns (NDIM - 1) and no rows.
    cCORP = OutilsTables::Table(0, NDIM - 1, 6, true);

    cCORGu = OutilsTables::Table(NNTu, NDIM - 1, 1, true);
    // The example is a 50 by 100 rectangle. Node 2 lies straight above node 1, node 3 is to its
    // right and node 4 is at the upper right, which is the corner order that VerifElem demands.
    const double noeuds[4][2] = {{0, 0}, {0, 100}, {50, 0}, {50, 100}};
    for (int i = 0; i < 4; ++i) {
        cCORGu->Put(i + 1, 1, noeuds[i][0]);
        cCORGu->Put(i + 1, 2, noeuds[i][1]);
    }
    cCORG = std::make_shared<cArray>();

    cCONECu = OutilsTables::Table(NELTu, NNEL, 2, true);
    for (int c = 1; c <= 4; ++c)
        cCONECu->Put(1, c, c);
    cCONEC = std::make_shared<cArray>();

    // The load rows are laid out as node, then three components. Column 4, headed Fz, receives 50
    // at nodes 4 and 2.
    cFEXTu = OutilsTables::Table(NFEXTu, NDLN + 1, 3, true);
    cFEXTu->Put(1, 1, 4);
    cFEXTu->Put(1, 4, 50);
    cFEXTu->Put(2, 1, 2);
    cFEXTu->Put(2, 4, 50);
    cFEXT = std::make_shared<cArray>();

    cFREPu = OutilsTables::Table(0, 3, 0, false);

    cREACu = OutilsTables::Table(NREACu, NDLN + 1, 4, true);
    // Both supports, at nodes 1 and 3, block all three components, giving six flags in total
    // against the three that VerifDDL requires.
    const double appuis[2] = {1, 3};
    for (int r = 0; r < 2; ++r) {
        cREACu->Put(r + 1, 1, appuis[r]);
        for (int c = 2; c <= 4; ++c)
            cREACu->Put(r + 1, c, 1);
    }
    cREAC = std::make_shared<cArray>();

    cResult = OutilsTables::Table(NNTu, NDLN, 0, false);

    // These are starting sizes only: DimMatCalcul and CalculKe reshape cVKE to 12 x 12 before it
    // is filled.
    cIVK = OutilsTables::Matrice(10, 1);
    cVKE = OutilsTables::Matrice(10, 10);
    cBT = OutilsTables::Matrice(10, 10);
    cB = OutilsTables::Matrice(10, 10);
    cVKG = OutilsTables::Matrice(10, 10);
    cVKR = OutilsTables::Matrice(2, 8);
    cUNO = OutilsTables::Matrice(8, 1);

    InitEntete();
}

void FlexPlaque::GetFrom(BinaryReader& in)
{
    // Reading starts again from the beginning of the stream, and the headings are rebuilt
    // afterwards so that their titles carry the units just read.
    in.seek(0);
    GetFrom0(in);
    InitEntete();
}

void FlexPlaque::InitEntete()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    // Value columns are never narrower than 80. Line numbers use E digits, node numbers E + 4
    // digits, and values use E digits with D decimals.
    const std::int64_t V = std::max<std::int64_t>(80, OutilsTables::LargeurValeur());
    const std::string fLigne = Module1::MadeFormatCol(E, 0);
    const std::string fNoeud = Module1::MadeFormatCol(E + 4, 0);
    const std::string fValeur = Module1::MadeFormatCol(E, D);
    const std::string& L = UniteLg;
    const std::string& F = UniteF;

    TitrePb = Module1::TitrePb41();

    if (cCORP) {
        OutilsTables::Entete(*cCORP, 0, Module1::Titre97(), 80, fLigne);
        OutilsTables::Entete(*cCORP, 1, "x [" + L + "]", V, fValeur);
        OutilsTables::Entete(*cCORP, 2, "y [" + L + "]", V, fValeur);
    }
    if (cCORGu) {
        OutilsTables::Entete(*cCORGu, 0, Module1::Titre17(), 80, fLigne);
        OutilsTables::Entete(*cCORGu, 1, "x [" + L + "]", V, fValeur);
        OutilsTables::Entete(*cCORGu, 2, "y [" + L + "]", V, fValeur);
    }
    if (cCONECu) {
        OutilsTables::Entete(*cCONECu, 0, Module1::Titre18(), 80, fLigne);
        OutilsTables::Entete(*cCONECu, 1, Module1::Titre22(), 80, fNoeud);
        OutilsTables::Entete(*cCONECu, 2, Module1::Titre23(), 80, fNoeud);
        OutilsTables::Entete(*cCONECu, 3, Module1::Titre24(), 80, fNoeud);
        OutilsTables::Entete(*cCONECu, 4, Module1::Titre25(), 80, fNoeud);
    }
    if (cFEXTu) {
        OutilsTables::Entete(*cFEXTu, 0, Module1::Titre19(), 80, fLigne);
        OutilsTables::Entete(*cFEXTu, 1, Module1::Titre219(), 80, fNoeud);
        OutilsTables::Entete(*cFEXTu, 2, "Rx [" + F + "]", V, fValeur);
        OutilsTables::Entete(*cFEXTu, 3, "Ry [" + F + "]", V, fValeur);
        OutilsTables::Entete(*cFEXTu, 4, "Fz [" + F + "]", V, fValeur);
    }
    if (cREACu) {
        OutilsTables::Entete(*cREACu, 0, Module1::Titre20(), 80, fLigne);
        OutilsTables::Entete(*cREACu, 1, Module1::Titre219(), 80, fNoeud);
        // The support flag columns are titled without a unit and are 40 wide, since they hold 0 or
        // 1.
        OutilsTables::Entete(*cREACu, 2, "RMx", 40, fNoeud);
        OutilsTables::Entete(*cREACu, 3, "RMy", 40, fNoeud);
        OutilsTables::Entete(*cREACu, 4, "Rz", 40, fNoeud);
    }
}

// ---- data checks -------------------------------------------------------------------

bool FlexPlaque::VerifNoeud()
{
    // At least four nodes are needed to form one element. The pair search then compares the first
    // two coordinates of every node and returns 0 as i when no two nodes coincide.
    if (NNTu < 4) {
        Module1::MessageErreur(Module1::erreur31());
        return false;
    }
    const auto [i, j] = RecherchePaires::PremiersPointsConfondus(*cCORGu, NNTu, 2);
    if (i != 0) {
        Module1::MessageErreur2(Module1::erreur04(), i, j);
        return false;
    }
    return true;
}

bool FlexPlaque::VerifElem()
{
    // The checks run in this order: element count, node numbers, duplicate search, corner order
    // (which fails the check), the rectangle warning (which does not), and finally the duplicate
    // report.
    if (NELTu < 1) {
        Module1::MessageErreur(Module1::erreur28());
        return false;
    }
    const cArray& el = *cCONECu;
    const cArray& nd = *cCORGu;
    auto noeuds = [&el](std::int64_t e) {
        std::array<std::int64_t, 4> n{};
        for (int c = 0; c < 4; ++c)
            n[c] = IndexConv::toIndex(el.Get(e, c + 1));
        return n;
    };

    // Node numbers that exist, four different ones per element.
    if (!ElementsCalculables())
        return false;

    // Two elements on the same four nodes, in any order: the pair reported is
    // the last one met going through i = 1.., k = i+1.., that is the largest i
    // that has a later twin, with its last twin.
    std::int64_t dupI = 0, dupK = 0;
    {
        // Each element is keyed by its four sorted node numbers, and element numbers are pushed in
        // increasing order. Example: elements 1, 3, 5 share nodes and elements 2, 4 share others;
        // the groups give i = 3 and i = 2, so the pair reported is (3, 5), whatever order the map
        // visits the groups in.
        std::map<std::array<std::int64_t, 4>, std::vector<std::int64_t>> groupes;
        for (std::int64_t e = 1; e <= NELTu; ++e) {
            auto n = noeuds(e);
            std::sort(n.begin(), n.end());
            groupes[n].push_back(e);
        }
        for (const auto& [cle, elems] : groupes) {
            if (elems.size() < 2)
                continue;
            const std::int64_t i = elems[elems.size() - 2];
            if (i > dupI) {
                dupI = i;
                dupK = elems.back();
            }
        }
    }

    // Corner order: node 2 straight above node 1, node 3 to the right of
    // node 1, node 4 to the upper right of node 1 with a width and a height.
    // The stiffness assumes this order and takes its sides from nodes 1 and
    // 4: a mirrored or flat element would get a wrong matrix, so it is
    // refused like a badly numbered one.
    for (std::int64_t e = 1; e <= NELTu; ++e) {
        // ElementsCalculables has already passed, so these reads stay inside the node table. The
        // example rectangle passes: x2 = x1 = 0, y2 - y1 = 100, x3 - x1 = 50, x4 - x1 = 50, y4 -
        // y1 = 100.
        const auto n = noeuds(e);
        const double x1 = nd.Get(n[0], 1), y1 = nd.Get(n[0], 2);
        const double x2 = nd.Get(n[1], 1), y2 = nd.Get(n[1], 2);
        const double x3 = nd.Get(n[2], 1);
        const double x4 = nd.Get(n[3], 1), y4 = nd.Get(n[3], 2);
        const bool ordre = Module1::isDbleProche(x2, x1) && y2 - y1 > 0 && x3 - x1 > 0 && x4 - x1 > 0 && y4 - y1 > 0
                           && !Module1::isDbleProche(x4, x1) && !Module1::isDbleProche(y4, y1);
        if (!ordre) {
            Module1::MessageErreur1(Module1::Erreur12(), e);
            return false;
        }
    }

    // Exact rectangle: only a warning, at the first element that is not one.
    for (std::int64_t e = 1; e <= NELTu; ++e) {
        const auto n = noeuds(e);
        const double x1 = nd.Get(n[0], 1), y1 = nd.Get(n[0], 2);
        const double x2 = nd.Get(n[1], 1), y2 = nd.Get(n[1], 2);
        const double x3 = nd.Get(n[2], 1), y3 = nd.Get(n[2], 2);
        const double x4 = nd.Get(n[3], 1), y4 = nd.Get(n[3], 2);
        // These comparisons are exact, so any rounding difference between the two diagonals or the
        // two opposite sides (1-2 and 4-3) triggers the warning. biais is true when sides 1-2 and
        // 1-3 are not exactly at a right angle, that is, when their dot product is not 0.
        const bool diagonales = std::sqrt((x4 - x1) * (x4 - x1) + (y4 - y1) * (y4 - y1))
                                != std::sqrt((x3 - x2) * (x3 - x2) + (y3 - y2) * (y3 - y2));
        const bool cotes = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1))
                           != std::sqrt((x3 - x4) * (x3 - x4) + (y3 - y4) * (y3 - y4));
        const bool aplati = Module1::isDbleProche(x4, x1) || Module1::isDbleProche(y4, y1)
                            || Module1::isDbleProche(x3, x2) || Module1::isDbleProche(y3, y2);
        const bool biais = (x2 - x1) * (x3 - x1) + (y2 - y1) * (y3 - y1) != 0;
        // Only the first such element is reported, and the loop then stops without failing the
        // check.
        if (diagonales || cotes || aplati || biais) {
            Module1::MessageErreur1(Module1::Erreur12(), e);
            break;
        }
    }

    // A duplicate is reported only after every element has passed the corner-order test, so a
    // badly ordered element is reported ahead of it.
    if (dupI != 0) {
        Module1::MessageErreur2(Module1::erreur05(), dupI, dupK);
        return false;
    }
    return true;
}

bool FlexPlaque::ElementsCalculables()
{
    // Every element needs four node numbers inside 1..NNTu and no repeated node. The first element
    // breaking either rule is shown with erreur17 and ends the check, and only the user tables are
    // read.
    for (std::int64_t e = 1; e <= NELTu; ++e) {
        std::array<std::int64_t, 4> n{};
        for (int c = 0; c < 4; ++c)
            n[c] = IndexConv::toIndex(cCONECu->Get(e, c + 1));
        bool fautif = false;
        for (int c = 0; c < 4; ++c) {
            if (n[c] < 1 || n[c] > NNTu)
                fautif = true;
            for (int d = c + 1; d < 4; ++d)
                if (n[c] == n[d])
                    fautif = true;
        }
        if (fautif) {
            Module1::MessageErreur1(Module1::erreur17(), e);
            return false;
        }
    }
    return true;
}

bool FlexPlaque::VerifReac()
{
    if (NREACu < 1) {
        Module1::MessageErreur(Module1::erreur30());
        return false;
    }
    const cArray& t = *cREACu;
    // In three dimensions the Rz flags (column 4) must add up to at least one whole unit through
    // addTrunc. For example, flags 0.5 and 0.4 leave cz at 0 and the check fails.
    if (NDIM == 3) {
        std::int64_t cz = 0;
        for (std::int64_t r = 1; r <= NREACu; ++r)
            cz = addTrunc(cz, t.Get(r, 4));
        if (cz == 0) {
            Module1::MessageErreur(Module1::erreur23());
            return false;
        }
    }
    const auto lignes = RecherchePaires::VerifierLignesNoeud(t, NREACu, NNTu);
    const std::int64_t fautif = lignes.fautive;
    const auto [pk, pl] = lignes.paire;
    // When both a pair of rows and a faulty row are found, both messages are shown, and either one
    // fails the check.
    if (pk != 0)
        Module1::MessageErreur2(Module1::erreur07(), pk, pl);
    if (fautif != 0)
        Module1::MessageErreur1(Module1::erreur08(), fautif);
    return pk == 0 && fautif == 0;
}

bool FlexPlaque::VerifDDL()
{
    // Every flag of every support row is summed with truncation, and at least three blocked
    // components are required; the example supports give 6.
    std::int64_t total = 0;
    for (std::int64_t i = 1; i <= NREACu; ++i)
        for (std::int64_t j = 1; j <= NDLN; ++j)
            total = addTrunc(total, cREACu->Get(i, j + 1));
    if (total < 3) {
        Module1::MessageErreur(Module1::erreur09());
        return false;
    }
    return true;
}

// ---- the solve ---------------------------------------------------------------------

void FlexPlaque::constDonnees()
{
    // The working node table gets a third column after the copy. Self weight is then added only
    // when Pesanteur is not 0.
    OutilsTables::CopieDonnees(*this);
    cCORG->AddColonne(3);
    if (Pesanteur == 0)
        return;

    const double cf = Module1::CoefUniteForce(UniteF);
    const double cl = Module1::CoefUniteLong(UniteLg);
    for (std::int64_t i = 1; i <= NELTu; ++i) {
        std::int64_t n[4];
        for (int c = 0; c < 4; ++c)
            n[c] = IndexConv::toIndex(cCONECu->Get(i, c + 1));
        const double x1 = cCORGu->Get(n[0], 1), y1 = cCORGu->Get(n[0], 2);
        const double x4 = cCORGu->Get(n[3], 1), y4 = cCORGu->Get(n[3], 2);
        // The area comes from corners 1 and 4, which are opposite corners of the rectangle, and a
        // quarter of the weight goes to each node. For the 50 x 100 example this is 5000 * 7.8 * 5
        // * 9810 / 4, divided by cf * cl^3.
        const double aire = std::fabs((x1 - x4) * (y1 - y4));
        const double w = aire * Densite * section * 9810 / (cf * cl * cl * cl) / 4;
        for (int c = 0; c < 4; ++c)
            addPoids(n[c], w);
    }
}

bool FlexPlaque::DimMatCalcul()
{
    // The working tables are rebuilt at every sizing, and cVKE is made 4 * 3 = 12 square.
    constDonnees();
    cVKE->imatrice(NNEL * NDLN, NNEL * NDLN);
    // The blocked count and the number of equations come from the equation
    // numbering itself, so the system always fits it.
    return DimSysteme();
}

void FlexPlaque::cotesElement(std::int64_t e, double& a, double& b) const
{
    // The sides are taken from the working tables as absolute differences between nodes 1 and 4:
    // 50 and 100 for the example.
    const std::int64_t n1 = IndexConv::toIndex(cCONEC->Get(e, 1));
    const std::int64_t n4 = IndexConv::toIndex(cCONEC->Get(e, 4));
    const double x1 = cCORG->Get(n1, 1), y1 = cCORG->Get(n1, 2);
    const double x4 = cCORG->Get(n4, 1), y4 = cCORG->Get(n4, 2);
    a = std::fabs(x4 - x1);
    b = std::fabs(y4 - y1);
}

void FlexPlaque::CalculKe(std::int64_t e)
{
    double a = 0, b = 0;
    cotesElement(e, a, b);
    // The size is reset only when it is not already 12 x 12, because PutFast relies on the matrix
    // having that size.
    const PlaqueRectangle::Matrice12 k = PlaqueRectangle::raideur(a, b, Young, poisson, section);
    if (cVKE->NbLignes() != 12 || cVKE->NbColonnes() != 12)
        cVKE->imatrice(12, 12);
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c)
            cVKE->PutFast(r, c, PlaqueRectangle::get(k, r, c));
}

void FlexPlaque::ConstHe(matrice& He, double a, double b)
{
    // He must already be 12 x 12, as the loops below write every one of its entries.
    const PlaqueRectangle::Matrice12 h = PlaqueRectangle::moments(a, b, Young, poisson, section);
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c)
            He.Put(r, c, PlaqueRectangle::get(h, r, c));
}

// ---- results -----------------------------------------------------------------------

void FlexPlaque::ScanMinMax()
{
    // These sentinel values remain when there is no node table. Z stays at 0 because the nodes
    // carry only two coordinates.
    Xmini = Ymini = 999999;
    Xmaxi = Ymaxi = -999999;
    Zmini = Zmaxi = 0;
    if (NNTu < 1 || !cCORGu)
        return;
    // The box starts from the first node, so a plate of any size fits.
    const cArray& t = *cCORGu;
    Xmini = Xmaxi = t.Get(1, 1);
    Ymini = Ymaxi = t.Get(1, 2);
    for (std::int64_t i = 2; i <= NNTu; ++i) {
        const double x = t.Get(i, 1);
        if (x < Xmini)
            Xmini = x;
        if (x > Xmaxi)
            Xmaxi = x;
        const double y = t.Get(i, 2);
        if (y < Ymini)
            Ymini = y;
        if (y > Ymaxi)
            Ymaxi = y;
    }
}

void FlexPlaque::ContElem(std::int64_t e, std::vector<double>& v)
{
    // Only entries 1, 2, 5, 6 and 7 of v are written here. cVEE is replaced on every call, so
    // afterwards it holds the moments of the last element processed.
    if (v.size() < 9)
        v.resize(9, 0.0);
    const std::int64_t nd = NNEL * NDLN;
    matrice He;
    He.imatrice(nd, nd);
    matrice u;
    u.imatrice(nd, 1);
    cVEE = std::make_shared<matrice>();
    cVEE->imatrice(nd, 1);

    for (std::int64_t k = 1; k <= 4; ++k) {
        const std::int64_t n = IndexConv::toIndex(cCONEC->Get(e, k));
        for (std::int64_t j = 1; j <= 3; ++j) {
            // cIVK gives the equation number of each component. A number of 1 or more reads the
            // solved value from cUNO, while anything else, such as a blocked component, reads 0.
            const std::int64_t q = IndexConv::toIndex(cIVK->Get((n - 1) * NDLN + j, 1));
            u.Put(3 * (k - 1) + j, 1, q >= 1 ? cUNO->Get(q, 1) : 0.0);
        }
    }
    double a = 0, b = 0;
    cotesElement(e, a, b);
    ConstHe(He, a, b);
    cVEE->Multiplication(He, u);

    const double t = section;
    for (std::int64_t k = 1; k <= 4; ++k) {
        const double mx = cVEE->Get(3 * k - 2, 1);
        const double my = cVEE->Get(3 * k - 1, 1);
        const double mxy = cVEE->Get(3 * k, 1);
        // Bending stress at the plate face is 6 M / t^2: for example mx = 1000 with t = 5 gives
        // 240. The twisting moment is turned into a shear stress with 3 / t^2.
        const double sx = 6 * mx / t / t;
        const double sy = 6 * my / t / t;
        const double txy = 3 * mxy / t / t;
        const double vm = VonMises(sx, sy, 0, 0, txy, txy);
        // The corner with the largest absolute von Mises stress is kept. Corner 1 always
        // overwrites v, so nothing left over from a previous element can win.
        if (k == 1 || std::fabs(vm) > std::fabs(v[7])) {
            v[1] = sx;
            v[2] = sy;
            v[5] = txy;
            v[6] = txy;
            v[7] = vm;
        }
    }
}

// Only elements that exist both in the user table and in the last solve have results.
std::int64_t FlexPlaque::ElementsContrainteMax() const { return std::min(NELTu, NELT); }

void FlexPlaque::Deplacements()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t V = OutilsTables::LargeurValeur();
    const std::string& L = UniteLg;
    const std::string fValeur = Module1::MadeFormatCol(E, D);

    // A negative NNT gives an empty table. The value for node i, component j is read from cIVK row
    // j + 3(i - 1), for example row 6 for node 2, dz.
    const std::int64_t lignes = std::max<std::int64_t>(0, NNT);
    cArray& t = *cResult;
    t.iArray(lignes, NDLN);
    t.quoi = 11;
    OutilsTables::Entete(t, 0, Module1::Titre21(), 80, Module1::MadeFormatCol(E, 0));
    OutilsTables::Entete(t, 1, "dMx [" + L + "]", std::max<std::int64_t>(80, V), fValeur);
    OutilsTables::Entete(t, 2, "dMy [" + L + "]", std::max<std::int64_t>(80, V), fValeur);
    OutilsTables::Entete(t, 3, "dz [" + L + "]", std::max<std::int64_t>(80, V), fValeur);
    for (std::int64_t i = 1; i <= lignes; ++i)
        for (std::int64_t j = 1; j <= NDLN; ++j) {
            const std::int64_t e = IndexConv::toIndex(cIVK->Get(j + NDLN * (i - 1), 1));
            t.Put(i, j, e > 0 ? cUNO->Get(e, 1) : 0.0);
        }
}

void FlexPlaque::Contraintes()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t V = OutilsTables::LargeurValeur();
    const std::string unite = OutilsTables::UniteContrainte(*this);
    const std::string fValeur = Module1::MadeFormatCol(E, D);

    // The four columns take entries 1, 2, 5 and 7 of TorCont, and ContElem grows TorCont to nine
    // entries when it is shorter.
    const std::int64_t lignes = std::max<std::int64_t>(0, NELT);
    cArray& t = *cResult;
    t.iArray(lignes, 4);
    t.quoi = 12;
    OutilsTables::Entete(t, 0, Module1::Titre35(), 80, Module1::MadeFormatCol(E, 0));
    const std::int64_t large = std::max<std::int64_t>(150, V);
    OutilsTables::Entete(t, 1, Module1::Titre39() + " X" + unite, large, fValeur);
    OutilsTables::Entete(t, 2, Module1::Titre39() + " Y" + unite, large, fValeur);
    OutilsTables::Entete(t, 3, Module1::Titre38() + " max" + unite, large, fValeur);
    OutilsTables::Entete(t, 4, "von Mises" + unite, std::max<std::int64_t>(130, V), fValeur);
    for (std::int64_t i = 1; i <= lignes; ++i) {
        ContElem(i, TorCont);
        t.Put(i, 1, TorCont[1]);
        t.Put(i, 2, TorCont[2]);
        t.Put(i, 3, TorCont[5]);
        t.Put(i, 4, TorCont[7]);
    }
}

double FlexPlaque::chargeNoeud(std::int64_t n, std::int64_t j) const
{
    // The last load row of the node counts.
    const std::int64_t i = DerniereLigneCharge(n);
    // The load is read from column j + 1 of that row, and a node with no load row gives 0.
    return i != 0 ? cFEXT->Get(i, j + 1) : 0.0;
}

void FlexPlaque::Reactions()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t V = OutilsTables::LargeurValeur();
    const std::string& F = UniteF;
    const std::string fValeur = Module1::MadeFormatCol(E, D);

    // Each row holds the support's node number followed by its three reactions.
    const std::int64_t lignes = std::max<std::int64_t>(0, NREAC);
    cArray& t = *cResult;
    t.iArray(lignes, NDLN + 1);
    t.quoi = 13;
    OutilsTables::Entete(t, 0, Module1::Titre20(), 80, Module1::MadeFormatCol(E, 0));
    OutilsTables::Entete(t, 1, Module1::Titre219(), 80, Module1::MadeFormatCol(E + 4, 0));
    OutilsTables::Entete(t, 2, "RMx [" + F + "]", std::max<std::int64_t>(80, V), fValeur);
    OutilsTables::Entete(t, 3, "RMy [" + F + "]", std::max<std::int64_t>(80, V), fValeur);
    OutilsTables::Entete(t, 4, "Rz [" + F + "]", std::max<std::int64_t>(80, V), fValeur);

    // The free equations in the order of the degrees of freedom. A numbering
    // shorter than the model is read again for each sum, as it beeps at each
    // place it lacks.
    const std::int64_t nDdl = NNT * NDLN;
    // Positive equation numbers are gathered in the order of the degrees of freedom, giving the
    // order in which the sum reads the free displacements.
    auto libres = [&] {
        std::vector<std::int64_t> ordre;
        for (std::int64_t k = 1; cIVK && k <= nDdl; ++k) {
            const std::int64_t q = IndexConv::toIndex(cIVK->Get(k, 1));
            if (q > 0)
                ordre.push_back(q);
        }
        return SommeReactions(cVKR.get(), cUNO.get(), std::move(ordre), SommeReactions::Lecture::Signalee);
    };
    std::optional<SommeReactions> somme;
    // A single sum is built up front when the numbering covers every degree of freedom, or when
    // there is no numbering or no degree of freedom at all.
    if (!cIVK || nDdl <= 0 || cIVK->inside(nDdl, 1))
        somme = libres();
    for (std::int64_t i = 1; i <= lignes; ++i) {
        const std::int64_t n = IndexConv::toIndex(cREAC->Get(i, 1));
        t.Put(i, 1, static_cast<double>(n));
        for (std::int64_t j = 1; j <= NDLN; ++j) {
            double R = 0;
            // A node outside the working table, or a free component, gets a reaction of 0. A
            // negative equation number marks a blocked component, and its opposite is what gets
            // passed to the sum.
            const std::int64_t e = (n >= 1 && n <= NNT) ? IndexConv::toIndex(cIVK->Get(j + NDLN * (n - 1), 1)) : 0;
            if (e < 0) {
                R = somme ? somme->Ajouter(-e, 0.0) : libres().Ajouter(-e, 0.0);
                // What the support adds to the load applied there.
                R -= chargeNoeud(n, j);
            }
            // Adding 0.0 turns a negative zero into a positive zero, so a zero reaction is stored
            // without a sign.
            t.Put(i, j + 1, R + 0.0);
        }
    }
}
