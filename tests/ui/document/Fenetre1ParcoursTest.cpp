// A user's way through the document window: a truss typed in from scratch,
// computed, read, saved, reopened and printed; and the ways results could
// outlive the data they were computed from.
#include "tests/ui/DocumentTestSupport.h"
#include "tests/support/ui/PdfText.h"
#include "elements/ProblemFactory.h"

#include "data/BinaryReader.h"
#include "ui/grid/CTitreRangees.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace doctest;

namespace {

// Holds the window under test and a second one for a reopened file. TearDown passes both to ferme
// before DocumentTest's own teardown.
class Fenetre1ParcoursTest : public DocumentTest {
protected:
    void TearDown() override
    {
        // Called for both pointers even when a test used only one.
        ferme(w);
        ferme(w2);
        DocumentTest::TearDown();
    }
    // Clicks the cell, then types each entry ended by a Tab.
    void saisit(std::int64_t column, std::int64_t row, const QStringList& entries)
    {
        // The entries fill a row left to right and then carry on to the next row. In the first
        // test, six entries fill three node rows of two columns each, and cCORGu->Get(3, 2) then
        // holds 400.
        clique(*w, column, row);
        for (const QString& e : entries)
            tape(*w, e, Qt::Key_Tab);
    }
    QPointer<Fenetre1> w;
    QPointer<Fenetre1> w2;
};

// True when t occurs anywhere in s.
bool contient(const std::string& s, const std::string& t) { return s.find(t) != std::string::npos; }

// The window the shell makes for a data file.
Fenetre1* ouvre(const QString& path)
{
    // Returns nullptr when the file cannot be opened.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray octets = f.readAll();
    std::istringstream in(std::string(octets.constData(), static_cast<std::size_t>(octets.size())));
    BinaryReader reader(in);
    // The file starts with the problem type code. The factory builds a problem of that type,
    // iElemFin is called, and GetFrom then reads the rest.
    const std::int32_t code = reader.readInt32();
    auto q = ProblemFactory::Make(*ProblemTypes::ByCode(code));
    q->iElemFin();
    q->GetFrom(reader);
    auto* fen = new Fenetre1();
    fen->itsContents = q;
    fen->myFile = path;
    // The title is the bare file name, the same as after a Save.
    fen->setWindowTitle(QFileInfo(path).fileName());
    fen->MajWin();
    fen->SetTab(q->cCORGu);
    // bModif is cleared after the window has been filled, so the reopened document starts
    // unmodified.
    q->bModif = false;
    // The calculation time is shown only when the file carries results.
    if (q->bCalcul)
        fen->SetDureeCalcul(QString::fromStdString(Module1::DureeTicks2hms(q->TempsCalcul)));
    // The window is brought up before it is returned.
    devant(fen);
    return fen;
}

} // namespace

