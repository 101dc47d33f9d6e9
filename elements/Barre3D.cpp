#include "elements/Barre3D.h"

#include "common/Module1.h"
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

// Writes title, width and format of column j of table t, but only when the
// table has that column: a table read from a damaged file never gets entries
// beyond its last column.
void entete(cArray& t, std::int64_t j, const std::string& titre, std::int64_t largeur,
            const std::string& format)
{
    if (j < 0 || j > t.NbColonnes())
        return;
    const auto k = static_cast<std::size_t>(j);
    if (k < t.TitreCol.size())
        t.TitreCol[k] = titre;
    if (k < t.largCol.size())
        t.largCol[k] = largeur;
    if (k < t.FormatCol.size())
        t.FormatCol[k] = format;
}

void grandir(std::vector<double>& v, std::size_t n)
{
    if (v.size() < n)
        v.resize(n, 0.0);
}

std::shared_ptr<cArray> nouvelleTable(std::int64_t r, std::int64_t c, bool editable,
                                      std::int64_t quoi)
{
    auto t = std::make_shared<cArray>();
    t->iArray(r, c);
    t->bEditable = editable;
    t->quoi = quoi;
    return t;
}

std::shared_ptr<matrice> nouvelleMatrice(std::int64_t r, std::int64_t c)
{
    auto m = std::make_shared<matrice>();
    m->imatrice(r, c);
    return m;
}

// Read of a cell that gives 0 silently outside the matrix.
double lire(const matrice& m, std::int64_t i, std::int64_t j)
{
    return m.inside(i, j) ? m.GetFast(i, j) : 0.0;
}

} // namespace

// ---- set-up ---------------------------------------------------------------------

void Barre3D::iElemFin()
{
    iElemFin0();
    TypePb = 13;
    TitrePb = Module1::TitrePb13();
    NDIM = 3;
    NNEL = 2;
    NDLN = 3;
    NNTu = 4;
    NELTu = 3;
    NFEXTu = 1;
    NFREPu = 0;
    NREACu = 3;

    Young = 200000;
    section = 12;
    Densite = 7.8;
    poisson = 0.2;
    fibreexty = fibreextz = trans = 0;
    inertiex = inertiey = inertiez = 0;
    Pesanteur = 0;

    cCORP = nouvelleTable(0, NDIM, true, 6);

    cCORGu = nouvelleTable(NNTu, NDIM, true, 1);
    const double noeuds[4][3] = {{0, 400, 200}, {0, 400, -200}, {400, 200, 0}, {0, 0, 0}};
    for (std::int64_t i = 1; i <= 4; ++i)
        for (std::int64_t j = 1; j <= 3; ++j)
            cCORGu->Put(i, j, noeuds[i - 1][j - 1]);
    cCORG = std::make_shared<cArray>();

    cCONECu = nouvelleTable(NELTu, 5, true, 2);
    const double barres[3][2] = {{1, 3}, {2, 3}, {4, 3}};
    for (std::int64_t i = 1; i <= 3; ++i) {
        cCONECu->Put(i, 1, barres[i - 1][0]);
        cCONECu->Put(i, 2, barres[i - 1][1]);
        cCONECu->Put(i, 3, Young);
        cCONECu->Put(i, 4, section);
        cCONECu->Put(i, 5, Densite);
    }
    cCONEC = std::make_shared<cArray>();

    cFEXTu = nouvelleTable(NFEXTu, NDLN + 1, true, 3);
    cFEXTu->Put(1, 1, 3);
    cFEXTu->Put(1, 3, -1000);
    cFEXT = std::make_shared<cArray>();

    cFREPu = nouvelleTable(0, 3, false, 0);

    cREACu = nouvelleTable(NREACu, NDLN + 1, true, 4);
    const double appuis[3] = {1, 2, 4};
    for (std::int64_t i = 1; i <= 3; ++i) {
        cREACu->Put(i, 1, appuis[i - 1]);
        for (std::int64_t j = 2; j <= 4; ++j)
            cREACu->Put(i, j, 1);
    }
    cREAC = std::make_shared<cArray>();

    cResult = nouvelleTable(NNTu, NDLN, false, 0);

    cIVK = nouvelleMatrice(10, 1);
    cVKE = nouvelleMatrice(10, 10);
    cBT = nouvelleMatrice(10, 10);
    cB = nouvelleMatrice(10, 10);
    cVKG = nouvelleMatrice(10, 10);
    cVKR = nouvelleMatrice(2, 8);
    cUNO = nouvelleMatrice(8, 1);
    cVEE = nouvelleMatrice(NNEL * NDLN, 1);

    InitEntete();
}

