// Small helpers of the mesher tests: filling a mesher's input tables, reading
// its results back, and the invariants every finished mesh must satisfy.
#pragma once

#include "mesh/maillage.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace meshcases {

using Polygone = std::vector<std::pair<double, double>>;

// Perimetre := the polygon (as given, the caller closes it); Points and
// Elements := empty tables of 2 and 3 (4 for plates) columns with titles,
// formats, widths and kinds as a problem has them.
void Preparer(maillage& m, const Polygone& p, double pas, std::int64_t type);

// Signed area of a closed polygon (shoelace; positive counter-clockwise).
double Aire(const Polygone& p);

struct Bilan {
    std::int64_t noeuds = 0;
    std::int64_t elements = 0;
    double aire = 0; // sum of element areas (signed)
    double aireMin = 0; // smallest element area
    std::int64_t noeudZero = 0; // element cells that are not a node number
    std::int64_t inutilises = 0; // nodes that no element uses
    std::int64_t nonCanoniques = 0; // plates: rectangles not stored in the canonical order
};

// Reads the tables of a finished run (nnel 3 triangles, 4 rectangles).
Bilan Examiner(const maillage& m, int nnel);

// True when both meshers hold exactly the same node and element tables;
// otherwise a description of the first difference in `ecart`.
bool MemesTables(const maillage& a, const maillage& b, std::string& ecart);

} // namespace meshcases
