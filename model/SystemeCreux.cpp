#include "model/SystemeCreux.h"

#include "common/Module1.h"
#include "model/LignesCreuses.h"
#include "model/TravailLong.h"
#include "platform/Platform.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace {

using IndiceCreux = std::int64_t;
using Creuse = Eigen::SparseMatrix<double, Eigen::ColMajor, IndiceCreux>;
using Ldlt = Eigen::SimplicialLDLT<Creuse, Eigen::Upper, Eigen::AMDOrdering<IndiceCreux>>;

void beep() { platform::get().beep(); }

// The LDL' factorisation, with the size of its factor known after the
// analysis and its unit lower factor readable column by column.
class Facteur : public Ldlt {
public:
    std::int64_t coefficients() const
    {
        std::int64_t n = 0;
        for (Eigen::Index k = 0; k < this->m_nonZerosPerCol.size(); ++k)
            n += this->m_nonZerosPerCol[k];
        return n;
    }
    const Creuse& L() const { return this->m_matrix; }
};

// One assembled coefficient of the upper half (i <= j, 0-based).
struct Terme {
    std::int32_t i = 0, j = 0;
    double v = 0;
    IndiceCreux row() const { return i; }
    IndiceCreux col() const { return j; }
    double value() const { return v; }
};

enum class Etat { Assemblage, Analyse, Triangule, Lu };

} // namespace

struct SystemeCreux::Donnees {
    Etat etat = Etat::Assemblage;
    std::int64_t n = 0; // equations
    std::vector<Terme> termes; // assembly not yet gathered
    Creuse a; // gathered upper half
    bool aAJour = true; // a holds every term
    std::vector<double> charges; // last column
    std::unique_ptr<Facteur> facteur;
    std::vector<double> reduit; // right-hand side reduced by L, factor order
    // A block read from a file: its non-zero coefficients row by row (every
    // column, the last one included), kept bit for bit.
    LignesCreuses lu;

    // Gathers the terms into a (duplicates add up).
    void rassembler()
    {
        if (aAJour)
            return;
        Creuse b(n, n);
        if (a.nonZeros() > 0) {
            for (Eigen::Index k = 0; k < a.outerSize(); ++k)
                for (Creuse::InnerIterator it(a, k); it; ++it)
                    termes.push_back(
                        {static_cast<std::int32_t>(it.row()), static_cast<std::int32_t>(it.col()), it.value()});
        }
        b.setFromTriplets(termes.begin(), termes.end());
        a = std::move(b);
        termes.clear();
        termes.shrink_to_fit();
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
        const auto& p = facteur->permutationP().indices();
        const IndiceCreux k = p[i];
        const IndiceCreux m = p[j];
        if (m == k)
            return facteur->vectorD()[k];
        if (m < k)
            return 0.0;
        const Creuse& l = facteur->L();
        for (Creuse::InnerIterator it(l, k); it; ++it)
            if (it.row() == m)
                return facteur->vectorD()[k] * it.value();
        return 0.0;
    }

    void vider()
    {
        termes.clear();
        termes.shrink_to_fit();
        a = Creuse(n, n);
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

std::int64_t SystemeCreux::MaxCoefficientsFacteur()
{
    // 2^28 coefficients: 4 GiB of factor with its row numbers.
    return std::int64_t{1} << 28;
}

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
            return d.reduit[static_cast<std::size_t>(d.facteur->permutationP().indices()[i - 1])];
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

bool SystemeCreux::Analyser()
{
    Donnees& d = *d_;
    if (d.etat == Etat::Triangule || d.etat == Etat::Lu)
        return true;
    try {
        d.rassembler();
        d.facteur = std::make_unique<Facteur>();
        d.facteur->analyzePattern(d.a);
        if (d.facteur->info() != Eigen::Success || d.facteur->coefficients() > MaxCoefficientsFacteur()) {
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

std::int64_t SystemeCreux::CoefficientsFacteur() const { return d_->facteur ? d_->facteur->coefficients() : 0; }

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
    // meanwhile.
    TravailLong::Executer([&f, &d] { f.factorize(d.a); });
    platform::get().doEvents();
    bool bon = f.info() == Eigen::Success;
    if (bon) {
        // Each pivot against its own equation's diagonal as assembled.
        const auto& pinv = f.permutationPinv().indices();
        const auto& diag = f.vectorD();
        for (IndiceCreux k = 0; k < d.n && bon; ++k) {
            const IndiceCreux i = pinv[k];
            bon = !PivotRefuse(diag[k], d.a.coeff(i, i));
        }
        // A factor that is not finite leaves no usable solution.
        const Creuse& l = f.L();
        for (IndiceCreux t = 0; t < l.nonZeros() && bon; ++t)
            bon = std::isfinite(l.valuePtr()[t]);
    }
    if (!bon)
        return 1;
    // Loads reduced in the elimination order: c = L^-1 P b.
    const auto& p = f.permutationP().indices();
    std::vector<double> c(static_cast<std::size_t>(d.n));
    for (IndiceCreux i = 0; i < d.n; ++i)
        c[static_cast<std::size_t>(p[i])] = d.charges[static_cast<std::size_t>(i)];
    const Creuse& l = f.L();
    for (IndiceCreux k = 0; k < d.n; ++k) {
        const double ck = c[static_cast<std::size_t>(k)];
        if (ck == 0.0)
            continue;
        for (Creuse::InnerIterator it(l, k); it; ++it)
            c[static_cast<std::size_t>(it.row())] -= it.value() * ck;
    }
    d.reduit = std::move(c);
    // The assembled matrix is no longer needed: the factor replaces it.
    d.a = Creuse();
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
    // Back substitution: D L' y = c, then x = P^-1 y.
    const Facteur& f = *d.facteur;
    const Creuse& l = f.L();
    const auto& diag = f.vectorD();
    std::vector<double> y(static_cast<std::size_t>(d.n));
    for (IndiceCreux k = d.n - 1; k >= 0; --k) {
        double s = d.reduit[static_cast<std::size_t>(k)] / diag[k];
        for (Creuse::InnerIterator it(l, k); it; ++it)
            s -= it.value() * y[static_cast<std::size_t>(it.row())];
        y[static_cast<std::size_t>(k)] = s;
    }
    const auto& p = f.permutationP().indices();
    for (IndiceCreux i = 0; i < d.n; ++i)
        if (!std::isfinite(y[static_cast<std::size_t>(p[i])])) {
            Module1::MessageErreur(Module1::Erreur10());
            return false;
        }
    for (IndiceCreux i = 0; i < d.n; ++i)
        X.Put(i + 1, 1, y[static_cast<std::size_t>(p[i])]);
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
        const auto& pinv = f.permutationPinv().indices();
        const IndiceCreux k = f.permutationP().indices()[i - 1];
        const double dk = f.vectorD()[k];
        out[i - 1] = dk;
        for (Creuse::InnerIterator it(f.L(), k); it; ++it)
            out[pinv[it.row()]] = dk * it.value();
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
