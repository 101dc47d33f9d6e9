/*
 * Builds the plane view window. The constructor lays out a canvas, a colour scale, six push
 * buttons and five switches, each wired to the EtatVue2D owned by etat_, then calls Event_Opening;
 * iwinGraph2D later binds a problem through the base class.
 */
#include "ui/views/winGraph2D.h"

#include "ui/services/Pictures.h"
#include "common/Module1.h"
#include "ui/drawing/cGraphique2D.h"
#include "ui/views/CanevasVue.h"

#include <QToolButton>

// The base is built before etat_ exists, so it can take only the static drawing sizes and canvas
// edge of EtatVue2D.
winGraph2D::winGraph2D()
    : FenetreVue(EtatVue2D::kLargeurDessin, EtatVue2D::kHauteurDessin, EtatVue2D::kGaucheCanevas),
      etat_(std::make_unique<EtatVue2D>())
{
    setWindowTitle(QString::fromStdString(Module1::FpGraphique()));
    using I = EtatVue::Interrupteur;
    // Every callback below captures this reference, so each one reaches the state owned by etat_
    // for as long as etat_ holds it.
    EtatVue2D& e = *etat_;
    CreerPict(e.CanvasPtr(), HelpFenetre::HelpGraphique());
    CreerEchelle(EtatVue2D::kEchCouleurs, EtatVue2D::kTFContMax, EtatVue2D::kUnite1, EtatVue2D::kSTcarre);
    CreerBouton("ButLoupe", 13, 7, 24, Pictures::Loupe(), HelpFenetre::HelpButLoupe(), false,
                [&e] { e.ButLoupe_Pressed(); });
    CreerBouton("ButLoupe1", 13, 31, 24, Pictures::Loupe1(), HelpFenetre::HelpButLoupe1(), false,
                [&e] { e.ButLoupe1_Pressed(); });
    // The four arrows form a cross: down at 100 and up at 55 share 13 on the first coordinate,
    // while right at 23 and left at 0 share 77 on the second.
    CreerBouton("ButFlecheB", 13, 100, 24, Pictures::FlecheB(), HelpFenetre::HelpButFleche(), false,
                [&e] { e.ButFlecheB_Pressed(); });
    CreerBouton("ButFlecheD", 23, 77, 24, Pictures::FlecheD(), HelpFenetre::HelpButFleche(), false,
                [&e] { e.ButFlecheD_Pressed(); });
    CreerBouton("ButFlecheG", 0, 77, 24, Pictures::FlecheG(), HelpFenetre::HelpButFleche(), false,
                [&e] { e.ButFlecheG_Pressed(); });
    CreerBouton("ButFlecheH", 13, 55, 24, Pictures::FlecheH(), HelpFenetre::HelpButFleche(), false,
                [&e] { e.ButFlecheH_Pressed(); });
    CreerInterrupteur("ButNumNoeud", 11, 145, 24, Pictures::NumNoeud(), HelpFenetre::HelpButNumNoeuds(), I::NumNoeud);
    // Only this switch's button is kept, so the style below can be applied to it.
    QToolButton* numElt =
        CreerInterrupteur("ButNumElt", 13, 172, 22, Pictures::NumElt(), HelpFenetre::HelpButNumElem(), I::NumElt);
    // The element-number switch alone has a colour of its own behind its icon.
    numElt->setStyleSheet(QStringLiteral("QToolButton { background: rgb(0, 250, 146); }"
                                         "QToolButton:pressed, QToolButton:checked { background: rgb(0, 150, 90); }"));
    CreerInterrupteur("ButReact", 11, 200, 24, Pictures::React(), HelpFenetre::HelpButReactions(), I::React);
    CreerInterrupteur("ButForce", 11, 228, 24, Pictures::Force(), HelpFenetre::HelpButForces(), I::Force);
    CreerInterrupteur("ButContrainte", 13, 281, 24, Pictures::Contrainte(), HelpFenetre::HelpButAffContrainte(),
                      I::Contrainte);
    // Runs last, once every control exists.
    Event_Opening();
}

winGraph2D::~winGraph2D() = default;

// A named entry point only; the base iwinGraph does all the binding, as in the space window.
void winGraph2D::iwinGraph2D(const std::shared_ptr<ElemFin>& problem, std::int64_t mode) { iwinGraph(problem, mode); }
