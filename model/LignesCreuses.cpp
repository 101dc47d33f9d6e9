/*
 * Stores a matrix block by rows in compressed form, and reads such a block from a dense file
 * layout. Lire reads the block one row at a time into a single reused buffer. For each row it
 * appends the column and value of every kept coefficient, then closes the row by writing the
 * running count into debut[i + 1]. Valeur and Deposer read one row's range back out: Valeur looks
 * up a single column, Deposer scatters the whole row.
 */
#include "model/LignesCreuses.h"

#include "data/BinaryReader.h"
#include "data/BinaryStreamError.h"
#include "data/matrice.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

void LignesCreuses::Vider(std::int64_t n)
{
    // Every row starts empty, so debut holds n + 1 zeros and debut[n] equals the empty colonne's
    // size.
    debut.assign(static_cast<std::size_t>(n) + 1, 0);
    colonne.clear();
    valeur.clear();
}

double LignesCreuses::Valeur(std::int64_t i, std::int64_t j) const
{
    const auto b = colonne.begin() + debut[static_cast<std::size_t>(i)];
    const auto e = colonne.begin() + debut[static_cast<std::size_t>(i) + 1];
    // The binary search needs the columns of a row to be increasing, which Lire gives by appending
    // j in order. Example: row columns {1, 4}; j = 4 is found, while j = 2 lands on 4, which
    // differs, so 0.0 is returned.
    const auto it = std::lower_bound(b, e, static_cast<std::int32_t>(j));
    if (it != e && *it == j)
        return valeur[static_cast<std::size_t>(it - colonne.begin())];
    return 0.0;
}

void LignesCreuses::Deposer(std::int64_t i, double* out) const
{
    for (std::int64_t t = debut[static_cast<std::size_t>(i)]; t < debut[static_cast<std::size_t>(i) + 1]; ++t)
        out[colonne[static_cast<std::size_t>(t)]] = valeur[static_cast<std::size_t>(t)];
}

bool LignesCreuses::Finies() const
{
    return std::all_of(valeur.begin(), valeur.end(), [](double v) { return std::isfinite(v); });
}

LignesCreuses LignesCreuses::Lire(BinaryReader& in, std::int64_t& lignes, std::int64_t& colonnes)
{
    const std::int64_t at = in.position();
    const std::int64_t rows = in.readInteger();
    const std::int64_t cols = in.readInteger();
    if (rows < 0 || cols < 0 || rows > matrice::kMaxDimension || cols > matrice::kMaxDimension)
        throw BinaryStreamError("a matrix at offset " + std::to_string(at) + " has impossible sizes");
    if (!in.fits(rows * cols, 8))
        throw BinaryStreamError("a matrix at offset " + std::to_string(at) + " holds more numbers than the file");
    LignesCreuses l;
    l.Vider(rows);
    // The row buffer only for rows that exist: the bytes left bound the
    // columns of a block with rows, not those of a block without any.
    std::vector<double> ligne(rows > 0 ? static_cast<std::size_t>(cols) : 0);
    for (std::int64_t i = 0; i < rows; ++i) {
        in.readDoubles(ligne.data(), ligne.size());
        for (std::int64_t j = 0; j < cols; ++j) {
            const double v = ligne[static_cast<std::size_t>(j)];
            // Only +0.0 has all its bits zero, so a NaN is kept as a coefficient too.
            if (std::bit_cast<std::uint64_t>(v) != 0) { // -0.0 is kept too
                l.colonne.push_back(static_cast<std::int32_t>(j));
                l.valeur.push_back(v);
            }
        }
        // Closing row i: rows with 2 coefficients and then none give debut = {0, 2, 2}.
        l.debut[static_cast<std::size_t>(i) + 1] = static_cast<std::int64_t>(l.colonne.size());
    }
    // The sizes are written back only when the whole block was read; a throw leaves them
    // untouched.
    lignes = rows;
    colonnes = cols;
    return l;
}
