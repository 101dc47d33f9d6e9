// Editing in the document window, driven with the mouse and the keyboard:
// typed values committed or refused, walking through the cells, keys that
// reach the window, adding, inserting and deleting lines with their counts,
// copy down, clear, cut, copy and paste, the flags every change sets, and the
// menu items that follow the window's state.
#include "tests/ui/DocumentTestSupport.h"

#include "model/ElemFin.h"
#include "ui/grid/CTitreRangees.h"

#include <QClipboard>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>
#include <limits>

using namespace doctest;

namespace {

class Fenetre1EditTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        w = nouveau(12); // the example truss: 3 nodes, 3 bars, 1 load, 2 supports
        ASSERT_TRUE(w);
        p = w->itsContents;
    }
    void TearDown() override
    {
        ferme(w);
        DocumentTest::TearDown();
    }
    // Solves and goes back to the nodes table.
    void calcule()
    {
        QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
        ASSERT_TRUE(p->bCalcul);
        QTest::mouseClick(ctl(*w).ButEditNoeuds, Qt::LeftButton);
        p->bModif = false;
        recorder().clear();
    }
    bool resultatsActifs() const
    {
        return ctl(*w).ButDeplts->isEnabled() && ctl(*w).ButContraintes->isEnabled() && ctl(*w).ButReacts->isEnabled();
    }

    QPointer<Fenetre1> w;
    std::shared_ptr<ElemFin> p;
};

} // namespace

TEST_F(Fenetre1EditTest, AClickLoadsTheCellAsShownAndReturnCommitsATypedValue)
{
    calcule();
    clique(*w, 1, 2);
    EXPECT_EQ(ctl(*w).EditCell->text().trimmed(), "400.000");
    EXPECT_EQ(ctl(*w).EditCell->selectedText(), ctl(*w).EditCell->text());
    EXPECT_TRUE(ctl(*w).EditCell->hasFocus());
    EXPECT_TRUE(ctl(*w).ButEditCell->isEnabled());

    tape(*w, "250");
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(2, 1), 250.0);
    EXPECT_TRUE(p->bModif);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_FALSE(resultatsActifs());
    // Return moved on to row 3 of the same column, loaded and selected.
    EXPECT_EQ(ctl(*w).Tableau->yCell, 3);
    EXPECT_EQ(ctl(*w).Tableau->xCell, 1);
    EXPECT_EQ(ctl(*w).EditCell->text().trimmed(), "0.000");
    EXPECT_EQ(ctl(*w).EditCell->selectedText(), ctl(*w).EditCell->text());
    EXPECT_EQ(recorder().beeps, 0);
}

TEST_F(Fenetre1EditTest, TypedNumbersAreReadLikeAUserWritesThem)
{
    struct Cas {
        const char* typed;
        double stored;
    };
    const Cas cas[] = {{"1,5", 1.5}, {"1.5", 1.5}, {"2 0", 20.0}, {"-3e2", -300.0}, {"+7", 7.0}, {" 12.25 ", 12.25}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.typed);
        clique(*w, 2, 1);
        tape(*w, c.typed);
        EXPECT_DOUBLE_EQ(p->cCORGu->Get(1, 2), c.stored);
    }
    EXPECT_EQ(recorder().beeps, 0);
}

TEST_F(Fenetre1EditTest, AnUnreadableValueBeepsStoresNothingAndTheMoveStillHappens)
{
    calcule();
    for (const char* typed : {"abc", "1.2.3", "e5", "1e", "1e999", "-1e400", "--1", "-", ".", "1,2,3", "x1"}) {
        SCOPED_TRACE(typed);
        recorder().clear();
        clique(*w, 2, 2);
        ctl(*w).EditCell->clear();
        tape(*w, typed);
        EXPECT_EQ(recorder().beeps, 1);
        EXPECT_TRUE(recorder().messages.empty());
        EXPECT_DOUBLE_EQ(p->cCORGu->Get(2, 2), 200.0);
        EXPECT_FALSE(p->bModif);
        EXPECT_TRUE(p->bCalcul);
        EXPECT_TRUE(resultatsActifs());
        EXPECT_EQ(ctl(*w).Tableau->yCell, 3); // the next row's cell is loaded
        EXPECT_EQ(ctl(*w).EditCell->text().trimmed(), "400.000");
    }
    // An empty field too.
    recorder().clear();
    clique(*w, 2, 2);
    ctl(*w).EditCell->clear();
    tape(*w, "");
    EXPECT_EQ(recorder().beeps, 1);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(2, 2), 200.0);
}

