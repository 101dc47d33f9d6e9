// The OK of a window of number fields: every field is read and checked
// first; only when all of them are good is anything stored, and then only
// the values that differ from what is stored at that moment. So a window
// whose OK is refused leaves the stored values exactly as they were.
//
//     EnregistrementChamps e;
//     e.Ajoute(champYoung, [&] { return p.Young; }, [&](double x) { p.Young = x; }, positif);
//     e.Verifie(champInformatif);          // read and checked, never stored
//     int n = 0;
//     if (!e.Enregistre(&n)) return;       // beeped; nothing stored
//     if (n > 0) { p.bModif = true; p.bCalcul = false; }
#pragma once

#include "ui/document/ChampNombre.h"

#include <functional>
#include <vector>

class EnregistrementChamps {
public:
    using Lecture = std::function<double()>;
    using Ecriture = std::function<void(double)>;
    // Whether a value that reads well may be stored (a modulus must be
    // positive, ...). Empty: every number is accepted.
    using Condition = std::function<bool(double)>;

    // A field stored by ecrire when its value differs from lire().
    void Ajoute(const ChampNombre& champ, Lecture lire, Ecriture ecrire, Condition accepte = {});
    // A field that must read well but is stored nowhere.
    void Verifie(const ChampNombre& champ, Condition accepte = {});

    // Reads every field, in the order they were added. When one is empty,
    // not a number or refused by its condition: one beep, nothing stored,
    // false. Otherwise stores every value that differs from its stored one
    // (a numeric comparison: -0 equals 0), in order, and returns true;
    // nbEcrits (when given) receives the number of values stored.
    bool Enregistre(int* nbEcrits = nullptr) const;

private:
    struct Entree {
        const ChampNombre* champ;
        Lecture lire;
        Ecriture ecrire;
        Condition accepte;
    };
    std::vector<Entree> entrees_;
};
