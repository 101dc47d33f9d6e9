// The graphics context of the Qt program: paints with a QPainter that the
// caller owns and has begun on a widget, an image or a printer page.
#pragma once

#include "platform/GraphicsContext.h"

class QPainter;

// Every setter writes through to the painter at once, so later drawing on the same painter uses
// the colour, pen and font set here.
class QtGraphicsContext final : public platform::GraphicsContext {
public:
    // Takes the painter's font pixel size as the default text size when it has one, turns
    // antialiasing off, and applies the pen and font.
    explicit QtGraphicsContext(QPainter& painter);

    platform::Colour colour() const override { return colour_; }
    void setColour(platform::Colour c) override;
    double penWidth() const override { return penWidth_; }
    void setPenWidth(double w) override;
    double textSize() const override { return textSize_; }
    void setTextSize(double px) override;
    bool bold() const override { return bold_; }
    void setBold(bool b) override;

    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawOval(double x, double y, double w, double h) override;
    void fillOval(double x, double y, double w, double h) override;
    void drawRect(double x, double y, double w, double h) override;
    void fillRect(double x, double y, double w, double h) override;
    void drawPath(const std::vector<platform::PointF>& points, bool closed) override;
    void fillPath(const std::vector<platform::PointF>& points) override;
    void drawText(const std::string& text, double x, double baselineY, double wrapWidth) override;

    double textWidth(const std::string& text) const override;
    double textAscent() const override;
    double textHeight() const override;

private:
    // Also clears the brush, which the fills rely on being restored to.
    void applyPen();
    void applyFont();

    // Borrowed; the painter must stay active for the whole life of this context.
    QPainter& painter_;
    platform::Colour colour_{0, 0, 0};
    double penWidth_ = 1;
    // 0 stands for the default size.
    double textSize_ = 0;
    bool bold_ = false;
    // Replaced in the constructor by the painter font's pixel size when that is positive.
    double defaultTextSize_ = 12;
};
