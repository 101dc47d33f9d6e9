// Printing the document: the page layout routines on a recording context
// (bands of columns, a column wider than the page, a table without rows,
// page breaks, the page range), and whole printouts of the example truss to
// PDF files whose pages are read back with pdftotext.
#include "tests/ui/DocumentTestSupport.h"
#include "tests/support/ui/PdfText.h"

#include "common/TextesAjoutes.h"
#include "ui/document/ContexteImpression.h"
#include "ui/document/ImpressionDocument.h"

#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

using namespace doctest;

namespace {

// A page W x H with lines 10 high and characters 6 wide; records what is
// drawn, with the sheet it is drawn on.
class Enregistreur : public ContexteImpression {
public:
    struct Trace {
        int feuille;
        std::string quoi; // "text", "line", "rect"
        std::string texte;
        double x, y, x2, y2;
        bool coupe;
    };

    Enregistreur(double w, double h, int first = 1, int last = INT_MAX) : W(w), H(h), first(first), last(last) {}

    int FirstPage() const override { return first; }
    int LastPage() const override { return last; }
    double Width() const override { return W; }
    double Height() const override { return H; }
    double TextHeight() const override { return 10; }
    double TextWidth(const std::string& t) const override { return 6.0 * static_cast<double>(t.size()); }
    void DrawString(const std::string& t, double x, double y) override
    {
        traces.push_back({feuille, "text", t, x, y, 0, 0, coupe});
    }
    void DrawLine(double x1, double y1, double x2, double y2) override
    {
        traces.push_back({feuille, "line", {}, x1, y1, x2, y2, coupe});
    }
    void DrawRect(double x, double y, double w, double h) override
    {
        traces.push_back({feuille, "rect", {}, x, y, x + w, y + h, coupe});
    }
    void PenWidth(double) override {}
    void Clip(double, double, double, double) override { coupe = true; }
    void ResetClip() override { coupe = false; }
    void NextPage() override { ++feuille; }

    // The texts drawn, in order.
    std::vector<std::string> textes() const
    {
        std::vector<std::string> r;
        for (const Trace& t : traces)
            if (t.quoi == "text")
                r.push_back(t.texte);
        return r;
    }
    const Trace* texte(const std::string& t) const
    {
        for (const Trace& x : traces)
            if (x.quoi == "text" && x.texte == t)
                return &x;
        return nullptr;
    }

    double W, H;
    int first, last;
    int feuille = 1;
    bool coupe = false;
    std::vector<Trace> traces;
};

// A table of the given column widths (entry 0 the row-number column), rows
// of values, titles "T", "A", "B", ...
std::shared_ptr<cArray> table(const std::vector<std::int64_t>& largeurs, std::int64_t lignes)
{
    auto t = std::make_shared<cArray>();
    const auto n = static_cast<std::int64_t>(largeurs.size()) - 1;
    t->iArray(lignes, n);
    for (std::int64_t j = 0; j <= n; ++j) {
        t->largCol[j] = largeurs[static_cast<std::size_t>(j)];
        t->TitreCol[j] = j == 0 ? "T" : std::string(1, static_cast<char>('A' + j - 1));
        t->FormatCol[j] = "06-###0";
    }
    for (std::int64_t r = 1; r <= lignes; ++r)
        for (std::int64_t c = 1; c <= n; ++c)
            t->Put(r, c, static_cast<double>(100 * r + c));
    return t;
}

class PrintTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        w = nouveau(12);
        ASSERT_TRUE(w);
        p = w->itsContents;
    }
    void TearDown() override
    {
        ferme(w);
        DocumentTest::TearDown();
    }
    QPointer<Fenetre1> w;
    std::shared_ptr<ElemFin> p;
};

// Keeps a copy under <build>/shots for a look.
void garde(const QString& pdf, const QString& nom)
{
    const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath("shots");
    QDir().mkpath(dir);
    QFile::remove(QDir(dir).filePath(nom));
    QFile::copy(pdf, QDir(dir).filePath(nom));
}

bool contient(const std::string& page, const std::string& t) { return page.find(t) != std::string::npos; }

} // namespace

