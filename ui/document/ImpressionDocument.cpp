/*
 * Prints the document window's problem onto a ContexteImpression: a page header, the presentation
 * block, each non-empty data table and, when the problem is computed, each result table. A table
 * is cut into column bands by calculeBande; PrintArray prints each band as a heading
 * (PrintEnteteTableau) followed by its rows (PrintContenuTableau). When a page fills, SautDePage
 * starts the next one and redraws its header. Every routine updates the shared page and line
 * counters, but draws only on pages inside the context's range, so the page numbers are the same
 * whichever range is printed. LargeurCellules supplies the text widths used to fit and right-align
 * cell texts.
 */
#include "ui/document/ImpressionDocument.h"

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "data/cArray.h"
#include "ui/document/ContexteImpression.h"
#include "ui/document/Fenetre1.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// An index with no title gives an empty heading rather than failing.
std::string titreColonne(const cArray& t, std::int64_t i)
{
    if (i < 0 || i >= static_cast<std::int64_t>(t.TitreCol.size()))
        return {};
    return t.TitreCol[static_cast<std::size_t>(i)];
}

// An index with no width, or a negative width, gives 0, and calculeBande skips 0-wide columns as
// hidden.
std::int64_t largeurColonne(const cArray& t, std::int64_t i)
{
    if (i < 0 || i >= static_cast<std::int64_t>(t.largCol.size()))
        return 0;
    return std::max<std::int64_t>(0, t.largCol[static_cast<std::size_t>(i)]);
}

// The columns of one printed band: from the band's first column, every
// visible one that fits the page after x = 15. A visible column that does not
// fit even alone gets a band of its own, clipped to the page, so that the
// bands always move on.
struct ColonneBande {
    std::int64_t colonne;
    double largeur;
    bool coupee;
};
struct Bande {
    std::vector<ColonneBande> colonnes;
    std::int64_t suivante = 0; // first column of the next band, 0 when none
};

// The index runs from 0 (the row-number column) to NbColonnes(). Example with W = 300 and widths
// 50, 100, 200: x reaches 65, then 165, and 165 + 200 > 300, so the band is columns 0 and 1 and
// suivante = 2. A lone column 400 wide is pushed clipped to 285, and suivante becomes the next
// visible column. In both cases suivante is greater than premiere, or is 0 when no column is left.
Bande calculeBande(const cArray& t, std::int64_t premiere, double W)
{
    Bande b;
    double x = 15;
    const std::int64_t n = t.NbColonnes();
    for (std::int64_t i = std::max<std::int64_t>(0, premiere); i <= n; ++i) {
        const std::int64_t w = largeurColonne(t, i);
        if (w == 0)
            continue;
        if (W < x + static_cast<double>(w)) {
            if (!b.colonnes.empty()) {
                b.suivante = i;
                return b;
            }
            b.colonnes.push_back({i, std::max(0.0, W - 15), true});
            b.suivante = 0;
            for (std::int64_t j = i + 1; j <= n; ++j)
                if (largeurColonne(t, j) > 0) {
                    b.suivante = j;
                    break;
                }
            return b;
        }
        b.colonnes.push_back({i, static_cast<double>(w), false});
        x += static_cast<double>(w);
    }
    return b;
}

// A cell's text ends this far inside its right border and starts at least
// this far inside its left one.
constexpr double kMargeCellule = 5;

// The width of the cells' texts in the printer's font. A number's text is
// made of a few characters (digits, sign, point, exponent, '#'); when the
// font sets no pair of them closer or further apart than their advances
// (checked once), such a text is as wide as the sum of its characters'
// advances, which is far quicker than measuring it whole, and choosing the
// text of a number too wide for its cell measures several. Any other text
// is measured whole.
class LargeurCellules {
public:
    // An advance of -1 marks a character that was not measured. If any pair's width differs from
    // the sum of its two advances by more than a relative 1e-9, additive_ stays false and every
    // text is measured whole.
    explicit LargeurCellules(const ContexteImpression& g) : g_(g)
    {
        avances_.fill(-1);
        static constexpr std::string_view kCaracteres = "0123456789+-.,e#";
        for (char c : kCaracteres)
            avances_[static_cast<unsigned char>(c)] = g.TextWidth(std::string(1, c));
        for (char a : kCaracteres)
            for (char b : kCaracteres) {
                const double somme = avances_[static_cast<unsigned char>(a)] + avances_[static_cast<unsigned char>(b)];
                if (std::fabs(g.TextWidth(std::string{a, b}) - somme) > 1e-9 * std::max(1.0, somme))
                    return;
            }
        additive_ = true;
    }

    // Example: "12.5" costs four table lookups. A character outside kCaracteres, including any
    // byte of 128 or more, sends the whole text to TextWidth.
    double operator()(const std::string& s) const
    {
        if (!additive_)
            return g_.TextWidth(s);
        double somme = 0;
        for (char c : s) {
            const double a =
                static_cast<unsigned char>(c) < avances_.size() ? avances_[static_cast<unsigned char>(c)] : -1;
            if (a < 0)
                return g_.TextWidth(s);
            somme += a;
        }
        return somme;
    }

private:
    const ContexteImpression& g_;
    std::array<double, 128> avances_{};
    bool additive_ = false;
};

