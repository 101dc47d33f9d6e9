#include "model/SystemeCreux.h"

#include "common/Module1.h"
#include "model/LignesCreuses.h"
#include "model/TravailLong.h"
#include "platform/Platform.h"

#include <cholmod.h>
#include <omp.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <new>
#include <type_traits>

static_assert(std::is_same_v<SuiteSparse_long, std::int64_t>, "CHOLMOD's long integers are 64-bit");

namespace {

using IndiceCreux = std::int64_t;

void beep() { platform::get().beep(); }

// An allocator that leaves new elements uninitialised: for buffers that are
// written in full before they are read, so that sizing them costs no pass
// over the memory.
template <class T>
struct SansZero : std::allocator<T> {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = SansZero<U>;
    };
    SansZero() = default;
    template <class U>
    SansZero(const SansZero<U>&) noexcept
    {}
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};

template <class T>
using Tampon = std::vector<T, SansZero<T>>;

// The upper half of the assembled matrix by columns, rows ascending.
struct Colonnes {
    Tampon<IndiceCreux> p{0}; // column starts, n + 1
    Tampon<IndiceCreux> i; // rows
    Tampon<double> x;

    // Coefficient (i, j), i <= j.
    double coeff(IndiceCreux r, IndiceCreux c) const
    {
        const auto debut = i.begin() + p[static_cast<std::size_t>(c)];
        const auto fin = i.begin() + p[static_cast<std::size_t>(c) + 1];
        const auto t = std::lower_bound(debut, fin, r);
        return t != fin && *t == r ? x[static_cast<std::size_t>(t - i.begin())] : 0.0;
    }
    // The diagonal coefficient of column c (the last of its column when
    // present).
    double diagonale(IndiceCreux c) const
    {
        const IndiceCreux fin = p[static_cast<std::size_t>(c) + 1];
        return fin > p[static_cast<std::size_t>(c)] && i[static_cast<std::size_t>(fin) - 1] == c
                   ? x[static_cast<std::size_t>(fin) - 1]
                   : 0.0;
    }
};

// One assembled coefficient of the upper half (i <= j, 0-based).
struct Terme {
    std::int32_t i = 0, j = 0;
    double v = 0;
};

// A CHOLMOD failure that is a want of memory.
void verifierMemoire(const cholmod_common& c)
{
    if (c.status == CHOLMOD_OUT_OF_MEMORY || c.status == CHOLMOD_TOO_LARGE)
        throw std::bad_alloc();
}

// The factorisation of P A P' by CHOLMOD, kept in the form the library
// leaves it in: supernodal L L' where the factor is dense enough for it to
// pay (its columns in dense blocks that BLAS works on), simplicial L D L'
// otherwise, or when the matrix is not positive definite.
//
// Both read the same way: for the column of elimination step k, its raw
// diagonal d(k) (L(k, k) of L L', D(k) of L D L') and the coefficients
// L(m, k) below it. The triangulated system of the dense elimination has on
// row k the pivot d(k)^2 (L L') or d(k) (L D L') and, in the column of step
// m > k, d(k) L(m, k) in both forms.
class Facteur {
public:
    Facteur()
    {
        cholmod_l_start(&c_);
        c_.print = 0;
        c_.error_handler = nullptr;
    }
    ~Facteur()
    {
        if (l_)
            cholmod_l_free_factor(&l_, &c_);
        cholmod_l_finish(&c_);
    }
    Facteur(const Facteur&) = delete;
    Facteur& operator=(const Facteur&) = delete;

    // Ordering and symbolic factorisation of a, in the given order of
    // equations, or in the library's own fill-reducing order when none is
    // given. Throws std::bad_alloc when the memory cannot be had.
    void analyser(Colonnes& a, const std::vector<IndiceCreux>& ordre)
    {
        n_ = static_cast<IndiceCreux>(a.p.size()) - 1;
        ordre_ = ordre;
        symbolique(a, CHOLMOD_AUTO);
    }

