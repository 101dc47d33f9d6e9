// The space frame problem: tables, example, working model, local axes,
// stiffness, checks, end values, stresses and result tables.
#include "elements/Poutre3D.h"

#include "common/Module1.h"
#include "elements/OutilsTables.h"
#include "model/BinaryReader.h"
#include "model/IndexConv.h"
#include "model/cArray.h"
#include "model/matrice.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr std::int64_t kDdlElement = 12; // NNEL x NDLN

std::int64_t idx(double x) { return IndexConv::toIndex(x); }

double lire(const matrice& t, std::int64_t i, std::int64_t j)
{
    return t.inside(i, j) ? t.GetFast(i, j) : 0.0;
}

std::string fmt(std::int64_t n, std::int64_t d) { return Module1::MadeFormatCol(n, d); }

bool nul(double x) { return Module1::isDbleProche(x, 0); }

} // namespace

const DecoupePoutre::Disposition Poutre3D::kDisposition{
    /*ndim*/ 3, /*ndln*/ 6, /*colNoeud*/ 4, /*colLien*/ 12, /*colSection*/ 5, /*colDensite*/ 11};

// ---- set-up ---------------------------------------------------------------------

void Poutre3D::iElemFin()
{
    iElemFin0();
    TypePb = 23;
    TitrePb = Module1::TitrePb23();
    NDIM = 3;
    NNEL = 2;
    NDLN = 6;
    NNTu = 2;
    NELTu = 1;
    NFEXTu = 1;
    NFREPu = 0;
    NREACu = 1;
    Young = 1;
    section = 1;
    Densite = 7.8;
    fibreexty = 1;
    fibreextz = 0;
    trans = 0;
    poisson = 0.2;
    inertiex = 0;
    inertiey = 0;
    inertiez = 1;
    Pesanteur = 0;

    cCORP = OutilsTables::Table(0, NDIM, 6, true);
    cCORGu = OutilsTables::Table(NNTu, NDIM + 1, 1, true);
    cCORGu->Put(2, 1, 1000);
    cCORG = std::make_shared<cArray>();
    cCONECu = OutilsTables::Table(NELTu, NNEL + 11, 2, true);
    const double membre[] = {1, 2, 200000, 80000, 400, 13333, 13333, 14, 10, 10, Densite, 0, 0};
    for (std::int64_t c = 1; c <= 13; ++c)
        cCONECu->Put(1, c, membre[c - 1]);
    cCONEC = std::make_shared<cArray>();
    cFEXTu = OutilsTables::Table(NFEXTu, NDLN + 1, 3, true);
    cFEXTu->Put(1, 1, 2);
    cFEXTu->Put(1, 3, -10);
    cFEXTu->Put(1, 4, -10);
    cFEXT = std::make_shared<cArray>();
    cFREPu = OutilsTables::Table(NFREPu, NDLN + 1, 5, true);
    cREACu = OutilsTables::Table(NREACu, NDLN + 1, 4, true);
    for (std::int64_t c = 1; c <= 7; ++c)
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
    cVEE = OutilsTables::Matrice(NNEL * NDLN, 1);

    InitEntete();
}

