// The rows of the blocked degrees of freedom (cVKR of the problem model),
// NBLOC rows by NEQ columns, held by their non-zero coefficients: each row
// couples one support with the few free equations of its neighbours, so the
// dense NBLOC x NEQ matrix would be almost all zeros.
//
// It reads and writes like a dense matrix through the virtual operations
// (Get, Put, PutTo, GetFromFile); its matrix block in a data file is the
// dense one, streamed row by row, and a block read from a file is written
// back byte for byte. The coefficient storage of the base class stays empty:
// the unchecked accessors of matrice (GetFast, PutFast, RowPtr) must never be
// used on it.
#pragma once

#include "model/base/matrice.h"

#include <cstdint>
#include <vector>

class LignesBloquees : public matrice {
public:
    LignesBloquees() = default;

    // Adds x to coefficient (i, j); outside: beep, nothing stored.
    void Ajouter(std::int64_t i, std::int64_t j, double x);

    void imatrice(std::int64_t r, std::int64_t c) override;
    double Get(std::int64_t i, std::int64_t j) const override;
    void Put(std::int64_t i, std::int64_t j, double x) override;
    std::int64_t Zero() override;
    void PutTo(BinaryWriter& out) const override;
    void GetFrom(BinaryReader& in) override;
    void GetFromFile(BinaryReader& in) override;
    std::int64_t Print() override;
    // Operations of a dense matrix that these rows do not do: refused.
    bool EchangerLignes(std::int64_t l1, std::int64_t l2) override;
    std::int64_t LignePivot(std::int64_t k) override;
    bool Resolution(matrice& X) override;
    std::int64_t Trianguler() override;
    std::int64_t Unite() override;
    std::int64_t Transpose() override;
    std::int64_t MultipliK(double k) override;
    std::int64_t Addition(const matrice& A, const matrice& B) override;
    std::int64_t Soustraction(const matrice& A, const matrice& B) override;
    std::int64_t Multiplication(const matrice& A, const matrice& B) override;
    std::int64_t Copie(const matrice& A) override;
    std::int64_t CopieTranspose(const matrice& A) override;
    std::int64_t Symetrise() override;

private:
    struct Terme {
        std::int32_t i, j;
        double v;
    };
    // Gathers the terms into the rows (repeats add up).
    void rassembler() const;

    mutable std::vector<Terme> termes_;
    mutable std::vector<std::int64_t> debut_{0};
    mutable std::vector<std::int32_t> colonne_;
    mutable std::vector<double> valeur_;
};
