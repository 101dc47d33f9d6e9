// The working model shared by the plane and space frames.
#include "elements/DecoupePoutre.h"

#include "common/Module1.h"
#include "elements/OutilsTables.h"
#include "model/ElemFin.h"
#include "data/IndexConv.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <algorithm>
#include <cmath>

namespace {

// Writes only when (i, j) lies inside t. A write outside the table is dropped, so a table without
// a link column never gains one and the build carries on.
void ecrire(matrice& t, std::int64_t i, std::int64_t j, double x)
{
    if (t.inside(i, j))
        t.PutFast(i, j, x);
}

// Appends one row to a working table and fills its first columns.
void ajouterLigne(cArray& t, std::int64_t n, std::initializer_list<double> values)
{
    // Callers pass the new row count, so n is the row just appended.
    t.AddLigne(n);
    // The values go to columns 1, 2, and so on. The three values of a working element are node 1,
    // node 2 and the user member number.
    std::int64_t c = 1;
    for (double v : values)
        ecrire(t, n, c++, v);
}

} // namespace

// ---- the build ------------------------------------------------------------------

void DecoupePoutre::ViderLiens(ElemFin& p, const Disposition& d)
{
    // The links must be cleared before any build. NoeudCalcul treats a nonzero link as an existing
    // working node, so a link left over from the last solve would reuse a working node number that
    // the emptied tables no longer hold.
    for (std::int64_t i = 1; i <= p.NNTu; ++i)
        ecrire(*p.cCORGu, i, d.colNoeud, 0.0);
    for (std::int64_t j = 1; j <= p.NELTu; ++j)
        ecrire(*p.cCONECu, j, d.colLien, 0.0);
}

void DecoupePoutre::ViderTables(ElemFin& p, const Disposition& d)
{
    // Creates a missing table, then sets it to 0 rows with the given column count.
    auto vide = [](std::shared_ptr<cArray>& t, std::int64_t colonnes) {
        if (!t)
            t = std::make_shared<cArray>();
        t->iArray(0, colonnes);
    };
    p.OublierLignes();
    p.NNT = 0;
    vide(p.cCORG, d.ndim);
    p.NELT = 0;
    // Three columns: first node, second node, user member number.
    vide(p.cCONEC, 3);
    p.NFEXT = 0;
    // One node column plus one value per degree of freedom.
    vide(p.cFEXT, d.ndln + 1);
    p.NREAC = 0;
    vide(p.cREAC, d.ndln + 1);
}

void DecoupePoutre::MarquerCharges(ElemFin& p, const Disposition& d)
{
    // These row numbers share the link column with the element links that ConstElem and
    // ConstElemDecomp write later, so LigneCharge(j) must be read before member j is built.
    for (std::int64_t i = 1; i <= p.NFREPu; ++i) {
        const std::int64_t m = p.cFREPu->Indice(i, 1);
        if (m >= 1 && m <= p.NELTu)
            ecrire(*p.cCONECu, m, d.colLien, static_cast<double>(i));
    }
}

std::int64_t DecoupePoutre::LigneCharge(const ElemFin& p, const Disposition& d, std::int64_t j)
{
    const std::int64_t r = p.cCONECu->Indice(j, d.colLien);
    // A mark larger than the current row count of cFREPu is refused as well.
    return (r >= 1 && r <= p.NFREPu && r <= p.cFREPu->NbLignes()) ? r : 0;
}

std::int64_t DecoupePoutre::NoeudCalcul(ElemFin& p, const Disposition& d, std::int64_t n)
{
    if (n < 1 || n > p.NNTu || !p.cCORGu->inside(n, d.colNoeud))
        return 0;
    // A nonzero link means an earlier member already created the node, so members meeting at a
    // user node share one working node.
    const std::int64_t c = IndexConv::toIndex(p.cCORGu->GetFast(n, d.colNoeud));
    if (c != 0)
        return c;
    // Example: if the first member built runs from user node 5 to user node 8, node 5 becomes
    // working node 1 and node 8 becomes working node 2.
    ++p.NNT;
    p.cCORG->AddLigne(p.NNT);
    for (std::int64_t k = 1; k <= d.ndim; ++k)
        ecrire(*p.cCORG, p.NNT, k, p.cCORGu->Lire(n, k));
    p.cCORGu->PutFast(n, d.colNoeud, static_cast<double>(p.NNT));
    return p.NNT;
}

