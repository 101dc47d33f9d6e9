// The plane frame problem: tables, example, working model, stiffness, checks,
// end values, stresses and result tables.
#include "elements/Poutre2D.h"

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

constexpr std::int64_t kDdlElement = 6; // NNEL x NDLN

std::int64_t idx(double x) { return IndexConv::toIndex(x); }

double lire(const matrice& t, std::int64_t i, std::int64_t j)
{
    return t.inside(i, j) ? t.GetFast(i, j) : 0.0;
}

std::string fmt(std::int64_t n, std::int64_t d) { return Module1::MadeFormatCol(n, d); }

} // namespace

const DecoupePoutre::Disposition Poutre2D::kDisposition{
    /*ndim*/ 2, /*ndln*/ 3, /*colNoeud*/ 3, /*colLien*/ 8, /*colSection*/ 4, /*colDensite*/ 7};

// ---- set-up ---------------------------------------------------------------------

void Poutre2D::iElemFin()
{
    iElemFin0();
    TypePb = 22;
    TitrePb = Module1::TitrePb22();
    NDIM = 2;
    NNEL = 2;
    NDLN = 3;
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
    cCONECu = OutilsTables::Table(NELTu, NNEL + 6, 2, true);
    const double membre[] = {1, 2, 200000, 400, 13333, 10, Densite, 0};
    for (std::int64_t c = 1; c <= 8; ++c)
        cCONECu->Put(1, c, membre[c - 1]);
    cCONEC = std::make_shared<cArray>();
    cFEXTu = OutilsTables::Table(NFEXTu, NDLN + 1, 3, true);
    cFEXTu->Put(1, 1, 2);
    cFEXTu->Put(1, 3, -100);
    cFEXT = std::make_shared<cArray>();
    cFREPu = OutilsTables::Table(NFREPu, NDLN + 1, 5, true);
    cREACu = OutilsTables::Table(NREACu, NDLN + 1, 4, true);
    for (std::int64_t c = 1; c <= 4; ++c)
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

void Poutre2D::InitEntete()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t W = (E + D + 2) * 7;
    const std::string& F = Module1::PrefUniteF;
    const std::string& Lg = Module1::PrefUniteLg;
    auto large = [W](std::int64_t m) { return std::max(m, W); };

    TitrePb = Module1::TitrePb22();

    cArray& n = *cCORGu;
    DecoupePoutre::Entete(n, 0, Module1::Titre17(), 80, fmt(E, 0));
    DecoupePoutre::Entete(n, 1, "x [" + Lg + "]", large(80), fmt(E, D));
    DecoupePoutre::Entete(n, 2, "y [" + Lg + "]", large(80), fmt(E, D));
    DecoupePoutre::Entete(n, 3, "N° noeud cCORG", 0, fmt(E, 0));

    cArray& m = *cCONECu;
    DecoupePoutre::Entete(m, 0, Module1::Titre18(), 80, fmt(E, 0));
    DecoupePoutre::Entete(m, 1, Module1::Titre22(), 80, fmt(E + 4, 0));
    DecoupePoutre::Entete(m, 2, Module1::Titre23(), 80, fmt(E + 4, 0));
    DecoupePoutre::Entete(m, 3, "Young [" + F + "/" + Lg + "2]", large(110), fmt(E + 4, 0));
    DecoupePoutre::Entete(m, 4, Module1::Titre66() + " [" + Lg + "2]", large(105), fmt(E, D));
    DecoupePoutre::Entete(m, 5, Module1::Titre71() + " [" + Lg + "4]", large(110), fmt(E + 4, D));
    DecoupePoutre::Entete(m, 6, Module1::Titre73() + " [" + Lg + "]", large(115), fmt(E, D));
    DecoupePoutre::Entete(m, 7, Module1::Titre14(), large(80), fmt(E, D));
    DecoupePoutre::Entete(m, 8, "1er elem", 0, fmt(E + 4, 0));

    cArray& f = *cFEXTu;
    DecoupePoutre::Entete(f, 0, Module1::Titre19(), 80, fmt(E, 0));
    DecoupePoutre::Entete(f, 1, Module1::Titre219(), 80, fmt(E + 4, 0));
    DecoupePoutre::Entete(f, 2, "Fx [" + F + "]", large(80), fmt(E, D));
    DecoupePoutre::Entete(f, 3, "Fy [" + F + "]", large(80), fmt(E, D));
    DecoupePoutre::Entete(f, 4, "Mz [" + F + "." + Lg + "]", std::max<std::int64_t>(80, W + 4),
                          fmt(E + 4, D));

    cArray& q = *cFREPu;
    DecoupePoutre::Entete(q, 0, Module1::Titre78(), 80, fmt(E, 0));
    DecoupePoutre::Entete(q, 1, Module1::Titre18(), 80, fmt(E + 4, 0));
    DecoupePoutre::Entete(q, 2, "Fx [" + F + "/" + Lg + "]", large(80), fmt(E, D));
    DecoupePoutre::Entete(q, 3, "Fy [" + F + "/" + Lg + "]", large(80), fmt(E, D));
    q.bEditable = true;
    q.quoi = 5;

    cArray& r = *cREACu;
    DecoupePoutre::Entete(r, 0, Module1::Titre20(), 80, fmt(E, 0));
    DecoupePoutre::Entete(r, 1, Module1::Titre219(), 80, fmt(E + 4, 0));
    DecoupePoutre::Entete(r, 2, "Rx", 40, fmt(E + 4, 0));
    DecoupePoutre::Entete(r, 3, "Ry", 40, fmt(E + 4, 0));
    DecoupePoutre::Entete(r, 4, "RMz", 40, fmt(E + 4, 0));
}

