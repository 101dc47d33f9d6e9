// The data grid without its window: which table is shown, at which scroll
// offsets, which cell is current and where the selection's anchor is, and
// everything the grid does with the mouse, the arrow keys and the window's
// moves and table commands. The widget CTableau paints it and feeds it the
// platform's events; tests drive it directly.
//
// Rows and columns are 1-based. Events pass the column first, the row second;
// Get, GetStr and the table's own operations take the row first.
//
// The selected block is every cell between the anchor (PrevXcell, PrevYcell)
// and the current cell (xCell, yCell), both included, whichever way it was
// dragged. Content coordinates of a control point (x, y) are (x + Xpos,
// y + Ypos). Column k covers content x strictly between L(k) and L(k) + width,
// L(k) being the sum of the widths of the columns before it; row r covers
// content y from (r - 1) * HautRangees to r * HautRangees. A width of 0 hides
// a column.
//
// The grid holds no cell data: it reads and writes the bound table, which the
// problem owns. Every operation needs a bound table; without one they do
// nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class cArray;

class TableauEtat {
public:
    // Widest column the grid takes from a table, in pixels. A wider width
    // (only a damaged file gives one) is shown at this width.
    static constexpr std::int64_t kLargeurMax = 1000000;
    // Ticks (60 a second) below which two mouse releases make a double click.
    static constexpr std::int64_t kDelaiDoubleClic = 31;
    // Whether any grid of the program has had a mouse release yet. The
    // program's first release has no earlier one to pair with, whatever the
    // tick counter reads: the desktop's counter starts near 0 with the
    // program, as Module1::glastclick does.
    static inline bool RelacheVue = false;

    TableauEtat();
    virtual ~TableauEtat();
    TableauEtat(const TableauEtat&) = delete;
    TableauEtat& operator=(const TableauEtat&) = delete;

    // ---- state, read and written directly by the document window -----------------
    std::int64_t NbColonnes = 0;
    // Entry k - 1 is the width of column k (k = 1..NbColonnes), then a final 0.
    std::vector<std::int64_t> LargColonnes{0, 0, 0};
    std::int64_t NbRangees = 0;
    std::int64_t HautRangees = 0; // 20 once a table is bound
    std::int64_t Xpos = 0; // content x shown at the control's left edge
    std::int64_t Ypos = 0; // content y shown at the control's top edge
    std::int64_t xCell = 0; // current column
    std::int64_t yCell = 0; // current row
    std::shared_ptr<cArray> Data; // the bound table
    bool Modif = false; // rows inserted or deleted since binding
    std::int64_t PrevXcell = 0; // anchor column
    std::int64_t PrevYcell = 0; // anchor row
    // The last mouse release left the anchor and the current cell apart. While
    // it is true the eight moves do nothing.
    bool MultipleSelect = false;

    // ---- what the grid reports (an unset one is skipped) ----------------------------
    // Every mouse release, the plain moves and EditCellule: (column, row).
    std::function<void(std::int64_t, std::int64_t)> onClickCell;
    // A release less than kDelaiDoubleClic ticks after the previous release
    // in any grid of the program, right after its onClickCell.
    std::function<void(std::int64_t, std::int64_t)> onDbleClickCell;
    // The edit moves.
    std::function<void(std::int64_t, std::int64_t)> onEditionCell;
    // The control must be painted again.
    std::function<void()> onRepaint;
    // Put2ClipBoard's text, to replace the clipboard's contents.
    std::function<void(const std::string&)> onClipboard;

    // ---- binding and reading -------------------------------------------------------------
    // Binds table: its row and column counts, its column widths, row height 20,
    // offsets 0, current cell and anchor (1, 1), Modif false. MultipleSelect
    // keeps its value. No repaint.
    virtual void ITableau(std::shared_ptr<cArray> table);
    // Value of cell (row, column) (the table beeps and gives 0 outside).
    virtual double Get(std::int64_t row, std::int64_t column) const;
    // Display text of cell (row, column) counted in characters: the table's
    // Printf, for where no font is known. The grid paints the text chosen
    // for the cell's room in the pixels of its font (Plan).
    virtual std::string GetStr(std::int64_t row, std::int64_t column) const;
    // Text of cell (row, column) for the edit field: the whole number, which
    // the column may be too narrow to show (the table's PrintfChamp).
    std::string GetStrChamp(std::int64_t row, std::int64_t column) const;

