/*
 * Runs the field checks and storing of EnregistrementChamps, then marks the problem modified and
 * no longer computed if any value was written.
 */
#include "ui/editors/EnregistrementProbleme.h"

#include "model/ElemFin.h"

bool EnregistrementProbleme::EnregistreDans(ElemFin& p, int* nbEcrits) const
{
    if (nbEcrits)
        *nbEcrits = 0;
    int n = 0;
    if (!Enregistre(&n))
        return false;
    if (n > 0) {
        p.bModif = true;
        p.bCalcul = false;
    }
    if (nbEcrits)
        *nbEcrits = n;
    return true;
}