void Barre3D::GetFrom(BinaryReader& in)
{
    in.seek(0);
    GetFrom0(in);
    InitEntete();
}

// ---- headings ------------------------------------------------------------------------

void Barre3D::InitEntete()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t W = (E + D + 2) * 7;
    const std::string& Lg = Module1::PrefUniteLg;
    const std::string& F = Module1::PrefUniteF;
    const std::string fLigne = Module1::MadeFormatCol(E, 0);
    const std::string fEntier = Module1::MadeFormatCol(E + 4, 0);
    const std::string fValeur = Module1::MadeFormatCol(E, D);

    TitrePb = Module1::TitrePb13();

    if (cCORGu) {
        cArray& t = *cCORGu;
        entete(t, 0, Module1::Titre17(), 80, fLigne);
        entete(t, 1, "x [" + Lg + "]", std::max<std::int64_t>(80, W), fValeur);
        entete(t, 2, "y [" + Lg + "]", std::max<std::int64_t>(80, W), fValeur);
        entete(t, 3, "z [" + Lg + "]", std::max<std::int64_t>(80, W), fValeur);
    }
    if (cCONECu) {
        cArray& t = *cCONECu;
        entete(t, 0, Module1::Titre18(), 80, fLigne);
        entete(t, 1, Module1::Titre22(), 80, fEntier);
        entete(t, 2, Module1::Titre23(), 80, fEntier);
        entete(t, 3, "Young [" + F + "/" + Lg + "2]", std::max<std::int64_t>(120, W), fEntier);
        entete(t, 4, Module1::Titre66() + " [" + Lg + "2]", std::max<std::int64_t>(100, W),
               fValeur);
        entete(t, 5, Module1::Titre14(), std::max<std::int64_t>(80, W), fValeur);
    }
    if (cFEXTu) {
        cArray& t = *cFEXTu;
        entete(t, 0, Module1::Titre19(), 80, fLigne);
        entete(t, 1, Module1::Titre219(), 80, fEntier);
        entete(t, 2, "Fx [" + F + "]", std::max<std::int64_t>(80, W), fValeur);
        entete(t, 3, "Fy [" + F + "]", std::max<std::int64_t>(80, W), fValeur);
        entete(t, 4, "Fz [" + F + "]", std::max<std::int64_t>(80, W), fValeur);
    }
    if (cREACu) {
        cArray& t = *cREACu;
        entete(t, 0, Module1::Titre20(), 80, fLigne);
        entete(t, 1, Module1::Titre219(), 80, fEntier);
        entete(t, 2, "Rx", 40, fEntier);
        entete(t, 3, "Ry", 40, fEntier);
        entete(t, 4, "Rz", 40, fEntier);
    }
}

// ---- checks ----------------------------------------------------------------------------

bool Barre3D::VerifDDL()
{
    std::int64_t bloques = 0;
    for (std::int64_t i = 1; i <= NREACu; ++i)
        for (std::int64_t j = 2; j <= NDLN + 1; ++j)
            bloques = IndexConv::toIndex(static_cast<double>(bloques) + cREACu->Get(i, j));
    if (NELTu + bloques < 3 * NNTu) {
        Module1::MessageErreur(Module1::erreur09());
        return false;
    }
    return true;
}

