/*
 * Gives a matrix that stores its coefficients its own way the file output and printing of a dense
 * matrix. Each goes through LigneBloc one row at a time, and printing copies the rows into a
 * temporary dense matrix. Reading is handed to GetFromFile. The dense operations are answered
 * without touching any data.
 */
#include "model/MatriceCreuse.h"

#include "data/BinaryWriter.h"
#include "platform/Platform.h"

#include <vector>

namespace {

void beep() { platform::get().beep(); }

} // namespace

void MatriceCreuse::PutTo(BinaryWriter& out) const
{
    out.writeInt64(NbLignes());
    out.writeInt64(NbColonnes());
    // With no columns only the two sizes are written; there are no coefficients to follow.
    if (NbColonnes() == 0)
        return;
    // One row buffer is reused, so writing costs one row of memory rather than the whole block.
    std::vector<double> ligne(static_cast<std::size_t>(NbColonnes()));
    for (std::int64_t i = 1; i <= NbLignes(); ++i) {
        LigneBloc(i, ligne.data());
        out.writeDoubles(ligne.data(), ligne.size());
    }
}

void MatriceCreuse::GetFrom(BinaryReader& in) { GetFromFile(in); }

std::int64_t MatriceCreuse::Print()
{
    if (NbLignes() == 0 || NbColonnes() == 0)
        return 1;
    matrice dense;
    // When the dense copy cannot be sized, nothing is printed and the status is 1.
    if (!dense.tryImatrice(NbLignes(), NbColonnes()))
        return 1;
    for (std::int64_t i = 1; i <= NbLignes(); ++i)
        LigneBloc(i, dense.RowPtr(i));
    return dense.Print();
}

bool MatriceCreuse::EchangerLignes(std::int64_t, std::int64_t)
{
    beep();
    return true;
}

// The pivot row of step k is row k itself; no rows are searched.
std::int64_t MatriceCreuse::LignePivot(std::int64_t k) { return k; }

bool MatriceCreuse::Resolution(matrice&)
{
    beep();
    return false;
}

std::int64_t MatriceCreuse::Trianguler() { return 1; }
std::int64_t MatriceCreuse::Unite() { return 1; }

std::int64_t MatriceCreuse::Transpose()
{
    beep();
    return 1;
}

std::int64_t MatriceCreuse::MultipliK(double) { return 1; }
std::int64_t MatriceCreuse::Addition(const matrice&, const matrice&) { return 1; }
std::int64_t MatriceCreuse::Soustraction(const matrice&, const matrice&) { return 1; }
std::int64_t MatriceCreuse::Multiplication(const matrice&, const matrice&) { return 1; }
std::int64_t MatriceCreuse::Copie(const matrice&) { return 1; }
std::int64_t MatriceCreuse::CopieTranspose(const matrice&) { return 1; }

std::int64_t MatriceCreuse::Symetrise()
{
    beep();
    return 1;
}
