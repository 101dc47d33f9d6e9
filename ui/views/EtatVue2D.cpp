/*
 * Builds the plane view's logic on its own cGraphique2D, handed to EtatVue as the generic canvas
 * and also kept typed here for the plane-only calls.
 */
#include "ui/views/EtatVue2D.h"

#include "ui/drawing/cGraphique2D.h"

EtatVue2D::EtatVue2D() : EtatVue2D(std::make_shared<cGraphique2D>()) {}

EtatVue2D::EtatVue2D(std::shared_ptr<cGraphique2D> canvas) : EtatVue(canvas), canvas_(std::move(canvas)) {}

EtatVue2D::~EtatVue2D() = default;

void EtatVue2D::iwinGraph(const std::shared_ptr<ElemFin>& problem, std::int64_t mode)
{
    myElemFin = problem;
    canvas_->iGraphique2D(problem, mode);
}

void EtatVue2D::Reprojeter()
{
    cGraphique2D& c = *canvas_;
    // The offsets VueX and VueY are multiplied by echX too, so a zoom scales them along with the
    // drawing.
    c.MakeProj(c.echX * c.VueX, c.echX * c.VueY, c.echX);
}
