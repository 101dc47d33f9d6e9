// Poutre3D: the space frame (type code 23). Straight two-node beams in space
// with axial force, torsion and bending about two section axes; each node has
// six degrees of freedom: translations along x, y, z, then rotations about
// x, y, z. The global y axis is vertical: self weight acts along -y.
//
// User tables (1-based; node and member numbers stored as doubles):
//   cCORGu   nodes          1 x, 2 y, 3 z, 4 hidden: the node's working node
//   cCONECu  members        1 node 1, 2 node 2, 3 Young's modulus E, 4 shear
//                           modulus G, 5 section A, 6 Iv, 7 Iw (second
//                           moments about the local v and w axes), 8 fu,
//                           9 fv, 10 fw (extreme-fibre distances for torsion,
//                           along v, along w), 11 specific gravity, 12 hidden
//                           "1er elem" (+k working element k, -k working
//                           elements k..k+9, 0 before any solve), 13 unused
//   cFEXTu   point loads    1 node, 2..4 Fx, Fy, Fz, 5..7 Mx, My, Mz
//   cFREPu   distr. loads   1 member, 2..4 qx, qy, qz (per length, global
//                           axes, over the whole member), 5..7 unused
//   cREACu   supports       1 node, 2..7 one flag per degree of freedom
// A member that carries a distributed load, and every member while self
// weight is on, is solved as ten working elements (see DecoupePoutre).
//
// Local axes of an element from its first node to its second: u along it;
// w horizontal, (-sin a, 0, cos a) with a the angle of its projection on the
// x-z plane; v = w x u, in the vertical plane through u with a y component of
// at least 0. A vertical element going up has v = (-1, 0, 0), w = (0, 0, 1).
// Bending in the u-v plane uses Iw, in the u-w plane Iv; the torsion
// constant is Iv + Iw.
//
// Result arrays (std::vector<double>, grown to 19 entries when shorter):
//   DpltElem   0..5 first end: translations along u, v, w, rotations about
//              u, v, w; 6..11 second end; 12 length; 13..18 x1 y1 z1 x2 y2 z2
//   EffortElem 0..11 the forces and moments the nodes exert on the element,
//              in the same order (local stiffness x local displacements)
//   ContElem   0 normal stress -N/A (tension positive), 1 |Tv/A|, 2 |Tw/A|,
//              3 torsion stress Mt fu / (Iv + Iw) (signed), 4 largest bending
//              stress over 11 points, 5 length, 6 its distance from node 1,
//              7 von Mises
// Member versions (...U) combine the ten working elements of a split member.
// A member without working elements (added since the last solve) gives 0 in
// every entry that the query writes.
#pragma once

#include "elements/DecoupePoutre.h"
#include "elements/Poutre.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class Poutre3D : public Poutre {
public:
    static constexpr std::size_t kResultSize = 19;
    static const DecoupePoutre::Disposition kDisposition;

    Poutre3D();

    // ---- overrides of the model, in its slot order ---------------------------
    void iElemFin() override;
    // Member stress table into cResult (kind 12); displacements (11) and
    // support reactions (13) are the frames' common ones.
    void Contraintes() override;
    void ContElem(std::int64_t e, std::vector<double>& r) override;
    void InitEntete() override;
    void ContElemX(std::int64_t e, std::vector<double>& r, double x) override;
    void ContElemU(std::int64_t m, std::vector<double>& r) override;

    // ---- the class's own operations --------------------------------------------
    // Rotation from global to local axes into cB (four copies of the 3 x 3
    // block Rb x Ra on its diagonal), its transpose into cBT. sb, cb: sine
    // and cosine of the element's slope; sa, ca: of the direction of its
    // horizontal projection. sr and cr are not used.
    virtual void ConstB(double sb, double cb, double sa, double ca, double sr, double cr);
    // Stiffness of working element e of length L in its local axes into cVKE.
    void ConstKe(std::int64_t e, double L) override;
    virtual void ConstElemDecomp(std::int64_t j, double qx, double qy, double qz, bool poids);
    virtual void AddFext(std::int64_t n, double fx, double fy, double fz, double mx, double my, double mz);
    virtual void AddReac(std::int64_t n, double rx, double ry, double rz, double rmx, double rmy, double rmz);
    void ConstFext() override;
    void ConstReac() override;

    // The four direction values of an element of components (dx, dy, dz):
    // sb = dy/L, cb = Lxz/L, sa = dz/Lxz, ca = dx/Lxz, with sb = 0 and cb = 1
    // for a length of 0 and sa = 0, ca = 1 for a projection of 0 (lengths of
    // 0 by isDbleProche). With parDeplacement, sb is also 0 when the
    // projection on the x-y plane is of length 0 (the end displacements'
    // form of the rule).
    static void Directions(double dx, double dy, double dz, bool parDeplacement, double& sb, double& cb, double& sa,
                           double& ca);

protected:
    void entetesReactions(cArray& t) override;
    // Components from p to q, L = sqrt(dx^2 + dy^2 + dz^2), Directions, ConstB.
    double orienter(std::int64_t p, std::int64_t q, bool parDeplacement) override;
    void decouper(std::int64_t j, const double* q, bool poids) override;

private:
    // Steps 1 to 4 of ContElem / ContElemX; false when e is not a working
    // element (r's entries then 0).
    struct Section {
        double A, Iv, Iw, fu, fv, fw;
    };
    bool effortsElement(std::int64_t e, std::vector<double>& r, Section& s);
    // Stresses at relative abscissa t (0 at the first node) from the end
    // forces that effortsElement left in r: normal -N/A, shears |Tv/A| and
    // |Tw/A|, torsion Mt fu / (Iv + Iw), the bending parts
    // |Mv + Tw L t| fw / Iv and |Mw - Tv L t| fv / Iw, and the shear of the
    // equivalent stress sqrt(tv^2 + tw^2) + |tt|.
    struct ContraintesPoint {
        double sN, tv, tw, tt, sv, sw, tau;
    };
    static ContraintesPoint contraintesPoint(const std::vector<double>& r, const Section& s, double t);
};
