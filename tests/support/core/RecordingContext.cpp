/*
 * Stores each drawing call as an Op in ops, with the colour and pen width in force at the time of
 * the call, and answers text-width queries from a fixed width per character.
 */
#include "RecordingContext.h"

namespace platform {

void RecordingContext::add(Kind kind, std::vector<double> v)
{
    // Points and text stay empty for shapes that only carry the four numbers in v.
    ops.push_back(Op{kind, colour_, penWidth_, std::move(v), {}, {}});
}

void RecordingContext::drawPath(const std::vector<PointF>& points, bool closed)
{
    ops.push_back(Op{closed ? Kind::ClosedPath : Kind::Path, colour_, penWidth_, {}, points, {}});
}

void RecordingContext::fillPath(const std::vector<PointF>& points)
{
    ops.push_back(Op{Kind::FillPath, colour_, penWidth_, {}, points, {}});
}

void RecordingContext::drawText(const std::string& text, double x, double baselineY, double wrapWidth)
{
    ops.push_back(Op{Kind::Text, colour_, penWidth_, {x, baselineY, wrapWidth}, {}, text});
}

double RecordingContext::textWidth(const std::string& text) const
{
    // Count characters, not bytes, of the UTF-8 text.
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so only lead bytes and ASCII are counted.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    // Example: three characters at text size 24 give 7 × 2 × 3 = 42; at size 0 the scale stays 1.
    return 7.0 * scale() * static_cast<double>(n);
}

std::vector<RecordingContext::Op> RecordingContext::of(Kind kind) const
{
    std::vector<Op> out;
    for (const auto& op : ops)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

std::vector<std::vector<double>> RecordingContext::lines() const
{
    std::vector<std::vector<double>> out;
    for (const auto& op : ops)
        if (op.kind == Kind::Line)
            out.push_back(op.v);
    return out;
}

} // namespace platform
