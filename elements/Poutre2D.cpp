// The plane frame problem: example, headings, the member stiffness and
// rotation, loads and supports into the working model, stresses.
#include "elements/Poutre2D.h"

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

// Columns are 1-based user-table columns: 3 is the node table's hidden working-node column, 8 the
// member's hidden link to its working elements, 4 the section A and 7 the specific gravity.
const DecoupePoutre::Disposition Poutre2D::kDisposition{/*ndim*/ 2,    /*ndln*/ 3,       /*colNoeud*/ 3,
                                                        /*colLien*/ 8, /*colSection*/ 4, /*colDensite*/ 7};

// The plane frame leaves an element's end displacements in cVEE, and EffortElemU of an unsplit
// member takes the displacements the array already holds instead of reading them again.
Poutre2D::Poutre2D()
    : Poutre(Forme{kDisposition, kResultSize, /*deplacementsDansVEE*/ true,
                   /*effortRelitDeplacements*/ false})
{}

// ---- set-up ---------------------------------------------------------------------

void Poutre2D::iElemFin()
{
    // Member row: nodes 1 and 2, E = 200000, A = 400, I = 13333, v = 10, the example density, and
    // link 0 because no working elements exist before a solve.
    nouvelExemple(22, Module1::TitrePb22(), {1, 2, 200000, 400, 13333, 10, kDensiteExemple, 0});
    // Column 3 of a point-load row is Fy, so node 2 gets a downward force of 100.
    cFEXTu->Put(1, 3, -100);
    InitEntete();
}

// Each width passes through large, so a column is never narrower than one value as OutilsTables
// lays it out.
void Poutre2D::InitEntete()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t W = OutilsTables::LargeurValeur();
    const std::string& F = UniteF;
    const std::string& Lg = UniteLg;
    auto large = [W](std::int64_t m) { return std::max(m, W); };

    TitrePb = Module1::TitrePb22();
    entetesCommuns();

    cArray& m = *cCONECu;
    OutilsTables::Entete(m, 3, "Young" + OutilsTables::UniteContrainte(*this), large(110),
                         Module1::MadeFormatCol(E + 4, 0));
    OutilsTables::Entete(m, 4, Module1::Titre66() + " [" + Lg + "2]", large(105), Module1::MadeFormatCol(E, D));
    OutilsTables::Entete(m, 5, Module1::Titre71() + " [" + Lg + "4]", large(110), Module1::MadeFormatCol(E + 4, D));
    OutilsTables::Entete(m, 6, Module1::Titre73() + " [" + Lg + "]", large(115), Module1::MadeFormatCol(E, D));

    cArray& f = *cFEXTu;
    // Column 4 of the point loads is the moment Mz, in force times length, at least 80 or W + 4
    // wide.
    OutilsTables::Entete(f, 4, "Mz [" + F + "." + Lg + "]", std::max<std::int64_t>(80, W + 4),
                         Module1::MadeFormatCol(E + 4, D));

    // Support flags 1 or 0, so these columns have no decimals.
    cArray& r = *cREACu;
    OutilsTables::Entete(r, 2, "Rx", 40, Module1::MadeFormatCol(E + 4, 0));
    OutilsTables::Entete(r, 3, "Ry", 40, Module1::MadeFormatCol(E + 4, 0));
    OutilsTables::Entete(r, 4, "RMz", 40, Module1::MadeFormatCol(E + 4, 0));
}

// ---- working model ------------------------------------------------------------------

void Poutre2D::decouper(std::int64_t j, const double* q, bool poids) { ConstElemDecomp(j, q[0], q[1], poids); }

// The two load components are packed into one array for the shared splitting, read through the
// plane layout.
void Poutre2D::ConstElemDecomp(std::int64_t j, double qx, double qy, bool poids)
{
    const double q[] = {qx, qy};
    DecoupePoutre::ConstElemDecomp(*this, kDisposition, j, q, poids);
}

// Each user node is mapped to its working node through column 3 of the node table before its Fx,
// Fy and Mz are added.
void Poutre2D::ConstFext()
{
    for (std::int64_t i = 1; i <= NFEXTu; ++i) {
        const std::int64_t n = cFEXTu->Indice(i, 1);
        AddFext(DecoupePoutre::LienNoeud(*this, kDisposition, n), cFEXTu->Lire(i, 2), cFEXTu->Lire(i, 3),
                cFEXTu->Lire(i, 4));
    }
}