TEST_F(Fenetre1EditTest, TheStoredValueTypedAgainChangesNothing)
{
    calcule();
    clique(*w, 1, 2);
    ctl(*w).EditCell->clear();
    tape(*w, "400");
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(2, 1), 400.0);
    EXPECT_FALSE(p->bModif);
    EXPECT_TRUE(p->bCalcul);
    EXPECT_TRUE(resultatsActifs());
}

TEST_F(Fenetre1EditTest, WalkingThroughTheCellsWithoutTypingStoresNothing)
{
    // Values with more decimals than their columns show.
    p->cCORGu->Put(1, 1, 1.0 / 3.0);
    p->cCORGu->Put(2, 2, 2.0 / 3.0);
    p->cCORGu->Put(3, 1, 1e-7);
    const cArray avant = *p->cCORGu;
    calcule();

    clique(*w, 1, 1);
    EXPECT_EQ(ctl(*w).EditCell->text().trimmed(), "0.333");
    // Return, Enter and Tab through the whole table, twice round.
    for (int i = 0; i < 6; ++i)
        tape(*w, "", Qt::Key_Return);
    for (int i = 0; i < 3; ++i)
        tape(*w, "", Qt::Key_Enter);
    for (int i = 0; i < 12; ++i)
        tape(*w, "", Qt::Key_Tab);
    for (int i = 0; i < 12; ++i)
        tape(*w, "", Qt::Key_Backtab, Qt::ShiftModifier);
    // The OK button without typing.
    clique(*w, 2, 2);
    QTest::mouseClick(ctl(*w).ButEditCell, Qt::LeftButton);

    for (std::int64_t r = 1; r <= 3; ++r)
        for (std::int64_t c = 1; c <= 2; ++c)
            EXPECT_EQ(p->cCORGu->Get(r, c), avant.Get(r, c)) << r << "," << c;
    EXPECT_FALSE(p->bModif);
    EXPECT_TRUE(p->bCalcul);
    EXPECT_EQ(recorder().beeps, 0);
}

TEST_F(Fenetre1EditTest, TabAndShiftTabWrapThroughRowsAndColumns)
{
    struct Cas {
        std::int64_t c, r;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::int64_t c2, r2;
    };
    const Cas cas[] = {
        {2, 1, Qt::Key_Tab, Qt::NoModifier, 1, 2}, // last column: column 1 of the next row
        {1, 2, Qt::Key_Backtab, Qt::ShiftModifier, 2, 1}, // column 1: last column of the previous row
        {1, 1, Qt::Key_Backtab, Qt::ShiftModifier, 2, 3}, // from row 1: the last row
        {2, 3, Qt::Key_Tab, Qt::NoModifier, 1, 1}, // last cell: the first
        {1, 3, Qt::Key_Return, Qt::NoModifier, 1, 1}, // Return on the last row: row 1
        {2, 3, Qt::Key_Enter, Qt::NoModifier, 2, 1},
    };
    for (const Cas& c : cas) {
        clique(*w, c.c, c.r);
        tape(*w, "", c.key, c.mods);
        EXPECT_EQ(ctl(*w).Tableau->xCell, c.c2) << c.c << "," << c.r;
        EXPECT_EQ(ctl(*w).Tableau->yCell, c.r2) << c.c << "," << c.r;
        EXPECT_EQ(ctl(*w).EditCell->text(), QString::fromStdString(p->cCORGu->Printf(c.r2, c.c2)).trimmed());
    }
}