void Poutre3D::InitEntete()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t W = (E + D + 2) * 7;
    const std::string& F = Module1::PrefUniteF;
    const std::string& L = Module1::PrefUniteLg;
    auto large = [W](std::int64_t m) { return std::max(m, W); };
    const auto Entete = &DecoupePoutre::Entete;

    TitrePb = Module1::TitrePb23();

    cArray& n = *cCORGu;
    Entete(n, 0, Module1::Titre17(), 80, fmt(E, 0));
    Entete(n, 1, "x [" + L + "]", large(80), fmt(E, D));
    Entete(n, 2, "y [" + L + "]", large(80), fmt(E, D));
    Entete(n, 3, "z [" + L + "]", large(80), fmt(E, D));
    Entete(n, 4, "N° noeud cCORG", 0, fmt(E, 0));

    cArray& m = *cCONECu;
    const std::string module = " [" + F + "/" + L + "2]";
    Entete(m, 0, Module1::Titre18(), 80, fmt(E, 0));
    Entete(m, 1, Module1::Titre22(), 80, fmt(E + 4, 0));
    Entete(m, 2, Module1::Titre23(), 80, fmt(E + 4, 0));
    Entete(m, 3, "Young" + module, large(120), fmt(E + 4, 0));
    Entete(m, 4, Module1::Titre67() + module, large(130), fmt(E + 4, 0));
    Entete(m, 5, Module1::Titre66() + " [" + L + "2]", large(100), fmt(E, D));
    Entete(m, 6, Module1::Titre70() + " [" + L + "4]", large(115), fmt(E + 4, D));
    Entete(m, 7, Module1::Titre71() + " [" + L + "4]", large(115), fmt(E + 4, D));
    Entete(m, 8, Module1::Titre72() + " [" + L + "]", large(110), fmt(E, D));
    Entete(m, 9, Module1::Titre73() + " [" + L + "]", large(110), fmt(E, D));
    Entete(m, 10, Module1::Titre74() + " [" + L + "]", large(110), fmt(E, D));
    Entete(m, 11, Module1::Titre14(), large(80), fmt(E, D));
    Entete(m, 12, "1er elem", 0, fmt(E + 4, 0));

    cArray& f = *cFEXTu;
    Entete(f, 0, Module1::Titre19(), 80, fmt(E, 0));
    Entete(f, 1, Module1::Titre219(), 80, fmt(E + 4, 0));
    Entete(f, 2, "Fx [" + F + "]", large(80), fmt(E, D));
    Entete(f, 3, "Fy [" + F + "]", large(80), fmt(E, D));
    Entete(f, 4, "Fz [" + F + "]", large(80), fmt(E, D));
    Entete(f, 5, "Mx", large(80), fmt(E + 4, D));
    Entete(f, 6, "My", large(80), fmt(E + 4, D));
    Entete(f, 7, "Mz", large(80), fmt(E + 4, D));

    cArray& q = *cFREPu;
    Entete(q, 0, Module1::Titre78(), 80, fmt(E, 0));
    Entete(q, 1, Module1::Titre18(), 80, fmt(E + 4, 0));
    Entete(q, 2, "Fx [" + F + "/" + L + "]", large(80), fmt(E, D));
    Entete(q, 3, "Fy [" + F + "/" + L + "]", large(80), fmt(E, D));
    Entete(q, 4, "Fz [" + F + "/" + L + "]", large(80), fmt(E, D));
    q.bEditable = true;
    q.quoi = 5;

    cArray& r = *cREACu;
    Entete(r, 0, Module1::Titre20(), 80, fmt(E, 0));
    Entete(r, 1, Module1::Titre219(), 80, fmt(E + 4, 0));
    const char* const flags[] = {"Rx", "Ry", "Rz", "RMx", "RMy", "RMz"};
    for (std::int64_t c = 0; c < 6; ++c)
        Entete(r, c + 2, flags[c], large(40), fmt(E, 0));
}

void Poutre3D::GetFrom(BinaryReader& in)
{
    in.seek(0);
    GetFrom0(in);
    InitEntete();
}

// ---- working model ------------------------------------------------------------------

bool Poutre3D::DimMatCalcul()
{
    DecoupePoutre::ViderLiens(*this, kDisposition);
    constDonnees();
    tailleMatricesElement();
    return DimSysteme();
}

void Poutre3D::constDonnees()
{
    DecoupePoutre::ViderTables(*this, kDisposition);
    DecoupePoutre::MarquerCharges(*this, kDisposition);
    const bool poids = (Pesanteur == 1);
    for (std::int64_t j = 1; j <= NELTu; ++j) {
        const std::int64_t ligne = DecoupePoutre::LigneCharge(*this, kDisposition, j);
        if (poids || ligne != 0) {
            double q[3] = {0, 0, 0};
            if (ligne != 0)
                for (std::int64_t c = 0; c < 3; ++c)
                    q[c] = lire(*cFREPu, ligne, c + 2);
            ConstElemDecomp(j, q[0], q[1], q[2], poids);
        } else {
            ConstElem(j);
        }
    }
    ConstFext();
    ConstReac();
}

void Poutre3D::ConstElem(std::int64_t j)
{
    DecoupePoutre::ConstElem(*this, kDisposition, j);
}

