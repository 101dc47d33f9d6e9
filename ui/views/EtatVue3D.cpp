/*
 * Builds the space view's logic on a cGraphique3D that is handed to EtatVue and also kept typed
 * here. The rotation buttons and the drag add to ROTX and ROTY, then re-project through
 * MakeProjStandard and repaint. Pict_MouseDown must come before a drag, because the drag measures
 * from Xdown and Ydown.
 */
#include "ui/views/EtatVue3D.h"

#include "ui/drawing/cGraphique3D.h"

EtatVue3D::EtatVue3D() : EtatVue3D(std::make_shared<cGraphique3D>()) {}

EtatVue3D::EtatVue3D(std::shared_ptr<cGraphique3D> canvas) : EtatVue(canvas), canvas_(std::move(canvas)) {}

EtatVue3D::~EtatVue3D() = default;

void EtatVue3D::iwinGraph(const std::shared_ptr<ElemFin>& problem, std::int64_t mode)
{
    myElemFin = problem;
    canvas_->iGraphique3D(problem, mode);
}

void EtatVue3D::Reprojeter() { canvas_->MakeProjStandard(); }

void EtatVue3D::ButRotationY1_Pressed()
{
    canvas_->ROTY = canvas_->ROTY + kPasRotation;
    Reprojeter();
    Repeindre();
}

void EtatVue3D::ButRotationY_Pressed()
{
    canvas_->ROTY = canvas_->ROTY - kPasRotation;
    Reprojeter();
    Repeindre();
}

void EtatVue3D::ButRotationX_Pressed()
{
    canvas_->ROTX = canvas_->ROTX - kPasRotation;
    Reprojeter();
    Repeindre();
}

void EtatVue3D::ButRotationX1_Pressed()
{
    canvas_->ROTX = canvas_->ROTX + kPasRotation;
    Reprojeter();
    Repeindre();
}

bool EtatVue3D::Pict_MouseDown(Pixel x, Pixel y)
{
    canvas_->Xdown = x;
    canvas_->Ydown = y;
    return true;
}

void EtatVue3D::Pict_MouseDrag(Pixel x, Pixel y)
{
    cGraphique3D& c = *canvas_;
    // Example: a move from x 100 to 130 turns ROTY by 30 degrees (about 0.524 rad). Xdown then
    // becomes 130, so the next move counts only from there.
    const Pixel dx = x - c.Xdown;
    const Pixel dy = y - c.Ydown;
    c.Xdown = x;
    c.Ydown = y;
    c.ROTY = c.ROTY + (static_cast<double>(dx) * kPi) / 180;
    c.ROTX = c.ROTX + (static_cast<double>(dy) * kPi) / 180;
    Reprojeter();
    Repeindre();
}