TEST_F(PrintTest, ThePageHeaderHasTheTitleTheDateAndThePageNumber)
{
    w->setWindowTitle("pont.dat");
    Enregistreur g(600, 800);
    std::int64_t page = 4, ligne = 17;
    ImpressionDocument(*w).PrintEntetePage(g, page, ligne);
    EXPECT_EQ(ligne, 3);
    EXPECT_EQ(page, 4);
    const auto* titre = g.texte("pont.dat");
    ASSERT_NE(titre, nullptr);
    EXPECT_DOUBLE_EQ(titre->x, (600 - 48) / 2.0);
    EXPECT_DOUBLE_EQ(titre->y, 10);
    const auto* numero = g.texte("Page 4");
    ASSERT_NE(numero, nullptr);
    EXPECT_DOUBLE_EQ(numero->x, 600 - 36 - 10);
    ASSERT_EQ(g.textes().size(), 3u);
    EXPECT_DOUBLE_EQ(g.traces[1].x, 10); // the date and time
}

TEST_F(PrintTest, ThePresentationBlockFramesTheTitleAndListsTheCounts)
{
    Enregistreur g(600, 800);
    std::int64_t page = 1, ligne = 3;
    ImpressionDocument(*w).PrintPresentation(g, page, ligne);
    EXPECT_EQ(ligne, 6); // no distributed loads in a truss
    const auto* titre = g.texte("Bars 2D");
    ASSERT_NE(titre, nullptr);
    EXPECT_DOUBLE_EQ(titre->y, 30);
    const auto it = std::find_if(g.traces.begin(), g.traces.end(), [](const auto& t) { return t.quoi == "rect"; });
    ASSERT_NE(it, g.traces.end());
    EXPECT_DOUBLE_EQ(it->x, 10);
    EXPECT_DOUBLE_EQ(it->y, 23);
    EXPECT_DOUBLE_EQ(it->x2, 590);
    const std::vector<std::string> attendus = {
        "Bars 2D", "Nodes number", "3", "Elements number", "3", "Point Load nber", "1", "Reactions number", "2"};
    EXPECT_EQ(g.textes(), attendus);
    // The values end at W/2 - 50 and W - 30.
    EXPECT_DOUBLE_EQ(g.traces[3].x, 300 - 50 - 6);
    EXPECT_DOUBLE_EQ(g.traces[5].x, 600 - 6 - 30);

    // A count of distributed loads adds a fourth line.
    ctl(*w).NbreFrepart->setText("2");
    Enregistreur g2(600, 800);
    ligne = 3;
    ImpressionDocument(*w).PrintPresentation(g2, page, ligne);
    EXPECT_EQ(ligne, 7);
    EXPECT_NE(g2.texte("Unif. Load nber"), nullptr);
}

TEST_F(PrintTest, AWideTableIsPrintedInBandsOfColumns)
{
    auto t = table({80, 100, 100, 100}, 2);
    Enregistreur g(300, 800);
    std::int64_t page = 1, ligne = 3;
    ImpressionDocument(*w).PrintArray(g, *t, page, ligne);
    // Band 1: row numbers, A, B (15 + 280 = 295 <= 300); band 2: C alone.
    const std::vector<std::string> attendus = {"T", "A", "B", "1", "101", "102", "2", "201", "202", "C", "103", "203"};
    EXPECT_EQ(g.textes(), attendus);
    // Each band: header, two rows, one blank line.
    EXPECT_EQ(ligne, 3 + 4 + 4);
    EXPECT_DOUBLE_EQ(g.texte("C")->y, 70);
    EXPECT_DOUBLE_EQ(g.texte("C")->x, 15 + (100 - 6) / 2.0);
    EXPECT_DOUBLE_EQ(g.texte("203")->x, 15 + 100 - 18 - 5);
    EXPECT_DOUBLE_EQ(g.texte("2")->x, 15 + 80 - 6 - 10);
}

