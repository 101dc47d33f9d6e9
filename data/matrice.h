// Dense rectangular matrix of doubles addressed by 1-based row and column
// numbers; the base of every matrix and table of the finite-element core.
//
// Storage is one contiguous block, row after row: coefficient (i, j) lives at
// offset (i - 1) * NbColonnes() + (j - 1).
//
// Status results: 0 done, 1 refused (sizes that do not fit, a matrix that
// must be square and is not, an empty matrix); a refusal leaves the receiver
// unchanged. No operation throws to its caller, except the stream operations,
// which pass BinaryStreamError on (a failed read or write, or a block whose
// sizes the file cannot hold; such a block never allocates and leaves the
// matrix unchanged), and imatrice when the memory cannot be had (use
// tryImatrice to be told instead).
//
// Get and Put test every index: outside 1..NbLignes() x 1..NbColonnes() they
// beep; Get then reads 0.0 and Put stores nothing. GetFast, PutFast and
// RowPtr test nothing and are for inner loops whose indices are known to be
// inside (check with inside() once, or size the loop from the matrix).
#pragma once

#include "data/IndexConv.h"

#include <cstdint>
#include <string>
#include <vector>

class BinaryReader;
class BinaryWriter;

class matrice {
public:
    // Widest dimension a matrix block read from a file may announce.
    static constexpr std::int64_t kMaxDimension = std::int64_t{1} << 24;
    // Pivot tests of the elimination: an absolute floor, and a floor relative
    // to the pivot's own equation's diagonal coefficient before the
    // elimination (a pivot at most that small means the structure is a
    // mechanism); stiff and soft parts side by side pass.
    static constexpr double kPivotMin = 1e-18;
    static constexpr double kPivotRelative = 1e-12;

    matrice() = default;
    virtual ~matrice() = default;
    matrice(const matrice&) = default;
    matrice& operator=(const matrice&) = default;

    std::int64_t NbLignes() const { return nbLignes_; }
    std::int64_t NbColonnes() const { return nbColonnes_; }
    // Failed row exchanges counted by the elimination over the matrix's whole
    // life (never reset by the matrix itself).
    std::int64_t NbreErreurs = 0;

    // ---- virtual operations, in this order ----------------------------------
    // Sets the sizes to r x c (a negative size counts as 0); every coefficient
    // reads 0.0 afterwards. Throws std::bad_alloc when the memory cannot be had.
    virtual void imatrice(std::int64_t r, std::int64_t c);
    // Exchanges rows l1 and l2 in columns l1..NbColonnes(). True (and a beep)
    // when a row is outside 1..NbLignes(): refused. False when done.
    virtual bool EchangerLignes(std::int64_t l1, std::int64_t l2);
    // Row among k..NbLignes() holding the largest magnitude in column k (ties
    // keep the earlier row; a value that is not a number never wins and is
    // never replaced); k itself when k >= NbLignes().
    virtual std::int64_t LignePivot(std::int64_t k);
    // Shows every coefficient ("+######0.000", two spaces before each, CR
    // after each row) in a message box. 1 for an empty matrix (nothing shown).
    virtual std::int64_t Print();
    // Solves the augmented system held by this matrix (NbLignes() equations,
    // right-hand side in column NbLignes() + 1) into X (NbLignes() x 1). True
    // when solved. Sizes that do not fit: beep, false, nothing changed. A
    // failed elimination, or a solution that is not finite: beep, the message
    // "Few pivots are too small to solve the system.", false, X unchanged.
    // On return this matrix holds the triangulated system.
    virtual bool Resolution(matrice& X);
    // Reduces the augmented system to upper triangular form in place, with
    // partial pivoting; 0 done, 1 failed (a pivot below kPivotMin, at most
    // kPivotRelative times its column's diagonal coefficient as it was before
    // the elimination, or not finite; or more than 10 failed exchanges).
    // Lets pending events run once per column.
    virtual std::int64_t Trianguler();
    virtual std::int64_t Unite();
    virtual std::int64_t Zero();
    virtual double Get(std::int64_t i, std::int64_t j) const;
    virtual void Put(std::int64_t i, std::int64_t j, double x);
    // Square only (else beep, 1).
    virtual std::int64_t Transpose();
    virtual std::int64_t MultipliK(double k);
    // The receiver must already have the result's size (else 1, silently).
    virtual std::int64_t Addition(const matrice& A, const matrice& B);
    virtual std::int64_t Soustraction(const matrice& A, const matrice& B);
    virtual std::int64_t Multiplication(const matrice& A, const matrice& B);
    virtual std::int64_t Copie(const matrice& A);
    // Matrix block: rows and columns as 64-bit integers, then the
    // coefficients row by row as doubles.
    virtual void PutTo(BinaryWriter& out) const;
    // Reads a matrix block (same as GetFromFile: the storage always takes the
    // block's size).
    virtual void GetFrom(BinaryReader& in);
    virtual std::int64_t CopieTranspose(const matrice& A);
    // Square only (else beep, 1): the lower triangle overwrites the upper one.
    virtual std::int64_t Symetrise();
    // Reads a matrix block, sizing the matrix to it. The two sizes are 32-bit
    // when in.version() is below 320. Negative sizes, sizes above
    // kMaxDimension, or more coefficients than the bytes left: throws
    // BinaryStreamError before allocating, matrix unchanged.
    virtual void GetFromFile(BinaryReader& in);