// Support flags are read as integers with Indice, then passed on as doubles by AddReac.
void Poutre2D::ConstReac()
{
    for (std::int64_t i = 1; i <= NREACu; ++i) {
        const std::int64_t n = cREACu->Indice(i, 1);
        AddReac(DecoupePoutre::LienNoeud(*this, kDisposition, n), cREACu->Indice(i, 2), cREACu->Indice(i, 3),
                cREACu->Indice(i, 4));
    }
}

void Poutre2D::AddFext(std::int64_t n, double fx, double fy, double mz)
{
    const double f[] = {fx, fy, mz};
    DecoupePoutre::AddFext(*this, kDisposition, n, f);
}

void Poutre2D::AddReac(std::int64_t n, std::int64_t rx, std::int64_t ry, std::int64_t rz)
{
    const double flags[] = {static_cast<double>(rx), static_cast<double>(ry), static_cast<double>(rz)};
    DecoupePoutre::AddReac(*this, kDisposition, n, flags);
}

// ---- stiffness -------------------------------------------------------------------------

double Poutre2D::orienter(std::int64_t p, std::int64_t q, bool)
{
    // The parDeplacement flag does not change the plane rule. Example: nodes (0,0) and (1000,0)
    // give L = 1000, s = 0, c = 1, so cB is the identity. A zero length is refused beforehand by
    // ElementsCalculables.
    const double dx = cCORG->Lire(q, 1) - cCORG->Lire(p, 1);
    const double dy = cCORG->Lire(q, 2) - cCORG->Lire(p, 2);
    const double L = std::sqrt(dx * dx + dy * dy);
    ConstB(dy / L, dx / L);
    return L;
}

void Poutre2D::ConstKe(std::int64_t e, double L)
{
    tailleMatricesElement();
    const std::int64_t m = cCONEC->Indice(e, 3);
    const double E = cCONECu->Lire(m, 3);
    const double A = cCONECu->Lire(m, 4);
    const double I = cCONECu->Lire(m, 5);
    matrice& k = *cVKE;
    k.Zero();
    const double a = E * A / L;
    const double b = 12 * E * I / (L * L * L);
    const double c = 6 * E * I / (L * L);
    const double d = 2 * E * I / L;
    const double valeurs[6][6] = {
        {a, 0, 0, -a, 0, 0}, {0, b, c, 0, -b, c},   {0, c, 2 * d, 0, -c, d},
        {-a, 0, 0, a, 0, 0}, {0, -b, -c, 0, b, -c}, {0, c, d, 0, -c, 2 * d},
    };
    for (std::int64_t i = 1; i <= 6; ++i)
        for (std::int64_t j = 1; j <= 6; ++j)
            k.PutFast(i, j, valeurs[i - 1][j - 1]);
}

