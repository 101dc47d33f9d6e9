// The printing context on a QPrinter (a real printer or a PDF file). Its unit
// is the point, 1/72 inch, whatever the printer's resolution, so that a
// column of 80 pixels on screen keeps a sensible size on paper: coordinates
// are scaled by the printer's resolution / 72 as they are drawn, while the
// font keeps its own point size.
//
// The page range comes from the printer (fromPage, toPage; 0 means all).
//
// The job starts with the first drawing: a printout that draws nothing (a
// page range wholly past its end) prints nothing, not even a blank sheet.
#pragma once

#include "ui/document/ContexteImpression.h"

#include <QFont>
#include <QPainter>

class QPrinter;

class ContexteImpressionQt : public ContexteImpression {
public:
    // Measures with printer's metrics; nothing is sent to it yet.
    explicit ContexteImpressionQt(QPrinter& printer);
    // Ends the job, when one was started.
    ~ContexteImpressionQt() override;

    // Whether the job was started and is going on.
    bool Actif() const { return painter_.isActive(); }
    // Whether the printer (or the file) could not be started: nothing is
    // drawn from then on.
    bool Echec() const { return echec_; }
    // Units per inch of the context.
    static constexpr double kUnitesParPouce = 72.0;

    int FirstPage() const override { return first_; }
    int LastPage() const override { return last_; }
    double Width() const override { return width_; }
    double Height() const override { return height_; }
    double TextHeight() const override;
    double TextWidth(const std::string& text) const override;
    double TextDescent() const override;

    void DrawString(const std::string& text, double x, double y) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawRect(double x, double y, double w, double h) override;
    void PenWidth(double w) override;
    void Clip(double x, double y, double w, double h) override;
    void ResetClip() override;
    void NextPage() override;

private:
    // Starts the job at the first drawing; false when it cannot be started.
    bool Pret();

    QPrinter& printer_;
    QFont font_;
    bool echec_ = false;
    QPainter painter_;
    double scale_ = 1.0; // device pixels per unit
    double width_ = 0;
    double height_ = 0;
    int first_ = 1;
    int last_ = 1;
    double pen_ = 1.0;
};
