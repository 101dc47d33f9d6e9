// The 2-D graphics context that every drawing of the program paints through:
// the plane and space views, the curves of the element detail windows and the
// colour strips. The Qt program paints with a QPainter behind it; tests use a
// recording context and read back what was drawn.
//
// Coordinates are pixels of the surface painted on, x to the right and y
// downwards from its top left corner, as reals: the context decides how a
// fractional position is rasterised. The context keeps two items of state
// that drawing code may read and change: the drawing colour (lines, outlines,
// fills and text) and the pen width (lines and outlines).
#pragma once

#include <string>
#include <vector>

namespace platform {

struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;

    // The opaque colour of hue h (a fraction of the full circle, taken
    // modulo 1), saturation s and value v (0 to 1, clamped).
    static Colour fromHsv(double h, double s, double v);

    friend bool operator==(const Colour&, const Colour&) = default;
};

struct PointF {
    double x = 0;
    double y = 0;

    friend bool operator==(const PointF&, const PointF&) = default;
};

class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;

    virtual Colour colour() const = 0;
    virtual void setColour(Colour c) = 0;
    virtual double penWidth() const = 0;
    virtual void setPenWidth(double w) = 0;
    // Text size in pixels (0: the context's default) and weight.
    virtual double textSize() const = 0;
    virtual void setTextSize(double px) = 0;
    virtual bool bold() const = 0;
    virtual void setBold(bool b) = 0;

    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    // Ovals and rectangles inside the box at (x, y) of size w × h.
    virtual void drawOval(double x, double y, double w, double h) = 0;
    virtual void fillOval(double x, double y, double w, double h) = 0;
    virtual void drawRect(double x, double y, double w, double h) = 0;
    virtual void fillRect(double x, double y, double w, double h) = 0;
    // A path built point by point: stroked (open or closed) or filled.
    virtual void drawPath(const std::vector<PointF>& points, bool closed) = 0;
    virtual void fillPath(const std::vector<PointF>& points) = 0;
    // Text (UTF-8) whose first line sits on the baseline y; with a wrap width
    // above 0 the text is broken into lines no wider than it.
    virtual void drawText(const std::string& text, double x, double baselineY, double wrapWidth = 0) = 0;

    // Metrics of the current text size and weight.
    virtual double textWidth(const std::string& text) const = 0;
    virtual double textAscent() const = 0;
    virtual double textHeight() const = 0;
};

} // namespace platform
