// The program's pictures: button icons of the view windows, section and
// element sketches, the axes sketch of the document window and the about
// window's picture. Each accessor, named after its picture, loads it from
// the program's resources (":/pictures/<name>.svg", our own drawings) on its
// first call, at the size of the control that shows it, and returns the same
// QPixmap (same cacheKey) on every later call. A picture that cannot be
// loaded gives a null QPixmap, and the next call tries again.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace Pictures {

// View window buttons, 24 x 24.
QPixmap Loupe();
QPixmap Loupe1();
QPixmap RotationY1();
QPixmap RotationY();
QPixmap RotationX();
QPixmap RotationX1();
QPixmap FlecheH();
QPixmap FlecheG(); // file FlechaG
QPixmap FlecheD();
QPixmap FlecheB(); // file FlechaB
QPixmap NumNoeud();
QPixmap NumElt();
QPixmap React();
QPixmap Force();
QPixmap Contrainte();
// Section sketches of the bar and beam characteristics windows, 200 x 200.
QPixmap Rond1();
QPixmap Tube1();
QPixmap Rectangulaire();
QPixmap TubeRectangulaire();
// An element in its local axes: plane 670 x 150, space 740 x 185.
QPixmap PictElt2D();
QPixmap PictElt3D();
// The coordinate axes of the document window, 150 x 150.
QPixmap repere3D();
// The about window's backdrop, 479 x 330 (its canvas shows the upper
// 478 x 282).
QPixmap Apropos();

// The program's icon, 64 x 64.
QPixmap ProgramIcon();

// Any picture of the resources by file stem, rendered at size; cached by
// stem like the accessors.
QPixmap Picture(const QString& stem, QSize size);
// How many times the file of stem was read (tests).
int LoadCount(const QString& stem);

} // namespace Pictures