void DecoupePoutre::ConstElem(ElemFin& p, const Disposition& d, std::int64_t j)
{
    // Node 1 is numbered before node 2, so working nodes follow the order of members and of their
    // ends.
    const std::int64_t a = NoeudCalcul(p, d, p.cCONECu->Indice(j, 1));
    const std::int64_t b = NoeudCalcul(p, d, p.cCONECu->Indice(j, 2));
    ++p.NELT;
    ajouterLigne(*p.cCONEC, p.NELT, {static_cast<double>(a), static_cast<double>(b), static_cast<double>(j)});
    // Replaces the load-row mark with +NELT, the element just appended.
    ecrire(*p.cCONECu, j, d.colLien, static_cast<double>(p.NELT));
}

void DecoupePoutre::ConstElemDecomp(ElemFin& p, const Disposition& d, std::int64_t j, const double* q, bool poids)
{
    const std::int64_t n1 = p.cCONECu->Indice(j, 1);
    const std::int64_t n2 = p.cCONECu->Indice(j, 2);
    // Only ndim entries are filled. In 2D the third stays 0, so the loops over three entries below
    // keep pos[2] at 0.
    double p1[3] = {0, 0, 0};
    double delta[3] = {0, 0, 0};
    double carre = 0;
    for (std::int64_t k = 0; k < d.ndim; ++k) {
        p1[k] = p.cCORGu->Lire(n1, k + 1);
        delta[k] = p.cCORGu->Lire(n2, k + 1) - p1[k];
        carre += delta[k] * delta[k];
    }
    const double L = std::sqrt(carre);

    // Load of each interior node: one ninth of the member's distributed load
    // and weight. The member's section and density are read, never stored
    // into the problem-wide values that the document saves.
    std::vector<double> f(static_cast<std::size_t>(d.ndln), 0.0);
    for (std::int64_t k = 0; k < d.ndim; ++k)
        f[static_cast<std::size_t>(k)] = L * q[k] / 9;
    if (poids) {
        const double A = p.cCONECu->Lire(j, d.colSection);
        const double rho = p.cCONECu->Lire(j, d.colDensite);
        // f[1] is the y component, so subtracting the weight makes it act along -y.
        f[1] = f[1] - Poids(p, rho, L, A) / 9;
    }

    std::int64_t prev = NoeudCalcul(p, d, n1);
    double pos[3];
    // Start at delta/18 and step by delta/9. For a member 18 long along x this gives interior
    // nodes at x1 + 1, 3, 5, ..., 17.
    for (std::int64_t k = 0; k < 3; ++k)
        pos[k] = p1[k] + delta[k] / 18;
    for (int k = 1; k <= 9; ++k) {
        ++p.NNT;
        p.cCORG->AddLigne(p.NNT);
        for (std::int64_t c = 0; c < d.ndim; ++c)
            ecrire(*p.cCORG, p.NNT, c + 1, pos[c]);
        // A new node has no load row yet: append its own.
        ++p.NFEXT;
        p.cFEXT->AddLigne(p.NFEXT);
        ecrire(*p.cFEXT, p.NFEXT, 1, static_cast<double>(p.NNT));
        for (std::int64_t c = 0; c < d.ndln; ++c)
            ecrire(*p.cFEXT, p.NFEXT, c + 2, f[static_cast<std::size_t>(c)]);
        ++p.NELT;
        ajouterLigne(*p.cCONEC, p.NELT,
                     {static_cast<double>(prev), static_cast<double>(p.NNT), static_cast<double>(j)});
        // Only the first piece sets the link. The ten pieces get consecutive numbers because
        // nothing else appends to cCONEC inside this loop, so ElementsMembre can rebuild them from
        // the first number.
        if (k == 1)
            ecrire(*p.cCONECu, j, d.colLien, -static_cast<double>(p.NELT));
        prev = p.NNT;
        for (std::int64_t c = 0; c < 3; ++c)
            pos[c] += delta[c] / 9;
    }
    // A node 2 that has no working node yet is numbered after the nine interior nodes.
    const std::int64_t last = NoeudCalcul(p, d, n2);
    ++p.NELT;
    ajouterLigne(*p.cCONEC, p.NELT, {static_cast<double>(prev), static_cast<double>(last), static_cast<double>(j)});
}

