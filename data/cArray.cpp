/*
 * Implements a table as a row-major grid of doubles, kept in storage reached through imatrice,
 * cells and setStorage, plus per-column lists of titles, format codes and widths indexed 0 to
 * NbColonnes(). Row and column edits build a new cell vector and hand it back through setStorage.
 * Column edits keep each list one entry longer than the column count. Cell text comes from the
 * column's format code, split by CodeWidth into a width and a pattern and passed to a Module1
 * formatter. GetFrom checks sizes before allocating and changes the table only after its whole
 * block has been read.
 */
#include "data/cArray.h"

#include "common/Module1.h"
#include "data/BinaryReader.h"
#include "data/BinaryStreamError.h"
#include "data/BinaryWriter.h"

#include <algorithm>
#include <utility>

namespace {

template <class T>
T entryOr(const std::vector<T>& list, std::int64_t j, T fallback)
{
    // An index outside the list gives the fallback, so lists shorter than the column count read as
    // empty texts or 0 widths.
    if (j < 0 || static_cast<std::size_t>(j) >= list.size())
        return fallback;
    return list[static_cast<std::size_t>(j)];
}

// The list made exactly count entries long (missing ones empty or 0).
template <class T>
void fitList(std::vector<T>& list, std::int64_t count)
{
    list.resize(static_cast<std::size_t>(count));
}

} // namespace

void cArray::iArray(std::int64_t r, std::int64_t c)
{
    // Negative sizes become 0. Each list gets c+1 entries, because entry 0 is kept as well as
    // columns 1..c.
    r = std::max<std::int64_t>(r, 0);
    c = std::max<std::int64_t>(c, 0);
    imatrice(r, c);
    TitreCol.assign(static_cast<std::size_t>(c) + 1, std::string());
    FormatCol.assign(static_cast<std::size_t>(c) + 1, std::string());
    largCol.assign(static_cast<std::size_t>(c) + 1, 0);
}

void cArray::SetMatZero() { std::fill(cells().begin(), cells().end(), 0.0); }

void cArray::AddLigne(std::int64_t n)
{
    const std::int64_t r = NbLignes();
    const std::int64_t c = NbColonnes();
    // n runs from 1 to r+1, and r+1 appends; any other n is ignored.
    if (n < 1 || n > r + 1)
        return;
    // Taken over, not copied: rows appended one by one cost no more than
    // the vector's own growth.
    std::vector<double> data = std::move(cells());
    // Row n starts at offset (n-1)*c. With c=3 and n=2, three zeros go in at index 3, pushing old
    // row 2 to row 3.
    data.insert(data.begin() + static_cast<std::ptrdiff_t>((n - 1) * c), static_cast<std::size_t>(c), 0.0);
    setStorage(r + 1, c, std::move(data));
}

void cArray::SupLigne(std::int64_t n)
{
    const std::int64_t r = NbLignes();
    const std::int64_t c = NbColonnes();
    if (n < 1 || n > r)
        return;
    // The cells are copied rather than taken over; the erase then closes the gap of one row.
    std::vector<double> data = cells();
    auto from = data.begin() + static_cast<std::ptrdiff_t>((n - 1) * c);
    data.erase(from, from + static_cast<std::ptrdiff_t>(c));
    setStorage(r - 1, c, std::move(data));
}

void cArray::AddColonne(std::int64_t n)
{
    const std::int64_t r = NbLignes();
    const std::int64_t c = NbColonnes();
    if (n < 1 || n > c + 1)
        return;
    // Each old column j moves to j+1 from n on. With c=2 and n=1, column 1 goes to 2 and column 2
    // to 3, and the new column 1 stays 0.
    std::vector<double> data(static_cast<std::size_t>(r * (c + 1)), 0.0);
    const std::vector<double>& old = cells();
    for (std::int64_t i = 0; i < r; ++i)
        for (std::int64_t j = 1; j <= c; ++j) {
            std::int64_t to = j < n ? j : j + 1;
            data[static_cast<std::size_t>(i * (c + 1) + to - 1)] = old[static_cast<std::size_t>(i * c + j - 1)];
        }
    setStorage(r, c + 1, std::move(data));
    // The lists are first made c+1 long so that inserting at n (1 to c+1) is in range; they end
    // with c+2 entries for c+1 columns.
    fitList(TitreCol, c + 1);
    fitList(FormatCol, c + 1);
    fitList(largCol, c + 1);
    TitreCol.insert(TitreCol.begin() + n, std::string());
    FormatCol.insert(FormatCol.begin() + n, std::string());
    largCol.insert(largCol.begin() + n, 0);
}

