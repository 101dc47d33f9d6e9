// The mesh generator of a problem: fills a closed perimeter polygon with
// nodes at a mesh step and joins them into counter-clockwise three-node
// triangles, or, for plate bending (TypePb 41), into axis-parallel four-node
// rectangles stored lower left, upper left, lower right, upper right. Holes
// are reached through a bridge: a segment walked out to the hole and back.
//
// Use (the problem's hand-off, ElemFin::Maillage):
//     m.Perimetre->Copie(*cCORP);  m.Points->Copie(*cCORGu);
//     m.Elements->Copie(*cCONECu);
//     m.TailleMaille = TailleMaille;  m.TypePb = TypePb;
//     if (m.doMaillage() == 0) { copy m.Points / m.Elements back;
//                                show m.DureeTicks as the meshing time }
//
// doMaillage() returns a status, never a duration:
//   0 (kReussi): the mesh is complete; Points and Elements hold the new node
//     and element tables (rows replaced, columns, titles, formats, widths and
//     kind kept) and DureeTicks the time the run took (60 ticks a second).
//   nonzero: the run was refused or failed (the value says which check, see
//     Statut). A message has been shown, except for a perimeter of fewer than
//     four rows. Points and Elements are left exactly as the caller put them
//     and DureeTicks is 0.
// Every run shows its own progress window and the wait cursor, and lets
// pending events run now and then; it never changes Perimetre.
//
// The perimeter and the step are outside input: coordinates must be finite,
// the step finite and positive, the outer boundary counter-clockwise (domain
// on the left), and the estimated node count at most NbreNoeudsMax. A
// finished mesh must tile the domain (its element areas add up to the area
// the boundary walk encloses); otherwise the run fails as incomplete.
//
// Node and element numbers are 1-based. The geometric operations below take
// node numbers of the working node table of the current run (see
// ChargerTables for using them outside a run).
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class cArray;

namespace platform {
class ProgressWindow;
}

namespace mesh {
class GrilleSpatiale;
class ArbrePerimetre;
// Hash of an element's sorted node numbers (duplicate test).
struct HashCle {
    std::size_t operator()(const std::array<std::int64_t, 4>& c) const noexcept
    {
        std::size_t h = 1469598103934665603ull;
        for (std::int64_t v : c)
            h = (h ^ static_cast<std::size_t>(v)) * 1099511628211ull;
        return h;
    }
};
} // namespace mesh

class maillage {
public:
    // Status of doMaillage (and of its steps): 0 for success.
    enum Statut : std::int64_t {
        kReussi = 0,
        kPerimetreTropCourt = 1, // fewer than 4 rows (no message)
        kPerimetreOuvert = 2, // last row differs from the first
        kDonneesInvalides = 3, // coordinate or step not usable
        kPerimetreHoraire = 4, // outer boundary entered clockwise
        kTropDeNoeuds = 5, // estimated node count above the limit
        kPerimetreRefuse = 6, // plate perimeter or spacing check failed
        kMaillageIncomplet = 7, // the element sweep left part uncovered
    };

    // Largest estimated node count a run accepts.
    static constexpr double NbreNoeudsMax = 200000.0;

    maillage();
    virtual ~maillage();
    maillage(const maillage&) = delete;
    maillage& operator=(const maillage&) = delete;

    // ---- properties -------------------------------------------------------------
    // Perimeter polygon: column 1 x, column 2 y, last row repeating the first.
    std::shared_ptr<cArray> Perimetre;
    // Node table (row = node number, column 1 x, column 2 y).
    std::shared_ptr<cArray> Points;
    // Element table: node numbers in columns 1..3 (1..4 for plates).
    std::shared_ptr<cArray> Elements;
    // Perimeter node list of the last run: column 1 node, column 2 bridge mark
    // (1 for an inner position of a hole bridge).
    std::shared_ptr<cArray> PointsPerimetre;
    double TailleMaille = 0;
    // Bounding box of the perimeter polygon (set by AjoutPointsMaillage).
    double xmin = 0;
    double xmax = 0;
    double ymin = 0;
    double ymax = 0;
    std::int64_t TypePb = 0;
    std::int64_t NbreErreurs = 0;
    // Quality threshold of the triangle search (0.13 at the start of a run).
    double RatioMax = 0;
    // Elapsed ticks of the last successful run, 0 after a failed one.
    std::int64_t DureeTicks = 0;

    // ---- the pipeline -----------------------------------------------------------
    std::int64_t doMaillage();
    // Empties the working node, element and perimeter node tables.
    void RAZ();

