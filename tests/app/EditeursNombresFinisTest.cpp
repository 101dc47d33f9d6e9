// The characteristics editors put nothing but finite numbers into a
// problem, so that the document saved after them opens again: a section
// calculator given a dimension whose powers are beyond a double, a material
// of material.csv whose modulus in the document's units is beyond a double,
// and a space frame whose Iv + Iw is beyond a double. No field shows "inf"
// or "nan", and OK writes no such value.
#include "tests/app/EndToEndSupport.h"

#include "ui/editors/FenetreEditeur.h"
#include "ui/services/MaterialLibrary.h"

#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>
#include <vector>

using namespace e2e;

namespace {

void lache() // lets closed windows go
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Every field of the window shows a number or nothing.
void rienQueDesNombres(const QWidget& e)
{
    for (const QLineEdit* c : e.findChildren<QLineEdit*>()) {
        const QString t = c->text().toLower();
        EXPECT_FALSE(t.contains("inf") || t.contains("nan")) << (c->objectName() + ": " + t).toStdString();
    }
}

// The values a user may change in an editor: the elements table and the
// problem-wide material.
std::vector<double> valeurs(const ElemFin& p)
{
    std::vector<double> v{p.Young, p.poisson, p.section, p.Densite};
    for (std::int64_t i = 1; i <= p.cCONECu->NbLignes(); ++i)
        for (std::int64_t j = 1; j <= p.cCONECu->NbColonnes(); ++j)
            v.push_back(p.cCONECu->Get(i, j));
    return v;
}

class EditeursNombresFinisTest : public EndToEndTest {
protected:
    // Saved with Save As, closed, opened again with File > Open.
    void rouvre(QPointer<Fenetre1>& w)
    {
        for (double x : valeurs(*w->itsContents))
            EXPECT_TRUE(std::isfinite(x)) << x;
        const QString fichier = file("document.dat");
        QFile::remove(fichier);
        ASSERT_TRUE(saveAs(*w, fichier));
        closeWindow(w);
        recorder().clear();
        w = fileOpen(fichier);
        EXPECT_TRUE(w) << "the document saved does not open again";
        EXPECT_TRUE(recorder().messages.empty());
        closeAll();
    }
};

TEST_F(EditeursNombresFinisTest, ADimensionBeyondADoubleGivesNoSection)
{
    // Each page's dimensions, typed field after field.
    struct Cas {
        std::int64_t type;
        int page; // round bar, round tube, rectangle, rectangular tube
        std::vector<QString> dimensions;
        const char* pourquoi;
    };
    const Cas cas[] = {
        {22, 0, {"1e100"}, "D^4 = 1e400"},
        {23, 1, {"1e100", "1"}, "D^4 - d^4 = inf - inf"},
        {12, 0, {"1e200"}, "A = D^2 pi / 4 = 7.9e399"},
        {13, 3, {"1e200", "1e200", "1"}, "A = BH - bh = inf - inf"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.pourquoi);
        closeAll();
        QPointer<Fenetre1> w = fileNew(c.type);
        ASSERT_TRUE(w);
        const std::vector<double> avant = valeurs(*w->itsContents);
        QPointer<FenetreEditeur> e = elementEditor(*w);
        ASSERT_TRUE(e);
        auto* pages = e->findChild<QTabWidget*>("TabPanel1");
        ASSERT_TRUE(pages);
        if (c.page != pages->currentIndex())
            QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(c.page).center());
        ASSERT_EQ(QApplication::focusWidget()->window(), e.data());
        for (std::size_t i = 0; i < c.dimensions.size(); ++i) {
            if (i > 0)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), c.dimensions[i]);
        }
        // No section: the fields are empty, as for a dimension that is not
        // a number, and OK asks for them.
        rienQueDesNombres(*e);
        EXPECT_EQ(e->findChild<QLineEdit*>("TFsection")->text(), "");
        recorder().clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        lache();
        EXPECT_EQ(valeurs(*w->itsContents), avant);
        EXPECT_EQ(recorder().beeps, 1);
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->isVisible());
        QTest::mouseClick(e->findChild<QPushButton*>("PushButton1"), Qt::LeftButton);
        lache();
        ASSERT_NO_FATAL_FAILURE(rouvre(w));
    }
}

