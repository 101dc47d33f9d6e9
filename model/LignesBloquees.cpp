/*
 * Holds the blocked rows sparse: Ajouter and Put only append (row, column, value) terms to a
 * pending list, and each read (Get, LigneBloc, Lignes, Finies) first gathers them into
 * row-compressed storage, where terms of one coefficient add up. imatrice, Zero and GetFromFile
 * replace both stores. Indexes are 1-based outside and 0-based inside; out of range they beep and
 * change nothing.
 */
#include "model/LignesBloquees.h"

#include "platform/Platform.h"

#include <algorithm>
#include <limits>
#include <new>

namespace {

void beep() { platform::get().beep(); }

} // namespace

void LignesBloquees::imatrice(std::int64_t r, std::int64_t c)
{
    r = std::max<std::int64_t>(r, 0);
    c = std::max<std::int64_t>(c, 0);
    // Indexes are kept as 32-bit integers, so a larger size is refused as an allocation failure.
    if (r > std::numeric_limits<std::int32_t>::max() - 1 || c > std::numeric_limits<std::int32_t>::max() - 1)
        throw std::bad_alloc();
    setStorage(r, c, {});
    termes_.clear();
    lignes_.Vider(r);
}

void LignesBloquees::rassembler() const
{
    if (termes_.empty())
        return;
    const auto& debut = lignes_.debut;
    // The rows already held go back among the terms, so one sort and merge rebuilds everything.
    for (std::int64_t i = 0; i < NbLignes(); ++i)
        for (std::int64_t t = debut[static_cast<std::size_t>(i)]; t < debut[static_cast<std::size_t>(i) + 1]; ++t)
            termes_.push_back({static_cast<std::int32_t>(i), lignes_.colonne[static_cast<std::size_t>(t)],
                               lignes_.valeur[static_cast<std::size_t>(t)]});
    // Stable, so terms of one coefficient keep their order when they add up.
    std::stable_sort(termes_.begin(), termes_.end(),
                     [](const Terme& a, const Terme& b) { return a.i != b.i ? a.i < b.i : a.j < b.j; });
    lignes_.Vider(NbLignes());
    auto& colonne = lignes_.colonne;
    auto& valeur = lignes_.valeur;
    for (std::size_t k = 0; k < termes_.size(); ++k) {
        const Terme& t = termes_[k];
        // After sorting, terms of one coefficient are adjacent and fold into its last value.
        if (!colonne.empty() && k > 0 && termes_[k - 1].i == t.i && colonne.back() == t.j) {
            valeur.back() += t.v;
            continue;
        }
        colonne.push_back(t.j);
        valeur.push_back(t.v);
        lignes_.debut[static_cast<std::size_t>(t.i) + 1] = static_cast<std::int64_t>(colonne.size());
    }
    // Rows without terms take the end of the row before, so they come out empty.
    for (std::size_t i = 1; i < lignes_.debut.size(); ++i)
        lignes_.debut[i] = std::max(lignes_.debut[i], lignes_.debut[i - 1]);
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
    return lignes_.Valeur(i - 1, j - 1);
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
    // An empty matrix answers 1; otherwise the size is kept and every coefficient dropped.
    if (NbLignes() == 0 || NbColonnes() == 0)
        return 1;
    imatrice(NbLignes(), NbColonnes());
    return 0;
}

void LignesBloquees::LigneBloc(std::int64_t i, double* out) const
{
    rassembler();
    // out must hold NbColonnes values.
    std::fill(out, out + NbColonnes(), 0.0);
    lignes_.Deposer(i - 1, out);
}

const LignesCreuses& LignesBloquees::Lignes() const
{
    rassembler();
    return lignes_;
}

bool LignesBloquees::Finies() const
{
    rassembler();
    return lignes_.Finies();
}

void LignesBloquees::GetFromFile(BinaryReader& in)
{
    std::int64_t rows = 0, cols = 0;
    LignesCreuses lignes = LignesCreuses::Lire(in, rows, cols);
    setStorage(rows, cols, {});
    // Pending terms are dropped: the file's rows replace everything held.
    termes_.clear();
    lignes_ = std::move(lignes);
}
