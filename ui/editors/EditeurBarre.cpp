/*
 * Reads and writes the three bar values of one cCONECu row. kColonnes gives each field's column
 * and dansLaTable guards every access; the section calculator and the material list feed the same
 * fields.
 */
#include "ui/editors/EditeurBarre.h"

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "data/cArray.h"
#include "ui/editors/EnregistrementProbleme.h"
#include "ui/editors/ListeMateriaux.h"

#include <cmath>

namespace {

// Indexed by the enum: Young reads column 3, Section column 4, Densite column 5.
constexpr int kColonnes[EditeurBarre::kNombre] = {3, 4, 5};

bool dansLaTable(const ElemFin& p, std::int64_t ligne)
{
    // Rows count from 1, and at least five columns are needed because Densite reads column 5.
    return p.cCONECu && ligne >= 1 && ligne <= p.cCONECu->NbLignes() && p.cCONECu->NbColonnes() >= 5;
}

} // namespace

void EditeurBarre::SetUnites(const ElemFin& p) { unites_ = {p.UniteF, p.UniteLg}; }

void EditeurBarre::Remplir(const ElemFin& p, std::int64_t ligne)
{
    SetUnites(p);
    ligne_ = ligne;
    const bool lisible = dansLaTable(p, ligne);
    for (int c = 0; c < kNombre; ++c) {
        const double v = lisible ? p.cCONECu->Get(ligne, kColonnes[c]) : 0.0;
        if (c == Young)
            champs_[c].RemplirSimple(v);
        else
            champs_[c].RemplirNum(v);
    }
}

void EditeurBarre::SetDimension(DimensionsSection::Champ d, const std::string& texte)
{
    dimensions_.SetTexte(d, texte);
    CalculSection s;
    // An infinite or NaN area empties the field, as a failed calculation does.
    if (dimensions_.Calculer(d, s) && std::isfinite(s.A))
        champs_[Section].RemplirNum(s.A);
    else
        champs_[Section].SetTexte("");
}

void EditeurBarre::ChoisirMateriau(std::int64_t ligne)
{
    ListeMateriaux::Remplir(ligne, unites_, {.young = &champs_[Young], .densite = &champs_[Densite]});
}

bool EditeurBarre::Valider(ElemFin& p, int* nbEcrits) const
{
    EnregistrementProbleme e;
    const bool lisible = dansLaTable(p, ligne_);
    // The section first, then the modulus and the density, as they are read.
    for (Champ c : {Section, Young, Densite}) {
        if (!lisible) {
            e.Verifie(champs_[c]);
            continue;
        }
        cArray& t = *p.cCONECu;
        const std::int64_t l = ligne_;
        const int col = kColonnes[c];
        e.Ajoute(
            champs_[c], [&t, l, col] { return t.Get(l, col); }, [&t, l, col](double x) { t.Put(l, col, x); });
    }
    return e.EnregistreDans(p, nbEcrits);
}