void Poutre2D::GetFrom(BinaryReader& in)
{
    in.seek(0);
    GetFrom0(in);
    InitEntete();
}

// ---- working model ------------------------------------------------------------------

bool Poutre2D::DimMatCalcul()
{
    DecoupePoutre::ViderLiens(*this, kDisposition);
    constDonnees();
    tailleMatricesElement();
    return DimSysteme();
}

void Poutre2D::constDonnees()
{
    DecoupePoutre::ViderTables(*this, kDisposition);
    DecoupePoutre::MarquerCharges(*this, kDisposition);
    const bool poids = (Pesanteur == 1);
    for (std::int64_t j = 1; j <= NELTu; ++j) {
        const std::int64_t ligne = DecoupePoutre::LigneCharge(*this, kDisposition, j);
        if (poids || ligne != 0) {
            const double qx = ligne != 0 ? lire(*cFREPu, ligne, 2) : 0.0;
            const double qy = ligne != 0 ? lire(*cFREPu, ligne, 3) : 0.0;
            ConstElemDecomp(j, qx, qy, poids);
        } else {
            ConstElem(j);
        }
    }
    ConstFext();
    ConstReac();
}

void Poutre2D::ConstElem(std::int64_t j)
{
    DecoupePoutre::ConstElem(*this, kDisposition, j);
}

void Poutre2D::ConstElemDecomp(std::int64_t j, double qx, double qy, bool poids)
{
    const double q[] = {qx, qy};
    DecoupePoutre::ConstElemDecomp(*this, kDisposition, j, q, poids);
}

void Poutre2D::ConstFext()
{
    for (std::int64_t i = 1; i <= NFEXTu; ++i) {
        const std::int64_t n = idx(lire(*cFEXTu, i, 1));
        AddFext(DecoupePoutre::LienNoeud(*this, kDisposition, n), lire(*cFEXTu, i, 2),
                lire(*cFEXTu, i, 3), lire(*cFEXTu, i, 4));
    }
}

void Poutre2D::ConstReac()
{
    for (std::int64_t i = 1; i <= NREACu; ++i) {
        const std::int64_t n = idx(lire(*cREACu, i, 1));
        AddReac(DecoupePoutre::LienNoeud(*this, kDisposition, n), idx(lire(*cREACu, i, 2)),
                idx(lire(*cREACu, i, 3)), idx(lire(*cREACu, i, 4)));
    }
}

void Poutre2D::AddFext(std::int64_t n, double fx, double fy, double mz)
{
    const double f[] = {fx, fy, mz};
    DecoupePoutre::AddFext(*this, kDisposition, n, f);
}

void Poutre2D::AddReac(std::int64_t n, std::int64_t rx, std::int64_t ry, std::int64_t rz)
{
    const double flags[] = {static_cast<double>(rx), static_cast<double>(ry),
                            static_cast<double>(rz)};
    DecoupePoutre::AddReac(*this, kDisposition, n, flags);
}

bool Poutre2D::ElementsCalculables()
{
    // A member without two distinct nodes or without length has no stiffness:
    // never solve with one, whether the data checks are on or not.
    return DecoupePoutre::MembresCalculables(*this, kDisposition);
}

