// The printing context on a QPrinter (a real printer or a PDF file). Its unit
// is the point, 1/72 inch, whatever the printer's resolution, so that a
// column of 80 pixels on screen keeps a sensible size on paper: coordinates
// are scaled by the printer's resolution / 72 as they are drawn, while the
// font keeps its own point size.
//
// The page range comes from the printer (fromPage, toPage; 0 means all).
#pragma once

#include "ui/document/ContexteImpression.h"

#include <QFont>
#include <QPainter>

class QPrinter;

class ContexteImpressionQt : public ContexteImpression {
public:
    // Begins painting on printer (the first sheet); Actif() tells whether
    // the printer could be opened.
    explicit ContexteImpressionQt(QPrinter& printer);
    ~ContexteImpressionQt() override;

    bool Actif() const { return painter_.isActive(); }
    // Units per inch of the context.
    static constexpr double kUnitesParPouce = 72.0;

    int FirstPage() const override { return first_; }
    int LastPage() const override { return last_; }
    double Width() const override { return width_; }
    double Height() const override { return height_; }
    double TextHeight() const override;
    double TextWidth(const std::string& text) const override;

    void DrawString(const std::string& text, double x, double y) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawRect(double x, double y, double w, double h) override;
    void PenWidth(double w) override;
    void Clip(double x, double y, double w, double h) override;
    void ResetClip() override;
    void NextPage() override;

private:
    QPrinter& printer_;
    QPainter painter_;
    double scale_ = 1.0; // device pixels per unit
    double width_ = 0;
    double height_ = 0;
    int first_ = 1;
    int last_ = 1;
    double pen_ = 1.0;
};
