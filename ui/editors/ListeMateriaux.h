// The materials of the library (Module1::materialCaract) as the beam, bar,
// plane and plate, and material windows list them, and what choosing one
// puts in their fields.
//
// The names are the French ones when the user's language text
// (Module1::langage) is "fr", the English ones otherwise; row k of the list
// (from 0) is material k + 1 of the library. The library keeps its numbers in
// one form whatever the locale ("." as decimal mark), so they read the same
// under a "," locale. The moduli come in N/mm2 and are given in the force
// unit per square length unit of the problem being edited:
//     E = E_lib x 1000000 / (CoefUniteForce x CoefUniteLong^2)
// The Poisson's ratio and the density (kg/dm3) are taken as they are. A
// material whose values would not all be finite numbers in the units of the
// problem (a modulus of 1e303 N/mm2 overflows) is not offered to the fields.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ChampValeur;

class ListeMateriaux {
public:
    struct Materiau {
        double young = 0; // force unit / length unit^2
        double trans = 0; // shear modulus, same unit
        double poisson = 0;
        double densite = 0; // kg/dm3
    };

    // The force and length unit names of the problem being edited.
    struct Unites {
        std::string force;
        std::string longueur;
    };

    // The names to list, in library order.
    static std::vector<std::string> Noms();
    // The material of list row (from 0) in the units u; false when the row
    // is not a material of the library, or when one of its values in the
    // units u is not a finite number.
    static bool Choisir(std::int64_t ligne, const Unites& u, Materiau& m);

    // The fields of a window that a material fills; nullptr: the window has
    // no such field.
    struct Champs {
        ChampValeur* young = nullptr;
        ChampValeur* trans = nullptr;
        ChampValeur* poisson = nullptr;
        ChampValeur* densite = nullptr;
    };
    // The user chooses list row ligne: each field given receives the
    // material's value (the moduli in the units u), the moduli and
    // Poisson's ratio in the plain number form, the density with FormatNum,
    // each in the room of its field.
    // Nothing changes when the row is not a material of the library
    // (false), nor when one of its values in the units u is not a finite
    // number (one beep, false).
    static bool Remplir(std::int64_t ligne, const Unites& u, const Champs& champs);
    // The number of materials the library holds (its cell (0, 0)).
    static std::int64_t Nombre();
};
