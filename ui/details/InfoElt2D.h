// The plane element detail window: one user element of a solved plane truss
// (12) or plane frame (22). Six end-value fields over the sketch of a plane
// element (axial at the far left and right, moments in the upper middle,
// transverse forces in the lower middle), the choice of end forces or end
// displacements, the curve of the deflection or of the von Mises stress
// along the element, and the slider of its cursor. 682 x 450, fixed size.
#pragma once

#include "ui/details/FenetreDetail.h"

class InfoElt2D : public FenetreDetail {
    Q_OBJECT
public:
    InfoElt2D();

    // Set-up: binds, fills and shows the window (FenetreDetail::Init).
    void iInfoElt2D(const std::shared_ptr<ElemFin>& probleme, std::int64_t n) { Init(probleme, n); }
};
