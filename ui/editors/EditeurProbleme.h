// What the plane and plate characteristics window (plane stress 31, plane
// strain 32, plate 41) and the material window of solids of revolution (52)
// show and do, without the window: the problem-wide modulus, Poisson's
// ratio, thickness (not for 52) and density, the material list and OK's
// checks and writes.
//
// Every value is shown in the plain number form, in the room of its field,
// and kept at full precision while its text is unchanged (ChampValeur). OK refuses what the problem's
// elasticity cannot take: a modulus or a thickness that is not positive, a
// Poisson's ratio outside the open range of the type (PoissonAdmis); the
// density is taken as typed.
#pragma once

#include "ui/editors/ChampValeur.h"
#include "ui/editors/ListeMateriaux.h"

#include <array>
#include <cstdint>
#include <string>

class ElemFin;

class EditeurProbleme {
public:
    enum Champ { Young, Poisson, Epaisseur, Densite, kNombre };

    // The open range (bas, haut) of Poisson's ratio for which the
    // elasticity of a problem type exists, as the type's own data check
    // has it: plane stress and plate (-1, 1), plane strain and solid of
    // revolution (-1, 0.5). Other types: no limit.
    static void PlagePoisson(std::int64_t type, double& bas, double& haut);
    static bool PoissonAdmis(std::int64_t type, double nu);

    // The room a field shows its values in (SetPlace of ChampValeur).
    void SetPlace(Champ c, double place, Module1::LargeurTexte largeur) { champs_[c].SetPlace(place, largeur); }

    // Fills the fields from the problem.
    void Remplir(const ElemFin& p);
    // The units of p now: the materials chosen from now on are converted
    // into them.
    void SetUnites(const ElemFin& p);
    std::int64_t TypePb() const { return type_; }
    // Whether the window has the thickness field (not for type 52).
    bool AvecEpaisseur() const { return type_ != 52; }

    const ChampNombre& Valeur(Champ c) const { return champs_[c]; }
    void SetTexte(Champ c, const std::string& texte) { champs_[c].SetTexte(texte); }

    // The user chooses row ligne (from 0) of the material list: modulus in
    // the units of the problem last filled from (or SetUnites), Poisson's
    // ratio and density; never the thickness. A material that would not
    // give finite numbers is refused (ListeMateriaux::Remplir).
    void ChoisirMateriau(std::int64_t ligne);

    // OK: every field must read as a number its rule accepts, else one
    // beep, nothing stored, false (the window stays open). Otherwise each
    // value that differs from the problem's is stored, bModif set and
    // bCalcul cleared when one was, and true.
    bool Valider(ElemFin& p, int* nbEcrits = nullptr) const;

private:
    std::int64_t type_ = 0;
    std::array<ChampValeur, kNombre> champs_;
    ListeMateriaux::Unites unites_; // the problem's, from Remplir or SetUnites
};