void Poutre3D::ConstElemDecomp(std::int64_t j, double qx, double qy, double qz, bool poids)
{
    const double q[] = {qx, qy, qz};
    DecoupePoutre::ConstElemDecomp(*this, kDisposition, j, q, poids);
}

void Poutre3D::AddFext(std::int64_t n, double fx, double fy, double fz, double mx, double my,
                       double mz)
{
    const double f[] = {fx, fy, fz, mx, my, mz};
    DecoupePoutre::AddFext(*this, kDisposition, n, f);
}

void Poutre3D::AddReac(std::int64_t n, double rx, double ry, double rz, double rmx, double rmy,
                       double rmz)
{
    const double flags[] = {rx, ry, rz, rmx, rmy, rmz};
    DecoupePoutre::AddReac(*this, kDisposition, n, flags);
}

void Poutre3D::ConstFext()
{
    const cArray& t = *cFEXTu;
    for (std::int64_t i = 1; i <= NFEXTu; ++i)
        AddFext(DecoupePoutre::LienNoeud(*this, kDisposition, idx(lire(t, i, 1))), lire(t, i, 2),
                lire(t, i, 3), lire(t, i, 4), lire(t, i, 5), lire(t, i, 6), lire(t, i, 7));
}

void Poutre3D::ConstReac()
{
    const cArray& t = *cREACu;
    for (std::int64_t i = 1; i <= NREACu; ++i)
        AddReac(DecoupePoutre::LienNoeud(*this, kDisposition, idx(lire(t, i, 1))), lire(t, i, 2),
                lire(t, i, 3), lire(t, i, 4), lire(t, i, 5), lire(t, i, 6), lire(t, i, 7));
}

bool Poutre3D::ElementsCalculables()
{
    // A member without two distinct nodes or without length has no stiffness:
    // never solve with one, whether the data checks are on or not.
    return DecoupePoutre::MembresCalculables(*this, kDisposition);
}

void Poutre3D::tailleMatricesElement()
{
    DecoupePoutre::Taille(cVKE, kDdlElement, kDdlElement);
    DecoupePoutre::Taille(cB, kDdlElement, kDdlElement);
    DecoupePoutre::Taille(cBT, kDdlElement, kDdlElement);
    DecoupePoutre::Taille(cVEE, kDdlElement, 1);
}

// ---- checks ---------------------------------------------------------------------------

bool Poutre3D::VerifDDL()
{
    std::int64_t nb = 0;
    for (std::int64_t i = 1; i <= NREACu; ++i)
        for (std::int64_t j = 2; j <= 7; ++j) {
            const double s = static_cast<double>(nb) + lire(*cREACu, i, j);
            if (std::isfinite(s))
                nb = idx(s);
        }
    if (nb + 6 * NELTu < 6 * NNTu) {
        Module1::MessageErreur(Module1::erreur09());
        return false;
    }
    return true;
}

bool Poutre3D::VerifCarac()
{
    for (std::int64_t i = 1; i <= NELTu; ++i) {
        bool bon = true;
        for (std::int64_t c = 3; c <= 10; ++c)
            if (lire(*cCONECu, i, c) == 0)
                bon = false;
        if (!bon) {
            Module1::MessageErreur1(Module1::erreur16(), i);
            return false;
        }
    }
    return true;
}

// ---- axes and stiffness -----------------------------------------------------------------

void Poutre3D::Directions(double dx, double dy, double dz, bool parDeplacement, double& sb,
                          double& cb, double& sa, double& ca)
{
    const double Lxz = std::sqrt(dx * dx + dz * dz);
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double Lxy = std::sqrt(dx * dx + dy * dy);
    sb = nul(L) || (parDeplacement && nul(Lxy)) ? 0.0 : dy / L;
    cb = nul(L) ? 1.0 : Lxz / L;
    sa = nul(Lxz) ? 0.0 : dz / Lxz;
    ca = nul(Lxz) ? 1.0 : dx / Lxz;
}

