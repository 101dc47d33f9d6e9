// The plane and space view windows as a user meets them: opened from the
// document window's Data and Results drawing buttons, driven with clicks on
// their buttons, the wheel with and without Alt, a drag on the space drawing
// and keys typed to the focused canvas; the display switches, the colour
// scale's maximum, the placement kept from one view window to the next, the
// controls anchored to the right edge, and the views closing with their
// document. Pictures of each window go to <build>/shots/vue-*.png.
#include "tests/ui/DocumentTestSupport.h"
#include "tests/support/ui/TextesCoupes.h"

#include "ui/drawing/BandeCouleurs.h"
#include "ui/drawing/cGraphique2D.h"
#include "ui/drawing/cGraphique3D.h"
#include "ui/views/EnregistrerVues.h"
#include "ui/views/winGraph2D.h"
#include "ui/views/winGraph3D.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>

#include <set>
#include <vector>

using namespace doctest;

namespace {

class VueTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        EnregistrerVues();
        Module1::PrefGraphiqueLeft = 100;
        Module1::PrefGraphiqueTop = 60;
        Module1::PrefGraphiqueWidth = 600;
        Module1::PrefGraphiqueHeight = 480;
    }
    void TearDown() override
    {
        // Every view and document closed and deleted here, through guarded
        // pointers: closing one window may delete others.
        std::vector<QPointer<QWidget>> vuesOuvertes, documents;
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (qobject_cast<FenetreVue*>(t))
                vuesOuvertes.emplace_back(t);
            else if (qobject_cast<Fenetre1*>(t))
                documents.emplace_back(t);
        }
        for (auto& v : vuesOuvertes)
            if (v)
                v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (auto& d : documents)
            if (d)
                ferme(qobject_cast<Fenetre1*>(d.data()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        DocumentTest::TearDown();
    }

    // The view windows open now.
    static std::set<FenetreVue*> vues()
    {
        std::set<FenetreVue*> r;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<FenetreVue*>(t); v && v->isVisible())
                r.insert(v);
        return r;
    }

    // Presses a drawing button of the document window; the view it opened.
    template <class W>
    W* ouvre(QPushButton* bouton)
    {
        const auto avant = vues();
        EXPECT_TRUE(bouton->isEnabled());
        QTest::mouseClick(bouton, Qt::LeftButton);
        QCoreApplication::processEvents();
        W* nouvelle = nullptr;
        for (FenetreVue* v : vues())
            if (!avant.count(v))
                nouvelle = qobject_cast<W*>(v);
        if (nouvelle) {
            devant(nouvelle);
            QCoreApplication::processEvents();
        }
        return nouvelle;
    }

    template <class W>
    W* donnees(std::int64_t code)
    {
        doc = nouveau(code);
        return ouvre<W>(ctl(*doc).ButGraphData);
    }

    template <class W>
    W* resultats(std::int64_t code)
    {
        doc = nouveau(code);
        QTest::mouseClick(ctl(*doc).ButCalcul, Qt::LeftButton);
        EXPECT_TRUE(doc->itsContents->bCalcul);
        return ouvre<W>(ctl(*doc).ButGraphResult);
    }

    // Lets the event loop turn a few times, without waiting: the paints
    // asked for are made, then what they posted in turn (the maximum label
    // is written after a paint).
    static void laisseTourner()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }

    static QToolButton* bouton(QWidget* v, const char* nom) { return v->findChild<QToolButton*>(nom); }
    static QWidget* controle(QWidget* v, const char* nom) { return v->findChild<QWidget*>(nom); }

    static void clic(QWidget* v, const char* nom)
    {
        QToolButton* b = bouton(v, nom);
        ASSERT_TRUE(b) << nom;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // A wheel event as Qt delivers it over the canvas.
    static void molette(QWidget* pict, QPoint angle, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        const QPointF p(100, 100);
        QWheelEvent e(p, pict->mapToGlobal(p), QPoint(), angle, Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pict, &e);
    }

    // A drag with the left button from a to b in steps.
    static void glisse(QWidget* pict, QPoint a, std::initializer_list<QPoint> points)
    {
        QTest::mousePress(pict, Qt::LeftButton, {}, a);
        QPoint fin = a;
        for (QPoint p : points) {
            QMouseEvent e(QEvent::MouseMove, p, pict->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pict, &e);
            fin = p;
        }
        QTest::mouseRelease(pict, Qt::LeftButton, {}, fin);
    }

    // Where a control stands in the window's content.
    static QRect place(QWidget* v, const char* nom)
    {
        QWidget* c = controle(v, nom);
        QWidget* contenu = controle(v, "Contenu");
        return {c->mapTo(contenu, QPoint(0, 0)), c->size()};
    }

    QPointer<Fenetre1> doc;
};

