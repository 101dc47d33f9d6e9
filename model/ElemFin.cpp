// The problem model: set-up, data checks, solve, result look-ups, data file
// and mesh hand-off.
#include "model/ElemFin.h"

#include "common/Module1.h"
#include "common/TextesAjoutes.h"
#include "mesh/maillage.h"
#include "data/BinaryReader.h"
#include "data/BinaryStreamError.h"
#include "data/BinaryWriter.h"
#include "data/IndexConv.h"
#include "model/LignesBloquees.h"
#include "model/RecherchePaires.h"
#include "model/OrdreNoeuds.h"
#include "model/SystemeCreux.h"
#include "data/cArray.h"
#include "data/matrice.h"
#include "data/ProblemTypes.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Adds a flag to a whole-number running count and truncates toward zero; a
// flag that would make the count meaningless (not finite, far out of range)
// adds nothing.
std::int64_t addTrunc(std::int64_t count, double flag)
{
    const double s = static_cast<double>(count) + flag;
    if (!std::isfinite(s) || std::fabs(s) >= IndexConv::kLimit)
        return count;
    return static_cast<std::int64_t>(s);
}

// x is a whole number from lo to hi (all far below 2^53).
bool wholeIn(double x, std::int64_t lo, std::int64_t hi)
{
    return x >= static_cast<double>(lo) && x <= static_cast<double>(hi) && x == std::trunc(x);
}

} // namespace

ElemFin::ElemFin() : TorCont(21, 0.0) {}

ElemFin::~ElemFin() = default;

// ---- set-up --------------------------------------------------------------

void ElemFin::iElemFin() {}

void ElemFin::iElemFin0()
{
    bModif = false;
    bCalcul = false;
    Module1::versionQnl = 370;
    UniteF = Module1::PrefUniteF;
    UniteLg = Module1::PrefUniteLg;
    ampli = 10;
    contrainte0 = 0;
    contrainte1 = 1;
    contrainte2 = 2;
    contrainte3 = 3;
    contrainte4 = 4;
    contrainte5 = 5;
    PrefVerifData = 1;
    PrefAffResinit = 1;
    PrefAffNumNoeud = 1;
    PrefAffNumElem = 1;
    PrefAffFext = 1;
    PrefAffReac = 1;
    PrefAffContrainte = 1;
    cMaillage = std::make_shared<maillage>();
    auto matrix = [] {
        auto m = std::make_shared<matrice>();
        m->imatrice(2, 2);
        return m;
    };
    cB = matrix();
    cBT = matrix();
    cIVK = matrix();
    cUNO = matrix();
    cVEE = matrix();
    cVKE = matrix();
    cVKG = std::make_shared<SystemeCreux>();
    cVKG->imatrice(2, 2);
    cVKR = std::make_shared<LignesBloquees>();
    cVKR->imatrice(2, 2);
    cD = matrix();
    auto table = [] {
        auto t = std::make_shared<cArray>();
        t->iArray(2, 2);
        return t;
    };
    cCONEC = table();
    cCORG = table();
    cFEXT = table();
    cREAC = table();
}

void ElemFin::InitEntete() {}

// ---- result tables (problem classes) -----------------------------------------

void ElemFin::Deplacements() {}
void ElemFin::Contraintes() {}
void ElemFin::Reactions() {}

// ---- data checks -------------------------------------------------------------

bool ElemFin::VerifData()
{
    return VerifNoeud() && VerifElem() && VerifFext() && VerifFrep() && Verifreac() && VerifDDL() && VerifCarac();
}

bool ElemFin::VerifNoeud()
{
    if (NNTu < 2) {
        Module1::MessageErreur(Module1::erreur27());
        return false;
    }
    if (NDIM < 1 || NDIM > 3)
        return true;
    const auto [i, j] = RecherchePaires::PremiersPointsConfondus(*cCORGu, NNTu, static_cast<int>(NDIM));
    if (i != 0) {
        Module1::MessageErreur2(Module1::erreur04(), i, j);
        return false;
    }
    return true;
}

bool ElemFin::VerifElem()
{
    if (NELTu < 1) {
        Module1::MessageErreur(Module1::erreur28());
        return false;
    }
    const cArray& t = *cCONECu;
    auto node = [&t](std::int64_t e, std::int64_t k) { return IndexConv::toIndex(t.Get(e, k)); };
    auto outside = [this](std::int64_t n) { return n < 1 || n > NNTu; };
    const std::int64_t nelt = NELTu;
    const std::size_t size = static_cast<std::size_t>(nelt) + 2;

    // What the check reports is what a walk over every pair of elements
    // (i = 1.., j = i + 1..) finds, stopping once it knows both a wrong
    // element and a pair of elements on the same nodes: the last wrong
    // element and the last pair met so far. The walk is followed here
    // element by element, the inner walk over j answered from indexes.
    std::int64_t wrong = 0;
    std::vector<char> out(size, 0), bad(size, 0);
    std::vector<std::array<std::int64_t, 3>> nodes(size);
    for (std::int64_t e = 1; e <= nelt; ++e) {
        auto& n = nodes[static_cast<std::size_t>(e)];
        n.fill(std::numeric_limits<std::int64_t>::min());
        for (std::int64_t k = 1; k <= std::min<std::int64_t>(NNEL, 3); ++k)
            n[static_cast<std::size_t>(k - 1)] = node(e, k);
        if (outside(node(e, 1)))
            wrong = e;
        bool o = false, b = false;
        for (std::int64_t k = 1; k <= NNEL; ++k)
            if (outside(node(e, k))) {
                o = true;
                b = b || k >= 2;
            }
        if (NNEL >= 2 && n[0] == n[1])
            b = true;
        if (NNEL == 3 && (n[0] == n[2] || n[1] == n[2]))
            b = true;
        out[static_cast<std::size_t>(e)] = o;
        bad[static_cast<std::size_t>(e)] = b;
    }
    // lastOutTo[j]: the last element up to j with a node outside;
    // firstOutFrom[j]: the first from j on (0 for none).
    std::vector<std::int64_t> lastOutTo(size, 0), firstOutFrom(size + 1, 0);
    for (std::int64_t e = 1; e <= nelt; ++e)
        lastOutTo[static_cast<std::size_t>(e)] =
            out[static_cast<std::size_t>(e)] ? e : lastOutTo[static_cast<std::size_t>(e - 1)];
    for (std::int64_t e = nelt; e >= 1; --e)
        firstOutFrom[static_cast<std::size_t>(e)] =
            out[static_cast<std::size_t>(e)] ? e : firstOutFrom[static_cast<std::size_t>(e + 1)];
    auto lastOutIn = [&](std::int64_t i, std::int64_t j) { // in i+1..j
        const std::int64_t e = lastOutTo[static_cast<std::size_t>(j)];
        return e > i ? e : 0;
    };
    // Elements on the same nodes in any order: grouped by their sorted
    // nodes, each group in increasing element number.
    std::vector<std::pair<std::array<std::int64_t, 3>, std::int64_t>> sorted;
    sorted.reserve(static_cast<std::size_t>(nelt));
    if (NNEL >= 1)
        for (std::int64_t e = 1; e <= nelt; ++e) {
            auto k = nodes[static_cast<std::size_t>(e)];
            std::sort(k.begin(), k.end());
            sorted.emplace_back(k, e);
        }
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::size_t> at(size, 0), groupEnd(size, 0); // position in sorted, end of its group
    for (std::size_t a = 0; a < sorted.size();) {
        std::size_t b = a;
        while (b < sorted.size() && sorted[b].first == sorted[a].first)
            ++b;
        for (std::size_t c = a; c < b; ++c) {
            at[static_cast<std::size_t>(sorted[c].second)] = c;
            groupEnd[static_cast<std::size_t>(sorted[c].second)] = b;
        }
        a = b;
    }
    auto firstTwinAfter = [&](std::int64_t i) -> std::int64_t {
        const std::size_t c = at[static_cast<std::size_t>(i)] + 1;
        return c < groupEnd[static_cast<std::size_t>(i)] ? sorted[c].second : 0;
    };
    auto lastTwinUpTo = [&](std::int64_t i, std::int64_t j) -> std::int64_t {
        std::int64_t found = 0;
        const std::size_t endc = groupEnd[static_cast<std::size_t>(i)];
        // Twins follow i in increasing number: binary search for the last <= j.
        std::size_t lo = at[static_cast<std::size_t>(i)] + 1, hi = endc;
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (sorted[mid].second <= j)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo > at[static_cast<std::size_t>(i)] + 1)
            found = sorted[lo - 1].second;
        return found;
    };

    std::int64_t pairI = 0, pairJ = 0;
    for (std::int64_t i = 1; i <= nelt; ++i) {
        if (bad[static_cast<std::size_t>(i)])
            wrong = i;
        if (wrong != 0 && pairI != 0)
            break;
        if (NNEL > 3) {
            Module1::MessageErreur(Module1::erreur18());
            return false;
        }
        if (NNEL < 1)
            continue;
        const std::int64_t twin = firstTwinAfter(i);
        const std::int64_t firstOut = firstOutFrom[static_cast<std::size_t>(i + 1)];
        if (wrong != 0) {
            // The inner walk stops at the first twin.
            const std::int64_t end = twin != 0 ? twin : nelt;
            if (const std::int64_t o = lastOutIn(i, end))
                wrong = o;
            if (twin != 0) {
                pairI = i;
                pairJ = twin;
            }
        } else {
            // It stops once both a wrong element and a pair are known.
            std::int64_t stop = 0;
            if (firstOut != 0) {
                if (pairI != 0)
                    stop = firstOut;
                else if (twin != 0)
                    stop = std::max(firstOut, twin);
            }
            const std::int64_t end = stop != 0 ? stop : nelt;
            if (const std::int64_t last = lastTwinUpTo(i, end)) {
                pairI = i;
                pairJ = last;
            }
            if (const std::int64_t o = lastOutIn(i, end))
                wrong = o;
        }
    }

    // Orientation of triangles: a warning only, shown before the errors.
    if (NNEL == 3) {
        const cArray& c = *cCORGu;
        for (std::int64_t e = 1; e <= NELTu; ++e) {
            const std::int64_t n1 = node(e, 1), n2 = node(e, 2), n3 = node(e, 3);
            const double x1 = c.Get(n1, 1), y1 = c.Get(n1, 2);
            const double x2 = c.Get(n2, 1), y2 = c.Get(n2, 2);
            const double x3 = c.Get(n3, 1), y3 = c.Get(n3, 2);
            const double area = ((x2 * y3 - x3 * y2) - (x1 * y3 - x3 * y1) + (x1 * y2 - x2 * y1)) / 2;
            if (area < 0) {
                Module1::MessageErreur1(Module1::Erreur12(), e);
                break;
            }
        }
    }

    if (wrong == 0 && pairI == 0)
        return true;
    if (pairI != 0)
        Module1::MessageErreur2(Module1::erreur05(), pairI, pairJ);
    if (wrong != 0)
        Module1::MessageErreur1(Module1::erreur17(), wrong);
    return false;
}

