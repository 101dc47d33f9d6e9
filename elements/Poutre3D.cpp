// The space frame problem: example, headings, local axes, the member
// stiffness, loads and supports into the working model, stresses.
#include "elements/Poutre3D.h"

#include "common/Module1.h"
#include "elements/OutilsTables.h"
#include "data/BinaryReader.h"
#include "data/IndexConv.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

// True when x is within isDbleProche's tolerance of 0; Directions uses it to choose the fallback
// values for zero lengths.
bool nul(double x) { return Module1::isDbleProche(x, 0); }

} // namespace

// The layout handed to DecoupePoutre: 3 coordinates and 6 degrees of freedom per node, the hidden
// working-node column 4 of the node table, the hidden first-element column 12 of the member table,
// the section in column 5 and the specific gravity in column 11.
const DecoupePoutre::Disposition Poutre3D::kDisposition{/*ndim*/ 3,     /*ndln*/ 6,       /*colNoeud*/ 4,
                                                        /*colLien*/ 12, /*colSection*/ 5, /*colDensite*/ 11};

// Poutre receives the layout, the 19-entry result size and the two flags as they stand.
Poutre3D::Poutre3D()
    : Poutre(Forme{kDisposition, kResultSize, /*deplacementsDansVEE*/ false,
                   /*effortRelitDeplacements*/ true})
{}

// ---- set-up ---------------------------------------------------------------------

void Poutre3D::iElemFin()
{
    // Example member row, columns 1 to 13: nodes 1 and 2, E 200000, G 80000, A 400, Iv = Iw =
    // 13333, fu 14, fv = fw = 10, the example specific gravity, then 0 in the hidden first-element
    // column and 0 in the unused one.
    nouvelExemple(23, Module1::TitrePb23(),
                  {1, 2, 200000, 80000, 400, 13333, 13333, 14, 10, 10, kDensiteExemple, 0, 0});
    // Row 1 of the point loads: column 3 is Fy and column 4 is Fz, so the example node is pushed
    // by -10 along y and -10 along z.
    cFEXTu->Put(1, 3, -10);
    cFEXTu->Put(1, 4, -10);
    // Runs after the example tables exist, because the headings are written into them.
    InitEntete();
}

void Poutre3D::InitEntete()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t W = OutilsTables::LargeurValeur();
    const std::string& L = UniteLg;
    // A column is never narrower than the common value width: with W = 90, large(80) gives 90 and
    // large(120) gives 120.
    auto large = [W](std::int64_t m) { return std::max(m, W); };
    const auto Entete = &OutilsTables::Entete;

    TitrePb = Module1::TitrePb23();
    entetesCommuns();

    cArray& m = *cCONECu;
    const std::string module = OutilsTables::UniteContrainte(*this);
    // E and G are shown as whole numbers with 4 extra integer digits; the section values use the
    // preferred decimals, in L2, L4 and L units.
    Entete(m, 3, "Young" + module, large(120), Module1::MadeFormatCol(E + 4, 0));
    Entete(m, 4, Module1::Titre67() + module, large(130), Module1::MadeFormatCol(E + 4, 0));
    Entete(m, 5, Module1::Titre66() + " [" + L + "2]", large(100), Module1::MadeFormatCol(E, D));
    Entete(m, 6, Module1::Titre70() + " [" + L + "4]", large(115), Module1::MadeFormatCol(E + 4, D));
    Entete(m, 7, Module1::Titre71() + " [" + L + "4]", large(115), Module1::MadeFormatCol(E + 4, D));
    Entete(m, 8, Module1::Titre72() + " [" + L + "]", large(110), Module1::MadeFormatCol(E, D));
    Entete(m, 9, Module1::Titre73() + " [" + L + "]", large(110), Module1::MadeFormatCol(E, D));
    Entete(m, 10, Module1::Titre74() + " [" + L + "]", large(110), Module1::MadeFormatCol(E, D));

    cArray& f = *cFEXTu;
    // Moment columns 5 to 7 of the point-load table, next to the force columns.
    Entete(f, 5, "Mx", large(80), Module1::MadeFormatCol(E + 4, D));
    Entete(f, 6, "My", large(80), Module1::MadeFormatCol(E + 4, D));
    Entete(f, 7, "Mz", large(80), Module1::MadeFormatCol(E + 4, D));

    cArray& r = *cREACu;
    const char* const flags[] = {"Rx", "Ry", "Rz", "RMx", "RMy", "RMz"};
    // Support columns 2 to 7 hold one flag per degree of freedom, in the order Rx, Ry, Rz, RMx,
    // RMy, RMz, with no decimals.
    for (std::int64_t c = 0; c < 6; ++c)
        Entete(r, c + 2, flags[c], large(40), Module1::MadeFormatCol(E, 0));
}

