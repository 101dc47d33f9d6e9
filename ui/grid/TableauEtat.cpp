/*
 * Keeps the grid's scroll, cursor and anchor state over a bound cArray, and turns mouse, key and
 * command calls into changes to that state or to the table, reported through the on... callbacks.
 * Presses and drags go through HitTest to set the current cell. Releases and moves report the cell
 * through raise and then ask for a repaint through repaint. Selection normalises the anchor and
 * current cell into a Bloc, which CopieBas, Effacer, TexteBloc and Plan all read. Plan turns the
 * state into a Dessin of frame, highlight, lines and right-aligned texts for the widget to draw,
 * with column edges taken from the LargColonnes that ITableau fills.
 */
#include "ui/grid/TableauEtat.h"

#include "common/Module1.h"
#include "data/cArray.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Floor of a / b for b > 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    // C++ division truncates toward zero, so a negative quotient with a remainder comes out one
    // too high: floorDiv(-5, 20) gets q = 0 and remainder -5, and becomes -1.
    if ((a % b != 0) && (a < 0))
        --q;
    return q;
}

} // namespace

TableauEtat::TableauEtat() = default;
TableauEtat::~TableauEtat() = default;

// ---- binding and reading ---------------------------------------------------------------

void TableauEtat::ITableau(std::shared_ptr<cArray> table)
{
    Data = std::move(table);
    NbRangees = Data ? Data->NbLignes() : 0;
    NbColonnes = Data ? Data->NbColonnes() : 0;
    HautRangees = 20;
    // There is one entry per column plus the trailing 0. Without a table NbColonnes is 0, so the
    // loop below never reads Data.
    LargColonnes.assign(static_cast<std::size_t>(NbColonnes) + 1, 0);
    for (std::int64_t k = 1; k <= NbColonnes; ++k) {
        std::int64_t w = 0;
        // The table's widths are indexed from 1. A column that has no width there, or a negative
        // one, gets 0 and is hidden.
        if (static_cast<std::size_t>(k) < Data->largCol.size())
            w = Data->largCol[static_cast<std::size_t>(k)];
        LargColonnes[static_cast<std::size_t>(k - 1)] = std::clamp<std::int64_t>(w, 0, kLargeurMax);
    }
    Xpos = 0;
    Ypos = 0;
    // The current cell and the anchor both start on (1, 1), so the first selection is a single
    // cell.
    xCell = yCell = 1;
    PrevXcell = PrevYcell = 1;
    Modif = false;
}

double TableauEtat::Get(std::int64_t row, std::int64_t column) const { return Data ? Data->Get(row, column) : 0.0; }

std::string TableauEtat::GetStr(std::int64_t row, std::int64_t column) const
{
    return Data ? Data->Printf(row, column) : std::string();
}

std::string TableauEtat::GetStrChamp(std::int64_t row, std::int64_t column) const
{
    return Data ? Data->PrintfChamp(row, column) : std::string();
}

std::int64_t TableauEtat::LargeurColonne(std::int64_t c) const
{
    // The size test keeps the read inside LargColonnes even if it and NbColonnes, both public,
    // have been set out of step.
    if (c < 1 || c > NbColonnes || static_cast<std::size_t>(c - 1) >= LargColonnes.size())
        return 0;
    return LargColonnes[static_cast<std::size_t>(c - 1)];
}

std::int64_t TableauEtat::GaucheColonne(std::int64_t c) const
{
    std::int64_t left = 0;
    // Sums the widths of columns 1..c-1. Example: widths 50, 0, 30 give GaucheColonne(3) = 50 and
    // GaucheColonne(4) = 80, which is the total that LargeurTotale asks for.
    for (std::int64_t k = 1; k < c && k <= NbColonnes; ++k)
        left += LargeurColonne(k);
    return left;
}

std::int64_t TableauEtat::LargeurTotale() const { return GaucheColonne(NbColonnes + 1); }

// ---- events ---------------------------------------------------------------------------------

void TableauEtat::raise(Evenement e)
{
    // Mouse releases and the plain moves report onClickCell, and the edit moves report
    // onEditionCell, each with the current cell.
    const auto& handler = e == Evenement::Click ? onClickCell : onEditionCell;
    if (handler)
        handler(xCell, yCell);
}

void TableauEtat::repaint()
{
    if (onRepaint)
        onRepaint();
}

// ---- mouse and keys -------------------------------------------------------------------------

