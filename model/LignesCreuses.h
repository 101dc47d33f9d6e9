// Rows held by their non-zero coefficients: the coefficients of row i
// (0-based) are valeur[debut[i] .. debut[i + 1] - 1], in the columns
// colonne[...] (0-based, increasing). A zero is one whose bits are all zero:
// -0.0 is kept, so a block read from a file is written back byte for byte.
#pragma once

#include <cstdint>
#include <vector>

class BinaryReader;

class LignesCreuses {
public:
    std::vector<std::int64_t> debut{0};
    std::vector<std::int32_t> colonne;
    std::vector<double> valeur;

    // n empty rows.
    void Vider(std::int64_t n);
    // Coefficient (i, j), 0-based; 0 where none is held.
    double Valeur(std::int64_t i, std::int64_t j) const;
    // Writes the coefficients of row i (0-based) into out[colonne]; the other
    // places of out are left as they are.
    void Deposer(std::int64_t i, double* out) const;
    // True when every coefficient held is finite.
    bool Finies() const;
    // Reads a dense matrix block (rows and columns as 64-bit integers, then
    // every coefficient row by row), one row at a time, and keeps its
    // non-zero coefficients. Impossible sizes, or more coefficients than the
    // bytes left, throw BinaryStreamError before anything is allocated.
    static LignesCreuses Lire(BinaryReader& in, std::int64_t& lignes, std::int64_t& colonnes);
};