// ---- working model ------------------------------------------------------------------

void Poutre3D::decouper(std::int64_t j, const double* q, bool poids) { ConstElemDecomp(j, q[0], q[1], q[2], poids); }

// Packs the three per-length load components of member j, in global axes, into the array that
// DecoupePoutre expects.
void Poutre3D::ConstElemDecomp(std::int64_t j, double qx, double qy, double qz, bool poids)
{
    const double q[] = {qx, qy, qz};
    DecoupePoutre::ConstElemDecomp(*this, kDisposition, j, q, poids);
}

// The six components go in degree-of-freedom order: three forces, then three moments.
void Poutre3D::AddFext(std::int64_t n, double fx, double fy, double fz, double mx, double my, double mz)
{
    const double f[] = {fx, fy, fz, mx, my, mz};
    DecoupePoutre::AddFext(*this, kDisposition, n, f);
}

void Poutre3D::AddReac(std::int64_t n, double rx, double ry, double rz, double rmx, double rmy, double rmz)
{
    const double flags[] = {rx, ry, rz, rmx, rmy, rmz};
    DecoupePoutre::AddReac(*this, kDisposition, n, flags);
}

void Poutre3D::ConstFext()
{
    const cArray& t = *cFEXTu;
    // Column 1 holds the user node number as a double; LienNoeud turns it into the working node
    // before the six values of columns 2 to 7 are added.
    for (std::int64_t i = 1; i <= NFEXTu; ++i)
        AddFext(DecoupePoutre::LienNoeud(*this, kDisposition, t.Indice(i, 1)), t.Lire(i, 2), t.Lire(i, 3), t.Lire(i, 4),
                t.Lire(i, 5), t.Lire(i, 6), t.Lire(i, 7));
}

void Poutre3D::ConstReac()
{
    const cArray& t = *cREACu;
    // Same path as ConstFext, with the six support flags of each row.
    for (std::int64_t i = 1; i <= NREACu; ++i)
        AddReac(DecoupePoutre::LienNoeud(*this, kDisposition, t.Indice(i, 1)), t.Lire(i, 2), t.Lire(i, 3), t.Lire(i, 4),
                t.Lire(i, 5), t.Lire(i, 6), t.Lire(i, 7));
}

// ---- axes and stiffness -----------------------------------------------------------------

void Poutre3D::Directions(double dx, double dy, double dz, bool parDeplacement, double& sb, double& cb, double& sa,
                          double& ca)
{
    // Worked case dx = 3, dy = 4, dz = 0: Lxz = 3, L = 5, so sb = 0.8, cb = 0.6, sa = 0, ca = 1.
    const double Lxz = std::sqrt(dx * dx + dz * dz);
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double Lxy = std::sqrt(dx * dx + dy * dy);
    // A vertical element (dx = dz = 0, dy = 2) gives sb = 1, cb = 0, sa = 0, ca = 1. With
    // parDeplacement, a tiny dy that counts as 0 together with dx yields exactly sb = 0 rather
    // than a small quotient.
    sb = nul(L) || (parDeplacement && nul(Lxy)) ? 0.0 : dy / L;
    cb = nul(L) ? 1.0 : Lxz / L;
    sa = nul(Lxz) ? 0.0 : dz / Lxz;
    ca = nul(Lxz) ? 1.0 : dx / Lxz;
}

