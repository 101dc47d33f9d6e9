/*
 * Holds the colour-scale window's state between Init and Valider: the problem, the automatic flag,
 * the field's text and the full-precision number behind it. Init and Basculer fill the text from
 * the problem, Saisie records typing, and only Valider writes contrainte4 and contrainte5. Place
 * should come before Init so that the first number shown already fits the field.
 */
#include "ui/settings/EtatCodeCouleurs.h"

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "platform/Platform.h"

#include <cmath>
#include <utility>

namespace {
// Shown when automatic without results; intact_ is false with it, so Valider never stores it as a
// top.
const std::string kSansValeur = "---";
}

void EtatCodeCouleurs::Place(double place, Module1::LargeurTexte largeur)
{
    place_ = place;
    largeur_ = std::move(largeur);
}

void EtatCodeCouleurs::Init(std::shared_ptr<ElemFin> p)
{
    probleme_ = std::move(p);
    automatique_ = probleme_ && probleme_->contrainte5 == 1;
    // With no problem the field is empty and Valider accepts at once, storing nothing.
    if (!probleme_) {
        texte_.clear();
        intact_ = false;
        return;
    }
    if (automatique_)
        Basculer(true);
    else
        Afficher(probleme_->contrainte4);
}

void EtatCodeCouleurs::Afficher(double valeur)
{
    valeur_ = valeur;
    // valeur_ keeps the exact number and intact_ marks the text as standing for it, so Valider
    // uses valeur_ rather than re-reading the rounded text.
    texte_ = Module1::FormatPlace(valeur, Module1::MotifNum(), place_, largeur_);
    intact_ = true;
}

void EtatCodeCouleurs::Basculer(bool on)
{
    automatique_ = on;
    if (!probleme_)
        return;
    if (!on) {
        Afficher(probleme_->contrainte4);
        return;
    }
    // ContrainteMax is only asked for when results exist; it may take a while, hence the wait
    // cursor around it.
    if (probleme_->bCalcul) {
        platform::get().setCursor(platform::Cursor::Wait);
        const double m = probleme_->ContrainteMax();
        platform::get().setCursor(platform::Cursor::Arrow);
        Afficher(m);
    } else {
        texte_ = kSansValeur;
        intact_ = false;
    }
}

void EtatCodeCouleurs::Saisie(const std::string& texte)
{
    // Text equal to what is shown keeps intact_, so the exact number survives.
    if (texte == texte_)
        return;
    texte_ = texte;
    intact_ = false;
}

bool EtatCodeCouleurs::Valider()
{
    if (!probleme_)
        return true;
    ElemFin& p = *probleme_;
    if (automatique_) {
        p.contrainte5 = 1;
        // The top changes only while the field still shows an unedited computed maximum; with
        // "---" it stays.
        if (texte_ != kSansValeur && intact_ && std::isfinite(valeur_) && valeur_ > 0)
            p.contrainte4 = valeur_;
        return true;
    }
    // Typed: the field must hold a positive number ("---" left from an
    // automatic scale without results is none).
    double valeur = valeur_;
    if (!intact_) {
        // Parsed from a copy, so texte_ stays as typed.
        std::string copie = texte_;
        if (!Module1::CheckFloat(copie)) {
            platform::get().beep();
            return false;
        }
        valeur = Module1::TextToNum(copie);
    }
    // Refuses 0, negatives, infinities and NaN: "0" beeps and returns false.
    if (!std::isfinite(valeur) || valeur <= 0) {
        platform::get().beep();
        return false;
    }
    p.contrainte4 = valeur;
    // Only the automatic value 1 is cleared; any other value is left as stored.
    if (p.contrainte5 == 1)
        p.contrainte5 = 0;
    return true;
}
