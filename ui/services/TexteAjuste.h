// Numbers shown in a room of fixed size on the screen: a field, a label, a
// cell. The text is chosen in the pixels of the font it is drawn with
// (Module1::FormatPlace): the whole number when it fits, else its
// exponential form with as many digits as fit, never a cut text whose
// leading digits or sign are hidden.
//
// A read-only field is filled with Remplir; a field the user may type into
// keeps its full value elsewhere (ChampNombre) and shows the text that
// Module1::FormatPlace chooses for Place and Mesure.
#pragma once

#include "common/Module1.h"

class QFont;
class QLineEdit;

class TexteAjuste {
public:
    // The width of a text in font, in pixels.
    static Module1::LargeurTexte Mesure(const QFont& font);
    // The width in which a line edit shows a text whole, without scrolling
    // it: its contents less the frame, the text margins and the room the
    // cursor keeps.
    static double Place(const QLineEdit& champ);
    // Shows value in the current digit settings (Module1::MotifNum) in the
    // field, fitted to it.
    static void Remplir(QLineEdit& champ, double value);
};