// ---- opening --------------------------------------------------------------------------

TEST_F(VueTest, DataDrawingsOpenTheViewOfTheProblemsDimensionWithoutTheColourScale)
{
    struct Cas {
        std::int64_t code;
        bool plane;
        int boutons;
    };
    for (const Cas& k : {Cas{12, true, 10}, Cas{22, true, 10}, Cas{31, true, 10}, Cas{52, true, 10}, Cas{13, false, 14},
                         Cas{23, false, 14}, Cas{41, false, 14}}) {
        SCOPED_TRACE(k.code);
        doc = nouveau(k.code);
        FenetreVue* v = k.plane ? static_cast<FenetreVue*>(ouvre<winGraph2D>(ctl(*doc).ButGraphData))
                                : static_cast<FenetreVue*>(ouvre<winGraph3D>(ctl(*doc).ButGraphData));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->windowTitle(), "Graphic - Datas");
        EXPECT_EQ(v->Etat().myElemFin, doc->itsContents);
        EXPECT_EQ(v->Etat().Pict().cElFin, doc->itsContents);
        EXPECT_EQ(v->Etat().Pict().TypeAff, 1);
        for (const char* nom : {"TFContMax", "Unite1", "STcarre", "EchCouleurs", "ButContrainte"})
            EXPECT_FALSE(controle(v, nom)->isVisible()) << nom;
        int visibles = 0;
        for (QToolButton* b : v->findChildren<QToolButton*>())
            visibles += b->isVisible();
        EXPECT_EQ(visibles, k.boutons);
        // The canvas has the focus; the buttons never take it.
        EXPECT_EQ(QApplication::focusWidget(), controle(v, "Pict"));
        for (QToolButton* b : v->findChildren<QToolButton*>())
            EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
        // The canvas is fitted to its size.
        EXPECT_EQ(v->Etat().Pict().Width, controle(v, "Pict")->width());
        EXPECT_GT(v->Etat().Pict().echX, 0);
        v->close();
        ferme(doc);
    }
}

TEST_F(VueTest, ResultDrawingsShowTheScaleWithTheMaximumAndTheUnit)
{
    for (std::int64_t code : {12, 13}) {
        SCOPED_TRACE(code);
        FenetreVue* v = code == 12 ? static_cast<FenetreVue*>(resultats<winGraph2D>(code))
                                   : static_cast<FenetreVue*>(resultats<winGraph3D>(code));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->windowTitle(), "Graphic - Results");
        EXPECT_EQ(v->Etat().Pict().TypeAff, 2);
        for (const char* nom : {"TFContMax", "Unite1", "STcarre", "EchCouleurs", "ButContrainte"})
            EXPECT_TRUE(controle(v, nom)->isVisible()) << nom;
        QCoreApplication::processEvents();
        EXPECT_EQ(v->findChild<QLabel*>("TFContMax")->text(),
                  QString::fromStdString(Module1::FormatNum(doc->itsContents->contrainte4)));
        EXPECT_EQ(v->findChild<QLabel*>("Unite1")->text(), "N/mm");
        EXPECT_EQ(v->findChild<QLabel*>("STcarre")->text(), "2");
        v->close();
        ferme(doc);
    }
}

TEST_F(VueTest, TheAutomaticMaximumFoundByThePaintReachesTheLabelAfterIt)
{
    doc = nouveau(12);
    doc->itsContents->contrainte5 = 1;
    QTest::mouseClick(ctl(*doc).ButCalcul, Qt::LeftButton);
    auto* v = ouvre<winGraph2D>(ctl(*doc).ButGraphResult);
    ASSERT_TRUE(v);
    laisseTourner();
    const double top = doc->itsContents->contrainte4;
    EXPECT_NE(top, 4.0); // the drawing has set it to its largest stress
    EXPECT_EQ(v->findChild<QLabel*>("TFContMax")->text(), QString::fromStdString(Module1::FormatNum(top)));
}

TEST_F(VueTest, ANonPlaneNonSpaceProblemOpensNoView)
{
    doc = nouveau(12);
    doc->itsContents->NDIM = 4;
    FenetresAnnexes::Vue2D(doc->itsContents, 1);
    FenetresAnnexes::Vue3D(doc->itsContents, 1);
    EXPECT_TRUE(vues().empty());
}