void Poutre3D::ConstB(double sb, double cb, double sa, double ca, double, double)
{
    tailleMatricesElement();
    matrice Ra, Rb;
    Ra.imatrice(kDdlElement, kDdlElement);
    Rb.imatrice(kDdlElement, kDdlElement);
    const double a[3][3] = {{ca, 0, sa}, {0, 1, 0}, {-sa, 0, ca}};
    const double b[3][3] = {{cb, sb, 0}, {-sb, cb, 0}, {0, 0, 1}};
    for (std::int64_t n = 0; n < kDdlElement; n += 3)
        for (std::int64_t i = 0; i < 3; ++i)
            for (std::int64_t j = 0; j < 3; ++j) {
                Ra.PutFast(n + i + 1, n + j + 1, a[i][j]);
                Rb.PutFast(n + i + 1, n + j + 1, b[i][j]);
            }
    cB->Zero();
    cBT->Zero();
    cB->Multiplication(Rb, Ra);
    cBT->Copie(*cB);
    cBT->Transpose();
}

void Poutre3D::ConstKe(std::int64_t e, double L)
{
    tailleMatricesElement();
    const std::int64_t m = idx(lire(*cCONEC, e, 3));
    const double E = lire(*cCONECu, m, 3);
    const double G = lire(*cCONECu, m, 4);
    const double A = lire(*cCONECu, m, 5);
    const double Iv = lire(*cCONECu, m, 6);
    const double Iw = lire(*cCONECu, m, 7);
    matrice& k = *cVKE;
    k.Zero();
    const double a = E * A / L;
    const double t = G * (Iv + Iw) / L;
    const double bw = 12 * E * Iw / (L * L * L), cw = 6 * E * Iw / (L * L);
    const double dw = 4 * E * Iw / L, ew = 2 * E * Iw / L;
    const double bv = 12 * E * Iv / (L * L * L), cv = 6 * E * Iv / (L * L);
    const double dv = 4 * E * Iv / L, ev = 2 * E * Iv / L;
    struct Coef { std::int64_t i, j; double v; };
    const Coef coefs[] = {
        {1, 1, a},    {1, 7, -a},
        {2, 2, bw},   {2, 6, cw},   {2, 8, -bw},  {2, 12, cw},
        {3, 3, bv},   {3, 5, -cv},  {3, 9, -bv},  {3, 11, -cv},
        {4, 4, t},    {4, 10, -t},
        {5, 3, -cv},  {5, 5, dv},   {5, 9, cv},   {5, 11, ev},
        {6, 2, cw},   {6, 6, dw},   {6, 8, -cw},  {6, 12, ew},
        {7, 1, -a},   {7, 7, a},
        {8, 2, -bw},  {8, 6, -cw},  {8, 8, bw},   {8, 12, -cw},
        {9, 3, -bv},  {9, 5, cv},   {9, 9, bv},   {9, 11, cv},
        {10, 4, -t},  {10, 10, t},
        {11, 3, -cv}, {11, 5, ev},  {11, 9, cv},  {11, 11, dv},
        {12, 2, cw},  {12, 6, ew},  {12, 8, -cw}, {12, 12, dw},
    };
    for (const Coef& c : coefs)
        k.PutFast(c.i, c.j, c.v);
}

void Poutre3D::CalculKe(std::int64_t e)
{
    tailleMatricesElement();
    std::int64_t p = 0, q = 0;
    if (!DecoupePoutre::NoeudsElement(*this, e, p, q)) {
        cVKE->Zero();
        return;
    }
    const double dx = lire(*cCORG, q, 1) - lire(*cCORG, p, 1);
    const double dy = lire(*cCORG, q, 2) - lire(*cCORG, p, 2);
    const double dz = lire(*cCORG, q, 3) - lire(*cCORG, p, 3);
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    double sb = 0, cb = 1, sa = 0, ca = 1;
    Directions(dx, dy, dz, false, sb, cb, sa, ca);
    ConstKe(e, L);
    ConstB(sb, cb, sa, ca, 0, 1);
    matrice T;
    T.imatrice(kDdlElement, kDdlElement);
    T.Multiplication(*cVKE, *cB);
    cVKE->Multiplication(*cBT, T);
}

// ---- end values and stresses ------------------------------------------------------------

void Poutre3D::zero(std::vector<double>& r)
{
    DecoupePoutre::Assurer(r, kResultSize);
    std::fill(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(kResultSize), 0.0);
}

