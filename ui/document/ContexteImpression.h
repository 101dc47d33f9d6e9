// The printer's graphics as the document window's printing routines see it:
// a page W wide and H high in the context's own units, one text line h high,
// the page range the user chose, and text, lines and rectangles drawn in the
// context's default font. Text is drawn with its left end at x and its
// baseline at y.
//
// ContexteImpressionQt draws on a QPrinter; tests may record instead.
#pragma once

#include <string>

class ContexteImpression {
public:
    virtual ~ContexteImpression() = default;

    // Pages to draw, both included (page numbers count from 1).
    virtual int FirstPage() const = 0;
    virtual int LastPage() const = 0;
    // Drawable size of a page.
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    // Height of one line of text of the font.
    virtual double TextHeight() const = 0;
    virtual double TextWidth(const std::string& text) const = 0;
    // How far the font's descenders reach below the baseline (0 for a
    // context that draws none).
    virtual double TextDescent() const { return 0; }

    virtual void DrawString(const std::string& text, double x, double y) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // Outline of a rectangle.
    virtual void DrawRect(double x, double y, double w, double h) = 0;
    virtual void PenWidth(double w) = 0;
    // Drawing outside this rectangle is lost until ResetClip.
    virtual void Clip(double x, double y, double w, double h) = 0;
    virtual void ResetClip() = 0;
    // The next sheet.
    virtual void NextPage() = 0;
};
