// The space view window's logic (winGraph3D): a space canvas, the zoom and
// pan steps of EtatVue, the rotation buttons and the drag that turns the
// view, and the layout of the controls that sit over the canvas at its upper
// right.
//
// Angles are running sums of their steps, never brought back into a range.
// Pi is taken as 3.141592654 in the steps, as in the canvas's default angles.
#pragma once

#include "ui/views/EtatVue.h"

class cGraphique3D;

class EtatVue3D : public EtatVue {
public:
    static constexpr double kPi = 3.141592654;
    // Five degrees a press of a rotation button; a drag turns one degree a
    // pixel.
    static constexpr double kPasRotation = 5 * kPi / 180;

    // The window as laid out; the canvas starts at x kGaucheCanevas.
    static constexpr std::int64_t kLargeurDessin = 636;
    static constexpr std::int64_t kHauteurDessin = 449;
    static constexpr std::int64_t kGaucheCanevas = 48;
    // The colour strip and the three labels, in window pixels as laid out in
    // a window kLargeurDessin wide; anchored to the top and right edges.
    static constexpr Rect kEchCouleurs{601, 59, 25, 370};
    static constexpr Rect kTFContMax{512, 8, 120, 22};
    static constexpr Rect kUnite1{573, 33, 48, 18};
    static constexpr Rect kSTcarre{623, 27, 8, 20};

    EtatVue3D();
    ~EtatVue3D() override;

    // Keeps the problem and runs the canvas's iGraphique3D.
    void iwinGraph(const std::shared_ptr<ElemFin>& problem, std::int64_t mode) override;
    // MakeProj(ROTX, ROTY, ROTZ, echX VueX, echX VueY, VueZ, echX).
    void Reprojeter() override;

    // ROTY + step, ROTY - step, ROTX - step, ROTX + step; re-project, repaint.
    void ButRotationY1_Pressed();
    void ButRotationY_Pressed();
    void ButRotationX_Pressed();
    void ButRotationX1_Pressed();
    // A press on the drawing: keeps the point; true (the drag follows).
    bool Pict_MouseDown(Pixel x, Pixel y);
    // A move with the button held: turns the view by the move since the
    // last point, a degree a pixel (x about y, y about x), keeps the point,
    // re-projects and repaints.
    void Pict_MouseDrag(Pixel x, Pixel y);

    cGraphique3D& Canvas() const { return *canvas_; }
    const std::shared_ptr<cGraphique3D>& CanvasPtr() const { return canvas_; }

private:
    explicit EtatVue3D(std::shared_ptr<cGraphique3D> canvas);

    std::shared_ptr<cGraphique3D> canvas_;
};
