#include "elements/OutilsTables.h"

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "data/IndexConv.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <algorithm>

std::shared_ptr<cArray> OutilsTables::Table(std::int64_t r, std::int64_t c, std::int64_t quoi, bool editable)
{
    auto t = std::make_shared<cArray>();
    t->iArray(r, c);
    t->quoi = quoi;
    t->bEditable = editable;
    return t;
}

std::shared_ptr<matrice> OutilsTables::Matrice(std::int64_t r, std::int64_t c)
{
    auto m = std::make_shared<matrice>();
    m->imatrice(r, c);
    return m;
}

void OutilsTables::Grandir(std::vector<double>& v, std::size_t n)
{
    if (v.size() < n)
        v.resize(n, 0.0);
}

void OutilsTables::Entete(cArray& t, std::int64_t j, const std::string& titre, std::int64_t largeur,
                          const std::string& format)
{
    if (j < 0 || j > t.NbColonnes())
        return;
    const auto n = static_cast<std::size_t>(t.NbColonnes()) + 1;
    if (t.TitreCol.size() < n)
        t.TitreCol.resize(n);
    if (t.FormatCol.size() < n)
        t.FormatCol.resize(n);
    if (t.largCol.size() < n)
        t.largCol.resize(n, 0);
    const auto k = static_cast<std::size_t>(j);
    t.TitreCol[k] = titre;
    t.largCol[k] = largeur;
    t.FormatCol[k] = format;
}

namespace {

// Keeps of rows 1..n of t those whose node (column 1, truncated toward zero
// as every reader takes it) is one of nodes 1..noeuds, with the node written
// as that whole number: a load or a support on no node acts on nothing, and
// a result must not name it. Answers how many rows are left.
std::int64_t garderNoeudsExistants(cArray& t, std::int64_t n, std::int64_t noeuds)
{
    n = std::min(n, t.NbLignes());
    for (std::int64_t i = n; i >= 1; --i) {
        const std::int64_t k = IndexConv::toIndex(t.Get(i, 1));
        if (k >= 1 && k <= noeuds) {
            t.Put(i, 1, static_cast<double>(k));
        } else {
            t.SupLigne(i);
            --n;
        }
    }
    return n;
}

} // namespace

void OutilsTables::CopieDonnees(ElemFin& p)
{
    p.OublierLignes();
    p.NNT = p.NNTu;
    p.cCORG->Copie(*p.cCORGu);
    p.NELT = p.NELTu;
    p.cCONEC->Copie(*p.cCONECu);
    // The node numbers as the solve takes them: whole.
    const std::int64_t colonnes = std::min(p.NNEL, p.cCONEC->NbColonnes());
    for (std::int64_t e = 1; e <= p.cCONEC->NbLignes(); ++e)
        for (std::int64_t c = 1; c <= colonnes; ++c)
            p.cCONEC->PutFast(e, c, static_cast<double>(IndexConv::toIndex(p.cCONEC->GetFast(e, c))));
    p.cREAC->Copie(*p.cREACu);
    p.NREAC = garderNoeudsExistants(*p.cREAC, p.NREACu, p.NNT);
    p.cFEXT->Copie(*p.cFEXTu);
    p.NFEXT = garderNoeudsExistants(*p.cFEXT, p.NFEXTu, p.NNT);
}

std::string OutilsTables::UniteContrainte(const ElemFin& p) { return " [" + p.UniteF + "/" + p.UniteLg + "2]"; }

std::int64_t OutilsTables::LargeurValeur()
{
    return (static_cast<std::int64_t>(Module1::prefNbDigitEntier) + static_cast<std::int64_t>(Module1::prefNbDigitDeci)
            + 2)
           * 7;
}
