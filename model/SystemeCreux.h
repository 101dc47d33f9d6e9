// The global stiffness system of a solve, held sparse: the matrix that the
// problem model keeps as cVKG, NEQ rows by NEQ + 1 columns with the loads in
// the last column, without ever holding that many numbers.
//
// Life of a system:
//   imatrice(n, n + 1)   n equations, nothing assembled, no loads;
//   Ajouter(i, j, x)     assembly, coefficient by coefficient (any order,
//                        repeats add up); Put(i, n + 1, f) writes a load;
//   FixerOrdre(o)        (optional, any time before Analyser) the order in
//                        which to eliminate the equations, when the caller
//                        knows a good one; otherwise the library finds one;
//   Analyser()           fill-reducing ordering and size of the factor: false
//                        when the factor would not fit ("Memory insufficient.");
//   Resolution(X)        sparse factorisation and the solve into X, with
//                        the same refusals and message as the dense
//                        elimination (a pivot refused per equation, a solution
//                        that is not finite).
// After a successful solve the system reads, through Get and in its matrix
// block, as the triangulated system that the elimination leaves: each
// equation reduced in its own row, its pivot on the diagonal, the variables
// eliminated before it at zero, and its reduced load in the last column. The
// elimination runs in the fill-reducing order, so a row holds only variables
// eliminated after its own: back-substituting the rows in the reverse of that
// order (each row has one unknown left, its diagonal) gives the displacements.
//
// The coefficient matrix is symmetric: the two halves of the assembly are
// averaged (x added at (i, j) counts half at (i, j) and half at (j, i)).
//
// The block in a data file keeps the dense layout of every matrix block; it
// is streamed row by row, and a block read from a file is kept by its
// non-zero coefficients only, so it is written back byte for byte.
#pragma once

#include "model/MatriceCreuse.h"

#include <cstdint>
#include <memory>
#include <vector>

class SystemeCreux : public MatriceCreuse {
public:
    SystemeCreux();
    ~SystemeCreux() override;
    SystemeCreux(const SystemeCreux&) = delete;
    SystemeCreux& operator=(const SystemeCreux&) = delete;

    // Largest number of coefficients the factor may hold on a machine of
    // that many bytes of physical memory (0: not known), and on this one
    // (as the platform tells).
    static std::int64_t LimiteFacteur(std::int64_t memoire);
    static std::int64_t MaxCoefficientsFacteur();
    // Pivot tests of the factorisation (the same as the dense elimination):
    // refused when not finite, below kPivotMin, or at most kPivotRelative
    // times the equation's own diagonal coefficient as assembled.
    static bool PivotRefuse(double pivot, double diagonale);

    // ---- matrice operations ---------------------------------------------------
    // An empty system of r equations (c columns, r + 1 for a system).
    void imatrice(std::int64_t r, std::int64_t c) override;
    double Get(std::int64_t i, std::int64_t j) const override;
    // Loads (last column) are replaced; a coefficient is replaced too. Not
    // once the system is triangulated (beep, nothing stored).
    void Put(std::int64_t i, std::int64_t j, double x) override;
    std::int64_t Zero() override;
    bool Resolution(matrice& X) override;
    // Factorisation alone: 0 done, 1 refused (as the dense elimination).
    std::int64_t Trianguler() override;
    void GetFromFile(BinaryReader& in) override;

    // ---- the solve --------------------------------------------------------------
    // Adds x to coefficient (i, j), 1 <= i, j <= NbLignes(); outside: beep,
    // nothing stored.
    void Ajouter(std::int64_t i, std::int64_t j, double x);
    // Room for about n more calls of Ajouter (the assembly of a whole model).
    void Reserver(std::int64_t n);
    // The equations (0-based) in the order of their elimination; anything
    // but a permutation of all of them is ignored (the library then orders).
    void FixerOrdre(std::vector<std::int64_t> ordre);
    // Ordering and symbolic factorisation. False when the factor would hold
    // more than MaxCoefficientsFacteur() coefficients (half as many for a
    // simplicial factor) or the memory cannot be had (the system is then
    // emptied of its assembly).
    bool Analyser();
    // Coefficients of the factor below its diagonal (after Analyser).
    std::int64_t CoefficientsFacteur() const;
    // Floating-point operations of the factorisation (after Analyser), and
    // the seconds the numerical factorisation took (after Trianguler).
    double FlopsFacteur() const;
    double SecondesFactorisation() const;
    // True once Resolution succeeded (the system reads triangulated).
    bool Triangule() const;

    // ---- the matrix block ---------------------------------------------------------
    // Bytes of the block PutTo writes: 16 + 8 x rows x columns (saturated).
    std::int64_t OctetsBloc() const;
    // Row i of the block into out[0 .. NbColonnes() - 1].
    void LigneBloc(std::int64_t i, double* out) const override;

private:
    struct Donnees;
    std::unique_ptr<Donnees> d_;
    void fixerTailles(std::int64_t r, std::int64_t c);
};
