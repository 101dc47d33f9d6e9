/*
 * Builds the space element window's controls at fixed places in window coordinates: the sketch
 * with twelve end-value fields, a horizontal rule, the forces or displacements choice, the curve
 * canvas, its slider and three curve choices. As in the plane window, connecter comes last, once
 * every button it ties to a handler exists. The slot given to each field decides which entry of
 * DetailElement::ValeursExtremites it shows, whatever its name.
 */
#include "ui/details/InfoElt3D.h"

#include "ui/services/Pictures.h"
#include "common/Texts.h"

#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>

InfoElt3D::InfoElt3D() : FenetreDetail(749, 492)
{
    using C = DetailElement::Courbe;
    canevas(Pictures::PictElt3D(), 5, 39, 740, 185);
    // Field slots: first end along x, y, z, about x, y, z; second end the same.
    champ("Efx1", 14, 102, false, 0);
    champ("Efy1", 80, 192, false, 1);
    champ("Efy2", 419, 192, false, 7);
    champ("Efx2", 603, 102, false, 6);
    champ("Efz2", 420, 89, false, 8);
    champ("Efz1", 236, 98, false, 2);
    // The rotation and moment fields, slots 3 to 5 and 9 to 11, are the ones drawn red.
    champ("EfRx1", 34, 141, true, 3);
    champ("EfRx2", 587, 147, true, 9);
    champ("EfRz1", 126, 44, true, 5);
    champ("EfRz2", 572, 44, true, 11);
    champ("EfRy1", 221, 150, true, 4);
    champ("EfRy2", 398, 150, true, 10);
    // The rule is a child of the window itself, so its geometry is set directly rather than
    // through placer.
    auto* ligne = new QFrame(this);
    ligne->setObjectName("Line1");
    ligne->setFrameShape(QFrame::HLine);
    ligne->setFrameShadow(QFrame::Sunken);
    ligne->setGeometry(0, 0, 64, 20);
    QGroupBox* placard1 = groupe("Placard1", 3, 5, 739, 29);
    QRadioButton* effort =
        radio(placard1, "RBeffort", 15, 10, 370, 20, Module1::Titre79(), HelpFenetre::HelpRBeffort(), true);
    QRadioButton* deplt =
        radio(placard1, "RBdef", 394, 10, 346, 20, Module1::Titre80(), HelpFenetre::HelpRBDef(), false);
    courbe(5, 281, 737, 159);
    curseur(83, 457, 563, 19);
    QGroupBox* placard2 = groupe("Placard2", 5, 245, 740, 32);
    QRadioButton* allureY =
        radio(placard2, "RBAllureY", 27, 251, 240, 20, Module1::Titre84(), HelpFenetre::HelpRBallure(), true);
    QRadioButton* mises =
        radio(placard2, "RBMises", 534, 251, 200, 20, Module1::Titre83(), HelpFenetre::HelpRBmise(), false);
    // allureZ is made after mises although it sits between the other two buttons; only the pairs
    // given to connecter tie each button to its curve, with w for allureZ.
    QRadioButton* allureZ =
        radio(placard2, "RBAllureZ", 279, 251, 240, 20, Module1::Titre85(), HelpFenetre::HelpRBallure(), false);
    connecter(effort, deplt, {{allureY, C::DeformeeV}, {mises, C::Contrainte}, {allureZ, C::DeformeeW}});
}
