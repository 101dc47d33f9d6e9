// The OK of an editor that writes into a problem: the fields are read,
// checked and stored as EnregistrementChamps does, and a problem that
// received a value is marked modified and no longer computed.
#pragma once

#include "ui/document/EnregistrementChamps.h"

class ElemFin;

class EnregistrementProbleme : public EnregistrementChamps {
public:
    // Enregistre, then bModif set and bCalcul cleared when a value was
    // stored. False (one beep, nothing stored) when a field is refused.
    // nbEcrits (when given): the values stored, 0 on a refusal.
    bool EnregistreDans(ElemFin& p, int* nbEcrits = nullptr) const;
};
