/*
 * Gathers what a detail window shows for user element n: its end values (ValeursExtremites) and
 * its curves (Calcule). Each starts by checking Disponible, which itself relies on elementsMembre
 * to find the working elements behind the user element. A bar is the working element with its own
 * number. A frame member goes through DecoupePoutre with the plane or space layout and yields
 * either one working element or ten consecutive ones. Values are read from DpltElem, DpltElemU,
 * EffortElemU, ContElem or ContElemX into a zeroed array from resultats. Nothing is cached, so
 * every call reads the problem as it now stands.
 */
#include "ui/details/DetailElement.h"

#include "common/Module1.h"
#include "common/Texts.h"
#include "elements/DecoupePoutre.h"
#include "elements/Poutre2D.h"
#include "elements/Poutre3D.h"
#include "model/ElemFin.h"
#include "data/cArray.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Every model query gets a fresh array, larger than any class writes.
constexpr std::size_t kTailleResultats = 21;

std::vector<double> resultats() { return std::vector<double>(kTailleResultats, 0.0); }

// Rejects NaN, infinities, zero and negative lengths.
bool positif(double L) { return std::isfinite(L) && L > 0; }

// The problem's length and force unit names (none without a problem).
std::string uniteLg(const std::shared_ptr<ElemFin>& p) { return p ? p->UniteLg : std::string(); }
std::string uniteF(const std::shared_ptr<ElemFin>& p) { return p ? p->UniteF : std::string(); }

} // namespace

DetailElement::DetailElement(std::shared_ptr<ElemFin> probleme, std::int64_t n) : probleme_(std::move(probleme)), n_(n)
{}

bool DetailElement::Plan() const { return probleme_ && (probleme_->TypePb == 12 || probleme_->TypePb == 22); }

// This dereferences the problem without a check; it is reached only from code that has already
// checked that a problem is there.
bool DetailElement::barre() const { return probleme_->TypePb == 12 || probleme_->TypePb == 13; }

void DetailElement::elementsMembre(std::int64_t& premier, std::int64_t& nombre) const
{
    const ElemFin& p = *probleme_;
    premier = 0;
    nombre = 0;
    if (barre()) {
        // The number must lie within both NELT and the rows of cCONEC; otherwise the count stays 0
        // and Disponible fails.
        if (p.cCONEC && n_ <= std::min(p.NELT, p.cCONEC->NbLignes())) {
            premier = n_;
            nombre = 1;
        }
        return;
    }
    // Type 22 uses the plane layout; the other frame type, 23, uses the space layout.
    const DecoupePoutre::Disposition& d = p.TypePb == 22 ? Poutre2D::kDisposition : Poutre3D::kDisposition;
    const DecoupePoutre::Elements el = DecoupePoutre::ElementsMembre(p, d, n_);
    premier = el.premier;
    nombre = el.nombre;
}

bool DetailElement::Disponible() const
{
    if (!probleme_)
        return false;
    const ElemFin& p = *probleme_;
    const std::int64_t type = p.TypePb;
    if (type != 12 && type != 13 && type != 22 && type != 23)
        return false;
    // n_ must run from 1 up to both NELTu and the row count of cCONECu.
    if (!p.bCalcul || !p.cCONECu || !p.cCONEC || n_ < 1 || n_ > p.NELTu || n_ > p.cCONECu->NbLignes())
        return false;
    std::int64_t premier = 0, nombre = 0;
    elementsMembre(premier, nombre);
    return nombre > 0;
}

std::vector<double> DetailElement::ValeursExtremites(bool efforts) const
{
    if (!Disponible())
        return {};
    std::vector<double> r = resultats();
    probleme_->DpltElemU(n_, r);
    if (efforts)
        probleme_->EffortElemU(n_, r);
    const std::size_t f = parExtremite();
    // The end values are the first 2f entries of r. With f = 3 these are indices 0 to 5, and index
    // 3, the second end's axial value, has its sign reversed.
    std::vector<double> valeurs(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(2 * f));
    valeurs[f] = -valeurs[f];
    // A single non-finite value empties the result, and the window then clears its fields instead
    // of writing the value.
    for (double v : valeurs)
        if (!std::isfinite(v))
            return {};
    return valeurs;
}

CourbeDonnees DetailElement::Calcule(Courbe courbe) const
{
    // DeformeeV and DeformeeW share deformee, which is asked for w only for DeformeeW.
    return courbe == Courbe::Contrainte ? contrainte() : deformee(courbe == Courbe::DeformeeW);
}