TEST_F(Fenetre1EditTest, OkCommitsWithoutMovingAndTheGridTakesTheFocus)
{
    clique(*w, 2, 3);
    ctl(*w).EditCell->setText("55");
    QTest::mouseClick(ctl(*w).ButEditCell, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(3, 2), 55.0);
    EXPECT_EQ(ctl(*w).Tableau->yCell, 3);
    EXPECT_EQ(ctl(*w).EditCell->text(), "55");
    EXPECT_TRUE(ctl(*w).Tableau->hasFocus());
    EXPECT_FALSE(ctl(*w).ButEditCell->isEnabled());
}

TEST_F(Fenetre1EditTest, AKeyTypedOnTheGridStartsANewValueInTheEditField)
{
    clique(*w, 1, 3);
    ctl(*w).Tableau->setFocus();
    QTest::keyClick(ctl(*w).Tableau, Qt::Key_7);
    EXPECT_EQ(ctl(*w).EditCell->text(), "7");
    EXPECT_TRUE(ctl(*w).EditCell->hasFocus());
    EXPECT_EQ(ctl(*w).EditCell->cursorPosition(), 1);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(3, 1), 0.0); // nothing stored yet
    QTest::keyClicks(ctl(*w).EditCell, "5");
    QTest::keyClick(ctl(*w).EditCell, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(3, 1), 75.0);

    // Return and Tab on the grid move its edit cell.
    ctl(*w).Tableau->setFocus();
    QTest::keyClick(ctl(*w).Tableau, Qt::Key_Down);
    EXPECT_EQ(ctl(*w).Tableau->yCell, 2);
    ctl(*w).Tableau->setFocus();
    QTest::keyClick(ctl(*w).Tableau, Qt::Key_Tab);
    EXPECT_EQ(ctl(*w).Tableau->xCell, 2);
    EXPECT_EQ(ctl(*w).Tableau->yCell, 2);
    EXPECT_TRUE(ctl(*w).EditCell->hasFocus());
}

TEST_F(Fenetre1EditTest, TheArrowKeysLoadTheNewCell)
{
    clique(*w, 1, 1);
    ctl(*w).Tableau->setFocus();
    QTest::keyClick(ctl(*w).Tableau, Qt::Key_Right);
    EXPECT_EQ(ctl(*w).EditCell->text().trimmed(), "0.000");
    EXPECT_TRUE(ctl(*w).EditCell->hasFocus());
    ctl(*w).Tableau->setFocus();
    QTest::keyClick(ctl(*w).Tableau, Qt::Key_Down);
    EXPECT_EQ(ctl(*w).EditCell->text().trimmed(), "200.000");
}

TEST_F(Fenetre1EditTest, ADragOverSeveralCellsEmptiesAndDisablesTheEditField)
{
    glisse(*w, 1, 1, 2, 2);
    EXPECT_TRUE(ctl(*w).Tableau->MultipleSelect);
    EXPECT_TRUE(ctl(*w).EditCell->text().isEmpty());
    EXPECT_FALSE(ctl(*w).EditCell->isEnabled());
    EXPECT_FALSE(ctl(*w).ButEditCell->isEnabled());
    clique(*w, 2, 3);
    EXPECT_TRUE(ctl(*w).EditCell->isEnabled());
    EXPECT_EQ(ctl(*w).EditCell->text().trimmed(), "400.000");
}

TEST_F(Fenetre1EditTest, AfterARefreshTheEditFieldShowsTheCurrentCell)
{
    clique(*w, 2, 3);
    // A resize re-lays the grid without a new binding.
    w->resize(w->width() + 40, w->height() + 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(ctl(*w).Tableau->xCell, 2);
    EXPECT_EQ(ctl(*w).Tableau->yCell, 3);
    EXPECT_EQ(ctl(*w).EditCell->text(), "400");
    // Typing a new value commits it into that same cell.
    QTest::keyClick(ctl(*w).Tableau, Qt::Key_4);
    tape(*w, "01");
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(3, 2), 401.0);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(1, 1), 0.0);
}