TEST_F(EditeursNombresFinisTest, AMaterialBeyondADoubleInTheDocumentsUnitsIsRefused)
{
    // 1e303 N/mm2 is a double; in N/mm2 again it is 1e303 x 1e6 / 1e6, whose
    // product is beyond one.
    QFile csv(QDir(apptest::configFolder()).filePath("material.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Enorme;Huge;1e303;1e303;0.3;7.8\n");
    csv.close();
    App().LoadMaterial();
    ASSERT_EQ(Module1::materialCaract.at(0).at(0), "1");

    struct Cas {
        std::int64_t type;
        const char* ok;
    };
    const Cas cas[] = {
        {22, "BtOK"}, // beam editor
        {12, "BtOK"}, // bar editor
        {31, "PushButtonOK"}, // plane and plate window
        {52, "PushButton2"}, // material window
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        closeAll();
        QPointer<Fenetre1> w = fileNew(c.type);
        ASSERT_TRUE(w);
        const std::vector<double> avant = valeurs(*w->itsContents);
        QPointer<FenetreEditeur> e = elementEditor(*w);
        ASSERT_TRUE(e);
        auto* young = e->findChild<QLineEdit*>("TFyoung");
        const QString youngAvant = young->text();

        // Chosen with the mouse and the keys: a beep, the fields as they were.
        auto* liste = e->findChild<QComboBox*>("PopMenuMaterial");
        QTest::mouseClick(liste, Qt::LeftButton);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        recorder().clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        ASSERT_EQ(liste->currentIndex(), 0);
        EXPECT_EQ(recorder().beeps, 1);
        EXPECT_EQ(young->text(), youngAvant);
        rienQueDesNombres(*e);

        // OK: nothing was changed, nothing is written.
        QTest::mouseClick(e->findChild<QPushButton*>(c.ok), Qt::LeftButton);
        lache();
        EXPECT_FALSE(e);
        EXPECT_EQ(valeurs(*w->itsContents), avant);
        ASSERT_NO_FATAL_FAILURE(rouvre(w));
    }
    QFile::remove(csv.fileName());
    App().LoadMaterial();
}

TEST_F(EditeursNombresFinisTest, AnIuBeyondADoubleIsNotShown)
{
    // A space frame whose Iv and Iw are 1e308 each: Iu = Iv + Iw is no double.
    QPointer<Fenetre1> w = fileNew(23);
    ASSERT_TRUE(w);
    press(ctl(*w).ButEditElts);
    typeInto(*w, 6, 1, "1e308");
    typeInto(*w, 7, 1, "1e308");
    ASSERT_EQ(w->itsContents->cCONECu->Get(1, 6), 1e308);
    ASSERT_EQ(w->itsContents->cCONECu->Get(1, 7), 1e308);
    w->itsContents->bModif = false;
    const std::vector<double> avant = valeurs(*w->itsContents);
    QPointer<FenetreEditeur> e = elementEditor(*w);
    ASSERT_TRUE(e);
    rienQueDesNombres(*e);
    EXPECT_EQ(e->findChild<QLineEdit*>("TFinertieU")->text(), "");
    // The fields Iu stands beside are still the element's; OK writes nothing.
    EXPECT_FALSE(e->findChild<QLineEdit*>("TFinertieV")->text().isEmpty());
    recorder().clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    lache();
    EXPECT_FALSE(e);
    EXPECT_EQ(recorder().beeps, 0);
    EXPECT_EQ(valeurs(*w->itsContents), avant);
    EXPECT_FALSE(w->itsContents->bModif);
}

} // namespace
