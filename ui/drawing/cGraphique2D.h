// The plane view canvas: draws plane trusses (12), plane frames (22), plane
// stress (31), plane strain (32) and solids of revolution (52).
//
// A model point (x, y, 1) becomes a pixel through the 3 x 3 projection cProj
// (scale echX about the view centre VueX, VueY) and the pixel (XEcran,
// YEcran) on which the view centre is drawn; model y grows upwards on the
// screen. iGraphique2D binds the canvas to a problem and mode once; initGraph
// fits the problem's bounding box into the canvas (margins of 40 pixels)
// and runs again at every resize; the arrow keys pan by 20 pixels and "+" and
// "-" zoom by 1.1 and 0.9.
//
// The data drawing paints the user tables: elements, nodes, supports, point
// and distributed loads, the axis of a solid of revolution, the axes sketch.
// The result drawing, while the problem's results are valid, paints the
// structure displaced by ampli times its displacements, the elements in the
// colour of their equivalent stress (each working sub-element of a split
// frame member by its own stress), the supports and loads at the displaced
// nodes and, on request, a grey copy of the undeformed structure; without
// valid results it paints the data drawing.
//
// Drawing never beeps and never shows a message: an item whose table read
// falls outside a table, or whose position is not a finite number, is left
// out.
#pragma once

#include "ui/drawing/cGraphique.h"

#include <vector>

class cGraphique2D : public cGraphique {
public:
    cGraphique2D() = default;

    // ---- replaced operations of the base -------------------------------------------
    void DrawGraphDonnee(platform::GraphicsContext& g) override;
    void DrawGraphResult(platform::GraphicsContext& g) override;
    void initGraph() override;

    // ---- own operations, in this order ----------------------------------------------
    // Pans with the arrows held down, zooms on "+" and "-", asks for a
    // repaint; true whatever the key.
    bool Event_KeyDown(const std::string& key) override;
    // cProj := translation by (-a, -b) then uniform scale c: (x, y) maps to
    // (c x - a, c y - b).
    void MakeProj(double a, double b, double c);
    // The pixel of the model point (x, y); false (px, py unchanged) when the
    // point is not finite or the canvas is not bound.
    bool Project(Pixel& px, Pixel& py, double x, double y) const;
    void MakeTrans(double tx, double ty, double tz);
    void MakeEch(double sx, double sy);
    // Support symbol at the model point (x, y) for the blocking flags c1, c2,
    // c3 (1 = blocked); a turns the clamp of a plane frame.
    virtual void DrawReact(platform::GraphicsContext& g, double x, double y, std::int64_t c1, std::int64_t c2,
                           std::int64_t c3, double a);
    // Point load at the model point: a 100-pixel arrow along the force
    // (magnitude above 0.01) and the moment symbol.
    virtual void DrawFext(platform::GraphicsContext& g, double x, double y, double Fx, double Fy, double M);
    // Element e at its undeformed place: data mode (triangles filled grey,
    // outlines black) or grey mode (grey outline); its number when numbered
    // is 1.
    virtual void DrawElemDon(platform::GraphicsContext& g, std::int64_t e, std::int64_t numbered, bool grey);
    // Element e displaced, in the colour of its equivalent stress, with its
    // number and stress label on request.
    virtual void DrawElemRes(platform::GraphicsContext& g, std::int64_t e);
    // User member a of a plane frame: its working element or its ten
    // sub-elements as deformed curves.
    virtual void DrawElemPoutreU(platform::GraphicsContext& g, std::int64_t a);
    void MakeRotZ(double t);
    void iGraphique2D(const std::shared_ptr<ElemFin>& elem, std::int64_t mode);
    // Working element c of a plane frame as a cubic through its displaced
    // ends, leaving each along the chord turned by the amplified rotation,
    // coloured by v; number n (0: no labels) and value label on request.
    virtual void DrawElemPoutre(platform::GraphicsContext& g, std::int64_t c, std::int64_t n, double v);
    // The same, coloured by v and labelled with etiquette.
    void DrawElemPoutre(platform::GraphicsContext& g, std::int64_t c, std::int64_t n, double v, double etiquette);
    // Eleven 100-pixel blue arrows along user member e (data drawing).
    virtual void DrawFrep(platform::GraphicsContext& g, std::int64_t e, double qx, double qy);
    // Eleven arrows at the displaced working nodes of the split member whose
    // first sub-element is f (result drawing).
    virtual void DrawFrepRes(platform::GraphicsContext& g, std::int64_t f, double qx, double qy);
    // The axes sketch in the lower left corner.
    virtual void DrawRepere(platform::GraphicsContext& g);
    // The axis of a solid of revolution, along model x = 0.
    virtual void DrawAxePiece(platform::GraphicsContext& g);

    // True when the result drawing has valid results to show.
    bool ResultatsValides() const;

private:
    // Coordinates of user node n (cCORGu) and of working node n (cCORG).
    bool NoeudU(std::int64_t n, double& x, double& y) const;
    bool Noeud(std::int64_t n, double& x, double& y) const;
    // Displacement of working node n / user node n in component k; false
    // when the numbering does not reach it.
    bool Deplacement(std::int64_t n, std::int64_t k, double& d) const;
    bool DeplacementU(std::int64_t n, std::int64_t k, double& d) const;
    // User node n displaced by ampli.
    bool NoeudUDeplace(std::int64_t n, double& x, double& y) const;
    // Number in cell (i, j) of a table as an integer.
    bool NumeroDe(const std::shared_ptr<cArray>& t, std::int64_t i, std::int64_t j, std::int64_t& n) const;
    // Nodes per element, bounded by the element table's columns (0 when
    // elements cannot be drawn).
    std::int64_t CoinsParElement() const;
    // Rows of a loop over a table: the count, bounded by the table's rows.
    static std::int64_t Lignes(std::int64_t count, const std::shared_ptr<cArray>& t);
    // Direction of the first element that uses node n, from n toward its
    // other end, on the undeformed coordinates.
    double DirectionAppui(std::int64_t n, double x, double y) const;
    // Equivalent stress (entry 7) of working element e; false outside the
    // working elements.
    bool ContrainteElem(std::int64_t e, double& v) const;
    // The supports and loads of both drawings, at the user node's undeformed
    // (displaced false) or displaced place.
    void DrawAppuisEtCharges(platform::GraphicsContext& g, bool displaced);
    // What both drawings end with: the blue nodes (undeformed or displaced)
    // with their numbers, the supports and loads, the axis of a solid of
    // revolution and the axes sketch.
    void DrawNoeudsEtSymboles(platform::GraphicsContext& g, bool deplaces);

    mutable std::vector<double> resultats_ = std::vector<double>(21, 0.0);
};