bool Barre3D::VerifCarac()
{
    for (std::int64_t i = 1; i <= NELTu; ++i) {
        if (cCONECu->Get(i, 3) == 0.0 || cCONECu->Get(i, 4) == 0.0) {
            Module1::MessageErreur1(Module1::erreur16(), i);
            return false;
        }
    }
    return true;
}

// ---- working data, sizing, stiffness ----------------------------------------------------

void Barre3D::constDonnees()
{
    NNT = NNTu;
    cCORG->Copie(*cCORGu);
    NELT = NELTu;
    cCONEC->Copie(*cCONECu);
    NREAC = NREACu;
    cREAC->Copie(*cREACu);
    NFEXT = NFEXTu;
    cFEXT->Copie(*cFEXTu);

    if (Pesanteur == 0)
        return;

    // The weight works on values of its own: the problem-wide section and
    // density saved with the document are not touched by a solve.
    const double lg = Module1::CoefUniteLong();
    const double facteur = Module1::CoefUniteForce() * (lg * lg * lg);
    for (std::int64_t i = 1; i <= NELTu; ++i) {
        const std::int64_t p = IndexConv::toIndex(cCONECu->Get(i, 1));
        const std::int64_t q = IndexConv::toIndex(cCONECu->Get(i, 2));
        const double dx = cCORGu->Get(q, 1) - cCORGu->Get(p, 1);
        const double dy = cCORGu->Get(q, 2) - cCORGu->Get(p, 2);
        const double dz = cCORGu->Get(q, 3) - cCORGu->Get(p, 3);
        const double aire = cCONECu->Get(i, 4);
        const double densite = cCONECu->Get(i, 5);
        const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
        const double w = (((L * densite) * aire) * 9810.0) / facteur / 2.0;
        addPoids(p, w);
        addPoids(q, w);
    }
}

bool Barre3D::barresCalculables(const cArray& noeuds, std::int64_t nbNoeuds,
                                 const cArray& barres, std::int64_t nbBarres) const
{
    for (std::int64_t e = 1; e <= nbBarres; ++e) {
        const std::int64_t p = IndexConv::toIndex(lire(barres, e, 1));
        const std::int64_t q = IndexConv::toIndex(lire(barres, e, 2));
        if (p == q || p < 1 || p > nbNoeuds || q < 1 || q > nbNoeuds) {
            Module1::MessageErreur1(Module1::erreur17(), e);
            return false;
        }
        const double dx = lire(noeuds, q, 1) - lire(noeuds, p, 1);
        const double dy = lire(noeuds, q, 2) - lire(noeuds, p, 2);
        const double dz = lire(noeuds, q, 3) - lire(noeuds, p, 3);
        const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (!std::isfinite(L) || Module1::isDbleProche(L, 0.0)) {
            Module1::MessageErreur2(Module1::erreur04(), std::min(p, q), std::max(p, q));
            return false;
        }
    }
    return true;
}

std::int64_t Barre3D::CalculSysteme()
{
    // A bar without length has no direction and 1/L is undefined: never
    // solve with one, whether the data checks are on or not.
    if (!barresCalculables(*cCORGu, NNTu, *cCONECu, NELTu)) {
        bCalcul = false;
        TempsCalcul = 0;
        return 0;
    }
    return ElemFin::CalculSysteme();
}

bool Barre3D::DimMatCalcul()
{
    constDonnees();

    // A bar without length never reaches the stiffness: the solve refuses it
    // before this point, and this guard keeps any other caller safe.
    if (!barresCalculables(*cCORG, NNT, *cCONEC, NELT))
        return false;

    cVKE->imatrice(kDdlElement, kDdlElement);
    cBT->imatrice(kDdlElement, kDdlElement);
    cB->imatrice(kDdlElement, kDdlElement);
    cVEE->imatrice(kDdlElement, 1);
    return DimSysteme();
}