void Poutre2D::tailleMatricesElement()
{
    DecoupePoutre::Taille(cVKE, kDdlElement, kDdlElement);
    DecoupePoutre::Taille(cB, kDdlElement, kDdlElement);
    DecoupePoutre::Taille(cBT, kDdlElement, kDdlElement);
    DecoupePoutre::Taille(cVEE, kDdlElement, 1);
}

// ---- checks ---------------------------------------------------------------------------

bool Poutre2D::VerifDDL()
{
    std::int64_t nb = 0;
    for (std::int64_t i = 1; i <= NREACu; ++i)
        for (std::int64_t j = 2; j <= NDLN + 1; ++j) {
            const double s = static_cast<double>(nb) + lire(*cREACu, i, j);
            if (std::isfinite(s))
                nb = idx(s);
        }
    if (nb + 3 * NELTu < 3 * NNTu) {
        Module1::MessageErreur(Module1::erreur09());
        return false;
    }
    return true;
}

bool Poutre2D::VerifCarac()
{
    for (std::int64_t i = 1; i <= NELTu; ++i) {
        bool bon = true;
        for (std::int64_t c = 3; c <= 6; ++c)
            if (lire(*cCONECu, i, c) == 0)
                bon = false;
        if (!bon) {
            Module1::MessageErreur1(Module1::erreur16(), i);
            return false;
        }
    }
    return true;
}

// ---- stiffness -------------------------------------------------------------------------

void Poutre2D::CalculKe(std::int64_t e)
{
    tailleMatricesElement();
    std::int64_t p = 0, q = 0;
    if (!DecoupePoutre::NoeudsElement(*this, e, p, q)) {
        cVKE->Zero();
        return;
    }
    const double dx = lire(*cCORG, q, 1) - lire(*cCORG, p, 1);
    const double dy = lire(*cCORG, q, 2) - lire(*cCORG, p, 2);
    const double L = std::sqrt(dx * dx + dy * dy);
    ConstKe(e, L);
    ConstB(dy / L, dx / L);
    matrice T;
    T.imatrice(kDdlElement, kDdlElement);
    T.Multiplication(*cVKE, *cB);
    cVKE->Multiplication(*cBT, T);
}

void Poutre2D::ConstKe(std::int64_t e, double L)
{
    tailleMatricesElement();
    const std::int64_t m = idx(lire(*cCONEC, e, 3));
    const double E = lire(*cCONECu, m, 3);
    const double A = lire(*cCONECu, m, 4);
    const double I = lire(*cCONECu, m, 5);
    matrice& k = *cVKE;
    k.Zero();
    const double a = E * A / L;
    const double b = 12 * E * I / (L * L * L);
    const double c = 6 * E * I / (L * L);
    const double d = 2 * E * I / L;
    const double valeurs[6][6] = {
        {a, 0, 0, -a, 0, 0},
        {0, b, c, 0, -b, c},
        {0, c, 2 * d, 0, -c, d},
        {-a, 0, 0, a, 0, 0},
        {0, -b, -c, 0, b, -c},
        {0, c, d, 0, -c, 2 * d},
    };
    for (std::int64_t i = 1; i <= kDdlElement; ++i)
        for (std::int64_t j = 1; j <= kDdlElement; ++j)
            k.PutFast(i, j, valeurs[i - 1][j - 1]);
}

void Poutre2D::ConstB(double s, double c)
{
    tailleMatricesElement();
    cB->Zero();
    cBT->Zero();
    for (std::int64_t n = 0; n <= 3; n += 3) {
        cB->PutFast(n + 1, n + 1, c);
        cB->PutFast(n + 1, n + 2, s);
        cB->PutFast(n + 2, n + 1, -s);
        cB->PutFast(n + 2, n + 2, c);
        cB->PutFast(n + 3, n + 3, 1);
    }
    cBT->Copie(*cB);
    cBT->Transpose();
}

// ---- end values and stresses ------------------------------------------------------------

void Poutre2D::zero(std::vector<double>& r)
{
    DecoupePoutre::Assurer(r, kResultSize);
    std::fill(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(kResultSize), 0.0);
}

double Poutre2D::FindDeplacementU(std::int64_t n, std::int64_t j)
{
    return DecoupePoutre::DeplacementU(*this, kDisposition, n, j);
}

