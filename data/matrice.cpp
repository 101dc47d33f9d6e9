#include "data/matrice.h"

#include "common/Module1.h"
#include "data/BinaryReader.h"
#include "data/BinaryStreamError.h"
#include "data/BinaryWriter.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <new>
#include <utility>

namespace {

void beep() { platform::get().beep(); }

// Number of coefficients of an r x c matrix, or -1 when the count overflows
// or cannot be stored.
std::int64_t cellCount(std::int64_t r, std::int64_t c)
{
    if (r < 0 || c < 0)
        return -1;
    if (r == 0 || c == 0)
        return 0;
    const std::int64_t limit = static_cast<std::int64_t>(std::min<std::uint64_t>(
        std::vector<double>().max_size(), static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())));
    if (r > limit / c)
        return -1;
    return r * c;
}

} // namespace

// ---- sizing and access ------------------------------------------------------------

bool matrice::tryImatrice(std::int64_t r, std::int64_t c) noexcept
{
    r = std::max<std::int64_t>(r, 0);
    c = std::max<std::int64_t>(c, 0);
    std::int64_t n = cellCount(r, c);
    if (n < 0)
        return false;
    try {
        std::vector<double> fresh(static_cast<std::size_t>(n), 0.0);
        setStorage(r, c, std::move(fresh));
    } catch (...) {
        return false;
    }
    return true;
}

void matrice::imatrice(std::int64_t r, std::int64_t c)
{
    if (!tryImatrice(r, c))
        throw std::bad_alloc();
}

void matrice::setStorage(std::int64_t r, std::int64_t c, std::vector<double>&& cells)
{
    cell_ = std::move(cells);
    nbLignes_ = r;
    nbColonnes_ = c;
}

double matrice::Get(std::int64_t i, std::int64_t j) const
{
    if (!inside(i, j)) {
        beep();
        return 0.0;
    }
    return GetFast(i, j);
}

void matrice::Put(std::int64_t i, std::int64_t j, double x)
{
    if (!inside(i, j)) {
        beep();
        return;
    }
    PutFast(i, j, x);
}

void matrice::AddTo(std::int64_t i, std::int64_t j, double x)
{
    if (!inside(i, j)) {
        beep();
        return;
    }
    cell_[static_cast<std::size_t>((i - 1) * nbColonnes_ + (j - 1))] += x;
}

// ---- fills -----------------------------------------------------------------------

std::int64_t matrice::Zero()
{
    if (nbLignes_ == 0 || nbColonnes_ == 0)
        return 1;
    std::fill(cell_.begin(), cell_.end(), 0.0);
    return 0;
}

std::int64_t matrice::Unite()
{
    if (nbLignes_ == 0 || nbColonnes_ == 0)
        return 1;
    std::fill(cell_.begin(), cell_.end(), 0.0);
    for (std::int64_t i = 1; i <= std::min(nbLignes_, nbColonnes_); ++i)
        PutFast(i, i, 1.0);
    return 0;
}

std::int64_t matrice::MultipliK(double k)
{
    for (double& x : cell_)
        x *= k;
    return 0;
}

std::int64_t matrice::Symetrise()
{
    if (nbLignes_ != nbColonnes_) {
        beep();
        return 1;
    }
    for (std::int64_t i = 1; i <= nbLignes_; ++i)
        for (std::int64_t j = i + 1; j <= nbColonnes_; ++j)
            PutFast(i, j, GetFast(j, i));
    return 0;
}

std::int64_t matrice::Transpose()
{
    if (nbLignes_ != nbColonnes_) {
        beep();
        return 1;
    }
    matrice t;
    t.imatrice(nbColonnes_, nbLignes_);
    for (std::int64_t i = 1; i <= nbLignes_; ++i)
        for (std::int64_t j = 1; j <= nbColonnes_; ++j)
            t.PutFast(j, i, GetFast(i, j));
    return Copie(t);
}

// ---- operations with operands ---------------------------------------------------------

std::int64_t matrice::Copie(const matrice& A)
{
    if (A.nbLignes_ != nbLignes_ || A.nbColonnes_ != nbColonnes_)
        return 1;
    if (&A != this)
        std::copy(A.cell_.begin(), A.cell_.end(), cell_.begin());
    return 0;
}

std::int64_t matrice::CopieTranspose(const matrice& A)
{
    if (A.nbLignes_ != nbColonnes_ || A.nbColonnes_ != nbLignes_)
        return 1;
    if (&A == this) {
        matrice copy(A);
        return CopieTranspose(copy);
    }
    for (std::int64_t i = 1; i <= nbLignes_; ++i)
        for (std::int64_t j = 1; j <= nbColonnes_; ++j)
            PutFast(i, j, A.GetFast(j, i));
    return 0;
}

std::int64_t matrice::Addition(const matrice& A, const matrice& B)
{
    if (A.nbLignes_ != nbLignes_ || A.nbColonnes_ != nbColonnes_ || B.nbLignes_ != nbLignes_
        || B.nbColonnes_ != nbColonnes_)
        return 1;
    for (std::size_t k = 0; k < cell_.size(); ++k)
        cell_[k] = A.cell_[k] + B.cell_[k];
    return 0;
}

