// Constants that the stages of the mesher share (quarter turns as the mesher
// writes them, the margins of its tolerant triangle tests).
#pragma once

namespace mesh::constantes {

// Quarter turns as the mesher writes them (ten digits, used as they stand).
inline constexpr double kQuart = 1.570796327;
inline constexpr double kDemi = 3.141592654;
inline constexpr double kTroisQuarts = 4.712388981;
inline constexpr double kTour = 6.283185308;

// Cells of the bucket grids are one mesh step wide.
// Box margins of the tolerant triangle tests: a product rounded to 12
// decimals counts a point up to 0.5e-12 / edge length outside an edge as on
// it; near a sharp corner that band reaches further out, by at most
// 1 / sin(half the smallest angle), which stays below 1000 for a triangle
// whose quality is at least kQualiteIndexee. Flatter triangles are checked
// by every query instead of being filed by box.
inline constexpr double kQualiteIndexee = 1e-3;
inline constexpr double kMargeRelative = 1e-6;
inline constexpr double kMargeArrondi = 2000 * 1e-12;

} // namespace mesh::constantes
