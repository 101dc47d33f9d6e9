// The column title bar above the grid: each column's title centred over the
// column, a line at each column's right edge, scrolled with the grid by Xpos.
// It only paints; it holds copies of the widths and titles that the window
// hands it and never reads the table.
#pragma once

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class QPainter;

class CTitreCol : public QWidget {
    Q_OBJECT
public:
    explicit CTitreCol(QWidget* parent = nullptr);

    std::int64_t NbColonnes = 0;
    // Width of each column, index 0 for the table's first column; 0 hides it.
    std::vector<std::int64_t> LargColonnes;
    // Bar pixel x shows content position x + Xpos. The window writes it and
    // asks for a repaint.
    std::int64_t Xpos = 0;
    std::vector<std::string> NomColonnes; // indexed like LargColonnes

    // Takes n columns from a table's lists (entries 1..n; entry 0, the
    // table's own title, is the window's corner label). Missing entries count
    // as width 0 and an empty title. Xpos = 0. No repaint.
    void ITitreCol(std::int64_t n, const std::vector<std::int64_t>& widths, const std::vector<std::string>& titles);

    // Paints the bar with painter on a bar of w x h pixels.
    void Event_Paint(QPainter& painter, int w, int h) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
