// What the preferences window does, without the window: the values its
// controls show for a document, and its OK, which checks every field before
// it stores anything.
//
// The window edits two kinds of setting at once: the document's six display
// and check switches, its amplification of displacements and its force and
// length units, and the program-wide digit counts of the number formats. The
// units confirmed also become the program's units for new documents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ElemFin;

struct ChampsPreferences {
    bool verif = false; // data check before solving
    bool affNoeud = false; // node numbers in the drawings
    bool affElem = false; // element numbers
    bool affFext = false; // loads
    bool affReac = false; // supports
    bool affInit = false; // undeformed structure in result drawings
    std::string ampli; // amplification of displacements (whole number)
    int ligneUniteF = 0; // row of the force unit menu
    int ligneUniteLg = 0; // row of the length unit menu
    std::string nbEntier; // digits before the decimal mark
    std::string nbDeci; // digits after it
};

class EtatPreferences {
public:
    // The rows of the two unit menus.
    static const std::vector<std::string>& UnitesForce();
    static const std::vector<std::string>& UnitesLongueur();
    // The row whose text is unit, letter case ignored; the last row when none
    // is (a unit read from a document that the menu does not carry).
    static int Ligne(const std::vector<std::string>& lignes, const std::string& unite);

    // The controls as the window shows them for problem p: its switches,
    // amplification and units, and the program's digits.
    static ChampsPreferences Remplir(const ElemFin& p);

    struct Issue {
        bool accepte = false; // false: a field was refused, nothing stored
        bool unitesChangees = false; // p's force or length unit changed
    };
    // OK: checks the three text fields first (whole numbers; digit counts
    // within the range the number formats support); when one is refused,
    // beeps and stores nothing. Otherwise stores every value: the units into
    // p (a unit that differs from p's in letter case only is no change: p
    // keeps its name) and into the program's units for new documents. No
    // stored number is converted and the problem's flags are left alone:
    // whether a change of unit makes p's results stale is the window's
    // business (unitesChangees).
    static Issue Valider(ElemFin& p, const ChampsPreferences& c);
};