// A number wider than its cell is printed in the room between the cell's
// margins of 5: 60 - 10 = 50 units, 8 characters of 6 here, in exponential
// form with the digits that fit. The same in a font that sets "e+" 4 units
// wider than its two letters: still within the borders.
TEST_F(PrintTest, ANumberWiderThanItsCellIsPrintedWithinItsBorders)
{
    class Crenage : public Enregistreur {
    public:
        using Enregistreur::Enregistreur;
        double TextWidth(const std::string& t) const override
        {
            double w = Enregistreur::TextWidth(t);
            for (std::size_t i = t.find("e+"); i != std::string::npos; i = t.find("e+", i + 1))
                w += 4;
            return w;
        }
    };
    const struct {
        double valeur;
        const char* texte;
    } cas[] = {{12.5, "12.500"},    {1e12, "1.00e+12"}, {-1234567890, "-1.2e+09"}, {123468516.111, "1.23e+08"},
               {1e300, "1.0e+300"}, {-1e300, "-1e+300"}};
    auto t = table({80, 60}, static_cast<std::int64_t>(std::size(cas)));
    t->FormatCol[1] = "16-##########0.000";
    for (std::size_t r = 0; r < std::size(cas); ++r)
        t->Put(static_cast<std::int64_t>(r) + 1, 1, cas[r].valeur);
    Enregistreur g(600, 800);
    Crenage k(600, 800);
    for (Enregistreur* e : {&g, static_cast<Enregistreur*>(&k)}) {
        std::int64_t page = 1, ligne = 3;
        ImpressionDocument(*w).PrintArray(*e, *t, page, ligne);
        const std::vector<std::string> textes = e->textes();
        // The titles, then the row number and the value of each row.
        ASSERT_EQ(textes.size(), 2 + 2 * std::size(cas));
        for (std::size_t r = 0; r < std::size(cas); ++r) {
            const std::string& s = textes[3 + 2 * r];
            if (e == &g) {
                EXPECT_EQ(s, cas[r].texte);
            }
            const auto* x = e->texte(s);
            EXPECT_GE(x->x, 15 + 80 + 5) << s;
            EXPECT_LE(x->x + e->TextWidth(s), 15 + 80 + 60 - 5) << s;
        }
    }
}

TEST_F(PrintTest, AColumnWiderThanThePageIsPrintedAloneAndClipped)
{
    struct Cas {
        std::vector<std::int64_t> largeurs;
        std::vector<std::string> entetes; // titles of the header rows, in order
    };
    const Cas cas[] = {
        {{80, 500, 50}, {"T", "A", "B"}}, // a later column too wide
        {{400, 50, 60}, {"T", "A", "B"}}, // the row-number column too wide
        {{80, 40, 900, 0, 950}, {"T", "A", "B", "D"}}, // two, a hidden one between
    };
    for (const Cas& c : cas) {
        auto t = table(c.largeurs, 3);
        Enregistreur g(300, 800);
        std::int64_t page = 1, ligne = 3;
        ImpressionDocument(*w).PrintArray(g, *t, page, ligne);
        std::vector<std::string> entetes;
        for (const std::string& s : g.textes())
            if (s.size() == 1 && std::isalpha(static_cast<unsigned char>(s[0])))
                entetes.push_back(s);
        EXPECT_EQ(entetes, c.entetes);
        // Nothing is drawn past the page, except what is clipped.
        for (const auto& tr : g.traces) {
            if (tr.quoi == "line") {
                EXPECT_LE(std::max(tr.x, tr.x2), 300.0);
            }
        }
        EXPECT_TRUE(std::any_of(g.traces.begin(), g.traces.end(), [](const auto& x) { return x.coupe; }));
    }
}

TEST_F(PrintTest, ATableWithoutRowsPrintsItsHeading)
{
    auto t = table({80, 100}, 0);
    Enregistreur g(600, 800);
    std::int64_t page = 1, ligne = 3;
    ImpressionDocument(*w).PrintArray(g, *t, page, ligne);
    EXPECT_EQ(g.textes(), (std::vector<std::string>{"T", "A"}));
    EXPECT_EQ(ligne, 5);
}

