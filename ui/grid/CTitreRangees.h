// The row title bar left of the grid: the row numbers 1, 2, 3 ... centred in
// their rows, a line at each row's bottom edge, scrolled with the grid by
// Ypos. It only paints; its row count changes only through ITitreRangees,
// AddRangee and SupRangee, never by reading the table.
#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

class QPainter;

class CTitreRangees : public QWidget {
    Q_OBJECT
public:
    explicit CTitreRangees(QWidget* parent = nullptr);

    std::int64_t NbRangees = 0;
    std::int64_t HautRangees = 0; // the window passes 20
    // Bar pixel y shows content position y + Ypos. The window writes it and
    // asks for a repaint.
    std::int64_t Ypos = 0;

    // The label after s: s read as a number (empty reads 0) plus 1, truncated
    // to a whole number, as decimal text ("0" -> "1", "41" -> "42").
    static std::string TitreRangeePlus(const std::string& s);
    // n rows of height pixels; Ypos = 0. No repaint.
    void ITitreRangees(std::int64_t n, std::int64_t height);
    // One row more. No repaint (the caller asks for one).
    void AddRangee();
    // n rows fewer, then a repaint.
    void SupRangee(std::int64_t n);

    // Paints the bar with painter on a bar of w x h pixels.
    void Event_Paint(QPainter& painter, int w, int h) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
