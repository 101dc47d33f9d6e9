// Poutre2D: the plane frame (type code 22). Straight two-node beams in the
// x-y plane carrying axial force, shear force and bending moment; each node
// has three degrees of freedom: translation along x, along y, rotation about
// z (counterclockwise positive). The global y axis is vertical: self weight
// acts along -y.
//
// User tables (1-based; node and member numbers stored as doubles):
//   cCORGu   nodes          1 x, 2 y, 3 hidden: the node's working node
//   cCONECu  members        1 node 1, 2 node 2, 3 Young's modulus E,
//                           4 section A, 5 second moment of area I,
//                           6 extreme-fibre distance v, 7 specific gravity
//                           (weight per volume = SpecG x 9810 N/m3),
//                           8 hidden "1er elem": +k the member is working
//                           element k, -k it is split into working elements
//                           k..k+9, 0 before any solve
//   cFEXTu   point loads    1 node, 2 Fx, 3 Fy, 4 Mz
//   cFREPu   distr. loads   1 member, 2 qx, 3 qy (per length, global axes,
//                           over the whole member), 4 unused (hidden)
//   cREACu   supports       1 node, 2 x, 3 y, 4 rotation (1 blocked, 0 free)
// A member that carries a distributed load, and every member while self
// weight is on, is solved as ten working elements (see DecoupePoutre).
//
// Result arrays (std::vector<double>, grown to 11 entries when shorter):
//   DpltElem   0..5 u1, v1, theta1, u2, v2, theta2 in the element's axes
//              (local x from node 1 to node 2, local y turned +90 degrees),
//              6 length, 7..10 x1, y1, x2, y2
//   EffortElem 0..5 N1, T1, M1, N2, T2, M2: the forces the nodes exert on
//              the element (local stiffness x local displacements; tension
//              gives N1 < 0)
//   ContElem   0 normal stress -N1/A (tension positive), 1 |T1/A|,
//              3 largest bending stress |M| v / I over 11 points, 5 length,
//              7 von Mises sqrt((|s0| + s3)^2 + 3 s1^2)
// Member versions (...U) combine the ten working elements of a split member.
// A member without working elements (added since the last solve) gives 0 in
// every entry that the query writes.
#pragma once

#include "elements/DecoupePoutre.h"
#include "elements/Poutre.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class Poutre2D : public Poutre {
public:
    // Entries 0..kResultSize-1 of a result array are written by the queries.
    static constexpr std::size_t kResultSize = 11;
    // Table layout seen by the working model.
    static const DecoupePoutre::Disposition kDisposition;

    Poutre2D();

    // ---- overrides of the model, in its slot order ---------------------------
    // New plane frame holding the example cantilever.
    void iElemFin() override;
    // Member stress table into cResult (kind 12); displacements (11) and
    // support reactions (13) are the frames' common ones.
    void Contraintes() override;
    void ContElem(std::int64_t e, std::vector<double>& r) override;
    void InitEntete() override;
    // Stresses at the fraction x of element e's length (x is not bounded).
    void ContElemX(std::int64_t e, std::vector<double>& r, double x) override;
    void ContElemU(std::int64_t m, std::vector<double>& r) override;

    // ---- the class's own operations --------------------------------------------
    // Rotation from global to local axes for a direction of sine s and
    // cosine c into cB, its transpose into cBT.
    virtual void ConstB(double s, double c);
    // Stiffness of working element e of length L in its local axes into cVKE.
    void ConstKe(std::int64_t e, double L) override;
    virtual void ConstElemDecomp(std::int64_t j, double qx, double qy, bool poids);
    void ConstFext() override;
    void ConstReac() override;
    virtual void AddFext(std::int64_t n, double fx, double fy, double mz);
    virtual void AddReac(std::int64_t n, std::int64_t rx, std::int64_t ry, std::int64_t rz);

protected:
    void entetesReactions(cArray& t) override;
    // dx = x2 - x1, dy = y2 - y1, L = sqrt(dx^2 + dy^2), ConstB(dy / L, dx / L).
    double orienter(std::int64_t p, std::int64_t q, bool parDeplacement) override;
    void decouper(std::int64_t j, const double* q, bool poids) override;

private:
    // Steps 1 to 4 of ContElem / ContElemX: end forces of e in r; false when
    // e is not a working element (r's entries then 0).
    bool effortsElement(std::int64_t e, std::vector<double>& r, double& A, double& I, double& v);
    // Stresses at relative abscissa x (0 at the first node) from the end
    // forces that effortsElement left in r: normal -N1/A, shear |T1/A| and
    // bending |(M1 - T1 L x) v / I|.
    struct ContraintesPoint {
        double sN, tau, sB;
    };
    static ContraintesPoint contraintesPoint(const std::vector<double>& r, double A, double I, double v, double x);
    // Writes the stresses of ContElem / ContElemX into r (L = r[6]).
    void ecrireContraintes(std::vector<double>& r, const ContraintesPoint& p);
};
