// Documents in different units open side by side. Every document computes,
// shows, prints and saves in the units of its own file, whatever else was
// opened before or after it: the same cantilever, typed in N and mm, in N
// and m and in Kg and cm, moves by the same length in each one's unit, with
// and without self weight.
#include "tests/app/EndToEndSupport.h"

#include <QCheckBox>
#include <QPointer>

#include <cmath>
#include <string>
#include <vector>

using namespace e2e;

namespace {

// The plane frame example of File > New (one member, node 1 clamped, a
// load on node 2) in one set of units: the member's length, modulus,
// section, inertia and fibre distance, and the load.
struct Modele {
    const char* nom;
    const char* force;
    const char* longueur;
    double L, E, A, I, v, P;
    double parMm; // length units in one millimetre
};

const Modele kNmm{"a", "N", "mm", 1000, 200000, 400, 13333, 10, -100, 1};
const Modele kNm{"b", "N", "m", 1, 2e11, 4e-4, 1.3333e-8, 0.01, -100, 1e-3};
const Modele kKgcm{"c", "Kg", "cm", 100, 2e7 / 9.81, 4, 1.3333, 1, -100 / 9.81, 0.1};

// Tip deflection of the cantilever in mm, by hand: the load, and with self
// weight the member's weight (7.8 kg/dm3 x 1000 mm x 400 mm2, in N) in
// nine equal parts on the nine nodes that split it, at (2k - 1) L / 18.
double flecheMm(bool poids)
{
    const double L = 1000, EI = 200000 * 13333.0;
    double f = -100 * L * L * L / (3 * EI);
    if (poids) {
        const double W = 7.8 * L * 400 * 9810 / 1e9;
        for (int k = 1; k <= 9; ++k) {
            const double a = (2 * k - 1) * L / 18;
            f -= W / 9 * a * a * (3 * L - a) / (6 * EI);
        }
    }
    return f;
}

// What the user reads of a computed document: node 2's dy as the model
// holds it and as the grid shows it, and the headings of the displacement
// and node tables.
struct Lu {
    double dy = 0;
    std::string texte;
    std::string titreDy;
    std::string titreX;
    bool operator==(const Lu&) const = default;
};

void PrintTo(const Lu& l, std::ostream* os) { *os << l.dy << " '" << l.texte << "' " << l.titreDy << " " << l.titreX; }

class UnitesDocumentsTest : public EndToEndTest {
protected:
    // Makes the document of m with File > New, in the program's units of
    // the moment as after the preferences, and saves it.
    QString fabrique(const Modele& m, bool poids)
    {
        Module1::PrefUniteF = m.force;
        Module1::PrefUniteLg = m.longueur;
        QPointer<Fenetre1> w = fileNew(22);
        EXPECT_TRUE(w);
        if (!w)
            return {};
        ElemFin& p = *w->itsContents;
        p.cCORGu->Put(2, 1, m.L);
        const double elem[] = {m.E, m.A, m.I, m.v};
        for (int c = 0; c < 4; ++c)
            p.cCONECu->Put(1, 3 + c, elem[c]);
        p.cFEXTu->Put(1, 3, m.P);
        if (poids) {
            QCheckBox* cb = ctl(*w).CBpoids;
            QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(6, cb->height() / 2));
        }
        EXPECT_EQ(p.Pesanteur, poids ? 1 : 0);
        const QString chemin = file(QString(m.nom) + (poids ? "-poids.dat" : ".dat"));
        EXPECT_TRUE(saveAs(*w, chemin));
        closeWindow(w);
        return chemin;
    }

    static Lu calcule(Fenetre1& w)
    {
        apptest::bringToFront(&w);
        compute(w);
        EXPECT_TRUE(w.itsContents->bCalcul);
        return lu(w);
    }

    static Lu lu(Fenetre1& w)
    {
        Lu l;
        press(ctl(w).ButDeplts);
        l.dy = w.itsContents->FindDeplacementU(2, 2);
        const std::int64_t c = column(w, "dy");
        l.titreDy = w.BoundTable()->TitreCol[static_cast<std::size_t>(c)];
        l.texte = shown(w, 2, c); // node 2 is the second row
        l.titreX = w.itsContents->cCORGu->TitreCol[1];
        return l;
    }
};

