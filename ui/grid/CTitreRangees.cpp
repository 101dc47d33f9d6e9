/*
 * Keeps its own row count, row height and scroll offset and paints the row numbers from them
 * alone. Event_Paint draws the border, then a line at each visible row's bottom, then each row's
 * label centred in the row. TitreRangeePlus makes the label from the 0-based row index.
 */
#include "ui/grid/CTitreRangees.h"

#include "common/Module1.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

CTitreRangees::CTitreRangees(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

std::string CTitreRangees::TitreRangeePlus(const std::string& s)
{
    // TextToNum reads the text; adding 1 and truncating gives the next whole label.
    const double next = std::trunc(Module1::TextToNum(s) + 1.0);
    // Row labels stay far inside this range; a wild text cannot overflow.
    const double limit = 9.0e18;
    // Clamped while still a double, because converting an out-of-range double to int64_t is
    // undefined.
    return std::to_string(static_cast<std::int64_t>(std::clamp(next, -limit, limit)));
}

void CTitreRangees::ITitreRangees(std::int64_t n, std::int64_t height)
{
    NbRangees = n;
    HautRangees = height;
    Ypos = 0;
}

void CTitreRangees::AddRangee() { ++NbRangees; }

void CTitreRangees::SupRangee(std::int64_t n)
{
    NbRangees -= n;
    update();
}

void CTitreRangees::Event_Paint(QPainter& painter, int w, int h) const
{
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.drawLine(w - 1, h - 1, 0, h - 1);
    painter.drawLine(0, h - 1, 0, 0);
    // With no rows or a height of 0 only the border is drawn. This also keeps the divisions below
    // off a zero height.
    if (NbRangees <= 0 || HautRangees <= 0)
        return;

    // Rows 0-based: row i spans content y i * HautRangees to (i + 1) *
    // HautRangees. Only those near the visible band can show; the tests
    // below are exact.
    const std::int64_t first = std::max<std::int64_t>(0, Ypos / HautRangees - 1);
    const std::int64_t last = std::min<std::int64_t>(NbRangees - 1, (Ypos + h) / HautRangees + 1);
    for (std::int64_t i = first; i <= last; ++i) {
        // Continuing the example: row 1's bottom is at 40 - 45 = -5, so it is not drawn; row 2's
        // bottom is at 60 - 45 = 15, so it is.
        const std::int64_t y = (i + 1) * HautRangees - Ypos;
        if (0 < y && y < h)
            painter.drawLine(0, static_cast<int>(y), w - 1, static_cast<int>(y));
    }

    const QFontMetricsF metrics(painter.font());
    const double th = metrics.height();
    for (std::int64_t j = first; j <= last; ++j) {
        const std::int64_t top = j * HautRangees;
        const std::int64_t bottom = top + HautRangees;
        if (!(top - Ypos < h && bottom - Ypos > 1))
            continue;
        // The 0-based index goes through TitreRangeePlus, so row 0 is labelled "1".
        const QString label = QString::fromStdString(TitreRangeePlus(std::to_string(j)));
        const double tw = std::trunc(metrics.horizontalAdvance(label));
        const double x = (w - tw) / 2.0;
        const double y = th / 2.0 + static_cast<double>(HautRangees) / 2.0 + static_cast<double>(top - Ypos);
        painter.drawText(QPointF(x, y), label);
    }
}

void CTitreRangees::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Event_Paint(painter, width(), height());
}