// Ra turns about the global y axis by a, and Rb then tilts by the slope b. Each of the four 3 x 3
// diagonal blocks (translations and rotations of both ends) receives Rb x Ra. For an element along
// +x, both are the identity; for one along +z (sa = 1, ca = 0), global z becomes local u.
void Poutre3D::ConstB(double sb, double cb, double sa, double ca, double, double)
{
    tailleMatricesElement();
    matrice Ra, Rb;
    Ra.imatrice(12, 12);
    Rb.imatrice(12, 12);
    const double a[3][3] = {{ca, 0, sa}, {0, 1, 0}, {-sa, 0, ca}};
    const double b[3][3] = {{cb, sb, 0}, {-sb, cb, 0}, {0, 0, 1}};
    for (std::int64_t n = 0; n < 12; n += 3)
        for (std::int64_t i = 0; i < 3; ++i)
            for (std::int64_t j = 0; j < 3; ++j) {
                Ra.PutFast(n + i + 1, n + j + 1, a[i][j]);
                Rb.PutFast(n + i + 1, n + j + 1, b[i][j]);
            }
    cB->Zero();
    cBT->Zero();
    // cB = Rb x Ra, which maps global components to local ones; cBT is its transpose and maps
    // local back to global.
    cB->Multiplication(Rb, Ra);
    cBT->Copie(*cB);
    cBT->Transpose();
}

void Poutre3D::ConstKe(std::int64_t e, double L)
{
    tailleMatricesElement();
    // Column 3 of the working element table gives the member's row in cCONECu, whose columns 3 to
    // 7 hold E, G, A, Iv and Iw.
    const std::int64_t m = cCONEC->Indice(e, 3);
    const double E = cCONECu->Lire(m, 3);
    const double G = cCONECu->Lire(m, 4);
    const double A = cCONECu->Lire(m, 5);
    const double Iv = cCONECu->Lire(m, 6);
    const double Iw = cCONECu->Lire(m, 7);
    matrice& k = *cVKE;
    k.Zero();
    // Worked value: E = 200000, A = 400 and L = 1000 give an axial stiffness a = 80 per unit
    // length.
    const double a = E * A / L;
    // Torsion stiffness G J / L, using Iv + Iw as the torsion constant.
    const double t = G * (Iv + Iw) / L;
    // Bending in the u-v plane (v translations 2 and 8, w rotations 6 and 12) uses Iw; the terms
    // are 12EI/L^3, 6EI/L^2, 4EI/L and 2EI/L.
    const double bw = 12 * E * Iw / (L * L * L), cw = 6 * E * Iw / (L * L);
    const double dw = 4 * E * Iw / L, ew = 2 * E * Iw / L;
    // Bending in the u-w plane (w translations 3 and 9, v rotations 5 and 11) uses Iv, and its
    // 6EI/L^2 terms carry the opposite sign because rotation about v turns w the other way.
    const double bv = 12 * E * Iv / (L * L * L), cv = 6 * E * Iv / (L * L);
    const double dv = 4 * E * Iv / L, ev = 2 * E * Iv / L;
    struct Coef {
        std::int64_t i, j;
        double v;
    };
    // The 40 nonzero entries come in symmetric pairs, for example (3, 5) and (5, 3) both hold -cv.
    // Every other entry stays at the 0 set by Zero.
    const Coef coefs[] = {
        {1, 1, a},    {1, 7, -a},   {2, 2, bw},  {2, 6, cw},   {2, 8, -bw}, {2, 12, cw}, {3, 3, bv},   {3, 5, -cv},
        {3, 9, -bv},  {3, 11, -cv}, {4, 4, t},   {4, 10, -t},  {5, 3, -cv}, {5, 5, dv},  {5, 9, cv},   {5, 11, ev},
        {6, 2, cw},   {6, 6, dw},   {6, 8, -cw}, {6, 12, ew},  {7, 1, -a},  {7, 7, a},   {8, 2, -bw},  {8, 6, -cw},
        {8, 8, bw},   {8, 12, -cw}, {9, 3, -bv}, {9, 5, cv},   {9, 9, bv},  {9, 11, cv}, {10, 4, -t},  {10, 10, t},
        {11, 3, -cv}, {11, 5, ev},  {11, 9, cv}, {11, 11, dv}, {12, 2, cw}, {12, 6, ew}, {12, 8, -cw}, {12, 12, dw},
    };
    for (const Coef& c : coefs)
        k.PutFast(c.i, c.j, c.v);
}

