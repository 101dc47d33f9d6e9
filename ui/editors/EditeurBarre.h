// What the bar characteristics window shows and does, without the window:
// the modulus (column 3), section area (4) and density (5) of one element
// of a plane or space truss, the section area calculators of the four
// shapes, the material list and OK's checks and writes.
//
// The modulus is shown in the plain number form, the area and density with
// FormatNum, each in the room of its field; every field keeps the stored
// value at full precision while its text is unchanged (ChampValeur).
#pragma once

#include "ui/editors/CalculSection.h"
#include "ui/editors/ChampValeur.h"
#include "ui/editors/ListeMateriaux.h"

#include <array>
#include <cstdint>
#include <string>

class ElemFin;

class EditeurBarre {
public:
    enum Champ { Young, Section, Densite, kNombre };

    // The room a field shows its values in (SetPlace of ChampValeur).
    void SetPlace(Champ c, double place, Module1::LargeurTexte largeur) { champs_[c].SetPlace(place, largeur); }

    // Fills the fields from row ligne of the elements table (a row outside
    // the table reads as zeros).
    void Remplir(const ElemFin& p, std::int64_t ligne);
    // The units of p now: the materials chosen from now on are converted
    // into them.
    void SetUnites(const ElemFin& p);
    std::int64_t Ligne() const { return ligne_; }

    const ChampNombre& Valeur(Champ c) const { return champs_[c]; }
    void SetTexte(Champ c, const std::string& texte) { champs_[c].SetTexte(texte); }

    const DimensionsSection& Dimensions() const { return dimensions_; }
    // The user edits a dimension field: its page's area goes into the
    // section field, or the section field is emptied when one of the page's
    // dimensions is empty or not a number, or when the area would not be a
    // finite number.
    void SetDimension(DimensionsSection::Champ d, const std::string& texte);

    // The user chooses row ligne (from 0) of the material list: the modulus
    // in the units of the problem last filled from (or SetUnites) and the
    // density; a material that would not give finite numbers is refused
    // (ListeMateriaux::Remplir).
    void ChoisirMateriau(std::int64_t ligne);

    // OK, as the beam editor's: all three fields must read as numbers (else
    // one beep, nothing stored, false); each value that differs from the
    // row is written, with bModif set and bCalcul cleared; true.
    bool Valider(ElemFin& p, int* nbEcrits = nullptr) const;

private:
    std::int64_t ligne_ = 0;
    std::array<ChampValeur, kNombre> champs_;
    ListeMateriaux::Unites unites_; // the problem's, from Remplir or SetUnites
    DimensionsSection dimensions_;
};
