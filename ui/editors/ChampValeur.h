// One value field of a characteristics editor: the number it stands for
// (ChampNombre) and the room the window shows it in. A value the editor
// puts in the field (the element's, a calculator's, a material's) is shown
// in FormatNum's form or in the plain form (NumToText) when that text fits
// the room, else in exponential form with as many digits as fit
// (Module1::TextePlace); the field stands for the value itself until the
// user changes its text.
//
// Until the window gives it its room (SetPlace), a field shows whole texts.
#pragma once

#include "common/Module1.h"
#include "ui/document/ChampNombre.h"

#include <limits>

class ChampValeur : public ChampNombre {
public:
    // The room of the field and the width of a text in it (the pixels of
    // its font).
    void SetPlace(double place, Module1::LargeurTexte largeur);

    // Shows valeur in FormatNum's form, or in the plain form.
    void RemplirNum(double valeur);
    void RemplirSimple(double valeur);

private:
    double place_ = std::numeric_limits<double>::infinity();
    Module1::LargeurTexte largeur_ = Module1::LongueurTexte;
};
