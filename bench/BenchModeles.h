// The plate and space-frame models that the benchmarks of the whole compute
// and of the reaction tables both solve (header only: every .cpp in bench/ is
// a program of its own).
#pragma once

#include "bench/BenchMaillage.h"
#include "elements/FlexPlaque.h"
#include "elements/Poutre3D.h"
#include "data/cArray.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace benchmodeles {

// Where a plate is loaded.
enum class ChargePlaque {
    Coin, // its far corner only
    BordOppose // each node of its far edge
};

// Plate of nx x ny rectangles of 10 mm, nodes numbered along y first,
// clamped along x = 0, self weight and a load of -100 where asked.
inline std::shared_ptr<FlexPlaque> plate(int nx, int ny, ChargePlaque charge)
{
    auto p = std::make_shared<FlexPlaque>();
    p->iElemFin();
    p->Young = 200000;
    p->poisson = 0.3;
    p->section = 10;
    const benchmaillage::Grille id{nx, ny, benchmaillage::Numerotation::SelonY};
    benchmaillage::noeuds(*p, id, 0, 10.0 * nx, 10.0 * ny);
    p->NELTu = static_cast<std::int64_t>(nx) * ny;
    p->cCONECu->iArray(p->NELTu, 4);
    std::int64_t e = 0;
    id.cellules([&](int i, int j) {
        ++e;
        p->cCONECu->Put(e, 1, static_cast<double>(id(i, j)));
        p->cCONECu->Put(e, 2, static_cast<double>(id(i, j + 1)));
        p->cCONECu->Put(e, 3, static_cast<double>(id(i + 1, j)));
        p->cCONECu->Put(e, 4, static_cast<double>(id(i + 1, j + 1)));
    });
    const int premier = charge == ChargePlaque::Coin ? ny : 0;
    p->NFEXTu = ny + 1 - premier;
    p->cFEXTu->iArray(p->NFEXTu, 4);
    for (int j = premier; j <= ny; ++j) {
        p->cFEXTu->Put(j - premier + 1, 1, static_cast<double>(id(nx, j)));
        p->cFEXTu->Put(j - premier + 1, 4, -100);
    }
    p->NREACu = ny + 1;
    p->cREACu->iArray(p->NREACu, 4);
    for (int j = 0; j <= ny; ++j) {
        p->cREACu->Put(j + 1, 1, static_cast<double>(id(0, j)));
        for (int c = 2; c <= 4; ++c)
            p->cREACu->Put(j + 1, c, 1);
    }
    p->Pesanteur = 1;
    p->Densite = 7850;
    return p;
}

// The members of a frame, each joining its two nodes, with the section and
// material of a fresh model's first row.
inline void membres(Poutre3D& p, const std::vector<std::pair<double, double>>& liste)
{
    std::vector<double> modele;
    for (std::int64_t c = 1; c <= p.cCONECu->NbColonnes(); ++c)
        modele.push_back(p.cCONECu->Get(1, c));
    p.NELTu = static_cast<std::int64_t>(liste.size());
    p.cCONECu->iArray(p.NELTu, static_cast<std::int64_t>(modele.size()));
    for (std::int64_t e = 1; e <= p.NELTu; ++e) {
        for (std::size_t c = 0; c < modele.size(); ++c)
            p.cCONECu->Put(e, static_cast<std::int64_t>(c) + 1, modele[c]);
        p.cCONECu->Put(e, 1, liste[static_cast<std::size_t>(e - 1)].first);
        p.cCONECu->Put(e, 2, liste[static_cast<std::size_t>(e - 1)].second);
    }
}

// The given nodes of a frame clamped: all six components held.
inline void encastre(Poutre3D& p, const std::vector<std::int64_t>& noeuds)
{
    p.NREACu = static_cast<std::int64_t>(noeuds.size());
    p.cREACu->iArray(p.NREACu, 7);
    for (std::int64_t r = 1; r <= p.NREACu; ++r) {
        p.cREACu->Put(r, 1, static_cast<double>(noeuds[static_cast<std::size_t>(r - 1)]));
        for (int c = 2; c <= 7; ++c)
            p.cREACu->Put(r, c, 1);
    }
}

// Space frame: an n x n x n grid of nodes 1 m apart, every pair of
// neighbours joined, and each node of the lowest level tied to a foot below
// it; the feet are clamped (all of them, or only the four corners), and the
// far corner of the grid is loaded.
inline std::shared_ptr<Poutre3D> spaceFrame(int n, bool coinsSeulement = false)
{
    auto p = std::make_shared<Poutre3D>();
    p->iElemFin();
    auto id = [n](int i, int j, int k) { return static_cast<double>(1 + i + n * (j + n * k)); };
    const std::int64_t grille = static_cast<std::int64_t>(n) * n * n;
    p->NNTu = grille + static_cast<std::int64_t>(n) * n;
    p->cCORGu->iArray(p->NNTu, p->cCORGu->NbColonnes());
    std::vector<std::pair<double, double>> liste;
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const auto r = static_cast<std::int64_t>(id(i, j, k));
                p->cCORGu->Put(r, 1, 1000.0 * i);
                p->cCORGu->Put(r, 2, 1000.0 * j);
                p->cCORGu->Put(r, 3, 1000.0 * (k + 1));
                if (i + 1 < n)
                    liste.emplace_back(id(i, j, k), id(i + 1, j, k));
                if (j + 1 < n)
                    liste.emplace_back(id(i, j, k), id(i, j + 1, k));
                if (k + 1 < n)
                    liste.emplace_back(id(i, j, k), id(i, j, k + 1));
            }
    // The feet, numbered after the grid.
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const std::int64_t r = grille + 1 + i + n * j;
            p->cCORGu->Put(r, 1, 1000.0 * i + 1);
            p->cCORGu->Put(r, 2, 1000.0 * j + 1);
            p->cCORGu->Put(r, 3, 0);
            liste.emplace_back(static_cast<double>(r), id(i, j, 0));
        }
    membres(*p, liste);
    std::vector<std::int64_t> pieds;
    for (std::int64_t r = 1; r <= static_cast<std::int64_t>(n) * n; ++r)
        pieds.push_back(grille + r);
    if (coinsSeulement)
        pieds = {grille + 1, grille + n, grille + static_cast<std::int64_t>(n) * (n - 1) + 1,
                 grille + static_cast<std::int64_t>(n) * n};
    encastre(*p, pieds);
    p->NFEXTu = 1;
    p->cFEXTu->iArray(1, p->cFEXTu->NbColonnes());
    p->cFEXTu->Put(1, 1, id(n - 1, n - 1, n - 1));
    p->cFEXTu->Put(1, 2, 1000);
    p->cFEXTu->Put(1, 4, -1000);
    p->NFREPu = 0;
    p->cFREPu->iArray(0, p->cFREPu->NbColonnes());
    p->Pesanteur = 0; // self weight would split every member
    return p;
}

} // namespace benchmodeles
