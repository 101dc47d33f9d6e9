// The document window's layout: every control where it belongs at the design
// size, the grid area following the window's size, the controls of each
// problem type, the first state of the buttons, and pictures for a look.
#include "tests/ui/DocumentTestSupport.h"
#include "elements/ProblemFactory.h"

#include "ui/grid/CTitreCol.h"
#include "ui/grid/CTitreRangees.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

using namespace doctest;

namespace {

// One expected placement: the object name of a child widget, and its rectangle in the central
// widget's coordinates at the design size of 724 x 506.
struct Place {
    const char* name;
    int x, y, w, h;
};

// Positions in the window's content area (the mesh panel's six controls too).
const Place kPlaces[] = {
    {"Titre", 13, 13, 226, 22},
    {"StaticNbreNoeuds", 13, 139, 115, 16},
    {"StaticNbreElts", 13, 168, 115, 16},
    {"StaticNbreForces", 14, 199, 115, 16},
    {"StaticNbreFrepart", 13, 230, 126, 16},
    {"NbreNoeuds", 140, 135, 80, 22},
    {"NbreElts", 140, 165, 80, 22},
    {"NbreFponct", 140, 196, 80, 22},
    {"NbreFrepart", 140, 226, 80, 22},
    {"ButEditNoeuds", 235, 135, 71, 20},
    {"ButEditElts", 235, 165, 71, 20},
    {"ButEditFponct", 235, 195, 71, 20},
    {"ButEditFrepart", 235, 225, 71, 20},
    {"ButVerif", 252, 13, 55, 20},
    {"ButCalcul", 315, 13, 68, 20},
    {"ButDeplts", 312, 135, 102, 20},
    {"ButContraintes", 318, 167, 87, 20},
    {"ButReacts", 315, 256, 102, 20},
    {"ButGraphData", 234, 291, 71, 20},
    {"ButGraphResult", 330, 291, 83, 20},
    {"EditCell", 13, 324, 295, 22},
    {"ButEditCell", 329, 325, 83, 20},
    {"Tableau", 73, 375, 638, 117},
    {"TitreRan", 14, 375, 60, 118},
    {"TitreCol", 73, 355, 638, 20},
    {"ScrollBarVert", 709, 375, 16, 117},
    {"ScrollBarHori", 73, 491, 638, 16},
    {"CBpoids", 29, 39, 223, 20},
    {"StaticNbreReacts", 13, 260, 115, 16},
    {"NbreReacts", 140, 256, 80, 22},
    {"ButEditReac", 234, 256, 71, 20},
    {"ButDetails", 420, 165, 70, 20},
    {"Canvas1", 536, 13, 150, 150},
    {"StaticVisuGraph", 13, 294, 207, 16},
    {"tfDureeCalcul", 402, 12, 108, 22},
    {"TitreTab", 14, 355, 60, 16},
    {"PlacardMaillage", 7, 61, 481, 66},
    {"StaticDefPerimetre", 27, 69, 115, 16},
    {"ButEditPerimetre", 146, 67, 71, 20},
    {"ButMaillage", 252, 67, 169, 20},
    {"StaticPasMaillage", 27, 99, 115, 16},
    {"FdPasMaille", 146, 95, 80, 22},
    {"UniteMaille", 252, 97, 92, 20},
};

// Maps the control's top-left corner into the central widget's coordinates and keeps its size.
// Controls nested in the mesh panel are then compared in the same frame as the top-level ones;
// otherwise their positions would be relative to the panel.
QRect dansContenu(const Fenetre1& w, const QWidget* c)
{
    const QPoint p = c->mapTo(w.centralWidget(), QPoint(0, 0));
    return {p, c->size()};
}

// Adds nothing to DocumentTest. Its setup and teardown are the ones every test here runs under.
class Fenetre1LayoutTest : public DocumentTest {};

} // namespace