void DecoupePoutre::AddFext(ElemFin& p, const Disposition& d, std::int64_t n, const double* f)
{
    // The bound is the working node count NNT, not the user count.
    if (n < 1 || n > p.NNT)
        return;
    cArray& t = *p.cFEXT;
    // An existing row accumulates. A point load and a lumped weight on the same working node are
    // summed into one row.
    if (const std::int64_t i = p.LigneCharge(n); i != 0) {
        for (std::int64_t c = 0; c < d.ndln; ++c)
            ecrire(t, i, c + 2, t.Lire(i, c + 2) + f[c]);
        return;
    }
    ++p.NFEXT;
    t.AddLigne(p.NFEXT);
    ecrire(t, p.NFEXT, 1, static_cast<double>(n));
    for (std::int64_t c = 0; c < d.ndln; ++c)
        ecrire(t, p.NFEXT, c + 2, f[c]);
}

void DecoupePoutre::AddReac(ElemFin& p, const Disposition& d, std::int64_t n, const double* flags)
{
    if (n < 1 || n > p.NNT)
        return;
    if (p.LigneAppui(n) != 0)
        return;
    cArray& t = *p.cREAC;
    ++p.NREAC;
    t.AddLigne(p.NREAC);
    ecrire(t, p.NREAC, 1, static_cast<double>(n));
    for (std::int64_t c = 0; c < d.ndln; ++c)
        ecrire(t, p.NREAC, c + 2, flags[c]);
}

std::int64_t DecoupePoutre::LienNoeud(const ElemFin& p, const Disposition& d, std::int64_t n)
{
    if (n < 1 || n > p.NNTu)
        return 0;
    // A link of 0 or below means the node has no working node.
    const std::int64_t c = p.cCORGu->Indice(n, d.colNoeud);
    return c >= 1 ? c : 0;
}

// ---- checks -----------------------------------------------------------------------

bool DecoupePoutre::SeraDecoupe(const ElemFin& p, std::int64_t j)
{
    // With self weight on, every member is split, whatever its loads.
    if (p.Pesanteur == 1)
        return true;
    for (std::int64_t i = 1; i <= p.NFREPu; ++i)
        if (p.cFREPu->Indice(i, 1) == j)
            return true;
    return false;
}

bool DecoupePoutre::MembresCalculables(ElemFin& p, const Disposition& d)
{
    for (std::int64_t j = 1; j <= p.NELTu; ++j) {
        const std::int64_t n1 = p.cCONECu->Indice(j, 1);
        const std::int64_t n2 = p.cCONECu->Indice(j, 2);
        // A member joining a node to itself is refused like one naming a node outside the table.
        if (n1 < 1 || n1 > p.NNTu || n2 < 1 || n2 > p.NNTu || n1 == n2) {
            Module1::MessageErreur1(Module1::erreur17(), j);
            return false;
        }
        double carre = 0;
        for (std::int64_t k = 1; k <= d.ndim; ++k) {
            const double dk = p.cCORGu->Lire(n2, k) - p.cCORGu->Lire(n1, k);
            carre += dk * dk;
        }
        const double L = std::sqrt(carre);
        // A NaN or infinite coordinate makes L non-finite.
        if (!std::isfinite(L)) {
            Module1::MessageErreur1(Module1::erreur16(), j);
            return false;
        }
        // The shortest working element of a split member is L/18 long.
        if (Module1::isDbleProche(L, 0) || (SeraDecoupe(p, j) && Module1::isDbleProche(L / 18, 0))) {
            // The message names the smaller node number first.
            Module1::MessageErreur2(Module1::erreur04(), std::min(n1, n2), std::max(n1, n2));
            return false;
        }
    }
    return true;
}

// ---- results ------------------------------------------------------------------------

double DecoupePoutre::DeplacementNoeud(const ElemFin& p, std::int64_t c, std::int64_t j)
{
    if (c < 1 || j < 1 || j > p.NDLN || !p.cIVK || !p.cUNO)
        return 0;
    // The cIVK row of (c, j) is j + NDLN(c - 1). With NDLN = 3, node 2 and component 1 this is row
    // 4.
    const std::int64_t ligne = j + p.NDLN * (c - 1);
    if (!p.cIVK->inside(ligne, 1))
        return 0;
    const std::int64_t e = IndexConv::toIndex(p.cIVK->GetFast(ligne, 1));
    // A positive entry is the equation number in cUNO. A blocked (negative) or unnumbered (0)
    // entry reads as 0.
    return e >= 1 ? p.cUNO->Lire(e, 1) : 0.0;
}