double Poutre3D::orienter(std::int64_t p, std::int64_t q, bool parDeplacement)
{
    // Differences of working node coordinates, columns 1 to 3 of cCORG, from node p to node q.
    const double dx = cCORG->Lire(q, 1) - cCORG->Lire(p, 1);
    const double dy = cCORG->Lire(q, 2) - cCORG->Lire(p, 2);
    const double dz = cCORG->Lire(q, 3) - cCORG->Lire(p, 3);
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    double sb = 0, cb = 1, sa = 0, ca = 1;
    Directions(dx, dy, dz, parDeplacement, sb, cb, sa, ca);
    // The last two arguments fill ConstB's unused sr and cr slots. The returned length is the L
    // that ConstKe uses.
    ConstB(sb, cb, sa, ca, 0, 1);
    return L;
}

// ---- end values and stresses ------------------------------------------------------------

bool Poutre3D::effortsElement(std::int64_t e, std::vector<double>& r, Section& s)
{
    std::int64_t j = 0;
    // The end forces are left in r, and j is set to the member's cCONECu row, whose columns 5 to
    // 10 give A, Iv, Iw, fu, fv and fw.
    if (!effortsExtremites(e, r, j))
        return false;
    s = {cCONECu->Lire(j, 5), cCONECu->Lire(j, 6), cCONECu->Lire(j, 7),
         cCONECu->Lire(j, 8), cCONECu->Lire(j, 9), cCONECu->Lire(j, 10)};
    return true;
}

Poutre3D::ContraintesPoint Poutre3D::contraintesPoint(const std::vector<double>& r, const Section& s, double t)
{
    // r[12] holds the length, and r[0..5] hold the forces and moments the first node exerts on the
    // element.
    const double L = r[12];
    const double N = r[0], Tv = r[1], Tw = r[2], Mt = r[3], Mv = r[4], Mw = r[5];
    ContraintesPoint p{};
    // Sign flip so tension is positive: N = -100 on A = 400 gives sN = 0.25.
    p.sN = -N / s.A;
    p.tv = std::fabs(Tv / s.A);
    p.tw = std::fabs(Tw / s.A);
    p.tt = Mt * s.fu / (s.Iv + s.Iw);
    // The moment at distance t L from the first node is the end moment plus the lever of the end
    // shear; the Tv term enters with the opposite sign.
    p.sv = std::fabs(Mv + Tw * L * t) * s.fw / s.Iv;
    p.sw = std::fabs(Mw - Tv * L * t) * s.fv / s.Iw;
    // The shear used in the equivalent stress adds the resultant shear to the magnitude of the
    // torsion stress.
    p.tau = std::sqrt(p.tv * p.tv + p.tw * p.tw) + std::fabs(p.tt);
    return p;
}

void Poutre3D::ContElem(std::int64_t e, std::vector<double>& r)
{
    Section s{};
    if (!effortsElement(e, r, s))
        return;
    const double L = r[12];
    // The largest bending stress of the eleven tenths of the element.
    const ContraintesPoint p = contraintesPoint(r, s, 0);
    double sB = 0, tB = 0, t = 0;
    // The eleven points are t = 0, 0.1, ..., 1. Because t accumulates 0.1, the last point lands at
    // 1 only up to rounding. Only a strictly larger sv + sw moves tB.
    for (int k = 0; k <= 10; ++k) {
        const ContraintesPoint q = contraintesPoint(r, s, t);
        const double b = q.sv + q.sw;
        if (b > sB) {
            sB = b;
            tB = t;
        }
        t = t + 0.1;
    }
    r[0] = p.sN;
    r[1] = p.tv;
    r[2] = p.tw;
    r[3] = p.tt;
    r[4] = sB;
    r[5] = L;
    r[6] = tB * L;
    // von Mises takes |sN| plus the largest bending stress as its normal stress and tau as its
    // shear.
    r[7] = VonMises(std::fabs(p.sN) + sB, 0, 0, 0, p.tau, 0);
}

// Same as ContElem, but at the single relative abscissa x with no search; r[6] is x L.
void Poutre3D::ContElemX(std::int64_t e, std::vector<double>& r, double x)
{
    Section s{};
    if (!effortsElement(e, r, s))
        return;
    const double L = r[12];
    const ContraintesPoint p = contraintesPoint(r, s, x);
    r[0] = p.sN;
    r[1] = p.tv;
    r[2] = p.tw;
    r[3] = p.tt;
    r[4] = p.sv + p.sw;
    r[5] = L;
    r[6] = L * x;
    r[7] = VonMises((std::fabs(p.sN) + p.sv) + p.sw, 0, 0, 0, p.tau, 0);
}

