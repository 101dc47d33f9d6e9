// The section values of the four shapes that the beam and bar windows
// compute from typed dimensions, and the dimension fields that feed them.
//
// All lengths are in the current length unit; v and w are the section's
// axes (height H along v, width B along w), u the beam's own axis. pi is
// taken as 3.141592654.
//   round bar D:          A = D^2 pi/4, Iu = D^4 pi/32, Iv = Iw = D^4 pi/64,
//                         u = v = w = D/2
//   round tube D, e:      the same with D^n - d^n, d = D - 2e; u = v = w = D/2
//   rectangle H, B:       A = BH, Iv = B^3 H/12, Iw = H^3 B/12, Iu = Iv + Iw,
//                         u = sqrt(H^2 + B^2)/2, v = H/2, w = B/2
//   rectangular tube H, B, t: the outer rectangle less the inner one
//                         (h = H - 2t, b = B - 2t); u, v, w of the outer one
// Nothing refuses a dimension: a negative one, or a wall thicker than half
// the size, goes into the formulas as it is (a wall thicker than half the
// diameter gives a bore of 2e - D; a wall thicker than the diameter a
// negative area). A dimension so large that a power of it is beyond a
// double gives values that are not finite (Fini): the windows show none
// of them.
#pragma once

#include <array>
#include <string>

struct CalculSection {
    double A = 0;
    double Iu = 0, Iv = 0, Iw = 0;
    double u = 0, v = 0, w = 0;

    static constexpr double kPi = 3.141592654;

    // Whether all seven values are finite numbers.
    bool Fini() const;

    static CalculSection Rond(double D);
    static CalculSection Tube(double D, double e);
    static CalculSection Rect(double H, double B);
    static CalculSection TubeRect(double H, double B, double t);
};

// The eight dimension fields of the four shape pages, as typed. Only the
// calculators read them; nothing stores them.
class DimensionsSection {
public:
    enum Champ {
        RondDiametre,
        TubeDiametre,
        TubeEpaisseur,
        RectHauteur,
        RectLargeur,
        TubeRectHauteur,
        TubeRectLargeur,
        TubeRectEpaisseur,
        kNombre
    };
    // The page (0 round, 1 tube, 2 rectangle, 3 rectangular tube) of a field.
    static int Page(Champ c);

    const std::string& Texte(Champ c) const { return textes_[c]; }
    void SetTexte(Champ c, const std::string& texte) { textes_[c] = texte; }

    // The values of the page of field c from all of that page's fields;
    // false when one of them is empty or not a number (read as
    // ChampNombre reads a typed text).
    bool Calculer(Champ c, CalculSection& s) const;

private:
    std::array<std::string, kNombre> textes_;
};