    // Coefficients the factor will hold (after analyser), and whether it
    // holds them supernodal (values only, row numbers per block) or
    // simplicial (a row number beside each value).
    std::int64_t taille() const
    {
        if (!l_)
            return 0;
        return l_->is_super ? static_cast<std::int64_t>(l_->xsize) : static_cast<std::int64_t>(c_.lnz);
    }
    bool supernodal() const { return l_ && l_->is_super; }
    // Floating-point operations of the numerical factorisation (after
    // analyser), and the seconds the last one took.
    double flops() const { return c_.fl; }
    double secondes() const { return secondes_; }

    // Numerical factorisation: false when the matrix is singular for the
    // library (a zero pivot, or not positive definite in the simplicial
    // retry). Throws std::bad_alloc when the memory cannot be had.
    bool factoriser(Colonnes& a)
    {
        const auto t0 = std::chrono::steady_clock::now();
        // CHOLMOD splits some of its loops over OpenMP threads of its own (a
        // fixed 4, whatever the machine). On a machine busy with other work
        // these wait for each other spinning, and the factorisation runs
        // twenty times slower: the OpenMP runtime gives this thread's loops
        // only as many threads as the machine's load leaves cores for.
        omp_set_dynamic(1);
        cholmod_sparse vue = vueDe(a);
        cholmod_l_factorize(&vue, l_, &c_);
        verifierMemoire(c_);
        if (c_.status == CHOLMOD_NOT_POSDEF && l_->is_super) {
            // Not positive definite: L D L' takes a negative pivot, like
            // the dense elimination. Same order.
            std::vector<IndiceCreux> ordre(static_cast<const IndiceCreux*>(l_->Perm),
                                           static_cast<const IndiceCreux*>(l_->Perm) + n_);
            ordre_ = std::move(ordre);
            cholmod_l_free_factor(&l_, &c_);
            symbolique(a, CHOLMOD_SIMPLICIAL);
            cholmod_l_factorize(&vue, l_, &c_);
            verifierMemoire(c_);
        }
        secondes_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (c_.status != CHOLMOD_OK)
            return false;
        ll_ = l_->is_ll;
        const auto* perm = static_cast<const IndiceCreux*>(l_->Perm);
        position_.resize(static_cast<std::size_t>(n_));
        for (IndiceCreux k = 0; k < n_; ++k)
            position_[static_cast<std::size_t>(perm[k])] = k;
        if (l_->is_super) {
            // The supernode of each column.
            const auto* super = static_cast<const IndiceCreux*>(l_->super);
            superDe_.resize(static_cast<std::size_t>(n_));
            for (IndiceCreux s = 0; s < static_cast<IndiceCreux>(l_->nsuper); ++s)
                for (IndiceCreux k = super[s]; k < super[s + 1]; ++k)
                    superDe_[static_cast<std::size_t>(k)] = s;
        }
        ordre_.clear();
        ordre_.shrink_to_fit();
        return true;
    }

    // After factoriser: the place of equation i in the elimination, the
    // equation eliminated k-th.
    IndiceCreux position(IndiceCreux i) const { return position_[static_cast<std::size_t>(i)]; }
    IndiceCreux equation(IndiceCreux k) const { return static_cast<const IndiceCreux*>(l_->Perm)[k]; }
    // The raw diagonal of step k, and the pivot it stands for.
    double diagonale(IndiceCreux k) const
    {
        if (!l_->is_super)
            return x()[p()[k]];
        const Bloc b = bloc(k);
        return x()[b.x];
    }
    double pivot(IndiceCreux k) const
    {
        const double d = diagonale(k);
        return ll_ ? d * d : d;
    }
    // True for L L' (the raw diagonal is L(k, k)), false for L D L'.
    bool ll() const { return ll_; }
    // f(m, l) for every coefficient l = L(m, k) below the diagonal of
    // column k (m in elimination order, after k).
    template <class F>
    void colonne(IndiceCreux k, F&& f) const
    {
        if (!l_->is_super) {
            const IndiceCreux debut = p()[k], fin = debut + static_cast<const IndiceCreux*>(l_->nz)[k];
            for (IndiceCreux t = debut + 1; t < fin; ++t)
                f(i()[t], x()[t]);
            return;
        }
        const Bloc b = bloc(k);
        const auto* lignes = static_cast<const IndiceCreux*>(l_->s) + b.i;
        const double* valeurs = x() + b.x;
        for (IndiceCreux t = 1; t < b.nb; ++t)
            f(lignes[t], valeurs[t]);
    }
    bool fini() const
    {
        for (IndiceCreux k = 0; k < n_; ++k) {
            bool bon = std::isfinite(diagonale(k));
            colonne(k, [&bon](IndiceCreux, double v) { bon = bon && std::isfinite(v); });
            if (!bon)
                return false;
        }
        return true;
    }

private:
    cholmod_common c_{};
    cholmod_factor* l_ = nullptr;
    IndiceCreux n_ = 0;
    bool ll_ = false;
    double secondes_ = 0;
    std::vector<IndiceCreux> ordre_; // given order, until factorised
    Tampon<IndiceCreux> position_;
    Tampon<IndiceCreux> superDe_; // supernodal: the supernode of each column
    IndiceCreux videI_ = 0;
    double videX_ = 0;

