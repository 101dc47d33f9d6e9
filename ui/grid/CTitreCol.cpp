/*
 * Paints the column title bar from copies that ITitreCol takes. It reads entries 1..n of the
 * table's lists and resets Xpos. Event_Paint draws the border, then a line at each visible
 * column's right edge, then each title centred over its column. Both loops skip columns of width
 * 0. They stop at the shorter of NbColonnes and LargColonnes, so a list shorter than the count is
 * never overrun.
 */
#include "ui/grid/CTitreCol.h"

#include "ui/grid/TableauEtat.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

CTitreCol::CTitreCol(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void CTitreCol::ITitreCol(std::int64_t n, const std::vector<std::int64_t>& widths,
                          const std::vector<std::string>& titles)
{
    NbColonnes = std::max<std::int64_t>(n, 0);
    LargColonnes.assign(static_cast<std::size_t>(NbColonnes), 0);
    NomColonnes.assign(static_cast<std::size_t>(NbColonnes), std::string());
    for (std::int64_t i = 0; i < NbColonnes; ++i) {
        // Entry 0 is the table's own title. Example: widths {t, 80, 120} with n = 3 gives {80,
        // 120, 0}.
        const auto k = static_cast<std::size_t>(i + 1);
        if (k < widths.size())
            LargColonnes[static_cast<std::size_t>(i)] =
                std::clamp<std::int64_t>(widths[k], 0, TableauEtat::kLargeurMax);
        if (k < titles.size())
            NomColonnes[static_cast<std::size_t>(i)] = titles[k];
    }
    Xpos = 0;
}

void CTitreCol::Event_Paint(QPainter& painter, int w, int h) const
{
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.drawLine(w - 1, h - 1, 0, h - 1);
    painter.drawLine(0, h - 1, 0, 0);

    const std::int64_t n = std::min<std::int64_t>(NbColonnes, static_cast<std::int64_t>(LargColonnes.size()));
    std::int64_t s = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t width = LargColonnes[static_cast<std::size_t>(i)];
        if (width == 0)
            continue;
        s += width;
        // s is the running right edge. Example: widths 80 and 120 with Xpos 50 give lines at 30
        // and 150. A line at 0 or at w would fall on the border, so it is skipped.
        const std::int64_t x = s - Xpos;
        if (0 < x && x < w)
            painter.drawLine(static_cast<int>(x), 0, static_cast<int>(x), h - 1);
    }

    const QFontMetricsF metrics(painter.font());
    const double th = metrics.height();
    std::int64_t left = 0;
    for (std::int64_t j = 0; j < n; ++j) {
        const std::int64_t width = LargColonnes[static_cast<std::size_t>(j)];
        if (width == 0)
            continue;
        const std::int64_t right = left + width;
        // Drawn when any part of the column lies past the bar's first pixel and before its right
        // end.
        if (left - Xpos < w && right - Xpos > 1) {
            const QString title = j < static_cast<std::int64_t>(NomColonnes.size())
                                      ? QString::fromStdString(NomColonnes[static_cast<std::size_t>(j)])
                                      : QString();
            const double tw = std::trunc(metrics.horizontalAdvance(title));
            // Example: left 0, right 80, Xpos 0 and a title 30 wide start at x = 25. The baseline
            // sits half a text height below the bar's middle, raised 4 pixels.
            const double x = static_cast<double>(left + right) / 2.0 - tw / 2.0 - static_cast<double>(Xpos);
            const double y = th / 2.0 + h / 2.0 - 4.0;
            painter.drawText(QPointF(x, y), title);
        }
        left = right;
    }
}

void CTitreCol::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Event_Paint(painter, width(), height());
}
