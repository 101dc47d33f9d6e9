// A change of unit in the preferences window and the results of the open
// documents. Every document has units of its own and the window changes
// those of the document it was opened from. The stored numbers are never
// converted: the one result that depends on the units is the self weight
// (its density is converted with their factors). So after OK with a new
// force or length unit, that document shows itself not computed when it has
// self weight (result buttons off, a result table gone from its grid, its
// result view and detail window as after a data change); every other
// document keeps its units, headings, results, buttons, table and drawings,
// and the next new document takes the new units.
#include "tests/app/EndToEndSupport.h"
#include "tests/support/ui/FenetreModale.h"

#include "ui/details/FenetreDetail.h"
#include "ui/settings/Preferences.h"
#include "ui/views/FenetreVue.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace e2e;

namespace {

// One open document, solved, with its result view and the detail window of
// its first element.
struct Document {
    QPointer<Fenetre1> fenetre;
    QPointer<FenetreVue> vue;
    QPointer<FenetreDetail> detail;
    bool poids = false;

    QImage dessin() const { return vue->findChild<QWidget*>("Pict")->grab().toImage(); }
    // What the detail window shows once the user brings it to the front.
    QString extremite() const
    {
        apptest::bringToFront(detail);
        return detail->findChild<QLineEdit*>("Efx1")->text();
    }
    bool courbe() const
    {
        detail->findChild<QWidget*>("CourbeElem")->grab();
        return detail->EtatCourbe().donnees.valide;
    }
};

Document ouvre(std::int64_t type, bool poids)
{
    Document d;
    d.poids = poids;
    d.fenetre = fileNew(type);
    if (!d.fenetre)
        return d;
    const ControlesFenetre1 c = ctl(*d.fenetre);
    if (poids)
        QTest::mouseClick(c.CBpoids, Qt::LeftButton, {}, QPoint(6, c.CBpoids->height() / 2));
    compute(*d.fenetre);
    const auto vues = openWindows<FenetreVue>();
    press(c.ButGraphResult);
    d.vue = newWindow(vues);
    const auto details = openWindows<FenetreDetail>();
    d.fenetre->AfficheDetailElem(1);
    d.detail = newWindow(details);
    return d;
}

// Counts the paint events of a widget: whether what is on the screen was
// drawn again.
class Peintures : public QObject {
public:
    explicit Peintures(QWidget* w) { w->installEventFilter(this); }
    int nombre = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++nombre;
        return false;
    }
};

class UnitesResultatsTest : public EndToEndTest {};

enum class Changement { Force, Longueur, LesDeux, Aucun, AllerRetour, Chiffres };

// The preferences command of window w; the units changed from the keyboard
// in the window's menus, and OK pressed with Return.
void preferences(Fenetre1& w, Changement ch)
{
    apptest::bringToFront(&w);
    bool ferme = false;
    testsupport::quandVisible<Preferences>([&] {
        Preferences& p = Preferences::instance();
        const auto touche = [&](const char* nom, Qt::Key k) {
            auto* menu = p.findChild<QComboBox*>(nom);
            menu->setFocus();
            QTest::keyClick(QApplication::focusWidget(), k);
        };
        switch (ch) {
        case Changement::Force: touche("PopUniteF", Qt::Key_Down); break; // N -> Kg
        case Changement::Longueur: touche("PopUniteLg", Qt::Key_Down); break; // mm -> cm
        case Changement::LesDeux:
            touche("PopUniteF", Qt::Key_Down);
            touche("PopUniteLg", Qt::Key_Down);
            break;
        case Changement::Aucun: break;
        case Changement::AllerRetour:
            touche("PopUniteLg", Qt::Key_Down);
            touche("PopUniteLg", Qt::Key_Up);
            break;
        case Changement::Chiffres: {
            auto* e = p.findChild<QLineEdit*>("EditNbDeci");
            e->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), "5");
            break;
        }
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // OK is the default button
        ferme = !p.isVisible();
        if (!ferme)
            p.boutonAnnuler()->click();
    });
    ASSERT_TRUE(choose("SaisiePref"));
    ASSERT_TRUE(ferme);
}

