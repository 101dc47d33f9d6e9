#include "ui/drawing/cGraphique3D.h"

#include "common/Module1.h"
#include "elements/DecoupePoutre.h"
#include "elements/Poutre3D.h"
#include "model/ElemFin.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <cmath>
#include <string>

using platform::GraphicsContext;
using platform::PointF;

namespace {

// pi as the drawings write it.
constexpr double kPi = 3.141592654;
// The smallest moment drawn, and the smallest force norm given an arrow.
constexpr double kMomentMin = 0.00001;
constexpr double kForceMin = 0.01;
// Problem types served by the space view.
constexpr std::int64_t kTreillis = 13;
constexpr std::int64_t kPortique = 23;
constexpr std::int64_t kPlaque = 41;
// A plate rectangle's corners are stored (x1, y1), (x1, y2), (x2, y1),
// (x2, y2): columns 1, 2, 4, 3 trace its perimeter.
constexpr std::int64_t kOrdrePlaque[4] = {1, 2, 4, 3};

using Segment = cGraphique3D::Segment;

// Pin: the cup, its stem and the hatched ground below the node.
constexpr Segment kRotule[] = {
    {0, -5, 0, -10},     {-2, -5, 2, -5},     {-2, -5, -5, -2},  {2, -5, 5, -2},   {-5, 0, -5, -2},   {5, 0, 5, -2},
    {-10, -10, 10, -10}, {-5, -10, -10, -15}, {0, -10, -5, -15}, {5, -10, 0, -15}, {10, -10, 5, -15}, {10, -14, 9, -15},
};

// Clamp: a stem on hatched ground.
constexpr Segment kMasse[] = {
    {0, -3, 0, -9},  {-10, -9, 10, -9}, {-10, -14, -5, -9}, {-5, -14, 0, -9},
    {0, -14, 5, -9}, {5, -14, 10, -9},  {9, -14, 10, -13},
};

// Roller: a V on a plate, three octagonal rollers, hatched ground.
constexpr Segment kAppui[] = {
    {0, -4, 5, -9},      {0, -4, -5, -9},    {-10, -9, 10, -9},   {-9, -10, -7, -10},  {-7, -10, -5, -12},
    {-5, -12, -5, -14},  {-5, -14, -7, -16}, {-7, -16, -9, -16},  {-9, -16, -11, -14}, {-11, -14, -11, -12},
    {-11, -12, -9, -10}, {-1, -10, 1, -10},  {1, -10, 3, -12},    {3, -12, 3, -14},    {3, -14, 1, -16},
    {1, -16, -1, -16},   {-1, -16, -3, -14}, {-3, -14, -3, -12},  {-3, -12, -1, -10},  {7, -10, 9, -10},
    {9, -10, 11, -12},   {11, -12, 11, -14}, {11, -14, 9, -16},   {9, -16, 7, -16},    {7, -16, 5, -14},
    {5, -14, 5, -12},    {5, -12, 7, -10},   {-10, -17, 10, -17}, {-10, -22, -5, -17}, {-5, -22, 0, -17},
    {0, -22, 5, -17},    {5, -22, 10, -17},  {9, -22, 10, -21},
};

// Blocked rotation: a stub along the axis (p) with a small box on it.
constexpr Segment kRrot[] = {
    {3, 0, 20, 0}, {7, -4, 7, 4}, {7, 4, 16, 4}, {16, 4, 16, -4}, {16, -4, 7, -4},
};

template <std::size_t N>
constexpr std::size_t taille(const Segment (&)[N])
{
    return N;
}

// A 4 x 4 matrix, created when missing, every coefficient 0.
void quatreQuatre(std::shared_ptr<matrice>& m)
{
    m = std::make_shared<matrice>();
    m->imatrice(4, 4);
}

} // namespace

cGraphique3D::cGraphique3D() = default;
cGraphique3D::~cGraphique3D() = default;

// ---- set-up and fit ---------------------------------------------------------------

void cGraphique3D::iGraphique3D(const std::shared_ptr<ElemFin>& problem, std::int64_t mode)
{
    cElFin = problem;
    TypeAff = mode;
    dXEg = dXEd = dYEh = dYEb = 40;
    Marge = 200;
    for (auto* m : {&cTrans, &cRotX, &cRotY, &cRotZ, &cRotG, &cEch, &cProj, &cPint, &cPers})
        quatreQuatre(*m);
    if (cElFin)
        cElFin->ScanMinMax();
    initGraph();
}

void cGraphique3D::initGraph()
{
    if (!cElFin || !cProj)
        return;
    const ElemFin& p = *cElFin;
    dXEcran = Width - dXEg - dXEd - 20;
    dYEcran = Height - dYEh - dYEb - 20;
    XEcran = 0;
    YEcran = 0;
    ROTX = kRotXDefaut;
    ROTY = kRotYDefaut;
    ROTZ = 0;
    VueX = (p.Xmini + p.Xmaxi) / 2;
    VueY = (p.Ymini + p.Ymaxi) / 2;
    if (!std::isfinite(VueX))
        VueX = 0;
    if (!std::isfinite(VueY))
        VueY = 0;
    const double dx = p.Xmaxi - p.Xmini, dy = p.Ymaxi - p.Ymini, dz = p.Zmaxi - p.Zmini;
    VueZ = 1000 * std::sqrt((dx * dx + dy * dy) + dz * dz);
    // A box without extent (one node, or every node at one point) has no
    // diagonal: the perspective distance is then taken from the box's
    // distance to the origin, so the point itself stays well in front of
    // the eye after the fit.
    if (!(VueZ > 0)) {
        double loin = 1;
        for (double c : {p.Xmini, p.Ymini, p.Zmini, p.Xmaxi, p.Ymaxi, p.Zmaxi})
            if (std::isfinite(c) && std::fabs(c) > loin)
                loin = std::fabs(c);
        VueZ = 1000 * loin;
    }
    // The perspective divides by w = 1 - scale z / VueZ, z measured from the
    // model's plane z = 0: a small box far from that plane would lie behind
    // the eye and vanish. Its farthest z is kept where w >= 1/2, in the
    // trial below and at the fitted scale.
    double zLoin = 0;
    for (double z : {p.Zmini, p.Zmaxi})
        if (std::isfinite(z) && std::fabs(z) > zLoin)
            zLoin = std::fabs(z);
    if (2 * zLoin > VueZ)
        VueZ = 2 * zLoin;

    // Trial projection at scale 1: the box's extents in whole pixels. A
    // canvas too small for its margins still gets a positive scale.
    const double largeur = static_cast<double>(dXEcran > 1 ? dXEcran : 1);
    const double hauteur = static_cast<double>(dYEcran > 1 ? dYEcran : 1);
    echX = EchelleEssai(VueZ, largeur, hauteur);
    if (2 * echX * zLoin > VueZ)
        VueZ = 2 * echX * zLoin;
    // At scale e the drawing's w is 1 - e z / VueZ: the trial's at scale 1
    // with the distance VueZ / e. Unless e is 1 that is not the distance of
    // the trial, and a box far from z = 0 is magnified by another factor
    // than the one it was measured with. The box is measured again with the
    // drawing's perspective, and the distance follows the new scale so that
    // the drawing keeps that perspective: the fitted box is then the second
    // trial's, scaled.
    const double distance = VueZ / echX;
    echX = EchelleEssai(distance, largeur, hauteur);
    VueZ = echX * distance;
    MakeProjStandard();

    Pixel cx = 0, cy = 0;
    Project(cx, cy, (p.Xmini + p.Xmaxi) / 2, (p.Ymini + p.Ymaxi) / 2, (p.Zmini + p.Zmaxi) / 2);
    VersPixel(static_cast<double>(Width) / 2 - static_cast<double>(cx), XEcran);
    VersPixel(static_cast<double>(Height) / 2 - static_cast<double>(cy), YEcran);
}

