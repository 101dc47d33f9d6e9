#include "elements/OutilsTables.h"

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "data/cArray.h"
#include "data/matrice.h"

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

void OutilsTables::CopieDonnees(ElemFin& p)
{
    p.OublierLignes();
    p.NNT = p.NNTu;
    p.cCORG->Copie(*p.cCORGu);
    p.NELT = p.NELTu;
    p.cCONEC->Copie(*p.cCONECu);
    p.NREAC = p.NREACu;
    p.cREAC->Copie(*p.cREACu);
    p.NFEXT = p.NFEXTu;
    p.cFEXT->Copie(*p.cFEXTu);
}

std::string OutilsTables::UniteContrainte(const ElemFin& p) { return " [" + p.UniteF + "/" + p.UniteLg + "2]"; }

std::int64_t OutilsTables::LargeurValeur()
{
    return (static_cast<std::int64_t>(Module1::prefNbDigitEntier) + static_cast<std::int64_t>(Module1::prefNbDigitDeci)
            + 2)
           * 7;
}
