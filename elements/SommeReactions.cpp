/*
 * Adds the displacement terms of one blocked row to a running sum, in the order given at
 * construction. The constructor checks its inputs and, when they pass, groups the positions of
 * ordre_ by equation with a counting sort and records lignes_. Ajouter then reads only the stored
 * non-zeros of row b and sorts their terms back into ordre_ position before adding. When lignes_
 * stays null, Ajouter reads every term instead. termes_ is scratch storage that each Ajouter call
 * reuses.
 */
#include "elements/SommeReactions.h"

#include "data/matrice.h"
#include "model/LignesBloquees.h"
#include "model/LignesCreuses.h"

#include <algorithm>
#include <cmath>

SommeReactions::SommeReactions(const matrice* vkr, const matrice* uno, std::vector<std::int64_t> ordre, Lecture lecture)
    : vkr_(vkr), uno_(uno), ordre_(std::move(ordre)), lecture_(lecture)
{
    const auto* bloquees = dynamic_cast<const LignesBloquees*>(vkr_);
    // If any check fails, the constructor returns with lignes_ still null, so Ajouter reads every
    // term one by one.
    if (!bloquees || !uno_ || uno_->NbColonnes() < 1)
        return;
    const std::int64_t colonnes = vkr_->NbColonnes();
    for (std::int64_t q : ordre_)
        if (q < 1 || q > colonnes || q > uno_->NbLignes() || !std::isfinite(uno_->GetFast(q, 1)))
            return;
    // Places grouped by equation, each group in increasing places.
    debut_.assign(static_cast<std::size_t>(colonnes) + 1, 0);
    // debut_[q] first counts how often q appears in ordre_.
    for (std::int64_t q : ordre_)
        ++debut_[static_cast<std::size_t>(q)];
    // The prefix sums turn the counts into group starts. For example, ordre_ {3,1,3} with 3
    // columns gives counts [0,1,0,2], which become [0,1,1,3].
    for (std::size_t q = 1; q < debut_.size(); ++q)
        debut_[q] += debut_[q - 1];
    place_.resize(ordre_.size());
    std::vector<std::int64_t> suivante(debut_.begin(), debut_.end() - 1);
    for (std::size_t k = 0; k < ordre_.size(); ++k) {
        const std::int64_t q = ordre_[k];
        // k increases, so each group's places stay increasing. In the example, place_ becomes
        // [1,0,2], and equation 3 owns places 0 and 2.
        place_[static_cast<std::size_t>(suivante[static_cast<std::size_t>(q - 1)]++)] = static_cast<std::int64_t>(k);
        if (!std::signbit(uno_->GetFast(q, 1)))
            ++positifs_;
    }
    lignes_ = &bloquees->Lignes();
}

double SommeReactions::lire(const matrice& m, std::int64_t i, std::int64_t j) const
{
    return lecture_ == Lecture::Signalee ? m.Get(i, j) : m.Lire(i, j);
}

double SommeReactions::Ajouter(std::int64_t b, double R) const
{
    if (!vkr_ || !uno_)
        return R;
    if (!lignes_ || b < 1 || b > vkr_->NbLignes()) {
        for (std::int64_t q : ordre_)
            R = lire(*vkr_, b, q) * lire(*uno_, q, 1) + R;
        return R;
    }
    termes_.clear();
    std::int64_t positifsLus = 0;
    const auto ligne = static_cast<std::size_t>(b - 1);
    for (std::int64_t t = lignes_->debut[ligne]; t < lignes_->debut[ligne + 1]; ++t) {
        const std::int64_t q = lignes_->colonne[static_cast<std::size_t>(t)] + 1;
        const double u = uno_->GetFast(q, 1);
        const double terme = lignes_->valeur[static_cast<std::size_t>(t)] * u;
        // Every occurrence of q in ordre_ adds the same term, tagged with its place.
        for (std::int64_t k = debut_[static_cast<std::size_t>(q - 1)]; k < debut_[static_cast<std::size_t>(q)]; ++k) {
            termes_.emplace_back(place_[static_cast<std::size_t>(k)], terme);
            if (!std::signbit(u))
                ++positifsLus;
        }
    }
    // Places are unique, so sorting by place restores the exact sequence of ordre_.
    std::sort(termes_.begin(), termes_.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
    for (const auto& t : termes_)
        R = t.second + R;
    // A skipped term +0.0 turns a sum of zeros to +0.0.
    if (R == 0 && positifsLus < positifs_)
        R = 0.0;
    return R;
}
