/*
 * Gives the space truss its shape and example, and builds each bar's rotation from its direction.
 * iElemFin sets the counts before nouvellesTables sizes the tables. It then fills three bars from
 * nodes 1, 2 and 4 meeting at node 3, loaded by -1000 along z at node 3, with nodes 1, 2 and 4
 * blocked on all three axes; 3 bars and 9 flags meet the 3 * 4 equations VerifDDL asks for.
 */
#include "elements/Barre3D.h"

#include "common/Module1.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <cmath>

Barre3D::Barre3D()
    : Barre(Forme{/*ndim*/ 3, kResultSize, /*largeurYoung*/ 120, /*largeurContrainte*/ 130,
                  /*resultatsUtilisateur*/ false})
{}

// ---- set-up ---------------------------------------------------------------------

void Barre3D::iElemFin()
{
    iElemFin0();
    TypePb = 13;
    TitrePb = Module1::TitrePb13();
    NDIM = 3;
    NDLN = 3;
    NNTu = 4;
    NELTu = 3;
    NFEXTu = 1;
    NREACu = 3;
    nouvellesTables();

    const double noeuds[4][3] = {{0, 400, 200}, {0, 400, -200}, {400, 200, 0}, {0, 0, 0}};
    for (std::int64_t i = 1; i <= 4; ++i)
        for (std::int64_t j = 1; j <= 3; ++j)
            cCORGu->Put(i, j, noeuds[i - 1][j - 1]);

    const double barres[3][2] = {{1, 3}, {2, 3}, {4, 3}};
    for (std::int64_t i = 1; i <= 3; ++i) {
        cCONECu->Put(i, 1, barres[i - 1][0]);
        cCONECu->Put(i, 2, barres[i - 1][1]);
    }

    cFEXTu->Put(1, 1, 3);
    cFEXTu->Put(1, 3, -1000);

    const double appuis[3] = {1, 2, 4};
    for (std::int64_t i = 1; i <= 3; ++i) {
        cREACu->Put(i, 1, appuis[i - 1]);
        for (std::int64_t j = 2; j <= 4; ++j)
            cREACu->Put(i, j, 1);
    }

    InitEntete();
}

void Barre3D::InitEntete()
{
    TitrePb = Module1::TitrePb13();
    Barre::InitEntete();
}

// ---- rotation ---------------------------------------------------------------------------

void Barre3D::ConstB(double a, double b, double c, double d, double, double)
{
    tailleMatricesElement();
    cB->Zero();
    cBT->Zero();
    // When the horizontal part Lh is not near 0, row 1 equals the bar's unit vector, since b d, a
    // and -c b reduce to dx, dy and dz over L; the same 3 x 3 block goes on the diagonal for each
    // node. The last two arguments are not used.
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

bool Barre3D::Direction(double x1, double y1, double z1, double x2, double y2, double z2, double& a, double& b,
                        double& c, double& d, double& L)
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
    // Example: from (0, 400, 200) to (400, 200, 0), L ≈ 489.90 and Lh ≈ 447.21, so a ≈ -0.408, b ≈
    // 0.913, c ≈ 0.447, d ≈ 0.894. A bar nearly along y leaves c and d at 0.
    if (!Module1::isDbleProche(Lh, 0.0)) {
        c = (z1 - z2) / Lh;
        d = dx / Lh;
    }
    return true;
}

double Barre3D::orienter(const double* x1, const double* x2)
{
    double a, b, c, d, L;
    Direction(x1[0], x1[1], x1[2], x2[0], x2[1], x2[2], a, b, c, d, L);
    ConstB(a, b, c, d, 0.0, 1.0);
    return L;
}