void Poutre3D::ContElemU(std::int64_t m, std::vector<double>& r)
{
    const DecoupePoutre::Elements el = DecoupePoutre::ElementsMembre(*this, kDisposition, m);
    // A member with no working element, added since the last solve, yields zeros.
    if (el.nombre == 0) {
        zero(r);
        return;
    }
    if (el.nombre == 1) {
        ContElem(el.premier, r);
        return;
    }
    double b[5] = {0, 0, 0, 0, 0};
    double b6 = 0, b7 = 0, s = 0;
    // A split member always has ten consecutive working elements. Entries 0 to 4 keep the signed
    // value of largest magnitude, and entry 7 keeps the largest von Mises.
    for (std::int64_t e = el.premier; e <= el.premier + 9; ++e) {
        ContElem(e, r);
        for (std::size_t k = 0; k <= 3; ++k)
            if (std::fabs(r[k]) > std::fabs(b[k]))
                b[k] = r[k];
        if (std::fabs(r[4]) > std::fabs(b[4])) {
            b[4] = r[4];
            // The position along the member is the summed length of the earlier elements plus the
            // position within this one: with lengths of 100, a peak 30 into the fourth element
            // gives 330.
            b6 = r[6] + s;
        }
        if (std::fabs(r[7]) > std::fabs(b7))
            b7 = r[7];
        s = s + r[5];
    }
    std::copy(b, b + 5, r.begin());
    // No single length applies to a whole split member, so entry 5 is 0.
    r[5] = 0;
    r[6] = b6;
    r[7] = b7;
}

// ---- result tables ---------------------------------------------------------------------

void Poutre3D::Contraintes()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t w = OutilsTables::LargeurValeur();
    const std::string suffixe = OutilsTables::UniteContrainte(*this);
    cArray& t = *cResult;
    // One row per member, kind 12. Headings cover columns 0 to 5, and the member values fill
    // columns 1 to 5.
    t.iArray(NELTu, 5);
    t.quoi = 12;
    OutilsTables::Entete(t, 0, Module1::Titre35(), 80, Module1::MadeFormatCol(E, 0));
    OutilsTables::Entete(t, 1, Module1::Titre36() + suffixe, std::max<std::int64_t>(125, w),
                         Module1::MadeFormatCol(E, D));
    OutilsTables::Entete(t, 2, Module1::Titre37() + suffixe, std::max<std::int64_t>(125, w),
                         Module1::MadeFormatCol(E, D));
    OutilsTables::Entete(t, 3, Module1::Titre38() + suffixe, std::max<std::int64_t>(125, w),
                         Module1::MadeFormatCol(E, D));
    OutilsTables::Entete(t, 4, Module1::Titre39() + suffixe, std::max<std::int64_t>(140, w),
                         Module1::MadeFormatCol(E, D));
    OutilsTables::Entete(t, 5, "von Mises" + suffixe, 125, Module1::MadeFormatCol(E, D));
    for (std::int64_t i = 1; i <= NELTu; ++i) {
        // TorCont is reused as the buffer for each member's result.
        ContElemU(i, TorCont);
        const std::vector<double>& T = TorCont;
        t.PutFast(i, 1, T[0]);
        // The two shear stresses are combined into one resultant.
        t.PutFast(i, 2, std::sqrt(T[1] * T[1] + T[2] * T[2]));
        t.PutFast(i, 3, T[3]);
        t.PutFast(i, 4, T[4]);
        t.PutFast(i, 5, T[7]);
    }
}

void Poutre3D::entetesReactions(cArray& t)
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t w = OutilsTables::LargeurValeur();
    const std::string& F = UniteF;
    const std::string& L = UniteLg;
    const char* const forces[] = {"Rx [", "Ry [", "Rz ["};
    const char* const moments[] = {"RMx [", "RMy [", "RMz ["};
    // Force columns 2 to 4 are in F with decimals; moment columns 5 to 7 are in F.L as whole
    // numbers.
    for (std::int64_t c = 0; c < 3; ++c) {
        OutilsTables::Entete(t, c + 2, forces[c] + F + "]", std::max<std::int64_t>(80, w),
                             Module1::MadeFormatCol(E, D));
        OutilsTables::Entete(t, c + 5, moments[c] + F + "." + L + "]", std::max<std::int64_t>(100, w),
                             Module1::MadeFormatCol(E + 4, 0));
    }
}