double cGraphique3D::EchelleEssai(double distance, double largeur, double hauteur)
{
    const ElemFin& p = *cElFin;
    MakeProj(ROTX, ROTY, ROTZ, VueX, VueY, distance, 1);
    const double xs[2] = {p.Xmini, p.Xmaxi}, ys[2] = {p.Ymini, p.Ymaxi}, zs[2] = {p.Zmini, p.Zmaxi};
    bool premier = true;
    Pixel xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (double x : xs)
        for (double y : ys)
            for (double z : zs) {
                Pixel px = 0, py = 0;
                if (!Project(px, py, x, y, z))
                    continue;
                if (premier) {
                    xmin = xmax = px;
                    ymin = ymax = py;
                    premier = false;
                    continue;
                }
                if (px < xmin)
                    xmin = px;
                if (px > xmax)
                    xmax = px;
                if (py < ymin)
                    ymin = py;
                if (py > ymax)
                    ymax = py;
            }
    double extX = static_cast<double>(xmax - xmin);
    double extY = static_cast<double>(ymax - ymin);
    if (Module1::isDbleProche(extX, 0))
        extX = 10;
    if (Module1::isDbleProche(extY, 0))
        extY = 10;
    echY = hauteur / extY;
    const double e = largeur / extX;
    return e > echY ? echY : e;
}

// ---- transforms ---------------------------------------------------------------------

void cGraphique3D::MakeRotX(double a)
{
    matrice& m = *cRotX;
    m.Zero();
    m.Put(1, 1, 1);
    m.Put(2, 2, std::cos(a));
    m.Put(2, 3, -std::sin(a));
    m.Put(3, 2, std::sin(a));
    m.Put(3, 3, std::cos(a));
    m.Put(4, 4, 1);
}

void cGraphique3D::MakeRotY(double a)
{
    matrice& m = *cRotY;
    m.Zero();
    m.Put(1, 1, std::cos(a));
    m.Put(1, 3, std::sin(a));
    m.Put(2, 2, 1);
    m.Put(3, 1, -std::sin(a));
    m.Put(3, 3, std::cos(a));
    m.Put(4, 4, 1);
}

void cGraphique3D::MakeRotZ(double a)
{
    matrice& m = *cRotZ;
    m.Zero();
    m.Put(1, 1, std::cos(a));
    m.Put(1, 2, -std::sin(a));
    m.Put(2, 1, std::sin(a));
    m.Put(2, 2, std::cos(a));
    m.Put(3, 3, 1);
    m.Put(4, 4, 1);
}

void cGraphique3D::MakeTrans(double a, double b, double c)
{
    matrice& m = *cTrans;
    m.Unite();
    m.Put(1, 4, a);
    m.Put(2, 4, b);
    m.Put(3, 4, c);
}

void cGraphique3D::MakeEch(double a, double b, double c)
{
    matrice& m = *cEch;
    m.Zero();
    m.Put(1, 1, a);
    m.Put(2, 2, b);
    m.Put(3, 3, c);
    m.Put(4, 4, 1);
}

void cGraphique3D::MakePers(double d)
{
    matrice& m = *cPers;
    m.Unite();
    m.Put(4, 3, -1 / d);
}

// cProj = RotX(rx) RotY(ry) RotZ(rz) Trans(-tx, -ty, 0) Pers(d) Ech(e, e, e);
// the products alternate between cProj and cPint, never into an operand.
void cGraphique3D::MakeProj(double rx, double ry, double rz, double tx, double ty, double d, double e)
{
    if (!cProj)
        return;
    cProj->Unite();
    MakeRotX(rx);
    cPint->Multiplication(*cProj, *cRotX);
    MakeRotY(ry);
    cProj->Multiplication(*cPint, *cRotY);
    MakeRotZ(rz);
    cPint->Multiplication(*cProj, *cRotZ);
    MakeTrans(-tx, -ty, 0);
    cProj->Multiplication(*cPint, *cTrans);
    MakePers(d);
    cPint->Multiplication(*cProj, *cPers);
    MakeEch(e, e, e);
    cProj->Multiplication(*cPint, *cEch);
}

void cGraphique3D::MakeProjStandard() { MakeProj(ROTX, ROTY, ROTZ, echX * VueX, echX * VueY, VueZ, echX); }

bool cGraphique3D::Project(Pixel& px, Pixel& py, double x, double y, double z) const
{
    if (!cProj || !cProj->inside(4, 4))
        return false;
    const matrice& m = *cProj;
    const double v[4] = {x, y, z, 1};
    double r[4];
    for (int i = 0; i < 4; ++i) {
        double s = 0;
        for (int k = 0; k < 4; ++k)
            s += m.GetFast(i + 1, k + 1) * v[k];
        r[i] = s;
    }
    // w = r[3]: at or behind the eye (or not a number) the point is not drawn.
    if (!(r[3] > 0))
        return false;
    Pixel X = 0, Y = 0;
    if (!VersPixel(static_cast<double>(XEcran) + r[0] / r[3], X)
        || !VersPixel(static_cast<double>(YEcran) - r[1] / r[3], Y))
        return false;
    px = X;
    py = Y;
    return true;
}

