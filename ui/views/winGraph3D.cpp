/*
 * Builds the space view window. The constructor lays out a canvas whose press and drag go to the
 * EtatVue3D owned by etat_, a colour scale, ten push buttons for zoom, rotation and pan, and five
 * switches. It then calls Event_Opening and sets the title last. iwinGraph3D binds a problem
 * through the base class.
 */
#include "ui/views/winGraph3D.h"

#include "ui/services/Pictures.h"
#include "common/Module1.h"
#include "ui/drawing/cGraphique3D.h"
#include "ui/views/CanevasVue.h"

#include <QToolButton>

// As in the plane window, the base gets only static sizes because etat_ is built after it.
winGraph3D::winGraph3D()
    : FenetreVue(EtatVue3D::kLargeurDessin, EtatVue3D::kHauteurDessin, EtatVue3D::kGaucheCanevas),
      etat_(std::make_unique<EtatVue3D>())
{
    // This title is only in force while the controls are built and Event_Opening runs; the one set
    // after Event_Opening replaces it.
    setWindowTitle(QStringLiteral("Graphique"));
    using I = EtatVue::Interrupteur;
    EtatVue3D& e = *etat_;
    CreerPict(e.CanvasPtr(), {});
    // Unlike the plane window, a press or a drag on the drawing reaches the state. The press
    // handler hands the result of Pict_MouseDown back to the canvas; the drag handler returns
    // nothing.
    Pict_->onAppui = [&e](int x, int y) { return e.Pict_MouseDown(x, y); };
    Pict_->onGlisse = [&e](int x, int y) { e.Pict_MouseDrag(x, y); };
    CreerEchelle(EtatVue3D::kEchCouleurs, EtatVue3D::kTFContMax, EtatVue3D::kUnite1, EtatVue3D::kSTcarre);
    CreerBouton("ButLoupe", 24, 5, 24, Pictures::Loupe(), HelpFenetre::HelpButLoupe(), false,
                [&e] { e.ButLoupe_Pressed(); });
    // Both Y rotation buttons share one help text, as do both X rotation buttons.
    CreerBouton("ButRotationY1", 1, 5, 24, Pictures::RotationY1(), HelpFenetre::HelpButRotationY(), false,
                [&e] { e.ButRotationY1_Pressed(); });
    CreerBouton("ButRotationY", 1, 28, 24, Pictures::RotationY(), HelpFenetre::HelpButRotationY(), false,
                [&e] { e.ButRotationY_Pressed(); });
    CreerBouton("ButLoupe1", 24, 28, 24, Pictures::Loupe1(), HelpFenetre::HelpButLoupe1(), false,
                [&e] { e.ButLoupe1_Pressed(); });
    CreerBouton("ButRotationX", 1, 52, 24, Pictures::RotationX(), HelpFenetre::HelpButRotationX(), false,
                [&e] { e.ButRotationX_Pressed(); });
    CreerBouton("ButRotationX1", 24, 52, 24, Pictures::RotationX1(), HelpFenetre::HelpButRotationX(), false,
                [&e] { e.ButRotationX1_Pressed(); });
    // The arrows again form a cross: up at 76 and down at 121 share 14 on the first coordinate,
    // while left at 1 and right at 24 share 98 on the second.
    CreerBouton("ButFlecheH", 14, 76, 24, Pictures::FlecheH(), HelpFenetre::HelpButFleche(), false,
                [&e] { e.ButFlecheH_Pressed(); });
    CreerBouton("ButFlecheG", 1, 98, 24, Pictures::FlecheG(), HelpFenetre::HelpButFleche(), false,
                [&e] { e.ButFlecheG_Pressed(); });
    CreerBouton("ButFlecheD", 24, 98, 24, Pictures::FlecheD(), HelpFenetre::HelpButFleche(), false,
                [&e] { e.ButFlecheD_Pressed(); });
    CreerBouton("ButFlecheB", 14, 121, 24, Pictures::FlecheB(), HelpFenetre::HelpButFleche(), false,
                [&e] { e.ButFlecheB_Pressed(); });
    CreerInterrupteur("ButNumNoeud", 13, 165, 24, Pictures::NumNoeud(), HelpFenetre::HelpButNumNoeuds(), I::NumNoeud);
    CreerInterrupteur("ButNumElt", 13, 192, 24, Pictures::NumElt(), HelpFenetre::HelpButNumElem(), I::NumElt);
    CreerInterrupteur("ButReact", 13, 220, 24, Pictures::React(), HelpFenetre::HelpButReactions(), I::React);
    CreerInterrupteur("ButForce", 13, 248, 24, Pictures::Force(), HelpFenetre::HelpButForces(), I::Force);
    CreerInterrupteur("ButContrainte", 14, 296, 24, Pictures::Contrainte(), HelpFenetre::HelpButAffContrainte(),
                      I::Contrainte);
    Event_Opening();
    // Set after Event_Opening, so this is the title the constructor leaves on the window.
    setWindowTitle(QString::fromStdString(Module1::FpGraphique()));
}

winGraph3D::~winGraph3D() = default;

// As in the plane window, this only forwards to the base iwinGraph.
void winGraph3D::iwinGraph3D(const std::shared_ptr<ElemFin>& problem, std::int64_t mode) { iwinGraph(problem, mode); }