    // ---- geometric primitives (coordinates) ------------------------------------
    // (The smallest ones are inline: every stage calls them in its innermost
    // loops.)
    // Cross product of Q - P with N - P, rounded to 12 decimals (> 0 when N
    // lies left of P->Q).
    static double ProduitVectoriel(double xN, double yN, double xP, double yP, double xQ, double yQ)
    {
        return Arrondi12((xQ - xP) * (yN - yP) - (xN - xP) * (yQ - yP));
    }
    // Dot product of Q - P with N - P, rounded to 12 decimals.
    static double ProduitScalaire(double xN, double yN, double xP, double yP, double xQ, double yQ)
    {
        return Arrondi12((xQ - xP) * (xN - xP) + (yQ - yP) * (yN - yP));
    }
    // Direction of (dx, dy), 0 .. 6.283185308.
    static double Orientation(double dx, double dy);
    // Angle swept counter-clockwise at B from B->A to B->C, rounded.
    static double angle3ptsXY(double xA, double yA, double xB, double yB, double xC, double yC);
    // v rounded to 12 decimals (the mesher's one rounding rule: half away
    // from zero).
    static double Arrondi12(double v) { return std::round(v * 1e12) / 1e12; }
    // Nearest whole number, half away from zero.
    static double Arrondi(double v);

    // ---- geometric primitives (node numbers of the working tables) -------------
    double angle3pts(std::int64_t a, std::int64_t b, std::int64_t c) const;
    std::int64_t IntersectionSegments(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) const;
    virtual std::int64_t ElementsCroises(std::int64_t a, std::int64_t b, std::int64_t c) const;
    virtual std::int64_t NoeudDansElement(std::int64_t a, std::int64_t b, std::int64_t c) const;
    std::int64_t PointDansTriangle(double x, double y, std::int64_t& a, std::int64_t& b, std::int64_t& c) const;
    double QualiteTriangle(std::int64_t a, std::int64_t b, std::int64_t c) const;
    double SommeCoordonnees(std::int64_t a, std::int64_t b, std::int64_t c) const;
    // Lowest node closer than TailleMaille / 2, or -1.
    virtual std::int64_t PointProche(double x, double y) const;
    // Lowest node within TailleMaille / 5, or 0.
    virtual std::int64_t PointTresProche(double x, double y) const;
    std::int64_t NoeudCite2fois(std::int64_t n, std::int64_t& first, std::int64_t& second) const;

    // ---- perimeter ----------------------------------------------------------------
    std::int64_t CalculPerimetreDetail();
    virtual std::int64_t Verif2noeudsTropProche();
    std::int64_t MarquagePointsLiaisons();
    std::int64_t PointPerimetrePrecedent(std::int64_t k) const;
    std::int64_t PointPerimetreSuivant(std::int64_t k) const;
    std::int64_t DistanceTrou(std::int64_t k) const;
    // Lookup tables of the boundary walk (node positions, neighbours and angle
    // of each unmarked position, nearest-position tree); the pipeline builds
    // them after marking the bridges.
    void ConstruireIndexPerimetre();

    // ---- point in domain ------------------------------------------------------------
    // 1 inside the domain, -1 outside or on the boundary.
    std::int64_t InterieurPerimetre(double x, double y) const;
    // -1 when the point is in or on an element, 1 otherwise.
    virtual std::int64_t ExterieurElements(double x, double y) const;

    // ---- interior nodes ----------------------------------------------------------------
    std::int64_t AjoutPointsMaillage();
    void SupPointExternePerimetre();

    // ---- triangles -----------------------------------------------------------------------
    std::int64_t AjoutElements();
    void AjoutElement(std::int64_t a, std::int64_t b, std::int64_t c);
    virtual std::int64_t ElementCite2fois(std::int64_t a, std::int64_t b, std::int64_t c) const;
    std::int64_t Cherche3ptsProches(double x, double y, std::int64_t& na, std::int64_t& nb, std::int64_t& nc);

    // ---- improvement ------------------------------------------------------------------------
    virtual std::int64_t OptimisationElements();
    virtual std::int64_t OptimisationPoints();

    // ---- plates ----------------------------------------------------------------------------------
    std::int64_t VerifPerimetreFlexPlaque();
    std::int64_t AjoutElementsFlexPlaque();
    virtual std::int64_t ExterieurElementsFlexPlaque(double x, double y) const;
    std::int64_t Cherche4ptsProches(double x, double y, std::int64_t& na, std::int64_t& nb, std::int64_t& nc,
                                    std::int64_t& nd);
    virtual std::int64_t ElementCite2fois(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) const;
    // Appends the rectangle a, b, c, d (already in the rectangle order and
    // exactly axis-parallel); 0 when stored, 1 when refused.
    std::int64_t AjoutElement(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d);

    // ---- working tables ----------------------------------------------------------------------------
    // Loads Points, Elements and PointsPerimetre into the working tables of a
    // run and builds the indexes (for using the operations above outside a
    // run, e.g. in tests). TailleMaille must be set first.
    void ChargerTables();
    // Writes the working node and element tables into Points and Elements.
    void EcrireTables();

