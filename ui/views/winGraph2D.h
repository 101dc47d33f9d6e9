// The plane view window: the drawing of a problem with two dimensions (plane
// truss or frame, plane stress, plane strain, solid of revolution) with its
// zoom and pan buttons, the wheel, five display switches and, in a result
// drawing, the colour scale. Laid out 545 x 440 below the menu bar; the
// canvas starts at x 49. A press or a drag on the drawing changes nothing.
#pragma once

#include "ui/views/EtatVue2D.h"
#include "ui/views/FenetreVue.h"

class winGraph2D : public FenetreVue {
    Q_OBJECT
public:
    // Builds the controls, then places the window where the last view
    // window closed.
    winGraph2D();
    ~winGraph2D() override;

    EtatVue2D& Etat() const override { return *etat_; }

    // Binds the window and its canvas to the problem in mode (1 data
    // drawing, 2 result drawing), fitted to the canvas; writes the unit and
    // sets the switches from the problem. Neither titles, repaints nor shows.
    void iwinGraph2D(const std::shared_ptr<ElemFin>& problem, std::int64_t mode);

private:
    std::unique_ptr<EtatVue2D> etat_;
};