void cArray::SupColonne(std::int64_t n)
{
    const std::int64_t r = NbLignes();
    const std::int64_t c = NbColonnes();
    if (n < 1 || n > c)
        return;
    // Column n is skipped and later columns move left. With c=3 and n=2, column 3 becomes column
    // 2.
    std::vector<double> data(static_cast<std::size_t>(r * (c - 1)), 0.0);
    const std::vector<double>& old = cells();
    for (std::int64_t i = 0; i < r; ++i)
        for (std::int64_t j = 1; j <= c; ++j) {
            if (j == n)
                continue;
            std::int64_t to = j < n ? j : j - 1;
            data[static_cast<std::size_t>(i * (c - 1) + to - 1)] = old[static_cast<std::size_t>(i * c + j - 1)];
        }
    setStorage(r, c - 1, std::move(data));
    // The lists are padded to c+1 before erasing entry n, which leaves c entries: one more than
    // the c-1 columns that remain.
    fitList(TitreCol, c + 1);
    fitList(FormatCol, c + 1);
    fitList(largCol, c + 1);
    TitreCol.erase(TitreCol.begin() + n);
    FormatCol.erase(FormatCol.begin() + n);
    largCol.erase(largCol.begin() + n);
}

// All rows go but the column count stays, so titles, formats and widths survive.
void cArray::Raz() { setStorage(0, NbColonnes(), std::vector<double>()); }

std::int64_t cArray::CodeWidth(const std::string& code)
{
    auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
    // Reads one or two leading digits: "12abc" gives 12, "7x" gives 7, and a code not starting
    // with a digit gives 0.
    if (code.empty() || !digit(code[0]))
        return 0;
    if (code.size() >= 2 && digit(code[1]))
        return (code[0] - '0') * 10 + (code[1] - '0');
    return code[0] - '0';
}

std::string cArray::TexteCellule(std::int64_t i, std::int64_t j, Formateur formate) const
{
    const double x = Get(i, j);
    const std::string code = entryOr(FormatCol, j, std::string());
    const std::int64_t width = CodeWidth(code);
    // The pattern always starts at the third character, whatever the width's length: "12abc" and
    // "7xabc" both give "abc".
    const std::string pattern = code.size() > 2 ? code.substr(2) : std::string();
    return formate(x, width, pattern);
}

std::string cArray::Printf(std::int64_t i, std::int64_t j) const { return TexteCellule(i, j, Module1::FormatCell); }

std::string cArray::PrintfChamp(std::int64_t i, std::int64_t j) const
{
    return TexteCellule(i, j, Module1::FormatCellChamp);
}

std::string cArray::PrintfPlace(std::int64_t i, std::int64_t j, double place,
                                const Module1::LargeurTexte& largeur) const
{
    const double x = Get(i, j);
    const std::string code = entryOr(FormatCol, j, std::string());
    // A code of no width shows nothing, as in Printf.
    if (CodeWidth(code) <= 0)
        return {};
    return Module1::FormatPlace(x, code.size() > 2 ? code.substr(2) : std::string(), place, largeur);
}

