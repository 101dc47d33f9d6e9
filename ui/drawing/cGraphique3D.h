// The space view canvas: draws a space truss (type 13), a space frame (23)
// or a plate in bending (41, lying in the plane z = 0) in rotatable
// perspective, in data mode (elements, nodes, supports, loads, section marks
// of frame members, axes marker) or in results mode (grey undeformed copy,
// deformed shape magnified by the problem's ampli and coloured by stress,
// frame members as cubic curves, supports and loads at the displaced nodes).
//
// ---- The projection -------------------------------------------------------
// Every model point reaches the screen through one 4 x 4 homogeneous matrix,
// points being columns (x, y, z, 1) multiplied on the left:
//     cProj = RotX(ROTX) RotY(ROTY) RotZ(ROTZ) Trans(-echX VueX, -echX VueY, 0)
//             Pers(VueZ) Ech(echX, echX, echX)
// so that a point (x, y, z) is scaled by 1/w, w = 1 - echX z / VueZ (the
// perspective acts along the model's own z), moved so that (VueX, VueY, 0)
// is the origin, turned about z, y then x, and drawn at
//     px = XEcran + echX qx,   py = YEcran - echX qy   (truncated toward 0).
// (VueX, VueY, 0) is thus always drawn at (XEcran, YEcran): the fixed point
// of zoom and rotation. A point with w <= 0 lies at or behind the eye: it is
// not drawn (never mirrored), nor is a line or element that uses it.
// After a change of echX, ROTX, ROTY, ROTZ, VueX, VueY or VueZ call
// MakeProj with the standard arguments (MakeProjStandard); XEcran and
// YEcran act at once.
//
// Symbols of a fixed pixel size lie in the model's planes: k pixels are
// added to a model point as k / echX model units before projecting, so they
// turn with the model and keep their size under zoom.
//
// The drawings read the problem's tables through Cellule (no beep in a
// paint); a row that names a node or element outside its table is left out.
// Results are drawn only while the problem's results are valid; otherwise
// the result drawing shows the data drawing.
#pragma once

