/*
 * Finds a node-level elimination order for a model's equations and counts the coefficients of the
 * factor it would give. Equation and Element only collect (node, equation) pairs and element node
 * lists. Ordonner then sorts the pairs and renumbers the nodes that have equations. It builds the
 * node adjacency by columns, orders it with AMD and builds the elimination tree. It then counts
 * the factor row by row with each node weighted by its equation count. Only when the count stays
 * within the limit are the node order's equations written into ordre_, which PrendreOrdre hands
 * over.
 */
#include "model/OrdreNoeuds.h"

#include <amd.h>

#include <algorithm>
#include <new>
#include <type_traits>

// The int64_t vectors are passed to amd_l_order as its long arrays directly.
static_assert(std::is_same_v<SuiteSparse_long, std::int64_t>, "AMD's long integers are 64-bit");

// A negative node count becomes 0, after which every Equation and Element node is ignored.
OrdreNoeuds::OrdreNoeuds(std::int64_t nbNoeuds) : nbNoeuds_(std::max<std::int64_t>(nbNoeuds, 0)) {}

void OrdreNoeuds::Reserver(std::int64_t equations, std::int64_t elements, std::int64_t noeudsParElement)
{
    if (equations > 0)
        equations_.reserve(static_cast<std::size_t>(equations));
    // A hint only: absurd sizes reserve nothing and change no result.
    if (elements > 0 && noeudsParElement > 0 && noeudsParElement < 1000) {
        elementNoeuds_.reserve(static_cast<std::size_t>(elements * noeudsParElement));
        elementDebut_.reserve(static_cast<std::size_t>(elements) + 1);
    }
}

void OrdreNoeuds::Equation(std::int64_t n, std::int64_t e)
{
    if (n >= 0 && n < nbNoeuds_ && e >= 0)
        equations_.emplace_back(n, e);
}

void OrdreNoeuds::Element(const std::vector<std::int64_t>& noeuds)
{
    for (const std::int64_t n : noeuds)
        if (n >= 0 && n < nbNoeuds_)
            elementNoeuds_.push_back(n);
    // The element is closed even when all its nodes were dropped, leaving an empty element.
    elementDebut_.push_back(static_cast<std::int64_t>(elementNoeuds_.size()));
}

