// SommeReactions: the part of a support's reaction that the displacements
// make, the sum over the free equations q of cVKR(b, q) * cUNO(q, 1) for the
// blocked row b, taken term by term in the order a problem class gives (the
// frames and bars follow their degrees of freedom, the triangles their
// increasing equations), each term added as R = term + R.
//
// Built once per reaction table, it walks only the non-zero coefficients of
// row b (the few equations of the support's neighbours) instead of every
// equation, and gives the same number as the term-by-term sum: the terms it
// skips are zeros, which can only decide the sign of a zero result, and that
// sign is kept. Where skipping could show (rows not held by their non-zeros,
// an equation outside cVKR or cUNO, a displacement that is not finite, a row
// outside cVKR) every term is read one by one as the plain sum reads it,
// beeps included when the reads are Signalee.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class LignesCreuses;
class matrice;

class SommeReactions {
public:
    enum class Lecture {
        Silencieuse, // as matrice::Lire: 0 outside the matrix
        Signalee, // as matrice::Get: 0 and a beep outside the matrix
    };

    // ordre: the equations in the order of the sum (positive; one may come
    // more than once, and then adds its term each time).
    SommeReactions(const matrice* vkr, const matrice* uno, std::vector<std::int64_t> ordre, Lecture lecture);

    // R plus every term of blocked row b (1-based), in the order.
    double Ajouter(std::int64_t b, double R) const;

private:
    double lire(const matrice& m, std::int64_t i, std::int64_t j) const;

    const matrice* vkr_;
    const matrice* uno_;
    std::vector<std::int64_t> ordre_;
    Lecture lecture_;
    // The rows by their non-zeros; null when the terms must be read one by one.
    const LignesCreuses* lignes_ = nullptr;
    // The places of equation q in ordre_: place_[debut_[q - 1] .. debut_[q] - 1].
    std::vector<std::int64_t> debut_;
    std::vector<std::int64_t> place_;
    // Places whose displacement has no sign bit: each makes a term +0.0 where
    // the row holds no coefficient.
    std::int64_t positifs_ = 0;
    mutable std::vector<std::pair<std::int64_t, double>> termes_;
};