TEST_F(Fenetre1EditTest, AddInsertAndDeleteLinesKeepTheCountsInStep)
{
    calcule();
    // Insert with rows 2 to 3 selected, dragged upwards.
    glisse(*w, 1, 3, 1, 2);
    choisit(*w, "SaisieInsLine");
    EXPECT_EQ(p->cCORGu->NbLignes(), 5);
    EXPECT_EQ(p->NNTu, 5);
    EXPECT_EQ(ctl(*w).NbreNoeuds->text(), "5");
    EXPECT_EQ(ctl(*w).TitreRan->NbRangees, 5);
    EXPECT_EQ(ctl(*w).Tableau->NbRangees, 5);
    for (std::int64_t r : {2, 3})
        for (std::int64_t c : {1, 2})
            EXPECT_EQ(p->cCORGu->Get(r, c), 0.0);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(4, 1), 400.0);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(5, 2), 400.0);
    EXPECT_TRUE(p->bModif);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_FALSE(resultatsActifs());

    // Delete the same selection: back to the three nodes.
    choisit(*w, "SaisieDelLine");
    EXPECT_EQ(p->NNTu, 3);
    EXPECT_EQ(ctl(*w).NbreNoeuds->text(), "3");
    EXPECT_EQ(ctl(*w).TitreRan->NbRangees, 3);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(2, 1), 400.0);

    // Add on the supports table.
    QTest::mouseClick(ctl(*w).ButEditReac, Qt::LeftButton);
    clique(*w, 2, 1);
    choisit(*w, "SaisieAddLine");
    EXPECT_EQ(p->NREACu, 3);
    EXPECT_EQ(ctl(*w).NbreReacts->text(), "3");
    EXPECT_EQ(p->cREACu->NbLignes(), 3);
    EXPECT_EQ(ctl(*w).Tableau->yCell, 3);
    EXPECT_EQ(ctl(*w).Tableau->xCell, 1);
    EXPECT_TRUE(ctl(*w).EditCell->hasFocus());
    EXPECT_EQ(ctl(*w).EditCell->text().trimmed(), "0");
    tape(*w, "2");
    EXPECT_DOUBLE_EQ(p->cREACu->Get(3, 1), 2.0);

    // Deleting every row is refused.
    glisse(*w, 1, 1, 1, 3);
    recorder().clear();
    choisit(*w, "SaisieDelLine");
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0], "It isn't possible to del all lines, you must keep at least one line.");
    EXPECT_EQ(p->NREACu, 3);
}

TEST_F(Fenetre1EditTest, AddLineScrollsToTheNewLastRow)
{
    for (int i = 0; i < 12; ++i)
        choisit(*w, "SaisieAddLine");
    EXPECT_EQ(p->NNTu, 15);
    const int maxi = ctl(*w).ScrollBarVert->maximum();
    EXPECT_EQ(maxi, 15 * 20 - ctl(*w).Tableau->height());
    EXPECT_EQ(ctl(*w).ScrollBarVert->value(), maxi);
    EXPECT_EQ(ctl(*w).Tableau->Ypos, maxi);
    EXPECT_EQ(ctl(*w).TitreRan->Ypos, maxi);
    EXPECT_EQ(ctl(*w).Tableau->yCell, 15);

    // The wheel: one step is one row, held within the range.
    QTest::mouseClick(ctl(*w).ButEditNoeuds, Qt::LeftButton);
    EXPECT_EQ(ctl(*w).Tableau->Ypos, 0);
    w->Tableau_MouseWheel(0, 0, 0, 2);
    EXPECT_EQ(ctl(*w).Tableau->Ypos, 40);
    EXPECT_EQ(ctl(*w).ScrollBarVert->value(), 40);
    w->Tableau_MouseWheel(0, 0, 0, -5);
    EXPECT_EQ(ctl(*w).Tableau->Ypos, 0);
    w->Tableau_MouseWheel(0, 0, 0, 100);
    EXPECT_EQ(ctl(*w).Tableau->Ypos, maxi);
}

