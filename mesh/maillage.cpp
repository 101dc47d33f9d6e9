#include "mesh/maillage.h"

#include "common/Module1.h"
#include "mesh/ArbrePerimetre.h"
#include "mesh/Distance.h"
#include "mesh/GrilleSpatiale.h"
#include "mesh/TextesMaillage.h"
#include "model/base/IndexConv.h"
#include "model/base/ProblemTypes.h"
#include "model/base/cArray.h"
#include "platform/Platform.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <cmath>
#include <limits>
#include <utility>

using mesh::Distance;

namespace {

// Quarter turns as the mesher writes them (ten digits, used as they stand).
constexpr double kQuart = 1.570796327;
constexpr double kDemi = 3.141592654;
constexpr double kTroisQuarts = 4.712388981;
constexpr double kTour = 6.283185308;

// Cells of the bucket grids are one mesh step wide.
// Box margins of the tolerant triangle tests: a product rounded to 12
// decimals counts a point up to 0.5e-12 / edge length outside an edge as on
// it; near a sharp corner that band reaches further out, by at most
// 1 / sin(half the smallest angle), which stays below 1000 for a triangle
// whose quality is at least kQualiteIndexee. Flatter triangles are checked
// by every query instead of being filed by box.
constexpr double kQualiteIndexee = 1e-3;
constexpr double kMargeRelative = 1e-6;
constexpr double kMargeArrondi = 2000 * 1e-12;

// Events are let run at most this often during the long loops (ms).
constexpr std::int64_t kIntervalleEvenements = 50;

std::int64_t maintenantMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

struct Boite {
    double xa, ya, xb, yb;
};

// Rows of the point-in-domain rules: ahead1, ahead2, side1, side2 (+1: the
// value must be >= 0, -1: <= 0), then the answer.
struct Regle {
    int a1, a2, s1, s2, reponse;
};
constexpr Regle kRegles[4][8] = {
    {{1, 1, -1, -1, -1}, {1, 1, 1, -1, 1}, {1, -1, 1, -1, 1}, {-1, -1, 1, -1, 1},
     {-1, -1, 1, 1, 1}, {-1, -1, -1, 1, 1}, {-1, 1, -1, 1, 1}, {1, 1, -1, 1, 1}},
    {{-1, 1, -1, -1, -1}, {1, 1, -1, -1, -1}, {1, -1, -1, -1, -1}, {1, -1, 1, -1, 1},
     {1, -1, 1, 1, 1}, {-1, -1, 1, 1, 1}, {-1, 1, 1, 1, 1}, {-1, 1, -1, 1, 1}},
    {{-1, 1, 1, -1, -1}, {-1, 1, -1, -1, -1}, {-1, -1, -1, -1, -1}, {1, -1, -1, -1, -1},
     {1, -1, -1, 1, -1}, {1, -1, 1, 1, 1}, {1, 1, 1, 1, 1}, {-1, 1, 1, 1, 1}},
    {{1, 1, 1, -1, -1}, {-1, 1, 1, -1, -1}, {-1, -1, 1, -1, -1}, {-1, -1, -1, -1, -1},
     {-1, -1, -1, 1, -1}, {1, -1, -1, 1, -1}, {1, 1, -1, 1, -1}, {1, 1, 1, 1, 1}},
};

bool signeOk(double v, int condition)
{
    return condition > 0 ? v >= 0 : v <= 0;
}

// Writes a table of `lignes` rows in one allocation, keeping its column
// titles, formats, widths, kind, type and flag; widens it to `colonnesMin`
// columns when it has fewer.
template <class F>
void remplirTable(cArray& t, std::int64_t lignes, std::int64_t colonnesMin, F valeur)
{
    std::vector<std::string> titres = t.TitreCol;
    std::vector<std::string> formats = t.FormatCol;
    std::vector<std::int64_t> largeurs = t.largCol;
    std::int64_t c = std::max(t.NbColonnes(), colonnesMin);
    t.iArray(lignes, c);
    titres.resize(static_cast<std::size_t>(c + 1));
    formats.resize(static_cast<std::size_t>(c + 1));
    largeurs.resize(static_cast<std::size_t>(c + 1), 0);
    t.TitreCol = std::move(titres);
    t.FormatCol = std::move(formats);
    t.largCol = std::move(largeurs);
    for (std::int64_t i = 1; i <= lignes; ++i)
        for (std::int64_t j = 1; j <= c; ++j)
            t.PutFast(i, j, valeur(i, j));
}

double cellule(const cArray& t, std::int64_t i, std::int64_t j)
{
    return t.inside(i, j) ? t.GetFast(i, j) : 0.0;
}

} // namespace

// ---- construction --------------------------------------------------------------

maillage::maillage()
    : Perimetre(std::make_shared<cArray>()),
      Points(std::make_shared<cArray>()),
      Elements(std::make_shared<cArray>()),
      PointsPerimetre(std::make_shared<cArray>())
{
    Perimetre->iArray(1, 2);
    Points->iArray(1, 2);
    Elements->iArray(1, 2);
    PointsPerimetre->iArray(1, 2);
}

maillage::~maillage() = default;

void maillage::RAZ()
{
    Elt.assign(1, std::array<std::int64_t, 4>{});
    PerNoeud.assign(1, 0);
    PerMarque.assign(1, 0);
    X.assign(1, 0.0);
    Y.assign(1, 0.0);
    PremierePos.clear();
    SecondePos.clear();
    PosPrecedent.clear();
    PosSuivant.clear();
    PosAngle.clear();
    grilleNoeuds.reset();
    grilleElements.reset();
    indexElementsAJour = false;
    elementsPartout.clear();
    doublons.clear();
    visite.assign(1, 0);
    arbrePerimetre.reset();
}

// ---- working tables --------------------------------------------------------------

double maillage::Xn(std::int64_t n) const
{
    return n >= 1 && n < static_cast<std::int64_t>(X.size()) ? X[static_cast<std::size_t>(n)] : 0.0;
}

double maillage::Yn(std::int64_t n) const
{
    return n >= 1 && n < static_cast<std::int64_t>(Y.size()) ? Y[static_cast<std::size_t>(n)] : 0.0;
}

std::int64_t maillage::NoeudElement(std::int64_t e, int col) const
{
    if (e < 1 || e > NbElements() || col < 1 || col > 4) return 0;
    return Elt[static_cast<std::size_t>(e)][static_cast<std::size_t>(col - 1)];
}

std::int64_t maillage::NoeudPosition(std::int64_t k) const
{
    return k >= 1 && k <= NbPositions() ? PerNoeud[static_cast<std::size_t>(k)] : 0;
}

std::int64_t maillage::MarquePosition(std::int64_t k) const
{
    return k >= 1 && k <= NbPositions() ? PerMarque[static_cast<std::size_t>(k)] : 0;
}

void maillage::ChargerTables()
{
    plaque = ProblemTypes::IsPlate(TypePb);
    RAZ();
    const cArray& p = *Points;
    for (std::int64_t i = 1; i <= p.NbLignes(); ++i) {
        X.push_back(cellule(p, i, 1));
        Y.push_back(cellule(p, i, 2));
    }
    const cArray& e = *Elements;
    for (std::int64_t i = 1; i <= e.NbLignes(); ++i) {
        std::array<std::int64_t, 4> r{};
        for (int j = 1; j <= 4; ++j)
            r[static_cast<std::size_t>(j - 1)] = IndexConv::toIndex(cellule(e, i, j));
        Elt.push_back(r);
    }
    visite.assign(Elt.size(), 0);
    const cArray& pp = *PointsPerimetre;
    for (std::int64_t i = 1; i <= pp.NbLignes(); ++i) {
        PerNoeud.push_back(IndexConv::toIndex(cellule(pp, i, 1)));
        PerMarque.push_back(IndexConv::toIndex(cellule(pp, i, 2)));
    }
    ConstruireGrilleNoeuds();
    if (NbPositions() > 0) ConstruireIndexPerimetre();
}

void maillage::EcrireTables()
{
    const std::int64_t nnel = plaque ? 4 : 3;
    remplirTable(*Points, NbNoeuds(), 2, [this](std::int64_t i, std::int64_t j) {
        return j == 1 ? X[static_cast<std::size_t>(i)] : j == 2 ? Y[static_cast<std::size_t>(i)] : 0.0;
    });
    remplirTable(*Elements, NbElements(), nnel, [this, nnel](std::int64_t i, std::int64_t j) {
        return j <= nnel ? static_cast<double>(Elt[static_cast<std::size_t>(i)][static_cast<std::size_t>(j - 1)])
                         : 0.0;
    });
}

std::int64_t maillage::AjoutNoeud(double x, double y)
{
    X.push_back(x);
    Y.push_back(y);
    std::int64_t n = NbNoeuds();
    if (grilleNoeuds) grilleNoeuds->ajoute(n, x, y);
    return n;
}