    const IndiceCreux* p() const { return static_cast<const IndiceCreux*>(l_->p); }
    const IndiceCreux* i() const { return static_cast<const IndiceCreux*>(l_->i); }
    const double* x() const { return static_cast<const double*>(l_->x); }

    // Column k of a supernodal factor from its diagonal down: where its
    // row numbers and values start, and how many (the diagonal included).
    // A supernode keeps its columns as one dense block, column by column,
    // over the rows of the supernode (its own columns first).
    struct Bloc {
        IndiceCreux i, x, nb;
    };
    Bloc bloc(IndiceCreux k) const
    {
        const IndiceCreux s = superDe_[static_cast<std::size_t>(k)];
        const auto* super = static_cast<const IndiceCreux*>(l_->super);
        const auto* pi = static_cast<const IndiceCreux*>(l_->pi);
        const auto* px = static_cast<const IndiceCreux*>(l_->px);
        const IndiceCreux lignes = pi[s + 1] - pi[s];
        const IndiceCreux j = k - super[s];
        return {pi[s] + j, px[s] + j * lignes + j, lignes - j};
    }

    // CHOLMOD's view of a (never null arrays, even when a holds nothing).
    cholmod_sparse vueDe(Colonnes& a)
    {
        cholmod_sparse v{};
        v.nrow = v.ncol = a.p.size() - 1;
        v.nzmax = a.i.size();
        v.p = a.p.data();
        v.i = a.i.empty() ? &videI_ : a.i.data();
        v.x = a.x.empty() ? &videX_ : a.x.data();
        v.stype = 1; // the upper half stands for the whole
        v.itype = CHOLMOD_LONG;
        v.xtype = CHOLMOD_REAL;
        v.dtype = CHOLMOD_DOUBLE;
        v.sorted = true;
        v.packed = true;
        return v;
    }

    void symbolique(Colonnes& a, int mode)
    {
        cholmod_sparse vue = vueDe(a);
        c_.supernodal = mode;
        c_.final_ll = false;
        if (ordre_.size() == static_cast<std::size_t>(n_)) {
            c_.nmethods = 1;
            c_.method[0].ordering = CHOLMOD_GIVEN;
            c_.postorder = true;
            l_ = cholmod_l_analyze_p(&vue, ordre_.data(), nullptr, 0, &c_);
        } else {
            c_.nmethods = 0;
            l_ = cholmod_l_analyze(&vue, &c_);
        }
        verifierMemoire(c_);
        if (!l_)
            throw std::bad_alloc();
    }
};

enum class Etat { Assemblage, Analyse, Triangule, Lu };

} // namespace

struct SystemeCreux::Donnees {
    Etat etat = Etat::Assemblage;
    std::int64_t n = 0; // equations
    std::vector<Terme> termes; // assembly not yet gathered
    Colonnes a; // gathered upper half
    bool aAJour = true; // a holds every term
    std::vector<double> charges; // last column
    std::vector<IndiceCreux> ordre; // elimination order given, if any
    std::unique_ptr<Facteur> facteur;
    Tampon<double> reduit; // the loads as the elimination reduces them, factor order
    // A block read from a file: its non-zero coefficients row by row (every
    // column, the last one included), kept bit for bit.
    LignesCreuses lu;

