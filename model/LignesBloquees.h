// The rows of the blocked degrees of freedom (cVKR of the problem model),
// NBLOC rows by NEQ columns, held by their non-zero coefficients: each row
// couples one support with the few free equations of its neighbours, so the
// dense NBLOC x NEQ matrix would be almost all zeros.
//
// It reads and writes like a dense matrix through the virtual operations
// (Get, Put, PutTo, GetFromFile); its matrix block in a data file is the
// dense one, streamed row by row, and a block read from a file is written
// back byte for byte.
#pragma once

#include "model/LignesCreuses.h"
#include "model/MatriceCreuse.h"

#include <cstdint>
#include <vector>

class LignesBloquees : public MatriceCreuse {
public:
    LignesBloquees() = default;

    // Adds x to coefficient (i, j); outside: beep, nothing stored.
    void Ajouter(std::int64_t i, std::int64_t j, double x);

    void imatrice(std::int64_t r, std::int64_t c) override;
    double Get(std::int64_t i, std::int64_t j) const override;
    void Put(std::int64_t i, std::int64_t j, double x) override;
    std::int64_t Zero() override;
    void GetFromFile(BinaryReader& in) override;
    void LigneBloc(std::int64_t i, double* out) const override;
    // True when every coefficient is finite.
    bool Finies() const;

    // The coefficients held, gathered into rows: row i (1-based) keeps its
    // non-zero coefficients in Lignes().debut[i - 1] .. debut[i] - 1, in
    // increasing columns (0-based), so a row is walked without reading its
    // zeros. The reference holds until the next change of the matrix.
    const LignesCreuses& Lignes() const;

private:
    struct Terme {
        std::int32_t i, j;
        double v;
    };
    // Gathers the terms into the rows (repeats add up).
    void rassembler() const;

    mutable std::vector<Terme> termes_;
    mutable LignesCreuses lignes_;
};