void maillage::AjoutPosition(std::int64_t n)
{
    PerNoeud.push_back(n);
    PerMarque.push_back(0);
}

// A bucket grid of one mesh step over the box of the nodes (a sane cell
// size when the step is unusable).
std::unique_ptr<mesh::GrilleSpatiale> maillage::NouvelleGrille() const
{
    double xa = std::numeric_limits<double>::infinity(), ya = xa;
    double xb = -xa, yb = -xa;
    for (std::int64_t i = 1; i <= NbNoeuds(); ++i) {
        xa = std::min(xa, X[static_cast<std::size_t>(i)]);
        xb = std::max(xb, X[static_cast<std::size_t>(i)]);
        ya = std::min(ya, Y[static_cast<std::size_t>(i)]);
        yb = std::max(yb, Y[static_cast<std::size_t>(i)]);
    }
    if (NbNoeuds() == 0) xa = ya = xb = yb = 0;
    double h = TailleMaille;
    if (!(h > 0) || !std::isfinite(h)) h = std::max({xb - xa, yb - ya, 1.0}) / 64;
    return std::make_unique<mesh::GrilleSpatiale>(xa, ya, xb, yb, h);
}

void maillage::ConstruireGrilleNoeuds()
{
    grilleNoeuds = NouvelleGrille();
    for (std::int64_t i = 1; i <= NbNoeuds(); ++i)
        grilleNoeuds->ajoute(i, X[static_cast<std::size_t>(i)], Y[static_cast<std::size_t>(i)]);
}

std::array<std::int64_t, 4> maillage::CleElement(const std::array<std::int64_t, 4>& e, int n)
{
    // Sorted node numbers of the first n columns (3 or 4), zeros after them.
    std::array<std::int64_t, 4> c{};
    const std::size_t m = n >= 4 ? 4 : 3;
    for (std::size_t i = 0; i < m; ++i) {
        std::int64_t v = e[i];
        std::size_t j = i;
        for (; j > 0 && c[j - 1] > v; --j) c[j] = c[j - 1];
        c[j] = v;
    }
    return c;
}

// Files element e in the element grid and the duplicate map (or takes it
// out of them).
void maillage::IndexerElement(std::int64_t e, bool ajoute) const
{
    const auto& r = Elt[static_cast<std::size_t>(e)];
    const int n = plaque ? 4 : 3;
    auto cle = CleElement(r, n);
    auto& lignes = doublons[cle];
    if (ajoute)
        lignes.insert(std::upper_bound(lignes.begin(), lignes.end(), e), e);
    else {
        auto it = std::find(lignes.begin(), lignes.end(), e);
        if (it != lignes.end()) lignes.erase(it);
    }

    Boite b{};
    bool partout = false;
    if (plaque) {
        // Strict box test on nodes 1 and 4: exact, no margin needed.
        double x1 = Xn(r[0]), y1 = Yn(r[0]), x4 = Xn(r[3]), y4 = Yn(r[3]);
        b = {std::min(x1, x4), std::min(y1, y4), std::max(x1, x4), std::max(y1, y4)};
    } else {
        double xa = Xn(r[0]), ya = Yn(r[0]), xb = Xn(r[1]), yb = Yn(r[1]), xc = Xn(r[2]), yc = Yn(r[2]);
        double l1 = Distance(xa, ya, xb, yb), l2 = Distance(xb, yb, xc, yc), l3 = Distance(xc, yc, xa, ya);
        double lmin = std::min({l1, l2, l3}), lmax = std::max({l1, l2, l3});
        double somme = l1 * l1 + l2 * l2 + l3 * l3;
        double q = somme > 0 ? std::fabs((xb - xa) * (yc - ya) - (xc - xa) * (yb - ya)) / somme : 0.0;
        double marge = kMargeRelative * lmax + kMargeArrondi / lmin;
        if (!(lmin > 0) || !(q >= kQualiteIndexee) || !std::isfinite(marge))
            partout = true;
        else
            b = {std::min({xa, xb, xc}) - marge, std::min({ya, yb, yc}) - marge,
                 std::max({xa, xb, xc}) + marge, std::max({ya, yb, yc}) + marge};
    }
    if (partout) {
        if (ajoute)
            elementsPartout.push_back(e);
        else
            elementsPartout.erase(std::remove(elementsPartout.begin(), elementsPartout.end(), e),
                                  elementsPartout.end());
    } else if (ajoute) {
        grilleElements->ajouteBoite(e, b.xa, b.ya, b.xb, b.yb);
    } else {
        grilleElements->retireBoite(e, b.xa, b.ya, b.xb, b.yb);
    }
}

void maillage::ConstruireIndexElements() const
{
    grilleElements = NouvelleGrille();
    elementsPartout.clear();
    doublons.clear();
    visite.assign(Elt.size(), 0);
    tampon = 0;
    indexElementsAJour = true;
    for (std::int64_t e = 1; e <= NbElements(); ++e) IndexerElement(e, true);
}

void maillage::LaisserPasserEvenements()
{
    if (++appelsEvenements % 256 != 0) return;
    std::int64_t t = maintenantMs();
    if (t - dernierEvenement >= kIntervalleEvenements) {
        platform::get().doEvents();
        dernierEvenement = maintenantMs();
    }
}

void maillage::MontrerEtape(const std::string& texte)
{
    if (fenetreInfo) {
        fenetreInfo->setMessage(texte);
        fenetreInfo->show();
    }
    platform::get().doEvents();
    dernierEvenement = maintenantMs();
}

// ---- rounding and primitives on coordinates -------------------------------------

double maillage::Arrondi(double v)
{
    return std::round(v);
}

double maillage::Arrondi12(double v)
{
    return std::round(v * 1e12) / 1e12;
}

double maillage::ProduitVectoriel(double xN, double yN, double xP, double yP, double xQ, double yQ)
{
    return Arrondi12((xQ - xP) * (yN - yP) - (xN - xP) * (yQ - yP));
}

double maillage::ProduitScalaire(double xN, double yN, double xP, double yP, double xQ, double yQ)
{
    return Arrondi12((xQ - xP) * (xN - xP) + (yQ - yP) * (yN - yP));
}

double maillage::Orientation(double dx, double dy)
{
    if (dx >= 0 && Module1::isDbleProche(dx, 0)) return dy >= 0 ? kQuart : kTroisQuarts;
    if (dx >= 0) return dy >= 0 ? std::atan(dy / dx) : kTour - std::atan(std::fabs(dy / dx));
    return dy >= 0 ? kDemi - std::atan(std::fabs(dy / dx)) : kDemi + std::atan(std::fabs(dy / dx));
}

double maillage::angle3ptsXY(double xA, double yA, double xB, double yB, double xC, double yC)
{
    double g = Orientation(xA - xB, yA - yB);
    double h = Orientation(xC - xB, yC - yB) - g;
    // Both directions lie in 0 .. kTour, so one turn at most is added or taken.
    if (h >= kTour) h -= kTour;
    if (h < 0) h += kTour;
    return Arrondi12(h);
}

double maillage::QualiteXY(double xa, double ya, double xb, double yb, double xc, double yc)
{
    double v = ProduitVectoriel(xa, ya, xb, yb, xc, yc);
    double l = (xb - xa) * (xb - xa) + (yb - ya) * (yb - ya) + (xc - xa) * (xc - xa) + (yc - ya) * (yc - ya) +
               (xc - xb) * (xc - xb) + (yc - yb) * (yc - yb);
    double q = l == 0 ? 10.0 : v / l;
    return Arrondi12(q);
}

// ---- primitives on node numbers --------------------------------------------------

double maillage::angle3pts(std::int64_t a, std::int64_t b, std::int64_t c) const
{
    return angle3ptsXY(Xn(a), Yn(a), Xn(b), Yn(b), Xn(c), Yn(c));
}

std::int64_t maillage::IntersectionSegments(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) const
{
    if (a == c || a == d || b == c || b == d) return 2;
    double xA = Xn(a), yA = Yn(a), xB = Xn(b), yB = Yn(b);
    double xC = Xn(c), yC = Yn(c), xD = Xn(d), yD = Yn(d);
    double den = (xB - xA) * (yD - yC) - (yB - yA) * (xD - xC);
    if (Module1::isDbleProche(den, 0)) return 0;
    double s = Arrondi12(((yB - yA) * (xC - xA) - (xB - xA) * (yC - yA)) / den);
    double t = Arrondi12(((xC - xA) * (yD - yC) - (xD - xC) * (yC - yA)) / den);
    return (0 < s && s < 1 && 0 < t && t < 1) ? 1 : 0;
}