TEST_F(Fenetre1EditTest, CopyDownClearAndCutChangeTheBlockAndMarkTheDocument)
{
    calcule();
    glisse(*w, 1, 1, 2, 3);
    EXPECT_TRUE(actif("CopieVersbas"));
    choisit(*w, "CopieVersbas");
    for (std::int64_t r = 2; r <= 3; ++r) {
        EXPECT_EQ(p->cCORGu->Get(r, 1), 0.0);
        EXPECT_EQ(p->cCORGu->Get(r, 2), 0.0);
    }
    EXPECT_TRUE(p->bModif);
    EXPECT_FALSE(p->bCalcul);

    p->iElemFin();
    w->MajWin();
    w->SetTab(p->cCORGu);
    p->bModif = false;
    ASSERT_TRUE(p->cCORGu->Get(2, 1) != 0.0);
    glisse(*w, 1, 2, 1, 2);
    choisit(*w, "EditCut");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "400\t\n");
    EXPECT_EQ(p->cCORGu->Get(2, 1), 0.0);
    EXPECT_TRUE(p->bModif);

    p->bModif = false;
    glisse(*w, 2, 2, 2, 3);
    choisit(*w, "EditClear");
    EXPECT_EQ(p->cCORGu->Get(2, 2), 0.0);
    EXPECT_EQ(p->cCORGu->Get(3, 2), 0.0);
    EXPECT_TRUE(p->bModif);
}

TEST_F(Fenetre1EditTest, ACopiedBlockPastesBackAndAppendsTheRowsItNeeds)
{
    calcule();
    glisse(*w, 1, 2, 2, 3);
    choisit(*w, "EditCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "400\t200\t\n0\t400\t\n");
    EXPECT_FALSE(p->bModif); // copying changes nothing
    EXPECT_TRUE(p->bCalcul);

    // Pasted at row 3: row 4 is added for the second line.
    clique(*w, 1, 3);
    choisit(*w, "EditPaste");
    EXPECT_EQ(p->NNTu, 4);
    EXPECT_EQ(ctl(*w).NbreNoeuds->text(), "4");
    EXPECT_EQ(ctl(*w).Tableau->NbRangees, 4);
    EXPECT_EQ(ctl(*w).TitreRan->NbRangees, 4);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(3, 1), 400.0);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(3, 2), 200.0);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(4, 1), 0.0);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(4, 2), 400.0);
    EXPECT_TRUE(p->bModif);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_FALSE(resultatsActifs());
    EXPECT_EQ(recorder().beeps, 0);

    // Text from another program: line feeds, a decimal comma, more values
    // than columns (the rest dropped).
    QGuiApplication::clipboard()->setText("1,5\t2.5\t9\r\n3\t4\r\n");
    clique(*w, 1, 4);
    choisit(*w, "EditPaste");
    EXPECT_EQ(p->NNTu, 5);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(4, 1), 1.5);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(4, 2), 2.5);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(5, 1), 3.0);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(5, 2), 4.0);
}

TEST_F(Fenetre1EditTest, APasteWithAnUnreadableFieldBeepsAndStoresNothing)
{
    calcule();
    const cArray avant = *p->cCORGu;
    for (const char* texte : {"1\t2\r3\tabc\r", "1e999\t2\r", "5\t-\r", "7\tnan\r", "1\tinf\r"}) {
        SCOPED_TRACE(texte);
        recorder().clear();
        QGuiApplication::clipboard()->setText(texte);
        clique(*w, 1, 3);
        choisit(*w, "EditPaste");
        EXPECT_EQ(recorder().beeps, 1);
        EXPECT_EQ(p->NNTu, 3);
        EXPECT_EQ(p->cCORGu->NbLignes(), 3);
        for (std::int64_t r = 1; r <= 3; ++r)
            for (std::int64_t c = 1; c <= 2; ++c)
                EXPECT_EQ(p->cCORGu->Get(r, c), avant.Get(r, c));
        EXPECT_FALSE(p->bModif);
        EXPECT_TRUE(p->bCalcul);
    }
}