TEST_F(VueTest, ADataDrawingOfBadDataShowsTheFirstErrorThenOpensAllTheSame)
{
    doc = nouveau(12);
    // Element 1 names a node that does not exist.
    doc->itsContents->cCONECu->Put(1, 1, 99);
    recorder().messages.clear();
    auto* v = ouvre<winGraph2D>(ctl(*doc).ButGraphData);
    ASSERT_TRUE(v);
    EXPECT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(v->windowTitle(), "Graphic - Datas");
    // Its drawing leaves the damaged element out, silently.
    const int beeps = recorder().beeps;
    v->repaint();
    EXPECT_EQ(recorder().beeps, beeps);
}

TEST_F(VueTest, WindowsBuiltAloneCarryTheirOwnTitleAndPaintNothingBeforeTheirSetUp)
{
    auto* plane = new winGraph2D();
    auto* espace = new winGraph3D();
    EXPECT_EQ(plane->windowTitle(), "Graphic");
    EXPECT_EQ(espace->windowTitle(), "Graphic");
    EXPECT_EQ(plane->Etat().Pict().TypeAff, 0);
    EXPECT_EQ(espace->Etat().Pict().echX, 0);
    for (QToolButton* b : espace->findChildren<QToolButton*>())
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_EQ(espace->findChild<QLabel*>("Unite1")->text(), "N/mm");
    EXPECT_TRUE(espace->findChild<QLabel*>("TFContMax")->text().isEmpty());
    // Shown before any set-up: a resize fits nothing and nothing is drawn.
    espace->show();
    espace->resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(espace->Etat().Pict().echX, 0);
    delete plane;
    delete espace;
}

TEST_F(VueTest, AnIdleViewPaintsNoMoreOnceItHasShownItsMaximum)
{
    // The label is written after a paint, never inside one: the two must
    // not keep asking each other for paints.
    doc = nouveau(13);
    doc->itsContents->contrainte5 = 1;
    QTest::mouseClick(ctl(*doc).ButCalcul, Qt::LeftButton);
    auto* v = ouvre<winGraph3D>(ctl(*doc).ButGraphResult);
    ASSERT_TRUE(v);
    laisseTourner();
    struct Compteur : QObject {
        int peints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            peints += e->type() == QEvent::Paint;
            return false;
        }
    } compteur;
    controle(v, "Pict")->installEventFilter(&compteur);
    QTest::qWait(200);
    EXPECT_EQ(compteur.peints, 0);
    // A button's repaint paints a bounded number of times, then stops.
    clic(v, "ButLoupe");
    laisseTourner();
    EXPECT_GE(compteur.peints, 1);
    EXPECT_LE(compteur.peints, 3);
    const int apres = compteur.peints;
    QTest::qWait(200);
    EXPECT_EQ(compteur.peints, apres);
    controle(v, "Pict")->removeEventFilter(&compteur);
}

// ---- navigation with real events ------------------------------------------------------

