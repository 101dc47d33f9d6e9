/*
 * Draws a plane finite-element model onto a graphics context. A 3x3 homogeneous projection maps
 * model coordinates to pixels, and the drawing routines read node, element, support and load
 * tables through bounds-checked helpers that skip any item they cannot read. iGraphique2D binds
 * the model and allocates the matrices, then initGraph fits the bounding box; Project fails until
 * cProj exists as a 3x3 matrix. DrawGraphDonnee paints the undeformed data, and DrawGraphResult
 * paints the displaced, stress-coloured structure or falls back to the data drawing; both finish
 * in DrawNoeudsEtSymboles. resultats_ is one scratch buffer reused by every stress query.
 */
#include "ui/drawing/cGraphique2D.h"

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <algorithm>
#include <cmath>
#include <optional>

using platform::GraphicsContext;
using platform::PointF;

namespace {

// Angles in radians used to orient the support symbols: pi, pi/2 and pi/4.
constexpr double kPi = 3.141592654;
constexpr double kDemiPi = 1.570796327;
constexpr double kQuartPi = 0.7853981635;

// Each transform gets its own matrix, so MakeProj can multiply one matrix into another without
// sharing storage.
std::shared_ptr<matrice> matrice3x3()
{
    auto m = std::make_shared<matrice>();
    m->imatrice(3, 3);
    return m;
}

// Every matrix user checks this first, so a null or wrongly sized matrix turns the operation into
// a no-op instead of indexing cells 1..3 that are not there.
bool est3x3(const std::shared_ptr<matrice>& m) { return m && m->NbLignes() == 3 && m->NbColonnes() == 3; }

// Pixel to double, for the arithmetic and for the platform's floating-point coordinates.
double px(cGraphique::Pixel p) { return static_cast<double>(p); }

} // namespace

// ---- binding and view ------------------------------------------------------------------

void cGraphique2D::iGraphique2D(const std::shared_ptr<ElemFin>& elem, std::int64_t mode)
{
    cElFin = elem;
    TypeAff = mode;
    // 40-pixel margins on all four sides, read by initGraph when it sizes the drawable area.
    dXEg = dXEd = dYEh = dYEb = 40;
    Marge = 200;
    // All seven transforms are allocated before initGraph, because MakeProj and Project do nothing
    // unless their matrices are 3x3.
    cTrans = matrice3x3();
    cRotX = matrice3x3();
    cRotY = matrice3x3();
    cRotZ = matrice3x3();
    cEch = matrice3x3();
    cProj = matrice3x3();
    cPint = matrice3x3();
    // Runs before initGraph, which centres and scales on Xmini..Xmaxi and Ymini..Ymaxi.
    if (cElFin)
        cElFin->ScanMinMax();
    initGraph();
}

// Fits the bounding box: each half of the box is measured in whole
// hundredths of a model unit (pixels at 100 per unit, truncated toward zero
// about the centre; an extent of 0 counts as 10 of them), and the smaller of
// the width and height fits wins. The box centre goes to the canvas centre.
void cGraphique2D::initGraph()
{
    // Drawable area: the canvas less both margins and 20 more pixels. A width of 800 gives 800 -
    // 40 - 40 - 20 = 700.
    dXEcran = Width - dXEg - dXEd - 20;
    dYEcran = Height - dYEh - dYEb - 20;
    Marge = 100;
    if (!cElFin)
        return;
    // The origin is zeroed so that the Project call below sees only the projection. The view
    // centre then projects to (0, 0), and XEcran and YEcran become the canvas centre.
    XEcran = 0;
    YEcran = 0;
    const ElemFin& p = *cElFin;
    VueX = (p.Xmaxi + p.Xmini) / 2;
    VueY = (p.Ymini + p.Ymaxi) / 2;
    if (!std::isfinite(VueX))
        VueX = 0;
    if (!std::isfinite(VueY))
        VueY = 0;

    // The trial distances are measured unclamped: they size the fit, they
    // are not drawn.
    auto etendue = [](double mini, double maxi, double centre) {
        // Worked example: with Xmini 0, Xmaxi 3.456 and centre 1.728, the sides truncate to 172
        // and -172, giving a width of 344 hundredths.
        const double d = std::fabs(std::trunc(100 * maxi + -(100 * centre)) - std::trunc(100 * mini + -(100 * centre)));
        // A zero or non-finite extent is replaced by 10, so the scale below never divides by zero.
        return (d == 0 || !std::isfinite(d)) ? 10.0 : d;
    };
    const double dx = etendue(p.Xmini, p.Xmaxi, VueX);
    const double dy = etendue(p.Ymini, p.Ymaxi, VueY);
    // A canvas not yet laid out (or smaller than its margins) fits into one
    // pixel rather than into a negative area.
    const double largeur = static_cast<double>(std::max<Pixel>(dXEcran, 1));
    const double hauteur = static_cast<double>(std::max<Pixel>(dYEcran, 1));
    // Pixels per model unit. With 700 pixels across 344 hundredths, echX = 700 / 344 * 100, about
    // 203.5.
    echX = largeur / dx * 100;
    echY = hauteur / dy * 100;
    // The smaller scale wins so both directions fit. Only echX is passed on, which keeps one scale
    // and the model's aspect ratio.
    if (echX > echY)
        echX = echY;
    // The translation (VueX echX, VueY echX) cancels the scaled view centre, so VueX, VueY maps to
    // (0, 0) before the screen offset is added.
    MakeProj(VueX * echX, echX * VueY, echX);
    Pixel cx = 0, cy = 0;
    Project(cx, cy, VueX, VueY);
    VersPixel(static_cast<double>(Width) / 2 - px(cx), XEcran);
    VersPixel(static_cast<double>(Height) / 2 - px(cy), YEcran);
}

