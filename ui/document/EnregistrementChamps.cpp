/*
 * Collects the number fields of a window together with their read, write and accept functions,
 * then stores them in two passes. The first pass reads and checks every field; the second pass
 * writes only the changed values.
 */
#include "ui/document/EnregistrementChamps.h"

#include "platform/Platform.h"

#include <cmath>

void EnregistrementChamps::Ajoute(const ChampNombre& champ, Lecture lire, Ecriture ecrire, Condition accepte)
{
    entrees_.push_back({&champ, std::move(lire), std::move(ecrire), std::move(accepte)});
}

void EnregistrementChamps::Verifie(const ChampNombre& champ, Condition accepte)
{
    entrees_.push_back({&champ, {}, {}, std::move(accepte)});
}

bool EnregistrementChamps::Enregistre(int* nbEcrits) const
{
    std::vector<double> valeurs;
    valeurs.reserve(entrees_.size());
    for (const Entree& e : entrees_) {
        double v = 0;
        // Every field is read before anything is written, so one bad field leaves every stored
        // value untouched.
        if (!e.champ->Lire(v) || (e.accepte && !e.accepte(v))) {
            platform::get().beep();
            return false;
        }
        valeurs.push_back(v);
    }
    int n = 0;
    for (std::size_t i = 0; i < entrees_.size(); ++i) {
        const Entree& e = entrees_[i];
        if (!e.ecrire)
            continue;
        // An entry with no reader is compared with 0, so a value of 0 in it is never written.
        const double avant = e.lire ? e.lire() : 0.0;
        const double v = valeurs[i];
        // A stored NaN (a damaged document) shown unchanged is no change.
        const bool pareil = v == avant || (std::isnan(v) && std::isnan(avant));
        if (pareil)
            continue;
        e.ecrire(v);
        ++n;
    }
    // nbEcrits is set only on success; on a refusal it keeps whatever it held before.
    if (nbEcrits)
        *nbEcrits = n;
    return true;
}
