// Helpers of the triangle problem tests (plane stress, plane strain, solid of
// revolution): filling the user tables, meshing a rectangle by hand, and
// reading results.
#pragma once

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "data/cArray.h"
#include "tests/support/core/RecordingPlatform.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tritest {

struct Load {
    std::int64_t node;
    double f1, f2;
};
struct Support {
    std::int64_t node;
    double b1, b2;
};

struct Mesh {
    std::vector<std::array<double, 2>> nodes;
    std::vector<std::array<std::int64_t, 3>> elements;
};

inline void defaultSettings()
{
    Module1::prefNbDigitEntier = 8;
    Module1::prefNbDigitDeci = 3;
    Module1::PrefUniteF = "N";
    Module1::PrefUniteLg = "mm";
}

inline platform::RecordingPlatform& recorder() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

// A new document of class P (its example) under the default settings, with
// the recorder cleared after the set-up.
template <class P>
std::shared_ptr<P> newProblem()
{
    defaultSettings();
    auto p = std::make_shared<P>();
    p->iElemFin();
    recorder().clear();
    return p;
}

// Replaces the user nodes and elements of p.
inline void setMesh(ElemFin& p, const Mesh& m)
{
    p.NNTu = static_cast<std::int64_t>(m.nodes.size());
    p.cCORGu->iArray(p.NNTu, 2);
    for (std::int64_t i = 1; i <= p.NNTu; ++i) {
        p.cCORGu->Put(i, 1, m.nodes[static_cast<std::size_t>(i - 1)][0]);
        p.cCORGu->Put(i, 2, m.nodes[static_cast<std::size_t>(i - 1)][1]);
    }
    p.NELTu = static_cast<std::int64_t>(m.elements.size());
    p.cCONECu->iArray(p.NELTu, 3);
    for (std::int64_t e = 1; e <= p.NELTu; ++e)
        for (std::int64_t k = 1; k <= 3; ++k)
            p.cCONECu->Put(
                e, k,
                static_cast<double>(m.elements[static_cast<std::size_t>(e - 1)][static_cast<std::size_t>(k - 1)]));
}

inline void setLoads(ElemFin& p, const std::vector<Load>& loads)
{
    p.NFEXTu = static_cast<std::int64_t>(loads.size());
    p.cFEXTu->iArray(p.NFEXTu, 3);
    for (std::int64_t i = 1; i <= p.NFEXTu; ++i) {
        const Load& l = loads[static_cast<std::size_t>(i - 1)];
        p.cFEXTu->Put(i, 1, static_cast<double>(l.node));
        p.cFEXTu->Put(i, 2, l.f1);
        p.cFEXTu->Put(i, 3, l.f2);
    }
}

inline void setSupports(ElemFin& p, const std::vector<Support>& supports)
{
    p.NREACu = static_cast<std::int64_t>(supports.size());
    p.cREACu->iArray(p.NREACu, 3);
    for (std::int64_t i = 1; i <= p.NREACu; ++i) {
        const Support& s = supports[static_cast<std::size_t>(i - 1)];
        p.cREACu->Put(i, 1, static_cast<double>(s.node));
        p.cREACu->Put(i, 2, s.b1);
        p.cREACu->Put(i, 3, s.b2);
    }
}

// A rectangle [x0, x0 + lx] x [y0, y0 + ly] cut into nx by ny cells, each
// cut into two triangles along its rising diagonal, corners
// counter-clockwise (or clockwise when asked). Node (i, j), i = 0..nx along
// x and j = 0..ny along y, is number 1 + i + (nx + 1) j.
inline Mesh rectangle(double x0, double y0, double lx, double ly, int nx, int ny, bool clockwise = false)
{
    Mesh m;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            m.nodes.push_back({x0 + lx * i / nx, y0 + ly * j / ny});
    auto id = [nx](int i, int j) { return static_cast<std::int64_t>(1 + i + (nx + 1) * j); };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const std::int64_t a = id(i, j), b = id(i + 1, j), c = id(i + 1, j + 1), d = id(i, j + 1);
            if (clockwise) {
                m.elements.push_back({a, c, b});
                m.elements.push_back({a, d, c});
            } else {
                m.elements.push_back({a, b, c});
                m.elements.push_back({a, c, d});
            }
        }
    return m;
}

inline std::int64_t nodeId(int nx, int i, int j) { return static_cast<std::int64_t>(1 + i + (nx + 1) * j); }

} // namespace tritest