    // ---- helpers (not virtual) ------------------------------------------------
    // imatrice that reports instead of throwing: false (matrix unchanged) when
    // r x c doubles cannot be allocated or the count overflows.
    bool tryImatrice(std::int64_t r, std::int64_t c) noexcept;
    // True when (i, j) lies inside the matrix.
    bool inside(std::int64_t i, std::int64_t j) const { return i >= 1 && i <= nbLignes_ && j >= 1 && j <= nbColonnes_; }
    // Coefficient (i, j), or 0 outside the matrix, silently (no beep): for
    // reading cells that a damaged or edited table may lack.
    double Lire(std::int64_t i, std::int64_t j) const { return inside(i, j) ? Get(i, j) : 0.0; }
    // Coefficient (i, j) read as Lire and taken as a node, element or row
    // number (IndexConv::toIndex): 0 outside the matrix or for a value that
    // is no number.
    std::int64_t Indice(std::int64_t i, std::int64_t j) const { return IndexConv::toIndex(Lire(i, j)); }
    // Adds x to coefficient (i, j): one bounds test, one beep outside (then
    // nothing stored).
    void AddTo(std::int64_t i, std::int64_t j, double x);

    // Unchecked access, for inner loops only: (i, j) must be inside().
    double GetFast(std::int64_t i, std::int64_t j) const
    {
        return cell_[static_cast<std::size_t>((i - 1) * nbColonnes_ + (j - 1))];
    }
    void PutFast(std::int64_t i, std::int64_t j, double x)
    {
        cell_[static_cast<std::size_t>((i - 1) * nbColonnes_ + (j - 1))] = x;
    }
    // Pointer to coefficient (i, 1); NbColonnes() contiguous doubles follow.
    // i must be 1..NbLignes().
    double* RowPtr(std::int64_t i) { return cell_.data() + (i - 1) * nbColonnes_; }
    const double* RowPtr(std::int64_t i) const { return cell_.data() + (i - 1) * nbColonnes_; }

protected:
    // Replaces the sizes and the storage (for the table's row and column
    // operations and readers).
    void setStorage(std::int64_t r, std::int64_t c, std::vector<double>&& cells);
    std::vector<double>& cells() { return cell_; }
    const std::vector<double>& cells() const { return cell_; }
    // Reads the two sizes and the coefficients of a block into the given
    // variables without touching the matrix (throws BinaryStreamError).
    static void readBlock(BinaryReader& in, std::int64_t& r, std::int64_t& c, std::vector<double>& cells);

private:
    std::int64_t nbLignes_ = 0;
    std::int64_t nbColonnes_ = 0;
    std::vector<double> cell_;
};
