#include "model/LignesBloquees.h"

#include "model/base/BinaryReader.h"
#include "model/base/BinaryStreamError.h"
#include "model/base/BinaryWriter.h"
#include "platform/Platform.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <new>
#include <string>

namespace {

void beep()
{
    platform::get().beep();
}

} // namespace

void LignesBloquees::imatrice(std::int64_t r, std::int64_t c)
{
    r = std::max<std::int64_t>(r, 0);
    c = std::max<std::int64_t>(c, 0);
    if (r > std::numeric_limits<std::int32_t>::max() - 1 || c > std::numeric_limits<std::int32_t>::max() - 1)
        throw std::bad_alloc();
    setStorage(r, c, {});
    termes_.clear();
    debut_.assign(static_cast<std::size_t>(r) + 1, 0);
    colonne_.clear();
    valeur_.clear();
}

void LignesBloquees::rassembler() const
{
    if (termes_.empty())
        return;
    for (std::int64_t i = 0; i < NbLignes(); ++i)
        for (std::int64_t t = debut_[static_cast<std::size_t>(i)]; t < debut_[static_cast<std::size_t>(i) + 1]; ++t)
            termes_.push_back({static_cast<std::int32_t>(i), colonne_[static_cast<std::size_t>(t)],
                               valeur_[static_cast<std::size_t>(t)]});
    std::stable_sort(termes_.begin(), termes_.end(),
                     [](const Terme& a, const Terme& b) { return a.i != b.i ? a.i < b.i : a.j < b.j; });
    debut_.assign(static_cast<std::size_t>(NbLignes()) + 1, 0);
    colonne_.clear();
    valeur_.clear();
    for (std::size_t k = 0; k < termes_.size(); ++k) {
        const Terme& t = termes_[k];
        if (!colonne_.empty() && k > 0 && termes_[k - 1].i == t.i && colonne_.back() == t.j) {
            valeur_.back() += t.v;
            continue;
        }
        colonne_.push_back(t.j);
        valeur_.push_back(t.v);
        debut_[static_cast<std::size_t>(t.i) + 1] = static_cast<std::int64_t>(colonne_.size());
    }
    for (std::size_t i = 1; i < debut_.size(); ++i)
        debut_[i] = std::max(debut_[i], debut_[i - 1]);
    termes_.clear();
    termes_.shrink_to_fit();
}

void LignesBloquees::Ajouter(std::int64_t i, std::int64_t j, double x)
{
    if (!inside(i, j)) {
        beep();
        return;
    }
    termes_.push_back({static_cast<std::int32_t>(i - 1), static_cast<std::int32_t>(j - 1), x});
}

double LignesBloquees::Get(std::int64_t i, std::int64_t j) const
{
    if (!inside(i, j)) {
        beep();
        return 0.0;
    }
    rassembler();
    const auto b = colonne_.begin() + debut_[static_cast<std::size_t>(i - 1)];
    const auto e = colonne_.begin() + debut_[static_cast<std::size_t>(i)];
    const auto it = std::lower_bound(b, e, static_cast<std::int32_t>(j - 1));
    if (it != e && *it == j - 1)
        return valeur_[static_cast<std::size_t>(it - colonne_.begin())];
    return 0.0;
}

void LignesBloquees::Put(std::int64_t i, std::int64_t j, double x)
{
    if (!inside(i, j)) {
        beep();
        return;
    }
    // Replacing: add the difference with what the coefficient holds.
    const double avant = Get(i, j);
    termes_.push_back({static_cast<std::int32_t>(i - 1), static_cast<std::int32_t>(j - 1), x - avant});
}

std::int64_t LignesBloquees::Zero()
{
    if (NbLignes() == 0 || NbColonnes() == 0)
        return 1;
    imatrice(NbLignes(), NbColonnes());
    return 0;
}

