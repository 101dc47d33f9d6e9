// A matrix that keeps its coefficients its own way and leaves the storage
// of the base class empty: every access goes through the virtual operations,
// and the unchecked accessors of matrice (GetFast, PutFast, RowPtr) must
// never be used on it.
//
// Its block in a data file keeps the dense layout of every matrix block
// (rows and columns as 64-bit integers, then every coefficient row by row),
// written one row at a time from LigneBloc. The operations of a dense matrix
// that it does not do are refused (beep where the dense matrix beeps,
// status 1); a class that does one overrides it.
#pragma once

#include "data/matrice.h"

#include <cstdint>

class MatriceCreuse : public matrice {
public:
    // Row i (1-based) of the block into out[0 .. NbColonnes() - 1].
    virtual void LigneBloc(std::int64_t i, double* out) const = 0;

    void PutTo(BinaryWriter& out) const override;
    void GetFrom(BinaryReader& in) override;
    std::int64_t Print() override;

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
};
