// Every text of the windows that a document opens shows whole, in English
// and in French: the view windows, the element detail windows, the section,
// plate and material editors, the preferences and the colour scale. Each is
// opened as the document window opens it and put through the text-width
// check of tests/support/ui.
#include "tests/support/ui/TextesCoupes.h"
#include "tests/ui/DocumentTestSupport.h"

#include "common/Catalogue.h"
#include "tests/support/ui/ControlesFenetre1.h"
#include "ui/details/EnregistrerDetails.h"
#include "ui/editors/EnregistrerEditeurs.h"
#include "ui/settings/CodeCouleurs.h"
#include "ui/settings/EnregistrerReglages.h"
#include "ui/settings/Preferences.h"
#include "ui/views/EnregistrerVues.h"

#include <QSet>

#include <functional>

using namespace doctest;

namespace {

// Runs each test once per language, "en" and "fr", read with GetParam().
class TextesEntiersFenetresTest : public DocumentTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // The French texts come from the source tree's resources and must load for either language
        // to run.
        ASSERT_TRUE(Catalogue::loadTranslationFile("fr", std::string(QUARNEL_SOURCE_DIR) + "/resources/"
                                                             + Catalogue::resourceName("fr")));
        recorder().lang = GetParam();
        EnregistrerVues();
        EnregistrerDetails();
        EnregistrerEditeurs();
        EnregistrerReglages();
        // The shared settings windows are made again in the language under test.
        delete &Preferences::instance();
        delete &CodeCouleurs::instance();
    }
    void TearDown() override
    {
        // Document windows are left to DocumentTest; every other visible window is closed and its
        // deletion flushed before the language goes back to "en".
        for (QWidget* t : QApplication::topLevelWidgets())
            if (!qobject_cast<Fenetre1*>(t) && t->isVisible())
                t->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        recorder().lang = "en";
        DocumentTest::TearDown();
    }

    // Opens what ouvre opens and checks every new window it shows.
    void verifieOuvertes(const std::string& quoi, const std::function<void()>& ouvre)
    {
        // The windows open before ouvre() runs, so only the ones it opens are checked.
        QSet<QWidget*> avant;
        for (QWidget* t : QApplication::topLevelWidgets())
            avant.insert(t);
        ouvre();
        // Lets windows shown through queued events become visible before the count.
        QCoreApplication::processEvents();
        int vues = 0;
        for (QWidget* t : QApplication::topLevelWidgets()) {
            // Old, hidden and document windows are skipped.
            if (avant.contains(t) || !t->isVisible() || qobject_cast<Fenetre1*>(t))
                continue;
            ++vues;
            // TextesCoupes lists the texts that do not fit; Decrit formats them for the failure
            // message.
            const auto coupes = TextesCoupes(*t);
            EXPECT_TRUE(coupes.empty()) << quoi << " (" << GetParam() << ")\n" << Decrit(coupes);
            t->close();
        }
        // With no new window the check would pass on nothing, so zero windows is a failure.
        EXPECT_GT(vues, 0) << quoi << ": no window opened";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void calcule(Fenetre1& w)
    {
        QTest::mouseClick(ctl(w).ButCalcul, Qt::LeftButton);
        // A fatal failure here returns only from this helper; the caller's loop goes on.
        ASSERT_TRUE(w.itsContents->bCalcul);
    }
};

TEST_P(TextesEntiersFenetresTest, ViewsAndDetailWindows)
{
    for (std::int64_t code : {12, 13, 22, 23, 31, 41}) {
        QPointer<Fenetre1> w = nouveau(code);
        ASSERT_TRUE(w);
        calcule(*w);
        const auto p = w->itsContents;
        // NDIM chooses between the 2D and 3D view functions; 1 and 2 open the data and the result
        // view.
        const auto& vue = p->NDIM == 2 ? FenetresAnnexes::Vue2D : FenetresAnnexes::Vue3D;
        verifieOuvertes("data view " + std::to_string(code), [&] { vue(p, 1); });
        verifieOuvertes("result view " + std::to_string(code), [&] { vue(p, 2); });
        // Only codes below 30 get an element detail window.
        if (code < 30) {
            const auto& detail = p->NDIM == 2 ? FenetresAnnexes::Detail2D : FenetresAnnexes::Detail3D;
            verifieOuvertes("detail " + std::to_string(code), [&] { detail(p, 1); });
        }
        ferme(w);
    }
}

TEST_P(TextesEntiersFenetresTest, EditorsAndSettings)
{
    for (std::int64_t code : {12, 22, 23}) {
        QPointer<Fenetre1> w = nouveau(code);
        ASSERT_TRUE(w);
        // Codes below 20 open the bar editor, the others the beam editor.
        const auto& editeur = code < 20 ? FenetresAnnexes::CaractBarre : FenetresAnnexes::CaractPoutre;
        verifieOuvertes("element editor " + std::to_string(code), [&] { editeur(*w, 1); });
        ferme(w);
    }
    for (std::int64_t code : {31, 41, 52}) {
        QPointer<Fenetre1> w = nouveau(code);
        ASSERT_TRUE(w);
        // Code 52 opens the material editor, 31 and 41 the plate editor.
        const auto& editeur = code == 52 ? FenetresAnnexes::CaractMatiere : FenetresAnnexes::CaractPlaque;
        verifieOuvertes("problem editor " + std::to_string(code), [&] { editeur(w->itsContents); });
        ferme(w);
    }
    QPointer<Fenetre1> w = nouveau(12);
    ASSERT_TRUE(w);
    verifieOuvertes("preferences", [&] {
        // The preferences window is initialised from a document window before it is shown.
        Preferences::instance().Init(*w);
        Preferences::instance().show();
    });
    verifieOuvertes("colour scale", [&] {
        CodeCouleurs::instance().init(w->itsContents);
        CodeCouleurs::instance().show();
    });
}

// The parameter string names each instance, giving names ending in "en" and "fr".
INSTANTIATE_TEST_SUITE_P(Langues, TextesEntiersFenetresTest, ::testing::Values("en", "fr"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