double Poutre3D::FindDeplacementU(std::int64_t n, std::int64_t j)
{
    return DecoupePoutre::DeplacementU(*this, kDisposition, n, j);
}

void Poutre3D::DpltElem(std::int64_t e, std::vector<double>& r)
{
    DecoupePoutre::Assurer(r, kResultSize);
    tailleMatricesElement();
    std::int64_t p = 0, q = 0;
    if (!DecoupePoutre::NoeudsElement(*this, e, p, q)) {
        zero(r);
        return;
    }
    matrice global;
    global.imatrice(kDdlElement, 1);
    std::int64_t ligne = 1;
    for (std::int64_t noeud : {p, q})
        for (std::int64_t j = 1; j <= 6; ++j)
            global.PutFast(ligne++, 1, DecoupePoutre::DeplacementNoeud(*this, noeud, j));
    double c1[3], c2[3];
    for (std::int64_t k = 0; k < 3; ++k) {
        c1[k] = lire(*cCORG, p, k + 1);
        c2[k] = lire(*cCORG, q, k + 1);
    }
    const double dx = c2[0] - c1[0], dy = c2[1] - c1[1], dz = c2[2] - c1[2];
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    double sb = 0, cb = 1, sa = 0, ca = 1;
    Directions(dx, dy, dz, true, sb, cb, sa, ca);
    ConstB(sb, cb, sa, ca, 0, 1);
    matrice local;
    local.imatrice(kDdlElement, 1);
    local.Multiplication(*cB, global);
    for (std::int64_t i = 0; i < kDdlElement; ++i)
        r[static_cast<std::size_t>(i)] = local.GetFast(i + 1, 1);
    r[12] = L;
    for (std::size_t k = 0; k < 3; ++k) {
        r[13 + k] = c1[k];
        r[16 + k] = c2[k];
    }
}

void Poutre3D::EffortElem(std::int64_t e, std::vector<double>& r)
{
    DecoupePoutre::Assurer(r, kResultSize);
    tailleMatricesElement();
    std::int64_t p = 0, q = 0;
    if (!DecoupePoutre::NoeudsElement(*this, e, p, q)) {
        std::fill(r.begin(), r.begin() + kDdlElement, 0.0);
        return;
    }
    for (std::int64_t i = 0; i < kDdlElement; ++i)
        cVEE->PutFast(i + 1, 1, r[static_cast<std::size_t>(i)]);
    ConstKe(e, r[12]);
    matrice F;
    F.imatrice(kDdlElement, 1);
    F.Multiplication(*cVKE, *cVEE);
    for (std::int64_t i = 0; i < kDdlElement; ++i)
        r[static_cast<std::size_t>(i)] = F.GetFast(i + 1, 1);
}

bool Poutre3D::effortsElement(std::int64_t e, std::vector<double>& r, Section& s)
{
    std::int64_t p = 0, q = 0;
    if (!DecoupePoutre::NoeudsElement(*this, e, p, q)) {
        zero(r);
        return false;
    }
    const std::int64_t j = idx(lire(*cCONEC, e, 3));
    s = {lire(*cCONECu, j, 5), lire(*cCONECu, j, 6), lire(*cCONECu, j, 7),
         lire(*cCONECu, j, 8), lire(*cCONECu, j, 9), lire(*cCONECu, j, 10)};
    DpltElem(e, r);
    EffortElem(e, r);
    return true;
}

void Poutre3D::ContElem(std::int64_t e, std::vector<double>& r)
{
    Section s{};
    if (!effortsElement(e, r, s))
        return;
    const double L = r[12];
    const double N = r[0], Tv = r[1], Tw = r[2], Mt = r[3], Mv = r[4], Mw = r[5];
    const double sN = -N / s.A;
    const double tv = std::fabs(Tv / s.A);
    const double tw = std::fabs(Tw / s.A);
    const double tt = Mt * s.fu / (s.Iv + s.Iw);
    double sB = 0, tB = 0, t = 0;
    for (int k = 0; k <= 10; ++k) {
        const double b = std::fabs(Mv + Tw * L * t) * s.fw / s.Iv
                         + std::fabs(Mw - Tv * L * t) * s.fv / s.Iw;
        if (b > sB) {
            sB = b;
            tB = t;
        }
        t = t + 0.1;
    }
    const double tau = std::sqrt(tv * tv + tw * tw) + std::fabs(tt);
    r[0] = sN;
    r[1] = tv;
    r[2] = tw;
    r[3] = tt;
    r[4] = sB;
    r[5] = L;
    r[6] = tB * L;
    r[7] = VonMises(std::fabs(sN) + sB, 0, 0, 0, tau, 0);
}