TEST_F(PrintTest, ALongTableContinuesOnNewPagesUnderARepeatedHeader)
{
    auto t = table({80, 100}, 30);
    // Lines of 10 on a page 200 high: rows on lines 4..20.
    Enregistreur g(600, 200);
    std::int64_t page = 1, ligne = 3;
    ImpressionDocument(*w).PrintArray(g, *t, page, ligne);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(g.feuille, 2);
    // Row 17 on line 20 of page 1, row 18 on line 4 of page 2.
    const auto textes = g.traces;
    auto ligneDe = [&](const std::string& s) {
        for (const auto& x : textes)
            if (x.quoi == "text" && x.texte == s)
                return std::pair<int, double>(x.feuille, x.y);
        return std::pair<int, double>(0, 0);
    };
    EXPECT_EQ(ligneDe("17"), (std::pair<int, double>(1, 200)));
    EXPECT_EQ(ligneDe("18"), (std::pair<int, double>(2, 40)));
    EXPECT_NE(
        std::find_if(textes.begin(), textes.end(), [](const auto& x) { return x.feuille == 2 && x.texte == "Page 2"; }),
        textes.end());
    EXPECT_EQ(std::count_if(textes.begin(), textes.end(), [](const auto& x) { return x.texte == "A"; }), 2);
}

TEST_F(PrintTest, PagesOutsideTheRangeAreLaidOutButNotDrawn)
{
    auto t = table({80, 100}, 30);
    Enregistreur g(600, 200, 2, 2);
    std::int64_t page = 1, ligne = 1;
    ImpressionDocument(*w).PrintEntetePage(g, page, ligne);
    ImpressionDocument(*w).PrintArray(g, *t, page, ligne);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(g.feuille, 1); // no sheet fed
    EXPECT_EQ(g.texte("Page 1"), nullptr);
    EXPECT_NE(g.texte("Page 2"), nullptr);
    EXPECT_EQ(g.texte("17"), nullptr);
    EXPECT_NE(g.texte("18"), nullptr);
}

TEST_F(PrintTest, AComputedTrussPrintsItsDataAndResultTablesToPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString pdf = dossier.filePath("treillis.pdf");
    Fenetre1::SetPrintDialog([pdf](Fenetre1&, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A6));
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        return true;
    });
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(p->bCalcul);
    p->bModif = false;
    recorder().clear();

    choisit(*w, "FilePrint");
    EXPECT_TRUE(recorder().messages.empty());
    EXPECT_FALSE(p->bModif); // printing changes neither flag
    EXPECT_TRUE(p->bCalcul);
    EXPECT_EQ(w->BoundTable(), p->cResult);
    EXPECT_EQ(p->cResult->quoi, 13); // the grid shows the last table printed

    // A6 sheets, so that the tables take bands and pages.
    garde(pdf, "print-truss-a6.pdf");
    const auto pages = testsupport::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 3u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(contient(pages[i], "Untitled"));
        EXPECT_TRUE(contient(pages[i], "Page " + std::to_string(i + 1)));
    }
    // Page 1: the presentation block, the nodes and elements tables (the
    // elements in three bands) and the first band of the point loads.
    const std::string& p1 = pages[0];
    for (const char* t :
         {"Bars 2D", "Nodes number", "Elements number", "Point Load nber", "Reactions number", "Nodes", "x [mm]",
          "y [mm]", "400.000", "200.000", "Elements", "Young [N/mm2]", "200000", "SpecG", "7.800", "Pt Load"})
        EXPECT_TRUE(contient(p1, t)) << t;
    EXPECT_FALSE(contient(p1, "Unif. Load nber"));
    EXPECT_FALSE(contient(p1, "Fx [N]"));
    // Page 2: the loads' second band under its header, the supports, the
    // displacements and stresses, the reactions' first band.
    const std::string& p2 = pages[1];
    for (const char* t : {"Fx [N]", "-1000.000", "Reactions", "Displts", "dx [mm]", "-0.021", "-0.083", "-0.508",
                          "Stresses", "-93.169", "93.169", "41.667"})
        EXPECT_TRUE(contient(p2, t)) << t;
    EXPECT_FALSE(contient(p2, "Nodes number"));
    // Page 3: the reactions' values.
    for (const char* t : {"Rx [N]", "Ry [N]", "1000.000", "-1000.000"})
        EXPECT_TRUE(contient(pages[2], t)) << t;
    std::string tout;
    for (const std::string& s : pages)
        tout += s;
    // The tables in their order: nodes, elements, loads, supports, then
    // displacements, stresses, reactions.
    std::size_t pos = 0;
    for (const char* t : {"Nodes", "Elements", "Pt Load", "Reactions", "Displts", "Stresses", "Reactions"}) {
        const std::size_t q = tout.find(t, pos);
        EXPECT_NE(q, std::string::npos) << t;
        if (q != std::string::npos)
            pos = q + 1;
    }
    EXPECT_FALSE(contient(tout, "Mesh")); // the perimeter is never printed
}

