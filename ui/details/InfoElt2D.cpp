/*
 * Builds the plane element window's controls at fixed places in window coordinates: the sketch,
 * its six end-value fields, the forces or displacements choice, the curve canvas, its slider and
 * the choice of curve. connecter comes last, once every control it ties to a handler exists.
 */
#include "ui/details/InfoElt2D.h"

#include "ui/services/Pictures.h"
#include "common/Texts.h"

#include <QGroupBox>
#include <QRadioButton>

InfoElt2D::InfoElt2D() : FenetreDetail(682, 450)
{
    using C = DetailElement::Courbe;
    canevas(Pictures::PictElt2D(), 6, 37, 670, 150);
    // Field slots: first end along, across, moment; second end the same.
    champ("Efx1", 12, 66, false, 0);
    champ("Efy1", 177, 153, false, 1);
    champ("Efy2", 376, 153, false, 4);
    champ("Efx2", 539, 66, false, 3);
    champ("Efm2", 347, 59, true, 5);
    champ("Efm1", 200, 59, true, 2);
    QGroupBox* placard1 = groupe("Placard1", 6, 2, 669, 32);
    QRadioButton* effort =
        radio(placard1, "RBeffort", 26, 9, 315, 20, Module1::Titre79(), HelpFenetre::HelpRBeffort(), true);
    QRadioButton* deplt =
        radio(placard1, "RBdef", 353, 9, 316, 20, Module1::Titre80(), HelpFenetre::HelpRBDef(), false);
    courbe(6, 240, 669, 159);
    curseur(56, 411, 563, 19);
    QGroupBox* placard2 = groupe("Placard2", 6, 205, 669, 32);
    // Like every control, the radio buttons take window coordinates, so top 211 sits 6 below the
    // group's top of 205.
    QRadioButton* allure =
        radio(placard2, "RBAllure", 26, 211, 304, 20, Module1::Titre82(), HelpFenetre::HelpRBallure(), true);
    QRadioButton* mises =
        radio(placard2, "RBMises", 353, 211, 316, 20, Module1::Titre83(), HelpFenetre::HelpRBmise(), false);
    // Each button is paired with the curve it selects; the deflection button starts selected, so
    // the deflection curve is the first one drawn.
    connecter(effort, deplt, {{allure, C::DeformeeV}, {mises, C::Contrainte}});
}
