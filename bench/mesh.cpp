// Meshing times of the sizes engineers use: a square and a square with a
// square hole (reached through a bridge) of about 10,000 nodes in
// triangles, and a 10,000-node plate in rectangles.
#include "mesh/maillage.h"
#include "data/cArray.h"

#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

using Polygone = std::vector<std::pair<double, double>>;

void prepare(maillage& m, const Polygone& p, double pas, std::int64_t type)
{
    m.Perimetre->iArray(static_cast<std::int64_t>(p.size()), 2);
    for (std::size_t i = 0; i < p.size(); ++i) {
        m.Perimetre->Put(static_cast<std::int64_t>(i + 1), 1, p[i].first);
        m.Perimetre->Put(static_cast<std::int64_t>(i + 1), 2, p[i].second);
    }
    m.Points->iArray(0, 2);
    m.Elements->iArray(0, type == 41 ? 4 : 3);
    m.TailleMaille = pas;
    m.TypePb = type;
}

void mesure(const char* nom, const Polygone& p, double pas, std::int64_t type)
{
    maillage m;
    prepare(m, p, pas, type);
    auto t0 = std::chrono::steady_clock::now();
    std::int64_t statut = m.doMaillage();
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%-34s status %lld  nodes %6lld  elements %6lld  %7.2f s\n", nom, static_cast<long long>(statut),
                static_cast<long long>(m.Points->NbLignes()), static_cast<long long>(m.Elements->NbLignes()), s);
}

} // namespace

int main()
{
    const Polygone carre = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    // Outer square 0..105 counter-clockwise; bridge from (0, 0) to the hole's
    // corner (40, 40); hole 40..60 walked clockwise; back along the bridge.
    const Polygone troue = {{0, 0},   {105, 0}, {105, 105}, {0, 105}, {0, 0}, {40, 40},
                            {40, 60}, {60, 60}, {60, 40},   {40, 40}, {0, 0}};
    mesure("square 100 x 100, step 1", carre, 1, 31);
    mesure("holed square 105 x 105, step 1", troue, 1, 31);
    mesure("plate 100 x 100, step 1", carre, 1, 41);
    // A hostile perimeter: one vertex given 190,000 times in a row (the
    // spacing check must not compare every pair of its positions).
    Polygone repete = {{0, 0}};
    for (int i = 0; i < 190000; ++i)
        repete.push_back({0, 0});
    for (const auto& s : {std::pair<double, double>{10, 0}, {10, 10}, {0, 10}, {0, 0}})
        repete.push_back(s);
    mesure("square, a vertex 190,000 times", repete, 1, 31);
    return 0;
}