void Barre3D::tailleMatricesElement()
{
    if (cVKE->NbLignes() != kDdlElement || cVKE->NbColonnes() != kDdlElement)
        cVKE->imatrice(kDdlElement, kDdlElement);
    if (cB->NbLignes() != kDdlElement || cB->NbColonnes() != kDdlElement)
        cB->imatrice(kDdlElement, kDdlElement);
    if (cBT->NbLignes() != kDdlElement || cBT->NbColonnes() != kDdlElement)
        cBT->imatrice(kDdlElement, kDdlElement);
    if (cVEE->NbLignes() != kDdlElement || cVEE->NbColonnes() != 1)
        cVEE->imatrice(kDdlElement, 1);
}

void Barre3D::ConstKe(std::int64_t e, double L)
{
    tailleMatricesElement();
    cVKE->Zero();
    const double E = cCONEC->Get(e, 3);
    const double A = cCONEC->Get(e, 4);
    const double k = (L > 0.0 && std::isfinite(L)) ? A * E / L : 0.0;
    cVKE->Put(1, 1, k);
    cVKE->Put(1, 4, -k);
    cVKE->Put(4, 1, -k);
    cVKE->Put(4, 4, k);
}

void Barre3D::ConstB(double a, double b, double c, double d, double, double)
{
    tailleMatricesElement();
    cB->Zero();
    cBT->Zero();
    const double R[3][3] = {
        {b * d, a, -c * b},
        {-a * d, b, c * a},
        {c, 0.0, d},
    };
    for (std::int64_t bloc = 0; bloc < 2; ++bloc)
        for (std::int64_t i = 1; i <= 3; ++i)
            for (std::int64_t j = 1; j <= 3; ++j)
                cB->Put(3 * bloc + i, 3 * bloc + j, R[i - 1][j - 1]);
    cBT->Copie(*cB);
    cBT->Transpose();
}

bool Barre3D::Direction(double x1, double y1, double z1, double x2, double y2, double z2,
                        double& a, double& b, double& c, double& d, double& L)
{
    const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    const double Lh = std::sqrt(dx * dx + dz * dz);
    L = std::sqrt(dx * dx + dy * dy + dz * dz);
    a = b = c = d = 0.0;
    if (!(L > 0.0 && std::isfinite(L))) {
        L = 0.0;
        return false;
    }
    a = dy / L;
    b = Lh / L;
    if (!Module1::isDbleProche(Lh, 0.0)) {
        c = (z1 - z2) / Lh;
        d = dx / Lh;
    }
    return true;
}

void Barre3D::CalculKe(std::int64_t e)
{
    matrice T;
    T.imatrice(kDdlElement, kDdlElement);
    const std::int64_t p = IndexConv::toIndex(cCONEC->Get(e, 1));
    const std::int64_t q = IndexConv::toIndex(cCONEC->Get(e, 2));
    double a, b, c, d, L;
    Direction(cCORG->Get(p, 1), cCORG->Get(p, 2), cCORG->Get(p, 3), cCORG->Get(q, 1),
              cCORG->Get(q, 2), cCORG->Get(q, 3), a, b, c, d, L);
    ConstKe(e, L);
    ConstB(a, b, c, d, 0.0, 1.0);
    T.Multiplication(*cVKE, *cB);
    cVKE->Multiplication(*cBT, T);
}

// ---- per-bar queries ------------------------------------------------------------------------

double Barre3D::deplacementNoeud(std::int64_t n, std::int64_t j) const
{
    const std::int64_t e = IndexConv::toIndex(lire(*cIVK, (n - 1) * NDLN + j, 1));
    if (e > 0)
        return lire(*cUNO, e, 1);
    return 0.0;
}

double Barre3D::FindDeplacementU(std::int64_t a, std::int64_t b)
{
    return deplacementNoeud(a, b);
}