// Creates the window directly rather than through nouveau. The checks therefore see the layout
// before any problem is bound to it.
TEST_F(Fenetre1LayoutTest, EveryControlSitsWhereTheLayoutPutsItAtTheDesignSize)
{
    QPointer<Fenetre1> w = new Fenetre1();
    // If devant reports failure, the test stops here, before any geometry is read.
    ASSERT_TRUE(devant(w));
    // No stored placement yet: the smallest size.
    EXPECT_EQ(w->centralWidget()->size(), QSize(700, 500));
    // tailleDessin brings the content area to 724 x 506, the size the kPlaces rectangles are
    // written for. The next line checks that it did.
    tailleDessin(w, w->centralWidget());
    EXPECT_EQ(w->centralWidget()->size(), QSize(724, 506));
    EXPECT_EQ(w->windowTitle(), "Sans titre");
    // Guards the table's length. If a row is added to or dropped from kPlaces without updating
    // this count, the test fails. The caption test in the walk-through file checks the same 43
    // names.
    EXPECT_EQ(std::size(kPlaces), 43u);
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.name);
        auto* c = w->findChild<QWidget*>(p.name);
        ASSERT_NE(c, nullptr);
        // Both rectangles are compared in the central widget's frame. A mismatch for one control
        // does not stop the loop, so every misplaced control is reported.
        EXPECT_EQ(dansContenu(*w, c), QRect(p.x, p.y, p.w, p.h));
        // Every control exists and shows at creation, the two groups that
        // some problem types hide included.
        EXPECT_TRUE(c->isVisible());
    }
    // The six controls of the mesh panel lie in it.
    for (const char* name :
         {"StaticDefPerimetre", "ButEditPerimetre", "ButMaillage", "StaticPasMaillage", "FdPasMaille", "UniteMaille"})
        EXPECT_EQ(w->findChild<QWidget*>(name)->parentWidget(), ctl(*w).PlacardMaillage) << name;

    // Texts of the layout.
    EXPECT_EQ(ctl(*w).StaticNbreNoeuds->text(), "Nodes number");
    // The captions are compared exactly, abbreviations included.
    EXPECT_EQ(ctl(*w).StaticNbreFrepart->text(), "Unif. Load nber");
    EXPECT_EQ(ctl(*w).ButCalcul->text(), "Comput");
    EXPECT_EQ(ctl(*w).ButVerif->text(), "Verif.");
    EXPECT_EQ(ctl(*w).ButEditCell->text(), "OK");
    EXPECT_EQ(ctl(*w).CBpoids->text(), "Consider the gravity");
    // The trailing tab is part of the expected caption.
    EXPECT_EQ(ctl(*w).StaticDefPerimetre->text(), "Def. perimeter\t");
    EXPECT_EQ(ctl(*w).UniteMaille->text(), "mm"); // written by the opening
    // The tab characters inside this tooltip are part of the expected text.
    EXPECT_EQ(ctl(*w).ButMaillage->toolTip(), "Generates nodes and elements inside the perimeter defined. The area "
                                              "defined by perimeter becomes meshed with the size of the \tmesh.\t");
    EXPECT_EQ(ctl(*w).ButEditNoeuds->toolTip(),
              "Display the list of the nodes with their co-ordinates in the Table field, and allows their edition. ");
    // A label with no help tag has an empty tooltip, not a copy of its caption.
    EXPECT_TRUE(ctl(*w).StaticNbreNoeuds->toolTip().isEmpty());
    // The calculation-time field also carries no help tag.
    EXPECT_TRUE(ctl(*w).tfDureeCalcul->toolTip().isEmpty());

    // The five that need results start disabled; read-only fields.
    for (QPushButton* b :
         {ctl(*w).ButDeplts, ctl(*w).ButContraintes, ctl(*w).ButReacts, ctl(*w).ButGraphResult, ctl(*w).ButDetails})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The buttons that need no results are usable at once, the mesh button included.
    for (QPushButton* b :
         {ctl(*w).ButVerif, ctl(*w).ButCalcul, ctl(*w).ButEditNoeuds, ctl(*w).ButEditCell, ctl(*w).ButMaillage})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // These fields only display values: the title, the five counts and the calculation time.
    for (QLineEdit* f : {ctl(*w).Titre, ctl(*w).NbreNoeuds, ctl(*w).NbreElts, ctl(*w).NbreFponct, ctl(*w).NbreFrepart,
                         ctl(*w).NbreReacts, ctl(*w).tfDureeCalcul})
        EXPECT_TRUE(f->isReadOnly()) << f->objectName().toStdString();
    // The cell editor is one of the two fields the user types into.
    EXPECT_FALSE(ctl(*w).EditCell->isReadOnly());
    // The mesh step is the other field the user types into.
    EXPECT_FALSE(ctl(*w).FdPasMaille->isReadOnly());
    // Focus: the grid takes it, the title bars and the sketch do not.
    EXPECT_NE(ctl(*w).Tableau->focusPolicy(), Qt::NoFocus);
    // The row and column title bars never take focus, so keyboard input stays with the grid.
    EXPECT_EQ(ctl(*w).TitreRan->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(ctl(*w).TitreCol->focusPolicy(), Qt::NoFocus);
    // The sketch does not take focus either.
    EXPECT_EQ(ctl(*w).Canvas1->focusPolicy(), Qt::NoFocus);
    // The sketch already holds a picture at creation, before any problem is bound.
    EXPECT_FALSE(ctl(*w).Canvas1->pixmap().isNull());

    // A picture of the whole layout, every control shown, with a table.
    auto p = ProblemFactory::Make(*ProblemTypes::ByCode(12));
    // iElemFin is called before the problem is bound, as nouveau and the reopening helper in the
    // walk-through file also do.
    p->iElemFin();
    // Binds the problem to the window and shows its node table. The picture then has a filled
    // grid.
    w->itsContents = p;
    // SetTab puts the node table into the grid shown in the picture.
    w->SetTab(p->cCORGu);
    photo(w, "document-layout");
    // ferme is called before the test ends.
    ferme(w);
}

