// Searches of the data checks for rows that repeat one another (two nodes at
// the same place, two load or support rows on one node), in linear time: each
// gives the pair that the walk over every pair of rows, i = 1.., j = i + 1..,
// meets first.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class matrice;

namespace RecherchePaires {

// A pair of row numbers (1-based); {0, 0} for none.
using Paire = std::pair<std::int64_t, std::int64_t>;

// The first pair i < j with cles[i - 1] == cles[j - 1]: the smallest i that
// has a later equal, with its first later equal.
Paire PremierePaire(const std::vector<std::int64_t>& cles);

// The first pair of rows 1..lignes of t whose first nbCoord coordinates (1
// to 3, from column 1) are all equal to ten decimal places
// (Module1::isDbleProche). A coordinate that is not a number equals nothing.
Paire PremiersPointsConfondus(const matrice& t, std::int64_t lignes, int nbCoord);

// Rows 1..lignes of a table whose column 1 holds a node number (point loads,
// supports): the last row whose node is not one of 1..noeuds, and the pair
// of rows on one node that the check reports. The check's walk stops at the
// first comparison after which a pair or a wrong row is known: with a wrong
// row only rows 1 and 2 are compared.
struct LignesNoeud {
    std::int64_t fautive = 0;
    Paire paire{0, 0};
    bool vide() const { return fautive == 0 && paire.first == 0; }
};
LignesNoeud VerifierLignesNoeud(const matrice& t, std::int64_t lignes, std::int64_t noeuds);

} // namespace RecherchePaires
