/*
 * Carries out the view windows' navigation, display switches, colour-scale labels and window
 * placement on the shared canvas and the problem. A zoom multiplies the canvas's echX, then calls
 * the subclass's Reprojeter before Repeindre. A pan only moves XEcran or YEcran and repaints.
 * Molette turns raw wheel angles into Pict_MouseWheel's pixel or zoom arguments, carrying
 * fractions of a pixel in resteX_ and resteY_ from one call to the next. The switch and label
 * methods read myElemFin and give false or empty text while it is unset.
 */
#include "ui/views/EtatVue.h"

#include "common/Module1.h"
#include "model/ElemFin.h"

#include <algorithm>
#include <cmath>

EtatVue::EtatVue(std::shared_ptr<cGraphique> pict) : pict_(std::move(pict)) {}

EtatVue::~EtatVue() = default;

// ---- navigation ---------------------------------------------------------------------

void EtatVue::ButLoupe_Pressed()
{
    // Scale times 1.1; Reprojeter must run before the repaint, or the drawing would still use the
    // old projection.
    pict_->echX = pict_->echX * kZoomAvant;
    Reprojeter();
    Repeindre();
}

void EtatVue::ButLoupe1_Pressed()
{
    // 0.9 is not 1/1.1, so a zoom in followed by a zoom out leaves the scale at 1.1 × 0.9 = 0.99
    // of where it started.
    pict_->echX = pict_->echX * kZoomArriere;
    Reprojeter();
    Repeindre();
}

void EtatVue::ButFlecheG_Pressed()
{
    // The arrow buttons move the centre pixel by 20 and only repaint; they do not re-project.
    pict_->XEcran -= kPasFleche;
    Repeindre();
}

void EtatVue::ButFlecheD_Pressed()
{
    pict_->XEcran += kPasFleche;
    Repeindre();
}

void EtatVue::ButFlecheH_Pressed()
{
    pict_->YEcran -= kPasFleche;
    Repeindre();
}

void EtatVue::ButFlecheB_Pressed()
{
    pict_->YEcran += kPasFleche;
    Repeindre();
}

bool EtatVue::Pict_MouseWheel(Pixel deltaX, Pixel deltaY, double deltaZoom, bool alt)
{
    cGraphique& c = *pict_;
    if (!alt) {
        // Held within the pixels a canvas can take, however long the wheel turns.
        constexpr auto kBord = static_cast<Pixel>(cGraphique::kPixelMax);
        // Subtracting the delta moves the drawing against the wheel's sign; the clamp stops
        // repeated turns from pushing the centre past ±kPixelMax.
        c.XEcran = std::clamp<Pixel>(c.XEcran - deltaX, -kBord, kBord);
        c.YEcran = std::clamp<Pixel>(c.YEcran - deltaY, -kBord, kBord);
    } else {
        if (!(c.echX >= kPlancherMolette)) // a scale below the floor, or not a number
            c.echX = kPlancherMolette;
        // Example: a deltaZoom of -10 gives 1 - 0.1 = 0.9 and +10 gives 1.1. A value below -90, or
        // NaN, would give a factor under 0.1 and is raised to 0.1, so the scale stays positive.
        double facteur = 1 + deltaZoom / kDiviseurMolette;
        if (!(facteur >= kFacteurMoletteMin))
            facteur = kFacteurMoletteMin;
        c.echX = c.echX * facteur;
        Reprojeter();
    }
    Repeindre();
    return false;
}

bool EtatVue::Molette(int angleX, int angleY, bool alt)
{
    if (alt) {
        // One wheel turned with Alt; Qt may report it as horizontal.
        const int tour = angleY != 0 ? angleY : angleX;
        // Example: angleY = -120 (one notch toward the user) gives deltaZoom = 120 × 10 / 120 =
        // 10, a factor of 1.1.
        return Pict_MouseWheel(0, 0, -static_cast<double>(tour) * kZoomParCran / kUnitesParCran, true);
    }
    // Example: angleY = -120 adds 20 pixels. A fine wheel's angleY = -4 adds only 0.667, which
    // truncates to 0 and stays in resteY_ until later events add up to a whole pixel.
    resteX_ += -static_cast<double>(angleX) * kPanParCran / kUnitesParCran;
    resteY_ += -static_cast<double>(angleY) * kPanParCran / kUnitesParCran;
    // trunc rounds toward zero, so a negative remainder is carried with its sign, just as a
    // positive one is.
    const auto dx = static_cast<Pixel>(std::trunc(resteX_));
    const auto dy = static_cast<Pixel>(std::trunc(resteY_));
    resteX_ -= static_cast<double>(dx);
    resteY_ -= static_cast<double>(dy);
    return Pict_MouseWheel(dx, dy, 0, false);
}