bool dansPlage(const ContexteImpression& g, std::int64_t page) { return page >= g.FirstPage() && page <= g.LastPage(); }

} // namespace

// A window with no problem prints nothing. A data table is printed only if its count is positive
// and the table exists.
void ImpressionDocument::Imprime(ContexteImpression& g)
{
    const std::shared_ptr<ElemFin> p = window_.itsContents;
    if (!p)
        return;
    std::int64_t page = 1;
    std::int64_t ligne = 1;
    PrintEntetePage(g, page, ligne);
    PrintPresentation(g, page, ligne);
    const std::pair<std::int64_t, std::shared_ptr<cArray>> donnees[] = {{p->NNTu, p->cCORGu},
                                                                        {p->NELTu, p->cCONECu},
                                                                        {p->NFEXTu, p->cFEXTu},
                                                                        {p->NFREPu, p->cFREPu},
                                                                        {p->NREACu, p->cREACu}};
    for (const auto& [compte, table] : donnees)
        if (compte > 0 && table)
            PrintArray(g, *table, page, ligne);
    // Without valid results, the printout ends after the data tables.
    if (!p->bCalcul)
        return;
    using Constructeur = void (ElemFin::*)();
    const std::pair<std::int64_t, Constructeur> resultats[] = {
        {p->NNTu, &ElemFin::Deplacements}, {p->NELTu, &ElemFin::Contraintes}, {p->NREACu, &ElemFin::Reactions}};
    // Each builder refills p->cResult, and that table is bound to the window's grid before it is
    // printed. The grid is therefore left showing the last result table printed.
    for (const auto& [compte, construit] : resultats) {
        if (compte <= 0)
            continue;
        ((*p).*construit)();
        window_.SetTab(p->cResult);
        if (p->cResult)
            PrintArray(g, *p->cResult, page, ligne);
    }
}

// NextPage is called only when both this page and the next one are in range. Pages before
// FirstPage or after LastPage therefore never emit a physical page.
void ImpressionDocument::SautDePage(ContexteImpression& g, std::int64_t& page, std::int64_t& ligne)
{
    if (page >= g.FirstPage() && page + 1 <= g.LastPage())
        g.NextPage();
    ++page;
    ligne = 1;
    PrintEntetePage(g, page, ligne);
}

void ImpressionDocument::PrintEntetePage(ContexteImpression& g, std::int64_t& page, std::int64_t& ligne)
{
    if (dansPlage(g, page)) {
        const double h = g.TextHeight();
        const double W = g.Width();
        const std::string titre = window_.windowTitle().toStdString();
        const double t = std::floor(g.TextWidth(titre));
        g.DrawString(titre, (W - t) / 2, h);
        const std::string date = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString();
        g.DrawString(date, 10, h);
        const std::string numero = Module1::Titre09() + std::to_string(page);
        const double pw = std::floor(g.TextWidth(numero));
        g.DrawString(numero, W - pw - 10, h);
    }
    ligne = 3;
}

// The title sits on line L inside a box one line high. The count lines follow, two pairs per line,
// labels on the left and values right-aligned in each half.
void ImpressionDocument::PrintPresentation(ContexteImpression& g, std::int64_t& page, std::int64_t& ligne)
{
    const double gh = std::floor(g.TextHeight());
    const double W = g.Width();
    const bool dessine = dansPlage(g, page);
    const std::int64_t L = ligne;
    if (dessine) {
        const std::string titre = window_.Titre->text().toStdString();
        const double t = std::floor(g.TextWidth(titre));
        g.DrawString(titre, (W - t) / 2, gh * static_cast<double>(L));
        g.DrawRect(10, gh * static_cast<double>(L - 1) + 3, W - 20, gh);
    }
    ligne = L + 1;
    // ligne advances even on pages that are not drawn, so the layout counts are the same as when
    // printing.
    auto ligneComptes = [&](QLabel* e1, QLineEdit* v1, QLabel* e2, QLineEdit* v2) {
        if (dessine) {
            const double y = gh * static_cast<double>(ligne);
            g.DrawString(e1->text().toStdString(), 10, y);
            const std::string s1 = v1->text().toStdString();
            g.DrawString(s1, W / 2 - 50 - std::floor(g.TextWidth(s1)), y);
            if (e2 && v2) {
                g.DrawString(e2->text().toStdString(), W / 2 + 20, y);
                const std::string s2 = v2->text().toStdString();
                g.DrawString(s2, W - std::floor(g.TextWidth(s2)) - 30, y);
            }
        }
        ++ligne;
    };
    ligneComptes(window_.StaticNbreNoeuds, window_.NbreNoeuds, window_.StaticNbreElts, window_.NbreElts);
    ligneComptes(window_.StaticNbreForces, window_.NbreFponct, window_.StaticNbreReacts, window_.NbreReacts);
    // The distributed-forces line appears only when its field parses as a non-zero integer; empty
    // or non-numeric text skips it.
    bool ok = false;
    const qlonglong reparties = window_.NbreFrepart->text().trimmed().toLongLong(&ok);
    if (ok && reparties != 0)
        ligneComptes(window_.StaticNbreFrepart, window_.NbreFrepart, nullptr, nullptr);
}

