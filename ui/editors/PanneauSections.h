// The tab panel of the beam and bar characteristics windows: one page per
// section shape (round bar, round tube, rectangle, rectangular tube), each
// with the shape's sketch and its dimension fields, their letters and their
// length-unit labels. The panel only shows the fields and reports their
// changes; the window's editor computes.
#pragma once

#include "ui/editors/CalculSection.h"

#include <QString>
#include <QTabWidget>

#include <array>

class QLabel;
class QLineEdit;

class PanneauSections : public QTabWidget {
    Q_OBJECT

public:
    // lettreLargeur: the letter beside the rectangular tube's width ("B"
    // in the beam window, "L" in the bar window).
    PanneauSections(QWidget* parent, const QString& lettreLargeur);

    // The length unit beside every dimension field.
    void SetUnite(const QString& unite);
    // The first dimension field of each page gets its text selected; the
    // focus goes to the one of the page shown.
    void SelectionnePremiers();

signals:
    // The text of a dimension field changed (typed, pasted, cut).
    void DimensionChangee(int champ, const QString& texte);

private:
    std::array<QLineEdit*, DimensionsSection::kNombre> champs_{};
    std::array<QLabel*, DimensionsSection::kNombre> unites_{};
};
