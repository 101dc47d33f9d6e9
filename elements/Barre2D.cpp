/*
 * Gives the plane truss its shape and example, and builds each bar's rotation from its direction.
 * iElemFin sets the counts before nouvellesTables sizes the tables, then fills a triangle of three
 * nodes and three bars, loaded by -1000 along y at node 2, with node 1 blocked along x and node 3
 * along x and y.
 */
#include "elements/Barre2D.h"

#include "common/Module1.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <cmath>

Barre2D::Barre2D()
    : Barre(Forme{/*ndim*/ 2, kResultSize, /*largeurYoung*/ 110, /*largeurContrainte*/ 120,
                  /*resultatsUtilisateur*/ true})
{}

// ---- set-up ---------------------------------------------------------------------

void Barre2D::iElemFin()
{
    iElemFin0();
    TypePb = 12;
    TitrePb = Module1::TitrePb12();
    NDIM = 2;
    NDLN = 2;
    NNTu = 3;
    NELTu = 3;
    NFEXTu = 1;
    NREACu = 2;
    nouvellesTables();

    const double noeuds[3][2] = {{0, 0}, {400, 200}, {0, 400}};
    for (std::int64_t i = 1; i <= 3; ++i)
        for (std::int64_t j = 1; j <= 2; ++j)
            cCORGu->Put(i, j, noeuds[i - 1][j - 1]);

    const double barres[3][2] = {{1, 2}, {2, 3}, {3, 1}};
    for (std::int64_t i = 1; i <= 3; ++i) {
        cCONECu->Put(i, 1, barres[i - 1][0]);
        cCONECu->Put(i, 2, barres[i - 1][1]);
    }

    cFEXTu->Put(1, 1, 2);
    cFEXTu->Put(1, 2, 0);
    cFEXTu->Put(1, 3, -1000);

    const double appuis[2][3] = {{1, 1, 0}, {3, 1, 1}};
    for (std::int64_t i = 1; i <= 2; ++i)
        for (std::int64_t j = 1; j <= 3; ++j)
            cREACu->Put(i, j, appuis[i - 1][j - 1]);

    InitEntete();
}

void Barre2D::InitEntete()
{
    TitrePb = Module1::TitrePb12();
    Barre::InitEntete();
}

// ---- rotation ---------------------------------------------------------------------------

void Barre2D::ConstB(double s, double c)
{
    // cB is block diagonal, the same 2 x 2 rotation for each node, its first row the bar's unit
    // vector; example: bar 1 from (0, 0) to (400, 200) gives c ≈ 0.894, s ≈ 0.447.
    tailleMatricesElement();
    cB->Zero();
    cBT->Zero();
    cB->Put(1, 1, c);
    cB->Put(1, 2, s);
    cB->Put(2, 1, -s);
    cB->Put(2, 2, c);
    cB->Put(3, 3, c);
    cB->Put(3, 4, s);
    cB->Put(4, 3, -s);
    cB->Put(4, 4, c);
    cBT->Copie(*cB);
    cBT->Transpose();
}

double Barre2D::orienter(const double* a, const double* b)
{
    const double dx = b[0] - a[0];
    const double dy = b[1] - a[1];
    const double L = std::sqrt(dx * dx + dy * dy);
    if (L > 0.0 && std::isfinite(L)) {
        ConstB(dy / L, dx / L);
        return L;
    }
    // A bar without a positive finite length gets the identity rotation and length 0.
    ConstB(0.0, 1.0);
    return 0.0;
}