void Poutre2D::DpltElem(std::int64_t e, std::vector<double>& r)
{
    DecoupePoutre::Assurer(r, kResultSize);
    tailleMatricesElement();
    std::int64_t p = 0, q = 0;
    if (!DecoupePoutre::NoeudsElement(*this, e, p, q)) {
        zero(r);
        return;
    }
    std::int64_t ligne = 1;
    for (std::int64_t noeud : {p, q})
        for (std::int64_t j = 1; j <= 3; ++j)
            cVEE->PutFast(ligne++, 1, DecoupePoutre::DeplacementNoeud(*this, noeud, j));
    const double x1 = lire(*cCORG, p, 1), y1 = lire(*cCORG, p, 2);
    const double x2 = lire(*cCORG, q, 1), y2 = lire(*cCORG, q, 2);
    const double L = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    ConstB((y2 - y1) / L, (x2 - x1) / L);
    matrice W;
    W.imatrice(kDdlElement, 1);
    W.Multiplication(*cB, *cVEE);
    for (std::int64_t i = 0; i < kDdlElement; ++i)
        r[static_cast<std::size_t>(i)] = W.GetFast(i + 1, 1);
    r[6] = L;
    r[7] = x1;
    r[8] = y1;
    r[9] = x2;
    r[10] = y2;
}

void Poutre2D::EffortElem(std::int64_t e, std::vector<double>& r)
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
    ConstKe(e, r[6]);
    matrice F;
    F.imatrice(kDdlElement, 1);
    F.Multiplication(*cVKE, *cVEE);
    for (std::int64_t i = 0; i < kDdlElement; ++i)
        r[static_cast<std::size_t>(i)] = F.GetFast(i + 1, 1);
}

bool Poutre2D::effortsElement(std::int64_t e, std::vector<double>& r, double& A, double& I,
                              double& v)
{
    std::int64_t p = 0, q = 0;
    if (!DecoupePoutre::NoeudsElement(*this, e, p, q)) {
        zero(r);
        return false;
    }
    const std::int64_t m = idx(lire(*cCONEC, e, 3));
    A = lire(*cCONECu, m, 4);
    I = lire(*cCONECu, m, 5);
    v = lire(*cCONECu, m, 6);
    DpltElem(e, r);
    EffortElem(e, r);
    return true;
}

void Poutre2D::ContElem(std::int64_t e, std::vector<double>& r)
{
    double A = 0, I = 0, v = 0;
    if (!effortsElement(e, r, A, I, v))
        return;
    const double L = r[6];
    const double N1 = r[0], T1 = r[1], M1 = r[2];
    const double sN = -N1 / A;
    const double tau = std::fabs(T1 / A);
    double sB = 0;
    double x = 0;
    for (int k = 0; k < 11; ++k) {
        const double s = std::fabs((M1 - T1 * L * x) * v / I);
        if (s > sB)
            sB = s;
        x = x + 0.1;
    }
    r[0] = sN;
    r[1] = tau;
    r[3] = sB;
    r[5] = L;
    r[7] = VonMises(std::fabs(sN) + sB, 0, 0, 0, tau, 0);
}

void Poutre2D::ContElemX(std::int64_t e, std::vector<double>& r, double x)
{
    double A = 0, I = 0, v = 0;
    if (!effortsElement(e, r, A, I, v))
        return;
    const double L = r[6];
    const double N1 = r[0], T1 = r[1], M1 = r[2];
    const double sN = -N1 / A;
    const double tau = std::fabs(T1 / A);
    const double sB = std::fabs((M1 - T1 * L * x) * v / I);
    r[0] = sN;
    r[1] = tau;
    r[3] = sB;
    r[5] = L;
    r[7] = VonMises(std::fabs(sN) + sB, 0, 0, 0, tau, 0);
}

void Poutre2D::DpltElemU(std::int64_t m, std::vector<double>& r)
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
    const double u1 = r[0], v1 = r[1], t1 = r[2];
    const double x1 = r[7], y1 = r[8];
    DpltElem(el.premier + 9, r);
    r[0] = u1;
    r[1] = v1;
    r[2] = t1;
    r[6] = std::sqrt((r[9] - x1) * (r[9] - x1) + (r[10] - y1) * (r[10] - y1));
}

void Poutre2D::EffortElemU(std::int64_t m, std::vector<double>& r)
{
    const DecoupePoutre::Elements el = DecoupePoutre::ElementsMembre(*this, kDisposition, m);
    if (el.nombre == 0) {
        zero(r);
        return;
    }
    if (el.nombre == 1) {
        EffortElem(el.premier, r);
        return;
    }
    DpltElem(el.premier, r);
    EffortElem(el.premier, r);
    const double n1 = r[0], t1 = r[1], m1 = r[2];
    DpltElem(el.premier + 9, r);
    EffortElem(el.premier + 9, r);
    r[0] = n1;
    r[1] = t1;
    r[2] = m1;
}