std::int64_t matrice::Soustraction(const matrice& A, const matrice& B)
{
    if (A.nbLignes_ != nbLignes_ || A.nbColonnes_ != nbColonnes_ || B.nbLignes_ != nbLignes_
        || B.nbColonnes_ != nbColonnes_)
        return 1;
    for (std::size_t k = 0; k < cell_.size(); ++k)
        cell_[k] = A.cell_[k] - B.cell_[k];
    return 0;
}

std::int64_t matrice::Multiplication(const matrice& A, const matrice& B)
{
    if (A.nbColonnes_ != B.nbLignes_ || A.nbLignes_ != nbLignes_ || B.nbColonnes_ != nbColonnes_)
        return 1;
    if (&A == this || &B == this) {
        // The product is built in a temporary so that a receiver that is also
        // an operand still gets the true product.
        matrice result;
        result.imatrice(nbLignes_, nbColonnes_);
        result.Multiplication(A, B);
        return Copie(result);
    }
    const std::int64_t n = A.nbColonnes_;
    for (std::int64_t i = 1; i <= nbLignes_; ++i)
        for (std::int64_t j = 1; j <= nbColonnes_; ++j) {
            double s = 0.0;
            for (std::int64_t k = 1; k <= n; ++k)
                s = s + A.GetFast(i, k) * B.GetFast(k, j);
            PutFast(i, j, s);
        }
    return 0;
}

// ---- display -------------------------------------------------------------------------

std::int64_t matrice::Print()
{
    if (nbLignes_ == 0 || nbColonnes_ == 0)
        return 1;
    const char sep = Module1::DecimalSeparator();
    std::string text;
    for (std::int64_t i = 1; i <= nbLignes_; ++i) {
        for (std::int64_t j = 1; j <= nbColonnes_; ++j) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%+.3f", GetFast(i, j));
            std::string num(buf);
            std::replace(num.begin(), num.end(), '.', sep);
            text += "  ";
            text += num;
        }
        text += '\r';
    }
    platform::get().messageBox(text);
    return 0;
}

// ---- elimination ---------------------------------------------------------------------

std::int64_t matrice::LignePivot(std::int64_t k)
{
    std::int64_t candidate = k;
    for (std::int64_t i = k + 1; i <= nbLignes_; ++i)
        if (std::fabs(Get(i, k)) > std::fabs(Get(candidate, k)))
            candidate = i;
    return candidate;
}

bool matrice::EchangerLignes(std::int64_t l1, std::int64_t l2)
{
    if (l1 < 1 || l1 > nbLignes_ || l2 < 1 || l2 > nbLignes_) {
        beep();
        return true;
    }
    if (l1 != l2) {
        double* a = RowPtr(l1);
        double* b = RowPtr(l2);
        for (std::int64_t c = l1; c <= nbColonnes_; ++c)
            std::swap(a[c - 1], b[c - 1]);
    }
    return false;
}

namespace {

// A pivot is refused when it is not finite, below the absolute floor, or at
// most kPivotRelative times its own equation's diagonal coefficient as it
// was before the elimination.
bool pivotRefused(double a, double diagonal)
{
    if (!std::isfinite(a))
        return true;
    const double m = std::fabs(a);
    return m < matrice::kPivotMin || m <= matrice::kPivotRelative * std::fabs(diagonal);
}

} // namespace

