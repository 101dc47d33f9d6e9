// Every text of every window shows whole, in English and in French, at the
// default size: each window is put through the text-width check of
// tests/support/ui (labels, buttons, boxes, the grid's column headings).
#include "elements/ProblemFactory.h"
#include "tests/support/ui/TextesCoupes.h"
#include "tests/ui/DocumentTestSupport.h"

#include "app/aproposelemfin.h"
#include "common/Catalogue.h"
#include "ui/grid/FDemandeNum.h"
#include "ui/grid/FenetreInfo.h"
#include "ui/grid/SaveChanges.h"

#include <QPushButton>

#include <functional>

using namespace doctest;

namespace {

class TextesEntiersTest : public DocumentTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        ASSERT_TRUE(Catalogue::loadTranslationFile("fr", std::string(QUARNEL_SOURCE_DIR) + "/resources/"
                                                             + Catalogue::resourceName("fr")));
        recorder().lang = GetParam();
        // The shared dialogs are made again in the language under test.
        SaveChanges::instance().deleteLater();
        if (FDemandeNum* d = FDemandeNum::existing())
            d->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void TearDown() override
    {
        recorder().lang = "en";
        DocumentTest::TearDown();
    }

    // Checks the window w showing what it shows now.
    void verifie(const QWidget& w, const std::string& quoi)
    {
        const auto coupes = TextesCoupes(w);
        EXPECT_TRUE(coupes.empty()) << quoi << "\n" << Decrit(coupes);
    }
};

} // namespace

TEST_P(TextesEntiersTest, EveryDocumentWindowShowsItsTextsWhole)
{
    for (const ProblemTypes::Type& type : ProblemTypes::All()) {
        SCOPED_TRACE(type.code);
        QPointer<Fenetre1> w = nouveau(type.code);
        ASSERT_TRUE(w);
        const ControlesFenetre1 c = ctl(*w);
        // Every table the window can show, data then results.
        const std::pair<const char*, QPushButton*> tables[] = {
            {"nodes", c.ButEditNoeuds},        {"elements", c.ButEditElts},    {"point loads", c.ButEditFponct},
            {"distributed", c.ButEditFrepart}, {"supports", c.ButEditReac},    {"perimeter", c.ButEditPerimetre},
            {"compute", c.ButCalcul},          {"displacements", c.ButDeplts}, {"stresses", c.ButContraintes},
            {"reactions", c.ButReacts}};
        for (const auto& [nom, bouton] : tables) {
            if (!bouton->isVisible() || !bouton->isEnabled())
                continue;
            QTest::mouseClick(bouton, Qt::LeftButton);
            verifie(*w, std::to_string(type.code) + " " + nom);
        }
        ferme(w);
    }
}

TEST_P(TextesEntiersTest, TheDialogsShowTheirTextsWhole)
{
    SaveChanges& prompt = SaveChanges::instance();
    verifie(prompt, "save prompt");

    QPointer<Fenetre1> w = nouveau(12);
    ASSERT_TRUE(w);
    FDemandeNum& demande = FDemandeNum::instance();
    demande.iFDemandeNum(w, Fenetre1::kQuestionDetails, 1, 3);
    verifie(demande, "element number");
    demande.hide();

    FenetreInfo info;
    for (const std::string& etape :
         {Module1::Message01(), Module1::Message02(), Module1::Message03(), Module1::Message04(), Module1::Message05(),
          Module1::Message06(), Module1::Message07()}) {
        info.Message()->setText(QString::fromStdString(etape));
        verifie(info, "progress: " + etape);
    }
    // The about window is made once per program: it is checked in the
    // language of the first test to reach it (ctest runs each on its own).
    verifie(aproposelemfin::Shared(), "about");
}

INSTANTIATE_TEST_SUITE_P(Langues, TextesEntiersTest, ::testing::Values("en", "fr"),
                         [](const auto& info) { return std::string(info.param); });
