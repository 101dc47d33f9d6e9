// The mesher's pipeline (doMaillage, Executer): the checks on the input,
// then the stages in order, each in a file of its own: the perimeter
// (maillagePerimetre.cpp), the interior nodes (maillageRemplissage.cpp), the
// triangle sweep (maillageTriangles.cpp) or the plate rectangles
// (maillageRectangles.cpp), the improvement of the triangles
// (maillageAmelioration.cpp); the geometry they share is in
// maillageGeometrie.cpp. Here also: the working tables, their indexes, and
// the one sweep that places both kinds of element.
#include "mesh/maillage.h"

#include "common/Module1.h"
#include "mesh/ArbrePerimetre.h"
#include "mesh/ConstantesMaillage.h"
#include "mesh/Distance.h"
#include "mesh/GrilleSpatiale.h"
#include "mesh/TextesMaillage.h"
#include "data/IndexConv.h"
#include "data/ProblemTypes.h"
#include "data/cArray.h"
#include "platform/Platform.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <cmath>
#include <limits>
#include <utility>

using mesh::Distance;
using namespace mesh::constantes;

namespace {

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

} // namespace

// ---- construction --------------------------------------------------------------

maillage::maillage()
    : Perimetre(std::make_shared<cArray>()), Points(std::make_shared<cArray>()), Elements(std::make_shared<cArray>()),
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

std::int64_t maillage::NoeudElement(std::int64_t e, int col) const
{
    if (e < 1 || e > NbElements() || col < 1 || col > 4)
        return 0;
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
        X.push_back(p.Lire(i, 1));
        Y.push_back(p.Lire(i, 2));
    }
    const cArray& e = *Elements;
    for (std::int64_t i = 1; i <= e.NbLignes(); ++i) {
        std::array<std::int64_t, 4> r{};
        for (int j = 1; j <= 4; ++j)
            r[static_cast<std::size_t>(j - 1)] = e.Indice(i, j);
        Elt.push_back(r);
    }
    visite.assign(Elt.size(), 0);
    const cArray& pp = *PointsPerimetre;
    for (std::int64_t i = 1; i <= pp.NbLignes(); ++i) {
        PerNoeud.push_back(pp.Indice(i, 1));
        PerMarque.push_back(pp.Indice(i, 2));
    }
    ConstruireGrilleNoeuds();
    if (NbPositions() > 0)
        ConstruireIndexPerimetre();
}

void maillage::EcrireTables()
{
    const std::int64_t nnel = plaque ? 4 : 3;
    remplirTable(*Points, NbNoeuds(), 2, [this](std::int64_t i, std::int64_t j) {
        return j == 1 ? X[static_cast<std::size_t>(i)] : j == 2 ? Y[static_cast<std::size_t>(i)] : 0.0;
    });
    remplirTable(*Elements, NbElements(), nnel, [this, nnel](std::int64_t i, std::int64_t j) {
        return j <= nnel ? static_cast<double>(Elt[static_cast<std::size_t>(i)][static_cast<std::size_t>(j - 1)]) : 0.0;
    });
}

std::int64_t maillage::AjoutNoeud(double x, double y)
{
    X.push_back(x);
    Y.push_back(y);
    std::int64_t n = NbNoeuds();
    if (grilleNoeuds)
        grilleNoeuds->ajoute(n, x, y);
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
    if (NbNoeuds() == 0)
        xa = ya = xb = yb = 0;
    double h = TailleMaille;
    if (!(h > 0) || !std::isfinite(h))
        h = std::max({xb - xa, yb - ya, 1.0}) / 64;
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
        for (; j > 0 && c[j - 1] > v; --j)
            c[j] = c[j - 1];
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
        if (it != lignes.end())
            lignes.erase(it);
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
            b = {std::min({xa, xb, xc}) - marge, std::min({ya, yb, yc}) - marge, std::max({xa, xb, xc}) + marge,
                 std::max({ya, yb, yc}) + marge};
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
    for (std::int64_t e = 1; e <= NbElements(); ++e)
        IndexerElement(e, true);
}