void Poutre3D::ContElemX(std::int64_t e, std::vector<double>& r, double x)
{
    Section s{};
    if (!effortsElement(e, r, s))
        return;
    const double L = r[12];
    const double N = r[0], Tv = r[1], Tw = r[2], Mt = r[3], Mv = r[4], Mw = r[5];
    const double sN = -N / s.A;
    const double tv = std::fabs(Tv / s.A);
    const double tw = std::fabs(Tw / s.A);
    const double tt = Mt * s.fu / (s.Iv + s.Iw);
    const double sv = std::fabs(Mv + Tw * L * x) * s.fw / s.Iv;
    const double sw = std::fabs(Mw - Tv * L * x) * s.fv / s.Iw;
    const double tau = std::sqrt(tv * tv + tw * tw) + std::fabs(tt);
    r[0] = sN;
    r[1] = tv;
    r[2] = tw;
    r[3] = tt;
    r[4] = sv + sw;
    r[5] = L;
    r[6] = L * x;
    r[7] = VonMises((std::fabs(sN) + sv) + sw, 0, 0, 0, tau, 0);
}

void Poutre3D::DpltElemU(std::int64_t m, std::vector<double>& r)
{
    const DecoupePoutre::Elements el = DecoupePoutre::ElementsMembre(*this, kDisposition, m);
    if (el.nombre == 0) {
        zero(r);
        return;
    }
    if (el.nombre == 1) {
        DpltElem(el.premier, r);
        return;
    }
    DpltElem(el.premier, r);
    double premier[6];
    std::copy(r.begin(), r.begin() + 6, premier);
    const double x1 = r[13], y1 = r[14], z1 = r[15];
    DpltElem(el.premier + 9, r);
    std::copy(premier, premier + 6, r.begin());
    r[12] = std::sqrt((r[16] - x1) * (r[16] - x1) + (r[17] - y1) * (r[17] - y1)
                      + (r[18] - z1) * (r[18] - z1));
}

void Poutre3D::EffortElemU(std::int64_t m, std::vector<double>& r)
{
    const DecoupePoutre::Elements el = DecoupePoutre::ElementsMembre(*this, kDisposition, m);
    if (el.nombre == 0) {
        zero(r);
        return;
    }
    if (el.nombre == 1) {
        DpltElem(el.premier, r);
        EffortElem(el.premier, r);
        return;
    }
    DpltElem(el.premier, r);
    EffortElem(el.premier, r);
    double premier[6];
    std::copy(r.begin(), r.begin() + 6, premier);
    DpltElem(el.premier + 9, r);
    EffortElem(el.premier + 9, r);
    std::copy(premier, premier + 6, r.begin());
}

void Poutre3D::ContElemU(std::int64_t m, std::vector<double>& r)
{
    const DecoupePoutre::Elements el = DecoupePoutre::ElementsMembre(*this, kDisposition, m);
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
    for (std::int64_t e = el.premier; e <= el.premier + 9; ++e) {
        ContElem(e, r);
        for (std::size_t k = 0; k <= 3; ++k)
            if (std::fabs(r[k]) > std::fabs(b[k]))
                b[k] = r[k];
        if (std::fabs(r[4]) > std::fabs(b[4])) {
            b[4] = r[4];
            b6 = r[6] + s;
        }
        if (std::fabs(r[7]) > std::fabs(b7))
            b7 = r[7];
        s = s + r[5];
    }
    std::copy(b, b + 5, r.begin());
    r[5] = 0;
    r[6] = b6;
    r[7] = b7;
}