void TableauEtat::HitTest(std::int64_t x, std::int64_t y)
{
    if (!Data)
        return;
    const std::int64_t cx = x + Xpos;
    std::int64_t left = 0;
    for (std::int64_t c = 1; c <= NbColonnes; ++c) {
        const std::int64_t right = left + LargeurColonne(c);
        // The bounds are strict, so a point exactly on an edge, or any point in a hidden column of
        // width 0, matches no column and xCell keeps its value.
        if (left < cx && cx < right) {
            xCell = c;
            break;
        }
        left = right;
    }
    // Without a row height the division is skipped and yCell stays as it was.
    if (HautRangees <= 0)
        return;
    // With HautRangees 20, a content y of 45 gives trunc(2.25 + 1) = 3, and -5 gives trunc(0.75) =
    // 0, which is then raised to 1.
    const double r = std::trunc(static_cast<double>(y + Ypos) / static_cast<double>(HautRangees) + 1.0);
    // Held to 1 first, then to the last row (0 for a table without rows).
    yCell = static_cast<std::int64_t>(std::min(std::max(r, 1.0), static_cast<double>(NbRangees)));
}

void TableauEtat::Event_MouseDown(std::int64_t x, std::int64_t y, bool shift)
{
    HitTest(x, y);
    // A shift-press keeps the anchor, so the block spreads from it to the pressed cell.
    if (!shift) {
        PrevXcell = xCell;
        PrevYcell = yCell;
    }
}

void TableauEtat::Event_MouseDrag(std::int64_t x, std::int64_t y)
{
    HitTest(x, y);
    repaint();
}

void TableauEtat::Event_MouseUp()
{
    // A release on the anchor cell clears MultipleSelect again, which lets the moves work once
    // more.
    MultipleSelect = PrevXcell != xCell || PrevYcell != yCell;
    raise(Evenement::Click);
    const std::int64_t maintenant = platform::get().ticks();
    // Example: a previous release at tick 100 and this one at tick 120 give 20 < 31, so this is a
    // double click.
    const bool doubleClic = RelacheVue && maintenant - Module1::glastclick < kDelaiDoubleClic;
    if (doubleClic && onDbleClickCell)
        onDbleClickCell(xCell, yCell);
    // The stamp is read again after the handlers return, so the next pairing interval starts after
    // them.
    Module1::glastclick = platform::get().ticks();
    RelacheVue = true;
}

bool TableauEtat::Event_KeyDown(int code)
{
    switch (code) {
    case 28: PrecColonne(); return true;
    case 29: NextColonne(); return true;
    case 30: PrecRangee(); return true;
    case 31: NextRangee(); return true;
    default: return false;
    }
}

// ---- moves ------------------------------------------------------------------------------------

void TableauEtat::nextRangee(Evenement e)
{
    if (MultipleSelect || !Data)
        return;
    yCell = yCell < NbRangees ? yCell + 1 : 1;
    // Moving the anchor with the cell shrinks any block down to the current cell.
    PrevYcell = yCell;
    raise(e);
    repaint();
}

void TableauEtat::precRangee(Evenement e)
{
    if (MultipleSelect || !Data)
        return;
    // A current row of 1, or 0, wraps to NbRangees.
    yCell = yCell < 2 ? NbRangees : yCell - 1;
    PrevYcell = yCell;
    raise(e);
    repaint();
}

void TableauEtat::nextColonne(Evenement e)
{
    if (MultipleSelect || !Data)
        return;
    // Hidden columns are stepped over without an event; past the last column
    // the move goes on to column 1 of the next row (column 1 is not tested).
    while (xCell < NbColonnes) {
        xCell = PrevXcell = xCell + 1;
        if (!cachee(xCell)) {
            raise(e);
            repaint();
            return;
        }
    }
    // Reached when xCell was already the last column or every later column is hidden. nextRangee
    // then raises the event and repaints.
    xCell = PrevXcell = 1;
    nextRangee(e);
}

void TableauEtat::precColonne(Evenement e)
{
    if (MultipleSelect || !Data)
        return;
    if (xCell >= 2) {
        xCell = PrevXcell = xCell - 1;
        raise(e);
        repaint();
        return;
    }
    // Before column 1: the last column of the previous row, then one column
    // further left when that last column is hidden (the event for the hidden
    // cell comes first). A table whose only column is hidden stays there.
    xCell = PrevXcell = NbColonnes;
    precRangee(e);
    if (cachee(xCell) && xCell >= 2)
        precColonne(e);
}

void TableauEtat::NextColonne() { nextColonne(Evenement::Click); }
void TableauEtat::NextRangee() { nextRangee(Evenement::Click); }
void TableauEtat::PrecColonne() { precColonne(Evenement::Click); }
void TableauEtat::PrecRangee() { precRangee(Evenement::Click); }
void TableauEtat::EditNextColonne() { nextColonne(Evenement::Edition); }
void TableauEtat::EditNextRangee() { nextRangee(Evenement::Edition); }
void TableauEtat::EditPrecColonne() { precColonne(Evenement::Edition); }
void TableauEtat::EditPrecRangee() { precRangee(Evenement::Edition); }