TEST_F(VueTest, PlaneButtonsZoomAndPanAndTheWheelWithAndWithoutAlt)
{
    auto* v = donnees<winGraph2D>(12);
    ASSERT_TRUE(v);
    cGraphique2D& c = v->Etat().Canvas();
    QWidget* pict = controle(v, "Pict");
    const double s0 = c.echX;
    clic(v, "ButLoupe");
    EXPECT_DOUBLE_EQ(c.echX, s0 * 1.1);
    clic(v, "ButLoupe1");
    EXPECT_DOUBLE_EQ(c.echX, s0 * 1.1 * 0.9);
    const auto x0 = c.XEcran, y0 = c.YEcran;
    clic(v, "ButFlecheG");
    EXPECT_EQ(c.XEcran, x0 - 20);
    clic(v, "ButFlecheD");
    clic(v, "ButFlecheD");
    EXPECT_EQ(c.XEcran, x0 + 20);
    clic(v, "ButFlecheH");
    EXPECT_EQ(c.YEcran, y0 - 20);
    clic(v, "ButFlecheB");
    clic(v, "ButFlecheB");
    EXPECT_EQ(c.YEcran, y0 + 20);

    // One notch toward the user pans the drawing up by a button's step.
    const double s1 = c.echX;
    molette(pict, {0, -120});
    EXPECT_EQ(c.YEcran, y0);
    EXPECT_EQ(c.echX, s1);
    // With Alt, the zoom buttons' factors; Qt may report it as horizontal.
    molette(pict, {0, -120}, Qt::AltModifier);
    EXPECT_DOUBLE_EQ(c.echX, s1 * 1.1);
    molette(pict, {120, 0}, Qt::AltModifier);
    EXPECT_DOUBLE_EQ(c.echX, s1 * 1.1 * 0.9);
    EXPECT_EQ(c.YEcran, y0);
    EXPECT_EQ(c.XEcran, x0 + 20);

    // A press and a drag on the plane drawing change nothing.
    const double s2 = c.echX;
    glisse(pict, {100, 100}, {{120, 90}, {150, 60}});
    EXPECT_EQ(c.echX, s2);
    EXPECT_EQ(c.XEcran, x0 + 20);

    // Keys typed go to the canvas, which has the focus.
    ASSERT_EQ(QApplication::focusWidget(), pict);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(c.echX, s2 * 1.1);
    EXPECT_EQ(QApplication::focusWidget(), pict);

    // A resize fits the drawing again.
    v->resize(v->width() + 60, v->height() + 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(c.Width, pict->width());
    EXPECT_NE(c.echX, s2 * 1.1);
    photo(v, "vue-plane-apres-navigation");
}

TEST_F(VueTest, SpaceButtonsRotateAndTheDragTurnsTheView)
{
    auto* v = donnees<winGraph3D>(23);
    ASSERT_TRUE(v);
    cGraphique3D& c = v->Etat().Canvas();
    QWidget* pict = controle(v, "Pict");
    const double pas = 0.08726646261111111;
    const double rx = c.ROTX, ry = c.ROTY;
    EXPECT_DOUBLE_EQ(rx, cGraphique3D::kRotXDefaut);
    EXPECT_DOUBLE_EQ(ry, cGraphique3D::kRotYDefaut);
    const QImage avant = pict->grab().toImage();
    clic(v, "ButRotationY1");
    EXPECT_DOUBLE_EQ(c.ROTY, ry + pas);
    clic(v, "ButRotationY");
    clic(v, "ButRotationY");
    EXPECT_DOUBLE_EQ(c.ROTY, ry + pas - pas - pas);
    clic(v, "ButRotationX");
    EXPECT_DOUBLE_EQ(c.ROTX, rx - pas);
    clic(v, "ButRotationX1");
    clic(v, "ButRotationX1");
    EXPECT_DOUBLE_EQ(c.ROTX, rx - pas + pas + pas);
    QCoreApplication::processEvents();
    EXPECT_NE(pict->grab().toImage(), avant); // the drawing turned

    const double s0 = c.echX;
    clic(v, "ButLoupe");
    clic(v, "ButLoupe1");
    EXPECT_NEAR(c.echX / s0, 0.99, 1e-15);
    const auto x0 = c.XEcran, y0 = c.YEcran;
    clic(v, "ButFlecheD");
    clic(v, "ButFlecheB");
    EXPECT_EQ(c.XEcran, x0 + 20);
    EXPECT_EQ(c.YEcran, y0 + 20);
    molette(pict, {0, 240});
    EXPECT_EQ(c.YEcran, y0 + 60);
    molette(pict, {0, -120}, Qt::AltModifier);
    EXPECT_NEAR(c.echX / s0, 0.99 * 1.1, 1e-14);

    // Press at (100, 100), drag through (110, 95) to (130, 95): a degree a
    // pixel, step by step from the last point.
    const double rx1 = c.ROTX, ry1 = c.ROTY;
    glisse(pict, {100, 100}, {{110, 95}});
    EXPECT_DOUBLE_EQ(c.ROTY - ry1, 0.17453292522222222);
    EXPECT_DOUBLE_EQ(c.ROTX - rx1, -0.08726646261111111);
    EXPECT_EQ(c.Xdown, 110);
    EXPECT_EQ(c.Ydown, 95);
    glisse(pict, {200, 200}, {{210, 200}, {230, 200}});
    EXPECT_NEAR(c.ROTY - ry1, 0.17453292522222222 + 30 * 3.141592654 / 180, 1e-14);
    // Moves without a button held turn nothing.
    QTest::mouseMove(pict, {50, 50});
    EXPECT_EQ(c.Xdown, 230);
    photo(v, "vue-espace-apres-rotation");

    // A resize returns to the fitted view and the default angles.
    v->resize(v->width() + 50, v->height());
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(c.ROTX, cGraphique3D::kRotXDefaut);
    EXPECT_DOUBLE_EQ(c.ROTY, cGraphique3D::kRotYDefaut);
}

// ---- display switches ----------------------------------------------------------------

TEST_F(VueTest, EachSwitchFlipsItsProblemSwitchAndShowsIt)
{
    struct Cas {
        const char* nom;
        std::int64_t ElemFin::*champ;
    };
    const Cas cas[] = {{"ButNumNoeud", &ElemFin::PrefAffNumNoeud},
                       {"ButNumElt", &ElemFin::PrefAffNumElem},
                       {"ButReact", &ElemFin::PrefAffReac},
                       {"ButForce", &ElemFin::PrefAffFext},
                       {"ButContrainte", &ElemFin::PrefAffContrainte}};
    for (std::int64_t code : {12, 13}) {
        SCOPED_TRACE(code);
        FenetreVue* v = code == 12 ? static_cast<FenetreVue*>(resultats<winGraph2D>(code))
                                   : static_cast<FenetreVue*>(resultats<winGraph3D>(code));
        ASSERT_TRUE(v);
        ElemFin& p = *doc->itsContents;
        p.bModif = false;
        QWidget* pict = controle(v, "Pict");
        for (const Cas& k : cas) {
            SCOPED_TRACE(k.nom);
            QToolButton* b = bouton(v, k.nom);
            ASSERT_TRUE(b);
            EXPECT_TRUE(b->isChecked());
            QCoreApplication::processEvents();
            const QImage allume = pict->grab().toImage();
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_EQ(p.*k.champ, 0);
            EXPECT_FALSE(b->isChecked());
            QCoreApplication::processEvents();
            // Numbers, supports and loads leave the drawing (the stress labels too).
            EXPECT_NE(pict->grab().toImage(), allume);
            if (code == 12 && std::string(k.nom) == "ButNumElt")
                photo(v, "vue-plane-numeros-elements-eteints");
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_EQ(p.*k.champ, 1);
            EXPECT_TRUE(b->isChecked());
        }
        EXPECT_FALSE(p.bModif);
        v->close();
        ferme(doc);
    }
}

TEST_F(VueTest, ASwitchHoldingTwoOpensOffAndAPressTurnsItOn)
{
    doc = nouveau(13);
    doc->itsContents->PrefAffNumNoeud = 2;
    auto* v = ouvre<winGraph3D>(ctl(*doc).ButGraphData);
    ASSERT_TRUE(v);
    EXPECT_FALSE(bouton(v, "ButNumNoeud")->isChecked());
    EXPECT_TRUE(bouton(v, "ButNumElt")->isChecked());
    clic(v, "ButNumNoeud");
    EXPECT_EQ(doc->itsContents->PrefAffNumNoeud, 1);
    EXPECT_TRUE(bouton(v, "ButNumNoeud")->isChecked());
}

// ---- colour scale --------------------------------------------------------------------

TEST_F(VueTest, TheMaximumLabelOpensTheColourScaleThenShowsTheNewTop)
{
    auto* v = resultats<winGraph3D>(13);
    ASSERT_TRUE(v);
    ElemFin& p = *doc->itsContents;
    auto* label = v->findChild<QLabel*>("TFContMax");
    // Not registered yet: a click does nothing.
    p.bModif = false;
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_FALSE(p.bModif);
    // A stand-in colour-scale window that sets the top to 250.25.
    int ouvertures = 0;
    FenetresAnnexes::CodeCouleurs = [&ouvertures](const std::shared_ptr<ElemFin>& q) {
        ++ouvertures;
        q->contrainte4 = 250.25;
    };
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(ouvertures, 1);
    EXPECT_TRUE(p.bModif);
    EXPECT_EQ(label->text(), "250.25");
    // The drawing repaints with the new top, and the label follows it in
    // the digits of the settings.
    laisseTourner();
    EXPECT_EQ(label->text(), "250.250");
    // Cancelled: the top stays, the document is marked all the same.
    FenetresAnnexes::CodeCouleurs = [](const std::shared_ptr<ElemFin>&) {};
    p.bModif = false;
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(p.bModif);
    EXPECT_EQ(p.contrainte4, 250.25);
    // The unit labels take no click.
    p.bModif = false;
    QTest::mouseClick(v->findChild<QLabel*>("Unite1"), Qt::LeftButton);
    QTest::mouseClick(v->findChild<QLabel*>("STcarre"), Qt::LeftButton);
    EXPECT_FALSE(p.bModif);
}

// Tops too wide for the 120-pixel label in the digit settings: the label
// shows each whole in its room, in exponential form with as many digits as
// fit, after the drawing's paint and after the click's plain form; a top
// that fits is written in the digit settings.
TEST_F(VueTest, TheMaximumLabelShowsATopTooWideForItWhole)
{
    auto* v = resultats<winGraph2D>(12);
    ASSERT_TRUE(v);
    ElemFin& p = *doc->itsContents;
    auto* label = v->findChild<QLabel*>("TFContMax");
    for (const double top : {75001875046876.17, 1000000000000000.4, -123456789012345.6, 250.25}) {
        SCOPED_TRACE(testing::Message() << top);
        p.contrainte5 = 0;
        p.contrainte4 = top;
        v->Etat().Pict().Refresh();
        QTest::qWait(50);
        std::vector<TexteCoupe> coupes = TextesCoupes(*v);
        EXPECT_TRUE(coupes.empty()) << Decrit(coupes);
        EXPECT_TRUE(LuCommeNombre(label->text().toStdString(), top)) << label->text().toStdString();
        EXPECT_EQ(label->text().toStdString() == Module1::FormatNum(top), top == 250.25);

        FenetresAnnexes::CodeCouleurs = [](const std::shared_ptr<ElemFin>&) {};
        QTest::mouseClick(label, Qt::LeftButton);
        coupes = TextesCoupes(*v);
        EXPECT_TRUE(coupes.empty()) << Decrit(coupes);
        EXPECT_TRUE(LuCommeNombre(label->text().toStdString(), top)) << label->text().toStdString();
    }
}

// ---- placement and layout ------------------------------------------------------------

TEST_F(VueTest, PlacementStoredAtCloseIsWhereTheNextViewOpens)
{
    auto* v = donnees<winGraph2D>(12);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->geometry(), QRect(100, 60, 600, 480));
    v->setGeometry(130, 90, 520, 410);
    QCoreApplication::processEvents();
    // File > Close with the view in front.
    devant(v);
    Menu::Shared().Choose("FileClose");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vues().empty());
    EXPECT_EQ(Module1::PrefGraphiqueLeft, 130);
    EXPECT_EQ(Module1::PrefGraphiqueTop, 90);
    EXPECT_EQ(Module1::PrefGraphiqueWidth, 520);
    EXPECT_EQ(Module1::PrefGraphiqueHeight, 410);
    ferme(doc);
    // The next view, of the other kind, opens there.
    auto* w = donnees<winGraph3D>(13);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->geometry(), QRect(130, 90, 520, 410));
    EXPECT_EQ(w->Etat().Pict().Width, controle(w, "Pict")->width());
    // Closed with its close button: stored the same way.
    w->setGeometry(20, 30, 400, 300);
    w->close();
    EXPECT_EQ(Module1::PrefGraphiqueWidth, 400);
    EXPECT_EQ(Module1::PrefGraphiqueHeight, 300);
}

