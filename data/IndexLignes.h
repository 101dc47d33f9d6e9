// The rows of a working table (point loads, supports) by the node number in
// their first column, so that finding the row of a node costs the same
// whatever the length of the table.
//
// An index follows rows 1..n of one table, n given at each look-up: rows
// appended since the last look-up are indexed as they come; another table,
// fewer rows, or a row found that no longer names the node index the whole
// table anew. A table refilled in place must be announced with Oublier()
// (its rows could have changed with their count unchanged).
//
// Column 1 is read as Lire reads it (0 for a row beyond the table's own).
// Each look-up answers exactly as the scan from row 1 it replaces would.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

class cArray;

class IndexLignes {
public:
    // Forgets the table: the next look-up indexes it anew.
    void Oublier();
    // First row among rows 1..n of t whose column 1, taken as a node number
    // (IndexConv::toIndex), is k; 0 when none.
    std::int64_t Premiere(const std::shared_ptr<const cArray>& t, std::int64_t n, std::int64_t k);
    // The last such row; 0 when none.
    std::int64_t Derniere(const std::shared_ptr<const cArray>& t, std::int64_t n, std::int64_t k);
    // First row among rows 1..n of t whose column 1 equals k as a double (a
    // number with a fraction never does); 0 when none.
    std::int64_t PremiereEgale(const std::shared_ptr<const cArray>& t, std::int64_t n, std::int64_t k);

private:
    struct Lignes {
        std::int64_t premiere = 0; // first row of the node
        std::int64_t derniere = 0; // last row of the node
        std::int64_t egale = 0; // first row holding the node's number exactly
    };
    // The rows of node k, the index brought up to rows 1..n of t first.
    Lignes trouver(const std::shared_ptr<const cArray>& t, std::int64_t n, std::int64_t k);
    void suivre(const std::shared_ptr<const cArray>& t, std::int64_t n);

    std::unordered_map<std::int64_t, Lignes> lignes_;
    std::weak_ptr<const cArray> table_; // keeps a freed table's address from being taken for it
    const cArray* adresse_ = nullptr;
    std::int64_t indexees_ = 0; // rows 1..indexees_ are in lignes_
};
