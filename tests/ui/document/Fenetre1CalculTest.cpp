// Check, compute and results in the document window: the example truss
// solved with the Compute button and its displacement, stress and reaction
// tables against statics; a failed check and a failed solve; the Details
// prompt; input held back while a solve runs; meshing and the mesh step.
#include "tests/ui/DocumentTestSupport.h"

#include "ui/grid/FDemandeNum.h"
#include "ui/services/TexteAjuste.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QFontMetricsF>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <string>
#include <cstdlib>

using namespace doctest;

namespace {

class Fenetre1CalculTest : public DocumentTest {
protected:
    void TearDown() override
    {
        ferme(w);
        if (FDemandeNum* d = FDemandeNum::existing())
            d->hide();
        DocumentTest::TearDown();
    }
    QPointer<Fenetre1> w;
};

// The example truss: nodes 1 (0, 0), 2 (400, 200), 3 (0, 400); bars 1-2,
// 2-3, 3-1 of E = 200000 and A = 12; a load of -1000 along y at node 2;
// node 1 held along x, node 3 along x and y. By statics: the two inclined
// bars carry -+P / (2 sin a), the vertical bar 500 in tension.
struct Treillis {
    double L = std::sqrt(400.0 * 400.0 + 200.0 * 200.0);
    double s = 200.0 / L, c = 400.0 / L;
    double EA = 200000.0 * 12.0;
    double N12 = -1000.0 / (2 * s), N23 = 1000.0 / (2 * s), N31 = 500.0;
    double v1 = -N31 * 400.0 / EA;
    double e12 = N12 * L / EA, e23 = N23 * L / EA;
    double u2 = s * v1 / (2 * c);
    double v2 = (e12 - e23 + s * v1) / (2 * s);
};

// A platform that lets a test act once while a long run lets events run.
class Intrusion : public UiTestPlatform {
public:
    std::function<void()> pendant;
    void doEvents() override
    {
        UiTestPlatform::doEvents();
        if (pendant) {
            auto f = std::move(pendant);
            pendant = nullptr;
            f();
        }
    }
};

} // namespace

TEST_F(Fenetre1CalculTest, ComputeSolvesTheExampleTrussAndShowsItsResultTables)
{
    w = nouveau(12);
    ASSERT_TRUE(w);
    auto p = w->itsContents;
    recorder().tickStep = 7;
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(p->bCalcul);
    EXPECT_TRUE(p->bModif);
    EXPECT_EQ(recorder().cursor, platform::Cursor::Arrow);
    EXPECT_FALSE(ctl(*w).tfDureeCalcul->text().isEmpty());
    EXPECT_EQ(ctl(*w).tfDureeCalcul->text().toStdString(), Module1::DureeTicks2hms(p->TempsCalcul));
    for (QPushButton* b : {ctl(*w).ButDeplts, ctl(*w).ButContraintes, ctl(*w).ButReacts})
        EXPECT_TRUE(b->isEnabled());
    // No view or detail window in this build: their buttons stay off.
    EXPECT_FALSE(ctl(*w).ButGraphResult->isEnabled());
    EXPECT_FALSE(ctl(*w).ButDetails->isEnabled());

    const Treillis t;
    const double tol = 1e-9;
    // The displacements, bound to the grid.
    auto r = w->BoundTable();
    ASSERT_EQ(r, p->cResult);
    EXPECT_EQ(r->quoi, 11);
    EXPECT_EQ(ctl(*w).TitreTab->text(), "Displts");
    EXPECT_FALSE(ctl(*w).EditCell->isEnabled());
    EXPECT_FALSE(ctl(*w).ButEditCell->isEnabled());
    ASSERT_EQ(r->NbLignes(), 3);
    EXPECT_NEAR(r->Get(1, 1), 0.0, tol);
    EXPECT_NEAR(r->Get(1, 2), t.v1, tol);
    EXPECT_NEAR(r->Get(2, 1), t.u2, tol);
    EXPECT_NEAR(r->Get(2, 2), t.v2, tol);
    EXPECT_NEAR(r->Get(3, 1), 0.0, tol);
    EXPECT_NEAR(r->Get(3, 2), 0.0, tol);
    EXPECT_EQ(ctl(*w).Tableau->GetStr(1, 2), "      -0.083");
    // Clicking a result cell loads nothing into the disabled field.
    clique(*w, 2, 2);
    EXPECT_FALSE(ctl(*w).EditCell->isEnabled());

    QTest::mouseClick(ctl(*w).ButContraintes, Qt::LeftButton);
    r = w->BoundTable();
    EXPECT_EQ(r->quoi, 12);
    ASSERT_EQ(r->NbLignes(), 3);
    EXPECT_NEAR(r->Get(1, 1), t.N12 / 12.0, 1e-9);
    EXPECT_NEAR(r->Get(2, 1), t.N23 / 12.0, 1e-9);
    EXPECT_NEAR(r->Get(3, 1), t.N31 / 12.0, 1e-9);
    EXPECT_EQ(ctl(*w).Tableau->GetStr(1, 1), "     -93.169");

    QTest::mouseClick(ctl(*w).ButReacts, Qt::LeftButton);
    r = w->BoundTable();
    EXPECT_EQ(r->quoi, 13);
    ASSERT_EQ(r->NbLignes(), 2);
    EXPECT_EQ(r->Get(1, 1), 1.0);
    EXPECT_NEAR(r->Get(1, 2), 1000.0, 1e-6);
    EXPECT_NEAR(r->Get(1, 3), 0.0, 1e-6);
    EXPECT_EQ(r->Get(2, 1), 3.0);
    EXPECT_NEAR(r->Get(2, 2), -1000.0, 1e-6);
    EXPECT_NEAR(r->Get(2, 3), 1000.0, 1e-6);

    QTest::mouseClick(ctl(*w).ButDeplts, Qt::LeftButton);
    EXPECT_EQ(w->BoundTable()->quoi, 11);
    photo(w, "document-truss-computed");
    EXPECT_TRUE(recorder().messages.empty());
}

