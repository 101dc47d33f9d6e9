// One number field of a window that edits stored values (the characteristics
// editors, the settings windows): the text the user sees and edits, and the
// number it stands for.
//
// A field filled from a stored value keeps that value at full precision for
// as long as its text stays the text it was filled with: a value shown with
// three decimals, or in any shortened form, reads back as exactly the value
// that was stored, so confirming a window without editing changes nothing.
// Once the text is changed (typed, pasted, or replaced by a calculator or a
// material), the number is read from the text: Module1::CheckFloat must
// accept it and its normalised form must be a whole finite number
// (CollageTexte::LitNombre), whatever decimal mark the user typed.
#pragma once

#include <string>

class ChampNombre {
public:
    // Shows texte for valeur; the field stands for valeur until its text
    // changes.
    void Remplir(double valeur, const std::string& texte);
    // The text changes (an edit of the user); a text equal to the current
    // one changes nothing.
    void SetTexte(const std::string& texte);

    const std::string& Texte() const { return texte_; }
    // Whether the text is still the one the field was last filled with.
    bool Inchange() const { return rempli_ && texte_ == texteRempli_; }
    // The number the field stands for; false (valeur untouched) when the
    // text is empty or not a number.
    bool Lire(double& valeur) const;

private:
    std::string texte_;
    std::string texteRempli_;
    double valeurRemplie_ = 0;
    bool rempli_ = false;
};