TEST_F(UnitesDocumentsTest, EachDocumentComputesSavesPrintsAndReopensInItsOwnUnits)
{
    const std::vector<Modele> modeles{kNmm, kNm, kKgcm};
    struct Cas {
        const char* nom;
        std::vector<bool> poids; // self weight of each document
        std::vector<std::size_t> ordre; // the order they are opened in
    };
    const Cas cas[] = {
        {"all with self weight", {true, true, true}, {0, 1, 2}},
        {"all with self weight, the other order", {true, true, true}, {2, 1, 0}},
        {"none with self weight", {false, false, false}, {1, 0, 2}},
        {"mixed", {true, false, true}, {1, 2, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        closeAll();
        std::vector<QString> fichiers;
        for (std::size_t i = 0; i < modeles.size(); ++i)
            fichiers.push_back(fabrique(modeles[i], c.poids[i]));
        Module1::PrefUniteF = "N";
        Module1::PrefUniteLg = "mm";

        // Each document alone, and the same length by hand.
        std::vector<Lu> seuls;
        for (std::size_t i = 0; i < modeles.size(); ++i) {
            SCOPED_TRACE(modeles[i].nom);
            QPointer<Fenetre1> w = fileOpen(fichiers[i]);
            ASSERT_TRUE(w);
            seuls.push_back(calcule(*w));
            const std::string lg = modeles[i].longueur;
            EXPECT_EQ(seuls[i].titreDy, "dy [" + lg + "]");
            EXPECT_EQ(seuls[i].titreX, "x [" + lg + "]");
            EXPECT_NEAR(seuls[i].dy, flecheMm(c.poids[i]) * modeles[i].parMm,
                        1e-9 * std::fabs(flecheMm(c.poids[i]) * modeles[i].parMm));
            w->itsContents->bModif = false;
            closeWindow(w);
        }
        // What the user reads in N and mm.
        EXPECT_EQ(seuls[0].texte, c.poids[0] ? "-13.932" : "-12.500");

        // All three open; each computed after the others were opened, and
        // then saved and printed.
        std::vector<QPointer<Fenetre1>> fenetres(modeles.size());
        for (std::size_t i : c.ordre) {
            fenetres[i] = fileOpen(fichiers[i]);
            ASSERT_TRUE(fenetres[i]);
        }
        for (std::size_t i : c.ordre) {
            SCOPED_TRACE(modeles[i].nom);
            EXPECT_EQ(calcule(*fenetres[i]), seuls[i]);
        }
        std::vector<QString> copies;
        for (std::size_t i : c.ordre) {
            SCOPED_TRACE(modeles[i].nom);
            Fenetre1& w = *fenetres[i];
            EXPECT_EQ(lu(w), seuls[i]);
            const QString pdf = file(QString(modeles[i].nom) + ".pdf");
            ASSERT_TRUE(printToPdf(w, pdf));
            std::string pages;
            for (const std::string& page : pdfPages(pdf))
                pages += page;
            EXPECT_NE(pages.find(seuls[i].titreDy), std::string::npos) << pages;
            EXPECT_NE(pages.find(seuls[i].texte), std::string::npos) << pages;
            copies.push_back(file(QString(modeles[i].nom) + "-copie.dat"));
            ASSERT_TRUE(saveAs(w, copies.back()));
        }
        closeAll();

        // The copies read back, in the other order, with their own units and
        // the results they were saved with.
        for (std::size_t k = c.ordre.size(); k-- > 0;) {
            const std::size_t i = c.ordre[k];
            SCOPED_TRACE(modeles[i].nom);
            QPointer<Fenetre1> w = fileOpen(copies[k]);
            ASSERT_TRUE(w);
            ASSERT_TRUE(w->itsContents->bCalcul);
            EXPECT_EQ(lu(*w), seuls[i]);
            EXPECT_EQ(calcule(*w), seuls[i]);
        }
    }
}

} // namespace