TEST_F(UnitesResultatsTest, OnlyTheOpenersUnitsChangeAndOnlyItsSelfWeightResultsAreLost)
{
    struct Doc {
        std::int64_t type;
        bool poids;
    };
    struct Cas {
        const char* nom;
        std::vector<Doc> docs;
        std::size_t ouvreur; // the document whose window opens the preferences
        Changement changement;
    };
    const Cas cas[] = {
        {"opener with self weight, other without", {{12, true}, {22, false}}, 0, Changement::Longueur},
        {"opener without self weight, other with", {{22, false}, {12, true}}, 0, Changement::Force},
        {"opener without, two others with", {{12, false}, {22, true}, {13, true}}, 0, Changement::Longueur},
        {"opener in the middle, with", {{22, false}, {12, true}, {23, true}}, 1, Changement::LesDeux},
        {"three without self weight", {{12, false}, {22, false}, {13, false}}, 2, Changement::Force},
        {"no unit changed", {{12, true}, {22, true}}, 0, Changement::Aucun},
        {"a unit changed and changed back", {{22, true}, {12, true}, {13, false}}, 1, Changement::AllerRetour},
        {"digits only", {{12, true}, {22, true}}, 1, Changement::Chiffres},
    };

    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        closeAll();
        Module1::PrefUniteF = "N";
        Module1::PrefUniteLg = "mm";
        Module1::prefNbDigitDeci = 3;

        std::vector<Document> docs;
        for (const Doc& d : c.docs) {
            docs.push_back(ouvre(d.type, d.poids));
            const Document& o = docs.back();
            ASSERT_TRUE(o.fenetre && o.vue && o.detail) << d.type;
            ASSERT_TRUE(o.fenetre->itsContents->bCalcul) << d.type;
            ASSERT_EQ(o.fenetre->itsContents->Pesanteur, d.poids ? 1 : 0);
        }
        std::vector<QImage> dessins;
        std::vector<QString> extremites;
        for (const Document& d : docs) {
            dessins.push_back(d.dessin());
            extremites.push_back(d.extremite());
            ASSERT_FALSE(extremites.back().isEmpty());
            ASSERT_TRUE(d.courbe());
        }

        std::vector<std::unique_ptr<Peintures>> peintures;
        for (const Document& d : docs)
            peintures.push_back(std::make_unique<Peintures>(d.vue->findChild<QWidget*>("Pict")));
        preferences(*docs[c.ouvreur].fenetre, c.changement);
        QCoreApplication::processEvents();
        std::vector<int> redessins;
        for (const auto& n : peintures)
            redessins.push_back(n->nombre);
        const bool unites = c.changement == Changement::Force || c.changement == Changement::Longueur
                            || c.changement == Changement::LesDeux;
        const bool force = c.changement == Changement::Force || c.changement == Changement::LesDeux;
        const bool longueur = c.changement == Changement::Longueur || c.changement == Changement::LesDeux;
        const std::string uniteF = force ? "Kg" : "N";
        const std::string uniteLg = longueur ? "cm" : "mm";

        for (std::size_t i = 0; i < docs.size(); ++i) {
            SCOPED_TRACE("document " + std::to_string(i + 1));
            const Document& d = docs[i];
            const ElemFin& p = *d.fenetre->itsContents;
            const ControlesFenetre1 k = ctl(*d.fenetre);
            const bool ouvreur = i == c.ouvreur;
            const bool perd = unites && d.poids && ouvreur;
            // The opener's units and headings follow the window; the others
            // keep theirs.
            const std::string f = ouvreur ? uniteF : "N";
            const std::string lg = ouvreur ? uniteLg : "mm";
            EXPECT_EQ(p.cCORGu->TitreCol[1], "x [" + lg + "]");
            EXPECT_EQ(p.cFEXTu->TitreCol[2], "Fx [" + f + "]");
            EXPECT_EQ(k.UniteMaille->text().toStdString(), lg);
            EXPECT_EQ(p.bCalcul, !perd);
            for (QPushButton* b : {k.ButDeplts, k.ButContraintes, k.ButReacts, k.ButGraphResult, k.ButDetails})
                EXPECT_EQ(b->isEnabled(), !perd) << b->objectName().toStdString();
            // The opener's grid shows the nodes after any OK; another keeps
            // its displacements unless its results are gone.
            const bool tableResultats = !ouvreur;
            EXPECT_EQ(k.Tableau->Data == p.cResult, tableResultats);
            EXPECT_EQ(d.courbe(), !perd);
            // The detail window's curve is labelled in the document's units.
            EXPECT_EQ(d.detail->EtatCourbe().donnees.uniteX, lg);
            const QImage apres = d.dessin();
            const QString extremite = d.extremite();
            if (!perd) {
                // New digits show the same numbers in another format.
                if (c.changement == Changement::Chiffres) {
                    EXPECT_NEAR(extremite.toDouble(), extremites[i].toDouble(), 1e-3);
                    continue;
                }
                // The view's unit label shows the document's units.
                EXPECT_EQ(d.vue->findChild<QLabel*>("Unite1")->text().toStdString(), f + "/" + lg);
                if (!(ouvreur && unites)) {
                    EXPECT_TRUE(apres == dessins[i]) << "the result drawing is unchanged";
                }
                EXPECT_EQ(extremite, extremites[i]);
                continue;
            }
            EXPECT_GT(redessins[i], 0) << "the view on the screen is drawn again";
            EXPECT_TRUE(extremite.isEmpty());
            EXPECT_FALSE(apres == dessins[i]);
            // What a data change leaves in the view: the same drawing.
            apptest::bringToFront(d.fenetre);
            for (int fois = 0; fois < 2; ++fois)
                QTest::mouseClick(k.CBpoids, Qt::LeftButton, {}, QPoint(6, k.CBpoids->height() / 2));
            ASSERT_EQ(p.Pesanteur, 1);
            EXPECT_TRUE(d.dessin() == apres) << "as after a data change";
        }
        // File > New takes the units the window left.
        QPointer<Fenetre1> nouveau = fileNew(12);
        ASSERT_TRUE(nouveau);
        EXPECT_EQ(nouveau->itsContents->cCORGu->TitreCol[1], "x [" + uniteLg + "]");
        EXPECT_EQ(nouveau->itsContents->cFEXTu->TitreCol[2], "Fx [" + uniteF + "]");
    }
}

} // namespace