TEST_F(VueTest, APlacementOffTheScreenOrTooSmallIsBroughtBack)
{
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    Module1::PrefGraphiqueLeft = ecran.right() + 500;
    Module1::PrefGraphiqueTop = -300;
    Module1::PrefGraphiqueWidth = 50;
    Module1::PrefGraphiqueHeight = 20;
    auto* v = donnees<winGraph3D>(13);
    ASSERT_TRUE(v);
    EXPECT_TRUE(ecran.contains(v->geometry())) << v->geometry().x() << "," << v->geometry().y();
    EXPECT_GE(controle(v, "Contenu")->width(), 300);
    EXPECT_GE(controle(v, "Contenu")->height(), 250);
}

TEST_F(VueTest, ControlsStandWhereTheLayoutPutsThemAndTheScaleFollowsTheRightEdge)
{
    struct Place {
        const char* nom;
        QRect r;
    };
    const Place plane[] = {
        {"ButLoupe", {13, 7, 24, 24}},      {"ButLoupe1", {13, 31, 24, 24}},      {"ButFlecheB", {13, 100, 24, 24}},
        {"ButFlecheD", {23, 77, 24, 24}},   {"ButFlecheG", {0, 77, 24, 24}},      {"ButFlecheH", {13, 55, 24, 24}},
        {"ButNumNoeud", {11, 145, 24, 24}}, {"ButNumElt", {13, 172, 22, 24}},     {"ButReact", {11, 200, 24, 24}},
        {"ButForce", {11, 228, 24, 24}},    {"ButContrainte", {13, 281, 24, 24}},
    };
    const Place espace[] = {
        {"ButLoupe", {24, 5, 24, 24}},     {"ButRotationY1", {1, 5, 24, 24}},  {"ButRotationY", {1, 28, 24, 24}},
        {"ButLoupe1", {24, 28, 24, 24}},   {"ButRotationX", {1, 52, 24, 24}},  {"ButRotationX1", {24, 52, 24, 24}},
        {"ButFlecheH", {14, 76, 24, 24}},  {"ButFlecheG", {1, 98, 24, 24}},    {"ButFlecheD", {24, 98, 24, 24}},
        {"ButFlecheB", {14, 121, 24, 24}}, {"ButNumNoeud", {13, 165, 24, 24}}, {"ButNumElt", {13, 192, 24, 24}},
        {"ButReact", {13, 220, 24, 24}},   {"ButForce", {13, 248, 24, 24}},    {"ButContrainte", {14, 296, 24, 24}},
    };
    // At their layout size: 545 x 440 and 636 x 449 of content.
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind);
        FenetreVue* v = kind == 0 ? static_cast<FenetreVue*>(resultats<winGraph2D>(12))
                                  : static_cast<FenetreVue*>(resultats<winGraph3D>(13));
        ASSERT_TRUE(v);
        QWidget* contenu = controle(v, "Contenu");
        const QSize dessin = kind == 0 ? QSize(545, 440) : QSize(636, 449);
        v->resize(v->size() + (dessin - contenu->size()));
        QCoreApplication::processEvents();
        ASSERT_EQ(contenu->size(), dessin);
        if (kind == 0)
            for (const Place& p : plane)
                EXPECT_EQ(place(v, p.nom), p.r) << p.nom;
        else
            for (const Place& p : espace)
                EXPECT_EQ(place(v, p.nom), p.r) << p.nom;
        const int g = kind == 0 ? 49 : 48;
        EXPECT_EQ(place(v, "Pict"), QRect(g, 0, dessin.width() - g, dessin.height()));
        if (kind == 0) {
            EXPECT_EQ(place(v, "EchCouleurs"), QRect(512, 50, 25, 370));
            EXPECT_EQ(place(v, "TFContMax"), QRect(424, 9, 120, 22));
            EXPECT_EQ(place(v, "Unite1"), QRect(482, 34, 48, 18));
            EXPECT_EQ(place(v, "STcarre"), QRect(530, 27, 8, 20));
        } else {
            EXPECT_EQ(place(v, "EchCouleurs"), QRect(601, 59, 25, 370));
            EXPECT_EQ(place(v, "TFContMax"), QRect(512, 8, 120, 22));
            EXPECT_EQ(place(v, "Unite1"), QRect(573, 33, 48, 18));
            EXPECT_EQ(place(v, "STcarre"), QRect(623, 27, 8, 20));
        }
        photo(v, kind == 0 ? "vue-plane-resultats" : "vue-espace-resultats");
        // 100 pixels wider: the scale moves with the right edge, the buttons stay.
        v->resize(v->width() + 100, v->height());
        QCoreApplication::processEvents();
        EXPECT_EQ(place(v, "Pict").width(), dessin.width() + 100 - g);
        if (kind == 0) {
            EXPECT_EQ(place(v, "EchCouleurs").x(), 612);
            EXPECT_EQ(place(v, "TFContMax").x(), 524);
            EXPECT_EQ(place(v, "Unite1").x(), 582);
            EXPECT_EQ(place(v, "STcarre").x(), 630);
            EXPECT_EQ(place(v, "ButNumElt"), QRect(13, 172, 22, 24));
        } else {
            EXPECT_EQ(place(v, "EchCouleurs").x(), 701);
            EXPECT_EQ(place(v, "TFContMax").x(), 612);
            EXPECT_EQ(place(v, "Unite1").x(), 673);
            EXPECT_EQ(place(v, "ButContrainte"), QRect(14, 296, 24, 24));
        }
        // The smallest window: a canvas of 251 x 250 (plane), 252 x 250 (space).
        v->resize(10, 10);
        QCoreApplication::processEvents();
        EXPECT_EQ(contenu->size(), QSize(300, 250));
        EXPECT_EQ(place(v, "Pict"), QRect(g, 0, 300 - g, 250));
        v->close();
        ferme(doc);
    }
}