std::int64_t OrdreNoeuds::Ordonner(std::int64_t limite)
{
    // Cleared first, so an empty or refused call leaves PrendreOrdre empty.
    ordre_.clear();
    // The nodes that hold free equations, renumbered 0 .. m - 1 (a node
    // whose every degree of freedom is blocked takes no part: the element
    // still couples the others directly).
    if (!std::is_sorted(equations_.begin(), equations_.end()))
        std::sort(equations_.begin(), equations_.end());
    std::vector<std::int64_t> actif(static_cast<std::size_t>(nbNoeuds_), -1);
    std::vector<std::int64_t> debutEq; // node -> its first entry in equations_
    std::int64_t m = 0;
    // The pairs are sorted by node, then by equation, so each node gets the next active number
    // when it first appears. Example: (2,5), (2,6), (7,1) give actif[2] = 0, actif[7] = 1 and
    // debutEq = {0, 2, 3}.
    for (std::size_t k = 0; k < equations_.size(); ++k)
        if (k == 0 || equations_[k].first != equations_[k - 1].first) {
            actif[static_cast<std::size_t>(equations_[k].first)] = m++;
            debutEq.push_back(static_cast<std::int64_t>(k));
        }
    debutEq.push_back(static_cast<std::int64_t>(equations_.size()));
    if (m == 0)
        return 0;

    // The node graph, by columns, rows sorted and without repeats: the
    // neighbours of a node are the nodes of its elements.
    const auto nm = static_cast<std::size_t>(m);
    const auto nbElements = static_cast<std::int64_t>(elementDebut_.size()) - 1;
    // This is a counting sort of the elements by active node. incDebut first counts the incidences
    // per node, then becomes the start of each node's list.
    std::vector<std::int64_t> incDebut(nm + 1, 0), inc(elementNoeuds_.size());
    for (const std::int64_t n : elementNoeuds_)
        if (const std::int64_t a = actif[static_cast<std::size_t>(n)]; a >= 0)
            ++incDebut[static_cast<std::size_t>(a) + 1];
    for (std::size_t a = 0; a < nm; ++a)
        incDebut[a + 1] += incDebut[a];
    {
        // place holds the next free slot of each node's list; e ascends, so each list holds its
        // elements in increasing order.
        std::vector<std::int64_t> place(incDebut.begin(), incDebut.end() - 1);
        for (std::int64_t e = 0; e < nbElements; ++e)
            for (std::int64_t t = elementDebut_[static_cast<std::size_t>(e)];
                 t < elementDebut_[static_cast<std::size_t>(e) + 1]; ++t)
                if (const std::int64_t a = actif[static_cast<std::size_t>(elementNoeuds_[static_cast<std::size_t>(t)])];
                    a >= 0)
                    inc[static_cast<std::size_t>(place[static_cast<std::size_t>(a)]++)] = e;
    }
    std::vector<std::int64_t> ap(nm + 1, 0), ai;
    ai.reserve(elementNoeuds_.size());
    std::vector<std::int64_t> marque(nm, -1);
    for (std::int64_t a = 0; a < m; ++a) {
        // Marking a itself first keeps the diagonal out of its column, and marque[b] == a drops
        // repeats within the column.
        marque[static_cast<std::size_t>(a)] = a;
        for (std::int64_t s = incDebut[static_cast<std::size_t>(a)]; s < incDebut[static_cast<std::size_t>(a) + 1];
             ++s) {
            const std::int64_t e = inc[static_cast<std::size_t>(s)];
            for (std::int64_t t = elementDebut_[static_cast<std::size_t>(e)];
                 t < elementDebut_[static_cast<std::size_t>(e) + 1]; ++t) {
                const std::int64_t b = actif[static_cast<std::size_t>(elementNoeuds_[static_cast<std::size_t>(t)])];
                if (b >= 0 && marque[static_cast<std::size_t>(b)] != a) {
                    marque[static_cast<std::size_t>(b)] = a;
                    ai.push_back(b);
                }
            }
        }
        ap[static_cast<std::size_t>(a) + 1] = static_cast<std::int64_t>(ai.size());
        std::sort(ai.begin() + ap[static_cast<std::size_t>(a)], ai.end());
    }
    // The incidence lists are released before AMD takes its memory.
    inc = {};
    incDebut = {};

    // Approximate minimum degree on the nodes.
    std::vector<std::int64_t> ordre(nm);
    double control[AMD_CONTROL], info[AMD_INFO];
    amd_l_defaults(control);
    // On return, ordre[k] is the active node eliminated k-th.
    const auto statut = amd_l_order(m, ap.data(), ai.data(), ordre.data(), control, info);
    if (statut == AMD_OUT_OF_MEMORY)
        throw std::bad_alloc();
    // Any other failure falls back to the nodes' own numbering.
    if (statut != AMD_OK && statut != AMD_OK_BUT_JUMBLED)
        for (std::int64_t k = 0; k < m; ++k)
            ordre[static_cast<std::size_t>(k)] = k;
    std::vector<std::int64_t> rang(nm);
    for (std::int64_t k = 0; k < m; ++k)
        rang[static_cast<std::size_t>(ordre[static_cast<std::size_t>(k)])] = k;
    // poids[k] is the number of equations of the node eliminated k-th; in the example above, node
    // 0 has weight 2.
    std::vector<std::int64_t> poids(nm);
    for (std::int64_t a = 0; a < m; ++a)
        poids[static_cast<std::size_t>(rang[static_cast<std::size_t>(a)])] =
            debutEq[static_cast<std::size_t>(a) + 1] - debutEq[static_cast<std::size_t>(a)];

    // Elimination tree of the ordered graph (the first node eliminated
    // after each one that it is coupled with in the factor).
    std::vector<std::int64_t> parent(nm, -1), ancetre(nm, -1);
    // For each earlier neighbour r, the walk climbs through ancetre, pointing each step to i so
    // later walks skip it. The root it reaches, with no ancestor yet, gets i as its parent.
    for (std::int64_t i = 0; i < m; ++i) {
        const std::int64_t a = ordre[static_cast<std::size_t>(i)];
        for (std::int64_t t = ap[static_cast<std::size_t>(a)]; t < ap[static_cast<std::size_t>(a) + 1]; ++t) {
            std::int64_t r = rang[static_cast<std::size_t>(ai[static_cast<std::size_t>(t)])];
            while (r < i) {
                const std::int64_t suivant = ancetre[static_cast<std::size_t>(r)];
                ancetre[static_cast<std::size_t>(r)] = i;
                if (suivant == -1) {
                    parent[static_cast<std::size_t>(r)] = i;
                    break;
                }
                r = suivant;
            }
        }
    }

    // The factor row by row: row i holds the nodes on the tree paths from
    // its neighbours eliminated before it up to itself; each node entry is
    // a block of its equations by node i's.
    std::vector<std::int64_t>& vu = ancetre;
    std::fill(vu.begin(), vu.end(), -1);
    std::int64_t total = 0;
    // Row i counts the triangle of its own block, wi(wi + 1)/2, plus wi times the weight of each
    // node on the tree path from an earlier neighbour up to i. Example: wi = 3 with one path node
    // of weight 2 counts 6 + 6. The loop stops once the total passes limite.
    for (std::int64_t i = 0; i < m && total <= limite; ++i) {
        const std::int64_t wi = poids[static_cast<std::size_t>(i)];
        total += wi * (wi + 1) / 2;
        vu[static_cast<std::size_t>(i)] = i;
        const std::int64_t a = ordre[static_cast<std::size_t>(i)];
        for (std::int64_t t = ap[static_cast<std::size_t>(a)]; t < ap[static_cast<std::size_t>(a) + 1]; ++t) {
            std::int64_t j = rang[static_cast<std::size_t>(ai[static_cast<std::size_t>(t)])];
            while (j < i && vu[static_cast<std::size_t>(j)] != i) {
                vu[static_cast<std::size_t>(j)] = i;
                total += wi * poids[static_cast<std::size_t>(j)];
                j = parent[static_cast<std::size_t>(j)];
            }
        }
    }

    // A refused count is only the total reached when counting stopped, not the size of the whole
    // factor.
    if (total > limite)
        return total; // refused: no order is needed
    // The equations, node after node.
    ordre_.reserve(equations_.size());
    // Nodes come in AMD order, and each node's equations in increasing equation number.
    for (std::int64_t k = 0; k < m; ++k) {
        const std::int64_t a = ordre[static_cast<std::size_t>(k)];
        for (std::int64_t t = debutEq[static_cast<std::size_t>(a)]; t < debutEq[static_cast<std::size_t>(a) + 1]; ++t)
            ordre_.push_back(equations_[static_cast<std::size_t>(t)].second);
    }
    return total;
}