double DecoupePoutre::DeplacementU(const ElemFin& p, const Disposition& d, std::int64_t n, std::int64_t j)
{
    return DeplacementNoeud(p, LienNoeud(p, d, n), j);
}

SommeReactions DecoupePoutre::SommeDesReactions(const ElemFin& p)
{
    std::vector<std::int64_t> ordre;
    if (p.cIVK) {
        // Reading stops at the rows cIVK actually holds.
        const std::int64_t total = std::min(p.NNT * p.NDLN, p.cIVK->NbLignes());
        for (std::int64_t k = 1; k <= total; ++k) {
            const std::int64_t g = IndexConv::toIndex(p.cIVK->GetFast(k, 1));
            if (g > 0)
                ordre.push_back(g);
        }
    }
    return SommeReactions(p.cVKR.get(), p.cUNO.get(), std::move(ordre), SommeReactions::Lecture::Silencieuse);
}

double DecoupePoutre::Reaction(ElemFin& p, const SommeReactions& somme, std::int64_t c, std::int64_t j)
{
    if (c < 1 || j < 1 || j > p.NDLN || !p.cIVK || !p.cUNO || !p.cVKR)
        return 0;
    const std::int64_t ligne = j + p.NDLN * (c - 1);
    if (!p.cIVK->inside(ligne, 1))
        return 0;
    const std::int64_t e = IndexConv::toIndex(p.cIVK->GetFast(ligne, 1));
    // Free (positive) and unnumbered (0) components carry no reaction. A negative e names the
    // blocked equation -e, a row of cVKR.
    if (e >= 0)
        return 0;
    return somme.Ajouter(-e, -p.FindFext(c, j));
}

DecoupePoutre::Elements DecoupePoutre::ElementsMembre(const ElemFin& p, const Disposition& d, std::int64_t m)
{
    Elements r;
    if (m < 1 || m > p.NELTu)
        return r;
    const std::int64_t k = p.cCONECu->Indice(m, d.colLien);
    // Only rows that the working tables really hold count.
    const std::int64_t existants = std::min(p.NELT, p.cCONEC->NbLignes());
    if (k > 0 && k <= existants) {
        r.premier = k;
        r.nombre = 1;
    } else if (k < 0 && -k + kMorceaux - 1 <= existants) {
        r.premier = -k;
        r.nombre = kMorceaux;
    }
    return r;
}

bool DecoupePoutre::NoeudsElement(const ElemFin& p, std::int64_t e, std::int64_t& p1, std::int64_t& p2)
{
    if (e < 1 || e > std::min(p.NELT, p.cCONEC->NbLignes()))
        return false;
    const std::int64_t a = p.cCONEC->Indice(e, 1);
    const std::int64_t b = p.cCONEC->Indice(e, 2);
    // The bound is the smaller of the node count and the rows of cCORG.
    const std::int64_t noeuds = std::min(p.NNT, p.cCORG->NbLignes());
    if (a < 1 || a > noeuds || b < 1 || b > noeuds)
        return false;
    p1 = a;
    p2 = b;
    return true;
}

void DecoupePoutre::Assurer(std::vector<double>& v, std::size_t n) { OutilsTables::Grandir(v, n); }

void DecoupePoutre::Taille(std::shared_ptr<matrice>& m, std::int64_t r, std::int64_t c)
{
    if (!m)
        m = std::make_shared<matrice>();
    // Resizes only on a change of size, so repeated calls with one size leave m as it is.
    if (m->NbLignes() != r || m->NbColonnes() != c)
        m->imatrice(r, c);
}

double DecoupePoutre::Poids(const ElemFin& p, double rho, double L, double A)
{
    const double l = Module1::CoefUniteLong(p.UniteLg);
    // Example: with both unit factors 1, rho = 2, L = 3 and A = 0.5 give 2 * 3 * 0.5 * 9810 =
    // 29430.
    return rho * L * A * 9810 / (Module1::CoefUniteForce(p.UniteF) * (l * l * l));
}