bool cGraphique2D::Event_KeyDown(const std::string& key)
{
    // Held arrows are applied on every key, before the zoom test.
    DeplacerSelonFleches();
    if (key == "+" || key == "-") {
        // The two factors are not inverses: "+" then "-" leaves the scale at 0.99 of its starting
        // value.
        echX = echX * (key == "+" ? 1.1 : 0.9);
        // Rebuilding about the same VueX, VueY keeps the view centre on the same pixel while the
        // scale changes, because w1 = echX VueX - echX VueX = 0.
        MakeProj(echX * VueX, echX * VueY, echX);
    }
    Refresh();
    return true;
}

void cGraphique2D::MakeProj(double a, double b, double c)
{
    // If any of the four matrices is missing, cProj keeps its previous value.
    if (!est3x3(cProj) || !est3x3(cTrans) || !est3x3(cEch) || !est3x3(cPint))
        return;
    // With cProj reset to the identity, cPint becomes the translation alone.
    cProj->Unite();
    MakeTrans(-a, -b, 0);
    cPint->Multiplication(*cProj, *cTrans);
    MakeEch(c, c);
    // cProj = T * S applied to the column (x, y, 1): the scale acts first, then the shift. With c
    // = 2 and a = 10, x = 7 maps to 4.
    cProj->Multiplication(*cPint, *cEch);
}

bool cGraphique2D::Project(Pixel& x, Pixel& y, double mx, double my) const
{
    if (!est3x3(cProj))
        return false;
    const matrice& P = *cProj;
    // Only rows 1 and 2 are used. The affine matrices built here keep row 3 as 0 0 1, so there is
    // no division by w.
    const double w1 = P.GetFast(1, 1) * mx + P.GetFast(1, 2) * my + P.GetFast(1, 3);
    const double w2 = P.GetFast(2, 1) * mx + P.GetFast(2, 2) * my + P.GetFast(2, 3);
    Pixel a = 0, b = 0;
    // y is subtracted because screen y grows downwards while model y grows upwards.
    if (!VersPixel(px(XEcran) + w1, a) || !VersPixel(px(YEcran) - w2, b))
        return false;
    // The outputs are written only after both conversions succeed, so a failure leaves x and y
    // untouched.
    x = a;
    y = b;
    return true;
}