    // Gathers the terms into a (duplicates add up, in the order they came):
    // spread over their columns, then each column's rows merged and sorted.
    void rassembler()
    {
        if (aAJour)
            return;
        for (IndiceCreux j = 0; j < n; ++j)
            for (IndiceCreux t = a.p[static_cast<std::size_t>(j)]; t < a.p[static_cast<std::size_t>(j) + 1]; ++t)
                termes.push_back({static_cast<std::int32_t>(a.i[static_cast<std::size_t>(t)]),
                                  static_cast<std::int32_t>(j), a.x[static_cast<std::size_t>(t)]});
        a = Colonnes();
        const auto nn = static_cast<std::size_t>(n);
        Tampon<IndiceCreux> p(nn + 1);
        std::fill(p.begin(), p.end(), 0);
        for (const Terme& t : termes)
            ++p[static_cast<std::size_t>(t.j) + 1];
        for (std::size_t c = 0; c < nn; ++c)
            p[c + 1] += p[c];
        Tampon<IndiceCreux> lignes(termes.size());
        Tampon<double> valeurs(termes.size());
        {
            Tampon<IndiceCreux> place(p.begin(), p.end() - 1);
            for (const Terme& t : termes) {
                const auto q = static_cast<std::size_t>(place[static_cast<std::size_t>(t.j)]++);
                lignes[q] = t.i;
                valeurs[q] = t.v;
            }
        }
        termes.clear();
        termes.shrink_to_fit();
        // Each column in place: repeats add up into the first of their row,
        // then the rows are sorted.
        Tampon<IndiceCreux> ou(nn); // row -> its place in the column being merged
        std::fill(ou.begin(), ou.end(), -1);
        std::vector<std::pair<IndiceCreux, double>> tri;
        IndiceCreux w = 0;
        for (std::size_t c = 0; c < nn; ++c) {
            const IndiceCreux debut = p[c], fin = p[c + 1];
            const IndiceCreux premier = w;
            p[c] = w;
            for (IndiceCreux t = debut; t < fin; ++t) {
                const auto st = static_cast<std::size_t>(t);
                IndiceCreux& o = ou[static_cast<std::size_t>(lignes[st])];
                if (o >= premier) {
                    valeurs[static_cast<std::size_t>(o)] += valeurs[st];
                } else {
                    o = w;
                    lignes[static_cast<std::size_t>(w)] = lignes[st];
                    valeurs[static_cast<std::size_t>(w)] = valeurs[st];
                    ++w;
                }
            }
            tri.clear();
            for (IndiceCreux t = premier; t < w; ++t)
                tri.emplace_back(lignes[static_cast<std::size_t>(t)], valeurs[static_cast<std::size_t>(t)]);
            std::sort(tri.begin(), tri.end(), [](const auto& u, const auto& v) { return u.first < v.first; });
            for (std::size_t t = 0; t < tri.size(); ++t) {
                lignes[static_cast<std::size_t>(premier) + t] = tri[t].first;
                valeurs[static_cast<std::size_t>(premier) + t] = tri[t].second;
            }
        }
        p[nn] = w;
        lignes.resize(static_cast<std::size_t>(w));
        valeurs.resize(static_cast<std::size_t>(w));
        lignes.shrink_to_fit();
        valeurs.shrink_to_fit();
        a.p = std::move(p);
        a.i = std::move(lignes);
        a.x = std::move(valeurs);
        aAJour = true;
    }

    double coefficient(std::int64_t i, std::int64_t j)
    {
        rassembler();
        if (i > j)
            std::swap(i, j);
        return a.coeff(i, j);
    }

    // Entry (i, j), 0-based, of the triangulated system.
    double triangule(std::int64_t i, std::int64_t j) const
    {
        const IndiceCreux k = facteur->position(i);
        const IndiceCreux m = facteur->position(j);
        if (m == k)
            return facteur->pivot(k);
        if (m < k)
            return 0.0;
        double v = 0.0;
        facteur->colonne(k, [&](IndiceCreux r, double l) {
            if (r == m)
                v = facteur->diagonale(k) * l;
        });
        return v;
    }