namespace {

// Wrong rows and the first duplicate pair of a table whose column 1 holds a
// node number (point loads, supports).
struct RowFindings {
    std::int64_t wrong = 0;
    std::int64_t pairJ = 0, pairK = 0;
    bool any() const { return wrong != 0 || pairJ != 0; }
};

RowFindings nodeRows(const cArray& t, std::int64_t rows, std::int64_t nodes)
{
    const auto l = RecherchePaires::VerifierLignesNoeud(t, rows, nodes);
    return {l.fautive, l.paire.first, l.paire.second};
}

} // namespace

bool ElemFin::VerifFext()
{
    if (NFEXTu < 1 && NFREPu < 1) {
        Module1::MessageErreur(Module1::erreur29());
        return true;
    }
    if (NFEXTu == 0)
        return true;
    const RowFindings f = nodeRows(*cFEXTu, NFEXTu, NNTu);
    if (!f.any())
        return true;
    if (f.pairJ != 0)
        Module1::MessageErreur2(Module1::erreur19(), f.pairJ, f.pairK);
    if (f.wrong != 0)
        Module1::MessageErreur1(Module1::erreur20(), f.wrong);
    return false;
}

bool ElemFin::VerifFrep()
{
    if (NFREPu == 0)
        return true;
    const cArray& t = *cFREPu;
    auto elem = [&t](std::int64_t r) { return IndexConv::toIndex(t.Get(r, 1)); };
    auto outside = [this](std::int64_t e) { return e < 1 || e > NELTu; };
    std::int64_t wrong = 0, pairJ = 0, pairK = 0;
    std::vector<std::int64_t> elems;
    for (std::int64_t r = 1; r <= NFREPu; ++r) {
        elems.push_back(elem(r));
        if (outside(elem(r)))
            wrong = r;
    }
    // The walk over the pairs of rows stops at its first comparison when a
    // row is wrong (and then names row 1 when it is one of them).
    if (NFREPu >= 2) {
        if (wrong != 0) {
            if (outside(elems[0]))
                wrong = 1;
            if (elems[0] == elems[1]) {
                pairJ = 1;
                pairK = 2;
            }
        } else {
            std::tie(pairJ, pairK) = RecherchePaires::PremierePaire(elems);
        }
    }
    if (wrong == 0 && pairJ == 0)
        return true;
    if (pairJ != 0)
        Module1::MessageErreur2(Module1::erreur26(), pairJ, pairK);
    if (wrong != 0)
        Module1::MessageErreur1(Module1::erreur25(), wrong);
    return false;
}

bool ElemFin::Verifreac() { return VerifReac(); }

bool ElemFin::VerifReac()
{
    if (NREACu < 1) {
        Module1::MessageErreur(Module1::erreur30());
        return false;
    }
    const cArray& t = *cREACu;
    std::int64_t cx = 0, cy = 0, cz = 0;
    for (std::int64_t r = 1; r <= NREACu; ++r) {
        cx = addTrunc(cx, t.Get(r, 2));
        cy = addTrunc(cy, t.Get(r, 3));
        if (NDIM == 3)
            cz = addTrunc(cz, t.Get(r, 4));
    }
    if (cx == 0) {
        Module1::MessageErreur(Module1::erreur21());
        return false;
    }
    if (cy == 0) {
        Module1::MessageErreur(Module1::erreur22());
        return false;
    }
    if (NDIM == 3 && cz == 0) {
        Module1::MessageErreur(Module1::erreur23());
        return false;
    }
    const RowFindings f = nodeRows(t, NREACu, NNTu);
    if (!f.any())
        return true;
    if (f.pairJ != 0)
        Module1::MessageErreur2(Module1::erreur07(), f.pairJ, f.pairK);
    if (f.wrong != 0)
        Module1::MessageErreur1(Module1::erreur08(), f.wrong);
    return false;
}

bool ElemFin::VerifCarac() { return true; }
bool ElemFin::ElementsCalculables() { return true; }
ElemFin::MatricesElement ElemFin::TaillesMatricesFichier() const { return {}; }
std::vector<ElemFin::RegleColonne> ElemFin::ReglesColonnes() const
{
    std::vector<RegleColonne> regles;
    for (std::int64_t c = 1; c <= NNEL; ++c)
        regles.push_back({TableStockee::Elements, c, Renvoi::NoeudUtilisateur});
    regles.push_back({TableStockee::Charges, 1, Renvoi::NoeudUtilisateur});
    regles.push_back({TableStockee::ChargesReparties, 1, Renvoi::ElementUtilisateur});
    regles.push_back({TableStockee::Appuis, 1, Renvoi::NoeudUtilisateur});
    for (std::int64_t c = 1; c <= NNEL; ++c)
        regles.push_back({TableStockee::ElementsTravail, c, Renvoi::NoeudTravail});
    regles.push_back({TableStockee::ChargesTravail, 1, Renvoi::NoeudTravail});
    regles.push_back({TableStockee::AppuisTravail, 1, Renvoi::NoeudTravail});
    return regles;
}
bool ElemFin::VerifDDL() { return true; }