void cGraphique2D::MakeTrans(double tx, double ty, double)
{
    if (!est3x3(cTrans))
        return;
    // The shift sits in the last column because points are column vectors (x, y, 1). The z shift
    // is not used.
    const double v[3][3] = {{1, 0, tx}, {0, 1, ty}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            cTrans->PutFast(i + 1, j + 1, v[i][j]);
}

void cGraphique2D::MakeEch(double sx, double sy)
{
    if (!est3x3(cEch))
        return;
    // Scaling that leaves the homogeneous component at 1.
    const double v[3][3] = {{sx, 0, 0}, {0, sy, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            cEch->PutFast(i + 1, j + 1, v[i][j]);
}

void cGraphique2D::MakeRotZ(double t)
{
    if (!est3x3(cRotZ))
        return;
    const double c = std::cos(t), s = std::sin(t);
    // Counterclockwise rotation by t radians: t = pi/2 sends (1, 0) to (0, 1).
    const double v[3][3] = {{c, -s, 0}, {s, c, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            cRotZ->PutFast(i + 1, j + 1, v[i][j]);
}

// ---- reading the problem -------------------------------------------------------------------

std::int64_t cGraphique2D::Lignes(std::int64_t count, const std::shared_ptr<cArray>& t)
{
    if (!t)
        return 0;
    // Loops run 1..result, so they never pass the table's last row. A count of 12 over 10 rows
    // gives 10; a negative count gives 0.
    return std::clamp<std::int64_t>(count, 0, t->NbLignes());
}

bool cGraphique2D::NumeroDe(const std::shared_ptr<cArray>& t, std::int64_t i, std::int64_t j, std::int64_t& n) const
{
    double v = 0;
    // True only when the cell reads and converts to an integer.
    return Cellule(t, i, j, v) && Numero(v, n);
}

bool cGraphique2D::NoeudU(std::int64_t n, double& x, double& y) const
{
    // Columns 1 and 2 of the user node table are x and y. cElFin is dereferenced unchecked; the
    // public drawers check it before reaching here.
    return Cellule(cElFin->cCORGu, n, 1, x) && Cellule(cElFin->cCORGu, n, 2, y);
}

bool cGraphique2D::Noeud(std::int64_t n, double& x, double& y) const
{
    return Cellule(cElFin->cCORG, n, 1, x) && Cellule(cElFin->cCORG, n, 2, y);
}

std::int64_t cGraphique2D::CoinsParElement() const
{
    const ElemFin& p = *cElFin;
    // An NNEL beyond the connectivity's columns would read outside the rows, so 0 is returned and
    // no element is drawn.
    if (!p.cCONECu || p.NNEL < 1 || p.NNEL > p.cCONECu->NbColonnes())
        return 0;
    return p.NNEL;
}

bool cGraphique2D::Deplacement(std::int64_t n, std::int64_t k, double& d) const
{
    ElemFin& p = *cElFin;
    if (!p.cIVK || !p.cUNO || k < 1 || k > p.NDLN || n < 1)
        return false;
    // Global degree-of-freedom row. Node 3, component 2 with NDLN 2 gives 2 + 2 * 2 = 6.
    const std::int64_t ddl = k + p.NDLN * (n - 1);
    if (!p.cIVK->inside(ddl, 1))
        return false;
    // An entry above 0 must be a row of cUNO. Entries of 0 or below are not checked against cUNO.
    const double e = std::trunc(p.cIVK->GetFast(ddl, 1));
    if (!std::isfinite(e))
        return false;
    // The cap at 9e18 keeps the conversion to int64 within range.
    if (e > 0 && !p.cUNO->inside(static_cast<std::int64_t>(std::min(e, 9.0e18)), 1))
        return false;
    d = p.FindDeplacement(n, k);
    return true;
}

// A plane frame's user node reaches its displacement through its working
// node (hidden column 3 of the nodes); a node that no member uses has none.
bool cGraphique2D::DeplacementU(std::int64_t n, std::int64_t k, double& d) const
{
    ElemFin& p = *cElFin;
    if (!p.cCORGu || !p.cCORGu->inside(n, 1))
        return false;
    std::int64_t w = n;
    // For TypePb 22, column 3 gives the working node. A user node with working node 0 reports a
    // displacement of 0.
    if (p.TypePb == 22) {
        if (!NumeroDe(p.cCORGu, n, 3, w))
            return false;
        if (w == 0) {
            d = 0;
            return true;
        }
    }
    double essai = 0;
    // The trial read on the working node validates the indices. Its value is discarded, and
    // FindDeplacementU supplies the result.
    if (!Deplacement(w, k, essai))
        return false;
    d = p.FindDeplacementU(n, k);
    return true;
}

bool cGraphique2D::NoeudUDeplace(std::int64_t n, double& x, double& y) const
{
    double dx = 0, dy = 0;
    if (!NoeudU(n, x, y) || !DeplacementU(n, 1, dx) || !DeplacementU(n, 2, dy))
        return false;
    // Worked example: x = 2, ampli 100 and dx 0.001 place the node at 2.1.
    x += cElFin->ampli * dx;
    y += cElFin->ampli * dy;
    return true;
}

bool cGraphique2D::ContrainteElem(std::int64_t e, double& v) const
{
    ElemFin& p = *cElFin;
    if (!p.cCONEC || e < 1 || e > p.cCONEC->NbLignes())
        return false;
    // The buffer is grown to 21 entries and zeroed, so an entry that ContElem leaves unwritten
    // reads 0 rather than the previous element's value.
    if (resultats_.size() < 21)
        resultats_.resize(21, 0.0);
    std::fill(resultats_.begin(), resultats_.end(), 0.0);
    p.ContElem(e, resultats_);
    v = resultats_[7];
    return true;
}

// From the support's node toward the other end of the first element that
// uses it; toward the model origin when no element does.
double cGraphique2D::DirectionAppui(std::int64_t n, double x, double y) const
{
    ElemFin& p = *cElFin;
    double ox = 0, oy = 0;
    // FindElement is consulted only when elements are drawable; 0 means no element uses the node.
    const std::int64_t e = CoinsParElement() > 0 ? p.FindElement(n) : 0;
    std::int64_t autre = 0;
    if (e > 0 && NumeroDe(p.cCONECu, e, 1, autre)) {
        // If column 1 is the node itself, the other end is taken from column 2.
        if (autre == n && !NumeroDe(p.cCONECu, e, 2, autre))
            autre = 0;
        // An unreadable other end falls back to the model origin.
        if (!NoeudU(autre, ox, oy))
            ox = oy = 0;
    }
    // The angle of the vector from the support's node to the other point, computed by
    // Module1::angle.
    return Module1::angle(ox - x, oy - y);
}

// ---- symbols at nodes -------------------------------------------------------------------------

void cGraphique2D::DrawReact(GraphicsContext& g, double x, double y, std::int64_t c1, std::int64_t c2, std::int64_t c3,
                             double a)
{
    Pixel X = 0, Y = 0;
    if (!cElFin || !Project(X, Y, x, y) || !InAffichage(X, Y))
        return;
    // Only a flag of exactly 1 blocks; any other value is free.
    const bool bx = c1 == 1, by = c2 == 1, br = c3 == 1;
    // Roller symbols: blocked x is drawn at angle pi, blocked y at pi/2.
    auto rouleaux = [&] {
        if (bx)
            DrawAppui(g, X, Y, kPi);
        if (by)
            DrawAppui(g, X, Y, kDemiPi);
    };
    switch (cElFin->TypePb) {
    case 12:
        // For TypePb 12, both directions blocked draw a pin; otherwise one roller per blocked
        // direction.
        if (bx && by)
            DrawRotule(g, X, Y);
        else
            rouleaux();
        break;
    case 22:
        // For TypePb 22, all three blocked draw DrawMasse turned by a, and two blocked draw a pin.
        // Otherwise rollers are drawn, plus the rotation symbol at pi/4 when rotation is blocked.
        if (bx && by && br)
            DrawMasse(g, X, Y, a);
        else if (bx && by)
            DrawRotule(g, X, Y);
        else {
            rouleaux();
            if (br)
                DrawRrot(g, X, Y, kQuartPi);
        }
        break;
    case 31:
    case 32:
    case 52:
        // For TypePb 31, 32 and 52, both blocked draw DrawMasse unturned; otherwise rollers.
        if (bx && by)
            DrawMasse(g, X, Y, 0);
        else
            rouleaux();
        break;
    default: break; // not a plane problem: no symbol
    }
}

void cGraphique2D::DrawFext(GraphicsContext& g, double x, double y, double Fx, double Fy, double M)
{
    Pixel X = 0, Y = 0;
    if (!cElFin || !Project(X, Y, x, y) || !InAffichage(X, Y))
        return;
    // The arrow is 100 pixels long whatever the force: it shows the
    // direction, not the magnitude.
    const double n = std::hypot(Fx, Fy);
    // Below 0.01 no arrow is drawn, which also avoids dividing by a tiny norm.
    if (n > 0.01) {
        Pixel ex = 0, ey = 0;
        // 100 / echX model units project to 100 pixels. For Fx = 3 and Fy = 4 (n = 5), the tip
        // lies 60 pixels right and 80 up.
        if (Project(ex, ey, x + 100 * (Fx / n) / echX, y + 100 * (Fy / n) / echX))
            DrawCom(g, X, Y, ex, ey);
    }
    // The moment symbol is drawn only when M is not close to 0.
    if (!Module1::isDbleProche(M, 0))
        DrawMom(g, X, Y, M, 0);
}

void cGraphique2D::DrawRepere(GraphicsContext& g)
{
    // A solid of revolution labels its axes R and Z instead of X and Y.
    const bool revolution = cElFin && cElFin->TypePb == 52;
    g.setColour(BlackColor());
    g.setPenWidth(1);
    const Pixel x0 = 10;
    // The sketch origin sits 20 pixels above the bottom edge, with 90-pixel arrows.
    const Pixel y0 = Height - 20;
    DrawFleche(g, x0, y0, x0 + 90, y0);
    g.setColour(blueColor());
    g.drawText(revolution ? "R" : "X", px(x0 + 95), px(y0 + 5), 0);
    g.setColour(BlackColor());
    DrawFleche(g, x0, y0, x0, y0 - 90);
    g.setColour(blueColor());
    if (revolution)
        g.drawText("Z", px(x0 + 10), px(y0 - 95), 0);
    else
        g.drawText("Y", px(x0 + 5), px(y0 - 95), 0);
    // Black and a 1-pixel pen are restored for whatever is drawn next.
    g.setColour(BlackColor());
    g.setPenWidth(1);
}

void cGraphique2D::DrawAxePiece(GraphicsContext& g)
{
    if (!cElFin)
        return;
    Pixel x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Both ends of the axis must be visible, otherwise nothing is drawn.
    if (!Project(x1, y1, 0, cElFin->Ymini) || !InAffichage(x1, y1))
        return;
    if (!Project(x2, y2, 0, cElFin->Ymaxi) || !InAffichage(x2, y2))
        return;
    DrawMixteFin(g, x1, y1, x2, y2);
}

// ---- distributed loads ------------------------------------------------------------------------

// Eleven arrows of 100 pixels along the load, tails at the ends and tenths
// of the member's projected chord. A load of no magnitude has no direction
// and draws nothing.
void cGraphique2D::DrawFrep(GraphicsContext& g, std::int64_t e, double qx, double qy)
{
    if (!cElFin)
        return;
    const double Q = std::hypot(qx, qy);
    // !(Q > 0) also rejects NaN.
    if (!(Q > 0) || !std::isfinite(Q))
        return;
    std::int64_t n1 = 0, n2 = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!NumeroDe(cElFin->cCONECu, e, 1, n1) || !NumeroDe(cElFin->cCONECu, e, 2, n2))
        return;
    if (!NoeudU(n1, x1, y1) || !NoeudU(n2, x2, y2))
        return;
    Pixel p1x = 0, p1y = 0, p2x = 0, p2y = 0, tx = 0, ty = 0;
    if (!Project(p1x, p1y, x1, y1) || !Project(p2x, p2y, x2, y2))
        return;
    if (!InAffichage(p1x, p1y) || !InAffichage(p2x, p2y))
        return;
    // The arrow offset is projected once, at the first end. The projection is linear, so the same
    // pixel offset serves every base.
    if (!Project(tx, ty, x1 + 100 * (qx / Q) / echX, y1 + 100 * (qy / Q) / echX))
        return;
    const Pixel dx = tx - p1x, dy = ty - p1y;
    // W = 0..10 gives 11 bases, with W = 5 at the chord's midpoint. Integer-valued doubles step
    // exactly.
    for (double W = 0; W <= 10; W += 1) {
        const auto bx = static_cast<Pixel>(px(p1x) + W * px(p2x - p1x) / 10);
        const auto by = static_cast<Pixel>(px(p1y) + W * px(p2y - p1y) / 10);
        DrawComRep(g, bx, by, bx + dx, by + dy);
    }
}

// The same arrows at the eleven displaced working nodes of a split member:
// the first nodes of its sub-elements f .. f+9, then the second node of the
// last. An arrow whose base is not visible is left out; a member that the
// last solve did not split (f below 1) draws nothing.
void cGraphique2D::DrawFrepRes(GraphicsContext& g, std::int64_t f, double qx, double qy)
{
    if (!cElFin || f < 1)
        return;
    const double Q = std::hypot(qx, qy);
    if (!(Q > 0) || !std::isfinite(Q))
        return;
    Pixel ox = 0, oy = 0, tx = 0, ty = 0;
    // Projecting the origin and the offset point and subtracting cancels the translation, leaving
    // a pure pixel offset.
    if (!Project(ox, oy, 0, 0) || !Project(tx, ty, 100 * (qx / Q) / echX, 100 * (qy / Q) / echX))
        return;
    const Pixel dx = tx - ox, dy = ty - oy;
    // Column 1 of sub-elements f..f+9 plus column 2 of f+9 gives 11 nodes. Any unreadable
    // connectivity cell drops the whole load.
    std::int64_t noeuds[11] = {};
    for (int i = 0; i < 10; ++i)
        if (!NumeroDe(cElFin->cCONEC, f + i, 1, noeuds[i]))
            return;
    if (!NumeroDe(cElFin->cCONEC, f + 9, 2, noeuds[10]))
        return;
    const double ampli = cElFin->ampli;
    for (std::int64_t n : noeuds) {
        double x = 0, y = 0, u = 0, w = 0;
        // A node whose position or displacement cannot be read is skipped alone.
        if (!Noeud(n, x, y) || !Deplacement(n, 1, u) || !Deplacement(n, 2, w))
            continue;
        Pixel bx = 0, by = 0;
        if (!Project(bx, by, x + ampli * u, y + ampli * w) || !InAffichage(bx, by))
            continue;
        DrawComRep(g, bx, by, bx + dx, by + dy);
    }
}

// ---- elements ------------------------------------------------------------------------------------

void cGraphique2D::DrawElemDon(GraphicsContext& g, std::int64_t e, std::int64_t numbered, bool grey)
{
    if (!cElFin)
        return;
    const std::int64_t nnel = CoinsParElement();
    if (nnel == 0)
        return;
    std::vector<PointF> chemin;
    double sx = 0, sy = 0;
    std::int64_t caches = 0;
    for (std::int64_t i = 1; i <= nnel; ++i) {
        std::int64_t n = 0;
        double x = 0, y = 0;
        Pixel X = 0, Y = 0;
        // Any unreadable corner abandons the whole element.
        if (!NumeroDe(cElFin->cCONECu, e, i, n) || !NoeudU(n, x, y) || !Project(X, Y, x, y))
            return;
        // Hidden corners stay in the path, so a partly visible element still draws. Only an
        // element with every corner hidden is skipped.
        if (!InAffichage(X, Y))
            ++caches;
        chemin.push_back({px(X), px(Y)});
        sx += px(X);
        sy += px(Y);
    }
    if (caches == nnel)
        return;
    if (!grey) {
        // Two-node elements are lines and are not filled.
        if (nnel != 2) {
            g.setColour(graycolor());
            g.fillPath(chemin);
        }
        g.setColour(BlackColor());
    } else {
        g.setColour(graycolor());
    }
    g.drawPath(chemin, true);
    if (numbered == 1) {
        g.setColour(blueColor());
        const auto n = static_cast<double>(nnel);
        // The number is placed at the mean of the corner pixels, one pixel up.
        DrawNum(g, static_cast<Pixel>(sx / n), static_cast<Pixel>(sy / n) - 1, e);
    }
}

void cGraphique2D::DrawElemRes(GraphicsContext& g, std::int64_t e)
{
    if (!cElFin)
        return;
    const std::int64_t nnel = CoinsParElement();
    if (nnel == 0)
        return;
    const double ampli = cElFin->ampli;
    std::vector<PointF> chemin;
    double sx = 0, sy = 0;
    std::int64_t caches = 0;
    for (std::int64_t i = 1; i <= nnel; ++i) {
        std::int64_t n = 0;
        double x = 0, y = 0, u = 0, w = 0;
        Pixel X = 0, Y = 0;
        if (!NumeroDe(cElFin->cCONECu, e, i, n) || !NoeudU(n, x, y))
            return;
        if (!Deplacement(n, 1, u) || !Deplacement(n, 2, w))
            return;
        if (!Project(X, Y, x + ampli * u, y + ampli * w))
            return;
        if (!InAffichage(X, Y))
            ++caches;
        chemin.push_back({px(X), px(Y)});
        sx += px(X);
        sy += px(Y);
    }
    if (caches == nnel)
        return;
    double v = 0;
    // An element whose stress cannot be read is not drawn.
    if (!ContrainteElem(e, v))
        return;
    SelectCouleur(g, v);
    // Only elements with more than two nodes are filled.
    if (nnel > 2)
        g.fillPath(chemin);
    g.drawPath(chemin, true);
    const auto n = static_cast<double>(nnel);
    const auto cx = static_cast<Pixel>(sx / n);
    const auto cy = static_cast<Pixel>(sy / n);
    if (cElFin->PrefAffNumElem == 1) {
        g.setColour(BlackColor());
        // The number is drawn 10 pixels above the centre and the stress at the centre itself.
        DrawNum(g, cx, cy - 10, e);
    }
    if (cElFin->PrefAffContrainte == 1) {
        g.setColour(redcolor());
        DrawDble(g, cx, cy, v);
    }
}

// A member stands for one working element (link above 0) or for ten
// sub-elements (link: minus the first). Each sub-element takes the colour
// of its own stress; the fifth carries the member's number and its largest
// stress over the ten. A member without working elements (added since the
// last solve) is left out.
void cGraphique2D::DrawElemPoutreU(GraphicsContext& g, std::int64_t a)
{
    if (!cElFin)
        return;
    std::int64_t lien = 0;
    // Column 8 links the user member to its working elements. A value of 0 or an unreadable cell
    // draws nothing.
    if (NumeroDe(cElFin->cCONECu, a, 8, lien)) {
        double v = 0;
        if (lien > 0) {
            if (ContrainteElem(lien, v))
                DrawElemPoutre(g, lien, a, v);
        } else if (lien < 0) {
            const std::int64_t f = -lien;
            for (std::int64_t c = f; c <= f + 9; ++c) {
                if (!ContrainteElem(c, v))
                    continue;
                // Only the fifth sub-element (c = f + 4) is labelled. Its label value is entry 7
                // of ContElemU for user member a, while its colour stays its own stress.
                if (c == f + 4) {
                    if (resultats_.size() < 21)
                        resultats_.resize(21, 0.0);
                    cElFin->ContElemU(a, resultats_);
                    DrawElemPoutre(g, c, a, v, resultats_[7]);
                } else {
                    // n = 0 suppresses both labels for the other nine sub-elements.
                    DrawElemPoutre(g, c, 0, v);
                }
            }
        }
    }
    g.setColour(BlackColor());
}

void cGraphique2D::DrawElemPoutre(GraphicsContext& g, std::int64_t c, std::int64_t n, double v)
{
    // The label shows the same value that sets the colour.
    DrawElemPoutre(g, c, n, v, v);
}

// The curve through the displaced ends P1, P2 (s from 0 to L, the deformed
// chord) leaving P1 along T1 and reaching P2 along T2, each the undeformed
// chord turned by the amplified end rotation and divided by L:
//   P(s) = a0 + a1 s + a2 s^2 + a3 s^3, a0 = P1, a1 = T1,
//   a2 = (3 P2 - 3 P1 - 2 T1 L - T2 L) / L^2, a3 = ((T2 - T1) - 2 a2 L) / (3 L^2).
// A deformed chord of no length has no tangent and draws nothing.
void cGraphique2D::DrawElemPoutre(GraphicsContext& g, std::int64_t c, std::int64_t n, double v, double etiquette)
{
    if (!cElFin)
        return;
    ElemFin& p = *cElFin;
    std::int64_t N[2] = {};
    double x[2], y[2], P[2][2], th[2];
    Pixel pxl[2][2];
    std::int64_t caches = 0;
    for (int k = 0; k < 2; ++k) {
        double u = 0, w = 0, r = 0;
        if (!NumeroDe(p.cCONEC, c, k + 1, N[k]) || !Noeud(N[k], x[k], y[k]))
            return;
        // Component 3 is the end rotation.
        if (!Deplacement(N[k], 1, u) || !Deplacement(N[k], 2, w) || !Deplacement(N[k], 3, r))
            return;
        P[k][0] = x[k] + p.ampli * u;
        P[k][1] = y[k] + p.ampli * w;
        th[k] = p.ampli * r;
        if (!Project(pxl[k][0], pxl[k][1], P[k][0], P[k][1]))
            return;
        if (!InAffichage(pxl[k][0], pxl[k][1]))
            ++caches;
    }
    // Skipped only when both ends are hidden.
    if (caches == 2)
        return;
    const double L = std::sqrt((P[1][0] - P[0][0]) * (P[1][0] - P[0][0]) + (P[1][1] - P[0][1]) * (P[1][1] - P[0][1]));
    if (!(L > 0) || !std::isfinite(L))
        return;
    SelectCouleur(g, v);

    matrice corde, tournee;
    corde.imatrice(3, 1);
    tournee.imatrice(3, 1);
    // The undeformed chord as the homogeneous column (dx, dy, 1).
    corde.Put(1, 1, x[1] - x[0]);
    corde.Put(2, 1, y[1] - y[0]);
    corde.Put(3, 1, 1);
    double T[2][2];
    for (int k = 0; k < 2; ++k) {
        MakeRotZ(th[k]);
        // Multiplication returns nonzero on failure, and the curve is then abandoned.
        if (!est3x3(cRotZ) || tournee.Multiplication(*cRotZ, corde) != 0)
            return;
        const double r3 = tournee.Get(3, 1);
        // Dividing by the third component (1 after a rotation) and by the deformed length makes
        // each |T| the undeformed length over L, close to 1.
        T[k][0] = tournee.Get(1, 1) / r3 / L;
        T[k][1] = tournee.Get(2, 1) / r3 / L;
    }
    double a0[2], a1[2], a2[2], a3[2];
    for (int j = 0; j < 2; ++j) {
        a0[j] = P[0][j];
        a1[j] = T[0][j];
        // These coefficients give P(L) = P2 and P'(L) = T2. For an unrotated chord whose length
        // does not change, T1 = T2 = (P2 - P1) / L, so a2 = a3 = 0 and the curve is a straight
        // line.
        a2[j] = (3 * P[1][j] - 3 * P[0][j] - 2 * T[0][j] * L - T[1][j] * L) / (L * L);
        a3[j] = ((T[1][j] - T[0][j]) - 2 * a2[j] * L) / (3 * L * L);
    }
    Pixel prevX = pxl[0][0], prevY = pxl[0][1];
    // Ten segments at s = L/10 .. L, so the last point lands on P2 up to rounding.
    double s = L / 10;
    for (int i = 1; i <= 10; ++i) {
        Pixel qx = 0, qy = 0;
        const double cx = a3[0] * s * s * s + a2[0] * s * s + a1[0] * s + a0[0];
        const double cy = a3[1] * s * s * s + a2[1] * s * s + a1[1] * s + a0[1];
        // The polyline stops at the first point that cannot be projected.
        if (!Project(qx, qy, cx, cy))
            break;
        g.drawLine(px(prevX), px(prevY), px(qx), px(qy));
        prevX = qx;
        prevY = qy;
        s += L / 10;
    }
    g.setColour(BlackColor());
    if (n != 0) {
        // Labels go 10 pixels right of and above the chord's midpoint pixel.
        const auto mx = static_cast<Pixel>(px(pxl[0][0] + pxl[1][0]) / 2 + 10);
        const auto my = static_cast<Pixel>(px(pxl[0][1] + pxl[1][1]) / 2 - 10);
        if (p.PrefAffNumElem == 1)
            DrawNum(g, mx, my, n);
        if (p.PrefAffContrainte == 1) {
            g.setColour(redcolor());
            DrawDble(g, mx, my, etiquette);
        }
    }
}

// ---- whole drawings -------------------------------------------------------------------------------

void cGraphique2D::DrawAppuisEtCharges(GraphicsContext& g, bool displaced)
{
    ElemFin& p = *cElFin;
    auto position = [&](std::int64_t n, double& x, double& y) {
        // Both drawings share this loop; only the node position changes.
        return displaced ? NoeudUDeplace(n, x, y) : NoeudU(n, x, y);
    };
    if (p.PrefAffReac == 1) {
        for (std::int64_t r = 1; r <= Lignes(p.NREACu, p.cREACu); ++r) {
            std::int64_t n = 0, c1 = 0, c2 = 0, c3 = 0;
            double xu = 0, yu = 0, x = 0, y = 0;
            // The support's direction uses the undeformed coordinates even when the symbol sits at
            // the displaced place.
            if (!NumeroDe(p.cREACu, r, 1, n) || !NoeudU(n, xu, yu) || !position(n, x, y))
                continue;
            if (!NumeroDe(p.cREACu, r, 2, c1) || !NumeroDe(p.cREACu, r, 3, c2))
                continue;
            // The rotation flag in column 4 is read only with 3 degrees of freedom per node;
            // otherwise c3 stays 0.
            if (p.NDLN == 3 && !NumeroDe(p.cREACu, r, 4, c3))
                continue;
            DrawReact(g, x, y, c1, c2, c3, DirectionAppui(n, xu, yu));
        }
    }
    if (p.PrefAffFext != 1)
        return;
    for (std::int64_t r = 1; r <= Lignes(p.NFEXTu, p.cFEXTu); ++r) {
        std::int64_t n = 0;
        double x = 0, y = 0, fx = 0, fy = 0, m = 0;
        if (!NumeroDe(p.cFEXTu, r, 1, n) || !position(n, x, y))
            continue;
        if (!Cellule(p.cFEXTu, r, 2, fx) || !Cellule(p.cFEXTu, r, 3, fy))
            continue;
        // The moment in column 4 is read only with 3 degrees of freedom per node; otherwise M is
        // 0.
        if (p.NDLN == 3 && !Cellule(p.cFEXTu, r, 4, m))
            continue;
        DrawFext(g, x, y, fx, fy, m);
    }
    for (std::int64_t r = 1; r <= Lignes(p.NFREPu, p.cFREPu); ++r) {
        std::int64_t e = 0;
        double qx = 0, qy = 0;
        if (!NumeroDe(p.cFREPu, r, 1, e) || !Cellule(p.cFREPu, r, 2, qx) || !Cellule(p.cFREPu, r, 3, qy))
            continue;
        if (!displaced) {
            DrawFrep(g, e, qx, qy);
        } else {
            // A split member's link is -f, giving f. A single working element has a positive link,
            // so -lien is below 1 and DrawFrepRes draws nothing.
            std::int64_t lien = 0;
            if (NumeroDe(p.cCONECu, e, 8, lien))
                DrawFrepRes(g, -lien, qx, qy);
        }
    }
}

void cGraphique2D::DrawGraphDonnee(GraphicsContext& g)
{
    if (!cElFin)
        return;
    ElemFin& p = *cElFin;
    g.setColour(BlackColor());
    // Elements are painted first, so the nodes and symbols land on top of them.
    for (std::int64_t e = 1; e <= Lignes(p.NELTu, p.cCONECu); ++e)
        DrawElemDon(g, e, p.PrefAffNumElem, false);
    DrawNoeudsEtSymboles(g, false);
}

bool cGraphique2D::ResultatsValides() const
{
    // Requires the computed flag plus all four working tables that the result drawing reads.
    return cElFin && cElFin->bCalcul && cElFin->cIVK && cElFin->cUNO && cElFin->cCORG && cElFin->cCONEC;
}

void cGraphique2D::DrawGraphResult(GraphicsContext& g)
{
    if (!ResultatsValides()) {
        DrawGraphDonnee(g);
        return;
    }
    ElemFin& p = *cElFin;
    // When contrainte5 is 1, contrainte4 becomes the largest stress. A non-finite maximum keeps
    // the previous value.
    if (p.contrainte5 == 1) {
        const double top = p.ContrainteMax();
        if (std::isfinite(top))
            p.contrainte4 = top;
    }
    const std::int64_t nelt = Lignes(p.NELTu, p.cCONECu);
    const std::int64_t nnt = Lignes(p.NNTu, p.cCORGu);
    // The grey undeformed copy is painted first, under the displaced structure.
    if (p.PrefAffResinit == 1) {
        for (std::int64_t e = 1; e <= nelt; ++e)
            DrawElemDon(g, e, 0, true);
        g.setColour(graycolor());
        for (std::int64_t n = 1; n <= nnt; ++n) {
            double x = 0, y = 0;
            Pixel X = 0, Y = 0;
            if (NoeudU(n, x, y) && Project(X, Y, x, y) && InAffichage(X, Y))
                DrawPoint(g, X, Y);
        }
    }
    for (std::int64_t e = 1; e <= nelt; ++e) {
        // TypePb 22 draws members as deformed curves; other types draw displaced polygons.
        if (p.TypePb == 22)
            DrawElemPoutreU(g, e);
        else
            DrawElemRes(g, e);
    }
    DrawNoeudsEtSymboles(g, true);
}

void cGraphique2D::DrawNoeudsEtSymboles(GraphicsContext& g, bool deplaces)
{
    ElemFin& p = *cElFin;
    g.setColour(blueColor());
    for (std::int64_t n = 1; n <= Lignes(p.NNTu, p.cCORGu); ++n) {
        double x = 0, y = 0;
        Pixel X = 0, Y = 0;
        const bool place = deplaces ? NoeudUDeplace(n, x, y) : NoeudU(n, x, y);
        if (!place || !Project(X, Y, x, y) || !InAffichage(X, Y))
            continue;
        DrawPoint(g, X, Y);
        // Node numbers go 4 pixels right of the point and 1 up.
        if (p.PrefAffNumNoeud == 1)
            DrawNum(g, X + 4, Y - 1, n);
    }
    g.setColour(BlackColor());
    DrawAppuisEtCharges(g, deplaces);
    // The model-x = 0 axis is drawn only for TypePb 52.
    if (p.TypePb == 52)
        DrawAxePiece(g);
    // The axes sketch is drawn last, over everything else.
    DrawRepere(g);
}