// Records every control at the size nouveau opens with. It then checks two sizes: below the
// minimum, and larger than the design size.
TEST_F(Fenetre1LayoutTest, OnlyTheGridAreaFollowsTheWindowsSize)
{
    QPointer<Fenetre1> w = nouveau(12);
    ASSERT_TRUE(w);
    // Reads a control's rectangle by name, in content coordinates.
    auto geometrie = [&](const char* name) { return dansContenu(*w, w->findChild<QWidget*>(name)); };
    // Geometry of every listed control before any resize, keyed by name, for the comparison at the
    // end.
    std::map<std::string, QRect> avant;
    for (const Place& p : kPlaces)
        avant[p.name] = geometrie(p.name);

    // The height the window has beyond its content area. Adding it turns a wanted content height
    // into a window height.
    const int barre = w->height() - w->centralWidget()->height();
    // Smaller than the smallest size: held at 700 x 500.
    w->resize(600, 400);
    // Lets the resize go through the event queue before the geometry is read.
    QCoreApplication::processEvents();
    // The content area stays at its 700 x 500 floor. That is 24 x 6 less than the design size.
    EXPECT_EQ(w->centralWidget()->size(), QSize(700, 500));
    // The grid area absorbs the whole difference. The table is 638 - 24 = 614 wide and 117 - 6 =
    // 111 high, and the other grid parts shift or shrink by the same amounts.
    EXPECT_EQ(geometrie("Tableau"), QRect(73, 375, 614, 111));
    EXPECT_EQ(geometrie("TitreCol"), QRect(73, 355, 614, 20));
    EXPECT_EQ(geometrie("ScrollBarHori"), QRect(73, 485, 614, 16));
    EXPECT_EQ(geometrie("ScrollBarVert"), QRect(685, 375, 16, 111));
    EXPECT_EQ(geometrie("TitreRan"), QRect(14, 375, 60, 112));

    const int dx = 150, dy = 90;
    // Asks for content of 874 x 596: the design size plus 150 by 90.
    w->resize(724 + dx, 506 + dy + barre);
    QCoreApplication::processEvents();
    // The table grows by the full difference, to 788 x 207, from the same top-left corner.
    EXPECT_EQ(geometrie("Tableau"), QRect(73, 375, 638 + dx, 117 + dy));
    EXPECT_EQ(geometrie("TitreCol"), QRect(73, 355, 638 + dx, 20));
    // The horizontal scroll bar keeps its size along y and moves down by dy, to y = 581.
    EXPECT_EQ(geometrie("ScrollBarHori"), QRect(73, 491 + dy, 638 + dx, 16));
    // The vertical scroll bar moves right by dx, to x = 859, and grows by dy.
    EXPECT_EQ(geometrie("ScrollBarVert"), QRect(709 + dx, 375, 16, 117 + dy));
    EXPECT_EQ(geometrie("TitreRan"), QRect(14, 375, 60, 118 + dy));
    // Every control outside the five grid parts must be exactly where it was before both resizes.
    for (const Place& p : kPlaces) {
        const std::string n = p.name;
        if (n == "Tableau" || n == "TitreCol" || n == "ScrollBarHori" || n == "ScrollBarVert" || n == "TitreRan")
            continue;
        EXPECT_EQ(geometrie(p.name), avant[n]) << n;
    }
    // ferme is called before the test ends.
    ferme(w);
}

