/*
 * Maps the ten beam fields onto the columns of one cCONECu row according to the problem type. The
 * fields are filled from that row, from a section calculator page, or from the material list. On
 * OK, each shown field goes to an EnregistrementProbleme with accessors to its cell. Remplir must
 * come first, because it sets the row and type that Visible, colonne and Valider then use.
 */
#include "ui/editors/EditeurPoutre.h"

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "data/cArray.h"
#include "ui/editors/EnregistrementProbleme.h"
#include "ui/editors/ListeMateriaux.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// The column of each field in the element's row, 0 when not stored.
int colonne(std::int64_t type, EditeurPoutre::Champ c)
{
    using E = EditeurPoutre;
    // For example, FibreV is column 6 for type 22 and column 9 for type 23; any other type gives 0
    // for every field.
    if (type == 22) {
        switch (c) {
        case E::Young: return 3;
        case E::Section: return 4;
        case E::InertieW: return 5;
        case E::FibreV: return 6;
        case E::Densite: return 7;
        default: return 0;
        }
    }
    if (type == 23) {
        switch (c) {
        case E::Young: return 3;
        case E::Trans: return 4;
        case E::Section: return 5;
        case E::InertieV: return 6;
        case E::InertieW: return 7;
        case E::FibreU: return 8;
        case E::FibreV: return 9;
        case E::FibreW: return 10;
        case E::Densite: return 11;
        default: return 0;
        }
    }
    return 0;
}

bool dansLaTable(const ElemFin& p, std::int64_t ligne)
{
    // Only the row is checked here; each column is checked against NbColonnes where it is read.
    return p.cCONECu && ligne >= 1 && ligne <= p.cCONECu->NbLignes();
}

} // namespace

void EditeurPoutre::SetUnites(const ElemFin& p) { unites_ = {p.UniteF, p.UniteLg}; }

void EditeurPoutre::Remplir(const ElemFin& p, std::int64_t ligne)
{
    SetUnites(p);
    ligne_ = ligne;
    type_ = p.TypePb;
    const bool lisible = dansLaTable(p, ligne);
    auto cellule = [&](Champ c) {
        const int col = colonne(type_, c);
        return lisible && col > 0 && col <= p.cCONECu->NbColonnes() ? p.cCONECu->Get(ligne, col) : 0.0;
    };
    for (int i = 0; i < kNombre; ++i) {
        const auto c = static_cast<Champ>(i);
        // InertieU has no column. For type 23 it shows the sum of the Iv and Iw cells, so Iv 2 and
        // Iw 3 show 5. For type 22, colonne gives 0 and the field reads 0.
        const double v = c == InertieU && type_ == 23 ? cellule(InertieV) + cellule(InertieW) : cellule(c);
        if (!std::isfinite(v)) {
            // Iv + Iw beyond a double: nothing to show; Iu is never stored.
            champs_[c].Remplir(0, "");
            continue;
        }
        if (c == Young || c == Trans)
            champs_[c].RemplirSimple(v);
        else
            champs_[c].RemplirNum(v);
    }
}

bool EditeurPoutre::Visible(Champ c) const
{
    if (type_ != 22)
        return true;
    // Type 22 keeps five rows; every other type, including 0 before Remplir, shows all ten.
    return c == Young || c == Densite || c == Section || c == InertieW || c == FibreV;
}

void EditeurPoutre::Section_(const CalculSection& s)
{
    // Each CalculSection member goes to the field that holds the same quantity.
    const std::pair<Champ, double> valeurs[] = {{Section, s.A}, {InertieU, s.Iu}, {InertieV, s.Iv}, {InertieW, s.Iw},
                                                {FibreU, s.u},  {FibreV, s.v},    {FibreW, s.w}};
    for (const auto& [c, v] : valeurs)
        champs_[c].RemplirNum(v);
}

void EditeurPoutre::SetDimension(DimensionsSection::Champ d, const std::string& texte)
{
    dimensions_.SetTexte(d, texte);
    CalculSection s;
    // Values beyond a double are no section: as for a dimension that is
    // not a number.
    if (dimensions_.Calculer(d, s) && s.Fini()) {
        Section_(s);
        return;
    }
    // All seven fields are emptied together, so no value from an earlier calculation is left
    // beside the new dimensions.
    for (Champ c : {Section, InertieU, InertieV, InertieW, FibreU, FibreV, FibreW})
        champs_[c].SetTexte("");
}

void EditeurPoutre::ChoisirMateriau(std::int64_t ligne)
{
    ListeMateriaux::Remplir(ligne, unites_,
                            {.young = &champs_[Young], .trans = &champs_[Trans], .densite = &champs_[Densite]});
}

bool EditeurPoutre::Valider(ElemFin& p, int* nbEcrits) const
{
    EnregistrementProbleme e;
    const bool lisible = dansLaTable(p, ligne_);
    for (int i = 0; i < kNombre; ++i) {
        const auto c = static_cast<Champ>(i);
        // Hidden fields are neither checked nor written.
        if (!Visible(c))
            continue;
        const int col = colonne(type_, c);
        // InertieU (column 0), a row no longer in the table and a column beyond the table's width
        // are only checked. The short-circuit keeps cCONECu from being dereferenced when the row
        // is not readable.
        if (col == 0 || !lisible || col > p.cCONECu->NbColonnes()) {
            e.Verifie(champs_[c]);
            continue;
        }
        cArray& t = *p.cCONECu;
        const std::int64_t l = ligne_;
        // The accessors hold a reference to p's table, so they must not outlive p.
        e.Ajoute(
            champs_[c], [&t, l, col] { return t.Get(l, col); }, [&t, l, col](double x) { t.Put(l, col, x); });
    }
    return e.EnregistreDans(p, nbEcrits);
}
