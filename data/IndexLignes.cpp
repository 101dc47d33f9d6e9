// Rows of a working table by node number.
#include "data/IndexLignes.h"

#include "data/IndexConv.h"
#include "data/cArray.h"

#include <algorithm>

// Resetting both the address and the weak pointer guarantees that the next suivre rebuilds from
// row 1, whatever table it is given.
void IndexLignes::Oublier()
{
    lignes_.clear();
    table_.reset();
    adresse_ = nullptr;
    indexees_ = 0;
}

void IndexLignes::suivre(const std::shared_ptr<const cArray>& t, std::int64_t n)
{
    // The index is rebuilt from row 1 when the table is another one, when the recorded one was
    // freed (even if a new table reuses its address), or when n shrank. Otherwise only rows
    // indexees_+1..n are added.
    if (t.get() != adresse_ || table_.expired() || n < indexees_) {
        Oublier();
        table_ = t;
        adresse_ = t.get();
        lignes_.reserve(static_cast<std::size_t>(n));
    }
    for (std::int64_t i = indexees_ + 1; i <= n; ++i) {
        const double x = t->Lire(i, 1);
        // A non-number or out-of-range value falls under key 0, which no look-up of a real node
        // uses.
        const std::int64_t k = IndexConv::toIndex(x);
        Lignes& l = lignes_[k];
        if (l.premiere == 0)
            l.premiere = i;
        l.derniere = i;
        // egale records only exact values: a row holding 4.5 counts as node 4 for premiere and
        // derniere but is never its egale.
        if (l.egale == 0 && x == static_cast<double>(k))
            l.egale = i;
    }
    indexees_ = std::max(indexees_, n);
}

IndexLignes::Lignes IndexLignes::trouver(const std::shared_ptr<const cArray>& t, std::int64_t n, std::int64_t k)
{
    if (!t || n < 1)
        return {};
    suivre(t, n);
    auto l = lignes_.find(k);
    if (l == lignes_.end())
        return {};
    // A row rewritten under the index: index the table again.
    auto nomme = [&](std::int64_t i) { return IndexConv::toIndex(t->Lire(i, 1)) == k; };
    const Lignes& r = l->second;
    // Only the three recorded rows are checked. If any of them no longer names k, the table was
    // rewritten in place, and the whole index is rebuilt once.
    if (!nomme(r.premiere) || !nomme(r.derniere) || (r.egale != 0 && t->Lire(r.egale, 1) != static_cast<double>(k))) {
        Oublier();
        suivre(t, n);
        l = lignes_.find(k);
        if (l == lignes_.end())
            return {};
    }
    return l->second;
}

std::int64_t IndexLignes::Premiere(const std::shared_ptr<const cArray>& t, std::int64_t n, std::int64_t k)
{
    return trouver(t, n, k).premiere;
}

std::int64_t IndexLignes::Derniere(const std::shared_ptr<const cArray>& t, std::int64_t n, std::int64_t k)
{
    return trouver(t, n, k).derniere;
}

std::int64_t IndexLignes::PremiereEgale(const std::shared_ptr<const cArray>& t, std::int64_t n, std::int64_t k)
{
    const auto x = static_cast<double>(k);
    // Beyond ±2^53 a stored value converts to kInvalid rather than to k, so the index cannot hold
    // such a k and exact comparison by scan replaces it.
    if (!(x > -IndexConv::kLimit && x < IndexConv::kLimit)) {
        // No node number: only a scan finds the rows that hold it.
        for (std::int64_t i = 1; t && i <= n; ++i)
            if (t->Lire(i, 1) == x)
                return i;
        return 0;
    }
    // Every row holding x exactly reads as node k.
    return trouver(t, n, k).egale;
}