std::int64_t matrice::Trianguler()
{
    const std::int64_t n = nbLignes_;
    const std::int64_t rhs = n + 1;
    // Only an augmented system is reduced (Resolution sizes it so); any
    // other shape is refused untouched.
    if (nbColonnes_ != rhs)
        return 1;

    // Each equation's diagonal coefficient before the elimination: the
    // yardstick of the pivot of its column.
    std::vector<double> diagonal(static_cast<std::size_t>(n) + 1, 0.0);
    for (std::int64_t r = 1; r <= std::min(n, nbColonnes_); ++r)
        diagonal[static_cast<std::size_t>(r)] = GetFast(r, r);

    bool go = true;

    // Augmented system, row-major with stride n + 1. Rows whose multiplier is
    // exactly zero are skipped, and a row is reduced only over the columns
    // where the pivot row is not zero (and the right-hand side): a zero of
    // the pivot row times a finite multiplier changes nothing. The results
    // are those of the full elimination. Inside, columns are 0-based: column
    // c of the system is offset c - 1 of its row.
    const std::size_t stride = static_cast<std::size_t>(rhs);
    double* base = cell_.data();
    auto row = [&](std::int64_t r) { return base + static_cast<std::size_t>(r - 1) * stride; };
    const std::int64_t rhsOff = n; // offset of the right-hand side column

    // suffixMinFirst[r]: the smallest first non-zero column among rows r..n
    // as assembled (n + 1 when all are zero). lastRow: the lowest row that may
    // hold a non-zero in the current column; below it every row is still as
    // assembled and zero up to this column, so it takes no part.
    std::vector<std::int64_t> suffixMinFirst(static_cast<std::size_t>(n) + 2, n + 1);
    for (std::int64_t r = n; r >= 1; --r) {
        const double* rr = row(r);
        std::int64_t first = n + 1;
        for (std::int64_t c = 1; c <= n; ++c)
            if (rr[c - 1] != 0.0) {
                first = c;
                break;
            }
        suffixMinFirst[static_cast<std::size_t>(r)] = std::min(first, suffixMinFirst[static_cast<std::size_t>(r) + 1]);
    }
    std::int64_t lastRow = 0;

    std::int64_t i = 1;
    while (go && i <= n) {
        while (lastRow < n && suffixMinFirst[static_cast<std::size_t>(lastRow) + 1] <= i)
            ++lastRow;
        const std::int64_t last = std::max(lastRow, i);
        const std::int64_t ci = i - 1; // offset of pivot column i

        // Pivot search, as LignePivot.
        std::int64_t p = i;
        for (std::int64_t r = i + 1; r <= last; ++r)
            if (std::fabs(row(r)[ci]) > std::fabs(row(p)[ci]))
                p = r;
        if (p != i) {
            double* a = row(i);
            double* b = row(p);
            for (std::int64_t c = ci; c <= rhsOff; ++c)
                std::swap(a[c], b[c]);
        }

        const double* pr = row(i);
        const double a = pr[ci];
        if (pivotRefused(a, diagonal[static_cast<std::size_t>(i)])) {
            go = false;
        } else {
            std::int64_t lastCol = ci; // offset of the pivot row's last non-zero
            for (std::int64_t c = n - 1; c > ci; --c)
                if (pr[c] != 0.0) {
                    lastCol = c;
                    break;
                }
            for (std::int64_t j = i + 1; j <= last; ++j) {
                double* rj = row(j);
                const double f = rj[ci] / a;
                if (f == 0.0)
                    continue;
                // A multiplier that is not finite meets the zeros too.
                const std::int64_t stop = std::isfinite(f) ? lastCol : n - 1;
                for (std::int64_t k = ci; k <= stop; ++k)
                    rj[k] = rj[k] - pr[k] * f;
                rj[rhsOff] = rj[rhsOff] - pr[rhsOff] * f;
            }
        }
        ++i;
        if (NbreErreurs > 10)
            go = false;
        platform::get().doEvents();
    }
    return go ? 0 : 1;
}

bool matrice::Resolution(matrice& X)
{
    const std::int64_t n = nbLignes_;
    if (X.nbLignes_ != n) {
        beep();
        return false;
    }
    if (X.nbColonnes_ != 1 || nbColonnes_ != n + 1) {
        beep();
        return false;
    }
    if (Trianguler() != 0) {
        Module1::MessageErreur(Module1::Erreur10());
        return false;
    }
    // Back substitution into a temporary: X changes only when every value
    // of the solution is finite.
    std::vector<double> x(static_cast<std::size_t>(n) + 1, 0.0);
    for (std::int64_t r = n; r >= 1; --r) {
        const double* rr = RowPtr(r); // rr[c - 1] is column c
        double s = 0.0;
        for (std::int64_t k = r + 1; k <= n; ++k)
            s = s + rr[k - 1] * x[static_cast<std::size_t>(k)];
        x[static_cast<std::size_t>(r)] = (rr[n] - s) / rr[r - 1];
    }
    for (std::int64_t r = 1; r <= n; ++r)
        if (!std::isfinite(x[static_cast<std::size_t>(r)])) {
            Module1::MessageErreur(Module1::Erreur10());
            return false;
        }
    for (std::int64_t r = 1; r <= n; ++r)
        X.PutFast(r, 1, x[static_cast<std::size_t>(r)]);
    return true;
}

// ---- matrix block ----------------------------------------------------------------------

void matrice::PutTo(BinaryWriter& out) const
{
    out.writeInt64(nbLignes_);
    out.writeInt64(nbColonnes_);
    out.writeDoubles(cell_.data(), cell_.size());
}

void matrice::readBlock(BinaryReader& in, std::int64_t& r, std::int64_t& c, std::vector<double>& cells)
{
    const std::int64_t at = in.position();
    std::int64_t rows = in.readInteger();
    std::int64_t cols = in.readInteger();
    if (rows < 0 || cols < 0 || rows > kMaxDimension || cols > kMaxDimension)
        throw BinaryStreamError("a matrix at offset " + std::to_string(at) + " has impossible sizes");
    const std::int64_t count = rows * cols; // at most 2^48: no overflow
    if (!in.fits(count, 8))
        throw BinaryStreamError("a matrix at offset " + std::to_string(at) + " holds more numbers than the file");
    std::vector<double> data(static_cast<std::size_t>(count));
    in.readDoubles(data.data(), data.size());
    r = rows;
    c = cols;
    cells = std::move(data);
}

void matrice::GetFromFile(BinaryReader& in)
{
    std::int64_t r = 0;
    std::int64_t c = 0;
    std::vector<double> data;
    readBlock(in, r, c, data);
    setStorage(r, c, std::move(data));
}

void matrice::GetFrom(BinaryReader& in) { matrice::GetFromFile(in); }
