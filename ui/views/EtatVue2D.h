// The plane view window's logic (winGraph2D): a plane canvas, the zoom and
// pan steps of EtatVue, and the layout of the controls that sit over the
// canvas at its upper right.
#pragma once

#include "ui/views/EtatVue.h"

class cGraphique2D;

class EtatVue2D : public EtatVue {
public:
    // The window as laid out; the canvas starts at x kGaucheCanevas.
    static constexpr std::int64_t kLargeurDessin = 545;
    static constexpr std::int64_t kHauteurDessin = 440;
    static constexpr std::int64_t kGaucheCanevas = 49;
    // The colour strip and the three labels, in window pixels as laid out in
    // a window kLargeurDessin wide; anchored to the top and right edges.
    static constexpr Rect kEchCouleurs{512, 50, 25, 370};
    static constexpr Rect kTFContMax{424, 9, 120, 22};
    static constexpr Rect kUnite1{482, 34, 48, 18};
    static constexpr Rect kSTcarre{530, 27, 8, 20};

    EtatVue2D();
    ~EtatVue2D() override;

    // Keeps the problem and runs the canvas's iGraphique2D.
    void iwinGraph(const std::shared_ptr<ElemFin>& problem, std::int64_t mode) override;
    // MakeProj(echX VueX, echX VueY, echX).
    void Reprojeter() override;

    cGraphique2D& Canvas() const { return *canvas_; }
    const std::shared_ptr<cGraphique2D>& CanvasPtr() const { return canvas_; }

private:
    explicit EtatVue2D(std::shared_ptr<cGraphique2D> canvas);

    std::shared_ptr<cGraphique2D> canvas_;
};