TEST_F(Fenetre1CalculTest, ASolveLongerThanTheTimeFieldShowsTheLongestTimeThatFits)
{
    w = nouveau(12);
    ASSERT_TRUE(w);
    // The clock jumps by more than five years at each reading.
    recorder().tickStep = 10'000'000'000;
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(w->itsContents->bCalcul);
    ASSERT_GT(w->itsContents->TempsCalcul, std::int64_t{1000} * 3600 * 60);
    EXPECT_EQ(ctl(*w).tfDureeCalcul->text(), "999 h 59 m 59 s");
    // The whole text fits in the field.
    const QLineEdit& champ = *ctl(*w).tfDureeCalcul;
    EXPECT_LE(champ.fontMetrics().horizontalAdvance(champ.text()), champ.contentsRect().width() - 4);
    photo(w, "duree-la-plus-longue");
}

TEST_F(Fenetre1CalculTest, VerifyShowsTheFirstErrorAndChangesNothing)
{
    w = nouveau(12);
    auto p = w->itsContents;
    // Section 0 typed into bar 2.
    QTest::mouseClick(ctl(*w).ButEditElts, Qt::LeftButton);
    clique(*w, 4, 2);
    tape(*w, "0");
    ASSERT_EQ(p->cCONECu->Get(2, 4), 0.0);
    p->bModif = false;
    recorder().clear();
    QTest::mouseClick(ctl(*w).ButVerif, Qt::LeftButton);
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0], "One of elem characteristic is incorrect.: 2");
    EXPECT_EQ(recorder().beeps, 1);
    EXPECT_FALSE(p->bModif);
    EXPECT_FALSE(p->bCalcul);

    // A good table passes silently.
    clique(*w, 4, 2);
    tape(*w, "12");
    recorder().clear();
    QTest::mouseClick(ctl(*w).ButVerif, Qt::LeftButton);
    EXPECT_TRUE(recorder().messages.empty());
}