    // ---- mouse and keys (control coordinates in pixels) --------------------------------
    // Makes the cell under (x, y) current: a point on a column border, left of
    // the first or right of the last column keeps the column; the row is held
    // within 1..NbRangees (0 for a table without rows).
    void HitTest(std::int64_t x, std::int64_t y);
    // Press: hit test, and the anchor follows unless shift is held.
    virtual void Event_MouseDown(std::int64_t x, std::int64_t y, bool shift);
    // Drag: hit test (the anchor stays), repaint.
    virtual void Event_MouseDrag(std::int64_t x, std::int64_t y);
    // Release: MultipleSelect, onClickCell, and onDbleClickCell when the
    // previous release in any grid (Module1::glastclick) is recent; the
    // program's first release is never a double click.
    virtual void Event_MouseUp();
    // Key by character code: 28 left, 29 right, 30 up, 31 down run the plain
    // moves and return true (handled); any other key returns false.
    virtual bool Event_KeyDown(int code);

    // ---- moves (nothing while MultipleSelect is true) ----------------------------------
    // Next column; past the last, column 1 of the next row. Hidden columns
    // are passed over.
    virtual void NextColonne();
    // Next row; past the last, row 1.
    virtual void NextRangee();
    // Previous column; before column 1, the last visible column of the
    // previous row.
    virtual void PrecColonne();
    // Previous row; before row 1, the last row.
    virtual void PrecRangee();
    // The same four moves reporting onEditionCell instead of onClickCell.
    virtual void EditNextColonne();
    virtual void EditNextRangee();
    virtual void EditPrecColonne();
    virtual void EditPrecRangee();
    // Makes (column, row) current with the anchor on it (row held within
    // 1..NbRangees), reports onClickCell, repaints. MultipleSelect stays.
    virtual void EditCellule(std::int64_t column, std::int64_t row);

    // ---- table operations --------------------------------------------------------------------
    // Inserts a row of zeros at row i (NbRangees + 1 appends). No repaint;
    // current cell and anchor stay.
    virtual void AddLigne(std::int64_t i);
    // Deletes rows max(i, j) down to min(i, j); the current and anchor rows
    // are then held to the new row count. Repaints.
    virtual void SupLigne(std::int64_t i, std::int64_t j);
    // Every cell of the block takes the value of the block's top cell in its
    // column. A block of one row: nothing, no repaint.
    virtual void CopieBas();
    // Every cell of the block becomes 0. Repaints.
    virtual void Effacer();
    // Hands TexteBloc() to onClipboard. Changes nothing.
    virtual void Put2ClipBoard();

    // The block normalised: columns c1..c2, rows r1..r2, c1 <= c2, r1 <= r2.
    struct Bloc {
        std::int64_t c1 = 0, c2 = 0, r1 = 0, r2 = 0;
    };
    Bloc Selection() const;
    // The block as clipboard text: per row, each value in the plain
    // number-to-text form followed by a TAB, then a line feed (the line end
    // other programs of the desktop read).
    std::string TexteBloc() const;

    // ---- painting ------------------------------------------------------------------------------
    // What one paint draws on a control of w x h pixels, in drawing order.
    struct Trait {
        std::int64_t x1, y1, x2, y2;
    };
    struct Texte {
        double x; // left end
        double y; // baseline
        std::int64_t row, column;
        std::string text;
    };
    struct Dessin {
        std::vector<Trait> cadre; // the frame, four lines
        bool surlignage = false; // the block's grey rectangle
        std::int64_t sx = 0, sy = 0, sw = 0, sh = 0;
        std::vector<Trait> traits; // grid lines: vertical ones, then horizontal
        std::vector<Texte> textes; // row by row, left to right
    };
    // A cell's text keeps this many pixels from the lines on either side:
    // it is right-aligned kMargeTexte inside its column's right line and
    // chosen for the width less both margins (the table's PrintfPlace), so
    // that it never starts left of kMargeTexte inside the left line.
    static constexpr std::int64_t kMargeTexte = 2;
    // largeurTexte gives a text's width in pixels, hauteurTexte the font's
    // text height.
    Dessin Plan(std::int64_t w, std::int64_t h, const std::function<double(const std::string&)>& largeurTexte,
                double hauteurTexte) const;

    // The offsets nearest to (x, y) at which a control of w x h pixels shows
    // the current cell whole (its left and top edges when it is larger than
    // the control).
    void OffsetsPourVoir(std::int64_t w, std::int64_t h, std::int64_t& x, std::int64_t& y) const;

    // Left edge, in content x, of column c (1-based; hidden columns count 0).
    std::int64_t GaucheColonne(std::int64_t c) const;
    // Width of column c (0 outside 1..NbColonnes).
    std::int64_t LargeurColonne(std::int64_t c) const;
    // Sum of the column widths.
    std::int64_t LargeurTotale() const;

private:
    enum class Evenement { Click, Edition };
    void raise(Evenement e);
    void repaint();
    void nextRangee(Evenement e);
    void precRangee(Evenement e);
    void nextColonne(Evenement e);
    void precColonne(Evenement e);
    bool cachee(std::int64_t c) const { return LargeurColonne(c) == 0; }
};