#include "ui/drawing/cGraphique.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class cGraphique3D : public cGraphique {
public:
    // Default view angles: 10 and -20 degrees (pi taken as 3.141592654).
    static constexpr double kRotXDefaut = 0.17453292522222222;
    static constexpr double kRotYDefaut = -0.34906585044444444;

    cGraphique3D();
    ~cGraphique3D() override;

    std::shared_ptr<matrice> cPers; // perspective factor
    double ROTX = 0; // view rotation about the model x axis (radians)
    double ROTY = 0; // about y
    double ROTZ = 0; // about z (0 after initGraph)
    Pixel Xdown = 0; // last point of a rotating drag (the view window's)
    Pixel Ydown = 0;

    // ---- replaced operations of the base -----------------------------------------
    void DrawGraphDonnee(platform::GraphicsContext& g) override;
    void DrawGraphResult(platform::GraphicsContext& g) override;
    // Default view: angles, fixed point, perspective distance, the scale that
    // fits the problem's bounding box in the usable area, and the centre
    // pixel that puts the box's middle in the canvas's middle. Nothing when
    // no problem is bound.
    void initGraph() override;

    // ---- own operations ------------------------------------------------------------
    // Arrows held pan by 20 pixels; "+" and "-" zoom by 1.1 and 0.9. Asks for
    // a repaint; always handled.
    bool Event_KeyDown(const std::string& key) override;
    void MakeProj(double rx, double ry, double rz, double tx, double ty, double d, double e);
    // MakeProj(ROTX, ROTY, ROTZ, echX VueX, echX VueY, VueZ, echX).
    void MakeProjStandard();
    // The pixel of model point (x, y, z); false (px, py unchanged) when the
    // point lies at or behind the eye or its pixel is not a finite number.
    bool Project(Pixel& px, Pixel& py, double x, double y, double z) const;
    void MakeTrans(double a, double b, double c);
    void MakeEch(double a, double b, double c);
    // Support symbols of a node from its flags (1 blocked) by problem type.
    // Nothing when the node's pixel is not visible; a is not read.
    virtual void DrawReact(platform::GraphicsContext& g, double x, double y, double z, std::int64_t c1, std::int64_t c2,
                           std::int64_t c3, std::int64_t c4, std::int64_t c5, std::int64_t c6, double a);
    // Point load: a green arrow 100 pixels along the force (none for a norm
    // of 0.01 or less), then the three moment arcs.
    virtual void DrawFext(platform::GraphicsContext& g, double x, double y, double z, double f1, double f2, double f3,
                          double f4, double f5, double f6);
    // User element n at its undeformed position: data drawing (copie false:
    // grey fill for plates, black outline, blue number when numero is 1,
    // section mark of frame members) or grey undeformed copy (copie true).
    virtual void DrawElemDon(platform::GraphicsContext& g, std::int64_t n, std::int64_t numero, bool copie);
    // User element n of a truss or plate at its deformed position, in its
    // stress colour, with its number and value label under the switches.
    virtual void DrawElemRes(platform::GraphicsContext& g, std::int64_t n);
    // Working element c of a frame as a cubic curve in ten segments coloured
    // by v; labels (number n, section mark, value label) when n is not 0.
    // The value label shows etiquette (the member's largest stress for a
    // split member, else v).
    virtual void DrawElemPoutre(platform::GraphicsContext& g, std::int64_t c, std::int64_t n, double v,
                                double etiquette);
    void MakeRotZ(double a);
    // Binds the canvas to a problem in mode 1 (data) or 2 (results), sets the
    // margins, creates the matrices, has the problem compute its bounding box
    // and fits the view.
    void iGraphique3D(const std::shared_ptr<ElemFin>& problem, std::int64_t mode);
    void MakeRotX(double a);
    void MakeRotY(double a);
    void MakePers(double d);
    // User member n of a frame through its working element or elements; each
    // working element of a split member is coloured by its own stress, the
    // sixth carries the member's labels.
    virtual void DrawElemPoutreU(platform::GraphicsContext& g, std::int64_t n);
    // Distributed load on user element e: eleven blue arrows 100 pixels long
    // along the load, at the tenths of the member's chord on the screen.
    virtual void DrawFrep(platform::GraphicsContext& g, std::int64_t e, double qx, double qy, double qz);
    // The same on the deformed shape: one arrow at each of the eleven working
    // nodes of the member whose first working element is premier.
    virtual void DrawFrepRes(platform::GraphicsContext& g, std::int64_t premier, double qx, double qy, double qz);
    // Section orientation mark of user element e centred on pixel (x, y).
    virtual void DrawSectionU(platform::GraphicsContext& g, std::int64_t e, Pixel x, Pixel y);
    // Frame of user element e into cRotG; false for a member without length
    // (cRotG then holds the identity frame).
    bool CalculRotGu(std::int64_t e);
    // Moment arcs about x, y, z at a node; nothing for |m| < 0.00001.
    virtual void DrawMomX(platform::GraphicsContext& g, double x, double y, double z, double m);
    virtual void DrawMomY(platform::GraphicsContext& g, double x, double y, double z, double m);
    virtual void DrawMomZ(platform::GraphicsContext& g, double x, double y, double z, double m);
    // Support symbols in the model's planes (red, pen 1; leave black, pen 1).
    virtual void DrawRotule3D(platform::GraphicsContext& g, double x, double y, double z);
    virtual void DrawAppui3Dx(platform::GraphicsContext& g, double x, double y, double z);
    // Segment between two model points, current colour and pen.
    virtual void DrawLine3D(platform::GraphicsContext& g, double x1, double y1, double z1, double x2, double y2,
                            double z2);
    virtual void DrawAppui3Dy(platform::GraphicsContext& g, double x, double y, double z);
    virtual void DrawAppui3Dz(platform::GraphicsContext& g, double x, double y, double z);
    virtual void DrawMasse3D(platform::GraphicsContext& g, double x, double y, double z);
    virtual void DrawRrot3Dx(platform::GraphicsContext& g, double x, double y, double z);
    virtual void DrawRrot3Dy(platform::GraphicsContext& g, double x, double y, double z);
    virtual void DrawRrot3Dz(platform::GraphicsContext& g, double x, double y, double z);
    // Axes marker 100 pixels from the left and bottom edges.
    virtual void DrawRepere(platform::GraphicsContext& g);
    // Section orientation mark of working element e centred on pixel (x, y).
    virtual void DrawSection(platform::GraphicsContext& g, std::int64_t e, Pixel x, Pixel y);
    // Frame of working element e into cRotG (as CalculRotGu).
    bool CalculRotG(std::int64_t e);

    // ---- helpers ---------------------------------------------------------------------
    // A symbol segment: from offset (p1, q1) to (p2, q2), in pixels.
    struct Segment {
        double p1, q1, p2, q2;
    };
    // How the offsets (p, q) of a symbol lie in the model's planes.
    enum class Plan {
        XY, // (x + p e, y + q e, z)
        XZ, // (x + p e, y, z + q e)
        XYTourne, // (x - q e, y + p e, z): the x-y table turned a quarter turn
        YX, // (x + q e, y + p e, z)
        ZX, // (x + q e, y, z + p e)
    };
    // The frame of the member from (x1, y1, z1) to (x2, y2, z2) into cRotG:
    // column 1 the member, 2 the web (section y), 3 the flanges (section z).
    // False for a member without length (identity frame).
    bool CalculRotGPoints(double x1, double y1, double z1, double x2, double y2, double z2);