bool maillage::SegmentsCroisentElement(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t e) const
{
    const auto& r = Elt[static_cast<std::size_t>(e)];
    const std::int64_t e1 = r[0], e2 = r[1], e3 = r[2];
    const std::int64_t cotes[3][2] = {{a, b}, {a, c}, {b, c}};
    for (const auto& s : cotes) {
        if (IntersectionSegments(e1, e2, s[0], s[1]) == 1) return true;
        if (IntersectionSegments(e2, e3, s[0], s[1]) == 1) return true;
        if (IntersectionSegments(e3, e1, s[0], s[1]) == 1) return true;
    }
    return false;
}

std::int64_t maillage::ElementsCroises(std::int64_t a, std::int64_t b, std::int64_t c) const
{
    if (!indexElementsAJour) ConstruireIndexElements();
    for (std::int64_t e : elementsPartout)
        if (SegmentsCroisentElement(a, b, c, e)) return 1;
    double xs[3] = {Xn(a), Xn(b), Xn(c)}, ys[3] = {Yn(a), Yn(b), Yn(c)};
    double lmax = std::max({Distance(xs[0], ys[0], xs[1], ys[1]), Distance(xs[1], ys[1], xs[2], ys[2]),
                            Distance(xs[2], ys[2], xs[0], ys[0])});
    double marge = kMargeRelative * lmax;
    if (++tampon == 0) {
        std::fill(visite.begin(), visite.end(), 0);
        tampon = 1;
    }
    bool croise = grilleElements->parcourt(
        std::min({xs[0], xs[1], xs[2]}) - marge, std::min({ys[0], ys[1], ys[2]}) - marge,
        std::max({xs[0], xs[1], xs[2]}) + marge, std::max({ys[0], ys[1], ys[2]}) + marge,
        [&](std::int64_t e) {
            if (visite[static_cast<std::size_t>(e)] == tampon) return false;
            visite[static_cast<std::size_t>(e)] = tampon;
            return SegmentsCroisentElement(a, b, c, e);
        });
    return croise ? 1 : 0;
}

bool maillage::NoeudDansTriangle(std::int64_t i, std::int64_t a, std::int64_t b, std::int64_t c) const
{
    double x = Xn(i), y = Yn(i);
    return ProduitVectoriel(x, y, Xn(a), Yn(a), Xn(b), Yn(b)) >= 0 &&
           ProduitVectoriel(x, y, Xn(b), Yn(b), Xn(c), Yn(c)) >= 0 &&
           ProduitVectoriel(x, y, Xn(c), Yn(c), Xn(a), Yn(a)) >= 0;
}

std::int64_t maillage::NoeudDansElement(std::int64_t a, std::int64_t b, std::int64_t c) const
{
    double xa = Xn(a), ya = Yn(a), xb = Xn(b), yb = Yn(b), xc = Xn(c), yc = Yn(c);
    double l1 = Distance(xa, ya, xb, yb), l2 = Distance(xb, yb, xc, yc), l3 = Distance(xc, yc, xa, ya);
    double lmin = std::min({l1, l2, l3}), lmax = std::max({l1, l2, l3});
    double somme = l1 * l1 + l2 * l2 + l3 * l3;
    double q = somme > 0 ? ((xb - xa) * (yc - ya) - (xc - xa) * (yb - ya)) / somme : 0.0;
    double marge = kMargeRelative * lmax + kMargeArrondi / lmin;
    if (!grilleNoeuds || !(lmin > 0) || !(q >= kQualiteIndexee) || !std::isfinite(marge)) {
        // Flat, clockwise or very sharp: the inside band is not bounded by a
        // small box, scan every node.
        for (std::int64_t i = 1; i <= NbNoeuds(); ++i)
            if (i != a && i != b && i != c && NoeudDansTriangle(i, a, b, c)) return 1;
        return 0;
    }
    bool trouve = grilleNoeuds->parcourt(std::min({xa, xb, xc}) - marge, std::min({ya, yb, yc}) - marge,
                                         std::max({xa, xb, xc}) + marge, std::max({ya, yb, yc}) + marge,
                                         [&](std::int64_t i) {
                                             return i != a && i != b && i != c && NoeudDansTriangle(i, a, b, c);
                                         });
    return trouve ? 1 : 0;
}

std::int64_t maillage::PointDansTriangle(double x, double y, std::int64_t& a, std::int64_t& b, std::int64_t& c) const
{
    double x1 = Xn(a), y1 = Yn(a), x2 = Xn(b), y2 = Yn(b), x3 = Xn(c), y3 = Yn(c);
    double s = Arrondi12(((x2 * y3 - x3 * y2) - (x1 * y3 - x3 * y1) + (x1 * y2 - x2 * y1)) / 2);
    if (s < 0) {
        std::swap(b, c);
        std::swap(x2, x3);
        std::swap(y2, y3);
    }
    return (ProduitVectoriel(x, y, x1, y1, x2, y2) > 0 && ProduitVectoriel(x, y, x2, y2, x3, y3) > 0 &&
            ProduitVectoriel(x, y, x3, y3, x1, y1) > 0)
               ? 1
               : 0;
}

double maillage::QualiteTriangle(std::int64_t a, std::int64_t b, std::int64_t c) const
{
    return QualiteXY(Xn(a), Yn(a), Xn(b), Yn(b), Xn(c), Yn(c));
}

double maillage::SommeCoordonnees(std::int64_t a, std::int64_t b, std::int64_t c) const
{
    return Xn(a) + Xn(b) + Xn(c) + Yn(a) + Yn(b) + Yn(c);
}

std::int64_t maillage::PointProche(double x, double y) const
{
    const double r = TailleMaille / 2;
    std::int64_t meilleur = -1;
    auto test = [&](std::int64_t i) {
        if (Distance(X[static_cast<std::size_t>(i)], Y[static_cast<std::size_t>(i)], x, y) < r &&
            (meilleur < 0 || i < meilleur))
            meilleur = i;
        return false;
    };
    if (!grilleNoeuds) {
        for (std::int64_t i = 1; i <= NbNoeuds(); ++i) test(i);
        return meilleur;
    }
    if (!(r > 0)) return -1;
    const double h = r * (1 + kMargeRelative);
    grilleNoeuds->parcourt(x - h, y - h, x + h, y + h, test);
    return meilleur;
}

std::int64_t maillage::PointTresProche(double x, double y) const
{
    const double r = TailleMaille / 5;
    std::int64_t meilleur = 0;
    auto test = [&](std::int64_t i) {
        if (Distance(X[static_cast<std::size_t>(i)], Y[static_cast<std::size_t>(i)], x, y) <= r &&
            (meilleur == 0 || i < meilleur))
            meilleur = i;
        return false;
    };
    if (!grilleNoeuds) {
        for (std::int64_t i = 1; i <= NbNoeuds(); ++i) test(i);
        return meilleur;
    }
    if (!(r >= 0)) return 0;
    const double h = r * (1 + kMargeRelative);
    grilleNoeuds->parcourt(x - h, y - h, x + h, y + h, test);
    return meilleur;
}

void maillage::PlusProches(double x, double y, int k, double limite, std::vector<std::int64_t>& noeuds,
                           std::vector<double>& dist) const
{
    noeuds.clear();
    dist.clear();
    std::vector<std::pair<double, std::int64_t>> cand;
    auto garder = [&](std::size_t n) {
        std::size_t m = std::min(n, cand.size());
        std::partial_sort(cand.begin(), cand.begin() + static_cast<std::ptrdiff_t>(m), cand.end());
        for (std::size_t i = 0; i < m; ++i) {
            noeuds.push_back(cand[i].second);
            dist.push_back(cand[i].first);
        }
    };
    if (!grilleNoeuds || !(limite > 0)) {
        for (std::int64_t i = 1; i <= NbNoeuds(); ++i) {
            double d = Distance(X[static_cast<std::size_t>(i)], Y[static_cast<std::size_t>(i)], x, y);
            if (d < limite) cand.emplace_back(d, i);
        }
        garder(static_cast<std::size_t>(k));
        return;
    }
    // Widen a square around the point until it holds k nodes within its
    // half-width (then no node outside it can be nearer) or reaches the limit.
    double r = grilleNoeuds->cote();
    for (;;) {
        double rb = std::min(r, limite);
        double h = rb * (1 + kMargeRelative);
        cand.clear();
        std::size_t dedans = 0;
        grilleNoeuds->parcourt(x - h, y - h, x + h, y + h, [&](std::int64_t i) {
            double d = Distance(X[static_cast<std::size_t>(i)], Y[static_cast<std::size_t>(i)], x, y);
            if (d < limite) {
                cand.emplace_back(d, i);
                if (d <= rb) ++dedans;
            }
            return false;
        });
        if (dedans >= static_cast<std::size_t>(k) || rb >= limite) break;
        r *= 2;
    }
    garder(static_cast<std::size_t>(k));
}

