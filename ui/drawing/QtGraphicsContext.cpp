/*
 * Maps the platform drawing calls onto a QPainter. Colour, pen width, text size and weight are
 * kept here and pushed into the painter by applyPen and applyFont whenever a setter changes them.
 * Outlines use the pen with no brush. Fills save the painter, swap to a brush of the current
 * colour with no pen, then restore. Text measures come from the painter's current font.
 */
#include "ui/drawing/QtGraphicsContext.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

QColor toQt(platform::Colour c)
{
    // Out-of-range channels are clamped, so {300, -5, 128} becomes {255, 0, 128}.
    return QColor(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255));
}

QPolygonF toPolygon(const std::vector<platform::PointF>& points)
{
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& p : points)
        poly << QPointF(p.x, p.y);
    return poly;
}

} // namespace

QtGraphicsContext::QtGraphicsContext(QPainter& painter) : painter_(painter)
{
    // pixelSize is -1 for a font sized in points; then the default of 12 pixels stays.
    int px = QFontInfo(painter_.font()).pixelSize();
    if (px > 0)
        defaultTextSize_ = px;
    painter_.setRenderHint(QPainter::Antialiasing, false);
    applyPen();
    applyFont();
}

void QtGraphicsContext::setColour(platform::Colour c)
{
    colour_ = c;
    applyPen();
}

void QtGraphicsContext::setPenWidth(double w)
{
    // A width that is zero, negative or not finite falls back to 1.
    penWidth_ = std::isfinite(w) && w > 0 ? w : 1;
    applyPen();
}

void QtGraphicsContext::setTextSize(double px)
{
    // 0 means "use the default size" in applyFont.
    textSize_ = std::isfinite(px) && px > 0 ? px : 0;
    applyFont();
}

void QtGraphicsContext::setBold(bool b)
{
    bold_ = b;
    applyFont();
}

void QtGraphicsContext::applyPen()
{
    QPen pen(toQt(colour_));
    pen.setWidthF(penWidth_);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    // No brush, so drawOval, drawRect and drawPath draw outlines only.
    painter_.setBrush(Qt::NoBrush);
}

void QtGraphicsContext::applyFont()
{
    QFont f = painter_.font();
    // A size of 12.5 becomes 13 pixels; text size 0 uses defaultTextSize_.
    f.setPixelSize(static_cast<int>(std::lround(textSize_ > 0 ? textSize_ : defaultTextSize_)));
    f.setBold(bold_);
    painter_.setFont(f);
}

void QtGraphicsContext::drawLine(double x1, double y1, double x2, double y2)
{
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtGraphicsContext::drawOval(double x, double y, double w, double h) { painter_.drawEllipse(QRectF(x, y, w, h)); }

void QtGraphicsContext::fillOval(double x, double y, double w, double h)
{
    // save and restore bring back the pen and brush set by applyPen.
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(toQt(colour_));
    painter_.drawEllipse(QRectF(x, y, w, h));
    painter_.restore();
}

void QtGraphicsContext::drawRect(double x, double y, double w, double h) { painter_.drawRect(QRectF(x, y, w, h)); }

void QtGraphicsContext::fillRect(double x, double y, double w, double h)
{
    // fillRect takes the colour directly and leaves the pen and brush untouched.
    painter_.fillRect(QRectF(x, y, w, h), toQt(colour_));
}

void QtGraphicsContext::drawPath(const std::vector<platform::PointF>& points, bool closed)
{
    // A path of fewer than two points, or a fill of fewer than three, draws nothing.
    if (points.size() < 2)
        return;
    QPolygonF poly = toPolygon(points);
    if (closed)
        painter_.drawPolygon(poly);
    else
        painter_.drawPolyline(poly);
}

void QtGraphicsContext::fillPath(const std::vector<platform::PointF>& points)
{
    if (points.size() < 3)
        return;
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(toQt(colour_));
    painter_.drawPolygon(toPolygon(points));
    painter_.restore();
}

void QtGraphicsContext::drawText(const std::string& text, double x, double baselineY, double wrapWidth)
{
    QString s = QString::fromStdString(text);
    // A wrap width of zero or less draws the text as a single line at the baseline.
    if (wrapWidth <= 0) {
        painter_.drawText(QPointF(x, baselineY), s);
        return;
    }
    // Lay the text out in lines no wider than the wrap width; the first
    // line's baseline sits on baselineY.
    QTextLayout layout(s, painter_.font());
    layout.beginLayout();
    double top = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(wrapWidth);
        line.setPosition(QPointF(0, top));
        // Each line is placed right below the previous one, so the lines stack downward from the
        // layout's top.
        top += line.height();
    }
    layout.endLayout();
    double ascent = QFontMetricsF(painter_.font()).ascent();
    // The layout is drawn from its top, so the top sits one ascent above the baseline: baseline
    // 100 with ascent 11 puts the top at 89.
    layout.draw(&painter_, QPointF(x, baselineY - ascent));
}

double QtGraphicsContext::textWidth(const std::string& text) const
{
    return QFontMetricsF(painter_.font()).horizontalAdvance(QString::fromStdString(text));
}

double QtGraphicsContext::textAscent() const { return QFontMetricsF(painter_.font()).ascent(); }

double QtGraphicsContext::textHeight() const { return QFontMetricsF(painter_.font()).height(); }
