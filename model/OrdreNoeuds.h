// The elimination order of a model's free equations, found on its nodes
// before anything is assembled, and the size of the factor it leads to.
//
// The equations of one node are eliminated together: the order is a
// fill-reducing (approximate minimum degree) order of the nodes, each node
// standing for its free equations. A node's equations are taken as coupled
// with each other and with those of every node that shares an element with
// it, so the size counted here is that of the factor of the equations in
// that order, known in a fraction of the time the assembly takes: a model
// whose factor cannot fit is refused before its matrices are computed.
//
//   OrdreNoeuds o(nodes);
//   o.Equation(node, equation) for every free equation (0-based both);
//   o.Element(nodes of an element) for every element;
//   o.Ordonner(limit)   -> coefficients of the factor (counting stops just
//                          above limit), o.PrendreOrdre() the equations in
//                          order.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class OrdreNoeuds {
public:
    explicit OrdreNoeuds(std::int64_t nbNoeuds);

    // Room for that many equations, and for that many elements of so many
    // nodes each.
    void Reserver(std::int64_t equations, std::int64_t elements, std::int64_t noeudsParElement);
    // Free equation e (0-based) belongs to node n (0-based). Out of range:
    // ignored.
    void Equation(std::int64_t n, std::int64_t e);
    // The nodes of one element (0-based; out of range ones ignored) are
    // coupled with each other.
    void Element(const std::vector<std::int64_t>& noeuds);

    // Orders the nodes and counts the coefficients of the factor, its
    // diagonal included; the count stops as soon as it passes limite.
    // Throws std::bad_alloc when the memory cannot be had.
    std::int64_t Ordonner(std::int64_t limite);
    // Every equation given, in elimination order, after an Ordonner that
    // stayed within its limit (empty otherwise); taken away by the call.
    std::vector<std::int64_t> PrendreOrdre() { return std::move(ordre_); }

private:
    std::int64_t nbNoeuds_;
    std::vector<std::pair<std::int64_t, std::int64_t>> equations_; // (node, equation)
    std::vector<std::int64_t> elementNoeuds_; // the elements' nodes, one after the other
    std::vector<std::int64_t> elementDebut_{0}; // where each element starts in it
    std::vector<std::int64_t> ordre_;
};
