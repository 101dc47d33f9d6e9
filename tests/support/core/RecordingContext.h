// A graphics context for tests: draws nothing and records every call with
// the colour and pen width in force, so a test can read back what a drawing
// did. Text metrics are fixed: every character is 7 px wide at the default
// size (scaled with the text size), ascent 10 px, line height 14 px.
#pragma once

#include "platform/GraphicsContext.h"

#include <string>
#include <vector>

namespace platform {

class RecordingContext final : public GraphicsContext {
public:
    enum class Kind { Line, Oval, FillOval, Rect, FillRect, Path, ClosedPath, FillPath, Text };

    struct Op {
        Kind kind;
        Colour colour;
        double penWidth;
        std::vector<double> v; // line: x1 y1 x2 y2; oval/rect: x y w h; text: x baseline wrap
        std::vector<PointF> points; // paths
        std::string text;
    };

    std::vector<Op> ops;

    Colour colour() const override { return colour_; }
    void setColour(Colour c) override { colour_ = c; }
    double penWidth() const override { return penWidth_; }
    void setPenWidth(double w) override { penWidth_ = w; }
    double textSize() const override { return textSize_; }
    void setTextSize(double px) override { textSize_ = px; }
    bool bold() const override { return bold_; }
    void setBold(bool b) override { bold_ = b; }

    void drawLine(double x1, double y1, double x2, double y2) override { add(Kind::Line, {x1, y1, x2, y2}); }
    void drawOval(double x, double y, double w, double h) override { add(Kind::Oval, {x, y, w, h}); }
    void fillOval(double x, double y, double w, double h) override { add(Kind::FillOval, {x, y, w, h}); }
    void drawRect(double x, double y, double w, double h) override { add(Kind::Rect, {x, y, w, h}); }
    void fillRect(double x, double y, double w, double h) override { add(Kind::FillRect, {x, y, w, h}); }
    void drawPath(const std::vector<PointF>& points, bool closed) override;
    void fillPath(const std::vector<PointF>& points) override;
    void drawText(const std::string& text, double x, double baselineY, double wrapWidth = 0) override;

    double textWidth(const std::string& text) const override;
    double textAscent() const override { return 10 * scale(); }
    double textHeight() const override { return 14 * scale(); }

    // The recorded operations of one kind, in order.
    std::vector<Op> of(Kind kind) const;
    // The line segments, as x1 y1 x2 y2 each.
    std::vector<std::vector<double>> lines() const;

private:
    void add(Kind kind, std::vector<double> v);
    double scale() const { return textSize_ > 0 ? textSize_ / 12.0 : 1.0; }

    Colour colour_{0, 0, 0};
    double penWidth_ = 1;
    double textSize_ = 0;
    bool bold_ = false;
};

} // namespace platform