std::int64_t maillage::NoeudCite2fois(std::int64_t n, std::int64_t& first, std::int64_t& second) const
{
    std::int64_t compte = 0;
    for (std::int64_t k = 1; k <= NbPositions() - 1; ++k) {
        if (PerNoeud[static_cast<std::size_t>(k)] == n) {
            ++compte;
            if (compte == 1) first = k;
            if (compte == 2) second = k;
        }
    }
    return compte;
}

// ---- perimeter ------------------------------------------------------------------------

std::int64_t maillage::CalculPerimetreDetail()
{
    X.assign(1, 0.0);
    Y.assign(1, 0.0);
    PerNoeud.assign(1, 0);
    PerMarque.assign(1, 0);
    const cArray& per = *Perimetre;
    const std::int64_t n = per.NbLignes();
    if (n < 1) return 0;

    double bxa = cellule(per, 1, 1), bxb = bxa, bya = cellule(per, 1, 2), byb = bya;
    for (std::int64_t i = 2; i <= n; ++i) {
        bxa = std::min(bxa, cellule(per, i, 1));
        bxb = std::max(bxb, cellule(per, i, 1));
        bya = std::min(bya, cellule(per, i, 2));
        byb = std::max(byb, cellule(per, i, 2));
    }
    grilleNoeuds = std::make_unique<mesh::GrilleSpatiale>(bxa, bya, bxb, byb, TailleMaille);

    double px = cellule(per, 1, 1), py = cellule(per, 1, 2);
    AjoutPosition(AjoutNoeud(px, py));
    auto place = [this](double x, double y) {
        std::int64_t k = PointTresProche(x, y);
        AjoutPosition(k != 0 ? k : AjoutNoeud(x, y));
    };
    for (std::int64_t i = 2; i <= n; ++i) {
        double cx = cellule(per, i, 1), cy = cellule(per, i, 2);
        double l = Distance(px, py, cx, cy);
        double q = l / TailleMaille - 1;
        std::int64_t m = 0;
        if (std::isfinite(q)) {
            double r = Arrondi(q);
            if (r > 0) m = static_cast<std::int64_t>(r);
        }
        double partx = (cx - px) / static_cast<double>(m + 1);
        double party = (cy - py) / static_cast<double>(m + 1);
        for (std::int64_t j = 1; j <= m; ++j)
            place(px + static_cast<double>(j) * partx, py + static_cast<double>(j) * party);
        place(cx, cy);
        px = cx;
        py = cy;
    }
    return 0;
}

std::int64_t maillage::Verif2noeudsTropProche()
{
    const std::int64_t dernier = NbPositions();
    if (dernier < 3) return 0;
    const double r = TailleMaille / 2;
    // The positions 1 .. last - 1 of each node, in rising order; each node
    // is filed once by its place (a node given many times in a row must not
    // make every query scan all its positions).
    std::unordered_map<std::int64_t, std::vector<std::int64_t>> positions;
    double xa = std::numeric_limits<double>::infinity(), ya = xa, xb = -xa, yb = -xa;
    for (std::int64_t k = 1; k < dernier; ++k) {
        std::int64_t n = PerNoeud[static_cast<std::size_t>(k)];
        positions[n].push_back(k);
        xa = std::min(xa, Xn(n));
        xb = std::max(xb, Xn(n));
        ya = std::min(ya, Yn(n));
        yb = std::max(yb, Yn(n));
    }
    mesh::GrilleSpatiale grille(xa, ya, xb, yb, TailleMaille);
    for (const auto& [n, ps] : positions) grille.ajoute(n, Xn(n), Yn(n));
    const double h = r * (1 + kMargeRelative);
    std::unordered_map<std::int64_t, bool> vu;
    for (std::int64_t i = 1; i <= dernier - 2; ++i) {
        const std::int64_t a = PerNoeud[static_cast<std::size_t>(i)];
        // A node met again needs no second look: the positions after this
        // one are among those after its first occurrence, where nothing was
        // found.
        if (vu[a]) continue;
        vu[a] = true;
        std::int64_t premier = 0;
        if (r >= 0) {
            grille.parcourt(Xn(a) - h, Yn(a) - h, Xn(a) + h, Yn(a) + h, [&](std::int64_t b) {
                if (b == a || !(Distance(Xn(a), Yn(a), Xn(b), Yn(b)) <= r)) return false;
                const auto& ps = positions[b];
                auto it = std::upper_bound(ps.begin(), ps.end(), i);
                if (it != ps.end() && (premier == 0 || *it < premier)) premier = *it;
                return false;
            });
        }
        if (premier != 0) {
            Module1::MessageErreur2(Module1::erreur38(), i, premier);
            return 1;
        }
    }
    return 0;
}

std::int64_t maillage::MarquagePointsLiaisons()
{
    const std::int64_t dernier = NbPositions();
    std::unordered_map<std::int64_t, std::int64_t> compte;
    for (std::int64_t i = 1; i <= dernier; ++i) ++compte[PerNoeud[static_cast<std::size_t>(i)]];
    for (std::int64_t i = 1; i <= dernier; ++i)
        if (compte[PerNoeud[static_cast<std::size_t>(i)]] > 1) PerMarque[static_cast<std::size_t>(i)] = 1;
    bool drapeau = false;
    for (std::int64_t i = 1; i <= dernier; ++i) {
        auto& m = PerMarque[static_cast<std::size_t>(i)];
        if (m == 1) {
            if (!drapeau) {
                m = 0;
                drapeau = true;
            }
        } else if (drapeau) {
            PerMarque[static_cast<std::size_t>(i - 1)] = 0;
            drapeau = false;
        }
    }
    return 0;
}

void maillage::ConstruireIndexPerimetre()
{
    const std::int64_t dernier = NbPositions();
    const std::size_t nn = static_cast<std::size_t>(NbNoeuds() + 1);
    PremierePos.assign(nn, 0);
    SecondePos.assign(nn, 0);
    for (std::int64_t k = 1; k <= dernier - 1; ++k) {
        std::int64_t n = PerNoeud[static_cast<std::size_t>(k)];
        if (n < 1 || n > NbNoeuds()) continue;
        auto& p = PremierePos[static_cast<std::size_t>(n)];
        auto& s = SecondePos[static_cast<std::size_t>(n)];
        if (p == 0)
            p = k;
        else if (s == 0)
            s = k;
    }
    PosPrecedent.assign(static_cast<std::size_t>(dernier + 1), 0);
    PosSuivant.assign(static_cast<std::size_t>(dernier + 1), 0);
    PosAngle.assign(static_cast<std::size_t>(dernier + 1), 0.0);
    std::vector<mesh::ArbrePerimetre::Point> pts;
    for (std::int64_t k = 1; k <= dernier; ++k) {
        if (PerMarque[static_cast<std::size_t>(k)] != 0) continue;
        std::int64_t v = PerNoeud[static_cast<std::size_t>(k)];
        std::int64_t a = PointPerimetrePrecedent(k), c = PointPerimetreSuivant(k);
        PosPrecedent[static_cast<std::size_t>(k)] = a;
        PosSuivant[static_cast<std::size_t>(k)] = c;
        PosAngle[static_cast<std::size_t>(k)] = angle3pts(a, v, c);
        pts.push_back({Xn(v), Yn(v), k});
    }
    double xa = std::numeric_limits<double>::infinity(), ya = xa, xb = -xa, yb = -xa;
    for (const auto& p : pts) {
        xa = std::min(xa, p.x);
        xb = std::max(xb, p.x);
        ya = std::min(ya, p.y);
        yb = std::max(yb, p.y);
    }
    arbrePerimetre = std::make_unique<mesh::ArbrePerimetre>(std::move(pts));
    double h = TailleMaille;
    if (!(h > 0) || !std::isfinite(h)) h = std::max({xb - xa, yb - ya, 1.0}) / 64;
    arbrePerimetre->quadriller(xa, ya, xb, yb, h);
}

std::int64_t maillage::PointPerimetrePrecedent(std::int64_t k) const
{
    const std::int64_t dernier = NbPositions();
    std::int64_t n = NoeudPosition(k);
    if (n < 1 || n >= static_cast<std::int64_t>(PremierePos.size())) return 0;
    std::int64_t first = PremierePos[static_cast<std::size_t>(n)];
    std::int64_t second = SecondePos[static_cast<std::size_t>(n)];
    if (first == 0) return 0;
    std::int64_t p = first == 1 ? dernier - 1 : first - 1;
    if (second != 0 && MarquePosition(p) == 1) return NoeudPosition(second - 1);
    return NoeudPosition(p);
}

std::int64_t maillage::PointPerimetreSuivant(std::int64_t k) const
{
    const std::int64_t dernier = NbPositions();
    std::int64_t n = NoeudPosition(k);
    if (n < 1 || n >= static_cast<std::int64_t>(PremierePos.size())) return 0;
    std::int64_t first = PremierePos[static_cast<std::size_t>(n)];
    std::int64_t second = SecondePos[static_cast<std::size_t>(n)];
    if (first == 0) return 0;
    if (second == 0) return NoeudPosition(first + 1 == dernier ? 1 : first + 1);
    if (MarquePosition(first + 1) == 1) return NoeudPosition(second + 1 == dernier ? 1 : second + 1);
    return NoeudPosition(first + 1);
}

