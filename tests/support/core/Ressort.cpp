/*
 * Defines a spring problem on top of ElemFin, together with table helpers for tests. iElemFin
 * builds the empty tables, loads the example data through setData and sets the column headers.
 * constDonnees copies the user tables into the calculation tables, and DimMatCalcul sizes the
 * element matrix and vector before DimSysteme. CalculKe and ContElem then give each spring's
 * stiffness and forces. Deplacements, Contraintes and Reactions write one result table each into
 * cResult, with their own quoi codes.
 */
#include "tests/support/core/Ressort.h"

#include "common/Module1.h"
#include "data/BinaryReader.h"
#include "data/IndexConv.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <algorithm>
#include <cmath>

namespace testsupport {

void fillTable(cArray& t, const Rows& rows)
{
    // A table that already has columns keeps its width; cells past that width in a longer row are
    // dropped.
    std::int64_t cols = t.NbColonnes();
    if (cols == 0)
        for (const auto& r : rows)
            cols = std::max<std::int64_t>(cols, static_cast<std::int64_t>(r.size()));
    // Keep titles, formats and widths when the width does not change.
    if (cols == t.NbColonnes()) {
        // These are saved before iArray and put back after it, so a refill with an unchanged width
        // keeps the headers that InitEntete set.
        auto titles = t.TitreCol;
        auto formats = t.FormatCol;
        auto widths = t.largCol;
        t.iArray(static_cast<std::int64_t>(rows.size()), cols);
        t.TitreCol = titles;
        t.FormatCol = formats;
        t.largCol = widths;
    } else {
        t.iArray(static_cast<std::int64_t>(rows.size()), cols);
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size() && static_cast<std::int64_t>(j) < cols; ++j)
            t.Put(static_cast<std::int64_t>(i) + 1, static_cast<std::int64_t>(j) + 1, rows[i][j]);
}

Rows rowsOf(const cArray& t)
{
    Rows out;
    for (std::int64_t i = 1; i <= t.NbLignes(); ++i) {
        std::vector<double> r;
        for (std::int64_t j = 1; j <= t.NbColonnes(); ++j)
            r.push_back(t.Get(i, j));
        out.push_back(r);
    }
    return out;
}

namespace {

// The kind goes into quoi, and editable into bEditable.
std::shared_ptr<cArray> newTable(std::int64_t rows, std::int64_t cols, std::int64_t kind, bool editable)
{
    auto t = std::make_shared<cArray>();
    t->iArray(rows, cols);
    t->quoi = kind;
    t->bEditable = editable;
    return t;
}

} // namespace

void Ressort::iElemFin()
{
    // The base set-up runs first; the fields after it override its defaults.
    iElemFin0();
    TypePb = kType;
    TitrePb = "Springs";
    NDIM = 2;
    NNEL = 2;
    NDLN = 2;
    Young = 1000;
    section = 1;
    Densite = 7.8;
    poisson = 0.3;
    // The tables must exist before setData fills them and InitEntete titles them.
    cCORP = newTable(0, 2, 6, true);
    cCORGu = newTable(0, 2, 1, true);
    cCONECu = newTable(0, 5, 2, true);
    cFEXTu = newTable(0, 3, 3, true);
    cREACu = newTable(0, 3, 4, true);
    cFREPu = newTable(0, 3, 0, false);
    cResult = newTable(0, 0, 0, false);
    setData({{0, 0}, {100, 0}, {200, 0}}, {{1, 2, 1000, 500, 0}, {2, 3, 2000, 1000, 0}}, {{3, 100, -50}}, {{1, 1, 1}});
    InitEntete();
}

void Ressort::setData(const Rows& nodes, const Rows& springs, const Rows& loads, const Rows& supports)
{
    fillTable(*cCORGu, nodes);
    fillTable(*cCONECu, springs);
    fillTable(*cFEXTu, loads);
    fillTable(*cREACu, supports);
    NNTu = cCORGu->NbLignes();
    NELTu = cCONECu->NbLignes();
    NFEXTu = cFEXTu->NbLignes();
    NREACu = cREACu->NbLignes();
    // setData never fills cFREPu, so NFREPu is whatever that table already holds, 0 after
    // iElemFin.
    NFREPu = cFREPu->NbLignes();
}

void Ressort::InitEntete()
{
    ++initEnteteCalls;
    // Units are read at each call, so a later call after a file load shows the loaded units.
    const std::string lg = UniteLg;
    const std::string f = UniteF;
    const std::string fmt = Module1::MadeFormatCol(Module1::prefNbDigitEntier, Module1::prefNbDigitDeci);
    auto head = [&](cArray& t, const std::string& title, const std::vector<std::string>& cols) {
        // Column 0 is the row-number column, with a fixed format and width; the named columns
        // start at index 1, and the loop stops at the table's width.
        t.TitreCol[0] = title;
        t.FormatCol[0] = "04####";
        t.largCol[0] = 40;
        for (std::size_t j = 0; j < cols.size() && static_cast<std::int64_t>(j) < t.NbColonnes(); ++j) {
            t.TitreCol[j + 1] = cols[j];
            t.FormatCol[j + 1] = fmt;
            t.largCol[j + 1] = 80;
        }
    };
    head(*cCORGu, "Nodes", {"x [" + lg + "]", "y [" + lg + "]"});
    head(*cCONECu, "Springs",
         {"Node 1", "Node 2", "kx [" + f + "/" + lg + "]", "ky [" + f + "/" + lg + "]", "Weight [" + f + "]"});
    head(*cFEXTu, "Point loads", {"Node", "Fx [" + f + "]", "Fy [" + f + "]"});
    head(*cREACu, "Supports", {"Node", "x", "y"});
    head(*cCORP, "Perimeter", {"x [" + lg + "]", "y [" + lg + "]"});
}

void Ressort::constDonnees()
{
    // The calculation tables and counts are copies of the user ones, so the calculation never
    // changes what the user entered.
    cCORG->Copie(*cCORGu);
    cCONEC->Copie(*cCONECu);
    cFEXT->Copie(*cFEXTu);
    cREAC->Copie(*cREACu);
    NNT = NNTu;
    NELT = NELTu;
    NFEXT = NFEXTu;
    NREAC = NREACu;
    if (Pesanteur != 0) {
        for (std::int64_t e = 1; e <= NELT; ++e) {
            const double w = cCONEC->Get(e, 5);
            // Half of each spring's weight goes to each end node: a weight of 10 adds 5 to both
            // nodes.
            addPoids(IndexConv::toIndex(cCONEC->Get(e, 1)), w / 2);
            addPoids(IndexConv::toIndex(cCONEC->Get(e, 2)), w / 2);
        }
    }
}

bool Ressort::DimMatCalcul()
{
    // constDonnees runs first so that NNT, NELT and the others are set before DimSysteme reads
    // them.
    constDonnees();
    // NNEL 2 × NDLN 2 gives a 4 × 4 element matrix and a 4 × 1 vector.
    const std::int64_t n = NNEL * NDLN;
    cVKE->imatrice(n, n);
    cVEE->imatrice(n, 1);
    return DimSysteme();
}

void Ressort::CalculKe(std::int64_t i)
{
    const double kx = cCONEC->Get(i, 3);
    const double ky = cCONEC->Get(i, 4);
    matrice& k = *cVKE;
    // Zero is needed because only eight of the sixteen cells are written; the degrees of freedom
    // are in the order ux1, uy1, ux2, uy2.
    k.Zero();
    k.Put(1, 1, kx);
    k.Put(1, 3, -kx);
    k.Put(3, 1, -kx);
    k.Put(3, 3, kx);
    k.Put(2, 2, ky);
    k.Put(2, 4, -ky);
    k.Put(4, 2, -ky);
    k.Put(4, 4, ky);
}

void Ressort::ContElem(std::int64_t a, std::vector<double>& v)
{
    // The base fills v first, and the spring's own values then overwrite entries 1, 2 and 7.
    ElemFin::ContElem(a, v);
    const std::int64_t n1 = IndexConv::toIndex(cCONEC->Get(a, 1));
    const std::int64_t n2 = IndexConv::toIndex(cCONEC->Get(a, 2));
    // The force is stiffness times elongation. In the example, the load of 100 runs through both
    // springs: spring 1-2 (kx 1000) stretches by 0.1 and spring 2-3 (kx 2000) by 0.05, so each
    // gives 100.
    v[1] = cCONEC->Get(a, 3) * (FindDeplacement(n2, 1) - FindDeplacement(n1, 1));
    v[2] = cCONEC->Get(a, 4) * (FindDeplacement(n2, 2) - FindDeplacement(n1, 2));
    v[7] = VonMises(v[1], v[2], 0, 0, 0, 0);
}

double Ressort::ContrainteMax()
{
    double m = 0;
    for (std::int64_t e = 1; e <= NELT; ++e) {
        // TorCont serves as scratch for each element; the maximum starts at 0, so a problem with
        // no springs gives 0.
        ContElem(e, TorCont);
        m = std::max(m, TorCont[7]);
    }
    return m;
}

double Ressort::Reaction(std::int64_t node, std::int64_t c)
{
    // The dof row is c + NDLN × (node − 1): node 3, component 2 gives row 6.
    const std::int64_t e = IndexConv::toIndex(cIVK->Get(c + NDLN * (node - 1), 1));
    // A non-negative entry is taken as a free degree of freedom, which has no reaction.
    if (e >= 0)
        return 0;
    double r = 0;
    // A blocked dof stores the negated row number of cVKR; that row times cUNO gives the internal
    // force there.
    for (std::int64_t j = 1; j <= cVKR->NbColonnes(); ++j)
        r += cVKR->Get(-e, j) * cUNO->Get(j, 1);
    return r - FindFext(node, c);
}

void Ressort::Deplacements()
{
    // One row per user node: its number and its x and y displacement.
    cResult->iArray(NNTu, 3);
    cResult->quoi = 11;
    for (std::int64_t n = 1; n <= NNTu; ++n) {
        cResult->Put(n, 1, static_cast<double>(n));
        cResult->Put(n, 2, FindDeplacementU(n, 1));
        cResult->Put(n, 3, FindDeplacementU(n, 2));
    }
}

void Ressort::Contraintes()
{
    // One row per user spring: its forces along x and y, then the value from entry 7.
    cResult->iArray(NELTu, 3);
    cResult->quoi = 12;
    for (std::int64_t e = 1; e <= NELTu; ++e) {
        ContElem(e, TorCont);
        cResult->Put(e, 1, TorCont[1]);
        cResult->Put(e, 2, TorCont[2]);
        cResult->Put(e, 3, TorCont[7]);
    }
}

void Ressort::Reactions()
{
    cResult->iArray(NREACu, 3);
    cResult->quoi = 13;
    for (std::int64_t r = 1; r <= NREACu; ++r) {
        // Each row of the supports table names the node whose two reactions are computed.
        const std::int64_t n = IndexConv::toIndex(cREACu->Get(r, 1));
        cResult->Put(r, 1, static_cast<double>(n));
        cResult->Put(r, 2, Reaction(n, 1));
        cResult->Put(r, 3, Reaction(n, 2));
    }
}

void Ressort::GetFrom(BinaryReader& in)
{
    // Reading restarts at byte 0 before the base reader parses the file.
    in.seek(0);
    GetFrom0(in);
    // Headers are rebuilt after loading, so they follow the units read from the file; each call
    // adds to initEnteteCalls.
    InitEntete();
}

std::shared_ptr<Ressort> newRessort()
{
    // The object comes back already set up with the example structure.
    auto p = std::make_shared<Ressort>();
    p->iElemFin();
    return p;
}

} // namespace testsupport