void TableauEtat::EditCellule(std::int64_t column, std::int64_t row)
{
    if (!Data)
        return;
    // Row 1 is forced first and NbRangees after, so a table without rows ends on row 0. The column
    // is used as given.
    if (row < 1)
        row = 1;
    if (row > NbRangees)
        row = NbRangees;
    xCell = column;
    yCell = row;
    PrevXcell = xCell;
    PrevYcell = yCell;
    raise(Evenement::Click);
    repaint();
}

// ---- table operations -------------------------------------------------------------------------

TableauEtat::Bloc TableauEtat::Selection() const
{
    Bloc b;
    // Example: anchor (4, 2) and current cell (2, 5) give columns 2..4 and rows 2..5.
    b.c1 = std::min(PrevXcell, xCell);
    b.c2 = std::max(PrevXcell, xCell);
    b.r1 = std::min(PrevYcell, yCell);
    b.r2 = std::max(PrevYcell, yCell);
    return b;
}

void TableauEtat::AddLigne(std::int64_t i)
{
    if (!Data)
        return;
    Data->AddLigne(i);
    // The count is read back from the table rather than incremented.
    NbRangees = Data->NbLignes();
    Modif = true;
}

void TableauEtat::SupLigne(std::int64_t i, std::int64_t j)
{
    if (!Data)
        return;
    // Only rows of the table are deleted (the callers pass no others).
    const std::int64_t from = std::min(std::max(i, j), Data->NbLignes());
    const std::int64_t to = std::max<std::int64_t>(std::min(i, j), 1);
    // Deleting from the highest row down keeps the rows still to be deleted from being renumbered.
    // Example: i = 5 and j = 2 on a 3-row table delete rows 3 and then 2.
    for (std::int64_t k = from; k >= to; --k)
        Data->SupLigne(k);
    NbRangees = Data->NbLignes();
    // Both rows are held to the new count, so deleting every row leaves both at 0.
    PrevYcell = std::min(PrevYcell, NbRangees);
    yCell = std::min(yCell, NbRangees);
    Modif = true;
    repaint();
}

void TableauEtat::CopieBas()
{
    if (!Data)
        return;
    const Bloc b = Selection();
    if (b.r1 == b.r2)
        return;
    for (std::int64_t c = b.c1; c <= b.c2; ++c) {
        // Each column's top value is read once, before the rows below it are overwritten.
        const double v = Data->Get(b.r1, c);
        for (std::int64_t r = b.r1 + 1; r <= b.r2; ++r)
            Data->Put(r, c, v);
    }
    repaint();
}

void TableauEtat::Effacer()
{
    if (!Data)
        return;
    const Bloc b = Selection();
    for (std::int64_t c = b.c1; c <= b.c2; ++c)
        for (std::int64_t r = b.r1; r <= b.r2; ++r)
            Data->Put(r, c, 0.0);
    repaint();
}

void TableauEtat::OffsetsPourVoir(std::int64_t w, std::int64_t h, std::int64_t& x, std::int64_t& y) const
{
    // The lambda scrolls first so the cell's far edge is in view, then so its near edge is, so the
    // near edge wins when the cell is larger than the view. Example: debut 100, taille 80, vue 50,
    // offset 0: offset becomes 130, then 100.
    auto voir = [](std::int64_t debut, std::int64_t taille, std::int64_t vue, std::int64_t& offset) {
        if (debut + taille > offset + vue)
            offset = debut + taille - vue;
        if (debut < offset)
            offset = debut;
    };
    // A current cell of 0, or a column outside the table, leaves that offset untouched.
    if (yCell >= 1)
        voir((yCell - 1) * HautRangees, HautRangees, h, y);
    if (xCell >= 1 && xCell <= NbColonnes)
        voir(GaucheColonne(xCell), LargeurColonne(xCell), w, x);
}

std::string TableauEtat::TexteBloc() const
{
    std::string text;
    if (!Data)
        return text;
    const Bloc b = Selection();
    for (std::int64_t r = b.r1; r <= b.r2; ++r) {
        for (std::int64_t c = b.c1; c <= b.c2; ++c) {
            // Rows are the outer loop and columns the inner one, so each text line is one row of
            // the block.
            text += Module1::NumToText(Data->Get(r, c));
            text += '\t';
        }
        text += '\n';
    }
    return text;
}