std::int64_t maillage::DistanceTrou(std::int64_t k) const
{
    const std::int64_t dernier = NbPositions();
    std::int64_t n = NoeudPosition(k);
    for (std::int64_t i = k + 1; i <= dernier; ++i)
        if (PerNoeud[static_cast<std::size_t>(i)] == n) return i - k;
    for (std::int64_t i = 1; i < k; ++i)
        if (PerNoeud[static_cast<std::size_t>(i)] == n) return dernier + i - k - 1;
    return 0;
}

// ---- point in domain ------------------------------------------------------------------

std::int64_t maillage::PositionPerimetreProche(double x, double y) const
{
    if (!arbrePerimetre) return 0;
    double d = 0;
    return arbrePerimetre->plusProche(x, y, d);
}

std::int64_t maillage::InterieurPerimetre(double x, double y) const
{
    std::int64_t k = PositionPerimetreProche(x, y);
    if (k < 1 || k >= static_cast<std::int64_t>(PosAngle.size())) return -1;
    std::int64_t a = PosPrecedent[static_cast<std::size_t>(k)];
    std::int64_t v = PerNoeud[static_cast<std::size_t>(k)];
    std::int64_t c = PosSuivant[static_cast<std::size_t>(k)];
    double h = PosAngle[static_cast<std::size_t>(k)];
    double xa = Xn(a), ya = Yn(a), xv = Xn(v), yv = Yn(v), xc = Xn(c), yc = Yn(c);
    double side1 = ProduitVectoriel(x, y, xa, ya, xv, yv);
    double side2 = ProduitVectoriel(x, y, xv, yv, xc, yc);
    double ahead1 = ProduitScalaire(x, y, xv, yv, xa, ya);
    double ahead2 = ProduitScalaire(x, y, xv, yv, xc, yc);
    int secteur;
    if (h >= 0 && h < kQuart)
        secteur = 0;
    else if (h >= kQuart && h < kDemi)
        secteur = 1;
    else if (h >= kDemi && h < kTroisQuarts)
        secteur = 2;
    else if (h >= kTroisQuarts && h < kTour)
        secteur = 3;
    else
        return -1;
    for (const Regle& r : kRegles[secteur]) {
        if (signeOk(ahead1, r.a1) && signeOk(ahead2, r.a2) && signeOk(side1, r.s1) && signeOk(side2, r.s2))
            return r.reponse;
    }
    platform::get().beep();
    return -1;
}

bool maillage::PointDansElement(double x, double y, std::int64_t e) const
{
    const auto& r = Elt[static_cast<std::size_t>(e)];
    double x1 = Xn(r[0]), y1 = Yn(r[0]), x2 = Xn(r[1]), y2 = Yn(r[1]), x3 = Xn(r[2]), y3 = Yn(r[2]);
    return ProduitVectoriel(x, y, x1, y1, x2, y2) >= 0 && ProduitVectoriel(x, y, x2, y2, x3, y3) >= 0 &&
           ProduitVectoriel(x, y, x3, y3, x1, y1) >= 0;
}

std::int64_t maillage::ExterieurElements(double x, double y) const
{
    if (!indexElementsAJour) ConstruireIndexElements();
    for (std::int64_t e : elementsPartout)
        if (PointDansElement(x, y, e)) return -1;
    bool dedans = grilleElements->parcourt(x, y, x, y, [&](std::int64_t e) { return PointDansElement(x, y, e); });
    return dedans ? -1 : 1;
}

// ---- interior nodes ----------------------------------------------------------------------

std::int64_t maillage::AjoutPointsMaillage()
{
    const cArray& per = *Perimetre;
    xmin = xmax = cellule(per, 1, 1);
    ymin = ymax = cellule(per, 1, 2);
    for (std::int64_t i = 2; i <= per.NbLignes(); ++i) {
        double x = cellule(per, i, 1), y = cellule(per, i, 2);
        if (x < xmin) xmin = x;
        if (x > xmax) xmax = x;
        if (y < ymin) ymin = y;
        if (y > ymax) ymax = y;
    }
    double nx = Arrondi((xmax - xmin) / TailleMaille);
    double ny = Arrondi((ymax - ymin) / TailleMaille);
    if (!(ny >= 1)) return 0;
    if (!(nx >= 1)) return 0;
    const std::int64_t kx = static_cast<std::int64_t>(nx), ky = static_cast<std::int64_t>(ny);
    for (std::int64_t j = 0; j <= ky; ++j) {
        for (std::int64_t k = 0; k <= kx; ++k) {
            double x = static_cast<double>(k) * ((xmax - xmin) / nx) + xmin;
            double y = static_cast<double>(j) * ((ymax - ymin) / ny) + ymin;
            if (PointProche(x, y) >= 0) continue;
            AjoutNoeud(x, y);
            LaisserPasserEvenements();
        }
    }
    return 0;
}

void maillage::SupPointExternePerimetre()
{
    std::int64_t m = 1;
    for (std::int64_t k = 1; k <= NbPositions(); ++k) m = std::max(m, PerNoeud[static_cast<std::size_t>(k)]);
    std::size_t ecrit = static_cast<std::size_t>(std::min(m, NbNoeuds()) + 1);
    for (std::int64_t i = m + 1; i <= NbNoeuds(); ++i) {
        double x = X[static_cast<std::size_t>(i)], y = Y[static_cast<std::size_t>(i)];
        if (InterieurPerimetre(x, y) < 0) continue;
        X[ecrit] = x;
        Y[ecrit] = y;
        ++ecrit;
        LaisserPasserEvenements();
    }
    X.resize(ecrit);
    Y.resize(ecrit);
    ConstruireGrilleNoeuds();
}

// ---- triangles -------------------------------------------------------------------------------

void maillage::AjoutElement(std::int64_t a, std::int64_t b, std::int64_t c)
{
    Elt.push_back({a, b, c, 0});
    visite.push_back(0);
    if (indexElementsAJour) IndexerElement(NbElements(), true);
}

std::int64_t maillage::ElementCite2fois(std::int64_t a, std::int64_t b, std::int64_t c) const
{
    if (!indexElementsAJour) ConstruireIndexElements();
    if (plaque) {
        // The map is keyed on four nodes: scan.
        for (std::int64_t e = 1; e <= NbElements(); ++e) {
            const auto& r = Elt[static_cast<std::size_t>(e)];
            if (CleElement(r, 3) == CleElement({a, b, c, 0}, 3)) return e;
        }
        return 0;
    }
    auto it = doublons.find(CleElement({a, b, c, 0}, 3));
    return it == doublons.end() || it->second.empty() ? 0 : it->second.front();
}

std::int64_t maillage::Cherche3ptsProches(double x, double y, std::int64_t& na, std::int64_t& nb, std::int64_t& nc)
{
    std::vector<std::int64_t> noeuds;
    std::vector<double> dist;
    PlusProches(x, y, 5, 10 * TailleMaille, noeuds, dist);
    const int rempli = static_cast<int>(noeuds.size());

    static constexpr int kTriples[10][3] = {{0, 1, 2}, {0, 1, 3}, {0, 1, 4}, {0, 2, 3}, {0, 2, 4},
                                            {0, 3, 4}, {1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}};
    struct Rang {
        std::int64_t a = 0, b = 0, c = 0;
        double q = 0;
    };
    Rang rang[10];

    for (const auto& t : kTriples) {
        // An empty entry of the nearest-node table stands for no node.
        if (t[2] >= rempli) continue;
        std::int64_t a = noeuds[static_cast<std::size_t>(t[0])];
        std::int64_t b = noeuds[static_cast<std::size_t>(t[1])];
        std::int64_t c = noeuds[static_cast<std::size_t>(t[2])];
        if (PointDansTriangle(x, y, a, b, c) != 1) continue;
        // Inside test over all entries.
        bool rejete = false;
        for (int e = 0; e < rempli && !rejete; ++e) {
            std::int64_t n = noeuds[static_cast<std::size_t>(e)];
            if (n != a && n != b && n != c && NoeudDansTriangle(n, a, b, c)) rejete = true;
        }
        if (rejete) continue;
        // Nearness test over entries 1.. (the nearest node takes no part).
        const std::int64_t cotes[3][2] = {{a, b}, {b, c}, {c, a}};
        for (int e = 1; e < rempli && !rejete; ++e) {
            std::int64_t n = noeuds[static_cast<std::size_t>(e)];
            if (n == a || n == b || n == c) continue;
            for (const auto& s : cotes) {
                double xp = Xn(s[0]), yp = Yn(s[0]), xq = Xn(s[1]), yq = Yn(s[1]);
                double l = Distance(xp, yp, xq, yq);
                double v = ProduitVectoriel(Xn(n), Yn(n), xp, yp, xq, yq);
                double w = ProduitScalaire(Xn(n), Yn(n), xp, yp, xq, yq);
                if (-TailleMaille / 4 <= v / l && v / l <= 0 && 0 <= w / l && w / l <= l) {
                    rejete = true;
                    break;
                }
            }
        }
        if (rejete) continue;
        if (ElementCite2fois(a, b, c) != 0) continue;
        if (ElementsCroises(a, b, c) != 0) continue;
        double q = QualiteTriangle(a, b, c);
        if (!(q > RatioMax)) continue;
        for (int r = 0; r < 10; ++r) {
            if (rang[r].q < q) {
                for (int s = 9; s > r; --s) rang[s] = rang[s - 1];
                rang[r] = {a, b, c, q};
                break;
            }
        }
    }
    if (rang[0].q == 0) return 0;
    int choix = 0;
    if (Module1::isDbleProche(rang[0].q, rang[1].q)) {
        double s0 = SommeCoordonnees(rang[0].a, rang[0].b, rang[0].c);
        double s1 = SommeCoordonnees(rang[1].a, rang[1].b, rang[1].c);
        choix = s0 < s1 ? 0 : 1;
    }
    na = rang[choix].a;
    nb = rang[choix].b;
    nc = rang[choix].c;
    return 1;
}