// ---- keys -----------------------------------------------------------------------------

bool cGraphique3D::Event_KeyDown(const std::string& key)
{
    DeplacerSelonFleches();
    if (key == "+") {
        echX = echX * 1.1;
        MakeProjStandard();
    }
    if (key == "-") {
        echX = echX * 0.9;
        MakeProjStandard();
    }
    Refresh();
    return true;
}

// ---- table reads ------------------------------------------------------------------------

bool cGraphique3D::Entier(const std::shared_ptr<cArray>& t, std::int64_t i, std::int64_t j, std::int64_t& n) const
{
    double v = 0;
    return Cellule(t, i, j, v) && Numero(v, n);
}

double cGraphique3D::Reel(const std::shared_ptr<cArray>& t, std::int64_t i, std::int64_t j) const
{
    double v = 0;
    return Cellule(t, i, j, v) ? v : 0.0;
}

bool cGraphique3D::PointU(std::int64_t k, double& x, double& y, double& z) const
{
    const ElemFin& p = *cElFin;
    if (k < 1 || k > p.NNTu)
        return false;
    if (!Cellule(p.cCORGu, k, 1, x) || !Cellule(p.cCORGu, k, 2, y))
        return false;
    z = 0;
    if (p.TypePb != kPlaque && !Cellule(p.cCORGu, k, 3, z))
        return false;
    return true;
}

bool cGraphique3D::PointCalcul(std::int64_t k, double& x, double& y, double& z) const
{
    const ElemFin& p = *cElFin;
    if (k < 1 || k > p.NNT)
        return false;
    return Cellule(p.cCORG, k, 1, x) && Cellule(p.cCORG, k, 2, y) && Cellule(p.cCORG, k, 3, z);
}

double cGraphique3D::Deplacement(std::int64_t k, std::int64_t j) const
{
    return DecoupePoutre::DeplacementNoeud(*cElFin, k, j);
}

bool cGraphique3D::PointDeforme(std::int64_t k, double& x, double& y, double& z) const
{
    if (!PointU(k, x, y, z))
        return false;
    ElemFin& p = *cElFin;
    const double a = p.ampli;
    if (p.TypePb == kPlaque) {
        z = a * Deplacement(k, 3);
        return true;
    }
    // A frame's user node reaches its working node through its link; the
    // other types number their working nodes as their user nodes.
    for (int j = 1; j <= 3; ++j) {
        const double d = p.TypePb == kPortique ? p.FindDeplacementU(k, j) : Deplacement(k, j);
        (j == 1 ? x : j == 2 ? y : z) += a * d;
    }
    return true;
}

double cGraphique3D::ContrainteElem(std::int64_t c) const
{
    ElemFin& p = *cElFin;
    if (c < 1 || c > p.NELT)
        return 0;
    std::vector<double> v(21, 0.0);
    p.ContElem(c, v);
    return v.size() > 7 ? v[7] : 0.0;
}

// ---- symbols in the model's planes ---------------------------------------------------

void cGraphique3D::DrawLine3D(GraphicsContext& g, double x1, double y1, double z1, double x2, double y2, double z2)
{
    Pixel a = 0, b = 0, c = 0, d = 0;
    if (!Project(a, b, x1, y1, z1) || !Project(c, d, x2, y2, z2))
        return;
    g.drawLine(static_cast<double>(a), static_cast<double>(b), static_cast<double>(c), static_cast<double>(d));
}