TEST_F(Fenetre1EditTest, TheSelfWeightBoxMarksTheResultsInvalid)
{
    calcule();
    EXPECT_TRUE(resultatsActifs());
    QTest::mouseClick(ctl(*w).CBpoids, Qt::LeftButton);
    EXPECT_TRUE(ctl(*w).CBpoids->isChecked());
    EXPECT_TRUE(p->bModif);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_FALSE(resultatsActifs());
    EXPECT_EQ(p->Pesanteur, 1); // the problem follows the box at once
    // A refresh sets the box from the problem again, marking nothing.
    p->bModif = false;
    p->Pesanteur = 0;
    w->MajWin();
    EXPECT_FALSE(ctl(*w).CBpoids->isChecked());
    EXPECT_FALSE(p->bModif);
}

TEST_F(Fenetre1EditTest, TheMenusFollowTheDocumentsState)
{
    // A new document: Save off; Save As, Close, Print, Copy and the line
    // commands on; Copy down needs several rows; the characteristics item
    // of a truss is off and reads "Charact of plates...".
    EXPECT_FALSE(actif("FileSave"));
    for (const char* item : {"FileSaveAs", "FileClose", "FilePrint", "EditCopy", "SaisieAddLine", "SaisieInsLine",
                             "SaisieDelLine", "EditClear", "EditCut", "EditPaste", "FileQuit"})
        EXPECT_TRUE(actif(item)) << item;
    for (const char* item : {"CopieVersbas", "SaisieCaract", "SaisiePref", "SaisieCodecouleurs", "EditUndo"})
        EXPECT_FALSE(actif(item)) << item;
    EXPECT_EQ(Menu::Shared().Item("SaisieCaract")->text(), "Charact of plates...");

    glisse(*w, 2, 1, 1, 1); // several columns, one row
    EXPECT_FALSE(actif("CopieVersbas"));
    glisse(*w, 1, 3, 1, 2);
    EXPECT_TRUE(actif("CopieVersbas"));

    clique(*w, 1, 1);
    tape(*w, "5");
    EXPECT_TRUE(actif("FileSave"));

    // The result table: copy only.
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_EQ(w->BoundTable(), p->cResult);
    for (const char* item :
         {"SaisieAddLine", "SaisieInsLine", "SaisieDelLine", "EditClear", "EditCut", "EditPaste", "CopieVersbas"})
        EXPECT_FALSE(actif(item)) << item;
    EXPECT_TRUE(actif("EditCopy"));

    // An annex window's item is enabled once its window is registered.
    FenetresAnnexes::Preferences = [](Fenetre1&) {};
    FenetresAnnexes::CodeCouleurs = [](const std::shared_ptr<ElemFin>&) {};
    EXPECT_TRUE(actif("SaisiePref"));
    EXPECT_TRUE(actif("SaisieCodecouleurs"));
    p->bModif = false;
    choisit(*w, "SaisiePref");
    EXPECT_TRUE(p->bModif);
}

TEST_F(Fenetre1EditTest, ADoubleClickOpensTheEditorOfTheTableKind)
{
    // The nodes table has no editor.
    doubleClique(*w, 1, 2);
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0], "There is no specific editing window");

    // The elements table of a truss: the bar editor of that row, once it
    // exists.
    std::vector<std::int64_t> ouverts;
    FenetresAnnexes::CaractBarre = [&](Fenetre1& f, std::int64_t n) {
        EXPECT_EQ(&f, w.data());
        ouverts.push_back(n);
    };
    QTest::mouseClick(ctl(*w).ButEditElts, Qt::LeftButton);
    recorder().clear();
    doubleClique(*w, 3, 2);
    EXPECT_EQ(ouverts, std::vector<std::int64_t>{2});
    EXPECT_TRUE(recorder().messages.empty());

    // The element results: the detail window of that bar.
    std::vector<std::int64_t> details;
    FenetresAnnexes::Detail2D = [&](const std::shared_ptr<ElemFin>& q, std::int64_t n) {
        EXPECT_EQ(q, p);
        details.push_back(n);
    };
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    QTest::mouseClick(ctl(*w).ButContraintes, Qt::LeftButton);
    doubleClique(*w, 1, 3);
    EXPECT_EQ(details, std::vector<std::int64_t>{3});
    EXPECT_TRUE(recorder().messages.empty());
}