std::int64_t maillage::AjoutElements()
{
    double n = 5;
    int p = 0;
    bool vu = false;
    bool resteDecouvert = false;
    do {
        ++p;
        vu = false;
        resteDecouvert = false;
        const double s = TailleMaille / n;
        if (!(s > 0)) return 2;
        for (double x = xmin; x <= xmax; x += s) {
            for (double y = ymin; y <= ymax; y += s) {
                if (InterieurPerimetre(x, y) == 1 && ExterieurElements(x, y) == 1) {
                    vu = true;
                    std::int64_t na = 0, nb = 0, nc = 0;
                    if (Cherche3ptsProches(x, y, na, nb, nc) == 1)
                        AjoutElement(na, nb, nc);
                    else
                        resteDecouvert = true;
                }
                LaisserPasserEvenements();
                if (!(y + s > y)) return 2; // the sample would not advance
            }
            if (!(x + s > x)) return 2;
        }
        n += 1;
        RatioMax *= 0.8;
    } while (vu && p < 10);
    // Incomplete only when the last pass left a sample that no triangle
    // covers.
    return p == 10 && resteDecouvert ? 1 : 0;
}

// ---- improvement --------------------------------------------------------------------------------

bool maillage::EssaiEchange(std::int64_t j, std::int64_t k, double qj)
{
    auto& rj = Elt[static_cast<std::size_t>(j)];
    auto& rk = Elt[static_cast<std::size_t>(k)];
    const std::int64_t tj[3] = {rj[0], rj[1], rj[2]};
    const std::int64_t tk[3] = {rk[0], rk[1], rk[2]};
    const double qk = QualiteTriangle(tk[0], tk[1], tk[2]);
    std::int64_t p = 0, q = 0, r = 0, s = 0;
    bool partage = false;
    for (int u = 0; u < 3 && !partage; ++u) {
        p = tj[u];
        q = tj[(u + 1) % 3];
        r = tj[(u + 2) % 3];
        for (int v = 0; v < 3; ++v) {
            if (tk[v] == q && tk[(v + 1) % 3] == p) {
                s = tk[(v + 2) % 3];
                partage = true;
                break;
            }
        }
    }
    if (!partage) return false;
    const double q1 = QualiteTriangle(r, s, q);
    const double q2 = QualiteTriangle(p, s, r);
    // Both new triangles must stay counter-clockwise and not flat.
    if (!(q1 > 0 && q2 > 0)) return false;
    if (!(std::fabs(q1) > qj && std::fabs(q2) > qk)) return false;
    if (NoeudDansElement(r, s, q) == 1) return false;
    if (NoeudDansElement(p, s, r) == 1) return false;
    if (indexElementsAJour) {
        IndexerElement(j, false);
        IndexerElement(k, false);
    }
    rj = {r, s, q, 0};
    rk = {p, s, r, 0};
    if (indexElementsAJour) {
        IndexerElement(j, true);
        IndexerElement(k, true);
    }
    return true;
}

std::int64_t maillage::OptimisationElements()
{
    const std::int64_t e = NbElements();
    const std::int64_t base = NbNoeuds() + 1;
    using Ligne = std::array<std::int64_t, 4>;
    // Directed edge (u, v) -> rows that hold u followed by v.
    std::unordered_map<std::int64_t, std::vector<std::int64_t>> aretes;
    auto cle = [base](std::int64_t u, std::int64_t v) { return u * base + v; };
    auto indexer = [&](std::int64_t row, const Ligne& t, bool ajoute) {
        for (int u = 0; u < 3; ++u) {
            auto& l = aretes[cle(t[static_cast<std::size_t>(u)], t[static_cast<std::size_t>((u + 1) % 3)])];
            if (ajoute)
                l.insert(std::upper_bound(l.begin(), l.end(), row), row);
            else
                l.erase(std::remove(l.begin(), l.end(), row), l.end());
        }
    };
    for (std::int64_t row = 1; row <= e; ++row) indexer(row, Elt[static_cast<std::size_t>(row)], true);

    std::vector<std::int64_t> voisins;
    int balayages = 0;
    bool echange = false;
    do {
        echange = false;
        for (std::int64_t j = 1; j <= e - 1; ++j) {
            const Ligne t = Elt[static_cast<std::size_t>(j)];
            const double qj = QualiteTriangle(t[0], t[1], t[2]);
            // The rows after j that hold an edge of row j reversed: the only
            // rows with which row j can swap.
            voisins.clear();
            for (int u = 0; u < 3; ++u) {
                auto it = aretes.find(cle(t[static_cast<std::size_t>((u + 1) % 3)], t[static_cast<std::size_t>(u)]));
                if (it == aretes.end()) continue;
                for (std::int64_t k : it->second)
                    if (k > j) voisins.push_back(k);
            }
            std::sort(voisins.begin(), voisins.end());
            voisins.erase(std::unique(voisins.begin(), voisins.end()), voisins.end());
            for (std::int64_t k : voisins) {
                const Ligne tk = Elt[static_cast<std::size_t>(k)];
                if (EssaiEchange(j, k, qj)) {
                    indexer(j, t, false);
                    indexer(k, tk, false);
                    indexer(j, Elt[static_cast<std::size_t>(j)], true);
                    indexer(k, Elt[static_cast<std::size_t>(k)], true);
                    echange = true;
                    break; // row j has changed: go on with the next row
                }
            }
            LaisserPasserEvenements();
        }
        ++balayages;
    } while (echange && balayages < 10);
    return 0;
}

bool maillage::PositionLissee(std::int64_t i, const std::vector<std::int64_t>& lignes, double& x, double& y) const
{
    double sx = 0, sy = 0;
    std::int64_t n = 0;
    for (std::int64_t e : lignes) {
        const auto& r = Elt[static_cast<std::size_t>(e)];
        std::int64_t u, v;
        if (r[0] == i) {
            u = r[1];
            v = r[2];
        } else if (r[1] == i) {
            u = r[0];
            v = r[2];
        } else if (r[2] == i) {
            u = r[0];
            v = r[1];
        } else {
            continue;
        }
        sx += Xn(u);
        sx += Xn(v);
        sy += Yn(u);
        sy += Yn(v);
        ++n;
    }
    if (n == 0) return false;
    x = sx / static_cast<double>(2 * n);
    y = sy / static_cast<double>(2 * n);
    // The move must keep every element of the node counter-clockwise and not
    // flat.
    for (std::int64_t e : lignes) {
        const auto& r = Elt[static_cast<std::size_t>(e)];
        double c[3][2];
        for (int m = 0; m < 3; ++m) {
            if (r[static_cast<std::size_t>(m)] == i) {
                c[m][0] = x;
                c[m][1] = y;
            } else {
                c[m][0] = Xn(r[static_cast<std::size_t>(m)]);
                c[m][1] = Yn(r[static_cast<std::size_t>(m)]);
            }
        }
        if (!(QualiteXY(c[0][0], c[0][1], c[1][0], c[1][1], c[2][0], c[2][1]) > 0)) return false;
    }
    return true;
}