TEST_F(PrintTest, ADocumentWithoutResultsPrintsItsDataAfterAWarning)
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath("donnees.pdf");
    bool dialogue = false;
    Fenetre1::SetPrintDialog([&](Fenetre1&, QPrinter& printer) {
        dialogue = true;
        // The warning came before the dialog.
        EXPECT_EQ(recorder().messages.size(), 1u);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    choisit(*w, "FilePrint");
    EXPECT_TRUE(dialogue);
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0], "The results will not print because they did not computed.");
    EXPECT_EQ(w->BoundTable(), p->cCORGu);
    garde(pdf, "print-truss-data.pdf");
    const auto pages = testsupport::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(contient(pages[0], "Pt Load"));
    EXPECT_TRUE(contient(pages[0], "Reactions number"));
    EXPECT_FALSE(contient(pages[0], "Displts"));
    EXPECT_FALSE(contient(pages[0], "Stresses"));

    // A cancelled dialog prints nothing.
    QFile::remove(pdf);
    Fenetre1::SetPrintDialog([](Fenetre1&, QPrinter&) { return false; });
    choisit(*w, "FilePrint");
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintTest, CellTextsKeepTheirDescendersClearOfTheRuleBelow)
{
    // A font whose descenders reach 3 below the baseline.
    class AvecJambages : public Enregistreur {
    public:
        using Enregistreur::Enregistreur;
        double TextDescent() const override { return 3; }
    } g(600, 800);
    const auto t = table({40, 100}, 3);
    std::int64_t page = 1, ligne = 3;
    ImpressionDocument(*w).PrintArray(g, *t, page, ligne);
    // Every rule across the table, and every text drawn between two rules.
    std::vector<double> regles;
    for (const auto& tr : g.traces)
        if (tr.quoi == "line" && tr.y == tr.y2)
            regles.push_back(tr.y);
    int textes = 0;
    for (const auto& tr : g.traces) {
        if (tr.quoi != "text")
            continue;
        ++textes;
        double dessous = 1e9; // the first rule at or below the baseline
        for (double y : regles)
            if (y >= tr.y && y < dessous)
                dessous = y;
        SCOPED_TRACE(tr.texte);
        EXPECT_GE(dessous - tr.y, 3 + 2); // the descenders, then a gap of 2
        EXPECT_LE(dessous - tr.y, 10); // and the text within its row
    }
    EXPECT_EQ(textes, 2 + 2 * 3);
}

TEST_F(PrintTest, APageRangePastTheEndPrintsNothingAndAPrinterThatCannotStartSaysSo)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    struct Cas {
        const char* nom;
        QString fichier;
        int de, a;
        bool message;
    } cas[] = {
        {"pages 50 to 60 of a one-page printout", dossier.filePath("vide.pdf"), 50, 60, false},
        {"a file in a folder that does not exist", dossier.filePath("absent/x.pdf"), 0, 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Fenetre1::SetPrintDialog([&c](Fenetre1&, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(c.fichier);
            if (c.de > 0)
                printer.setFromTo(c.de, c.a);
            return true;
        });
        p->bCalcul = true;
        recorder().clear();
        choisit(*w, "FilePrint");
        EXPECT_FALSE(QFile::exists(c.fichier));
        if (c.message) {
            ASSERT_EQ(recorder().messages.size(), 1u);
            EXPECT_EQ(recorder().messages[0], TextesAjoutes::erreurImpression());
        } else {
            EXPECT_TRUE(recorder().messages.empty());
        }
    }
}
