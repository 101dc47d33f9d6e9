// Numbers shown in a room of fixed size on the screen: a field, a label, a
// cell. The text is chosen in the pixels of the font it is drawn with
// (Module1::FormatPlace): the whole number when it fits, else its
// exponential form with as many digits as fit, never a cut text whose
// leading digits or sign are hidden.
//
// A read-only field is filled with Remplir; a field the user may type into
// keeps its full value elsewhere (ChampNombre) and shows Nombre's text.
#pragma once

#include "common/Module1.h"

#include <QString>

#include <string>

class QFont;
class QLineEdit;

class TexteAjuste {
public:
    // The width of a text in font, in pixels.
    static Module1::LargeurTexte Mesure(const QFont& font);
    // value with pattern in place pixels of font.
    static std::string Nombre(double value, const std::string& pattern, double place, const QFont& font);
    // The width in which a line edit shows a text whole, without scrolling
    // it: its contents less the frame, the text margins and the room the
    // cursor keeps.
    static double Place(const QLineEdit& champ);
    // Shows value in the current digit settings (Module1::MotifNum) in the
    // field, fitted to it.
    static void Remplir(QLineEdit& champ, double value);
    static std::string TexteChamp(const QLineEdit& champ, double value);
};
