// The plane frame problem: example, headings, the member stiffness and
// rotation, loads and supports into the working model, stresses.
#include "elements/Poutre2D.h"

#include "common/Module1.h"
#include "elements/OutilsTables.h"
#include "model/base/BinaryReader.h"
#include "model/base/IndexConv.h"
#include "model/base/cArray.h"
#include "model/base/matrice.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

std::int64_t idx(double x) { return IndexConv::toIndex(x); }

double lire(const matrice& t, std::int64_t i, std::int64_t j)
{
    return t.inside(i, j) ? t.GetFast(i, j) : 0.0;
}

std::string fmt(std::int64_t n, std::int64_t d) { return Module1::MadeFormatCol(n, d); }

} // namespace

const DecoupePoutre::Disposition Poutre2D::kDisposition{
    /*ndim*/ 2, /*ndln*/ 3, /*colNoeud*/ 3, /*colLien*/ 8, /*colSection*/ 4, /*colDensite*/ 7};

Poutre2D::Poutre2D()
    : Poutre(Forme{kDisposition, kResultSize, /*deplacementsDansVEE*/ true,
                   /*effortRelitDeplacements*/ false})
{
}

// ---- set-up ---------------------------------------------------------------------

void Poutre2D::iElemFin()
{
    nouvelExemple(22, Module1::TitrePb22(), {1, 2, 200000, 400, 13333, 10, kDensiteExemple, 0});
    cFEXTu->Put(1, 3, -100);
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
    entetesCommuns();

    cArray& m = *cCONECu;
    DecoupePoutre::Entete(m, 3, "Young [" + F + "/" + Lg + "2]", large(110), fmt(E + 4, 0));
    DecoupePoutre::Entete(m, 4, Module1::Titre66() + " [" + Lg + "2]", large(105), fmt(E, D));
    DecoupePoutre::Entete(m, 5, Module1::Titre71() + " [" + Lg + "4]", large(110), fmt(E + 4, D));
    DecoupePoutre::Entete(m, 6, Module1::Titre73() + " [" + Lg + "]", large(115), fmt(E, D));

    cArray& f = *cFEXTu;
    DecoupePoutre::Entete(f, 4, "Mz [" + F + "." + Lg + "]", std::max<std::int64_t>(80, W + 4),
                          fmt(E + 4, D));

    cArray& r = *cREACu;
    DecoupePoutre::Entete(r, 2, "Rx", 40, fmt(E + 4, 0));
    DecoupePoutre::Entete(r, 3, "Ry", 40, fmt(E + 4, 0));
    DecoupePoutre::Entete(r, 4, "RMz", 40, fmt(E + 4, 0));
}

// ---- working model ------------------------------------------------------------------

void Poutre2D::decouper(std::int64_t j, const double* q, bool poids)
{
    ConstElemDecomp(j, q[0], q[1], poids);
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

// ---- stiffness -------------------------------------------------------------------------

double Poutre2D::orienter(std::int64_t p, std::int64_t q, bool)
{
    const double dx = lire(*cCORG, q, 1) - lire(*cCORG, p, 1);
    const double dy = lire(*cCORG, q, 2) - lire(*cCORG, p, 2);
    const double L = std::sqrt(dx * dx + dy * dy);
    ConstB(dy / L, dx / L);
    return L;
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
    for (std::int64_t i = 1; i <= 6; ++i)
        for (std::int64_t j = 1; j <= 6; ++j)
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

bool Poutre2D::effortsElement(std::int64_t e, std::vector<double>& r, double& A, double& I,
                              double& v)
{
    std::int64_t m = 0;
    if (!effortsExtremites(e, r, m))
        return false;
    A = lire(*cCONECu, m, 4);
    I = lire(*cCONECu, m, 5);
    v = lire(*cCONECu, m, 6);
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

// ---- result tables ---------------------------------------------------------------------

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

void Poutre2D::entetesReactions(cArray& t)
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t w = std::max<std::int64_t>(80, (E + D + 2) * 7);
    const std::string& F = Module1::PrefUniteF;
    DecoupePoutre::Entete(t, 2, "Rx [" + F + "]", w, fmt(E, D));
    DecoupePoutre::Entete(t, 3, "Ry [" + F + "]", w, fmt(E, D));
    DecoupePoutre::Entete(t, 4, "Rz [" + F + "." + Module1::PrefUniteLg + "]", w, fmt(E + 4, D));
}