// Deflection across the element, v (local y) or w (local z), at 11 points.
// One working element: the cubic y(x) = c0 x^3 + c1 x^2 + c2 x + c3 with the
// end deflections y1, y2 and end slopes s1, s2; the slope of v is the rotation
// about the local z axis, that of w minus the rotation about the local y axis.
CourbeDonnees DetailElement::deformee(bool w) const
{
    CourbeDonnees c;
    c.nameX = "u=";
    c.uniteX = uniteLg(probleme_);
    c.nameY = w ? "dw=" : "dv=";
    c.uniteY = uniteLg(probleme_);
    // The texts are set before this return, so an invalid curve still carries its names and units.
    if (!Disponible() || (w && Plan()))
        return c;

    ElemFin& p = *probleme_;
    const std::size_t f = parExtremite();
    // travers is the index of v (1) or w (2) within an end's block; the second end's value is at f
    // + travers.
    const std::size_t travers = w ? 2 : 1;
    std::int64_t premier = 0, nombre = 0;
    elementsMembre(premier, nombre);
    std::vector<double> r = resultats();

    // Each sub-element gives its first-end deflection at the running length s. When the loop ends,
    // r still holds the last sub-element, whose second-end deflection becomes point 10. For
    // example, ten lengths of 0.3 give abscissae 0, 0.3, …, 3.0.
    if (nombre == 10) {
        double s = 0;
        for (int j = 0; j < 10; ++j) {
            p.DpltElem(premier + j, r);
            c.abscisseX[j] = s;
            c.DefY[j] = r[travers];
            s += r[2 * f];
        }
        c.abscisseX[10] = s;
        c.DefY[10] = r[f + travers];
        c.lg = s;
        c.valide = positif(s);
        return c;
    }

    p.DpltElem(premier, r);
    const double L = r[2 * f];
    const double y1 = r[travers];
    const double y2 = r[f + travers];
    c.lg = L;
    if (!positif(L))
        return c;
    if (barre()) {
        for (int i = 0; i <= 10; ++i) {
            c.abscisseX[i] = i * L / 10;
            // For example, y1 = 0, y2 = 0.01 and i = 3 give 0.003.
            c.DefY[i] = y1 + (y2 - y1) * i / 10;
        }
    } else {
        // With f = 3, index f - 1 = 2 is the end rotation. With f = 6, v uses r[5] and r[11],
        // while w uses -r[4] and -r[10].
        const double s1 = w ? -r[4] : r[f - 1];
        const double s2 = w ? -r[f + 4] : r[2 * f - 1];
        std::vector<double> k(4, 0.0);
        // ResolSyst fills k with the cubic's coefficients, highest power first; each point
        // evaluates them in nested form.
        Module1::ResolSyst(y1, s1, y2, s2, L, k);
        c.abscisseX[0] = 0;
        // Point 0 takes y1 directly rather than evaluating the cubic at 0.
        c.DefY[0] = y1;
        for (int i = 1; i <= 10; ++i) {
            const double x = i * L / 10;
            c.abscisseX[i] = x;
            c.DefY[i] = ((k[0] * x + k[1]) * x + k[2]) * x + k[3];
        }
    }
    c.valide = true;
    return c;
}

// Von Mises stress at 11 points (entry 7 of the stress vector; entry 5 is the
// working element's length).
CourbeDonnees DetailElement::contrainte() const
{
    CourbeDonnees c;
    c.nameX = "u=";
    c.uniteX = uniteLg(probleme_);
    c.nameY = Module1::Titre86() + "=";
    // A force unit F and a length unit L give the unit text F/L2.
    c.uniteY = uniteF(probleme_) + "/" + uniteLg(probleme_) + "2";
    if (!Disponible())
        return c;

    ElemFin& p = *probleme_;
    std::int64_t premier = 0, nombre = 0;
    elementsMembre(premier, nombre);
    std::vector<double> r = resultats();

    if (barre()) {
        // A bar has a single stress, r[7], so all 11 points share it, spaced along the length
        // r[5].
        p.ContElem(premier, r);
        const double L = r[5];
        for (int i = 0; i <= 10; ++i) {
            c.abscisseX[i] = i * L / 10;
            c.DefY[i] = r[7];
        }
        c.lg = L;
    } else if (nombre == 1) {
        for (int i = 0; i <= 10; ++i) {
            // Each call gives the stress at fraction i / 10; lg keeps the length from the last
            // call.
            p.ContElemX(premier, r, i / 10.0);
            c.abscisseX[i] = i * r[5] / 10;
            c.DefY[i] = r[7];
            c.lg = r[5];
        }
    } else {
        double s = 0;
        for (int j = 0; j < 10; ++j) {
            p.ContElemX(premier + j, r, 0);
            c.abscisseX[j] = s;
            c.DefY[j] = r[7];
            s += r[5];
        }
        c.abscisseX[10] = s;
        c.lg = s;
        // The ninth index is the last sub-element, read at its far end (fraction 1) for point 10.
        p.ContElemX(premier + 9, r, 1);
        c.DefY[10] = r[7];
    }
    // Only the length decides validity here; non-finite stresses are left to Tracable.
    c.valide = positif(c.lg);
    return c;
}
