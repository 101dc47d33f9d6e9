// The curve canvas of the element detail windows without its widget: one
// quantity known at 11 points along a bar or beam (its deflection or its von
// Mises stress), the length that sets the horizontal scale, the cursor and the
// texts of its two read-outs. It draws itself into any graphics context of a
// given size; the widget (Courbe) only hands it the painter and its size.
//
// Picture on a canvas W x H pixels, with marge = 80:
//   the element's axis from (80, H/2) to (W - 80, H/2), pen 3, black, with a
//   disc of diameter 12 on each end;
//   the curve in red: point i at x = abscisseX(i) (W - 2 marge) / lg + marge,
//   y = H/2 - DefY(i) s, where s = (H/2 - 30) / max |DefY| (1 when all values
//   are 0), so the farthest point lies 30 pixels from the top or bottom;
//   the cursor in red: a vertical line at column (W - 2 marge) t / 100 + marge
//   from y = 20 to H - 20, with the abscissa it stands for (t % of lg) above
//   it and the curve's value at that abscissa below it.
// Each read-out is centred on the cursor line and moved in as far as it must
// to stay whole inside the canvas, kBordTexte pixels from its edges. Its
// number is written in the current digit settings when the read-out then
// fits the canvas's width, else in exponential form with as many digits as
// fit (Module1::FormatPlace, measured in the context's font): never a part
// of it.
// A curve that is not valid (none computed, results no longer valid, an
// element of zero length) shows the axis and its discs only.
#pragma once

#include "common/Module1.h"
#include "platform/GraphicsContext.h"

#include <array>
#include <cmath>
#include <string>

// One curve: 11 points in order from the element's first end to its second,
// abscissae measured along the element from its first end (non-decreasing,
// from 0 to lg), and the texts of the read-outs.
struct CourbeDonnees {
    std::array<double, 11> abscisseX{};
    std::array<double, 11> DefY{};
    double lg = 0;
    std::string nameX;
    std::string uniteX;
    std::string nameY;
    std::string uniteY;
    // False: nothing to plot.
    bool valide = false;
};

class CourbeEtat {
public:
    // Horizontal margin of the plot, pixels.
    static constexpr int kMarge = 80;
    // Room kept between a read-out and the canvas's left and right edges.
    static constexpr double kBordTexte = 2;

    CourbeDonnees donnees;

    // Cursor position in percent of the plot's width, 0 (first end) to 100
    // (second end); kept within those bounds.
    int t() const { return t_; }
    void setT(int t);

    // Whether there is a curve to plot: valid, a positive finite length and
    // finite values.
    bool Tracable() const;

    // Pixel column of the cursor line on a canvas W wide.
    int ColonneCurseur(int W) const;
    // The abscissa the cursor stands for (t % of lg) and the curve's value
    // there, interpolated between the two points around it.
    double AbscisseCurseur() const;
    double ValeurCurseur() const;
    // The curve's value at abscissa x: point 0 before the first abscissa,
    // point 10 after the last.
    double ValeurA(double x) const;
    // Pixels per unit of DefY on a canvas H high.
    double Echelle(int H) const;
    // Where point i is drawn on a canvas W x H.
    platform::PointF Point(int i, int W, int H) const;
    // The two read-outs: name, formatted number and unit run together, the
    // whole no wider than place as largeur measures it (the number in the
    // digit settings when there is room).
    std::string TexteAbscisse(double place = HUGE_VAL,
                              const Module1::LargeurTexte& largeur = Module1::LongueurTexte) const;
    std::string TexteValeur(double place = HUGE_VAL,
                            const Module1::LargeurTexte& largeur = Module1::LongueurTexte) const;
    // Left end of a read-out largeur wide centred on column x of a canvas W
    // wide, moved in to stay inside it.
    static double GaucheTexte(double x, double largeur, int W);

    // The whole picture on a canvas W x H.
    void Dessine(platform::GraphicsContext& g, int W, int H) const;

private:
    int t_ = 0;
};