void cArray::Copie(const cArray& source)
{
    if (&source == this)
        return;
    // Sizes, kind, type, editability and cells all come from source; the lists are then rebuilt to
    // c+1 entries, with any entry source lacks left empty or 0.
    bEditable = source.bEditable;
    const std::int64_t c = source.NbColonnes();
    const std::int64_t r = source.NbLignes();
    quoi = source.quoi;
    type = source.type;
    setStorage(r, c, std::vector<double>(source.cells()));
    TitreCol.assign(static_cast<std::size_t>(c) + 1, std::string());
    FormatCol.assign(static_cast<std::size_t>(c) + 1, std::string());
    largCol.assign(static_cast<std::size_t>(c) + 1, 0);
    for (std::int64_t j = 0; j <= c; ++j) {
        TitreCol[static_cast<std::size_t>(j)] = entryOr(source.TitreCol, j, std::string());
        FormatCol[static_cast<std::size_t>(j)] = entryOr(source.FormatCol, j, std::string());
        largCol[static_cast<std::size_t>(j)] = entryOr(source.largCol, j, std::int64_t{0});
    }
}

// ---- table block ---------------------------------------------------------------------

void cArray::PutTo(BinaryWriter& out) const
{
    // Counts, flag, column widths, kind and type are always written as 64-bit integers. GetFrom
    // reads them back with readInteger, so the two agree only at version 320 or later. For each
    // column 0..c, the order is format, title, width.
    const std::int64_t c = NbColonnes();
    out.writeInt64(NbLignes());
    out.writeInt64(c);
    out.writeInt64(bEditable ? 1 : 0);
    for (std::int64_t j = 0; j <= c; ++j) {
        out.writeString(entryOr(FormatCol, j, std::string()));
        out.writeString(entryOr(TitreCol, j, std::string()));
        out.writeInt64(entryOr(largCol, j, std::int64_t{0}));
    }
    out.writeInt64(quoi);
    out.writeInt64(type);
    out.writeDoubles(cells().data(), cells().size());
}

void cArray::GetFrom(BinaryReader& in)
{
    const std::int64_t at = in.position();
    // w is 4 or 8, from the reader's version, and gives the byte size of each integer in the
    // block.
    const std::int64_t w = in.integerWidth();
    const std::int64_t r = in.readInteger();
    const std::int64_t c = in.readInteger();
    // Negative or oversized counts are refused before any arithmetic or allocation depends on
    // them.
    if (r < 0 || c < 0 || r > kMaxDimension || c > kMaxDimension)
        throw BinaryStreamError("a table at offset " + std::to_string(at) + " has impossible sizes");
    // The least the rest of the block takes: the flag, two empty texts and a
    // width per entry, kind and type, and the cells. All terms are far below
    // 2^63 for sizes up to kMaxDimension.
    const std::int64_t least = w + (c + 1) * (2 + w) + 2 * w + r * c * 8;
    if (!in.fits(least, 1))
        throw BinaryStreamError("a table at offset " + std::to_string(at) + " is longer than the file");

    // Only the exact value 1 marks the table editable; any other value reads as not editable.
    const bool editable = in.readInteger() == 1;
    std::vector<std::string> formats(static_cast<std::size_t>(c) + 1);
    std::vector<std::string> titles(static_cast<std::size_t>(c) + 1);
    std::vector<std::int64_t> widths(static_cast<std::size_t>(c) + 1, 0);
    for (std::size_t j = 0; j <= static_cast<std::size_t>(c); ++j) {
        formats[j] = in.readString();
        titles[j] = in.readString();
        widths[j] = in.readInteger();
    }
    const std::int64_t kind = in.readInteger();
    const std::int64_t typ = in.readInteger();
    // This is checked again because the texts just read may have used more bytes than the empty
    // ones counted in least.
    if (!in.fits(r * c, 8))
        throw BinaryStreamError("a table at offset " + std::to_string(at) + " holds more numbers than the file");
    std::vector<double> data(static_cast<std::size_t>(r * c));
    in.readDoubles(data.data(), data.size());

    // Members are assigned only here, after every read has succeeded, so a thrown error leaves the
    // table unchanged.
    setStorage(r, c, std::move(data));
    bEditable = editable;
    FormatCol = std::move(formats);
    TitreCol = std::move(titles);
    largCol = std::move(widths);
    quoi = kind;
    type = typ;
}

// Reads the same table block as GetFrom.
void cArray::GetFromFile(BinaryReader& in) { GetFrom(in); }
