/*
 * Turns typed section dimensions into section values. Calculer maps the edited field to its shape
 * page through Page, parses every field of that page with CollageTexte::LitNombre, and only then
 * calls the matching shape formula, so s is written only when the whole page parses.
 */
#include "ui/editors/CalculSection.h"

#include "ui/document/CollageTexte.h"

#include <cmath>

bool CalculSection::Fini() const
{
    // The list holds copies of the seven values; a single NaN or infinity makes the section unfit.
    for (double x : {A, Iu, Iv, Iw, u, v, w})
        if (!std::isfinite(x))
            return false;
    return true;
}

CalculSection CalculSection::Rond(double D)
{
    CalculSection s;
    s.A = (std::pow(D, 2) * kPi) / 4;
    s.Iu = (std::pow(D, 4) * kPi) / 32;
    s.Iv = (std::pow(D, 4) * kPi) / 64;
    s.Iw = (std::pow(D, 4) * kPi) / 64;
    s.u = s.v = s.w = D / 2;
    return s;
}

CalculSection CalculSection::Tube(double D, double e)
{
    // d is the bore: D = 10, e = 2 gives d = 6 and A = (100 - 36) pi/4 ≈ 50.27.
    const double d = D - (2 * e);
    CalculSection s;
    s.A = ((std::pow(D, 2) - std::pow(d, 2)) * kPi) / 4;
    s.Iu = ((std::pow(D, 4) - std::pow(d, 4)) * kPi) / 32;
    s.Iv = ((std::pow(D, 4) - std::pow(d, 4)) * kPi) / 64;
    s.Iw = ((std::pow(D, 4) - std::pow(d, 4)) * kPi) / 64;
    s.u = s.v = s.w = D / 2;
    return s;
}

CalculSection CalculSection::Rect(double H, double B)
{
    CalculSection s;
    s.A = B * H;
    // For example, H = 2, B = 1 gives 2/12 + 8/12 ≈ 0.833.
    s.Iu = (H * std::pow(B, 3)) / 12 + (B * std::pow(H, 3)) / 12;
    s.Iv = (std::pow(B, 3) * H) / 12;
    s.Iw = (std::pow(H, 3) * B) / 12;
    s.u = std::sqrt(std::pow(H, 2) + std::pow(B, 2)) / 2;
    s.v = H / 2;
    s.w = B / 2;
    return s;
}

CalculSection CalculSection::TubeRect(double H, double B, double t)
{
    // Inner sizes: H = 10, B = 6, t = 1 give h = 8, b = 4 and A = 60 - 32 = 28.
    const double h = H - (2 * t);
    const double b = B - (2 * t);
    CalculSection s;
    s.A = (B * H) - (b * h);
    s.Iu = (((H * std::pow(B, 3)) / 12 + (B * std::pow(H, 3)) / 12) - (h * std::pow(b, 3)) / 12)
           - (b * std::pow(h, 3)) / 12;
    s.Iv = (std::pow(B, 3) * H) / 12 - (std::pow(b, 3) * h) / 12;
    s.Iw = (std::pow(H, 3) * B) / 12 - (std::pow(h, 3) * b) / 12;
    s.u = std::sqrt(std::pow(H, 2) + std::pow(B, 2)) / 2;
    s.v = H / 2;
    s.w = B / 2;
    return s;
}

int DimensionsSection::Page(Champ c)
{
    switch (c) {
    case RondDiametre: return 0;
    case TubeDiametre:
    case TubeEpaisseur: return 1;
    case RectHauteur:
    case RectLargeur: return 2;
    // Every field not listed above, kNombre included, falls to page 3.
    default: return 3;
    }
}

bool DimensionsSection::Calculer(Champ c, CalculSection& s) const
{
    auto lit = [this](Champ k, double& x) { return CollageTexte::LitNombre(textes_[k], x); };
    double a = 0, b = 0, t = 0;
    // The || chains stop at the first field that fails to parse, and s is then left as it was.
    switch (Page(c)) {
    case 0:
        if (!lit(RondDiametre, a))
            return false;
        s = CalculSection::Rond(a);
        return true;
    case 1:
        if (!lit(TubeDiametre, a) || !lit(TubeEpaisseur, b))
            return false;
        s = CalculSection::Tube(a, b);
        return true;
    case 2:
        if (!lit(RectHauteur, a) || !lit(RectLargeur, b))
            return false;
        s = CalculSection::Rect(a, b);
        return true;
    default:
        if (!lit(TubeRectHauteur, a) || !lit(TubeRectLargeur, b) || !lit(TubeRectEpaisseur, t))
            return false;
        s = CalculSection::TubeRect(a, b, t);
        return true;
    }
}