bool ElemFin::RenvoisCalculables()
{
    const std::vector<RegleColonne> regles = ReglesColonnes();
    const struct {
        TableStockee table;
        const std::shared_ptr<cArray>& lignes;
        std::int64_t nombre;
        std::string (*message)(std::string_view);
    } tables[] = {
        {TableStockee::Elements, cCONECu, NELTu, Module1::erreur17},
        {TableStockee::Charges, cFEXTu, NFEXTu, Module1::erreur20},
        {TableStockee::ChargesReparties, cFREPu, NFREPu, Module1::erreur25},
        {TableStockee::Appuis, cREACu, NREACu, Module1::erreur08},
    };
    for (const auto& t : tables) {
        if (!t.lignes)
            continue;
        const std::int64_t nombre = std::min(t.nombre, t.lignes->NbLignes());
        for (std::int64_t l = 1; l <= nombre; ++l)
            for (const RegleColonne& r : regles) {
                if (r.table != t.table
                    || (r.renvoi != Renvoi::NoeudUtilisateur && r.renvoi != Renvoi::ElementUtilisateur))
                    continue;
                const std::int64_t dernier = r.renvoi == Renvoi::NoeudUtilisateur ? NNTu : NELTu;
                if (!wholeIn(t.lignes->Lire(l, r.colonne), 1, dernier)) {
                    Module1::MessageErreur1(t.message({}), l);
                    return false;
                }
            }
    }
    return true;
}

// ---- the solve ---------------------------------------------------------------

bool ElemFin::DimMatCalcul() { return false; }

void ElemFin::ConstDonnees() { constDonnees(); }
void ElemFin::constDonnees() {}

void ElemFin::CalculKe(std::int64_t) {}

std::int64_t ElemFin::MaxDoublesSysteme()
{
    // 2^29 doubles: 4 GiB for the blocked rows.
    return std::int64_t{1} << 29;
}

SystemeCreux* ElemFin::Systeme()
{
    if (systeme_ != cVKG.get() || !systeme_)
        systeme_ = dynamic_cast<SystemeCreux*>(cVKG.get());
    return systeme_;
}

std::int64_t ElemFin::NbEquations() const
{
    std::int64_t n = 0;
    if (!cIVK || cIVK->NbColonnes() < 1)
        return 0;
    for (std::int64_t d = 1; d <= cIVK->NbLignes(); ++d)
        if (IndexConv::toIndex(cIVK->GetFast(d, 1)) > 0)
            ++n;
    return n;
}

std::int64_t ElemFin::NbBloques() const
{
    std::int64_t n = 0;
    if (!cIVK || cIVK->NbColonnes() < 1)
        return 0;
    for (std::int64_t d = 1; d <= cIVK->NbLignes(); ++d)
        if (IndexConv::toIndex(cIVK->GetFast(d, 1)) < 0)
            ++n;
    return n;
}

bool ElemFin::DimSysteme()
{
    if (NNT < 0 || NDLN < 0)
        return false;
    if (NDLN > 0 && NNT > MaxDoublesSysteme() / NDLN)
        return false;
    if (!cIVK)
        cIVK = std::make_shared<matrice>();
    // The global system is sparse, whatever matrix the class gave it.
    if (!Systeme())
        cVKG = std::make_shared<SystemeCreux>();
    // So are the rows of the blocked degrees of freedom.
    if (!dynamic_cast<LignesBloquees*>(cVKR.get()))
        cVKR = std::make_shared<LignesBloquees>();
    if (!cUNO)
        cUNO = std::make_shared<matrice>();
    if (!cIVK->tryImatrice(NNT * NDLN, 1))
        return false;
    ConstIVK();
    const std::int64_t neq = NbEquations();
    const std::int64_t nbloc = NbBloques();
    // The global system's own size is known only once it is assembled (the
    // size of its factor, SystemeCreux::Analyser).
    // Release the previous system before asking for the new one.
    cVKG->imatrice(0, 0);
    cVKR->imatrice(0, 0);
    cUNO->imatrice(0, 0);
    try {
        cVKG->imatrice(neq, neq + 1);
        cVKR->imatrice(nbloc, neq);
    } catch (const std::bad_alloc&) {
        cVKG->imatrice(0, 0);
        cVKR->imatrice(0, 0);
        return false;
    }
    if (!cUNO->tryImatrice(neq, 1)) {
        cVKG->imatrice(0, 0);
        cVKR->imatrice(0, 0);
        return false;
    }
    // A freshly sized matrix reads 0 everywhere: both start cleared.
    return true;
}

namespace {

// True when the matrices of the solve have the sizes that the numbering in
// cIVK calls for.
bool systemMatchesNumbering(const ElemFin& p)
{
    if (!p.cIVK || !p.cVKG || !p.cVKR || !p.cUNO || !dynamic_cast<SystemeCreux*>(p.cVKG.get()))
        return false;
    if (p.cIVK->NbLignes() != p.NNT * p.NDLN || p.cIVK->NbColonnes() != 1)
        return false;
    const std::int64_t neq = p.NbEquations();
    const std::int64_t nbloc = p.NbBloques();
    return p.cVKG->NbLignes() == neq && p.cVKG->NbColonnes() == neq + 1 && p.cVKR->NbLignes() == nbloc
           && p.cVKR->NbColonnes() == neq && p.cUNO->NbLignes() == neq && p.cUNO->NbColonnes() == 1;
}

} // namespace

std::int64_t ElemFin::CalculSysteme()
{
    platform::Platform& pf = platform::get();
    std::unique_ptr<platform::ProgressWindow> win = pf.createProgressWindow();
    const std::int64_t start = pf.ticks();
    win->setMessage(Module1::Message01());
    win->show();
    auto solution = std::make_shared<matrice>();
    bCalcul = false;

    // The progress window is hidden and released at every end of the solve.
    auto finish = [&](std::int64_t result) {
        win->hide();
        win.reset();
        TempsCalcul = pf.ticks() - start;
        return result;
    };
    auto memoryShortage = [&] {
        Module1::MessageErreur(Module1::erreur06());
        return finish(0);
    };

    if (PrefVerifData == 1 && !VerifData())
        return finish(0);
    // A reference that names no row, or an element without any stiffness,
    // stops the solve whatever the check setting; with the checks on they
    // speak only after them. A document's results are thus always those of
    // user tables that name only what exists, as its data file must.
    if (!RenvoisCalculables() || !ElementsCalculables())
        return finish(0);

    win->setMessage(Module1::Message02());
    win->show();
    pf.doEvents();

    try {
        // Size: the working data and the class's own matrices.
        if (!DimMatCalcul())
            return memoryShortage();
        // Number, then make sure the system has the sizes the numbering
        // calls for, whatever the problem class's sizing did.
        ConstIVK();
        if (!systemMatchesNumbering(*this) && !DimSysteme())
            return memoryShortage();
        if (!solution->tryImatrice(cUNO->NbLignes(), cUNO->NbColonnes()))
            return memoryShortage();
        // The order of elimination: a model whose factor cannot fit stops
        // here, before any element matrix is computed.
        if (!OrdonnerSysteme())
            return memoryShortage();
        // Assemble, then the loads.
        ConstRaid();
        ConstForce();
        // The size of the factor: a system whose factor cannot fit stops here.
        if (!Systeme()->Analyser())
            return memoryShortage();
    } catch (const std::bad_alloc&) {
        return memoryShortage();
    } catch (const std::length_error&) {
        return memoryShortage();
    }

    win->setMessage(Module1::Message03());
    win->refresh();
    pf.doEvents();

    // Factor and solve.
    bool solved = false;
    try {
        solved = cVKG->Resolution(*solution);
    } catch (const std::bad_alloc&) {
        return memoryShortage();
    }
    // The results.
    if (solved) {
        cUNO->Copie(*solution);
        // A load or a value so large that the stresses or the reactions
        // overflow gives no results either.
        solved = ResultatsFinis();
    }
    if (solved) {
        bCalcul = true;
        pf.beep();
    } else {
        Module1::MessageErreur(Module1::erreur13());
    }
    return finish(1);
}

bool ElemFin::OrdonnerSysteme()
{
    SystemeCreux* systeme = Systeme();
    if (!systeme)
        return true;
    OrdreNoeuds ordre(NNT);
    ordre.Reserver(NbEquations(), NELT, NNEL);
    for (std::int64_t n = 1; n <= NNT; ++n)
        for (std::int64_t c = 1; c <= NDLN; ++c) {
            const std::int64_t e = IndexConv::toIndex(cIVK->Get(c + NDLN * (n - 1), 1));
            if (e > 0)
                ordre.Equation(n - 1, e - 1);
        }
    std::vector<std::int64_t> noeuds;
    for (std::int64_t i = 1; i <= NELT; ++i) {
        noeuds.clear();
        for (std::int64_t p = 1; p <= NNEL; ++p)
            noeuds.push_back(IndexConv::toIndex(cCONEC->Get(i, p)) - 1);
        ordre.Element(noeuds);
    }
    const std::int64_t limite = SystemeCreux::MaxCoefficientsFacteur();
    if (ordre.Ordonner(limite) > limite)
        return false;
    systeme->FixerOrdre(ordre.PrendreOrdre());
    return true;
}