void Poutre2D::ContElemU(std::int64_t m, std::vector<double>& r)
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
    double b0 = 0, b1 = 0, b3 = 0, b7 = 0, a = 0, s = 0;
    for (std::int64_t i = el.premier; i <= el.premier + 9; ++i) {
        ContElem(i, r);
        if (std::fabs(r[0]) > std::fabs(b0))
            b0 = r[0];
        if (std::fabs(r[1]) > std::fabs(b1))
            b1 = r[1];
        if (std::fabs(r[3]) > std::fabs(b3)) {
            b3 = r[3];
            a = r[6] + s;
        }
        if (std::fabs(r[7]) > std::fabs(b7))
            b7 = r[7];
        s = s + r[5];
    }
    r[0] = b0;
    r[1] = b1;
    r[3] = b3;
    r[6] = a;
    r[7] = b7;
}

double Poutre2D::ContrainteMax()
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

void Poutre2D::Deplacements()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t w = std::max<std::int64_t>(80, (E + D + 2) * 7);
    const std::string& Lg = Module1::PrefUniteLg;
    cArray& t = *cResult;
    t.iArray(NNTu, 3);
    t.quoi = 11;
    DecoupePoutre::Entete(t, 0, Module1::Titre21(), 80, fmt(E, 0));
    DecoupePoutre::Entete(t, 1, "dx [" + Lg + "]", w, fmt(E, D));
    DecoupePoutre::Entete(t, 2, "dy [" + Lg + "]", w, fmt(E, D));
    DecoupePoutre::Entete(t, 3, "dMz", w, fmt(E, D));
    for (std::int64_t i = 1; i <= NNTu; ++i)
        for (std::int64_t j = 1; j <= 3; ++j)
            t.PutFast(i, j, FindDeplacementU(i, j));
}

void Poutre2D::Contraintes()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t w = (E + D + 2) * 7;
    const std::string suffixe = " [" + Module1::PrefUniteF + "/" + Module1::PrefUniteLg + "2]";
    cArray& t = *cResult;
    t.iArray(NELTu, 4);
    t.quoi = 12;
    DecoupePoutre::Entete(t, 0, Module1::Titre35(), 80, fmt(E, 0));
    DecoupePoutre::Entete(t, 1, Module1::Titre36() + suffixe, std::max<std::int64_t>(125, w),
                          fmt(E, D));
    DecoupePoutre::Entete(t, 2, Module1::Titre37() + suffixe, std::max<std::int64_t>(130, w),
                          fmt(E, D));
    DecoupePoutre::Entete(t, 3, Module1::Titre39() + suffixe, std::max<std::int64_t>(145, w),
                          fmt(E, D));
    DecoupePoutre::Entete(t, 4, "von Mises" + suffixe, std::max<std::int64_t>(135, w), fmt(E, D));
    for (std::int64_t i = 1; i <= NELTu; ++i) {
        ContElemU(i, TorCont);
        t.PutFast(i, 1, TorCont[0]);
        t.PutFast(i, 2, TorCont[1]);
        t.PutFast(i, 3, TorCont[3]);
        t.PutFast(i, 4, TorCont[7]);
    }
}

void Poutre2D::Reactions()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t w = std::max<std::int64_t>(80, (E + D + 2) * 7);
    const std::string& F = Module1::PrefUniteF;
    cArray& t = *cResult;
    t.iArray(NREACu, 4);
    t.quoi = 13;
    DecoupePoutre::Entete(t, 0, Module1::Titre20(), 80, fmt(E, 0));
    DecoupePoutre::Entete(t, 1, Module1::Titre219(), 80, fmt(E + 4, 0));
    DecoupePoutre::Entete(t, 2, "Rx [" + F + "]", w, fmt(E, D));
    DecoupePoutre::Entete(t, 3, "Ry [" + F + "]", w, fmt(E, D));
    DecoupePoutre::Entete(t, 4, "Rz [" + F + "." + Module1::PrefUniteLg + "]", w, fmt(E + 4, D));
    for (std::int64_t i = 1; i <= NREACu; ++i) {
        const std::int64_t u = idx(lire(*cREACu, i, 1));
        t.PutFast(i, 1, static_cast<double>(u));
        const std::int64_t n = DecoupePoutre::LienNoeud(*this, kDisposition, u);
        for (std::int64_t j = 1; j <= 3; ++j)
            t.PutFast(i, j + 1, DecoupePoutre::Reaction(*this, n, j));
    }
}