// Breaks the page when the heading and one row (ligne + 2) would pass the page height. Returns the
// first column of the next band for PrintArray.
std::int64_t ImpressionDocument::PrintEnteteTableau(ContexteImpression& g, const cArray& table, std::int64_t& page,
                                                    std::int64_t& ligne, std::int64_t& premiere)
{
    const double h = g.TextHeight();
    g.PenWidth(2);
    if (h * static_cast<double>(ligne + 2) > g.Height()) {
        SautDePage(g, page, ligne);
        g.PenWidth(2);
    }
    const Bande bande = calculeBande(table, premiere, g.Width());
    const bool dessine = dansPlage(g, page);
    // Row ligne spans h*(ligne-1)+2 to h*ligne+2. Example: h = 12, ligne = 3 gives y0 = 26 and y1
    // = 38.
    const double y0 = h * static_cast<double>(ligne - 1) + 2;
    const double y1 = h * static_cast<double>(ligne) + 2;
    // The descenders keep clear of the rule below, by the rule's own 2.
    const double base = y1 - 2 - g.TextDescent();
    if (dessine) {
        g.DrawLine(15, y0, 15, y1);
        double x = 15;
        for (const ColonneBande& c : bande.colonnes) {
            g.DrawLine(x, y0, x + c.largeur, y0);
            g.DrawLine(x, y1, x + c.largeur, y1);
            const std::string titre = titreColonne(table, c.colonne);
            const double t = std::floor(g.TextWidth(titre));
            // The clip keeps a clipped column's heading from spilling past the page edge.
            if (c.coupee)
                g.Clip(x, y0 - 2, c.largeur, y1 - y0 + 4);
            g.DrawString(titre, x + (c.largeur - t) / 2, base);
            if (c.coupee)
                g.ResetClip();
            x += c.largeur;
            g.DrawLine(x, y0, x, y1);
        }
    }
    g.PenWidth(1);
    ++ligne;
    return bande.suivante;
}

// Rows run from 1 to NbLignes(). The same band is recomputed from premiere, so headings repeated
// after a page break match the rows.
void ImpressionDocument::PrintContenuTableau(ContexteImpression& g, const cArray& table, std::int64_t& page,
                                             std::int64_t& ligne, std::int64_t& premiere)
{
    const double h = g.TextHeight();
    const Bande bande = calculeBande(table, premiere, g.Width());
    const LargeurCellules largeur(g);
    // PrintfPlace picks a cell's text using these same widths, so the text chosen is the one that
    // is then drawn and right-aligned.
    const Module1::LargeurTexte mesure = [&largeur](const std::string& s) { return largeur(s); };
    const std::int64_t lignes = table.NbLignes();
    for (std::int64_t r = 1; r <= lignes; ++r) {
        if (h * static_cast<double>(ligne) > g.Height()) {
            SautDePage(g, page, ligne);
            // The heading is repeated on the new page; its return value is not needed here, since
            // the band is already known.
            PrintEnteteTableau(g, table, page, ligne, premiere);
        }
        if (dansPlage(g, page)) {
            const double y0 = h * static_cast<double>(ligne - 1) + 2;
            const double y1 = h * static_cast<double>(ligne) + 2;
            const double base = y1 - 2 - g.TextDescent();
            g.DrawLine(15, y0, 15, y1);
            double x = 15;
            for (const ColonneBande& c : bande.colonnes) {
                // A cell's text is chosen for its room in the printer's font:
                // the column less the margin on both sides, so that it never
                // runs into the cell on its left.
                const double marge = c.colonne == 0 ? 10 : kMargeCellule;
                const std::string texte =
                    c.colonne == 0 ? std::to_string(r) : table.PrintfPlace(r, c.colonne, c.largeur - 2 * marge, mesure);
                const double t = std::floor(largeur(texte));
                if (c.coupee)
                    g.Clip(x, y0 - 2, c.largeur, y1 - y0 + 4);
                // Right-aligned text: with largeur 80, marge 5 and t 30, the text starts at x +
                // 45. Column 0 holds the row number and uses a margin of 10.
                g.DrawString(texte, x + c.largeur - t - marge, base);
                if (c.coupee)
                    g.ResetClip();
                g.DrawLine(x, y1, x + c.largeur, y1);
                x += c.largeur;
                g.DrawLine(x, y0, x, y1);
            }
        }
        ++ligne;
    }
    // Leaves one blank line after the table.
    ++ligne;
}

// Since each band's suivante is either greater than premiere or 0, the loop always moves forward.
// It stops once no column is left.
void ImpressionDocument::PrintArray(ContexteImpression& g, const cArray& table, std::int64_t& page, std::int64_t& ligne)
{
    std::int64_t premiere = 0;
    for (;;) {
        const std::int64_t suivante = PrintEnteteTableau(g, table, page, ligne, premiere);
        PrintContenuTableau(g, table, page, ligne, premiere);
        if (suivante <= premiere)
            break;
        premiere = suivante;
    }
}