    void vider()
    {
        termes.clear();
        termes.shrink_to_fit();
        a = Colonnes();
        a.p.assign(static_cast<std::size_t>(n) + 1, 0);
        aAJour = true;
        charges.assign(static_cast<std::size_t>(n), 0.0);
        facteur.reset();
        reduit.clear();
        lu = LignesCreuses();
        etat = Etat::Assemblage;
    }
};

SystemeCreux::SystemeCreux() : d_(std::make_unique<Donnees>()) {}

SystemeCreux::~SystemeCreux() = default;

std::int64_t SystemeCreux::LimiteFacteur(std::int64_t memoire)
{
    // The factor may take half of the machine's physical memory, at 8 bytes
    // a coefficient (a supernodal factor holds its values and only a few row
    // numbers; a simplicial one, twice that, counts twice, see Analyser).
    // The other half is left to the assembled matrix and the blocked rows,
    // the factorisation's workspace, the working tables, the rest of the
    // program and the system. A machine whose memory is not known counts as
    // 4 GiB (2^28 coefficients).
    if (memoire <= 0)
        memoire = std::int64_t{4} << 30;
    return memoire / 2 / 8;
}

std::int64_t SystemeCreux::MaxCoefficientsFacteur() { return LimiteFacteur(platform::get().physicalMemory()); }

bool SystemeCreux::PivotRefuse(double pivot, double diagonale)
{
    if (!std::isfinite(pivot))
        return true;
    const double m = std::fabs(pivot);
    return m < kPivotMin || m <= kPivotRelative * std::fabs(diagonale);
}

void SystemeCreux::fixerTailles(std::int64_t r, std::int64_t c) { setStorage(r, c, {}); }

void SystemeCreux::imatrice(std::int64_t r, std::int64_t c)
{
    r = std::max<std::int64_t>(r, 0);
    c = std::max<std::int64_t>(c, 0);
    if (r > std::numeric_limits<std::int32_t>::max() - 1)
        throw std::bad_alloc();
    d_->n = r;
    fixerTailles(r, c);
    d_->vider();
    d_->ordre.clear();
}

// ---- access ----------------------------------------------------------------------

double SystemeCreux::Get(std::int64_t i, std::int64_t j) const
{
    if (!inside(i, j)) {
        beep();
        return 0.0;
    }
    Donnees& d = *d_;
    switch (d.etat) {
    case Etat::Lu: return d.lu.Valeur(i - 1, j - 1);
    case Etat::Triangule:
        if (j == d.n + 1)
            return d.reduit[static_cast<std::size_t>(d.facteur->position(i - 1))];
        return j <= d.n ? d.triangule(i - 1, j - 1) : 0.0;
    default:
        if (j == d.n + 1)
            return d.charges[static_cast<std::size_t>(i - 1)];
        return j <= d.n ? d.coefficient(i - 1, j - 1) : 0.0;
    }
}

void SystemeCreux::Put(std::int64_t i, std::int64_t j, double x)
{
    if (!inside(i, j) || d_->etat == Etat::Triangule || d_->etat == Etat::Lu) {
        beep();
        return;
    }
    Donnees& d = *d_;
    if (j == d.n + 1) {
        d.charges[static_cast<std::size_t>(i - 1)] = x;
        return;
    }
    if (j > d.n)
        return;
    // Replacing a coefficient: add the difference with what it holds.
    Ajouter(i, j, x - Get(i, j));
}

void SystemeCreux::Ajouter(std::int64_t i, std::int64_t j, double x)
{
    Donnees& d = *d_;
    if (i < 1 || i > d.n || j < 1 || j > d.n || d.etat == Etat::Triangule || d.etat == Etat::Lu) {
        beep();
        return;
    }
    if (x == 0.0)
        return; // adds nothing
    if (d.etat == Etat::Analyse) {
        d.facteur.reset();
        d.etat = Etat::Assemblage;
    }
    const auto r = static_cast<std::int32_t>(std::min(i, j) - 1);
    const auto s = static_cast<std::int32_t>(std::max(i, j) - 1);
    d.termes.push_back({r, s, r == s ? x : x * 0.5});
    d.aAJour = false;
}

