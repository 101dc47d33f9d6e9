// Reading of pasted text into the cells of a table, before anything is
// stored: the document window's Paste stores the result only when every
// field could be read.
//
// The text is split into lines at line feeds when it holds one, else at
// carriage returns (a carriage return left at the end of a line is dropped),
// and each line into fields at TABs; spaces around a field are dropped.
// Line n goes to row ligne0 + n - 1, its fields to columns colonne0,
// colonne0 + 1, ... A line ends at its first empty field, and after a field
// stored in the table's last column or in a column followed by a hidden one
// (width 0). The paste ends at the first empty line. This reads the grid's
// own copied text back exactly: each row's last TAB leaves an empty field,
// the final carriage return an empty line.
//
// A field must be a number as a user types it (LitNombre: digits, one '.'
// or ',', a sign, an exponent, spaces; finite); one field that is not makes
// the whole text unreadable. At most kMaxLignes lines and
// kMaxChamps fields of a line are read; the rest is dropped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CollageTexte {
public:
    static constexpr std::int64_t kMaxLignes = 100000;
    static constexpr std::int64_t kMaxChamps = 100000;

    struct Cellule {
        std::int64_t ligne;
        std::int64_t colonne;
        double valeur;
    };

    // False when a field could not be read; cellules is then empty.
    bool lisible = true;
    // The values to store, line by line, left to right.
    std::vector<Cellule> cellules;
    // The last row that receives a value (0 when none does).
    std::int64_t derniereLigne = 0;

    // A number as a user types it: Module1::CheckFloat must accept the text,
    // and the text must hold a number that a double can hold ("-", "." and
    // "1e999" hold none). A number too small for a double reads as 0.
    static bool LitNombre(const std::string& texte, double& valeur);

    // largeurs: the grid's width list (entry k - 1 is the width of column k,
    // nbColonnes entries then a final 0).
    static CollageTexte Lire(const std::string& texte, std::int64_t colonne0, std::int64_t ligne0,
                             const std::vector<std::int64_t>& largeurs, std::int64_t nbColonnes);
};