TEST_F(Fenetre1CalculTest, AFailedSolveKeepsTheTableShownAndTheResultsOff)
{
    w = nouveau(12);
    auto p = w->itsContents;
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(p->bCalcul);
    const std::string duree = ctl(*w).tfDureeCalcul->text().toStdString();

    // Node 3 free along y too: the truss is a mechanism.
    QTest::mouseClick(ctl(*w).ButEditReac, Qt::LeftButton);
    clique(*w, 3, 2);
    tape(*w, "0");
    ASSERT_FALSE(p->bCalcul);
    p->bModif = false;
    recorder().clear();
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_TRUE(p->bModif);
    EXPECT_FALSE(recorder().messages.empty());
    EXPECT_EQ(w->BoundTable(), p->cREACu); // the supports table stays
    EXPECT_TRUE(ctl(*w).EditCell->isEnabled());
    for (QPushButton* b :
         {ctl(*w).ButDeplts, ctl(*w).ButContraintes, ctl(*w).ButReacts, ctl(*w).ButGraphResult, ctl(*w).ButDetails})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(ctl(*w).tfDureeCalcul->text().toStdString(), Module1::DureeTicks2hms(p->TempsCalcul));
    EXPECT_EQ(recorder().cursor, platform::Cursor::Arrow);
    (void)duree;
}

TEST_F(Fenetre1CalculTest, DetailsAsksForAUserElementNumberAndOpensItsWindow)
{
    std::vector<std::int64_t> ouverts;
    FenetresAnnexes::Detail2D = [&](const std::shared_ptr<ElemFin>&, std::int64_t n) { ouverts.push_back(n); };
    w = nouveau(12);
    auto p = w->itsContents;
    EXPECT_FALSE(ctl(*w).ButDetails->isEnabled());
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(ctl(*w).ButDetails->isEnabled());
    QTest::mouseClick(ctl(*w).ButDetails, Qt::LeftButton);
    FDemandeNum* d = FDemandeNum::existing();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->STValeurMini, 1);
    EXPECT_EQ(d->STValeurMaxi, p->NELTu);
    EXPECT_EQ(d->STquestion()->text(), QString::fromUtf8(Fenetre1::kQuestionDetails));
    d->EfReponse()->setText("2");
    d->PushButton1_Pressed();
    EXPECT_EQ(ouverts, std::vector<std::int64_t>{2});

    // Numbers outside 1..NELTu open nothing, whoever asks.
    w->Reponse(0);
    w->Reponse(p->NELTu + 1);
    EXPECT_EQ(ouverts.size(), 1u);
}

TEST_F(Fenetre1CalculTest, InputIsHeldBackWhileASolveRuns)
{
    w = nouveau(12);
    auto p = w->itsContents;
    Intrusion intrus;
    platform::Platform* avant = platform::install(&intrus);
    bool essaye = false;
    intrus.pendant = [&] {
        essaye = true;
        // A second Compute, typing, menu commands and a close request.
        QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
        w->ButCalcul_Pressed();
        QTest::mouseClick(ctl(*w).ButEditElts, Qt::LeftButton);
        QTest::keyClicks(ctl(*w).EditCell, "99");
        QTest::keyClick(ctl(*w).EditCell, Qt::Key_Return);
        w->_SaisieAddLine_Action();
        w->_EditClear_Action();
        EXPECT_FALSE(w->close());
    };
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    platform::install(avant);

    EXPECT_TRUE(essaye);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(p->bCalcul);
    int solves = 0;
    for (const std::string& e : intrus.log)
        if (e == "progress:" + Module1::Message01())
            ++solves;
    EXPECT_EQ(solves, 1);
    EXPECT_EQ(p->NNTu, 3);
    EXPECT_EQ(p->cCORGu->NbLignes(), 3);
    EXPECT_DOUBLE_EQ(p->cCORGu->Get(2, 1), 400.0);
    EXPECT_EQ(w->BoundTable(), p->cResult);
    EXPECT_FALSE(w->Occupe());
    // Input works again afterwards.
    QTest::mouseClick(ctl(*w).ButEditNoeuds, Qt::LeftButton);
    EXPECT_EQ(w->BoundTable(), p->cCORGu);
}