private:
    // The scale at which the problem's box, projected at scale 1 with the
    // perspective distance given, fills largeur or hauteur pixels: its eight
    // corners measured in whole pixels, an extent of 0 counted as 10 (echY
    // keeps the height's ratio). Leaves the trial projection in cProj.
    double EchelleEssai(double distance, double largeur, double hauteur);
    // Model point of user node k: (x, y, z), z = 0 for plates; false when k
    // is not a node of the table.
    bool PointU(std::int64_t k, double& x, double& y, double& z) const;
    // Model point of working node k.
    bool PointCalcul(std::int64_t k, double& x, double& y, double& z) const;
    // Displaced position of user node k for the result drawing.
    bool PointDeforme(std::int64_t k, double& x, double& y, double& z) const;
    // Displacement of working node k, component j (0 when blocked or k is not
    // a working node; never beeps).
    double Deplacement(std::int64_t k, std::int64_t j) const;
    // Entry 7 of the stress vector of working element c (0 when c is not one).
    double ContrainteElem(std::int64_t c) const;
    // Integer cell (node, element number or flag); false when missing.
    bool Entier(const std::shared_ptr<cArray>& t, std::int64_t i, std::int64_t j, std::int64_t& n) const;
    // Real cell; 0 when missing.
    double Reel(const std::shared_ptr<cArray>& t, std::int64_t i, std::int64_t j) const;
    void DrawSymbole(platform::GraphicsContext& g, double x, double y, double z, const Segment* s, std::size_t n,
                     Plan plan);
    void DrawMomAxe(platform::GraphicsContext& g, double x, double y, double z, double m, int axe);
    void DrawSectionDe(platform::GraphicsContext& g, bool frame, Pixel x, Pixel y);
    // Row r of the support table as the six flags (translations x, y, z,
    // rotations x, y, z) by problem type; a plate's free flags 1, 2 and 6
    // read 1 in the data drawing (donnees) and 0 in the result drawing.
    void Drapeaux(std::int64_t r, bool donnees, std::array<std::int64_t, 6>& c) const;
    // Row r of the point-load table as the six components (forces, moments).
    void Composantes(std::int64_t r, std::array<double, 6>& f) const;
    // The nodes with their numbers, the supports and the point loads, at the
    // given nodes or at the displaced ones (deformes).
    void DrawNoeudsAppuisCharges(platform::GraphicsContext& g, bool deformes);
};
