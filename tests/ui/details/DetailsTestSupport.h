// Helpers of the element detail tests: small solved bar and beam problems
// whose results are known by hand.
#pragma once

#include "tests/elements/PoutreTestSupport.h"

#include "elements/Barre2D.h"
#include "elements/Barre3D.h"
#include "elements/Poutre2D.h"
#include "elements/Poutre3D.h"

#include <memory>

namespace detailstest {

using testsupport::Rows;

// A new problem of class P with the given tables, solved without self weight.
template <class P>
std::shared_ptr<P> resolu(const Rows& noeuds, const Rows& elements, const Rows& charges, const Rows& appuis,
                          const Rows& reparties = {})
{
    auto p = elemtest::nouveau<P>();
    poutretest::donnees(*p, noeuds, elements, charges, appuis, reparties);
    elemtest::resoudre(*p);
    return p;
}

// Bars of length L = 1000 along x, E = 200000, A = 100, pulled by F = 10000
// at node 2: N = 10000 in tension, stress 100, u2 = F L / (E A) = 0.5.
constexpr double kL = 1000, kE = 200000, kA = 100, kF = 10000;

inline std::shared_ptr<Barre2D> barrePlaneTendue()
{
    return resolu<Barre2D>({{0, 0}, {kL, 0}}, {{1, 2, kE, kA, 0}}, {{2, kF, 0}}, {{1, 1, 1}, {2, 0, 1}});
}

inline std::shared_ptr<Barre3D> barreEspaceTendue()
{
    return resolu<Barre3D>({{0, 0, 0}, {kL, 0, 0}}, {{1, 2, kE, kA, 0}}, {{2, kF, 0, 0}}, {{1, 1, 1, 1}, {2, 0, 1, 1}});
}

// Cantilever of length L along x, held at node 1, tip load -P along y:
// v(x) = -P x^2 (3L - x) / (6 E I), so v(L/2) = -5 P L^3 / (48 E I); end
// forces T1 = P, M1 = P L, T2 = -P, M2 = 0.
constexpr double kP = 100, kI = 13333, kV = 10, kAP = 400;

inline std::shared_ptr<Poutre2D> consolePlane(const Rows& reparties = {})
{
    return resolu<Poutre2D>({{0, 0, 0}, {kL, 0, 0}}, {{1, 2, kE, kAP, kI, kV, 0, 0}}, {{2, 0, -kP, 0}}, {{1, 1, 1, 1}},
                            reparties);
}

// Space cantilever along x: tip loads fy along y and fz along z. Iv = kI,
// Iw = 2 kI: bending in the x-y plane (v) uses Iw, in the x-z plane (w) Iv.
// Held at node 1 and loaded at node 2, or (libreAuDebut) the other way round.
inline std::shared_ptr<Poutre3D> consoleEspace(double fy, double fz, bool libreAuDebut = false)
{
    const double charge = libreAuDebut ? 1 : 2;
    const double appui = libreAuDebut ? 2 : 1;
    return resolu<Poutre3D>({{0, 0, 0, 0}, {kL, 0, 0, 0}}, {{1, 2, kE, 80000, kAP, kI, 2 * kI, kV, kV, kV, 0, 0, 0}},
                            {{charge, 0, fy, fz, 0, 0, 0}}, {{appui, 1, 1, 1, 1, 1, 1}});
}

} // namespace detailstest
