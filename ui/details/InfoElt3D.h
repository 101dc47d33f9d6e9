// The space element detail window: one user element of a solved space truss
// (13) or space frame (23). Twelve end-value fields over the sketch of a
// space element with its local axes, the choice of end forces or end
// displacements, the curve of the deflection along local y (v) or local z
// (w) or of the von Mises stress, and the slider of its cursor. 749 x 492,
// fixed size.
#pragma once

#include "ui/details/FenetreDetail.h"

class InfoElt3D : public FenetreDetail {
    Q_OBJECT
public:
    InfoElt3D();

    // Set-up: binds, fills and shows the window (FenetreDetail::Init).
    void iInfoElt3D(const std::shared_ptr<ElemFin>& probleme, std::int64_t n) { Init(probleme, n); }
};