// ---- display switches ---------------------------------------------------------------

std::int64_t& EtatVue::Champ(Interrupteur s) const
{
    // Maps each switch to the problem's preference field. Contrainte falls through to the final
    // return, which also catches any value outside the enum. myElemFin must be set; both callers
    // check it first.
    ElemFin& p = *myElemFin;
    switch (s) {
    case Interrupteur::NumNoeud: return p.PrefAffNumNoeud;
    case Interrupteur::NumElt: return p.PrefAffNumElem;
    case Interrupteur::React: return p.PrefAffReac;
    case Interrupteur::Force: return p.PrefAffFext;
    case Interrupteur::Contrainte: break;
    }
    return p.PrefAffContrainte;
}

bool EtatVue::Allume(Interrupteur s) const { return myElemFin && Champ(s) == 1; }

bool EtatVue::Basculer(Interrupteur s)
{
    if (!myElemFin)
        return false;
    std::int64_t& v = Champ(s);
    // Any stored value other than 1, not only 0, becomes 1.
    v = v == 1 ? 0 : 1;
    Repeindre();
    return v == 1;
}

// ---- colour scale -------------------------------------------------------------------

std::string EtatVue::TexteMaximum(double place, const Module1::LargeurTexte& largeur) const
{
    // Without a problem the label text is empty.
    return myElemFin ? Module1::FormatPlace(myElemFin->contrainte4, Module1::MotifNum(), place, largeur)
                     : std::string();
}

std::string EtatVue::TexteMaximumBrut(double place, const Module1::LargeurTexte& largeur) const
{
    if (!myElemFin)
        return {};
    const std::string brut = Module1::NumToText(myElemFin->contrainte4);
    // Example: when the plain text measures 80 and place is 120, it is returned as is; at 150 it
    // falls back to TexteMaximum's fitted form.
    return largeur(brut) <= place ? brut : TexteMaximum(place, largeur);
}

std::string EtatVue::TexteUnite() const
{
    // Without a problem this gives an empty string, not "/".
    return myElemFin ? myElemFin->UniteF + "/" + myElemFin->UniteLg : std::string();
}

// ---- placement ----------------------------------------------------------------------

EtatVue::Rect EtatVue::PlacementOuverture(const Rect& disponible, std::int64_t largeurMin, std::int64_t hauteurMin)
{
    constexpr std::int64_t kMax = 32000;
    Rect r{Module1::PrefGraphiqueLeft, Module1::PrefGraphiqueTop, Module1::PrefGraphiqueWidth,
           Module1::PrefGraphiqueHeight};
    // The stored size is first held between the smallest size and 32000, and the corner within
    // ±32000, so a stray stored value cannot give an absurd rectangle before DansZone fits it to
    // the screen.
    r.width = std::clamp<std::int64_t>(r.width, largeurMin, kMax);
    r.height = std::clamp<std::int64_t>(r.height, hauteurMin, kMax);
    r.left = std::clamp<std::int64_t>(r.left, -kMax, kMax);
    r.top = std::clamp<std::int64_t>(r.top, -kMax, kMax);
    // The whole window on the screen, never below its smallest size.
    return PlacementEcran::DansZone(r, disponible, largeurMin, hauteurMin);
}

void EtatVue::EnregistrerPlacement(const Rect& fenetre)
{
    // PlacementOuverture reads these four values back at the next opening.
    Module1::PrefGraphiqueWidth = fenetre.width;
    Module1::PrefGraphiqueHeight = fenetre.height;
    Module1::PrefGraphiqueLeft = fenetre.left;
    Module1::PrefGraphiqueTop = fenetre.top;
}

EtatVue::Rect EtatVue::AncreHautDroite(const Rect& cadre, std::int64_t largeurDessin, std::int64_t largeur)
{
    Rect r = cadre;
    // Example: the 2D maximum label at left 424 in a 545-wide layout, placed in a window 645 wide,
    // moves to 524 and keeps its 121-pixel gap to the right edge.
    r.left = cadre.left + (largeur - largeurDessin);
    return r;
}