void maillage::LaisserPasserEvenements()
{
    if (++appelsEvenements % 256 != 0)
        return;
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

// ---- the pipeline -------------------------------------------------------------------------------------

std::int64_t maillage::Balayer(const std::function<Echantillon(double x, double y, bool dernierePasse)>& essai,
                               const std::function<void()>& finDePasse)
{
    constexpr int kPasses = 10;
    double n = 5;
    int p = 0;
    bool vu = false;
    bool resteDecouvert = false;
    do {
        ++p;
        vu = false;
        resteDecouvert = false;
        const double s = TailleMaille / n;
        if (!(s > 0))
            return 2;
        for (double x = xmin; x <= xmax; x += s) {
            for (double y = ymin; y <= ymax; y += s) {
                const Echantillon e = essai(x, y, p == kPasses);
                if (e != Echantillon::HorsDomaine)
                    vu = true;
                if (e == Echantillon::Decouvert)
                    resteDecouvert = true;
                LaisserPasserEvenements();
                if (!(y + s > y))
                    return 2; // the sample would not advance
            }
            if (!(x + s > x))
                return 2;
        }
        n += 1;
        finDePasse();
    } while (vu && p < kPasses);
    // Incomplete only when the last pass left a sample uncovered.
    return p == kPasses && resteDecouvert ? 1 : 0;
}

std::int64_t maillage::Fin(std::int64_t statut)
{
    platform::get().setCursor(platform::Cursor::Arrow);
    if (fenetreInfo)
        fenetreInfo->hide();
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
        double x = per.Lire(i, 1), y = per.Lire(i, 2);
        if (per.NbColonnes() < 2 || !std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kCoordMax
            || std::fabs(y) > kCoordMax) {
            refuse(kDonneesInvalides);
            Module1::MessageErreur1(TextesMaillage::CoordonneeInvalide(), i);
            return kDonneesInvalides;
        }
    }
    double x1 = per.Lire(1, 1), y1 = per.Lire(1, 2);
    double xn = per.Lire(n, 1), yn = per.Lire(n, 2);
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
        double x = per.Lire(i, 1), y = per.Lire(i, 2);
        bxa = std::min(bxa, x);
        bxb = std::max(bxb, x);
        bya = std::min(bya, y);
        byb = std::max(byb, y);
        grand = std::max({grand, std::fabs(x), std::fabs(y)});
        if (i > 1) {
            double xp = per.Lire(i - 1, 1), yp = per.Lire(i - 1, 2);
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

    if (Perimetre->NbLignes() < 4)
        return Fin(kPerimetreTropCourt);
    MontrerEtape(Module1::Message04());
    if (std::int64_t s = VerifEntrees(); s != kReussi)
        return s;

    RAZ();
    if (plaque && VerifPerimetreFlexPlaque() != 0)
        return Fin(kPerimetreRefuse);
    CalculPerimetreDetail();
    if (Verif2noeudsTropProche() != 0)
        return Fin(kPerimetreRefuse);
    MarquagePointsLiaisons();
    ConstruireIndexPerimetre();
    remplirTable(*PointsPerimetre, NbPositions(), 2, [this](std::int64_t i, std::int64_t j) {
        return static_cast<double>(j == 1 ? PerNoeud[static_cast<std::size_t>(i)]
                                          : PerMarque[static_cast<std::size_t>(i)]);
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
    if (s == 0 && NbElements() == 0)
        s = 1;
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
            somme +=
                ((Xn(r[1]) - Xn(r[0])) * (Yn(r[2]) - Yn(r[0])) - (Xn(r[2]) - Xn(r[0])) * (Yn(r[1]) - Yn(r[0]))) / 2;
    }
    return std::fabs(somme - domaine) <= 1e-6 * std::fabs(domaine);
}