    // Working tables, 1-based (entry 0 unused).
    std::int64_t NbNoeuds() const { return static_cast<std::int64_t>(X.size()) - 1; }
    std::int64_t NbElements() const { return static_cast<std::int64_t>(Elt.size()) - 1; }
    std::int64_t NbPositions() const { return static_cast<std::int64_t>(PerNoeud.size()) - 1; }
    // Inline, as the primitives above.
    double Xn(std::int64_t n) const
    {
        return n >= 1 && n < static_cast<std::int64_t>(X.size()) ? X[static_cast<std::size_t>(n)] : 0.0;
    }
    double Yn(std::int64_t n) const
    {
        return n >= 1 && n < static_cast<std::int64_t>(Y.size()) ? Y[static_cast<std::size_t>(n)] : 0.0;
    }
    std::int64_t NoeudElement(std::int64_t e, int col) const;
    std::int64_t NoeudPosition(std::int64_t k) const;
    std::int64_t MarquePosition(std::int64_t k) const;

protected:
    // Queries that the straightforward reference version answers by scanning.
    // The k nearest nodes closer than limite to (x, y), nearest first, equal
    // distances by lower number; fills noeuds/dist with at most k entries.
    virtual void PlusProches(double x, double y, int k, double limite, std::vector<std::int64_t>& noeuds,
                             std::vector<double>& dist) const;
    // First of the nearest unmarked perimeter positions (ties: lower position),
    // 0 when the list is empty.
    virtual std::int64_t PositionPerimetreProche(double x, double y) const;

    // Helpers shared by the fast and the reference versions.
    // One edge-swap attempt between rows j and k (qj: quality of row j read at
    // the start of its turn); true when swapped.
    bool EssaiEchange(std::int64_t j, std::int64_t k, double qj);
    // New position of interior node i from its elements (lignes: the rows
    // holding i, in rising order); false when it keeps its place.
    bool PositionLissee(std::int64_t i, const std::vector<std::int64_t>& lignes, double& x, double& y) const;
    // Node i lies inside the counter-clockwise triangle a, b, c or on it.
    bool NoeudDansTriangle(std::int64_t i, std::int64_t a, std::int64_t b, std::int64_t c) const;
    // Point inside or on the counter-clockwise triangle of row e.
    bool PointDansElement(double x, double y, std::int64_t e) const;
    // Point strictly inside the box of rectangle e (its nodes 1 and 4).
    bool PointDansRectangle(double x, double y, std::int64_t e) const;
    bool SegmentsCroisentElement(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t e) const;
    static double QualiteXY(double xa, double ya, double xb, double yb, double xc, double yc);

    std::int64_t AjoutNoeud(double x, double y);
    void AjoutPosition(std::int64_t n);
    void ConstruireGrilleNoeuds();
    void ConstruireIndexElements() const;
    void IndexerElement(std::int64_t e, bool ajoute) const;
    void LaisserPasserEvenements();
    void AlignerNoeudsFlexPlaque();
    void MontrerEtape(const std::string& texte);

    // Working tables.
    std::vector<double> X{0.0};
    std::vector<double> Y{0.0};
    std::vector<std::array<std::int64_t, 4>> Elt{std::array<std::int64_t, 4>{}};
    std::vector<std::int64_t> PerNoeud{0};
    std::vector<std::int64_t> PerMarque{0};
    // First and second position (1..last-1) of each node in the perimeter
    // list; the neighbours and the boundary angle of each position.
    std::vector<std::int64_t> PremierePos;
    std::vector<std::int64_t> SecondePos;
    std::vector<std::int64_t> PosPrecedent;
    std::vector<std::int64_t> PosSuivant;
    std::vector<double> PosAngle;

    // Indexes: node grid (kept up to date), element grid and duplicate map
    // (rebuilt when stale), nearest-position tree.
    std::unique_ptr<mesh::GrilleSpatiale> NouvelleGrille() const;
    std::unique_ptr<mesh::GrilleSpatiale> grilleNoeuds;
    mutable std::unique_ptr<mesh::GrilleSpatiale> grilleElements;
    mutable bool indexElementsAJour = false;
    mutable std::vector<std::int64_t> elementsPartout; // checked by every query
    mutable std::unordered_map<std::array<std::int64_t, 4>, std::vector<std::int64_t>, mesh::HashCle> doublons;
    mutable std::vector<std::uint32_t> visite;
    mutable std::uint32_t tampon = 0;
    std::unique_ptr<mesh::ArbrePerimetre> arbrePerimetre;
    bool plaque = false;

    std::unique_ptr<platform::ProgressWindow> fenetreInfo;
    std::int64_t appelsEvenements = 0;
    std::int64_t dernierEvenement = 0;

private:
    // The sweep that places the elements (triangles and plate rectangles
    // alike): passes over the perimeter's box at a spacing of TailleMaille / n,
    // n = 5, 6, ..., each sample handed to essai, which places an element
    // there or not and says what the sample was. A new pass follows (after
    // finDePasse) while the last one met a sample inside the domain, ten at
    // most. 0 done; 1 a sample of the tenth pass left uncovered; 2 the
    // sampling cannot advance (a spacing that is not positive or too fine).
    enum class Echantillon { HorsDomaine, Traite, Decouvert };
    std::int64_t Balayer(const std::function<Echantillon(double x, double y, bool dernierePasse)>& essai,
                         const std::function<void()>& finDePasse);

    std::int64_t Executer();
    std::int64_t VerifEntrees();
    std::int64_t Fin(std::int64_t statut);
    bool SurfaceConforme() const;
    static std::array<std::int64_t, 4> CleElement(const std::array<std::int64_t, 4>& e, int n);
};