// Two bars from supports at (0, 0) and (600, 0) to the loaded node (300, 400):
// each bar 500 long at sin a = 0.8, so each carries P / (2 sin a) = 625 in
// compression; each support takes 500 up and 375 sideways; the top node goes
// down by N L / (E A sin a).
TEST_F(Fenetre1ParcoursTest, ATrussTypedInFromScratchIsComputedSavedReopenedAndPrinted)
{
    w = nouveau(12);
    ASSERT_TRUE(w);
    auto p = w->itsContents;

    // Nodes: the example's three rows, typed over.
    saisit(1, 1, {"0", "0", "600", "0", "300", "400"});
    // Elements: two bars; the third row goes.
    QTest::mouseClick(ctl(*w).ButEditElts, Qt::LeftButton);
    // The example has three element rows. The third is selected and deleted, leaving the two bars.
    clique(*w, 1, 3);
    choisit(*w, "SaisieDelLine");
    EXPECT_EQ(p->NELTu, 2);
    EXPECT_EQ(ctl(*w).NbreElts->text(), "2");
    // Two element rows of five entries each: the two node numbers, then 200000 and 10, whose
    // product is the EA used below, then 0.
    saisit(1, 1, {"1", "3", "200000", "10", "0", "2", "3", "200000", "10", "0"});
    // The load at node 3.
    QTest::mouseClick(ctl(*w).ButEditFponct, Qt::LeftButton);
    // One load row: node 3, no horizontal force, and 1000 downwards.
    saisit(1, 1, {"3", "0", "-1000"});
    // Both supports held in x and y.
    QTest::mouseClick(ctl(*w).ButEditReac, Qt::LeftButton);
    // One support row per node: the node number, then 1 for held in x and 1 for held in y.
    saisit(1, 1, {"1", "1", "1", "2", "1", "1"});
    // Editing marks the document modified and leaves it without results.
    EXPECT_TRUE(p->bModif);
    EXPECT_FALSE(p->bCalcul);
    ASSERT_EQ(p->cCORGu->Get(3, 2), 400.0);
    ASSERT_EQ(p->cCONECu->Get(2, 1), 2.0);
    ASSERT_EQ(p->cFEXTu->Get(1, 3), -1000.0);
    ASSERT_EQ(p->cREACu->Get(2, 1), 2.0);

    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(p->bCalcul);
    // With EA = 2,000,000, N = -625 and L = 500, the top node moves -625 x 500 / (2,000,000 x 0.8)
    // = -0.1953125. This is the "-0.195" looked for in the grid and in the printout.
    const double EA = 200000.0 * 10.0, N = -625.0, L = 500.0;
    const double v3 = N * L / (EA * 0.8);
    auto r = w->BoundTable();
    ASSERT_EQ(r->quoi, 11);
    // By symmetry, the top node moves only vertically.
    EXPECT_NEAR(r->Get(3, 1), 0.0, 1e-12);
    EXPECT_NEAR(r->Get(3, 2), v3, 1e-12);
    EXPECT_NE(ctl(*w).Tableau->GetStr(3, 2).find("-0.195"), std::string::npos);
    QTest::mouseClick(ctl(*w).ButContraintes, Qt::LeftButton);
    r = w->BoundTable();
    // Stress is N / A = -625 / 10 = -62.5 in each bar. The printout is checked for "-62.500".
    EXPECT_NEAR(r->Get(1, 1), N / 10.0, 1e-9);
    EXPECT_NEAR(r->Get(2, 1), N / 10.0, 1e-9);
    QTest::mouseClick(ctl(*w).ButReacts, Qt::LeftButton);
    r = w->BoundTable();
    ASSERT_EQ(r->NbLignes(), 2);
    // Node 1 takes 375 in x and 500 up. Node 2 takes -375 and 500. The two vertical reactions
    // balance the 1000 load, and the horizontal ones cancel.
    EXPECT_NEAR(r->Get(1, 2), 375.0, 1e-6);
    EXPECT_NEAR(r->Get(1, 3), 500.0, 1e-6);
    EXPECT_NEAR(r->Get(2, 2), -375.0, 1e-6);
    EXPECT_NEAR(r->Get(2, 3), 500.0, 1e-6);
    photo(w, "walk-truss-reactions");

    // Save, close, reopen: the data and the results come back.
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("deux-barres.dat");
    // The chooser ignores the proposed name and answers the temporary file, so Save needs no
    // dialog.
    Fenetre1::SetSaveChooser([fichier](Fenetre1&, const QString&) { return fichier; });
    choisit(*w, "FileSave");
    EXPECT_FALSE(p->bModif);
    EXPECT_EQ(w->windowTitle(), "deux-barres.dat");
    ferme(w);
    // ouvre reads the file the way File > Open does. The results come back without a new Compute.
    w2 = ouvre(fichier);
    ASSERT_TRUE(w2);
    auto q = w2->itsContents;
    EXPECT_TRUE(q->bCalcul);
    EXPECT_EQ(ctl(*w2).NbreElts->text(), "2");
    EXPECT_TRUE(ctl(*w2).ButDeplts->isEnabled());
    QTest::mouseClick(ctl(*w2).ButDeplts, Qt::LeftButton);
    EXPECT_NEAR(w2->BoundTable()->Get(3, 2), v3, 1e-12);

    // Print to PDF.
    const QString pdf = dossier.filePath("deux-barres.pdf");
    // The print dialog is replaced: output goes to an A4 PDF file, and returning true lets
    // printing go ahead.
    Fenetre1::SetPrintDialog([pdf](Fenetre1&, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    recorder().clear();
    choisit(*w2, "FilePrint");
    // A print that works records no message.
    EXPECT_TRUE(recorder().messages.empty());
    const auto pages = testsupport::pdfPages(pdf);
    ASSERT_GE(pages.size(), 1u);
    std::string tout;
    for (const auto& s : pages)
        tout += s;
    // The printout is checked for the file name, the page header, the problem title and the values
    // to three decimals.
    for (const char* t : {"deux-barres.dat", "Page 1", "Bars 2D", "600.000", "-1000.000", "-0.195", "-62.500",
                          "375.000", "-375.000", "500.000"})
        EXPECT_TRUE(contient(tout, t)) << t;
    const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath("shots");
    QDir().mkpath(dir);
    // The old copy is removed first, because QFile::copy does not overwrite an existing file.
    QFile::remove(QDir(dir).filePath("walk-truss.pdf"));
    QFile::copy(pdf, QDir(dir).filePath("walk-truss.pdf"));
}

// The self-weight box changes what the results depend on: a result table
// shown at that moment no longer describes the data.
TEST_F(Fenetre1ParcoursTest, TheSelfWeightBoxTakesAwayAResultTableOnShow)
{
    w = nouveau(12);
    ASSERT_TRUE(w);
    auto p = w->itsContents;
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(p->bCalcul);
    ASSERT_EQ(w->BoundTable().get(), p->cResult.get());
    // Ticking the box clears the results. The grid then leaves the result table.
    QTest::mouseClick(ctl(*w).CBpoids, Qt::LeftButton);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_NE(w->BoundTable().get(), p->cResult.get());
}

// A mesh run replaces the nodes and elements, and a new mesh step is a
// change of the data: a result table shown before no longer describes them.
TEST_F(Fenetre1ParcoursTest, MeshingAndTheMeshStepTakeAwayAResultTableOnShow)
{
    w = nouveau(31);
    ASSERT_TRUE(w);
    auto p = w->itsContents;
    QTest::mouseClick(ctl(*w).ButEditPerimetre, Qt::LeftButton);
    // Lines separated by carriage returns are also read as rows. The five points close a 10 x 10
    // square.
    QGuiApplication::clipboard()->setText("0\t0\r10\t0\r10\t10\r0\t10\r0\t0\r");
    choisit(*w, "EditPaste");
    ASSERT_EQ(p->cCORP->NbLignes(), 5);
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(p->bCalcul);
    ASSERT_EQ(w->BoundTable().get(), p->cResult.get());
    // Meshing replaces the nodes and clears the results. The grid switches to the new node table,
    // with one row per node.
    QTest::mouseClick(ctl(*w).ButMaillage, Qt::LeftButton);
    ASSERT_FALSE(p->bCalcul);
    EXPECT_EQ(w->BoundTable().get(), p->cCORGu.get());
    EXPECT_EQ(ctl(*w).Tableau->NbRangees, p->NNTu);

    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(p->bCalcul);
    ASSERT_EQ(w->BoundTable().get(), p->cResult.get());
    ctl(*w).FdPasMaille->setFocus();
    ctl(*w).FdPasMaille->selectAll();
    // Types 4 over the selected step value.
    QTest::keyClicks(ctl(*w).FdPasMaille, "4");
    // Moving focus away is what commits the step, as the checks that follow show.
    ctl(*w).ButVerif->setFocus();
    EXPECT_EQ(p->TailleMaille, 4.0);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_EQ(w->BoundTable().get(), p->cCORGu.get());
}

// A self-weight box ticked and saved without a new Compute comes back ticked.
TEST_F(Fenetre1ParcoursTest, TheSelfWeightBoxIsSavedAsTheUserLeftIt)
{
    w = nouveau(22);
    ASSERT_TRUE(w);
    auto p = w->itsContents;
    // Precondition: the box is not ticked yet, so the click ticks it.
    ASSERT_NE(p->Pesanteur, 1);
    QTest::mouseClick(ctl(*w).CBpoids, Qt::LeftButton);
    ASSERT_TRUE(ctl(*w).CBpoids->isChecked());
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("poids.dat");
    Fenetre1::SetSaveChooser([fichier](Fenetre1&, const QString&) { return fichier; });
    // Saved without a Compute.
    choisit(*w, "FileSave");
    ASSERT_FALSE(p->bModif);
    w2 = ouvre(fichier);
    ASSERT_TRUE(w2);
    EXPECT_EQ(w2->itsContents->Pesanteur, 1);
    EXPECT_TRUE(ctl(*w2).CBpoids->isChecked());
    // The file comes back without results, as it was saved.
    EXPECT_FALSE(w2->itsContents->bCalcul);
}

// Every caption and help tag of the layout, in English.
TEST_F(Fenetre1ParcoursTest, EveryCaptionAndHelpTagReadsAsTheLayoutGivesIt)
{
    w = new Fenetre1();
    ASSERT_TRUE(devant(w));
    // legende set to nullptr skips the caption check. aide "" means no tooltip is expected.
    struct Texte {
        const char* nom;
        const char* legende; // nullptr: not checked
        const char* aide; // "": none
    };
    const Texte textes[] = {
        {"Titre", "", "Display the type of problem treated."},
        {"StaticNbreNoeuds", "Nodes number", ""},
        {"StaticNbreElts", "Elements number", ""},
        {"StaticNbreForces", "Point Load nber", ""},
        {"StaticNbreFrepart", "Unif. Load nber", ""},
        {"NbreNoeuds", "", "Display the number of nodes"},
        {"NbreElts", "", "Display the number of elements"},
        {"NbreFponct", "", "Display the number of point loads."},
        {"NbreFrepart", "", "Display the number of uniform loads on structure"},
        {"ButEditNoeuds", "Edit",
         "Display the list of the nodes with their co-ordinates in the Table field, and allows their edition. "},
        {"ButEditElts", "Edit",
         "Display the list of the elements with their definition in the Table field, and allows their edition."},
        {"ButEditFponct", "Edit",
         "Display the list of the point loads with their definition in the Table field, and allows their edition."},
        {"ButEditFrepart", "Edit",
         "Display the list of the uniform loads with their definition in the Table field, and allows their "
         "edition."},
        {"ButVerif", "Verif.", "Launch the checking of the coherence of the data."},
        {"ButCalcul", "Comput", "Launch the calculation of the deformations and reactions."},
        {"ButDeplts", "Displacement", "Display the nodes displacements in the table field."},
        {"ButContraintes", "Stresses", "Calculation and Displays the constraints of the elements in the field table."},
        {"ButReacts", "Reactions", "Display the reactions in the field table."},
        {"ButGraphData", "Datas", "Display the structure in graphic form."},
        {"ButGraphResult", "Result", "Display the structure in graphic form in deformed state."},
        {"EditCell", nullptr, "Field for the edition of a cell of the table."},
        {"ButEditCell", "OK", "To validate here after data entry or modification of a cell. "},
        {"Tableau", nullptr, "Double click to edit an item"},
        {"TitreRan", nullptr, ""},
        {"TitreCol", nullptr, ""},
        {"ScrollBarVert", nullptr, ""},
        {"ScrollBarHori", nullptr, ""},
        {"CBpoids", "Consider the gravity",
         "If checked, the calculation will consider the mass of each element, the vertical direction is indicate "
         "by Y axis, except for plates where the verticality follows the Z axis."},
        {"StaticNbreReacts", "Reactions number", ""},
        {"NbreReacts", "", "Display the number of reactions"},
        {"ButEditReac", "Edit",
         "Display the list of the reactions with their definition in the Table field, and allows their edition."},
        {"ButDetails", "Details", "Display a new window with efforts, displacement and stresse of element."},
        {"Canvas1", nullptr, ""},
        {"StaticVisuGraph", "Graphic view :", ""},
        {"tfDureeCalcul", "", ""},
        {"TitreTab", "", ""},
        {"PlacardMaillage", nullptr, ""},
        {"StaticDefPerimetre", "Def. perimeter\t", ""},
        {"ButEditPerimetre", "Edit",
         "To edit the points that define the perimeter of the solid. The succession of points must respect the "
         "trigonometric direction."},
        {"ButMaillage", "Mesh",
         "Generates nodes and elements inside the perimeter defined. The area defined by perimeter becomes meshed "
         "with the size of the \tmesh.\t"},
        {"StaticPasMaillage", "Mesh size", ""},
        {"FdPasMaille", "", "Step size to generate the mesh of the area defined by its perimeter."},
        {"UniteMaille", "mm", ""},
    };
    // The same 43 names as the layout file's placement table.
    EXPECT_EQ(std::size(textes), 43u);
    int aides = 0;
    for (const Texte& t : textes) {
        SCOPED_TRACE(t.nom);
        auto* c = w->findChild<QWidget*>(t.nom);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->toolTip(), QString::fromUtf8(t.aide));
        // Counts the controls that carry a help tag. Twenty-six of the 43 do.
        aides += *t.aide ? 1 : 0;
        if (!t.legende)
            continue;
        QString legende;
        // The caption comes from whichever of button, label or line edit the control is. Any other
        // kind leaves it empty.
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            legende = b->text();
        else if (auto* l = qobject_cast<QLabel*>(c))
            legende = l->text();
        else if (auto* f = qobject_cast<QLineEdit*>(c))
            legende = f->text();
        EXPECT_EQ(legende, QString::fromUtf8(t.legende));
    }
    EXPECT_EQ(aides, 26);
}

// A paste of the most lines read: the rows it needs are appended at once,
// the rows above keep their values, and the counts follow.
TEST_F(Fenetre1ParcoursTest, APasteOfManyLinesAppendsTheRowsItNeeds)
{
    w = nouveau(12);
    ASSERT_TRUE(w);
    auto p = w->itsContents;
    QString texte;
    // 100,000 lines of "i, 2i".
    for (int i = 0; i < 100000; ++i)
        texte += QString("%1\t%2\n").arg(i).arg(2 * i);
    QGuiApplication::clipboard()->setText(texte);
    // The paste starts at row 2.
    clique(*w, 1, 2);
    choisit(*w, "EditPaste");
    // The example's three rows become 100,001: row 1 plus one row per pasted line.
    EXPECT_EQ(p->NNTu, 100001);
    EXPECT_EQ(p->cCORGu->NbLignes(), 100001);
    EXPECT_EQ(ctl(*w).NbreNoeuds->text(), "100001");
    EXPECT_EQ(ctl(*w).Tableau->NbRangees, 100001);
    EXPECT_EQ(ctl(*w).TitreRan->NbRangees, 100001);
    // Row 1 keeps its value. Row 2 holds the first line (0, 0), and row 4 holds the third line (2,
    // 4).
    EXPECT_EQ(p->cCORGu->Get(1, 1), 0.0);
    EXPECT_EQ(p->cCORGu->Get(2, 2), 0.0);
    EXPECT_EQ(p->cCORGu->Get(4, 1), 2.0);
    EXPECT_EQ(p->cCORGu->Get(100001, 2), 2 * 99999.0);
    // The paste marks the document modified and clears the results.
    EXPECT_TRUE(p->bModif);
    EXPECT_FALSE(p->bCalcul);
}

// Every problem type's example computed with the button, its three result
// tables shown in turn, and printed: the printout holds the data tables whose
// counts are above 0 and the three result tables.
TEST_F(Fenetre1ParcoursTest, EveryProblemTypeComputesShowsAndPrintsItsExample)
{
    QTemporaryDir dossier;
    // The same eight problem-type codes as the layout file's refresh test.
    for (std::int64_t code : {12, 13, 22, 23, 31, 32, 41, 52}) {
        SCOPED_TRACE(code);
        w = nouveau(code);
        ASSERT_TRUE(w);
        auto p = w->itsContents;
        QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
        ASSERT_TRUE(p->bCalcul);
        // Each result button binds cResult. The grid shows its lines, and the cell editor is
        // disabled because result tables are not editable.
        for (QPushButton* b : {ctl(*w).ButDeplts, ctl(*w).ButContraintes, ctl(*w).ButReacts}) {
            ASSERT_TRUE(b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_EQ(w->BoundTable().get(), p->cResult.get());
            EXPECT_EQ(ctl(*w).Tableau->NbRangees, p->cResult->NbLignes());
            EXPECT_FALSE(ctl(*w).EditCell->isEnabled());
        }
        // Displacements are shown again before the picture is taken.
        QTest::mouseClick(ctl(*w).ButDeplts, Qt::LeftButton);
        photo(w, QString("computed-%1").arg(code));
        const QString pdf = dossier.filePath(QString("type-%1.pdf").arg(code));
        Fenetre1::SetPrintDialog([pdf](Fenetre1&, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        // bModif is cleared first, so the check below shows that printing does not mark the
        // document modified.
        p->bModif = false;
        recorder().clear();
        choisit(*w, "FilePrint");
        EXPECT_TRUE(recorder().messages.empty());
        EXPECT_FALSE(p->bModif);
        EXPECT_TRUE(p->bCalcul);
        std::string tout;
        for (const auto& s : testsupport::pdfPages(pdf))
            tout += s;
        EXPECT_TRUE(contient(tout, p->TitrePb));
        // The first column title of each of the four data tables must appear in the printout.
        for (const auto& t : {p->cCORGu, p->cCONECu, p->cFEXTu, p->cREACu})
            EXPECT_TRUE(contient(tout, t->TitreCol[0])) << t->TitreCol[0];
        // The uniform-load caption is printed only when the problem has uniform loads.
        EXPECT_EQ(contient(tout, "Unif. Load nber"), p->NFREPu != 0);
        // After printing, Deplacements and Contraintes each fill cResult. The first column title
        // each leaves there is looked for in the printout.
        p->Deplacements();
        const std::string deplts = p->cResult->TitreCol[0];
        p->Contraintes();
        const std::string contraintes = p->cResult->TitreCol[0];
        EXPECT_TRUE(contient(tout, deplts)) << deplts;
        EXPECT_TRUE(contient(tout, contraintes)) << contraintes;
        const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath("shots");
        // The old copy is removed first, because QFile::copy does not overwrite an existing file.
        QFile::remove(QDir(dir).filePath(QString("print-%1.pdf").arg(code)));
        QFile::copy(pdf, QDir(dir).filePath(QString("print-%1.pdf").arg(code)));
        // ferme is called before the next problem type's window opens.
        ferme(w);
    }
}

// Clear and Cut on the one current cell: the edit field shows what the cell
// now holds, and a commit without typing leaves it so.
TEST_F(Fenetre1ParcoursTest, ClearAndCutOfTheCurrentCellShowItsNewValueInTheEditField)
{
    w = nouveau(12);
    ASSERT_TRUE(w);
    auto p = w->itsContents;
    // Clear and Cut go through the same steps, each starting from 400 written straight into the
    // node table.
    for (const char* commande : {"EditClear", "EditCut"}) {
        SCOPED_TRACE(commande);
        p->cCORGu->Put(2, 1, 400);
        clique(*w, 1, 2);
        // The cell editor shows the clicked cell's value to three decimals. It is trimmed before
        // comparing.
        ASSERT_EQ(ctl(*w).EditCell->text().trimmed(), "400.000");
        choisit(*w, commande);
        EXPECT_EQ(p->cCORGu->Get(2, 1), 0.0);
        EXPECT_EQ(ctl(*w).EditCell->text().trimmed(), "0.000");
        // Return with nothing typed commits the editor's current text, so the cell stays at 0.
        tape(*w, {}, Qt::Key_Return);
        EXPECT_EQ(p->cCORGu->Get(2, 1), 0.0);
    }
}