bool Barre3D::noeudsElement(std::int64_t a, std::int64_t& p, std::int64_t& q) const
{
    if (a < 1 || a > NELT || !cCONEC->inside(a, 2))
        return false;
    p = IndexConv::toIndex(cCONEC->GetFast(a, 1));
    q = IndexConv::toIndex(cCONEC->GetFast(a, 2));
    return cCORG->inside(p, 3) && cCORG->inside(q, 3);
}

void Barre3D::DpltElem(std::int64_t a, std::vector<double>& v)
{
    grandir(v, kResultSize);
    tailleMatricesElement();

    std::int64_t p = 0, q = 0;
    if (!noeudsElement(a, p, q)) {
        // Not a bar of the last solve: nothing to show.
        for (std::size_t i = 0; i <= 12; ++i)
            v[i] = 0.0;
        cVEE->Zero();
        return;
    }

    for (std::int64_t j = 1; j <= 3; ++j) {
        cVEE->Put(j, 1, deplacementNoeud(p, j));
        cVEE->Put(3 + j, 1, deplacementNoeud(q, j));
    }

    double da, db, dc, dd, L;
    Direction(cCORG->GetFast(p, 1), cCORG->GetFast(p, 2), cCORG->GetFast(p, 3),
              cCORG->GetFast(q, 1), cCORG->GetFast(q, 2), cCORG->GetFast(q, 3), da, db, dc, dd,
              L);
    ConstB(da, db, dc, dd, 0.0, 1.0);

    matrice local;
    local.imatrice(kDdlElement, 1);
    local.Multiplication(*cB, *cVEE);

    v[0] = local.Get(1, 1);
    v[1] = local.Get(2, 1);
    v[2] = local.Get(3, 1);
    v[3] = v[4] = v[5] = 0.0;
    v[6] = local.Get(4, 1);
    v[7] = local.Get(5, 1);
    v[8] = local.Get(6, 1);
    v[9] = v[10] = v[11] = 0.0;
    v[12] = L;
}

void Barre3D::EffortElem(std::int64_t a, std::vector<double>& v)
{
    grandir(v, kResultSize);
    tailleMatricesElement();

    cVEE->Put(1, 1, v[0]);
    cVEE->Put(2, 1, v[1]);
    cVEE->Put(3, 1, v[2]);
    cVEE->Put(4, 1, v[6]);
    cVEE->Put(5, 1, v[7]);
    cVEE->Put(6, 1, v[8]);
    const double L = v[12];

    if (a >= 1 && a <= NELT && cCONEC->inside(a, 4))
        ConstKe(a, L);
    else
        cVKE->Zero();

    matrice forces;
    forces.imatrice(kDdlElement, 1);
    forces.Multiplication(*cVKE, *cVEE);

    v[0] = forces.Get(1, 1);
    v[1] = forces.Get(2, 1);
    v[2] = forces.Get(3, 1);
    v[3] = v[4] = v[5] = 0.0;
    v[6] = forces.Get(4, 1);
    v[7] = forces.Get(5, 1);
    v[8] = forces.Get(6, 1);
    v[9] = v[10] = v[11] = 0.0;
}

void Barre3D::ContElem(std::int64_t a, std::vector<double>& v)
{
    grandir(v, kResultSize);
    const double A = lire(*cCONEC, a, 4);
    DpltElem(a, v);
    EffortElem(a, v);
    const double N1 = v[0];
    const double L = v[12];
    // A bar without section carries no force (its stiffness is 0).
    const double sigma = (A != 0.0) ? -N1 / A + 0.0 : 0.0; // + 0.0: no "-0" shown
    v[0] = sigma;
    v[1] = 0.0;
    v[3] = 0.0;
    v[5] = L;
    v[6] = 0.0;
    v[7] = VonMises(std::abs(sigma), 0, 0, 0, 0, 0);
}

double Barre3D::ContrainteMax()
{
    double m = 0.0;
    for (std::int64_t i = 1; i <= NELTu; ++i) {
        ContElem(i, TorCont);
        if (TorCont[7] > m)
            m = TorCont[7];
    }
    return m;
}