namespace {

// Counts the pixels of the picture in the square of half side r around p
// that pass the test.
template <class Test>
int autour(const QImage& im, QPoint p, int r, Test test)
{
    int n = 0;
    for (int y = p.y() - r; y <= p.y() + r; ++y)
        for (int x = p.x() - r; x <= p.x() + r; ++x)
            if (im.rect().contains(x, y) && test(im.pixelColor(x, y)))
                ++n;
    return n;
}

bool bleu(const QColor& c) { return c.blue() > 150 && c.red() < 110 && c.green() < 120; }
bool rouge(const QColor& c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; }
bool vert(const QColor& c) { return c.green() > 180 && c.red() < 100 && c.blue() < 100; }
bool blanc(const QColor& c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }

} // namespace

// What a data drawing shows, read back from a picture of its canvas: every
// node a blue point inside the usable area, every element a line between
// its nodes, the support symbol in red at each supported node, the load
// arrow in green at each loaded node, and nothing but white far from them.
TEST_F(VueTest, DataDrawingsShowTheStructureItsSupportsAndItsLoadsWhereTheyAre)
{
    for (std::int64_t code : {22, 12, 13, 41}) {
        SCOPED_TRACE(code);
        const bool plan = code == 22 || code == 12;
        FenetreVue* v = plan ? static_cast<FenetreVue*>(donnees<winGraph2D>(code))
                             : static_cast<FenetreVue*>(donnees<winGraph3D>(code));
        ASSERT_TRUE(v);
        photo(v, QStringLiteral("vue-donnees-%1").arg(code));
        QWidget* pict = controle(v, "Pict");
        const QImage im = pict->grab().toImage();
        cGraphique& c = v->Etat().Pict();
        ASSERT_EQ(im.width(), c.Width);
        const ElemFin& p = *doc->itsContents;
        auto pixel = [&](std::int64_t n) {
            const double x = p.cCORGu->Get(n, 1), y = p.cCORGu->Get(n, 2);
            const double z = plan || code == 41 ? 0 : p.cCORGu->Get(n, 3);
            cGraphique::Pixel X = -1, Y = -1;
            const bool vu = plan ? static_cast<cGraphique2D&>(c).Project(X, Y, x, y)
                                 : static_cast<cGraphique3D&>(c).Project(X, Y, x, y, z);
            EXPECT_TRUE(vu) << n;
            return QPoint(static_cast<int>(X), static_cast<int>(Y));
        };
        const QRect utile(c.dXEg - 12, c.dYEh - 12, c.Width - c.dXEg - c.dXEd + 24, c.Height - c.dYEh - c.dYEb + 24);
        ASSERT_GE(p.NNTu, 2);
        for (std::int64_t n = 1; n <= p.NNTu; ++n) {
            const QPoint q = pixel(n);
            EXPECT_TRUE(utile.contains(q)) << n << ": " << q.x() << "," << q.y();
            EXPECT_GT(autour(im, q, 2, bleu), 0) << n;
        }
        // The middle of each element's first side: a line of the structure.
        for (std::int64_t e = 1; e <= p.NELTu; ++e) {
            const QPoint a = pixel(static_cast<std::int64_t>(p.cCONECu->Get(e, 1)));
            const QPoint b = pixel(static_cast<std::int64_t>(p.cCONECu->Get(e, 2)));
            EXPECT_GT(autour(im, (a + b) / 2, 1, [](const QColor& k) { return !blanc(k); }), 0) << e;
        }
        ASSERT_GE(p.NREACu, 1);
        for (std::int64_t r = 1; r <= p.NREACu; ++r)
            EXPECT_GE(autour(im, pixel(static_cast<std::int64_t>(p.cREACu->Get(r, 1))), 14, rouge), 10) << r;
        ASSERT_GE(p.NFEXTu, 1);
        for (std::int64_t f = 1; f <= p.NFEXTu; ++f)
            EXPECT_GE(autour(im, pixel(static_cast<std::int64_t>(p.cFEXTu->Get(f, 1))), 40, vert), 10) << f;
        // The top right corner holds no part of the drawing.
        EXPECT_EQ(autour(im, QPoint(c.Width - 15, 15), 10, [](const QColor& k) { return !blanc(k); }), 0);
        v->close();
        ferme(doc);
    }
}

// ---- lifetime --------------------------------------------------------------------------

TEST_F(VueTest, ViewsCloseWithTheirDocumentAndKeepTheirProblemUntilThen)
{
    doc = nouveau(12);
    QTest::mouseClick(ctl(*doc).ButCalcul, Qt::LeftButton);
    QPointer<winGraph2D> a = ouvre<winGraph2D>(ctl(*doc).ButGraphData);
    QPointer<winGraph2D> b = ouvre<winGraph2D>(ctl(*doc).ButGraphResult);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(FenetresAnnexes::NombreFenetresDe(doc->itsContents.get()), 2);
    std::weak_ptr<ElemFin> probleme = doc->itsContents;
    ferme(doc);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(probleme.expired());
}

} // namespace
