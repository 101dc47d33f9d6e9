// A problem class for tests only: springs in the plane. Two degrees of
// freedom per node (ux, uy); each spring joins two nodes with an axial
// stiffness kx along x and ky along y, uncoupled:
//     K = [ kx 0 -kx 0 ; 0 ky 0 -ky ; -kx 0 kx 0 ; 0 -ky 0 ky ]
// so every result has a hand answer (a chain of springs in series). It lets
// the whole model pipeline (checks, numbering, assembly, solve, results, data
// file) run without any real element.
//
// Tables: nodes (x, y); springs (node 1, node 2, kx, ky, weight); point
// loads (node, Fx, Fy); supports (node, flag x, flag y). With Pesanteur on,
// each spring's weight (column 5) goes half to each end node.
//
// The example structure: nodes (0,0), (100,0), (200,0); springs 1-2
// (kx 1000, ky 500) and 2-3 (kx 2000, ky 1000); support node 1 in x and y;
// load on node 3 (Fx 100, Fy -50).
#pragma once

#include "model/ElemFin.h"

#include <cstdint>
#include <memory>
#include <vector>

class cArray;

namespace testsupport {

using Rows = std::vector<std::vector<double>>;

// Fills t with the rows given (columns as wide as t already is, or as the
// widest row when t has no columns yet); cells past a row's end stay 0.
void fillTable(cArray& t, const Rows& rows);
// The rows of t.
Rows rowsOf(const cArray& t);

class Ressort : public ElemFin {
public:
    // Type code of the spring problem; a test may set TypePb, NDIM, NNEL or
    // NDLN to something else after iElemFin to imitate another class.
    static constexpr std::int64_t kType = 91;

    void iElemFin() override;
    void Deplacements() override;
    void Contraintes() override;
    void Reactions() override;
    bool DimMatCalcul() override;
    void CalculKe(std::int64_t i) override;
    void ContElem(std::int64_t a, std::vector<double>& v) override;
    void GetFrom(BinaryReader& in) override;
    void InitEntete() override;
    void constDonnees() override;
    double ContrainteMax() override;

    // Replaces the rows of the user tables and sets their counts.
    void setData(const Rows& nodes, const Rows& springs, const Rows& loads, const Rows& supports);
    // Reaction of user support row r in component c (1 x, 2 y), from cVKR
    // and cUNO less the load applied on that node.
    double Reaction(std::int64_t node, std::int64_t c);

    // Calls counted for tests.
    int initEnteteCalls = 0;
};

// A new spring problem, set up (iElemFin).
std::shared_ptr<Ressort> newRessort();

} // namespace testsupport