void TableauEtat::Put2ClipBoard()
{
    if (!Data)
        return;
    const std::string text = TexteBloc();
    if (onClipboard)
        onClipboard(text);
}

// ---- painting ---------------------------------------------------------------------------------

TableauEtat::Dessin TableauEtat::Plan(std::int64_t w, std::int64_t h,
                                      const std::function<double(const std::string&)>& largeurTexte,
                                      double hauteurTexte) const
{
    Dessin d;
    // The frame is always returned, even without a table, running corner to corner around the w x
    // h control.
    d.cadre = {{0, 0, w - 1, 0}, {w - 1, 0, w - 1, h - 1}, {w - 1, h - 1, 0, h - 1}, {0, h - 1, 0, 0}};
    // Nothing more is drawn without rows or a row height, which also keeps floorDiv from dividing
    // by 0.
    if (!Data || NbRangees <= 0 || HautRangees <= 0)
        return d;

    // Left edges of columns 1..NbColonnes + 1.
    std::vector<std::int64_t> left(static_cast<std::size_t>(NbColonnes) + 2, 0);
    // left[c] is the left edge of column c: left[1] = 0 and left[c + 1] = left[c] + the width of
    // c. Index 0 is unused.
    for (std::int64_t c = 1; c <= NbColonnes; ++c)
        left[static_cast<std::size_t>(c + 1)] = left[static_cast<std::size_t>(c)] + LargeurColonne(c);
    // Column numbers outside 1..NbColonnes + 1 are clamped, so block edges never read outside
    // left.
    auto edge = [&](std::int64_t c) {
        return left[static_cast<std::size_t>(std::clamp<std::int64_t>(c, 1, NbColonnes + 1))];
    };

    if (xCell >= 1 && yCell >= 1) {
        const Bloc b = Selection();
        d.surlignage = true;
        d.sx = edge(b.c1) - Xpos;
        d.sy = (b.r1 - 1) * HautRangees - Ypos;
        // Example: widths 50, 30, 40 and block columns 2..3 give sx = 50 - Xpos and sw = 120 - 50
        // = 70.
        d.sw = edge(b.c2 + 1) - edge(b.c1);
        d.sh = HautRangees * (b.r2 - b.r1 + 1);
    }

    for (std::int64_t c = 1; c <= NbColonnes; ++c) {
        if (cachee(c))
            continue;
        // This is each visible column's right edge. An edge at 0 or at w lies on the frame and is
        // skipped.
        const std::int64_t x = edge(c + 1) - Xpos;
        if (0 < x && x < w)
            d.traits.push_back({x, 0, x, h - 1});
    }
    // Only the rows near the visible band can qualify; the exact tests below
    // decide.
    const std::int64_t first = std::max<std::int64_t>(1, floorDiv(Ypos, HautRangees));
    // Example: Ypos 45, row height 20 and h 100 give rows 2 to 9 to try. Row 2 (control y -25..-5)
    // fails the test, and row 3 (-5..15) is kept. floorDiv rounds a negative Ypos down.
    const std::int64_t last = std::min(NbRangees, floorDiv(h + Ypos, HautRangees) + 2);
    for (std::int64_t k = first; k <= last; ++k) {
        // The line is the bottom edge of row k.
        const std::int64_t y = k * HautRangees - Ypos;
        if (0 < y && y < h)
            d.traits.push_back({0, y, w - 1, y});
    }

    for (std::int64_t r = first; r <= last; ++r) {
        const std::int64_t top = (r - 1) * HautRangees - Ypos;
        const std::int64_t bottom = top + HautRangees;
        if (!(bottom > 0 && top < h))
            continue;
        for (std::int64_t c = 1; c <= NbColonnes; ++c) {
            if (cachee(c))
                continue;
            const std::int64_t l = edge(c) - Xpos;
            const std::int64_t rr = l + LargeurColonne(c);
            if (!(rr > 0 && l < w))
                continue;
            // The text is chosen for the room between the margins, so that it
            // never reaches the line on either side.
            const auto place = static_cast<double>(LargeurColonne(c) - 2 * kMargeTexte);
            std::string s = Data->PrintfPlace(r, c, place, largeurTexte);
            // The width is truncated to whole pixels before placing.
            const double tw = std::trunc(largeurTexte(s));
            // Example: a column from 50 with width 30 gives rr = 80, so a text 12 pixels wide
            // starts at 80 - 2 - 12 = 66. The baseline lies half the text height below the row's
            // middle.
            d.textes.push_back({static_cast<double>(rr - kMargeTexte) - tw,
                                static_cast<double>(top + bottom) / 2.0 + hauteurTexte / 2.0, r, c, std::move(s)});
        }
    }
    return d;
}