void LignesBloquees::PutTo(BinaryWriter& out) const
{
    rassembler();
    out.writeInt64(NbLignes());
    out.writeInt64(NbColonnes());
    std::vector<double> ligne(static_cast<std::size_t>(NbColonnes()), 0.0);
    for (std::int64_t i = 0; i < NbLignes(); ++i) {
        const std::int64_t b = debut_[static_cast<std::size_t>(i)], e = debut_[static_cast<std::size_t>(i) + 1];
        for (std::int64_t t = b; t < e; ++t)
            ligne[static_cast<std::size_t>(colonne_[static_cast<std::size_t>(t)])] = valeur_[static_cast<std::size_t>(t)];
        out.writeDoubles(ligne.data(), ligne.size());
        for (std::int64_t t = b; t < e; ++t)
            ligne[static_cast<std::size_t>(colonne_[static_cast<std::size_t>(t)])] = 0.0;
    }
}

void LignesBloquees::GetFromFile(BinaryReader& in)
{
    const std::int64_t at = in.position();
    const std::int64_t rows = in.readInteger();
    const std::int64_t cols = in.readInteger();
    if (rows < 0 || cols < 0 || rows > kMaxDimension || cols > kMaxDimension)
        throw BinaryStreamError("a matrix at offset " + std::to_string(at) + " has impossible sizes");
    if (!in.fits(rows * cols, 8))
        throw BinaryStreamError("a matrix at offset " + std::to_string(at) + " holds more numbers than the file");
    std::vector<std::int64_t> debut(static_cast<std::size_t>(rows) + 1, 0);
    std::vector<std::int32_t> colonne;
    std::vector<double> valeur;
    std::vector<double> ligne(static_cast<std::size_t>(cols));
    for (std::int64_t i = 0; i < rows; ++i) {
        in.readDoubles(ligne.data(), ligne.size());
        for (std::int64_t j = 0; j < cols; ++j)
            if (std::bit_cast<std::uint64_t>(ligne[static_cast<std::size_t>(j)]) != 0) { // -0.0 kept
                colonne.push_back(static_cast<std::int32_t>(j));
                valeur.push_back(ligne[static_cast<std::size_t>(j)]);
            }
        debut[static_cast<std::size_t>(i) + 1] = static_cast<std::int64_t>(colonne.size());
    }
    setStorage(rows, cols, {});
    termes_.clear();
    debut_ = std::move(debut);
    colonne_ = std::move(colonne);
    valeur_ = std::move(valeur);
}

void LignesBloquees::GetFrom(BinaryReader& in)
{
    LignesBloquees::GetFromFile(in);
}

std::int64_t LignesBloquees::Print()
{
    if (NbLignes() == 0 || NbColonnes() == 0)
        return 1;
    matrice dense;
    if (!dense.tryImatrice(NbLignes(), NbColonnes()))
        return 1;
    for (std::int64_t i = 1; i <= NbLignes(); ++i)
        for (std::int64_t j = 1; j <= NbColonnes(); ++j)
            dense.PutFast(i, j, Get(i, j));
    return dense.Print();
}

bool LignesBloquees::EchangerLignes(std::int64_t, std::int64_t)
{
    beep();
    return true;
}

std::int64_t LignesBloquees::LignePivot(std::int64_t k) { return k; }

bool LignesBloquees::Resolution(matrice&)
{
    beep();
    return false;
}

std::int64_t LignesBloquees::Trianguler() { return 1; }
std::int64_t LignesBloquees::Unite() { return 1; }

std::int64_t LignesBloquees::Transpose()
{
    beep();
    return 1;
}

std::int64_t LignesBloquees::MultipliK(double) { return 1; }
std::int64_t LignesBloquees::Addition(const matrice&, const matrice&) { return 1; }
std::int64_t LignesBloquees::Soustraction(const matrice&, const matrice&) { return 1; }
std::int64_t LignesBloquees::Multiplication(const matrice&, const matrice&) { return 1; }
std::int64_t LignesBloquees::Copie(const matrice&) { return 1; }
std::int64_t LignesBloquees::CopieTranspose(const matrice&) { return 1; }

std::int64_t LignesBloquees::Symetrise()
{
    beep();
    return 1;
}