void cGraphique3D::DrawSymbole(GraphicsContext& g, double x, double y, double z, const Segment* s, std::size_t n,
                               Plan plan)
{
    g.setColour(redcolor());
    g.setPenWidth(1);
    const double e = 1 / echX;
    auto point = [&](double p, double q, double& X, double& Y, double& Z) {
        X = x;
        Y = y;
        Z = z;
        switch (plan) {
        case Plan::XY:
            X = x + p * e;
            Y = y + q * e;
            break;
        case Plan::XZ:
            X = x + p * e;
            Z = z + q * e;
            break;
        case Plan::XYTourne:
            X = x - q * e;
            Y = y + p * e;
            break;
        case Plan::YX:
            X = x + q * e;
            Y = y + p * e;
            break;
        case Plan::ZX:
            X = x + q * e;
            Z = z + p * e;
            break;
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        double x1, y1, z1, x2, y2, z2;
        point(s[i].p1, s[i].q1, x1, y1, z1);
        point(s[i].p2, s[i].q2, x2, y2, z2);
        DrawLine3D(g, x1, y1, z1, x2, y2, z2);
    }
    g.setColour(BlackColor());
    g.setPenWidth(1);
}

void cGraphique3D::DrawRotule3D(GraphicsContext& g, double x, double y, double z)
{
    DrawSymbole(g, x, y, z, kRotule, taille(kRotule), Plan::XY);
}

void cGraphique3D::DrawMasse3D(GraphicsContext& g, double x, double y, double z)
{
    DrawSymbole(g, x, y, z, kMasse, taille(kMasse), Plan::XY);
}

void cGraphique3D::DrawAppui3Dx(GraphicsContext& g, double x, double y, double z)
{
    DrawSymbole(g, x, y, z, kAppui, taille(kAppui), Plan::XYTourne);
}

void cGraphique3D::DrawAppui3Dy(GraphicsContext& g, double x, double y, double z)
{
    DrawSymbole(g, x, y, z, kAppui, taille(kAppui), Plan::XY);
}

void cGraphique3D::DrawAppui3Dz(GraphicsContext& g, double x, double y, double z)
{
    DrawSymbole(g, x, y, z, kAppui, taille(kAppui), Plan::XZ);
}

void cGraphique3D::DrawRrot3Dx(GraphicsContext& g, double x, double y, double z)
{
    DrawSymbole(g, x, y, z, kRrot, taille(kRrot), Plan::XY);
}

void cGraphique3D::DrawRrot3Dy(GraphicsContext& g, double x, double y, double z)
{
    DrawSymbole(g, x, y, z, kRrot, taille(kRrot), Plan::YX);
}

void cGraphique3D::DrawRrot3Dz(GraphicsContext& g, double x, double y, double z)
{
    DrawSymbole(g, x, y, z, kRrot, taille(kRrot), Plan::ZX);
}

void cGraphique3D::DrawMomX(GraphicsContext& g, double x, double y, double z, double m)
{
    DrawMomAxe(g, x, y, z, m, 1);
}

void cGraphique3D::DrawMomY(GraphicsContext& g, double x, double y, double z, double m)
{
    DrawMomAxe(g, x, y, z, m, 2);
}

void cGraphique3D::DrawMomZ(GraphicsContext& g, double x, double y, double z, double m)
{
    DrawMomAxe(g, x, y, z, m, 3);
}

// An arc of radius 50 pixels from 45 to 315 degrees in the plane (u, v)
// normal to the axis, open on the +v side, with its head at the end that
// shows the sense of m by the right-hand rule:
//   about x: (u, v) = (y, z), head at the end when m < 0;
//   about y: (u, v) = (x, z), head at the end when m > 0;
//   about z: (u, v) = (y, x), head at the end when m > 0.
void cGraphique3D::DrawMomAxe(GraphicsContext& g, double x, double y, double z, double m, int axe)
{
    if (!(std::fabs(m) >= kMomentMin))
        return;
    g.setPenWidth(2);
    g.setColour(GreenColor());
    const double r = 50 / echX;
    double u0 = y, v0 = z;
    if (axe == 2)
        u0 = x;
    if (axe == 3)
        v0 = x;
    auto projette = [&](double u, double v, Pixel& px, Pixel& py) {
        switch (axe) {
        case 1: return Project(px, py, x, u, v);
        case 2: return Project(px, py, u, y, v);
        default: return Project(px, py, v, u, z);
        }
    };
    auto ligne = [&](bool ok1, Pixel a, Pixel b, bool ok2, Pixel c, Pixel d) {
        if (ok1 && ok2)
            g.drawLine(static_cast<double>(a), static_cast<double>(b), static_cast<double>(c), static_cast<double>(d));
    };
    Pixel debX = 0, debY = 0, finX = 0, finY = 0;
    bool debOk = false, finOk = false;
    for (int a = 45; a <= 315; a += 15) {
        const double t = a * kPi / 180;
        Pixel px = 0, py = 0;
        const bool ok = projette(u0 + r * std::sin(t), v0 + r * std::cos(t), px, py);
        if (a == 45) {
            debX = px;
            debY = py;
            debOk = ok;
        } else {
            ligne(finOk, finX, finY, ok, px, py);
        }
        finX = px;
        finY = py;
        finOk = ok;
    }
    const double s = std::sin(5.4977871445);
    const bool auBout = (axe == 1) ? m < 0 : m > 0;
    Pixel a = 0, b = 0, c = 0, d = 0;
    if (auBout) {
        const bool ok1 = projette(u0 + r * s, v0 + r / 4, a, b);
        const bool ok2 = projette(u0 + r * s - r / 2, v0 + r / 2, c, d);
        ligne(finOk, finX, finY, ok1, a, b);
        ligne(finOk, finX, finY, ok2, c, d);
    } else {
        const bool ok1 = projette(u0 - r * s, v0 + r / 4, a, b);
        const bool ok2 = projette(u0 - r * s + r / 2, v0 + r / 2, c, d);
        ligne(debOk, debX, debY, ok1, a, b);
        ligne(debOk, debX, debY, ok2, c, d);
    }
    g.setColour(BlackColor());
    g.setPenWidth(1);
}

// The marker starts 100 pixels from the left and bottom edges; each arrow is
// the image of 90 pixels along its axis at the model origin, so it turns with
// the view and ignores the pan.
void cGraphique3D::DrawRepere(GraphicsContext& g)
{
    g.setColour(BlackColor());
    g.setPenWidth(1);
    const double e = 1 / echX;
    const Pixel X0 = 100;
    const Pixel Y0 = Height - 100;
    Pixel px0 = 0, py0 = 0;
    if (Project(px0, py0, 0, 0, 0)) {
        const double bouts[3][3] = {{90 * e, 0, 0}, {0, 90 * e, 0}, {0, 0, 90 * e}};
        const char* noms[3] = {"X", "Y", "Z"};
        for (int i = 0; i < 3; ++i) {
            Pixel pxi = 0, pyi = 0;
            if (!Project(pxi, pyi, bouts[i][0], bouts[i][1], bouts[i][2]))
                continue;
            const Pixel tx = X0 + pxi - px0;
            const Pixel ty = Y0 + pyi - py0;
            DrawFleche(g, X0, Y0, tx, ty);
            g.setColour(blueColor());
            g.drawText(noms[i], static_cast<double>(tx + 5), static_cast<double>(ty + 5), 0);
            g.setColour(BlackColor());
        }
    }
    g.setPenWidth(1);
}

// ---- supports and point loads ---------------------------------------------------------

void cGraphique3D::DrawReact(GraphicsContext& g, double x, double y, double z, std::int64_t c1, std::int64_t c2,
                             std::int64_t c3, std::int64_t c4, std::int64_t c5, std::int64_t c6, double)
{
    Pixel px = 0, py = 0;
    if (!Project(px, py, x, y, z) || !InAffichage(px, py))
        return;
    auto translations = [&] {
        if (c1 == 1 && c2 == 1 && c3 == 1) {
            DrawRotule3D(g, x, y, z);
            return;
        }
        if (c1 == 1)
            DrawAppui3Dx(g, x, y, z);
        if (c2 == 1)
            DrawAppui3Dy(g, x, y, z);
        if (c3 == 1)
            DrawAppui3Dz(g, x, y, z);
    };
    switch (cElFin->TypePb) {
    case kTreillis: translations(); break;
    case kPortique:
        if (c1 == 1 && c2 == 1 && c3 == 1 && c4 == 1 && c5 == 1 && c6 == 1) {
            DrawMasse3D(g, x, y, z);
            break;
        }
        translations();
        if (c4 == 1)
            DrawRrot3Dx(g, x, y, z);
        if (c5 == 1)
            DrawRrot3Dy(g, x, y, z);
        if (c6 == 1)
            DrawRrot3Dz(g, x, y, z);
        break;
    case kPlaque:
        if (c3 == 1 && c4 == 1 && c5 == 1) {
            DrawMasse3D(g, x, y, z);
            break;
        }
        if (c4 == 1)
            DrawRrot3Dx(g, x, y, z);
        if (c5 == 1)
            DrawRrot3Dy(g, x, y, z);
        if (c3 == 1)
            DrawAppui3Dz(g, x, y, z);
        break;
    default:
        // Only the space problem types reach this canvas; another draws no
        // support (and nothing in a paint may show a message).
        break;
    }
}

void cGraphique3D::DrawFext(GraphicsContext& g, double x, double y, double z, double f1, double f2, double f3,
                            double f4, double f5, double f6)
{
    Pixel px = 0, py = 0;
    if (!Project(px, py, x, y, z) || !InAffichage(px, py))
        return;
    const double n = std::hypot(f1, f2, f3);
    if (n > kForceMin) {
        const double k = 100 / (n * echX);
        Pixel tx = 0, ty = 0;
        if (Project(tx, ty, x + f1 * k, y + f2 * k, z + f3 * k))
            DrawCom(g, px, py, tx, ty);
    }
    DrawMomX(g, x, y, z, f4);
    DrawMomY(g, x, y, z, f5);
    DrawMomZ(g, x, y, z, f6);
}

// ---- distributed loads --------------------------------------------------------------------

void cGraphique3D::DrawFrep(GraphicsContext& g, std::int64_t e, double qx, double qy, double qz)
{
    const ElemFin& p = *cElFin;
    const double n = std::hypot(qx, qy, qz);
    if (!(n > 0) || !std::isfinite(n))
        return; // a load without direction
    std::int64_t n1 = 0, n2 = 0;
    if (e < 1 || e > p.NELTu || !Entier(p.cCONECu, e, 1, n1) || !Entier(p.cCONECu, e, 2, n2))
        return;
    double x1, y1, z1, x2, y2, z2;
    if (!PointU(n1, x1, y1, z1) || !PointU(n2, x2, y2, z2))
        return;
    if (x1 == x2 && y1 == y2 && z1 == z2)
        return; // a member without length
    const double k = 100 / (n * echX);
    Pixel p1x = 0, p1y = 0, tx = 0, ty = 0, p2x = 0, p2y = 0;
    if (!Project(p1x, p1y, x1, y1, z1) || !InAffichage(p1x, p1y))
        return;
    if (!Project(tx, ty, x1 + qx * k, y1 + qy * k, z1 + qz * k))
        return;
    if (!Project(p2x, p2y, x2, y2, z2) || !InAffichage(p2x, p2y))
        return;
    for (int i = 0; i <= 10; ++i) {
        Pixel ax = 0, ay = 0;
        VersPixel(static_cast<double>(p1x) + i * static_cast<double>(p2x - p1x) / 10, ax);
        VersPixel(static_cast<double>(p1y) + i * static_cast<double>(p2y - p1y) / 10, ay);
        DrawComRep(g, ax, ay, ax + tx - p1x, ay + ty - p1y);
    }
}

void cGraphique3D::DrawFrepRes(GraphicsContext& g, std::int64_t premier, double qx, double qy, double qz)
{
    const ElemFin& p = *cElFin;
    const double n = std::hypot(qx, qy, qz);
    if (!(n > 0) || !std::isfinite(n))
        return;
    const double k = 100 / (n * echX);
    for (int i = 0; i <= 10; ++i) {
        std::int64_t a = 0, b = 0;
        const std::int64_t c = premier + (i < 10 ? i : 9);
        if (!DecoupePoutre::NoeudsElement(p, c, a, b))
            continue;
        const std::int64_t m = i < 10 ? a : b;
        double x, y, z;
        if (!PointCalcul(m, x, y, z))
            continue;
        x += p.ampli * Deplacement(m, 1);
        y += p.ampli * Deplacement(m, 2);
        z += p.ampli * Deplacement(m, 3);
        Pixel px = 0, py = 0, tx = 0, ty = 0;
        if (!Project(px, py, x, y, z) || !InAffichage(px, py))
            continue;
        if (Project(tx, ty, x + qx * k, y + qy * k, z + qz * k))
            DrawComRep(g, px, py, tx, ty);
    }
}

// ---- section orientation marks --------------------------------------------------------------

bool cGraphique3D::CalculRotGPoints(double x1, double y1, double z1, double x2, double y2, double z2)
{
    const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    const double Lxz = std::sqrt(dx * dx + dz * dz);
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    const bool longueur = std::isfinite(L) && !Module1::isDbleProche(L, 0);
    double sb = 0, cb = 1, sa = 0, ca = 1;
    if (longueur) {
        sb = dy / L;
        cb = Lxz / L;
    }
    if (longueur && !Module1::isDbleProche(Lxz, 0)) {
        sa = dz / Lxz;
        ca = dx / Lxz;
    }
    // Turn about y (the member's horizontal direction), then about z (its
    // slope): cRotG = Ry x Rz.
    matrice ry, rz;
    ry.imatrice(4, 4);
    rz.imatrice(4, 4);
    ry.Put(1, 1, ca);
    ry.Put(1, 3, -sa);
    ry.Put(2, 2, 1);
    ry.Put(3, 1, sa);
    ry.Put(3, 3, ca);
    rz.Put(1, 1, cb);
    rz.Put(1, 2, -sb);
    rz.Put(2, 1, sb);
    rz.Put(2, 2, cb);
    rz.Put(3, 3, 1);
    if (!cRotG || cRotG->NbLignes() != 4 || cRotG->NbColonnes() != 4)
        quatreQuatre(cRotG);
    cRotG->Multiplication(ry, rz);
    return longueur;
}

bool cGraphique3D::CalculRotGu(std::int64_t e)
{
    const ElemFin& p = *cElFin;
    std::int64_t k1 = 0, k2 = 0;
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    if (e < 1 || e > p.NELTu || !Entier(p.cCONECu, e, 1, k1) || !Entier(p.cCONECu, e, 2, k2) || !PointU(k1, x1, y1, z1)
        || !PointU(k2, x2, y2, z2)) {
        CalculRotGPoints(0, 0, 0, 0, 0, 0);
        return false;
    }
    return CalculRotGPoints(x1, y1, z1, x2, y2, z2);
}

bool cGraphique3D::CalculRotG(std::int64_t e)
{
    std::int64_t k1 = 0, k2 = 0;
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    if (!DecoupePoutre::NoeudsElement(*cElFin, e, k1, k2) || !PointCalcul(k1, x1, y1, z1)
        || !PointCalcul(k2, x2, y2, z2)) {
        CalculRotGPoints(0, 0, 0, 0, 0, 0);
        return false;
    }
    return CalculRotGPoints(x1, y1, z1, x2, y2, z2);
}

void cGraphique3D::DrawSectionU(GraphicsContext& g, std::int64_t e, Pixel x, Pixel y)
{
    DrawSectionDe(g, CalculRotGu(e), x, y);
}

void cGraphique3D::DrawSection(GraphicsContext& g, std::int64_t e, Pixel x, Pixel y)
{
    DrawSectionDe(g, CalculRotG(e), x, y);
}

// The view of a small I section (web along the section's y, flanges along
// its z) placed at the model origin and moved to pixel (x, y), sized so that
// its half web and half flange measure about 10 pixels together (a^2 + b^2 =
// 100) whatever the zoom and the angles.
void cGraphique3D::DrawSectionDe(GraphicsContext& g, bool frame, Pixel x, Pixel y)
{
    if (!frame)
        return; // a member without length has no section direction
    const matrice& R = *cRotG;
    auto section = [&](double v, double w, Pixel& X, Pixel& Y) {
        return Project(X, Y, R.Get(1, 2) * v + R.Get(1, 3) * w, R.Get(2, 2) * v + R.Get(2, 3) * w,
                       R.Get(3, 2) * v + R.Get(3, 3) * w);
    };
    Pixel X0 = 0, Y0 = 0, Xa = 0, Ya = 0, Xb = 0, Yb = 0;
    if (!section(0, 0, X0, Y0) || !section(100, 0, Xa, Ya) || !section(0, 100, Xb, Yb))
        return;
    const double dxa = static_cast<double>(Xa - X0), dya = static_cast<double>(Ya - Y0);
    const double dxb = static_cast<double>(Xb - X0), dyb = static_cast<double>(Yb - Y0);
    const double D = std::sqrt(dxa * dxa + dya * dya + dxb * dxb + dyb * dyb);
    if (!(D > 0))
        return; // both section directions shorter than a pixel
    const double h = 10 * (100 / D);
    auto ligne = [&](double v1, double w1, double v2, double w2) {
        Pixel a = 0, b = 0, c = 0, d = 0;
        if (!section(v1, w1, a, b) || !section(v2, w2, c, d))
            return;
        g.drawLine(static_cast<double>(x + a - X0), static_cast<double>(y + b - Y0), static_cast<double>(x + c - X0),
                   static_cast<double>(y + d - Y0));
    };
    ligne(h, 0, -h, 0); // web
    ligne(h, h, h, -h); // flange at +h
    ligne(-h, h, -h, -h); // flange at -h
}

// ---- elements --------------------------------------------------------------------------------

void cGraphique3D::DrawElemDon(GraphicsContext& g, std::int64_t n, std::int64_t numero, bool copie)
{
    const ElemFin& p = *cElFin;
    if (n < 1 || n > p.NELTu || p.NNEL < 2 || p.NNEL > 4)
        return;
    const bool plaque = p.TypePb == kPlaque;
    std::vector<PointF> chemin;
    double premier[3] = {0, 0, 0};
    bool sansLongueur = p.NNEL == 2;
    std::int64_t caches = 0, sx = 0, sy = 0;
    for (std::int64_t i = 0; i < p.NNEL; ++i) {
        const std::int64_t col = plaque ? kOrdrePlaque[i] : i + 1;
        std::int64_t k = 0;
        double x, y, z;
        if (!Entier(p.cCONECu, n, col, k) || !PointU(k, x, y, z))
            return;
        if (i == 0) {
            premier[0] = x;
            premier[1] = y;
            premier[2] = z;
        } else if (x != premier[0] || y != premier[1] || z != premier[2]) {
            sansLongueur = false;
        }
        Pixel px = 0, py = 0;
        if (!Project(px, py, x, y, z))
            return; // a corner at or behind the eye
        if (!InAffichage(px, py))
            ++caches;
        chemin.push_back({static_cast<double>(px), static_cast<double>(py)});
        sx += px;
        sy += py;
    }
    if (caches == p.NNEL || sansLongueur)
        return;
    if (!copie) {
        if (p.NNEL != 2) {
            g.setColour(graycolor());
            g.fillPath(chemin);
        }
        g.setColour(BlackColor());
        g.drawPath(chemin, true);
    } else {
        g.setColour(graycolor());
        g.drawPath(chemin, true);
    }
    const Pixel cx = static_cast<Pixel>(static_cast<double>(sx) / static_cast<double>(p.NNEL));
    const Pixel cy = static_cast<Pixel>(static_cast<double>(sy) / static_cast<double>(p.NNEL));
    if (numero == 1) {
        g.setColour(blueColor());
        DrawNum(g, cx - 10, cy + 10, n);
    }
    if (!copie && p.TypePb == kPortique) {
        g.setColour(BlackColor());
        DrawSectionU(g, n, cx, cy);
    }
}

void cGraphique3D::DrawElemRes(GraphicsContext& g, std::int64_t n)
{
    const ElemFin& p = *cElFin;
    if (n < 1 || n > p.NELTu || p.NNEL < 2 || p.NNEL > 4)
        return;
    const double v = ContrainteElem(n);
    const bool plaque = p.TypePb == kPlaque;
    const double a = p.ampli;
    std::vector<PointF> chemin;
    std::int64_t caches = 0, sx = 0, sy = 0;
    for (std::int64_t i = 0; i < p.NNEL; ++i) {
        const std::int64_t col = plaque ? kOrdrePlaque[i] : i + 1;
        std::int64_t k = 0;
        double x, y, z;
        if (!Entier(p.cCONECu, n, col, k) || !PointU(k, x, y, z))
            return;
        if (plaque) {
            z = a * Deplacement(k, 3);
        } else {
            x += a * Deplacement(k, 1);
            y += a * Deplacement(k, 2);
            z += a * Deplacement(k, 3);
        }
        Pixel px = 0, py = 0;
        if (!Project(px, py, x, y, z))
            return;
        if (!InAffichage(px, py))
            ++caches;
        chemin.push_back({static_cast<double>(px), static_cast<double>(py)});
        sx += px;
        sy += py;
    }
    if (caches == p.NNEL)
        return;
    SelectCouleur(g, v);
    if (p.NNEL > 2)
        g.fillPath(chemin);
    g.drawPath(chemin, true);
    const Pixel cx = static_cast<Pixel>(static_cast<double>(sx) / static_cast<double>(p.NNEL));
    const Pixel cy = static_cast<Pixel>(static_cast<double>(sy) / static_cast<double>(p.NNEL));
    if (p.PrefAffNumElem == 1) {
        g.setColour(BlackColor());
        DrawNum(g, cx - 10, cy + 10, n);
    }
    if (p.PrefAffContrainte == 1) {
        g.setColour(redcolor());
        DrawDble(g, cx - 10, cy + 10, v);
    }
}

void cGraphique3D::DrawElemPoutreU(GraphicsContext& g, std::int64_t n)
{
    ElemFin& p = *cElFin;
    const DecoupePoutre::Elements el = DecoupePoutre::ElementsMembre(p, Poutre3D::kDisposition, n);
    if (el.nombre == 1) {
        const double v = ContrainteElem(el.premier);
        DrawElemPoutre(g, el.premier, n, v, v);
    } else if (el.nombre == 10) {
        std::vector<double> r(21, 0.0);
        p.ContElemU(n, r);
        const double vMembre = r.size() > 7 ? r[7] : 0.0;
        for (std::int64_t i = 0; i < 10; ++i)
            DrawElemPoutre(g, el.premier + i, i == 5 ? n : 0, ContrainteElem(el.premier + i), vMembre);
    }
    g.setColour(BlackColor());
}

// The member's deformed shape: the cubic C(s), 0 <= s <= L (L the chord
// between the displaced, magnified ends P1 and P2), with C(0) = P1,
// C'(0) = t1, C(L) = P2, C'(L) = t2, where each end tangent is the
// undeformed member vector D turned by that end's magnified rotations,
// t = Rx(rx) Ry(ry) Rz(rz) D / L (finite rotations):
//     a0 = P1, a1 = t1, a2 = (3 P2 - 3 P1 - 2 t1 L - t2 L) / L^2,
//     a3 = (t2 - t1 - 2 a2 L) / (3 L^2);
// drawn as ten straight segments, the labels on the point after the fifth.
void cGraphique3D::DrawElemPoutre(GraphicsContext& g, std::int64_t c, std::int64_t n, double v, double etiquette)
{
    ElemFin& p = *cElFin;
    std::int64_t k[2] = {0, 0};
    if (!DecoupePoutre::NoeudsElement(p, c, k[0], k[1]))
        return;
    double X[2][3], P[2][3], d[2][6];
    Pixel px[2] = {0, 0}, py[2] = {0, 0};
    bool vu[2] = {false, false};
    std::int64_t caches = 0;
    for (int b = 0; b < 2; ++b) {
        if (!PointCalcul(k[b], X[b][0], X[b][1], X[b][2]))
            return;
        for (int j = 0; j < 6; ++j)
            d[b][j] = p.ampli * Deplacement(k[b], j + 1);
        for (int j = 0; j < 3; ++j)
            P[b][j] = X[b][j] + d[b][j];
        vu[b] = Project(px[b], py[b], P[b][0], P[b][1], P[b][2]);
        if (!vu[b] || !InAffichage(px[b], py[b]))
            ++caches;
    }
    if (caches == 2)
        return;
    const double L = std::sqrt((P[1][0] - P[0][0]) * (P[1][0] - P[0][0]) + (P[1][1] - P[0][1]) * (P[1][1] - P[0][1])
                               + (P[1][2] - P[0][2]) * (P[1][2] - P[0][2]));
    if (!std::isfinite(L) || Module1::isDbleProche(L, 0))
        return; // the displaced ends coincide: no chord to bend
    SelectCouleur(g, v);

    matrice V, A, B, W;
    V.imatrice(4, 1);
    A.imatrice(4, 4);
    B.imatrice(4, 4);
    W.imatrice(4, 1);
    V.Put(1, 1, X[1][0] - X[0][0]);
    V.Put(2, 1, X[1][1] - X[0][1]);
    V.Put(3, 1, X[1][2] - X[0][2]);
    V.Put(4, 1, 1);
    double t[2][3];
    for (int b = 0; b < 2; ++b) {
        MakeRotX(d[b][3]);
        MakeRotY(d[b][4]);
        MakeRotZ(d[b][5]);
        A.Multiplication(*cRotX, *cRotY);
        B.Multiplication(A, *cRotZ);
        W.Multiplication(B, V);
        for (int j = 0; j < 3; ++j)
            t[b][j] = W.Get(j + 1, 1) / L;
    }
    double a0[3], a1[3], a2[3], a3[3];
    for (int j = 0; j < 3; ++j) {
        a0[j] = P[0][j];
        a1[j] = t[0][j];
        a2[j] = (3 * P[1][j] - 3 * P[0][j] - 2 * t[0][j] * L - t[1][j] * L) / (L * L);
        a3[j] = (t[1][j] - t[0][j] - 2 * a2[j] * L) / (3 * L * L);
    }

    const double nb = 10.0;
    Pixel prevX = px[0], prevY = py[0];
    bool prevOk = vu[0];
    Pixel mx = 0, my = 0;
    bool milieu = false;
    double s = L / nb;
    for (int i = 1; i <= 10; ++i) {
        double q[3];
        for (int j = 0; j < 3; ++j)
            q[j] = ((a3[j] * s + a2[j]) * s + a1[j]) * s + a0[j];
        Pixel qx = 0, qy = 0;
        const bool ok = Project(qx, qy, q[0], q[1], q[2]);
        if (i == 5) {
            mx = qx;
            my = qy;
            milieu = ok;
        }
        if (ok && prevOk)
            g.drawLine(static_cast<double>(prevX), static_cast<double>(prevY), static_cast<double>(qx),
                       static_cast<double>(qy));
        prevX = qx;
        prevY = qy;
        prevOk = ok;
        s = s + L / nb;
    }
    g.setColour(BlackColor());
    if (n == 0 || !milieu)
        return;
    if (p.PrefAffNumElem == 1)
        DrawNum(g, mx + 10, my - 2, n);
    DrawSection(g, c, mx, my);
    if (p.PrefAffContrainte == 1) {
        g.setColour(redcolor());
        DrawDble(g, mx + 5, my + 2, etiquette);
    }
}

// ---- the drawings ---------------------------------------------------------------------------

// Flags of support row r, in the order translations x, y, z, rotations x, y,
// z. A plate's table holds rotation x, rotation y, deflection.
void cGraphique3D::Drapeaux(std::int64_t r, bool donnees, std::array<std::int64_t, 6>& c) const
{
    const ElemFin& p = *cElFin;
    auto lu = [&](std::int64_t j) {
        std::int64_t n = 0;
        return Entier(p.cREACu, r, j, n) ? n : 0;
    };
    c = {0, 0, 0, 0, 0, 0};
    if (p.TypePb == kPlaque) {
        const std::int64_t libre = donnees ? 1 : 0;
        c = {libre, libre, lu(4), lu(2), lu(3), libre};
        return;
    }
    c[0] = lu(2);
    c[1] = lu(3);
    c[2] = lu(4);
    if (p.NDLN > 3) {
        c[3] = lu(5);
        c[4] = lu(6);
        c[5] = lu(7);
    }
}

void cGraphique3D::Composantes(std::int64_t r, std::array<double, 6>& f) const
{
    const ElemFin& p = *cElFin;
    f = {0, 0, 0, 0, 0, 0};
    if (p.TypePb == kPlaque) {
        f[2] = Reel(p.cFEXTu, r, 4);
        f[3] = Reel(p.cFEXTu, r, 2);
        f[4] = Reel(p.cFEXTu, r, 3);
        return;
    }
    f[0] = Reel(p.cFEXTu, r, 2);
    f[1] = Reel(p.cFEXTu, r, 3);
    f[2] = Reel(p.cFEXTu, r, 4);
    if (p.NDLN > 3) {
        f[3] = Reel(p.cFEXTu, r, 5);
        f[4] = Reel(p.cFEXTu, r, 6);
        f[5] = Reel(p.cFEXTu, r, 7);
    }
}

// The nodes in blue with their numbers, then the supports and the point
// loads on them: at the nodes as given, or displaced for the results.
void cGraphique3D::DrawNoeudsAppuisCharges(GraphicsContext& g, bool deformes)
{
    const ElemFin& p = *cElFin;
    auto point = [&](std::int64_t n, double& x, double& y, double& z) {
        return deformes ? PointDeforme(n, x, y, z) : PointU(n, x, y, z);
    };

    g.setColour(blueColor());
    for (std::int64_t n = 1; n <= p.NNTu; ++n) {
        double x, y, z;
        Pixel px = 0, py = 0;
        if (!point(n, x, y, z) || !Project(px, py, x, y, z) || !InAffichage(px, py))
            continue;
        DrawPoint(g, px, py);
        if (p.PrefAffNumNoeud == 1)
            DrawNum(g, px + 4, py - 1, n);
    }
    g.setColour(BlackColor());

    if (p.PrefAffReac == 1) {
        for (std::int64_t r = 1; r <= p.NREACu; ++r) {
            std::int64_t n = 0;
            double x, y, z;
            if (!Entier(p.cREACu, r, 1, n) || !point(n, x, y, z))
                continue;
            std::array<std::int64_t, 6> c;
            Drapeaux(r, !deformes, c);
            DrawReact(g, x, y, z, c[0], c[1], c[2], c[3], c[4], c[5], 0);
        }
    }
    if (p.PrefAffFext == 1) {
        for (std::int64_t r = 1; r <= p.NFEXTu; ++r) {
            std::int64_t n = 0;
            double x, y, z;
            if (!Entier(p.cFEXTu, r, 1, n) || !point(n, x, y, z))
                continue;
            std::array<double, 6> f;
            Composantes(r, f);
            DrawFext(g, x, y, z, f[0], f[1], f[2], f[3], f[4], f[5]);
        }
    }
}

// Elements, nodes with their numbers, supports, point loads, distributed
// loads, then the axes marker, each over the ones before.
void cGraphique3D::DrawGraphDonnee(GraphicsContext& g)
{
    if (!cElFin || !cProj)
        return;
    const ElemFin& p = *cElFin;
    for (std::int64_t e = 1; e <= p.NELTu; ++e)
        DrawElemDon(g, e, p.PrefAffNumElem, false);

    DrawNoeudsAppuisCharges(g, false);
    if (p.PrefAffFext == 1) {
        for (std::int64_t r = 1; r <= p.NFREPu; ++r) {
            std::int64_t e = 0;
            if (!Entier(p.cFREPu, r, 1, e))
                continue;
            DrawFrep(g, e, Reel(p.cFREPu, r, 2), Reel(p.cFREPu, r, 3), Reel(p.cFREPu, r, 4));
        }
    }
    DrawRepere(g);
}

// The automatic top of the colour scale, the grey undeformed copy, the
// deformed elements in their stress colours, the displaced nodes, then the
// supports and loads at the displaced nodes and the axes marker. While the
// results do not match the data, the data drawing instead.
void cGraphique3D::DrawGraphResult(GraphicsContext& g)
{
    if (!cElFin || !cProj)
        return;
    ElemFin& p = *cElFin;
    if (!p.bCalcul) {
        DrawGraphDonnee(g);
        return;
    }
    if (Module1::isDbleProche(p.contrainte5, 1))
        p.contrainte4 = p.ContrainteMax();

    if (p.PrefAffResinit == 1) {
        for (std::int64_t e = 1; e <= p.NELTu; ++e)
            DrawElemDon(g, e, 0, true);
        g.setColour(graycolor());
        for (std::int64_t n = 1; n <= p.NNTu; ++n) {
            double x, y, z;
            Pixel px = 0, py = 0;
            if (PointU(n, x, y, z) && Project(px, py, x, y, z) && InAffichage(px, py))
                DrawPoint(g, px, py);
        }
    }
    for (std::int64_t e = 1; e <= p.NELTu; ++e) {
        if (p.TypePb == kPortique)
            DrawElemPoutreU(g, e);
        else
            DrawElemRes(g, e);
    }

    DrawNoeudsAppuisCharges(g, true);
    if (p.PrefAffFext == 1) {
        if (p.TypePb == kPortique) {
            for (std::int64_t r = 1; r <= p.NFREPu; ++r) {
                std::int64_t e = 0;
                if (!Entier(p.cFREPu, r, 1, e))
                    continue;
                const DecoupePoutre::Elements el = DecoupePoutre::ElementsMembre(p, Poutre3D::kDisposition, e);
                if (el.nombre != 10)
                    continue;
                DrawFrepRes(g, el.premier, Reel(p.cFREPu, r, 2), Reel(p.cFREPu, r, 3), Reel(p.cFREPu, r, 4));
            }
        }
    }
    DrawRepere(g);
}
