// What the beam characteristics window shows and does, without the window:
// the ten value fields of one element of a plane frame (22) or space frame
// (23), the dimension fields of the four section shapes with their
// calculators, the material list and OK's checks and writes.
//
// Columns of the element's row in cCONECu:
//     plane frame (22): 3 E, 4 A, 5 Iw, 6 v, 7 density
//     space frame (23): 3 E, 4 G, 5 A, 6 Iv, 7 Iw, 8 u, 9 v, 10 w, 11 density
// Iu has no column: a space frame shows Iv + Iw for information. A plane
// frame hides G, Iu, Iv, u and w. E and G are shown in the plain number
// form, the other values with FormatNum, each in the room of its field;
// every field keeps the stored value at full precision while its text is
// unchanged (ChampValeur).
#pragma once

#include "ui/editors/CalculSection.h"
#include "ui/editors/ChampValeur.h"
#include "ui/editors/ListeMateriaux.h"

#include <array>
#include <cstdint>
#include <string>

class ElemFin;

class EditeurPoutre {
public:
    enum Champ { Section, InertieU, InertieV, InertieW, FibreU, FibreV, FibreW, Young, Trans, Densite, kNombre };

    // The room a field shows its values in (SetPlace of ChampValeur).
    void SetPlace(Champ c, double place, Module1::LargeurTexte largeur) { champs_[c].SetPlace(place, largeur); }

    // Fills the fields from row ligne of the problem's elements table (a
    // row outside the table reads as zeros). An Iu (Iv + Iw) beyond a
    // double is shown empty and reads as 0 until it is edited.
    void Remplir(const ElemFin& p, std::int64_t ligne);
    // The units of p now (they may change while the window is open): the
    // materials chosen from now on are converted into them.
    void SetUnites(const ElemFin& p);

    std::int64_t Ligne() const { return ligne_; }
    std::int64_t TypePb() const { return type_; }
    // Whether the row of a field shows (a plane frame hides five).
    bool Visible(Champ c) const;

    const ChampNombre& Valeur(Champ c) const { return champs_[c]; }
    // The user edits a value field.
    void SetTexte(Champ c, const std::string& texte) { champs_[c].SetTexte(texte); }

    const DimensionsSection& Dimensions() const { return dimensions_; }
    // The user edits a dimension field: its page's calculator fills the
    // seven section fields, or empties them all when one of the page's
    // dimensions is empty or not a number, or when a value of the section
    // would not be a finite number.
    void SetDimension(DimensionsSection::Champ d, const std::string& texte);

    // The user chooses row ligne (from 0) of the material list: E and G in
    // the units of the problem last filled from (or SetUnites), and the
    // density; a material that would not give finite numbers is refused
    // (ListeMateriaux::Remplir).
    void ChoisirMateriau(std::int64_t ligne);

    // OK. Every field that is stored (and Iu, shown) must read as a number:
    // else one beep, nothing stored, false (the window stays open).
    // Otherwise each value that differs from the element's row now is
    // written into it, the problem is marked modified and not computed when
    // one was, and true (the window closes). nbEcrits: the values written.
    // Nothing is written when the row is no longer in the table.
    bool Valider(ElemFin& p, int* nbEcrits = nullptr) const;

private:
    void Section_(const CalculSection& s);

    std::int64_t ligne_ = 0;
    std::int64_t type_ = 0;
    std::array<ChampValeur, kNombre> champs_;
    ListeMateriaux::Unites unites_; // the problem's, from Remplir or SetUnites
    DimensionsSection dimensions_;
};
