// The document window as a user meets it: the menu's keys whatever control
// has the focus, the arrow keys in the edit field, the grid keeping the
// current cell in view, the edit field's text, the clipboard's line ends,
// the save prompt, and the checks on the self-weight box as shown. Every
// case is driven by real key and mouse events sent where a user's click
// puts the focus.
#include "tests/ui/DocumentTestSupport.h"

#include "common/Catalogue.h"
#include "ui/grid/SaveChanges.h"

#include <QClipboard>
#include <QTimer>

#include <cmath>

using namespace doctest;

namespace {

class Fenetre1ClavierTest : public DocumentTest {
protected:
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        DocumentTest::TearDown();
    }

    // A key as a user presses it: to the widget that has the focus.
    static void touche(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, mods);
    }
    static void frappe(const QString& text)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, text);
    }
    static QString pressePapiers() { return QGuiApplication::clipboard()->text(); }
};

} // namespace

TEST_F(Fenetre1ClavierTest, CtrlVCtrlCAndCtrlXRunTheEditMenuAfterAClickInACell)
{
    QPointer<Fenetre1> w = nouveau(12);
    ASSERT_TRUE(w);
    const std::shared_ptr<cArray> t = w->itsContents->cCORGu;
    QTest::mouseClick(ctl(*w).ButEditNoeuds, Qt::LeftButton);
    const std::int64_t lignes = t->NbLignes();

    // Paste: the block goes into the table from the clicked cell on.
    clique(*w, 1, 1);
    ASSERT_EQ(QApplication::focusWidget(), ctl(*w).EditCell);
    QGuiApplication::clipboard()->setText("0\t450\r\n800\t10");
    touche(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(t->Get(1, 1), 0);
    EXPECT_EQ(t->Get(1, 2), 450);
    EXPECT_EQ(t->Get(2, 1), 800);
    EXPECT_EQ(t->Get(2, 2), 10);
    EXPECT_EQ(t->NbLignes(), lignes);
    EXPECT_TRUE(w->itsContents->bModif);

    // Copy: the cell's value in full, not the field's three decimals.
    t->Put(1, 1, 1.0 / 3.0);
    clique(*w, 1, 1);
    ASSERT_EQ(QApplication::focusWidget(), ctl(*w).EditCell);
    touche(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(pressePapiers(), QString::fromStdString(Module1::NumToText(1.0 / 3.0)) + "\t\n");

    // Cut: the cell goes to the clipboard and becomes 0.
    clique(*w, 1, 2);
    ASSERT_EQ(QApplication::focusWidget(), ctl(*w).EditCell);
    touche(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(pressePapiers(), "800\t\n");
    EXPECT_EQ(t->Get(2, 1), 0);
    EXPECT_EQ(ctl(*w).EditCell->text(), QString::fromStdString(t->Printf(2, 1)).trimmed());
}

TEST_F(Fenetre1ClavierTest, ArrowKeysMoveInTheGridUntilSomethingIsTyped)
{
    QPointer<Fenetre1> w = nouveau(41);
    ASSERT_TRUE(w);
    const std::shared_ptr<cArray> t = w->itsContents->cCORGu;
    ASSERT_GE(t->NbLignes(), 3);
    QTest::mouseClick(ctl(*w).ButEditNoeuds, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), ctl(*w).Tableau);

    touche(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), ctl(*w).EditCell);
    touche(Qt::Key_Down);
    touche(Qt::Key_Right);
    EXPECT_EQ(ctl(*w).Tableau->yCell, 3);
    EXPECT_EQ(ctl(*w).Tableau->xCell, 2);
    frappe("7");
    touche(Qt::Key_Return);
    EXPECT_EQ(t->Get(3, 2), 7);

    // Once typed, the arrows edit the text: 12, Left, 3 gives 132.
    clique(*w, 1, 1);
    frappe("12");
    touche(Qt::Key_Left);
    frappe("3");
    touche(Qt::Key_Up); // stays in the field
    EXPECT_EQ(ctl(*w).Tableau->yCell, 1);
    touche(Qt::Key_Return);
    EXPECT_EQ(t->Get(1, 1), 132);
}

TEST_F(Fenetre1ClavierTest, TheGridKeepsTheCurrentCellWhollyInView)
{
    QPointer<Fenetre1> w = nouveau(12);
    ASSERT_TRUE(w);
    QTest::mouseClick(ctl(*w).ButEditNoeuds, Qt::LeftButton);
    for (int i = 0; i < 12; ++i)
        choisit(*w, "SaisieAddLine");
    CTableau& g = *ctl(*w).Tableau;
    const std::int64_t lignes = g.NbRangees;
    ASSERT_GE(lignes, 12);
    auto enVue = [&g] {
        const std::int64_t haut = (g.yCell - 1) * g.HautRangees - g.Ypos;
        const std::int64_t gauche = g.GaucheColonne(g.xCell) - g.Xpos;
        return haut >= 0 && haut + g.HautRangees <= g.height() && gauche >= 0
               && gauche + g.LargeurColonne(g.xCell) <= g.width();
    };
    struct Cas {
        const char* nom;
        std::function<void()> gestes;
    } cas[] = {
        {"Tab wrapping to the next row",
         [&] {
             w->SetScrollTableau(0, 0);
             clique(*w, 2, 5); // row 6 is only partly shown below it
             touche(Qt::Key_Tab);
         }},
        {"Return moving below the grid",
         [&] {
             w->SetScrollTableau(0, 0);
             clique(*w, 1, 5);
             touche(Qt::Key_Return);
             touche(Qt::Key_Return);
         }},
        {"Return wrapping to row 1",
         [&] {
             w->SetScrollTableau(0, lignes);
             clique(*w, 1, lignes - 1);
             touche(Qt::Key_Return);
             touche(Qt::Key_Return);
         }},
        {"Shift+Tab wrapping to the row above",
         [&] {
             w->SetScrollTableau(0, lignes);
             clique(*w, 1, lignes - 3);
             w->SetScrollTableau(0, lignes); // the row above is out of view
             touche(Qt::Key_Tab, Qt::ShiftModifier);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        c.gestes();
        EXPECT_TRUE(enVue()) << "row " << g.yCell << " at offset " << g.Ypos;
        EXPECT_EQ(ctl(*w).ScrollBarVert->value(), g.Ypos);
        EXPECT_EQ(ctl(*w).TitreRan->Ypos, g.Ypos);
    }
}

TEST_F(Fenetre1ClavierTest, TheEditFieldShowsTheCellWithoutLeadingBlanks)
{
    QPointer<Fenetre1> w = nouveau(12);
    ASSERT_TRUE(w);
    QTest::mouseClick(ctl(*w).ButEditElts, Qt::LeftButton);
    const std::shared_ptr<cArray> t = w->itsContents->cCONECu;
    clique(*w, 1, 1);
    const QString texte = ctl(*w).EditCell->text();
    EXPECT_EQ(texte, texte.trimmed());
    EXPECT_EQ(texte.toDouble(), t->Get(1, 1));
    // Walking on with Return stores nothing.
    w->itsContents->bModif = false;
    touche(Qt::Key_Return);
    EXPECT_FALSE(w->itsContents->bModif);
    EXPECT_EQ(ctl(*w).EditCell->text(), ctl(*w).EditCell->text().trimmed());
}

TEST_F(Fenetre1ClavierTest, CopyPutsLineFeedsOnTheClipboard)
{
    QPointer<Fenetre1> w = nouveau(12);
    ASSERT_TRUE(w);
    QTest::mouseClick(ctl(*w).ButEditNoeuds, Qt::LeftButton);
    const std::shared_ptr<cArray> t = w->itsContents->cCORGu;
    glisse(*w, 1, 1, 2, 2);
    choisit(*w, "EditCopy");
    const QString attendu =
        QString::fromStdString(Module1::NumToText(t->Get(1, 1)) + "\t" + Module1::NumToText(t->Get(1, 2)) + "\t\n"
                               + Module1::NumToText(t->Get(2, 1)) + "\t" + Module1::NumToText(t->Get(2, 2)) + "\t\n");
    EXPECT_EQ(pressePapiers(), attendu);
}

TEST_F(Fenetre1ClavierTest, TheSavePromptIsTitledInTheInterfaceLanguage)
{
    ASSERT_TRUE(Catalogue::loadTranslationFile("fr", std::string(QUARNEL_SOURCE_DIR) + "/resources/"
                                                         + Catalogue::resourceName("fr")));
    for (const char* langue : {"en", "fr"}) {
        SCOPED_TRACE(langue);
        recorder().lang = langue;
        QPointer<Fenetre1> w = nouveau(12);
        ASSERT_TRUE(w);
        w->itsContents->bModif = true;
        QString titre;
        QTimer::singleShot(0, [&] {
            titre = SaveChanges::instance().windowTitle();
            SaveChanges::instance().PushNoSave()->click();
        });
        w->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(titre.toStdString(), Module1::Titre08(langue));
    }
    recorder().lang = "en";
}

TEST_F(Fenetre1ClavierTest, CancelInSaveAsFromTheClosePromptChangesNothing)
{
    QPointer<Fenetre1> w = nouveau(12);
    ASSERT_TRUE(w);
    const QString titre = w->windowTitle();
    clique(*w, 1, 1);
    frappe("5");
    touche(Qt::Key_Return);
    ASSERT_TRUE(w->itsContents->bModif);
    QString propose;
    Fenetre1::SetSaveChooser([&](Fenetre1&, const QString& nom) {
        propose = nom;
        return QString();
    });
    QTimer::singleShot(0, [] { SaveChanges::instance().PushEnregistrer()->click(); });
    w->close();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(propose, titre + ".dat");
    EXPECT_EQ(w->windowTitle(), titre);
    EXPECT_TRUE(w->myFile.isEmpty());
    EXPECT_TRUE(w->itsContents->bModif);
}

TEST_F(Fenetre1ClavierTest, VerifyChecksTheSelfWeightBoxAsShown)
{
    // A solid of revolution without axial loads, held on r only: it needs an
    // axial support only once its self weight counts.
    QPointer<Fenetre1> w = nouveau(52);
    ASSERT_TRUE(w);
    ElemFin& p = *w->itsContents;
    for (std::int64_t i = 1; i <= p.NFEXTu; ++i)
        p.cFEXTu->Put(i, 3, 0);
    for (std::int64_t i = 1; i <= p.NREACu; ++i)
        p.cREACu->Put(i, 3, 0);
    ASSERT_EQ(p.Pesanteur, 0);

    QTest::mouseClick(ctl(*w).ButVerif, Qt::LeftButton);
    ASSERT_TRUE(recorder().messages.empty()) << recorder().messages.front();

    QCheckBox* poids = ctl(*w).CBpoids;
    QTest::mouseClick(poids, Qt::LeftButton, {}, QPoint(8, poids->height() / 2));
    ASSERT_TRUE(poids->isChecked());
    QTest::mouseClick(ctl(*w).ButVerif, Qt::LeftButton);
    ASSERT_EQ(recorder().messages.size(), 1u);
    const std::string verification = recorder().messages.front();

    // Compute finds the same fault.
    recorder().messages.clear();
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_FALSE(recorder().messages.empty());
    EXPECT_EQ(recorder().messages.front(), verification);
    EXPECT_FALSE(p.bCalcul);

    // Unticked again, the check passes again.
    recorder().messages.clear();
    QTest::mouseClick(poids, Qt::LeftButton, {}, QPoint(8, poids->height() / 2));
    QTest::mouseClick(ctl(*w).ButVerif, Qt::LeftButton);
    EXPECT_TRUE(recorder().messages.empty());
}