double Poutre3D::ContrainteMax()
{
    double max = 0;
    for (std::int64_t m = 1; m <= NELTu; ++m) {
        ContElemU(m, TorCont);
        if (TorCont[7] > max)
            max = TorCont[7];
    }
    return max;
}

// ---- result tables ---------------------------------------------------------------------

void Poutre3D::Deplacements()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t w = std::max<std::int64_t>(80, (E + D + 2) * 7);
    const std::string& L = Module1::PrefUniteLg;
    cArray& t = *cResult;
    t.iArray(NNTu, 6);
    t.quoi = 11;
    DecoupePoutre::Entete(t, 0, Module1::Titre21(), 80, fmt(E, 0));
    const std::string titres[] = {"dx [" + L + "]", "dy [" + L + "]", "dz [" + L + "]",
                                  "dMx", "dMy", "dMz"};
    for (std::int64_t c = 1; c <= 6; ++c)
        DecoupePoutre::Entete(t, c, titres[c - 1], w, fmt(E, D));
    for (std::int64_t i = 1; i <= NNTu; ++i)
        for (std::int64_t j = 1; j <= 6; ++j)
            t.PutFast(i, j, FindDeplacementU(i, j));
}

void Poutre3D::Contraintes()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t w = (E + D + 2) * 7;
    const std::string suffixe = " [" + Module1::PrefUniteF + "/" + Module1::PrefUniteLg + "2]";
    cArray& t = *cResult;
    t.iArray(NELTu, 5);
    t.quoi = 12;
    DecoupePoutre::Entete(t, 0, Module1::Titre35(), 80, fmt(E, 0));
    DecoupePoutre::Entete(t, 1, Module1::Titre36() + suffixe, std::max<std::int64_t>(125, w), fmt(E, D));
    DecoupePoutre::Entete(t, 2, Module1::Titre37() + suffixe, std::max<std::int64_t>(125, w), fmt(E, D));
    DecoupePoutre::Entete(t, 3, Module1::Titre38() + suffixe, std::max<std::int64_t>(125, w), fmt(E, D));
    DecoupePoutre::Entete(t, 4, Module1::Titre39() + suffixe, std::max<std::int64_t>(140, w), fmt(E, D));
    DecoupePoutre::Entete(t, 5, "von Mises" + suffixe, 125, fmt(E, D));
    for (std::int64_t i = 1; i <= NELTu; ++i) {
        ContElemU(i, TorCont);
        const std::vector<double>& T = TorCont;
        t.PutFast(i, 1, T[0]);
        t.PutFast(i, 2, std::sqrt(T[1] * T[1] + T[2] * T[2]));
        t.PutFast(i, 3, T[3]);
        t.PutFast(i, 4, T[4]);
        t.PutFast(i, 5, T[7]);
    }
}

void Poutre3D::Reactions()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t w = (E + D + 2) * 7;
    const std::string& F = Module1::PrefUniteF;
    const std::string& L = Module1::PrefUniteLg;
    cArray& t = *cResult;
    t.iArray(NREACu, 7);
    t.quoi = 13;
    DecoupePoutre::Entete(t, 0, Module1::Titre20(), 80, fmt(E, 0));
    DecoupePoutre::Entete(t, 1, Module1::Titre219(), 80, fmt(E + 4, 0));
    const char* const forces[] = {"Rx [", "Ry [", "Rz ["};
    const char* const moments[] = {"RMx [", "RMy [", "RMz ["};
    for (std::int64_t c = 0; c < 3; ++c) {
        DecoupePoutre::Entete(t, c + 2, forces[c] + F + "]", std::max<std::int64_t>(80, w), fmt(E, D));
        DecoupePoutre::Entete(t, c + 5, moments[c] + F + "." + L + "]", std::max<std::int64_t>(100, w),
                              fmt(E + 4, 0));
    }
    for (std::int64_t i = 1; i <= NREACu; ++i) {
        const std::int64_t u = idx(lire(*cREACu, i, 1));
        t.PutFast(i, 1, static_cast<double>(u));
        const std::int64_t n = DecoupePoutre::LienNoeud(*this, kDisposition, u);
        for (std::int64_t j = 1; j <= 6; ++j)
            t.PutFast(i, j + 1, DecoupePoutre::Reaction(*this, n, j));
    }
}
