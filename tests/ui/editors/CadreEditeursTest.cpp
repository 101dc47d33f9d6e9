// The frame of the fixed-size editor windows as the desktop shows them: a
// title bar with a close box only (no minimise, maximise or full-screen
// button), a size the user cannot change, and a window that
// the desktop would put past the screen's available area opened inside it.
#include "tests/ui/editors/EditeursTestSupport.h"
#include "tests/support/ui/CadreFenetre.h"

#include "model/ElemFin.h"
#include "ui/editors/CaractBarre.h"
#include "ui/editors/CaractMatiere.h"
#include "ui/editors/CaractPlaque.h"
#include "ui/editors/CaractPoutre.h"

#include <QGuiApplication>
#include <QScreen>

using namespace edtest;

namespace {

class CadreEditeursTest : public EditeurTest {
protected:
    // A new document of the type, its elements table shown, and a double
    // click on its first element: the editor that the type calls for.
    FenetreEditeur* ouvre(std::int64_t type)
    {
        doc = nouveau(type);
        EXPECT_TRUE(doc);
        if (!doc)
            return nullptr;
        return nouvelle<FenetreEditeur>([&] {
            QTest::mouseClick(ctl(*doc).ButEditElts, Qt::LeftButton);
            doubleClique(*doc, 3, 1);
        });
    }
    static QRect zone() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    QPointer<Fenetre1> doc;
};

TEST_F(CadreEditeursTest, EachEditorHasATitleBarWithACloseBoxOnlyAndAFixedSize)
{
    struct Cas {
        std::int64_t type;
        const char* classe;
        QSize taille;
    };
    const Cas cas[] = {
        {12, "CaractBarre", {962, 334}},  {22, "CaractPoutre", {974, 470}},  {31, "CaractPlaque", {449, 297}},
        {41, "CaractPlaque", {449, 297}}, {52, "CaractMatiere", {449, 311}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.classe);
        FenetreEditeur* e = ouvre(k.type);
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->inherits(k.classe));
        testsupport::attendCadreFixeFermetureSeule(*e, k.taille);
        EXPECT_EQ(e->size(), k.taille);
        // Opened where it was put, its top left corner on the screen.
        EXPECT_TRUE(zone().contains(e->frameGeometry().topLeft()));
        e->close();
        purge();
        ferme(doc);
    }
}

TEST_F(CadreEditeursTest, AnEditorPutPastTheAvailableAreaOpensInsideIt)
{
    // The beam editor, made as the document window makes it but put with
    // its bottom right corner past the area's before it is shown.
    doc = nouveau(22);
    ASSERT_TRUE(doc);
    const QRect z = zone();
    QPointer<CaractPoutre> poutre = new CaractPoutre();
    poutre->move(z.right() - 300, z.bottom() - 200);
    poutre->iCaractElem(*doc, 1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(poutre && poutre->isVisible());
    QRect g = poutre->frameGeometry();
    EXPECT_EQ(poutre->size(), QSize(974, 470));
    // As far right as it fits, its left edge kept on the screen when it is
    // wider than the area; its bottom edge on the area's last row.
    EXPECT_EQ(g.left(), std::max(z.left(), z.right() + 1 - g.width())) << g.left();
    EXPECT_EQ(g.bottom(), z.bottom());
    poutre->close();
    purge();

    // The shared plate window, put past the area's top left corner, then
    // opened by a double click on an element: all of it inside.
    CaractPlaque* plaque = CaractPlaque::CaractPlaque_();
    plaque->move(z.left() - 100, z.top() - 80);
    ferme(doc);
    FenetreEditeur* e = ouvre(31);
    ASSERT_EQ(e, plaque);
    g = plaque->frameGeometry();
    EXPECT_TRUE(z.contains(g)) << g.left() << "," << g.top();
    EXPECT_EQ(g.topLeft(), z.topLeft());
    plaque->close();
    purge();
}

} // namespace