void ElemFin::ConstIVK()
{
    const std::int64_t ndof = NNT * NDLN;
    if (cIVK->NbLignes() != ndof || cIVK->NbColonnes() != 1)
        cIVK->imatrice(ndof, 1);
    const std::int64_t rows = cIVK->NbLignes();

    // Blocked degrees of freedom, numbered in the order in which they are
    // met: node by node, within a node by support row, within a row by
    // component. A degree of freedom flagged twice is blocked once.
    std::vector<std::pair<std::int64_t, std::int64_t>> supports; // (node, row)
    for (std::int64_t k = 1; k <= NREAC; ++k) {
        const std::int64_t n = IndexConv::toIndex(cREAC->Get(k, 1));
        if (n >= 1 && n <= NNT)
            supports.emplace_back(n, k);
    }
    std::stable_sort(supports.begin(), supports.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<std::int64_t> number(static_cast<std::size_t>(rows) + 1, 0);
    std::int64_t blocked = 0;
    for (const auto& [n, k] : supports) {
        for (std::int64_t c = 1; c <= NDLN; ++c) {
            if (!Module1::isDbleProche(cREAC->Get(k, c + 1), 1))
                continue;
            const std::int64_t d = c + NDLN * (n - 1);
            if (d >= 1 && d <= rows && number[static_cast<std::size_t>(d)] == 0)
                number[static_cast<std::size_t>(d)] = -(++blocked);
        }
    }
    std::int64_t free = 0;
    for (std::int64_t d = 1; d <= rows; ++d) {
        auto& e = number[static_cast<std::size_t>(d)];
        if (e == 0)
            e = ++free;
        cIVK->PutFast(d, 1, static_cast<double>(e));
    }
}

void ElemFin::ConstRaid()
{
    // Room for every element matrix: both halves reach the system (each
    // half as a term of its own).
    if (SystemeCreux* s = Systeme(); s && NELT > 0 && NNEL > 0 && NDLN > 0) {
        const std::int64_t k = NNEL * NDLN;
        if (k < 1000 && NELT < (std::int64_t{1} << 40) / (k * k))
            s->Reserver(NELT * k * k);
    }
    for (std::int64_t i = 1; i <= NELT; ++i) {
        CalculKe(i);
        Assemble(i);
    }
}

void ElemFin::Assemble(std::int64_t i)
{
    const matrice& ke = *cVKE;
    for (std::int64_t p = 1; p <= NNEL; ++p) {
        const std::int64_t np = IndexConv::toIndex(cCONEC->Get(i, p));
        for (std::int64_t c = 1; c <= NDLN; ++c) {
            for (std::int64_t q = 1; q <= NNEL; ++q) {
                const std::int64_t nq = IndexConv::toIndex(cCONEC->Get(i, q));
                for (std::int64_t e = 1; e <= NDLN; ++e) {
                    AjoutCoef(c + NDLN * (np - 1), e + NDLN * (nq - 1), ke.Get(c + NDLN * (p - 1), e + NDLN * (q - 1)));
                }
            }
        }
    }
}

void ElemFin::AjoutCoef(std::int64_t r, std::int64_t s, double x)
{
    const std::int64_t f = IndexConv::toIndex(cIVK->Get(r, 1));
    const std::int64_t g = IndexConv::toIndex(cIVK->Get(s, 1));
    if (g <= 0)
        return;
    if (f <= 0) {
        if (auto* bloquees = dynamic_cast<LignesBloquees*>(cVKR.get()))
            bloquees->Ajouter(-f, g, x);
        else
            cVKR->AddTo(-f, g, x);
    } else if (SystemeCreux* systeme = Systeme()) {
        systeme->Ajouter(f, g, x);
    } else {
        cVKG->AddTo(f, g, x);
    }
}

void ElemFin::ConstForce()
{
    const std::int64_t last = cVKG->NbColonnes();
    for (std::int64_t i = 1; i <= NFEXT; ++i) {
        const std::int64_t n = IndexConv::toIndex(cFEXT->Get(i, 1));
        for (std::int64_t c = 1; c <= NDLN; ++c) {
            const std::int64_t e = IndexConv::toIndex(cIVK->Get(c + NDLN * (n - 1), 1));
            if (e > 0)
                cVKG->Put(e, last, cFEXT->Get(i, c + 1));
        }
    }
}

void ElemFin::addPoids(std::int64_t n, double w)
{
    const std::int64_t column = ProblemTypes::IsPlate(TypePb) ? 4 : 3;
    if (const std::int64_t i = LigneCharge(n); i != 0) {
        cFEXT->Put(i, column, cFEXT->Get(i, column) - w);
        return;
    }
    NFEXT = NFEXT + 1;
    cFEXT->AddLigne(NFEXT);
    cFEXT->Put(NFEXT, 1, static_cast<double>(n));
    cFEXT->Put(NFEXT, column, -w);
}

std::int64_t ElemFin::LigneCharge(std::int64_t n) const { return charges_.Premiere(cFEXT, NFEXT, n); }

std::int64_t ElemFin::DerniereLigneCharge(std::int64_t n) const { return charges_.Derniere(cFEXT, NFEXT, n); }

std::int64_t ElemFin::LigneAppui(std::int64_t n) const { return appuis_.Premiere(cREAC, NREAC, n); }

void ElemFin::OublierLignes()
{
    charges_.Oublier();
    appuis_.Oublier();
}

// ---- result queries --------------------------------------------------------------

void ElemFin::ScanMinMax()
{
    // The box starts from the infinities, so a structure of any size fits; a
    // coordinate that is not a number is never below or above a bound and
    // changes nothing. A side that no coordinate moved takes its usual start
    // value (999999 for a minimum, -999999 for a maximum): so with no node,
    // and for z in a plane problem.
    constexpr double inf = std::numeric_limits<double>::infinity();
    Xmini = Ymini = Zmini = inf;
    Xmaxi = Ymaxi = Zmaxi = -inf;
    auto widen = [](double v, double& lo, double& hi) {
        if (v < lo)
            lo = v;
        if (v > hi)
            hi = v;
    };
    if (cCORGu) {
        const cArray& t = *cCORGu;
        for (std::int64_t i = 1; i <= NNTu; ++i) {
            widen(t.Get(i, 1), Xmini, Xmaxi);
            if (NDIM > 1)
                widen(t.Get(i, 2), Ymini, Ymaxi);
            if (NDIM == 3)
                widen(t.Get(i, 3), Zmini, Zmaxi);
        }
    }
    for (double* lo : {&Xmini, &Ymini, &Zmini})
        if (*lo == inf)
            *lo = 999999;
    for (double* hi : {&Xmaxi, &Ymaxi, &Zmaxi})
        if (*hi == -inf)
            *hi = -999999;
}

double ElemFin::FindDeplacement(std::int64_t a, std::int64_t b)
{
    const std::int64_t e = IndexConv::toIndex(cIVK->Get(b + NDLN * (a - 1), 1));
    if (e > 0)
        return cUNO->Get(e, 1);
    return 0;
}

double ElemFin::FindDeplacementU(std::int64_t a, std::int64_t b) { return FindDeplacement(a, b); }

namespace {
void clearStresses(std::vector<double>& v)
{
    if (v.size() < 9)
        v.resize(9, 0.0);
    for (std::size_t k = 1; k <= 8; ++k)
        v[k] = 0;
}
} // namespace

void ElemFin::ContElem(std::int64_t, std::vector<double>& v) { clearStresses(v); }
void ElemFin::ContElemU(std::int64_t, std::vector<double>& v) { clearStresses(v); }

double ElemFin::VonMises(double s1, double s2, double s3, double t1, double t2, double t3)
{
    const double s = std::pow(s1 - s2, 2) + std::pow(s2 - s3, 2) + std::pow(s3 - s1, 2)
                     + 6 * (std::pow(t1, 2) + std::pow(t2, 2) + std::pow(t3, 2));
    return std::sqrt(s) / std::sqrt(2.0);
}

std::int64_t ElemFin::FindElement(std::int64_t a)
{
    const cArray& t = *cCONECu;
    const double target = static_cast<double>(a);
    for (std::int64_t r = 1; r <= t.NbLignes(); ++r)
        for (std::int64_t c = 1; c <= NNEL; ++c)
            if (t.Get(r, c) == target)
                return r;
    return 0;
}

double ElemFin::FindFext(std::int64_t a, std::int64_t b)
{
    const std::int64_t i = charges_.PremiereEgale(cFEXT, NFEXT, a);
    return i != 0 ? cFEXT->Get(i, b + 1) : 0.0;
}

void ElemFin::DpltElem(std::int64_t, std::vector<double>&) {}
void ElemFin::EffortElem(std::int64_t, std::vector<double>&) {}
void ElemFin::DpltElemU(std::int64_t a, std::vector<double>& v) { DpltElem(a, v); }
void ElemFin::EffortElemU(std::int64_t a, std::vector<double>& v) { EffortElem(a, v); }
void ElemFin::ContElemX(std::int64_t, std::vector<double>&, double) {}

double ElemFin::ContrainteMax()
{
    double m = 0;
    const std::int64_t n = ElementsContrainteMax();
    for (std::int64_t i = 1; i <= n; ++i) {
        ContrainteElement(i, TorCont);
        if (TorCont[7] > m)
            m = TorCont[7];
    }
    return m;
}

namespace {

// Runs its work when it goes out of scope, however the scope ends.
class ALaSortie {
public:
    explicit ALaSortie(std::function<void()> f) : f_(std::move(f)) {}
    ~ALaSortie() { f_(); }
    ALaSortie(const ALaSortie&) = delete;
    ALaSortie& operator=(const ALaSortie&) = delete;

private:
    std::function<void()> f_;
};

} // namespace

bool ElemFin::ResultatsFinis()
{
    // The tables are built into a table of their own, and the element
    // matrices the queries fill are copies: what the problem holds (and
    // saves) stays as it was.
    const std::shared_ptr<cArray> resultat = cResult;
    const std::vector<double> torCont = TorCont;
    std::shared_ptr<matrice>* const matrices[] = {&cB, &cBT, &cVEE, &cVKE, &cD};
    std::vector<std::shared_ptr<matrice>> gardees;
    for (std::shared_ptr<matrice>* m : matrices) {
        gardees.push_back(*m);
        if (*m)
            *m = std::make_shared<matrice>(**m);
    }
    const ALaSortie retour([&] {
        cResult = resultat;
        TorCont = torCont;
        for (std::size_t i = 0; i < gardees.size(); ++i)
            *matrices[i] = gardees[i];
    });
    cResult = std::make_shared<cArray>();
    auto finie = [this] {
        const cArray& t = *cResult;
        for (std::int64_t r = 1; r <= t.NbLignes(); ++r)
            for (std::int64_t c = 1; c <= t.NbColonnes(); ++c)
                if (!std::isfinite(t.GetFast(r, c)))
                    return false;
        return true;
    };
    Deplacements();
    if (!finie())
        return false;
    Contraintes();
    if (!finie())
        return false;
    Reactions();
    if (!finie())
        return false;
    return std::isfinite(ContrainteMax());
}

std::int64_t ElemFin::ElementsContrainteMax() const { return 0; }
void ElemFin::ContrainteElement(std::int64_t i, std::vector<double>& v) { ContElem(i, v); }

void ElemFin::GetFrom(BinaryReader&) {}

// ---- data file -----------------------------------------------------------------

std::int64_t ElemFin::MaxOctetsSysteme() { return std::int64_t{1} << 31; }

std::int64_t ElemFin::OctetsSysteme() const
{
    if (!cVKG)
        return 16;
    const std::int64_t r = cVKG->NbLignes(), c = cVKG->NbColonnes();
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    if (r > 0 && c > (max - 16) / 8 / r)
        return max;
    return 16 + 8 * r * c;
}

void ElemFin::PutTo(BinaryWriter& out)
{
    out.writeInt32(static_cast<std::int32_t>(TypePb));
    // The layout written is always that of data version 370.
    out.writeInt32(BinaryReader::kCurrentVersion);
    out.writeInt64(PrefAffNumNoeud);
    out.writeInt64(PrefAffNumElem);
    out.writeInt64(PrefAffFext);
    out.writeInt64(PrefAffReac);
    out.writeInt64(PrefAffResinit);
    out.writeInt64(PrefVerifData);
    out.writeInt64(PrefAffContrainte);
    out.writeDouble(ampli);
    for (int k = 0; k < 4; ++k)
        out.writeDouble(0);
    out.writeDouble(contrainte4);
    out.writeDouble(0);
    out.writeInt64(NDIM);
    out.writeInt64(NNTu);
    out.writeInt64(NNEL);
    out.writeInt64(NELTu);
    out.writeInt64(NDLN);
    out.writeInt64(NFEXTu);
    out.writeInt64(NFREPu);
    out.writeInt64(NREACu);
    out.writeDouble(Young);
    out.writeDouble(section);
    out.writeDouble(Densite);
    out.writeDouble(fibreexty);
    out.writeDouble(fibreextz);
    out.writeDouble(trans);
    out.writeDouble(poisson);
    out.writeDouble(static_cast<double>(Pesanteur));
    out.writeDouble(inertiex);
    out.writeDouble(inertiey);
    out.writeDouble(inertiez);
    cCORGu->PutTo(out);
    cCONECu->PutTo(out);
    cFEXTu->PutTo(out);
    cFREPu->PutTo(out);
    cREACu->PutTo(out);
    out.writeString(UniteLg);
    out.writeString(UniteF);
    cCORP->PutTo(out);
    out.writeDouble(TailleMaille);
    // Results whose triangulated system would not fit in its block are not
    // saved: the document is saved as an uncomputed one, after a message.
    bool resultats = bCalcul;
    if (resultats && OctetsSysteme() > MaxOctetsSysteme()) {
        Module1::MessageErreur(TextesAjoutes::erreurResultatsNonEnregistres());
        resultats = false;
    }
    out.writeInt32(resultats ? 1 : 0);
    if (!resultats)
        return;
    out.writeInt64(NNT);
    out.writeInt64(NELT);
    out.writeInt64(NFEXT);
    out.writeInt64(NREAC);
    cB->PutTo(out);
    cBT->PutTo(out);
    cCONEC->PutTo(out);
    cCORG->PutTo(out);
    cFEXT->PutTo(out);
    cIVK->PutTo(out);
    cREAC->PutTo(out);
    cUNO->PutTo(out);
    cVEE->PutTo(out);
    cVKE->PutTo(out);
    cVKG->PutTo(out);
    cVKR->PutTo(out);
    cD->PutTo(out);
    out.writeInt64(TempsCalcul);
}

namespace {

// The message the user sees for every data file that cannot be read, in the
// user's language at the moment of the refusal.
std::string damagedFile() { return TextesAjoutes::erreurFichierEndommage(); }

[[noreturn]] void refuse(const std::string& why) { throw DataFileError(damagedFile(), why); }

// The one place where a failure while reading becomes the damaged-file
// refusal: the stream's errors, memory that a damaged count asks for, and
// the reader's own refusals (which pass as they are).
template <class Lecture>
auto refuserSiEndommage(Lecture&& lecture) -> decltype(lecture())
{
    try {
        return lecture();
    } catch (const DataFileError&) {
        throw;
    } catch (const BinaryStreamError& e) {
        refuse(e.what());
    } catch (const std::bad_alloc&) {
        refuse("memory");
    } catch (const std::length_error& e) {
        refuse(e.what());
    }
}

// Gives the stream back the version it had, however the reading ends (the
// blocks are read in the width of the file's version meanwhile).
class VersionDuFlux {
public:
    explicit VersionDuFlux(BinaryReader& in) : in_(in), version_(in.version()) {}
    ~VersionDuFlux() { in_.setVersion(version_); }
    VersionDuFlux(const VersionDuFlux&) = delete;
    VersionDuFlux& operator=(const VersionDuFlux&) = delete;

private:
    BinaryReader& in_;
    const std::int32_t version_;
};

std::shared_ptr<cArray> readTable(BinaryReader& in)
{
    auto t = std::make_shared<cArray>();
    t->GetFrom(in);
    return t;
}

std::shared_ptr<matrice> readMatrix(BinaryReader& in)
{
    auto m = std::make_shared<matrice>();
    m->GetFromFile(in);
    return m;
}

// The triangulated system, kept sparse.
std::shared_ptr<matrice> readSystem(BinaryReader& in)
{
    auto m = std::make_shared<SystemeCreux>();
    m->GetFromFile(in);
    return m;
}

// The rows of the blocked degrees of freedom, kept sparse.
std::shared_ptr<LignesBloquees> readRows(BinaryReader& in)
{
    auto m = std::make_shared<LignesBloquees>();
    m->GetFromFile(in);
    return m;
}

// The program keeps every count equal to the rows of its table: adding and
// deleting lines, meshing and the working model's build change both, and a
// file older than 200 gets an empty distributed-load table with a count of
// 0. Any other count is damage.
void checkCount(std::int64_t count, const cArray& table, const char* what)
{
    if (count != table.NbLignes())
        refuse(std::string("count of ") + what + " other than its table's rows");
}

// Columns first..last of every row must hold finite numbers (node and
// element numbers).
void checkFinite(const matrice& t, std::int64_t first, std::int64_t last, const char* what)
{
    last = std::min(last, t.NbColonnes());
    for (std::int64_t r = 1; r <= t.NbLignes(); ++r)
        for (std::int64_t c = first; c <= last; ++c)
            if (!std::isfinite(t.GetFast(r, c)))
                refuse(std::string("number that is not finite in ") + what);
}

void checkWidth(const cArray& t, std::int64_t minColumns, const char* what)
{
    if (t.NbColonnes() < minColumns)
        refuse(std::string("table too narrow: ") + what);
}

// The sizes that the matrix block at the reader's position announces must be
// rows x cols: checked before the block is read, so that no size a damaged
// file claims sizes anything.
void expectBlockSizes(BinaryReader& in, std::int64_t rows, std::int64_t cols, const char* why)
{
    const std::int64_t at = in.position();
    const std::int64_t r = in.readInteger();
    const std::int64_t c = in.readInteger();
    in.seek(at);
    if (r != rows || c != cols)
        refuse(why);
}

} // namespace

// Everything a data file holds, read before any of it reaches the problem.
struct ElemFin::DocumentLu {
    std::int32_t type = 0;
    std::int32_t version = 0;
    std::int64_t prefNumNoeud = 0, prefNumElem = 0, prefFext = 0, prefReac = 0, prefResinit = 0, prefVerifData = 0,
                 prefContrainte = 0;
    bool hasPrefContrainte = false;
    double ampli = 0, c0 = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0;
    std::int64_t ndim = 0, nntu = 0, nnel = 0, neltu = 0, ndln = 0, nfextu = 0, nfrepu = 0, nreacu = 0;
    double young = 0, section = 0, densite = 0, fibreexty = 0, fibreextz = 0, trans = 0, poisson = 0, pesanteur = 0,
           inertiex = 0, inertiey = 0, inertiez = 0;
    std::shared_ptr<cArray> nodes, elems, fext, frep, reac, corp;
    bool hasUnits = false;
    std::string uniteLg, uniteF;
    bool hasPerimeter = false;
    double tailleMaille = 0;
    bool computed = false;
    std::int64_t nnt = 0, nelt = 0, nfext = 0, nreac = 0;
    std::shared_ptr<matrice> b, bt, ivk, uno, vee, vke, vkg, d;
    std::shared_ptr<matrice> vkr;
    std::shared_ptr<cArray> conec, corg, wfext, wreac;
    std::int64_t temps = 0;
    std::int64_t neq = 0, nbloc = 0; // free and blocked equations of cIVK
};

void ElemFin::GetFrom0(BinaryReader& in)
{
    const VersionDuFlux garde(in);
    DocumentLu f = refuserSiEndommage([&] {
        DocumentLu lu = LireDocument(in);
        ValiderDonnees(lu);
        if (lu.computed)
            ValiderResultats(lu);
        return lu;
    });
    // A computed file's results are built as the windows show them: tables
    // that would hold a number that is not finite make the file damaged too.
    if (f.computed)
        EssayerResultats(f);
    // The whole file was read and found sound: only now does it reach the
    // problem and the program's settings.
    ReprendreDocument(f);
}

void ElemFin::EssayerResultats(const DocumentLu& f)
{
    // The problem takes the file's data for the time of the trial and then
    // gets its own back, whatever the outcome (the units name the
    // headings only: they are left alone).
    DocumentLu avant;
    avant.version = Module1::versionQnlFile;
    avant.type = static_cast<std::int32_t>(TypePb);
    avant.prefNumNoeud = PrefAffNumNoeud;
    avant.prefNumElem = PrefAffNumElem;
    avant.prefFext = PrefAffFext;
    avant.prefReac = PrefAffReac;
    avant.prefResinit = PrefAffResinit;
    avant.prefVerifData = PrefVerifData;
    avant.prefContrainte = PrefAffContrainte;
    avant.hasPrefContrainte = true;
    avant.ampli = ampli;
    avant.c0 = contrainte0;
    avant.c1 = contrainte1;
    avant.c2 = contrainte2;
    avant.c3 = contrainte3;
    avant.c4 = contrainte4;
    avant.c5 = contrainte5;
    avant.ndim = NDIM;
    avant.nntu = NNTu;
    avant.nnel = NNEL;
    avant.neltu = NELTu;
    avant.ndln = NDLN;
    avant.nfextu = NFEXTu;
    avant.nfrepu = NFREPu;
    avant.nreacu = NREACu;
    avant.young = Young;
    avant.section = section;
    avant.densite = Densite;
    avant.fibreexty = fibreexty;
    avant.fibreextz = fibreextz;
    avant.trans = trans;
    avant.poisson = poisson;
    avant.pesanteur = static_cast<double>(Pesanteur);
    avant.inertiex = inertiex;
    avant.inertiey = inertiey;
    avant.inertiez = inertiez;
    avant.nodes = cCORGu;
    avant.elems = cCONECu;
    avant.fext = cFEXTu;
    avant.frep = cFREPu;
    avant.reac = cREACu;
    avant.hasPerimeter = true;
    avant.corp = cCORP;
    avant.tailleMaille = TailleMaille;
    // Every working table and matrix, whether computed or not.
    avant.computed = true;
    avant.nnt = NNT;
    avant.nelt = NELT;
    avant.nfext = NFEXT;
    avant.nreac = NREAC;
    avant.b = cB;
    avant.bt = cBT;
    avant.conec = cCONEC;
    avant.corg = cCORG;
    avant.wfext = cFEXT;
    avant.ivk = cIVK;
    avant.wreac = cREAC;
    avant.uno = cUNO;
    avant.vee = cVEE;
    avant.vke = cVKE;
    avant.vkg = cVKG;
    avant.vkr = cVKR;
    avant.d = cD;
    avant.temps = TempsCalcul;
    const bool calcul = bCalcul;
    const ALaSortie retour([&] {
        ReprendreDocument(avant);
        bCalcul = calcul;
        OublierLignes();
    });
    DocumentLu essai = f;
    essai.hasUnits = false;
    ReprendreDocument(essai);
    OublierLignes();
    bool finis = false;
    try {
        finis = ResultatsFinis();
    } catch (const std::bad_alloc&) {
        refuse("memory");
    } catch (const std::length_error& e) {
        refuse(e.what());
    }
    if (!finis)
        refuse("results that are not finite");
}

ElemFin::DocumentLu ElemFin::LireDocument(BinaryReader& in) const
{
    DocumentLu f;
    f.type = in.readInt32();
    if (TypePb != 0 && f.type != TypePb)
        refuse("problem type " + std::to_string(f.type) + " in a problem of type " + std::to_string(TypePb));
    f.version = in.readInt32();
    const std::int32_t v = f.version;
    // Counts and the integers inside blocks are 32-bit before 320.
    in.setVersion(v);

    f.prefNumNoeud = in.readInteger();
    f.prefNumElem = in.readInteger();
    f.prefFext = in.readInteger();
    f.prefReac = in.readInteger();
    f.prefResinit = in.readInteger();
    f.prefVerifData = in.readInteger();
    if (v >= 340) {
        f.prefContrainte = in.readInt64();
        f.hasPrefContrainte = true;
    }
    f.ampli = in.readDouble();
    f.c0 = in.readDouble();
    f.c1 = in.readDouble();
    f.c2 = in.readDouble();
    f.c3 = in.readDouble();
    f.c4 = in.readDouble();
    f.c5 = in.readDouble();
    f.ndim = in.readInteger();
    f.nntu = in.readInteger();
    f.nnel = in.readInteger();
    f.neltu = in.readInteger();
    f.ndln = in.readInteger();
    f.nfextu = in.readInteger();
    f.nfrepu = (v < 200) ? 0 : in.readInteger();
    f.nreacu = in.readInteger();

    // The type constants must be those of this problem class (checked before
    // the tables, whose sizes depend on them).
    auto checkConstant = [](std::int64_t read, std::int64_t mine, const char* what) {
        if (mine != 0 ? read != mine : (read < 1 || read > 64))
            refuse(std::string(what) + " does not fit the problem class");
    };
    checkConstant(f.ndim, NDIM, "NDIM");
    checkConstant(f.nnel, NNEL, "NNEL");
    checkConstant(f.ndln, NDLN, "NDLN");

    f.young = in.readDouble();
    f.section = in.readDouble();
    f.densite = in.readDouble();
    f.fibreexty = in.readDouble();
    f.fibreextz = in.readDouble();
    f.trans = in.readDouble();
    f.poisson = in.readDouble();
    f.pesanteur = in.readDouble();
    f.inertiex = in.readDouble();
    f.inertiey = in.readDouble();
    f.inertiez = in.readDouble();

    f.nodes = readTable(in);
    if (v < 330 && f.type == 41 && f.nodes->NbColonnes() >= 3)
        f.nodes->SupColonne(3);
    f.elems = readTable(in);
    if (v < 150) {
        f.elems->AddColonne(f.elems->NbColonnes() + 1);
        if (f.type == 22 || f.type == 23) {
            f.nodes->AddColonne(f.nodes->NbColonnes() + 1);
            f.elems->AddColonne(f.elems->NbColonnes() + 1);
        }
    }
    if (v < 250 && f.type == 23 && f.elems->NbColonnes() >= 6)
        f.elems->SupColonne(6);
    f.fext = readTable(in);
    if (v < 200) {
        // No distributed loads before 200: an empty table, as wide as the
        // class writes its own so that rows added to it are saved in a form
        // that reads back.
        f.frep = std::make_shared<cArray>();
        const std::int64_t ancienne = f.type == 23 ? 4 : 3;
        f.frep->iArray(0, std::max(ancienne, cFREPu ? cFREPu->NbColonnes() : 0));
    } else {
        f.frep = readTable(in);
    }
    f.reac = readTable(in);
    if (v >= 150) {
        f.hasUnits = true;
        f.uniteLg = in.readString();
        f.uniteF = in.readString();
    }
    if (v >= 310) {
        f.hasPerimeter = true;
        f.corp = readTable(in);
        f.tailleMaille = in.readDouble();
    }
    if (v >= 370) {
        f.computed = (in.readInt32() == 1);
        if (f.computed) {
            f.nnt = in.readInt64();
            f.nelt = in.readInt64();
            f.nfext = in.readInt64();
            f.nreac = in.readInt64();
            f.b = readMatrix(in);
            f.bt = readMatrix(in);
            f.conec = readTable(in);
            f.corg = readTable(in);
            f.wfext = readTable(in);
            f.ivk = readMatrix(in);
            f.wreac = readTable(in);
            // The numbering gives the sizes of the solution and the system's
            // blocks: they are checked before these are read.
            ValiderNumerotation(f);
            const char* tailles = "result matrices do not fit the equation numbers";
            expectBlockSizes(in, f.neq, 1, tailles);
            f.uno = readMatrix(in);
            f.vee = readMatrix(in);
            f.vke = readMatrix(in);
            expectBlockSizes(in, f.neq, f.neq + 1, tailles);
            f.vkg = readSystem(in);
            expectBlockSizes(in, f.nbloc, f.neq, tailles);
            // The blocked rows that the reactions are made of: a solve
            // stores only finite ones.
            const std::shared_ptr<LignesBloquees> lignes = readRows(in);
            if (!lignes->Finies())
                refuse("number that is not finite in the blocked rows");
            f.vkr = lignes;
            f.d = readMatrix(in);
            f.temps = in.readInt64();
        }
    }
    return f;
}

void ElemFin::ValiderDonnees(const DocumentLu& f) const
{
    checkCount(f.nntu, *f.nodes, "nodes");
    checkCount(f.neltu, *f.elems, "elements");
    checkCount(f.nfextu, *f.fext, "point loads");
    checkCount(f.nfrepu, *f.frep, "distributed loads");
    checkCount(f.nreacu, *f.reac, "supports");
    // Tables at least as wide as this class's own, and wide enough for the
    // node and element numbers the core reads; empty tables too, since the
    // user may add rows to them and save.
    auto minWidth = [](const std::shared_ptr<cArray>& mine, std::int64_t core) {
        return std::max(mine ? mine->NbColonnes() : 0, core);
    };
    checkWidth(*f.nodes, minWidth(cCORGu, 1), "nodes");
    checkWidth(*f.elems, minWidth(cCONECu, f.nnel), "elements");
    checkWidth(*f.fext, minWidth(cFEXTu, 1), "point loads");
    checkWidth(*f.reac, minWidth(cREACu, 1), "supports");
    checkWidth(*f.frep, minWidth(cFREPu, 1), "distributed loads");
    if (f.corp)
        checkWidth(*f.corp, minWidth(cCORP, 2), "perimeter");
    // The program stores no number that is not finite: typing and pasting
    // refuse them, and so does every field. One in a user table or among the
    // stored values is damage, whether the file holds results or not (the
    // references that a solve rewrites, and those that a solve would refuse,
    // included: an uncomputed file keeps them for the checks of its solve).
    for (const std::shared_ptr<cArray>& t : {f.nodes, f.elems, f.fext, f.frep, f.reac, f.corp})
        if (t)
            checkFinite(*t, 1, t->NbColonnes(), "user tables");
    for (const double x :
         {f.ampli, f.c0, f.c1, f.c2, f.c3, f.c4, f.c5, f.young, f.section, f.densite, f.fibreexty, f.fibreextz, f.trans,
          f.poisson, f.pesanteur, f.inertiex, f.inertiey, f.inertiez, f.tailleMaille})
        if (!std::isfinite(x))
            refuse("stored value that is not finite");
}

void ElemFin::ValiderNumerotation(DocumentLu& f) const
{
    // The equation numbers of one numbering: NDLN per working node, the free
    // ones 1..neq, the blocked ones -1..-nbloc.
    if (f.nnt < 0 || f.nnt > std::numeric_limits<std::int64_t>::max() / f.ndln || f.ivk->NbLignes() != f.nnt * f.ndln
        || f.ivk->NbColonnes() != 1)
        refuse("equation numbers do not fit the working nodes");
    checkFinite(*f.ivk, 1, 1, "equation numbers");
    const std::int64_t lignes = f.ivk->NbLignes();
    std::int64_t neq = 0, nbloc = 0;
    for (std::int64_t r = 1; r <= lignes; ++r) {
        const double x = f.ivk->GetFast(r, 1);
        if (x != std::trunc(x))
            refuse("equation number that is not whole");
        if (x > 0)
            ++neq;
        else if (x < 0)
            ++nbloc;
        else
            refuse("equation number 0");
    }
    // Each number named once: with neq + nbloc rows, each inside its range
    // and none twice, every one of them is there.
    std::vector<char> nomme(static_cast<std::size_t>(lignes) + 1, 0);
    for (std::int64_t r = 1; r <= lignes; ++r) {
        const double x = f.ivk->GetFast(r, 1);
        if (x > static_cast<double>(neq) || x < static_cast<double>(-nbloc))
            refuse("equation number out of range");
        // Free equations at 1..neq, blocked ones at neq + 1..neq + nbloc.
        const auto k = static_cast<std::size_t>(x > 0 ? x : static_cast<double>(neq) - x);
        if (nomme[k])
            refuse("equation number named twice");
        nomme[k] = 1;
    }
    f.neq = neq;
    f.nbloc = nbloc;
}

void ElemFin::ValiderResultats(const DocumentLu& f) const
{
    checkCount(f.nnt, *f.corg, "working nodes");
    checkCount(f.nelt, *f.conec, "working elements");
    checkCount(f.nfext, *f.wfext, "working point loads");
    checkCount(f.nreac, *f.wreac, "working supports");
    checkWidth(*f.conec, f.nnel, "working elements");
    // The element classes read the working coordinates 1 to NDIM.
    checkWidth(*f.corg, f.ndim, "working nodes");
    checkWidth(*f.wfext, 1, "working point loads");
    checkWidth(*f.wreac, 1, "working supports");
    // Every reference by its rule, every other column of the working
    // tables as values.
    auto table = [&f](TableStockee t) -> const cArray& {
        switch (t) {
        case TableStockee::Noeuds: return *f.nodes;
        case TableStockee::Elements: return *f.elems;
        case TableStockee::Charges: return *f.fext;
        case TableStockee::ChargesReparties: return *f.frep;
        case TableStockee::Appuis: return *f.reac;
        case TableStockee::NoeudsTravail: return *f.corg;
        case TableStockee::ElementsTravail: return *f.conec;
        case TableStockee::ChargesTravail: return *f.wfext;
        case TableStockee::AppuisTravail: break;
        }
        return *f.wreac;
    };
    const TableStockee travail[] = {TableStockee::NoeudsTravail, TableStockee::ElementsTravail,
                                    TableStockee::ChargesTravail, TableStockee::AppuisTravail};
    std::vector<std::vector<char>> renvois;
    for (const TableStockee t : travail)
        renvois.emplace_back(static_cast<std::size_t>(table(t).NbColonnes()) + 1, 0);
    std::vector<char> nomme; // user nodes that an element names
    for (const RegleColonne& r : ReglesColonnes()) {
        const cArray& t = table(r.table);
        if (t.NbLignes() > 0 && t.NbColonnes() < r.colonne)
            refuse("table too narrow for its references");
        const auto i = static_cast<std::size_t>(r.table) - static_cast<std::size_t>(TableStockee::NoeudsTravail);
        if (r.table >= TableStockee::NoeudsTravail && r.colonne >= 1 && r.colonne < std::ssize(renvois[i]))
            renvois[i][static_cast<std::size_t>(r.colonne)] = 1;
        if (r.renvoi == Renvoi::NoeudTravailDuNoeud && nomme.empty()) {
            nomme.assign(static_cast<std::size_t>(f.nntu) + 1, 0);
            for (std::int64_t e = 1; e <= f.neltu; ++e)
                for (std::int64_t c = 1; c <= f.nnel; ++c) {
                    const double n = f.elems->GetFast(e, c);
                    if (wholeIn(n, 1, f.nntu))
                        nomme[static_cast<std::size_t>(n)] = 1;
                }
        }
        for (std::int64_t l = 1; l <= t.NbLignes(); ++l) {
            const double x = t.GetFast(l, r.colonne);
            bool bon = false;
            switch (r.renvoi) {
            case Renvoi::NoeudUtilisateur: bon = wholeIn(x, 1, f.nntu); break;
            case Renvoi::NoeudTravail: bon = wholeIn(x, 1, f.nnt); break;
            case Renvoi::ElementUtilisateur: bon = wholeIn(x, 1, f.neltu); break;
            case Renvoi::NoeudTravailDuNoeud:
                bon = l < std::ssize(nomme) && wholeIn(x, nomme[static_cast<std::size_t>(l)] ? 1 : 0, f.nnt);
                break;
            case Renvoi::ElementsTravailDeLElement:
                bon = x > 0 ? wholeIn(x, 1, f.nelt) : wholeIn(-x, 1, f.nelt - r.morceaux + 1);
                break;
            }
            if (!bon)
                refuse("reference outside the table it points into");
        }
    }
    for (std::size_t i = 0; i < std::size(travail); ++i) {
        const cArray& t = table(travail[i]);
        for (std::int64_t c = 1; c <= t.NbColonnes(); ++c)
            if (!renvois[i][static_cast<std::size_t>(c)])
                checkFinite(t, c, c, "working tables");
    }
    if (f.temps < 0)
        refuse("negative solving time");
    // A solve stores only finite numbers: the displacements and the element
    // matrices (the problem-wide values are checked with the data).
    checkFinite(*f.uno, 1, 1, "displacements");
    for (const auto& m : {f.b, f.bt, f.vee, f.vke, f.d})
        checkFinite(*m, 1, m->NbColonnes(), "element matrices");
    // Element matrices that the class reads as stored.
    const MatricesElement tailles = TaillesMatricesFichier();
    auto checkSize = [](const matrice& m, const TailleMatrice& t, const char* what) {
        if ((t.lignes >= 0 && m.NbLignes() != t.lignes) || (t.colonnes >= 0 && m.NbColonnes() != t.colonnes))
            refuse(std::string(what) + " does not have the size of the problem class");
    };
    checkSize(*f.b, tailles.b, "cB");
    checkSize(*f.bt, tailles.bt, "cBT");
    checkSize(*f.vke, tailles.vke, "cVKE");
    checkSize(*f.vee, tailles.vee, "cVEE");
    checkSize(*f.d, tailles.d, "cD");
}

void ElemFin::ReprendreDocument(const DocumentLu& f)
{
    Module1::versionQnlFile = f.version;
    TypePb = f.type;
    PrefAffNumNoeud = f.prefNumNoeud;
    PrefAffNumElem = f.prefNumElem;
    PrefAffFext = f.prefFext;
    PrefAffReac = f.prefReac;
    PrefAffResinit = f.prefResinit;
    PrefVerifData = f.prefVerifData;
    if (f.hasPrefContrainte)
        PrefAffContrainte = f.prefContrainte;
    ampli = f.ampli;
    contrainte0 = f.c0;
    contrainte1 = f.c1;
    contrainte2 = f.c2;
    contrainte3 = f.c3;
    contrainte4 = f.c4;
    contrainte5 = f.c5;
    NDIM = f.ndim;
    NNTu = f.nntu;
    NNEL = f.nnel;
    NELTu = f.neltu;
    NDLN = f.ndln;
    NFEXTu = f.nfextu;
    NFREPu = f.nfrepu;
    NREACu = f.nreacu;
    Young = f.young;
    section = f.section;
    Densite = f.densite;
    fibreexty = f.fibreexty;
    fibreextz = f.fibreextz;
    trans = f.trans;
    poisson = f.poisson;
    // A flag that is not a number reads as off.
    Pesanteur = IndexConv::toIndex(f.pesanteur);
    inertiex = f.inertiex;
    inertiey = f.inertiey;
    inertiez = f.inertiez;
    cCORGu = f.nodes;
    cCONECu = f.elems;
    cFEXTu = f.fext;
    cFREPu = f.frep;
    cREACu = f.reac;
    if (f.hasUnits) {
        UniteLg = f.uniteLg;
        UniteF = f.uniteF;
        // They also become the units of the next new document; the other
        // open documents keep their own.
        Module1::PrefUniteLg = f.uniteLg;
        Module1::PrefUniteF = f.uniteF;
    }
    if (f.hasPerimeter) {
        cCORP = f.corp;
        TailleMaille = f.tailleMaille;
    }
    bCalcul = f.computed;
    if (f.computed) {
        NNT = f.nnt;
        NELT = f.nelt;
        NFEXT = f.nfext;
        NREAC = f.nreac;
        cB = f.b;
        cBT = f.bt;
        cCONEC = f.conec;
        cCORG = f.corg;
        cFEXT = f.wfext;
        cIVK = f.ivk;
        cREAC = f.wreac;
        cUNO = f.uno;
        cVEE = f.vee;
        cVKE = f.vke;
        cVKG = f.vkg;
        cVKR = f.vkr;
        cD = f.d;
        TempsCalcul = f.temps;
    }
}

// ---- mesh hand-off -----------------------------------------------------------------

std::int64_t ElemFin::Maillage()
{
    maillage& m = *cMaillage;
    m.Perimetre->Copie(*cCORP);
    m.Points->Copie(*cCORGu);
    m.Elements->Copie(*cCONECu);
    m.TailleMaille = TailleMaille;
    m.TypePb = TypePb;
    const std::int64_t r = m.doMaillage();
    if (r != maillage::kReussi)
        return r; // the user tables stay as they were
    cCORGu->Copie(*m.Points);
    NNTu = cCORGu->NbLignes();
    cCONECu->Copie(*m.Elements);
    NELTu = cCONECu->NbLignes();
    // New nodes and elements: the old results no longer describe them.
    bCalcul = false;
    bModif = true;
    return r;
}

std::int64_t ElemFin::DureeMaillage() const { return cMaillage ? cMaillage->DureeTicks : 0; }