std::int64_t maillage::OptimisationPoints()
{
    const std::int64_t nn = NbNoeuds();
    std::vector<std::vector<std::int64_t>> lignes(static_cast<std::size_t>(nn + 1));
    for (std::int64_t e = 1; e <= NbElements(); ++e) {
        const auto& r = Elt[static_cast<std::size_t>(e)];
        for (int m = 0; m < 3; ++m) {
            std::int64_t n = r[static_cast<std::size_t>(m)];
            if (n < 1 || n > nn) continue;
            auto& l = lignes[static_cast<std::size_t>(n)];
            if (l.empty() || l.back() != e) l.push_back(e);
        }
    }
    for (std::int64_t i = std::max<std::int64_t>(NbPositions(), 1); i <= nn; ++i) {
        double x = 0, y = 0;
        if (!PositionLissee(i, lignes[static_cast<std::size_t>(i)], x, y)) continue;
        if (grilleNoeuds) grilleNoeuds->retire(i, X[static_cast<std::size_t>(i)], Y[static_cast<std::size_t>(i)]);
        X[static_cast<std::size_t>(i)] = x;
        Y[static_cast<std::size_t>(i)] = y;
        if (grilleNoeuds) grilleNoeuds->ajoute(i, x, y);
    }
    indexElementsAJour = false;
    return 0;
}

// ---- plates ------------------------------------------------------------------------------------------

std::int64_t maillage::VerifPerimetreFlexPlaque()
{
    const cArray& per = *Perimetre;
    double xa = cellule(per, 1, 1), ya = cellule(per, 1, 2);
    for (std::int64_t i = 2; i <= per.NbLignes(); ++i) {
        double xb = cellule(per, i, 1), yb = cellule(per, i, 2);
        double l = Distance(xa, ya, xb, yb);
        if (Module1::isDbleProche(l, 0)) {
            Module1::MessageErreur2(Module1::erreur35(), i - 1, i);
            return 1;
        }
        if (!Module1::isDbleProche(xb - xa, 0) && !Module1::isDbleProche(yb - ya, 0)) {
            Module1::MessageErreur2(Module1::erreur36(), i - 1, i);
            return 1;
        }
        double q = l / TailleMaille;
        if (!Module1::isDbleProche(q, Arrondi(q))) Module1::MessageErreur2(Module1::erreur37(), i - 1, i);
        xa = xb;
        ya = yb;
    }
    return 0;
}

// Puts the nodes of a plate on common columns and rows: x values (and y
// values) closer than a millionth of a step become the value of the
// lowest-numbered node among them, so the corners of every rectangle agree
// exactly and storing a rectangle never has to move a node.
void maillage::AlignerNoeudsFlexPlaque()
{
    const double tol = kMargeRelative * TailleMaille;
    const std::int64_t nn = NbNoeuds();
    std::vector<std::int64_t> ordre(static_cast<std::size_t>(nn));
    for (auto* c : {&X, &Y}) {
        auto& v = *c;
        for (std::int64_t i = 0; i < nn; ++i) ordre[static_cast<std::size_t>(i)] = i + 1;
        std::sort(ordre.begin(), ordre.end(), [&](std::int64_t a, std::int64_t b) {
            return v[static_cast<std::size_t>(a)] < v[static_cast<std::size_t>(b)] ||
                   (v[static_cast<std::size_t>(a)] == v[static_cast<std::size_t>(b)] && a < b);
        });
        std::size_t debut = 0;
        while (debut < ordre.size()) {
            std::size_t fin = debut + 1;
            const double base = v[static_cast<std::size_t>(ordre[debut])];
            while (fin < ordre.size() && v[static_cast<std::size_t>(ordre[fin])] - base <= tol) ++fin;
            std::int64_t premier = *std::min_element(ordre.begin() + static_cast<std::ptrdiff_t>(debut),
                                                     ordre.begin() + static_cast<std::ptrdiff_t>(fin));
            const double valeur = v[static_cast<std::size_t>(premier)];
            for (std::size_t m = debut; m < fin; ++m) v[static_cast<std::size_t>(ordre[m])] = valeur;
            debut = fin;
        }
    }
    ConstruireGrilleNoeuds();
    ConstruireIndexPerimetre();
    indexElementsAJour = false;
}

bool maillage::PointDansRectangle(double x, double y, std::int64_t e) const
{
    const auto& r = Elt[static_cast<std::size_t>(e)];
    return Xn(r[0]) < x && x < Xn(r[3]) && Yn(r[0]) < y && y < Yn(r[3]);
}

std::int64_t maillage::ExterieurElementsFlexPlaque(double x, double y) const
{
    if (!indexElementsAJour) ConstruireIndexElements();
    for (std::int64_t e : elementsPartout)
        if (PointDansRectangle(x, y, e)) return -1;
    bool dedans = grilleElements->parcourt(x, y, x, y, [&](std::int64_t e) { return PointDansRectangle(x, y, e); });
    return dedans ? -1 : 1;
}

std::int64_t maillage::ElementCite2fois(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) const
{
    if (!indexElementsAJour) ConstruireIndexElements();
    const auto cherche = CleElement({a, b, c, d}, 4);
    if (!plaque) {
        for (std::int64_t e = 1; e <= NbElements(); ++e)
            if (CleElement(Elt[static_cast<std::size_t>(e)], 4) == cherche) return e;
        return 0;
    }
    auto it = doublons.find(cherche);
    return it == doublons.end() || it->second.empty() ? 0 : it->second.front();
}

std::int64_t maillage::Cherche4ptsProches(double x, double y, std::int64_t& na, std::int64_t& nb, std::int64_t& nc,
                                          std::int64_t& nd)
{
    na = nb = nc = nd = 0;
    std::vector<std::int64_t> noeuds;
    std::vector<double> dist;
    PlusProches(x, y, 4, 10 * TailleMaille, noeuds, dist);
    // A slot without a node never makes a rectangle.
    if (noeuds.size() < 4) return 0;
    std::int64_t c[4] = {noeuds[0], noeuds[1], noeuds[2], noeuds[3]};
    // The exchanges end for the corners of every rectangle within a few
    // steps; a selection that is no rectangle may cycle, so the loop is
    // bounded and such a selection refused.
    bool ordonne = false;
    for (int tour = 0; tour < 64 && !ordonne; ++tour) {
        double x1 = Xn(c[0]), y1 = Yn(c[0]), x2 = Xn(c[1]), y2 = Yn(c[1]);
        double x3 = Xn(c[2]), y3 = Yn(c[2]), x4 = Xn(c[3]), y4 = Yn(c[3]);
        if (!Module1::isDbleProche((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1),
                                   (x4 - x3) * (x4 - x3) + (y4 - y3) * (y4 - y3)))
            return 0;
        if (Module1::isDbleProche(x3, x1))
            std::swap(c[1], c[2]);
        else if (x3 <= x1)
            std::swap(c[0], c[2]);
        else if (x4 <= x2)
            std::swap(c[1], c[3]);
        else if (Module1::isDbleProche(y1, y2))
            std::swap(c[1], c[2]);
        else if (y2 <= y1)
            std::swap(c[0], c[1]);
        else if (y4 <= y3)
            std::swap(c[2], c[3]);
        else
            ordonne = true;
    }
    if (!ordonne) return 0;
    // Only an exact axis-parallel rectangle is taken (the nodes of a plate
    // share their columns and rows exactly, see AlignerNoeudsFlexPlaque).
    if (!(Xn(c[0]) == Xn(c[1]) && Xn(c[2]) == Xn(c[3]) && Yn(c[0]) == Yn(c[2]) && Yn(c[1]) == Yn(c[3])))
        return 0;
    if (ElementCite2fois(c[0], c[1], c[2], c[3]) == 0) {
        na = c[0];
        nb = c[1];
        nc = c[2];
        nd = c[3];
    }
    return na != 0 && nb != 0 && nc != 0 ? 1 : 0;
}

std::int64_t maillage::AjoutElement(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d)
{
    // Lower left, upper left, lower right, upper right, exactly aligned.
    if (!(Xn(a) == Xn(b) && Xn(c) == Xn(d) && Yn(a) == Yn(c) && Yn(b) == Yn(d) && Xn(a) < Xn(c) &&
          Yn(a) < Yn(b)))
        return 1;
    Elt.push_back({a, b, c, d});
    visite.push_back(0);
    if (indexElementsAJour) IndexerElement(NbElements(), true);
    return 0;
}

