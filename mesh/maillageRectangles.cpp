// The mesher's stages for plates: the perimeter checks, nodes aligned on a
// grid, and the sweep that places axis-parallel rectangles.
#include "mesh/maillage.h"

#include "common/Module1.h"
#include "mesh/ArbrePerimetre.h"
#include "mesh/ConstantesMaillage.h"
#include "mesh/Distance.h"
#include "mesh/GrilleSpatiale.h"
#include "mesh/TextesMaillage.h"
#include "data/cArray.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using mesh::Distance;
using namespace mesh::constantes;

// ---- plates ------------------------------------------------------------------------------------------

std::int64_t maillage::VerifPerimetreFlexPlaque()
{
    const cArray& per = *Perimetre;
    double xa = per.Lire(1, 1), ya = per.Lire(1, 2);
    for (std::int64_t i = 2; i <= per.NbLignes(); ++i) {
        double xb = per.Lire(i, 1), yb = per.Lire(i, 2);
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
        if (!Module1::isDbleProche(q, Arrondi(q)))
            Module1::MessageErreur2(Module1::erreur37(), i - 1, i);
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
        for (std::int64_t i = 0; i < nn; ++i)
            ordre[static_cast<std::size_t>(i)] = i + 1;
        std::sort(ordre.begin(), ordre.end(), [&](std::int64_t a, std::int64_t b) {
            return v[static_cast<std::size_t>(a)] < v[static_cast<std::size_t>(b)]
                   || (v[static_cast<std::size_t>(a)] == v[static_cast<std::size_t>(b)] && a < b);
        });
        std::size_t debut = 0;
        while (debut < ordre.size()) {
            std::size_t fin = debut + 1;
            const double base = v[static_cast<std::size_t>(ordre[debut])];
            while (fin < ordre.size() && v[static_cast<std::size_t>(ordre[fin])] - base <= tol)
                ++fin;
            std::int64_t premier = *std::min_element(ordre.begin() + static_cast<std::ptrdiff_t>(debut),
                                                     ordre.begin() + static_cast<std::ptrdiff_t>(fin));
            const double valeur = v[static_cast<std::size_t>(premier)];
            for (std::size_t m = debut; m < fin; ++m)
                v[static_cast<std::size_t>(ordre[m])] = valeur;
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
    if (!indexElementsAJour)
        ConstruireIndexElements();
    for (std::int64_t e : elementsPartout)
        if (PointDansRectangle(x, y, e))
            return -1;
    bool dedans = grilleElements->parcourt(x, y, x, y, [&](std::int64_t e) { return PointDansRectangle(x, y, e); });
    return dedans ? -1 : 1;
}

std::int64_t maillage::ElementCite2fois(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) const
{
    if (!indexElementsAJour)
        ConstruireIndexElements();
    const auto cherche = CleElement({a, b, c, d}, 4);
    if (!plaque) {
        for (std::int64_t e = 1; e <= NbElements(); ++e)
            if (CleElement(Elt[static_cast<std::size_t>(e)], 4) == cherche)
                return e;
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
    if (noeuds.size() < 4)
        return 0;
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
    if (!ordonne)
        return 0;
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
    if (!(Xn(a) == Xn(b) && Xn(c) == Xn(d) && Yn(a) == Yn(c) && Yn(b) == Yn(d) && Xn(a) < Xn(c) && Yn(a) < Yn(b)))
        return 1;
    Elt.push_back({a, b, c, d});
    visite.push_back(0);
    if (indexElementsAJour)
        IndexerElement(NbElements(), true);
    return 0;
}

std::int64_t maillage::AjoutElementsFlexPlaque()
{
    // A sample on the side of a rectangle counts as uncovered for the sweep
    // (it starts a search) but not for the final verdict.
    auto couvert = [this](double x, double y) {
        if (!indexElementsAJour)
            ConstruireIndexElements();
        auto ferme = [&](std::int64_t e) {
            const auto& r = Elt[static_cast<std::size_t>(e)];
            return Xn(r[0]) <= x && x <= Xn(r[3]) && Yn(r[0]) <= y && y <= Yn(r[3]);
        };
        for (std::int64_t e : elementsPartout)
            if (ferme(e))
                return true;
        return grilleElements->parcourt(x, y, x, y, ferme);
    };
    // A sample inside the domain, away from every node and outside every
    // rectangle gets the rectangle of its four nearest nodes.
    return Balayer(
        [&](double x, double y, bool dernierePasse) {
            if (PointTresProche(x, y) != 0 || InterieurPerimetre(x, y) != 1 || ExterieurElementsFlexPlaque(x, y) != 1)
                return Echantillon::HorsDomaine;
            std::int64_t na = 0, nb = 0, nc = 0, nd = 0;
            if (Cherche4ptsProches(x, y, na, nb, nc, nd) == 1 && AjoutElement(na, nb, nc, nd) == 0)
                return Echantillon::Traite;
            return dernierePasse && !couvert(x, y) ? Echantillon::Decouvert : Echantillon::Traite;
        },
        [] {});
}