// For each problem type, checks the count fields and which optional groups the refresh shows.
TEST_F(Fenetre1LayoutTest, TheRefreshShowsTheGroupsOfTheProblemType)
{
    // repartie: the uniform-load row is shown. maillage: the mesh panel is shown.
    struct Cas {
        std::int64_t code;
        bool repartie;
        bool maillage;
    };
    // Types 22 and 23 show the uniform loads. Types 31, 32, 41 and 52 show the mesh panel. Types
    // 12 and 13 show neither group.
    for (const Cas& c : {Cas{12, false, false}, Cas{13, false, false}, Cas{22, true, false}, Cas{23, true, false},
                         Cas{31, false, true}, Cas{32, false, true}, Cas{41, false, true}, Cas{52, false, true}}) {
        SCOPED_TRACE(c.code);
        const ProblemTypes::Type* type = ProblemTypes::ByCode(c.code);
        ASSERT_TRUE(type);
        QPointer<Fenetre1> w = nouveau(c.code);
        ASSERT_TRUE(w);
        // The count fields must match the numbers held by the bound problem.
        const ElemFin& p = *w->itsContents;
        EXPECT_EQ(ctl(*w).Titre->text().toStdString(), p.TitrePb);
        EXPECT_EQ(ctl(*w).NbreNoeuds->text(), QString::number(p.NNTu));
        EXPECT_EQ(ctl(*w).NbreElts->text(), QString::number(p.NELTu));
        EXPECT_EQ(ctl(*w).NbreFponct->text(), QString::number(p.NFEXTu));
        EXPECT_EQ(ctl(*w).NbreFrepart->text(), QString::number(p.NFREPu));
        EXPECT_EQ(ctl(*w).NbreReacts->text(), QString::number(p.NREACu));
        // The mesh step appears in the same text form Module1::NumToText gives.
        EXPECT_EQ(ctl(*w).FdPasMaille->text().toStdString(), Module1::NumToText(p.TailleMaille));
        // Each pointer is cast to QWidget* so the initializer list has one element type.
        for (QWidget* x : {static_cast<QWidget*>(ctl(*w).StaticNbreFrepart), static_cast<QWidget*>(ctl(*w).NbreFrepart),
                           static_cast<QWidget*>(ctl(*w).ButEditFrepart)})
            EXPECT_EQ(x->isVisible(), c.repartie) << x->objectName().toStdString();
        for (QWidget* x : {static_cast<QWidget*>(ctl(*w).PlacardMaillage), static_cast<QWidget*>(ctl(*w).ButMaillage),
                           static_cast<QWidget*>(ctl(*w).FdPasMaille), static_cast<QWidget*>(ctl(*w).UniteMaille)})
            EXPECT_EQ(x->isVisible(), c.maillage) << x->objectName().toStdString();
        // The grid's corner caption is the first column title of the node table.
        EXPECT_EQ(ctl(*w).TitreTab->text().toStdString(), p.cCORGu->TitreCol[0]);
        // One picture per type, named by its code.
        photo(w, QString("document-%1").arg(c.code));
        ferme(w);
    }
}

// Checks that the placement is read from Module1's stored preferences on opening and written back
// on closing.
TEST_F(Fenetre1LayoutTest, ThePlacementIsTakenAtOpeningAndStoredAtClosing)
{
    // A stored placement, read by the next window that opens.
    Module1::PrefWindowLeft = 60;
    Module1::PrefWindowTop = 70;
    Module1::PrefWindowWidth = 800;
    Module1::PrefWindowHeight = 600;
    QPointer<Fenetre1> w = nouveau(12);
    ASSERT_TRUE(w);
    // The new window takes the stored placement exactly.
    EXPECT_EQ(w->geometry(), QRect(60, 70, 800, 600));
    w->setGeometry(90, 100, 900, 650);
    // Closing writes the current geometry back to the same four preferences.
    ferme(w);
    EXPECT_FALSE(w);
    EXPECT_EQ(Module1::PrefWindowLeft, 90);
    EXPECT_EQ(Module1::PrefWindowTop, 100);
    EXPECT_EQ(Module1::PrefWindowWidth, 900);
    EXPECT_EQ(Module1::PrefWindowHeight, 650);

    // A stored size below the smallest one gives the smallest one.
    Module1::PrefWindowWidth = 418;
    Module1::PrefWindowHeight = 418;
    w = nouveau(12);
    // The minimum wins over the stored size.
    EXPECT_EQ(w->centralWidget()->size(), QSize(700, 500));
    // ferme is called before the test ends.
    ferme(w);
}
