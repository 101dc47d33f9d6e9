// ElemTriangle: what the three problem types built on three-node triangles
// with two translations per node share (plane stress ContPlane, plane strain
// DefPlane, solid of revolution SolideRevolution).
//
// Tables (1-based; node numbers stored as doubles, read by truncation):
//   cCORGu   nodes        two coordinates (x, y; or r, z)
//   cCONECu  elements     node 1, node 2, node 3, counter-clockwise
//   cFEXTu   point loads  node, two force components
//   cREACu   supports     node, two flags (1 blocked, 0 free)
// The working tables are whole copies of the user tables, made at every
// solve; the working loads also carry the self weight.
//
// What is shared here:
// - the geometry of a triangle (twice its signed area, the test for a
//   triangle too flat to be an element);
// - the element check: on top of the model's check, a triangle whose area is
//   zero or negligible is refused (it has no stiffness that means anything);
//   the solve refuses such a triangle whatever the check setting, so it never
//   reaches the stiffness;
// - the copy of the working tables, the sizing of the solve;
// - the displacement and reaction tables. A reaction is the force that the
//   support exerts on the structure: the stiffness forces of the solved
//   displacements less the load applied on the blocked component (point
//   load or self-weight share), so that the reactions balance the loads.
// - the headings of the five data tables.
#pragma once

#include "model/ElemFin.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ElemTriangle : public ElemFin {
public:
    // ---- overrides of the model -------------------------------------------------
    // Displacement table into cResult (kind 11): one row per working node.
    void Deplacements() override;
    // Reaction table into cResult (kind 13): one row per working support row.
    void Reactions() override;
    // The model's element check, then every triangle must have an area that
    // is not negligible against the square of its longest side: the first
    // that has none is shown with "A elem is fixed with a impossible node."
    // and its number, and the check fails.
    bool VerifElem() override;
    // The whole document from the reader, then the headings of its tables.
    void GetFrom(BinaryReader& in) override;
    // Working tables from the user tables; with self weight on, each node of
    // a triangle gets its share (partPoids) added to its load.
    void constDonnees() override;

    // ---- geometry -------------------------------------------------------------------
    // Twice the signed area of the triangle (x1, y1), (x2, y2), (x3, y3),
    // positive when the corners run counter-clockwise, grouped as
    // (x2 y3 - x3 y2) - (x1 y3 - x3 y1) + (x1 y2 - x2 y1).
    static double DeuxAire(double x1, double y1, double x2, double y2, double x3, double y3);
    // True when the triangle cannot serve as an element: its area is zero
    // or negligible (|2A| / longest side squared rounds to 0 at ten
    // decimals), or a coordinate is not a finite number.
    static bool TrianglePlat(double x1, double y1, double x2, double y2, double x3, double y3);

protected:
    // ContrainteMax: the working triangles of the last solve that are still
    // user rows (rows added since then have no results yet).
    std::int64_t ElementsContrainteMax() const override;
    // The solve's refusal, whatever the check setting: the first user
    // triangle on a node that does not exist, or that the element check
    // refuses (no area, elementAdmissible), is shown with "A elem is fixed
    // with a impossible node." and its number, and the solve stops before
    // the stiffness. With the checks on, the element check has refused it
    // already.
    bool ElementsCalculables() override;

    // Corner numbers and coordinates of a triangle.
    struct Coins {
        std::array<std::int64_t, 3> n{};
        std::array<double, 3> x{};
        std::array<double, 3> y{};
    };
    // Corners of row e of the element table from the node table (reads
    // outside a table beep and give 0, as every guarded read does).
    static Coins coins(const cArray& elements, const cArray& noeuds, std::int64_t e);

    // Hook of the element check for the class's own refusals of an element
    // whose area passes: true when it is acceptable. The base accepts every
    // element.
    virtual bool elementAdmissible(const Coins& c) const;

    // The example's tables: three nodes (x, y), one triangle on corners
    // coins, one point load row (node, two components), two support rows
    // (node, two flags); no perimeter, no distributed loads; the result
    // table NNTu x NDLN. The counts must be set already.
    void tablesExemple(const double (&noeuds)[3][2], const double (&coinsTriangle)[3], const double (&charge)[3],
                       const double (&appuis)[2][3]);
    // Weight share of each node of the triangle with corners c (a third of
    // its weight), with unites = force factor x length factor^3.
    virtual double partPoids(const Coins& c, double unites) const = 0;

    // Steps 1 to 4 of the working data: NNT, NELT, NREAC, NFEXT and the
    // working tables become copies of the user counts and tables.
    void copieDonnees();
    // Sizes the element matrices for nbDef strain components: cVKE 6 x 6,
    // cBT 6 x nbDef, cB nbDef x 6, cD nbDef x nbDef.
    void tailleMatricesElement(std::int64_t nbDef);
    // What the stresses of a computed file need: cB, cBT and cD of the sizes
    // above (they are read as the file left them; cVKE and cVEE any size).
    MatricesElement matricesDeformation(std::int64_t nbDef) const;

    // Load applied on component j of working node n: the column j + 1 of the
    // first working load row of that node (the row that the self weight is
    // added to), 0 when the node has none.
    double chargeNoeud(std::int64_t n, std::int64_t j) const;
    // Displacement of component j of working node n: 0 when blocked.
    double deplacementNoeud(std::int64_t n, std::int64_t j) const;

    // Builds the displacement table with the two value titles (e.g. "dx [",
    // "dy [" followed by the length unit and "]").
    void tableDeplacements(const std::string& labelU, const std::string& labelV);
    // Builds the reaction table with the two value labels ("Rx [", "Ry [" ...).
    void tableReactions(const std::string& labelU, const std::string& labelV);
    // A column of the stress table: title before the unit ("Cx [" ...), the
    // floor of its width, and the entry of ContElem's array it shows.
    struct ColonneContrainte {
        const char* titre;
        std::int64_t largeurMin;
        std::size_t entree;
    };
    // Builds the stress table (kind 12): one row per working triangle.
    void tableContraintes(const std::vector<ColonneContrainte>& colonnes);
    // Headings of the perimeter, node, element, point-load and support
    // tables: coordinate labels (e.g. "x", "y"), force labels ("Fx", "Fy")
    // and flag titles ("Rx", "Ry").
    void entetesDonnees(const std::string& coord1, const std::string& coord2, const std::string& force1,
                        const std::string& force2, const std::string& flag1, const std::string& flag2);

    // A new table of rows x cols zeros with its kind and editable flag, and
    // a new matrix of rows x cols zeros (set-up of a new document).
    static std::shared_ptr<cArray> nouvelleTable(std::int64_t rows, std::int64_t cols, std::int64_t kind,
                                                 bool editable);
    static std::shared_ptr<matrice> nouvelleMatrice(std::int64_t rows, std::int64_t cols);

    // W = (digits + decimals + 2) * 7 pixels of the current settings, and
    // the width of a value column whose floor is m.
    static std::int64_t largeurValeur();
    static std::int64_t largeurColonne(std::int64_t m);

private:
    // The first user triangle that cannot have a stiffness (a corner on a
    // node outside the node table, no area, or refused by elementAdmissible),
    // 0 when there is none. Reads nothing outside the tables.
    std::int64_t premierTriangleRefuse() const;
};