void SystemeCreux::Reserver(std::int64_t n)
{
    if (n > 0)
        d_->termes.reserve(d_->termes.size() + static_cast<std::size_t>(n));
}

std::int64_t SystemeCreux::Zero()
{
    if (NbLignes() == 0 || NbColonnes() == 0)
        return 1;
    d_->vider();
    return 0;
}

// ---- the solve ---------------------------------------------------------------------

void SystemeCreux::FixerOrdre(std::vector<std::int64_t> ordre)
{
    Donnees& d = *d_;
    if (d.etat == Etat::Triangule || d.etat == Etat::Lu)
        return;
    // Only a permutation of every equation is an order.
    std::vector<bool> vu(static_cast<std::size_t>(d.n), false);
    bool bon = static_cast<std::int64_t>(ordre.size()) == d.n;
    for (std::size_t k = 0; k < ordre.size() && bon; ++k) {
        bon = ordre[k] >= 0 && ordre[k] < d.n && !vu[static_cast<std::size_t>(ordre[k])];
        if (bon)
            vu[static_cast<std::size_t>(ordre[k])] = true;
    }
    d.ordre = bon ? std::move(ordre) : std::vector<IndiceCreux>();
    if (d.etat == Etat::Analyse) {
        d.facteur.reset();
        d.etat = Etat::Assemblage;
    }
}

bool SystemeCreux::Analyser()
{
    Donnees& d = *d_;
    if (d.etat == Etat::Triangule || d.etat == Etat::Lu)
        return true;
    if (d.n == 0) {
        d.etat = Etat::Analyse; // nothing to factor
        return true;
    }
    try {
        d.rassembler();
        d.facteur = std::make_unique<Facteur>();
        d.facteur->analyser(d.a, d.ordre);
        // A simplicial factor keeps a row number beside each value.
        const std::int64_t taille = d.facteur->taille();
        if (taille > (d.facteur->supernodal() ? MaxCoefficientsFacteur() : MaxCoefficientsFacteur() / 2)) {
            d.vider();
            return false;
        }
    } catch (const std::bad_alloc&) {
        d.vider();
        return false;
    }
    d.etat = Etat::Analyse;
    return true;
}

std::int64_t SystemeCreux::CoefficientsFacteur() const { return d_->facteur ? d_->facteur->taille() : 0; }

double SystemeCreux::FlopsFacteur() const { return d_->facteur ? d_->facteur->flops() : 0.0; }

double SystemeCreux::SecondesFactorisation() const { return d_->facteur ? d_->facteur->secondes() : 0.0; }

bool SystemeCreux::Triangule() const { return d_->etat == Etat::Triangule; }

std::int64_t SystemeCreux::Trianguler()
{
    Donnees& d = *d_;
    if (d.etat == Etat::Triangule)
        return 0;
    if (d.etat == Etat::Lu || NbColonnes() != d.n + 1)
        return 1;
    if (d.n == 0) {
        d.reduit.clear();
        d.etat = Etat::Triangule;
        return 0;
    }
    if (d.etat != Etat::Analyse && !Analyser())
        return 1;
    Facteur& f = *d.facteur;
    // The factorisation takes seconds on a large model: the windows repaint
    // meanwhile. A want of memory on the worker comes back here.
    bool bon = false;
    bool memoire = false;
    TravailLong::Executer([&] {
        try {
            bon = f.factoriser(d.a);
        } catch (const std::bad_alloc&) {
            memoire = true;
        }
    });
    platform::get().doEvents();
    if (memoire)
        throw std::bad_alloc();
    // Each pivot against its own equation's diagonal as assembled.
    for (IndiceCreux k = 0; k < d.n && bon; ++k)
        bon = !PivotRefuse(f.pivot(k), d.a.diagonale(f.equation(k)));
    // A factor that is not finite leaves no usable solution.
    if (bon)
        bon = f.fini();
    if (!bon)
        return 1;
    // Loads reduced in the elimination order, as the dense elimination
    // leaves them: step k subtracts from each later load its row's
    // multiplier times load k, that is L(m, k) c(k) / L(k, k) for L L' and
    // L(m, k) c(k) for L D L'.
    Tampon<double> c(static_cast<std::size_t>(d.n));
    for (IndiceCreux i = 0; i < d.n; ++i)
        c[static_cast<std::size_t>(f.position(i))] = d.charges[static_cast<std::size_t>(i)];
    for (IndiceCreux k = 0; k < d.n; ++k) {
        const double ck = f.ll() ? c[static_cast<std::size_t>(k)] / f.diagonale(k) : c[static_cast<std::size_t>(k)];
        if (ck != 0.0)
            f.colonne(k, [&c, ck](IndiceCreux m, double l) { c[static_cast<std::size_t>(m)] -= l * ck; });
    }
    d.reduit = std::move(c);
    // The assembled matrix is no longer needed: the factor replaces it.
    d.a = Colonnes();
    d.etat = Etat::Triangule;
    return 0;
}

