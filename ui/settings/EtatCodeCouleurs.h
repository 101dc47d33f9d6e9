// What the colour-scale window does, without the window. It edits the top of
// a problem's stress colour scale (contrainte4), typed or automatic
// (contrainte5 = 1: the result drawings take the largest element stress as
// the top each time they draw).
//
// The window keeps its automatic/typed state to itself until OK: ticking or
// unticking the box changes only what the field shows, so Cancel leaves the
// problem as it was. A field whose text the user has not changed stands for
// the full-precision number it was filled with. The field shows that number
// in the current digit settings when the text fits the field's room, else in
// exponential form with as many digits as fit (Module1::FormatPlace).
#pragma once

#include "common/Module1.h"

#include <cmath>
#include <memory>
#include <string>

class ElemFin;

class EtatCodeCouleurs {
public:
    // The field's room and how its texts are measured (by default, no
    // bound); taken by the numbers shown from then on.
    void Place(double place, Module1::LargeurTexte largeur);
    // Prepares the window for problem p: its top and whether it is automatic.
    void Init(std::shared_ptr<ElemFin> p);

    bool Automatique() const { return automatique_; }
    // The field's text, and whether the user may type into it (typed scale).
    const std::string& Texte() const { return texte_; }
    bool ChampActif() const { return !automatique_; }

    // The box was ticked (on) or unticked. Ticked: the field shows the
    // largest stress of valid results, or "---" without them. Unticked: the
    // stored top.
    void Basculer(bool on);
    // The user typed into the field.
    void Saisie(const std::string& texte);

    // OK. Returns true when the window may hide. Automatic: stores the flag
    // and, with valid results, the largest stress as the top ("---" without
    // them: the top stays). Typed: the text must be a number above 0 (else a
    // beep and false, nothing stored, "---" included), stored as the top with
    // the flag cleared.
    bool Valider();

    const std::shared_ptr<ElemFin>& Probleme() const { return probleme_; }

private:
    void Afficher(double valeur);

    std::shared_ptr<ElemFin> probleme_;
    double place_ = HUGE_VAL;
    Module1::LargeurTexte largeur_ = Module1::LongueurTexte;
    bool automatique_ = false;
    std::string texte_;
    // The number the field was filled with, while its text is unchanged.
    double valeur_ = 0;
    bool intact_ = false;
};
