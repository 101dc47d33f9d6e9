// Texts that a window does not show whole: walks a widget tree and measures
// each visible control's text with the control's own font against the room
// the control gives it (labels, push buttons, check boxes, radio buttons,
// group box titles, and the headings of a grid's column title bar). Any
// window of the program can be put through it, in any language.
#pragma once

#include <QString>

#include <string>
#include <vector>

class QWidget;

struct TexteCoupe {
    QString controle; // the control's path of object names from the window
    QString texte;
    int largeurTexte = 0;
    int place = 0; // the width (or, for wrapped labels, the height) available
};

// The texts of root and its visible descendants that do not fit.
std::vector<TexteCoupe> TextesCoupes(const QWidget& root);

// The line edits among root and its visible descendants that do not show
// their text whole: wider in their font than the room a field shows text in
// (TexteAjuste::Place), or scrolled (a picture of the field with its cursor
// at the start differs from one with it at the end; the cursor is put back).
std::vector<TexteCoupe> ChampsCoupes(QWidget& root);

// Whether texte, a number as shown ("250.250", "-1.234500e+08"), reads as
// valeur to the precision it shows: within half a unit of its last digit.
bool LuCommeNombre(const std::string& texte, double valeur);

// One line per text, for a test's failure message.
std::string Decrit(const std::vector<TexteCoupe>& textes);