bool SystemeCreux::Resolution(matrice& X)
{
    Donnees& d = *d_;
    if (X.NbLignes() != d.n || X.NbColonnes() != 1 || NbColonnes() != d.n + 1 || NbLignes() != d.n) {
        beep();
        return false;
    }
    if (Trianguler() != 0) {
        Module1::MessageErreur(Module1::Erreur10());
        return false;
    }
    if (d.n == 0)
        return true;
    // Back substitution, row k: pivot(k) y(k) + d(k) sum of L(m, k) y(m)
    // = c(k), then x = P' y.
    const Facteur& f = *d.facteur;
    Tampon<double> y(static_cast<std::size_t>(d.n));
    for (IndiceCreux k = d.n - 1; k >= 0; --k) {
        const double dk = f.diagonale(k);
        double s = d.reduit[static_cast<std::size_t>(k)] / dk;
        f.colonne(k, [&s, &y](IndiceCreux m, double l) { s -= l * y[static_cast<std::size_t>(m)]; });
        y[static_cast<std::size_t>(k)] = f.ll() ? s / dk : s;
    }
    for (IndiceCreux i = 0; i < d.n; ++i)
        if (!std::isfinite(y[static_cast<std::size_t>(f.position(i))])) {
            Module1::MessageErreur(Module1::Erreur10());
            return false;
        }
    for (IndiceCreux i = 0; i < d.n; ++i)
        X.Put(i + 1, 1, y[static_cast<std::size_t>(f.position(i))]);
    return true;
}

// ---- the matrix block ----------------------------------------------------------------

std::int64_t SystemeCreux::OctetsBloc() const
{
    const std::int64_t r = NbLignes(), c = NbColonnes();
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    if (r > 0 && c > (max - 16) / 8 / r)
        return max;
    return 16 + 8 * r * c;
}

void SystemeCreux::LigneBloc(std::int64_t i, double* out) const
{
    const Donnees& d = *d_;
    const std::int64_t cols = NbColonnes();
    std::fill(out, out + cols, 0.0);
    switch (d.etat) {
    case Etat::Lu: d.lu.Deposer(i - 1, out); return;
    case Etat::Triangule: {
        if (d.n == 0 || cols < d.n + 1)
            break;
        const Facteur& f = *d.facteur;
        const IndiceCreux k = f.position(i - 1);
        const double dk = f.diagonale(k);
        out[i - 1] = f.pivot(k);
        f.colonne(k, [&](IndiceCreux m, double l) { out[f.equation(m)] = dk * l; });
        out[d.n] = d.reduit[static_cast<std::size_t>(k)];
        return;
    }
    default: break;
    }
    for (std::int64_t j = 1; j <= cols; ++j)
        out[j - 1] = Get(i, j);
}

void SystemeCreux::GetFromFile(BinaryReader& in)
{
    std::int64_t rows = 0, cols = 0;
    LignesCreuses lu = LignesCreuses::Lire(in, rows, cols);
    d_->n = rows;
    d_->vider();
    fixerTailles(rows, cols);
    d_->lu = std::move(lu);
    d_->etat = Etat::Lu;
}