// ---- result tables ------------------------------------------------------------------------

void Barre3D::Deplacements()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t W = (E + D + 2) * 7;
    const std::string& Lg = Module1::PrefUniteLg;
    const std::string fValeur = Module1::MadeFormatCol(E, D);

    const std::int64_t lignes = std::max<std::int64_t>(0, NNT);
    cArray& t = *cResult;
    t.iArray(lignes, NDLN);
    t.quoi = 11;
    entete(t, 0, Module1::Titre21(), 80, Module1::MadeFormatCol(E, 0));
    entete(t, 1, "dx [" + Lg + "]", std::max<std::int64_t>(80, W), fValeur);
    entete(t, 2, "dy [" + Lg + "]", std::max<std::int64_t>(80, W), fValeur);
    entete(t, 3, "dz [" + Lg + "]", std::max<std::int64_t>(80, W), fValeur);

    for (std::int64_t n = 1; n <= lignes; ++n)
        for (std::int64_t j = 1; j <= NDLN; ++j)
            t.Put(n, j, deplacementNoeud(n, j));
}

void Barre3D::Contraintes()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t W = (E + D + 2) * 7;
    const std::string& Lg = Module1::PrefUniteLg;
    const std::string& F = Module1::PrefUniteF;

    const std::int64_t lignes = std::max<std::int64_t>(0, NELT);
    cArray& t = *cResult;
    t.iArray(lignes, 1);
    t.quoi = 12;
    entete(t, 0, Module1::Titre35(), 80, Module1::MadeFormatCol(E, 0));
    entete(t, 1, Module1::Titre36() + " [" + F + "/" + Lg + "2]",
           std::max<std::int64_t>(130, W), Module1::MadeFormatCol(E, D));

    for (std::int64_t i = 1; i <= lignes; ++i) {
        ContElem(i, TorCont);
        t.Put(i, 1, TorCont[0]);
    }
}

void Barre3D::Reactions()
{
    const std::int64_t E = Module1::prefNbDigitEntier;
    const std::int64_t D = Module1::prefNbDigitDeci;
    const std::int64_t W = (E + D + 2) * 7;
    const std::string& F = Module1::PrefUniteF;
    const std::string fValeur = Module1::MadeFormatCol(E, D);

    const std::int64_t lignes = std::max<std::int64_t>(0, NREAC);
    cArray& t = *cResult;
    t.iArray(lignes, NDLN + 1);
    t.quoi = 13;
    entete(t, 0, Module1::Titre20(), 80, Module1::MadeFormatCol(E, 0));
    entete(t, 1, Module1::Titre219(), 80, Module1::MadeFormatCol(E + 4, 0));
    entete(t, 2, "Rx [" + F + "]", std::max<std::int64_t>(80, W), fValeur);
    entete(t, 3, "Ry [" + F + "]", std::max<std::int64_t>(80, W), fValeur);
    entete(t, 4, "Rz [" + F + "]", std::max<std::int64_t>(80, W), fValeur);

    const std::int64_t nDdl = NNT * NDLN;
    for (std::int64_t i = 1; i <= lignes; ++i) {
        const std::int64_t n = IndexConv::toIndex(lire(*cREAC, i, 1));
        t.Put(i, 1, static_cast<double>(n));
        for (std::int64_t j = 1; j <= NDLN; ++j) {
            const std::int64_t e = IndexConv::toIndex(lire(*cIVK, j + NDLN * (n - 1), 1));
            double R = 0.0;
            if (e < 0) {
                R = -FindFext(n, j);
                for (std::int64_t m = 1; m <= nDdl; ++m) {
                    const std::int64_t q = IndexConv::toIndex(lire(*cIVK, m, 1));
                    if (q > 0)
                        R = lire(*cVKR, -e, q) * lire(*cUNO, q, 1) + R;
                }
            }
            t.Put(i, j + 1, R + 0.0);
        }
    }
}
