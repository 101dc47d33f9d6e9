/*
 * Holds the problem-wide modulus, Poisson's ratio, thickness and density shown by the plane, plate
 * and ring windows. Remplir loads them from an ElemFin and records its units. ChoisirMateriau
 * overwrites the modulus, Poisson's ratio and density from the library, converted into the units
 * last recorded by Remplir or SetUnites. Valider checks every field and writes the changed values
 * back through EnregistrementProbleme.
 */
#include "ui/editors/EditeurProbleme.h"

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "ui/editors/EnregistrementProbleme.h"
#include "ui/editors/ListeMateriaux.h"

#include <limits>

void EditeurProbleme::PlagePoisson(std::int64_t type, double& bas, double& haut)
{
    // The bounds are exclusive, because PoissonAdmis compares strictly; for example, type 32 with
    // nu = 0.5 is refused, since 1 - 2 nu would be zero.
    switch (type) {
    // Plane stress and plate bending: E / (1 - nu^2).
    case 31:
    case 41:
        bas = -1;
        haut = 1;
        return;
    // Plane strain and rings: E / ((1 + nu) (1 - 2 nu)).
    case 32:
    case 52:
        bas = -1;
        haut = 0.5;
        return;
    // Any other type gets infinite bounds, so every finite nu passes while a NaN still fails both
    // comparisons.
    default: bas = -std::numeric_limits<double>::infinity(); haut = std::numeric_limits<double>::infinity();
    }
}

bool EditeurProbleme::PoissonAdmis(std::int64_t type, double nu)
{
    double bas = 0, haut = 0;
    PlagePoisson(type, bas, haut);
    return nu > bas && nu < haut;
}

void EditeurProbleme::SetUnites(const ElemFin& p) { unites_ = {p.UniteF, p.UniteLg}; }

void EditeurProbleme::Remplir(const ElemFin& p)
{
    SetUnites(p);
    type_ = p.TypePb;
    // The order must follow the Champ enum, since the index c serves both arrays; the thickness
    // comes from the section member.
    const double valeurs[kNombre] = {p.Young, p.poisson, p.section, p.Densite};
    for (int c = 0; c < kNombre; ++c)
        champs_[c].RemplirSimple(valeurs[c]);
}

void EditeurProbleme::ChoisirMateriau(std::int64_t ligne)
{
    // The thickness field is left out of Champs, so choosing a material never changes it.
    ListeMateriaux::Remplir(ligne, unites_,
                            {.young = &champs_[Young], .poisson = &champs_[Poisson], .densite = &champs_[Densite]});
}

bool EditeurProbleme::Valider(ElemFin& p, int* nbEcrits) const
{
    const std::int64_t type = p.TypePb;
    auto positif = [](double x) { return x > 0; };
    EnregistrementProbleme e;
    // Each Ajoute pairs a field with a getter, a setter and an optional rule; the density below is
    // given no rule.
    e.Ajoute(
        champs_[Young], [&p] { return p.Young; }, [&p](double x) { p.Young = x; }, positif);
    e.Ajoute(
        champs_[Poisson], [&p] { return p.poisson; }, [&p](double x) { p.poisson = x; },
        [type](double x) { return PoissonAdmis(type, x); });
    // Type 52 has no thickness field, so its section is neither checked nor written.
    if (AvecEpaisseur())
        e.Ajoute(
            champs_[Epaisseur], [&p] { return p.section; }, [&p](double x) { p.section = x; }, positif);
    e.Ajoute(
        champs_[Densite], [&p] { return p.Densite; }, [&p](double x) { p.Densite = x; });
    return e.EnregistreDans(p, nbEcrits);
}
