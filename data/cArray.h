// A table of the problem: a matrix (the cells, 1-based) with a title for the
// whole table, a title, a format code and a width for every column, an
// editable flag and a kind. Rows and columns are inserted and removed at any
// position; a cell gives its display text; the table is written to and read
// from the data file as one block.
//
// TitreCol, FormatCol and largCol hold the entries 0..NbColonnes() after every
// operation that sets the column count: entry 0 is the table's title (and its
// format and width), entry j belongs to column j. The operations of the table
// read these lists defensively: an entry missing because a caller resized a
// list counts as empty (or 0).
//
// A table is sized with iArray, never with imatrice (which changes the cells
// only). The row and column operations test positions: a position outside
// the range given below leaves the table unchanged (and makes no beep).
#pragma once

#include "common/Module1.h"
#include "data/matrice.h"

#include <cstdint>
#include <string>
#include <vector>

class cArray : public matrice {
public:
    cArray() = default;
    cArray(const cArray&) = default;
    cArray& operator=(const cArray&) = default;

    // Travels with the table (copied, written, read); nothing interprets it.
    std::int64_t type = 0;
    // The table's kind: 0 none, 1 nodes, 2 elements, 3 point loads,
    // 4 supports, 5 distributed loads, 6 perimeter points, 11 nodal
    // displacements, 12 element results, 13 support reactions.
    std::int64_t quoi = 0;
    // The grid lets the user type into the table.
    bool bEditable = false;
    std::vector<std::string> TitreCol{std::string()};
    // Format code of each column: two-digit width, then the number pattern
    // ("12-######0.000"); see Module1::MadeFormatCol.
    std::vector<std::string> FormatCol{std::string()};
    // Width of each column in pixels; 0 hides the column in the grid.
    std::vector<std::int64_t> largCol{0};

    // ---- inherited matrix operations that the table replaces -------------------
    // Table block: r, c, editable flag, then for j = 0..c FormatCol[j],
    // TitreCol[j], largCol[j], then quoi, type, and the cells row by row.
    void PutTo(BinaryWriter& out) const override;
    // Reads a table block (integers 32-bit when in.version() is below 320),
    // replacing everything but NbreErreurs. A block that is truncated or
    // announces impossible sizes throws BinaryStreamError and leaves the
    // table unchanged; nothing is allocated beyond what the bytes left hold.
    void GetFrom(BinaryReader& in) override;
    void GetFromFile(BinaryReader& in) override;

    // The matrix copy (same size, cells only) stays available beside the
    // table copy below.
    using matrice::Copie;

    // ---- the table's own operations, in this order --------------------------------
    // r rows by c columns of zeros (a negative size counts as 0); the three
    // lists hold entries 0..c, all empty or 0. Flag, kind and type stay.
    virtual void iArray(std::int64_t r, std::int64_t c);
    // Every cell 0; nothing else changes.
    virtual void SetMatZero();
    // Inserts a row of zeros as row n, 1 <= n <= NbLignes() + 1.
    virtual void AddLigne(std::int64_t n);
    // Removes row n, 1 <= n <= NbLignes().
    virtual void SupLigne(std::int64_t n);
    // Display text of cell (i, j): the value (Get: beep and 0 outside the
    // table) formatted with FormatCol[j] through Module1::FormatCell; an
    // empty code gives an empty text.
    virtual std::string Printf(std::int64_t i, std::int64_t j) const;
    // The same cell for an edit field: the whole number in the column's
    // format, without padding (Module1::FormatCellChamp); empty for an empty
    // code.
    std::string PrintfChamp(std::int64_t i, std::int64_t j) const;
    // The same cell for a room of place, as wide as largeur measures it (the
    // pixels of the font a cell is painted or printed with): the value in
    // its column's pattern when that fits, else in exponential form with as
    // many digits as fit, else '#' (Module1::FormatPlace). No padding; empty
    // where Printf is (an empty code or one of no width).
    std::string PrintfPlace(std::int64_t i, std::int64_t j, double place, const Module1::LargeurTexte& largeur) const;
    // Makes this table an exact copy of source (cells, counts, lists, flag,
    // kind, type); NbreErreurs stays.
    virtual void Copie(const cArray& source);
    // Inserts a column of zeros as column n, 1 <= n <= NbColonnes() + 1, with
    // empty title and format and width 0.
    virtual void AddColonne(std::int64_t n);
    // Removes column n and its entries, 1 <= n <= NbColonnes().
    virtual void SupColonne(std::int64_t n);
    // No rows left; columns, lists, flag and kind stay.
    virtual void Raz();

    // Width that a format code gives: the value of its first two characters
    // (0 for an empty code or one that does not start with a digit).
    static std::int64_t CodeWidth(const std::string& code);

private:
    using Formateur = std::string (*)(double, std::int64_t, const std::string&);
    // Cell (i, j) written by formate with the width and pattern of its column.
    std::string TexteCellule(std::int64_t i, std::int64_t j, Formateur formate) const;
};
