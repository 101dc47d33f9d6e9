// The space view window: the drawing of a space truss, space frame or plate
// in rotatable perspective, with its zoom, rotation and pan buttons, the
// wheel, the drag that turns the view, five display switches and, in a
// result drawing, the colour scale. Laid out 636 x 449 below the menu bar;
// the canvas starts at x 48.
#pragma once

#include "ui/views/EtatVue3D.h"
#include "ui/views/FenetreVue.h"

class winGraph3D : public FenetreVue {
    Q_OBJECT
public:
    // Builds the controls, then places the window where the last view
    // window closed and titles it "Graphic".
    winGraph3D();
    ~winGraph3D() override;

    EtatVue3D& Etat() const override { return *etat_; }

    // As winGraph2D::iwinGraph2D, with the space canvas.
    void iwinGraph3D(const std::shared_ptr<ElemFin>& problem, std::int64_t mode);

private:
    std::unique_ptr<EtatVue3D> etat_;
};
