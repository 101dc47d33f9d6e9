/*
 * Turns the abstract printing calls into QPainter calls on a QPrinter, working in points. Sizes
 * and the page range are fixed when it is built. Each drawing call first goes through Pret, which
 * starts the painter on first use and then applies the stored font and pen.
 */
#include "ui/document/ContexteImpressionQt.h"

#include <QFontMetricsF>
#include <QPen>
#include <QPrinter>
#include <QString>

#include <climits>

ContexteImpressionQt::ContexteImpressionQt(QPrinter& printer) : printer_(printer)
{
    // A printer page of 0 means no limit, so the range becomes 1 to INT_MAX.
    first_ = printer.fromPage() > 0 ? printer.fromPage() : 1;
    last_ = printer.toPage() > 0 ? printer.toPage() : INT_MAX;
    const int dpi = printer.resolution();
    // At 600 dpi the scale is 600 / 72, about 8.33 device pixels per point, so a page 4800 pixels
    // wide is 576 points wide. A resolution of 0 or less keeps a scale of 1.
    scale_ = dpi > 0 ? dpi / kUnitesParPouce : 1.0;
    width_ = printer.width() / scale_;
    height_ = printer.height() / scale_;
}

bool ContexteImpressionQt::Pret()
{
    if (painter_.isActive())
        return true;
    // Once begin has failed, echec_ stays set, so later drawings fail at once without trying the
    // printer again.
    if (echec_ || !painter_.begin(&printer_)) {
        echec_ = true;
        return false;
    }
    // The pen width stored before the job started only reaches the painter here.
    painter_.setFont(font_);
    PenWidth(pen_);
    return true;
}

ContexteImpressionQt::~ContexteImpressionQt()
{
    if (painter_.isActive())
        painter_.end();
}

double ContexteImpressionQt::TextHeight() const
{
    // Metrics are taken on the printer's device and divided by the scale, so text sizes come out
    // in points like every other coordinate.
    const QFontMetricsF metrics(font_, &printer_);
    return metrics.height() / scale_;
}

double ContexteImpressionQt::TextDescent() const
{
    const QFontMetricsF metrics(font_, &printer_);
    return metrics.descent() / scale_;
}

double ContexteImpressionQt::TextWidth(const std::string& text) const
{
    const QFontMetricsF metrics(font_, &printer_);
    return metrics.horizontalAdvance(QString::fromStdString(text)) / scale_;
}

void ContexteImpressionQt::DrawString(const std::string& text, double x, double y)
{
    if (!Pret())
        return;
    painter_.drawText(QPointF(x * scale_, y * scale_), QString::fromStdString(text));
}

void ContexteImpressionQt::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!Pret())
        return;
    painter_.drawLine(QPointF(x1 * scale_, y1 * scale_), QPointF(x2 * scale_, y2 * scale_));
}

void ContexteImpressionQt::DrawRect(double x, double y, double w, double h)
{
    if (!Pret())
        return;
    // Without an empty brush a rectangle could be filled by whatever brush was set last; only its
    // outline is wanted.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(x * scale_, y * scale_, w * scale_, h * scale_));
}

void ContexteImpressionQt::PenWidth(double w)
{
    pen_ = w;
    // With no job yet the width is only stored; Pret applies it when the job starts.
    if (!painter_.isActive())
        return;
    QPen pen(QColor(0, 0, 0));
    pen.setWidthF(w * scale_);
    painter_.setPen(pen);
}

void ContexteImpressionQt::Clip(double x, double y, double w, double h)
{
    if (!Pret())
        return;
    painter_.setClipRect(QRectF(x * scale_, y * scale_, w * scale_, h * scale_));
}

void ContexteImpressionQt::ResetClip()
{
    if (!painter_.isActive())
        return;
    painter_.setClipping(false);
}

void ContexteImpressionQt::NextPage()
{
    // A NextPage before anything has been drawn adds no sheet, so a printout that draws nothing
    // stays empty.
    if (!painter_.isActive())
        return;
    printer_.newPage();
}