TEST_F(Fenetre1CalculTest, TheMeshStepIsStoredOnlyWhenFiniteAndPositive)
{
    w = nouveau(31);
    ASSERT_TRUE(w);
    auto p = w->itsContents;
    const double pas = p->TailleMaille;
    for (const char* typed : {"abc", "-3", "0", "1e999", "", "-"}) {
        SCOPED_TRACE(typed);
        recorder().clear();
        ctl(*w).FdPasMaille->setFocus();
        ctl(*w).FdPasMaille->setText(typed);
        ctl(*w).EditCell->setFocus(); // the field loses the focus
        EXPECT_EQ(recorder().beeps, 1);
        EXPECT_EQ(p->TailleMaille, pas);
        EXPECT_EQ(ctl(*w).FdPasMaille->text().toStdString(), Module1::NumToText(pas));
        EXPECT_FALSE(p->bModif);
    }
    // Passing through the field changes nothing.
    recorder().clear();
    ctl(*w).FdPasMaille->setFocus();
    ctl(*w).EditCell->setFocus();
    EXPECT_EQ(recorder().beeps, 0);
    EXPECT_FALSE(p->bModif);

    ctl(*w).FdPasMaille->setFocus();
    ctl(*w).FdPasMaille->setText("12,5");
    ctl(*w).EditCell->setFocus();
    EXPECT_EQ(p->TailleMaille, 12.5);
    EXPECT_TRUE(p->bModif);
    EXPECT_FALSE(p->bCalcul);
}

TEST_F(Fenetre1CalculTest, AMeshStepTooLongForItsFieldIsShownWholeAndKeptAsStored)
{
    w = nouveau(31);
    ASSERT_TRUE(w);
    auto p = w->itsContents;
    QLineEdit& champ = *ctl(*w).FdPasMaille;
    // Steps a file may hold, whose shortest text is wider than the field.
    for (const double pas : {0.1 + 0.2, 123456789.123456789, 2.5e-300}) {
        SCOPED_TRACE(pas);
        p->TailleMaille = pas;
        p->bModif = false;
        w->MajWin();
        const QString t = champ.text();
        EXPECT_LE(QFontMetricsF(champ.font()).horizontalAdvance(t), TexteAjuste::Place(champ)) << t.toStdString();
        // It reads as the step to its last digit, in exponential form.
        const std::string texte = t.toStdString();
        const std::size_t e = texte.find('e');
        ASSERT_NE(e, std::string::npos) << texte;
        const std::size_t point = texte.find('.');
        const int decimales = point == std::string::npos ? 0 : static_cast<int>(e - point - 1);
        const double pasDuTexte = std::pow(10.0, std::stoi(texte.substr(e + 1)) - decimales);
        EXPECT_LE(std::fabs(std::strtod(texte.c_str(), nullptr) - pas), 0.5 * pasDuTexte) << texte;
        // Passing through the field keeps the step as stored.
        recorder().clear();
        champ.setFocus();
        ctl(*w).EditCell->setFocus();
        EXPECT_EQ(recorder().beeps, 0);
        EXPECT_EQ(p->TailleMaille, pas);
        EXPECT_FALSE(p->bModif);
    }
}

TEST_F(Fenetre1CalculTest, MeshingReplacesTheNodesAndElementsAndMarksTheDocument)
{
    w = nouveau(31);
    ASSERT_TRUE(w);
    auto p = w->itsContents;
    // A square perimeter typed in through the clipboard, a step of 2.5.
    QTest::mouseClick(ctl(*w).ButEditPerimetre, Qt::LeftButton);
    ASSERT_EQ(w->BoundTable(), p->cCORP);
    QGuiApplication::clipboard()->setText("0\t0\r10\t0\r10\t10\r0\t10\r0\t0\r");
    choisit(*w, "EditPaste");
    ASSERT_EQ(p->cCORP->NbLignes(), 5);
    ctl(*w).FdPasMaille->setFocus();
    ctl(*w).FdPasMaille->setText("2.5");
    ctl(*w).EditCell->setFocus();
    QTest::mouseClick(ctl(*w).ButEditNoeuds, Qt::LeftButton);
    p->bModif = false;
    recorder().clear();

    QTest::mouseClick(ctl(*w).ButMaillage, Qt::LeftButton);
    EXPECT_GT(p->NNTu, 16);
    EXPECT_EQ(p->cCORGu->NbLignes(), p->NNTu);
    EXPECT_EQ(ctl(*w).NbreNoeuds->text(), QString::number(p->NNTu));
    EXPECT_EQ(ctl(*w).NbreElts->text(), QString::number(p->NELTu));
    // The grid showed the nodes: it shows all of the new ones.
    EXPECT_EQ(ctl(*w).Tableau->NbRangees, p->NNTu);
    EXPECT_TRUE(p->bModif);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_GE(recorder().beeps, 1);
    EXPECT_FALSE(ctl(*w).tfDureeCalcul->text().isEmpty());
    photo(w, "document-plane-stress-meshed");
}