std::int64_t maillage::AjoutElementsFlexPlaque()
{
    double n = 5;
    int p = 0;
    bool vu = false;
    bool resteDecouvert = false;
    // A sample on the side of a rectangle counts as uncovered for the sweep
    // (it starts a search) but not for the final verdict.
    auto couvert = [this](double x, double y) {
        if (!indexElementsAJour) ConstruireIndexElements();
        auto ferme = [&](std::int64_t e) {
            const auto& r = Elt[static_cast<std::size_t>(e)];
            return Xn(r[0]) <= x && x <= Xn(r[3]) && Yn(r[0]) <= y && y <= Yn(r[3]);
        };
        for (std::int64_t e : elementsPartout)
            if (ferme(e)) return true;
        return grilleElements->parcourt(x, y, x, y, ferme);
    };
    do {
        ++p;
        vu = false;
        resteDecouvert = false;
        const double s = TailleMaille / n;
        if (!(s > 0)) return 2;
        for (double x = xmin; x <= xmax; x += s) {
            for (double y = ymin; y <= ymax; y += s) {
                if (PointTresProche(x, y) == 0 && InterieurPerimetre(x, y) == 1 &&
                    ExterieurElementsFlexPlaque(x, y) == 1) {
                    vu = true;
                    std::int64_t na = 0, nb = 0, nc = 0, nd = 0;
                    if (Cherche4ptsProches(x, y, na, nb, nc, nd) == 1 && AjoutElement(na, nb, nc, nd) == 0) {
                        // stored
                    } else if (p == 10 && !couvert(x, y)) {
                        resteDecouvert = true;
                    }
                }
                LaisserPasserEvenements();
                if (!(y + s > y)) return 2;
            }
            if (!(x + s > x)) return 2;
        }
        n += 1;
    } while (vu && p < 10);
    return p == 10 && resteDecouvert ? 1 : 0;
}

// ---- the pipeline -------------------------------------------------------------------------------------

std::int64_t maillage::Fin(std::int64_t statut)
{
    platform::get().setCursor(platform::Cursor::Arrow);
    if (fenetreInfo) fenetreInfo->hide();
    return statut;
}

std::int64_t maillage::VerifEntrees()
{
    const cArray& per = *Perimetre;
    const std::int64_t n = per.NbLignes();
    auto refuse = [this](std::int64_t statut) {
        Fin(statut);
        return statut;
    };
    // Coordinates: numbers of a sensible magnitude (their products must stay
    // finite).
    constexpr double kCoordMax = 1e100;
    for (std::int64_t i = 1; i <= n; ++i) {
        double x = cellule(per, i, 1), y = cellule(per, i, 2);
        if (per.NbColonnes() < 2 || !std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kCoordMax ||
            std::fabs(y) > kCoordMax) {
            refuse(kDonneesInvalides);
            Module1::MessageErreur1(TextesMaillage::CoordonneeInvalide(), i);
            return kDonneesInvalides;
        }
    }
    double x1 = cellule(per, 1, 1), y1 = cellule(per, 1, 2);
    double xn = cellule(per, n, 1), yn = cellule(per, n, 2);
    if (!(Module1::isDbleProche(x1, xn) && Module1::isDbleProche(y1, yn))) {
        refuse(kPerimetreOuvert);
        Module1::MessageErreur(Module1::erreur34());
        return kPerimetreOuvert;
    }
    const double pas = TailleMaille;
    if (!std::isfinite(pas) || !(pas > 0) || pas > kCoordMax) {
        refuse(kDonneesInvalides);
        Module1::MessageErreur(TextesMaillage::PasInvalide());
        return kDonneesInvalides;
    }
    double bxa = x1, bxb = x1, bya = y1, byb = y1, longueur = 0, aire = 0, grand = 0;
    for (std::int64_t i = 1; i <= n; ++i) {
        double x = cellule(per, i, 1), y = cellule(per, i, 2);
        bxa = std::min(bxa, x);
        bxb = std::max(bxb, x);
        bya = std::min(bya, y);
        byb = std::max(byb, y);
        grand = std::max({grand, std::fabs(x), std::fabs(y)});
        if (i > 1) {
            double xp = cellule(per, i - 1, 1), yp = cellule(per, i - 1, 2);
            longueur += Distance(xp, yp, x, y) / pas + 1;
            aire += xp * y - x * yp;
        }
    }
    // The finest samples (a fourteenth of a step) must still advance.
    if (grand / pas > 1e13) {
        refuse(kDonneesInvalides);
        Module1::MessageErreur(TextesMaillage::PasTropPetit());
        return kDonneesInvalides;
    }
    double estime = (Arrondi((bxb - bxa) / pas) + 1) * (Arrondi((byb - bya) / pas) + 1) + longueur;
    if (!(estime <= NbreNoeudsMax)) {
        refuse(kTropDeNoeuds);
        double e = std::min(estime, 9e18);
        Module1::MessageErreur1(TextesMaillage::TropDeNoeuds(), static_cast<std::int64_t>(std::isfinite(e) ? e : 9e18));
        return kTropDeNoeuds;
    }
    // Domain on the left: the outer boundary counter-clockwise (a hole,
    // walked clockwise through its bridge, takes its area off).
    if (aire < 0) {
        refuse(kPerimetreHoraire);
        Module1::MessageErreur(TextesMaillage::PerimetreHoraire());
        return kPerimetreHoraire;
    }
    return kReussi;
}

std::int64_t maillage::doMaillage()
{
    DureeTicks = 0;
    fenetreInfo = platform::get().createProgressWindow();
    std::int64_t s;
    try {
        s = Executer();
    } catch (const std::exception&) {
        // Memory exhausted or the like: the run stops cleanly, the caller's
        // tables are not written until the very end of a successful run.
        Fin(kMaillageIncomplet);
        Module1::MessageErreur(Module1::erreur18());
        s = kMaillageIncomplet;
    }
    fenetreInfo.reset();
    if (s != kReussi) {
        DureeTicks = 0;
        // The working tables of a failed run are dropped; Points and
        // Elements still hold what the caller put there.
        RAZ();
    }
    return s;
}

std::int64_t maillage::Executer()
{
    RatioMax = 0.13;
    const std::int64_t t0 = platform::get().ticks();
    platform::get().setCursor(platform::Cursor::Wait);
    NbreErreurs = 0;
    plaque = ProblemTypes::IsPlate(TypePb);
    appelsEvenements = 0;

    if (Perimetre->NbLignes() < 4) return Fin(kPerimetreTropCourt);
    MontrerEtape(Module1::Message04());
    if (std::int64_t s = VerifEntrees(); s != kReussi) return s;

    RAZ();
    if (plaque && VerifPerimetreFlexPlaque() != 0) return Fin(kPerimetreRefuse);
    CalculPerimetreDetail();
    if (Verif2noeudsTropProche() != 0) return Fin(kPerimetreRefuse);
    MarquagePointsLiaisons();
    ConstruireIndexPerimetre();
    remplirTable(*PointsPerimetre, NbPositions(), 2, [this](std::int64_t i, std::int64_t j) {
        return static_cast<double>(j == 1 ? PerNoeud[static_cast<std::size_t>(i)] : PerMarque[static_cast<std::size_t>(i)]);
    });

    MontrerEtape(Module1::Message05());
    AjoutPointsMaillage();
    SupPointExternePerimetre();

    MontrerEtape(Module1::Message06());
    ConstruireIndexElements();
    std::int64_t s;
    if (plaque) {
        AlignerNoeudsFlexPlaque();
        ConstruireIndexElements();
        s = AjoutElementsFlexPlaque();
    } else {
        s = AjoutElements();
    }
    // A sweep that made no element at all (a domain smaller than the
    // nearness of its own vertices, or one that encloses nothing) has not
    // meshed anything: a failure, not an empty mesh.
    if (s == 0 && NbElements() == 0) s = 1;
    Fin(s);
    if (s != 0) {
        Module1::MessageErreur(Module1::erreur33());
        return kMaillageIncomplet;
    }
    if (!plaque) {
        MontrerEtape(Module1::Message07());
        OptimisationElements();
        s = OptimisationPoints();
        Fin(s);
        if (s != 0) {
            Module1::MessageErreur(Module1::erreur33());
            return kMaillageIncomplet;
        }
    }
    if (!SurfaceConforme()) {
        Module1::MessageErreur(Module1::erreur33());
        return kMaillageIncomplet;
    }
    EcrireTables();
    DureeTicks = platform::get().ticks() - t0;
    return kReussi;
}

// The elements must tile the domain that the boundary walk encloses: their
// areas add up to the walk's signed area. A hole walked the wrong way round,
// or a part the sweep missed or covered twice, shows up here.
bool maillage::SurfaceConforme() const
{
    double domaine = 0;
    for (std::int64_t k = 2; k <= NbPositions(); ++k) {
        std::int64_t a = PerNoeud[static_cast<std::size_t>(k - 1)], b = PerNoeud[static_cast<std::size_t>(k)];
        domaine += Xn(a) * Yn(b) - Xn(b) * Yn(a);
    }
    domaine /= 2;
    double somme = 0;
    for (std::int64_t e = 1; e <= NbElements(); ++e) {
        const auto& r = Elt[static_cast<std::size_t>(e)];
        if (plaque)
            somme += (Xn(r[2]) - Xn(r[0])) * (Yn(r[1]) - Yn(r[0]));
        else
            somme += ((Xn(r[1]) - Xn(r[0])) * (Yn(r[2]) - Yn(r[0])) - (Xn(r[2]) - Xn(r[0])) * (Yn(r[1]) - Yn(r[0]))) / 2;
    }
    return std::fabs(somme - domaine) <= 1e-6 * std::fabs(domaine);
}