// Each node block maps global (X, Y, θ) to local axes: local x = cX + sY, local y = -sX + cY. The
// rotation passes through unchanged.
void Poutre2D::ConstB(double s, double c)
{
    tailleMatricesElement();
    cB->Zero();
    cBT->Zero();
    // n = 0 fills node 1's 3 x 3 block and n = 3 node 2's.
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

bool Poutre2D::effortsElement(std::int64_t e, std::vector<double>& r, double& A, double& I, double& v)
{
    std::int64_t m = 0;
    if (!effortsExtremites(e, r, m))
        return false;
    A = cCONECu->Lire(m, 4);
    I = cCONECu->Lire(m, 5);
    v = cCONECu->Lire(m, 6);
    return true;
}

// The moment varies linearly along the element: M(x) = M1 - T1 L x. Example: T1 = 100, M1 = 100000
// and L = 1000 give 100000 at x = 0 and 0 at x = 1.
Poutre2D::ContraintesPoint Poutre2D::contraintesPoint(const std::vector<double>& r, double A, double I, double v,
                                                      double x)
{
    const double L = r[6];
    const double N1 = r[0], T1 = r[1], M1 = r[2];
    return {-N1 / A, std::fabs(T1 / A), std::fabs((M1 - T1 * L * x) * v / I)};
}

// Only entries 0, 1, 3, 5 and 7 change. Entries 2, 4 and 6 keep the end moment, end shear and
// length that effortsExtremites left.
void Poutre2D::ecrireContraintes(std::vector<double>& r, const ContraintesPoint& p)
{
    const double L = r[6];
    r[0] = p.sN;
    r[1] = p.tau;
    r[3] = p.sB;
    r[5] = L;
    // The normal and bending stresses are added as magnitudes, so the von Mises value takes the
    // worse fibre.
    r[7] = VonMises(std::fabs(p.sN) + p.sB, 0, 0, 0, p.tau, 0);
}

void Poutre2D::ContElem(std::int64_t e, std::vector<double>& r)
{
    double A = 0, I = 0, v = 0;
    if (!effortsElement(e, r, A, I, v))
        return;
    // The largest bending stress of the eleven tenths of the element.
    ContraintesPoint plus = contraintesPoint(r, A, I, v, 0);
    // The bending stress is taken again over the 11 points, so the value at x = 0 only seeds the
    // normal and shear stresses.
    plus.sB = 0;
    double x = 0;
    for (int k = 0; k < 11; ++k) {
        const double s = contraintesPoint(r, A, I, v, x).sB;
        if (s > plus.sB)
            plus.sB = s;
        // x is accumulated by repeated additions of 0.1, so the last point is 1.0 only up to
        // rounding.
        x = x + 0.1;
    }
    ecrireContraintes(r, plus);
}

void Poutre2D::ContElemX(std::int64_t e, std::vector<double>& r, double x)
{
    double A = 0, I = 0, v = 0;
    if (!effortsElement(e, r, A, I, v))
        return;
    ecrireContraintes(r, contraintesPoint(r, A, I, v, x));
}

void Poutre2D::ContElemU(std::int64_t m, std::vector<double>& r)
{
    const DecoupePoutre::Elements el = DecoupePoutre::ElementsMembre(*this, kDisposition, m);
    // A member added since the last solve has no working elements and gets zeros.
    if (el.nombre == 0) {
        zero(r);
        return;
    }
    if (el.nombre == 1) {
        ContElem(el.premier, r);
        return;
    }
    // Each b keeps the signed value of largest magnitude across the ten pieces. s sums the lengths
    // of the earlier pieces, so a is the distance from the member's first node to the far end of
    // the piece with the largest bending stress.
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
    // Entry 6 now holds that distance rather than a length. Entry 5 keeps the last piece's length.
    r[6] = a;
    r[7] = b7;
}

// ---- result tables ---------------------------------------------------------------------

void Poutre2D::Contraintes()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t w = OutilsTables::LargeurValeur();
    const std::string suffixe = OutilsTables::UniteContrainte(*this);
    cArray& t = *cResult;
    // One row per user member, four columns, kind 12.
    t.iArray(NELTu, 4);
    t.quoi = 12;
    OutilsTables::Entete(t, 0, Module1::Titre35(), 80, Module1::MadeFormatCol(E, 0));
    OutilsTables::Entete(t, 1, Module1::Titre36() + suffixe, std::max<std::int64_t>(125, w),
                         Module1::MadeFormatCol(E, D));
    OutilsTables::Entete(t, 2, Module1::Titre37() + suffixe, std::max<std::int64_t>(130, w),
                         Module1::MadeFormatCol(E, D));
    OutilsTables::Entete(t, 3, Module1::Titre39() + suffixe, std::max<std::int64_t>(145, w),
                         Module1::MadeFormatCol(E, D));
    OutilsTables::Entete(t, 4, "von Mises" + suffixe, std::max<std::int64_t>(135, w), Module1::MadeFormatCol(E, D));
    for (std::int64_t i = 1; i <= NELTu; ++i) {
        // TorCont is reused for each member, and only entries 0, 1, 3 and 7 go into the table.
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
    const std::int64_t w = std::max<std::int64_t>(80, OutilsTables::LargeurValeur());
    const std::string& F = UniteF;
    OutilsTables::Entete(t, 2, "Rx [" + F + "]", w, Module1::MadeFormatCol(E, D));
    OutilsTables::Entete(t, 3, "Ry [" + F + "]", w, Module1::MadeFormatCol(E, D));
    // The moment reaction column is in force times length, with four more integer digits than the
    // force columns.
    OutilsTables::Entete(t, 4, "Rz [" + F + "." + UniteLg + "]", w, Module1::MadeFormatCol(E + 4, D));
}
