// The meshing run as the user meets it: stage texts, cursor and progress
// window, the checks of the perimeter and the step with their messages, and
// what the node and element tables hold after a refused or failed run.
#include "common/Module1.h"
#include "mesh/TextesMaillage.h"
#include "mesh/maillage.h"
#include "data/cArray.h"
#include "tests/support/core/RecordingPlatform.h"
#include "tests/support/core/MeshCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

using meshcases::Polygone;

// Square of side 10 walked counter-clockwise and closed on its first vertex; at step 1 a
// successful run gives 11 x 11 = 121 nodes, as the closing test below checks.
const Polygone kCarre = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};

// Each test reads what doMaillage left in rec: cursor, progress windows still open, messages
// shown, beeps and the ordered log of platform calls.
class MaillagePipeline : public testing::Test {
protected:
    platform::ScopedRecordingPlatform rec;

    // Fills Points and Elements with an earlier mesh, as the problem's
    // tables would hold one, so a test can see that a failed run keeps it.
    static void AncienMaillage(maillage& m)
    {
        // Three rows of two columns with the recognisable values 7, 8 and 9, so that a run which
        // touched the table would show.
        m.Points->iArray(3, 2);
        m.Points->Put(1, 1, 7);
        m.Points->Put(2, 1, 8);
        m.Points->Put(3, 2, 9);
        // One element (1, 2, 3); InchangeApresEchec checks its third node.
        m.Elements->iArray(1, 3);
        m.Elements->Put(1, 1, 1);
        m.Elements->Put(1, 2, 2);
        m.Elements->Put(1, 3, 3);
    }

    // A refused or failed run must keep the earlier tables set by AncienMaillage and leave
    // DureeTicks at 0; a successful run sets it, as ReussiteTriangles shows.
    static void InchangeApresEchec(const maillage& m)
    {
        ASSERT_EQ(m.Points->NbLignes(), 3);
        EXPECT_EQ(m.Points->Get(1, 1), 7);
        EXPECT_EQ(m.Points->Get(3, 2), 9);
        ASSERT_EQ(m.Elements->NbLignes(), 1);
        EXPECT_EQ(m.Elements->Get(1, 3), 3);
        EXPECT_EQ(m.DureeTicks, 0);
    }

    // Whatever the status, the run ends with the arrow cursor and no progress window open.
    void FinPropre()
    {
        EXPECT_EQ(rec.cursor, platform::Cursor::Arrow);
        EXPECT_EQ(rec.progressWindowsOpen, 0);
        // The search runs backwards, so a smaller reverse iterator means a later entry: for the
        // log show, hide, the hide is reverse position 0 and the show 1, and 0 < 1 passes.
        if (std::find(rec.log.begin(), rec.log.end(), "progress-show") != rec.log.end()) {
            auto dernierShow = std::find(rec.log.rbegin(), rec.log.rend(), "progress-show");
            auto dernierHide = std::find(rec.log.rbegin(), rec.log.rend(), "progress-hide");
            EXPECT_TRUE(dernierHide < dernierShow) << "the progress window is hidden at the end";
        }
    }

    // Stage texts, in order, from the log entries that begin with "progress:", with that
    // 9-character prefix removed; rfind from position 0 is a prefix test.
    std::vector<std::string> Etapes() const
    {
        std::vector<std::string> e;
        for (const std::string& l : rec.log)
            if (l.rfind("progress:", 0) == 0)
                e.push_back(l.substr(9));
        return e;
    }
};

TEST_F(MaillagePipeline, ReussiteTriangles)
{
    maillage m;
    meshcases::Preparer(m, kCarre, 1, 31);
    // The expected duration equals one tickStep, the difference between the clock readings at the
    // start and the end of the run.
    rec.tickValue = 1000;
    rec.tickStep = 7;
    EXPECT_EQ(m.doMaillage(), maillage::kReussi);
    EXPECT_EQ(m.DureeTicks, 7) << "ticks from the start to the end of the run";
    // Type 31 goes through four stages; the plate type 41 in the next test stops after three,
    // without the Message07 stage.
    EXPECT_EQ(Etapes(), (std::vector<std::string>{Module1::Message04(), Module1::Message05(), Module1::Message06(),
                                                  Module1::Message07()}));
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_EQ(rec.beeps, 0);
    // The wait cursor must appear in the log before the first stage text.
    auto attente = std::find(rec.log.begin(), rec.log.end(), "cursor:wait");
    EXPECT_NE(attente, rec.log.end());
    EXPECT_LT(attente - rec.log.begin(),
              std::find(rec.log.begin(), rec.log.end(), "progress:" + Module1::Message04()) - rec.log.begin());
    FinPropre();
}

TEST_F(MaillagePipeline, ReussitePlaqueSansOptimisation)
{
    maillage m;
    meshcases::Preparer(m, {{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}}, 1, 41);
    EXPECT_EQ(m.doMaillage(), maillage::kReussi);
    EXPECT_EQ(Etapes(), (std::vector<std::string>{Module1::Message04(), Module1::Message05(), Module1::Message06()}));
    EXPECT_TRUE(rec.messages.empty()) << "a complete plate mesh is no error, even if samples lie on sides";
    FinPropre();
}

TEST_F(MaillagePipeline, PerimetreTropCourt)
{
    maillage m;
    // A perimeter that goes out and back along one side is refused silently: no message, yet the
    // earlier tables are kept.
    meshcases::Preparer(m, {{0, 0}, {10, 0}, {0, 0}}, 1, 31);
    AncienMaillage(m);
    EXPECT_EQ(m.doMaillage(), maillage::kPerimetreTropCourt);
    EXPECT_TRUE(rec.messages.empty());
    InchangeApresEchec(m);
    FinPropre();
}

TEST_F(MaillagePipeline, ControlesDesEntrees)
{
    // NaN and infinity are tried both as a coordinate and as the step.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Cas {
        const char* nom;
        Polygone contour;
        double pas;
        std::int64_t type;
        std::int64_t statut;
        std::string message;
    };
    // Vertex numbers in messages count from 1: the NaN is in the third vertex, hence ": 3".
    // Messages of pairs list two positions after carriage returns; the repeated (10, 0) of the
    // plate is vertices 2 and 3.
    const std::vector<Cas> cas = {
        {"open perimeter",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 1}},
         1,
         31,
         maillage::kPerimetreOuvert,
         Module1::erreur34()},
        {"clockwise",
         {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}},
         1,
         31,
         maillage::kPerimetreHoraire,
         TextesMaillage::PerimetreHoraire()},
        {"clockwise plate",
         {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}},
         1,
         41,
         maillage::kPerimetreHoraire,
         TextesMaillage::PerimetreHoraire()},
        {"coordinate not a number",
         {{0, 0}, {10, 0}, {10, nan}, {0, 10}, {0, 0}},
         1,
         31,
         maillage::kDonneesInvalides,
         TextesMaillage::CoordonneeInvalide() + ": 3"},
        {"infinite coordinate",
         {{0, 0}, {inf, 0}, {10, 10}, {0, 10}, {0, 0}},
         1,
         31,
         maillage::kDonneesInvalides,
         TextesMaillage::CoordonneeInvalide() + ": 2"},
        {"step 0", kCarre, 0, 31, maillage::kDonneesInvalides, TextesMaillage::PasInvalide()},
        {"negative step", kCarre, -1, 41, maillage::kDonneesInvalides, TextesMaillage::PasInvalide()},
        {"step not a number", kCarre, nan, 31, maillage::kDonneesInvalides, TextesMaillage::PasInvalide()},
        {"infinite step", kCarre, inf, 31, maillage::kDonneesInvalides, TextesMaillage::PasInvalide()},
        {"step too small for the coordinates",
         {{1e15, 0}, {1e15 + 10, 0}, {1e15 + 10, 10}, {1e15, 10}, {1e15, 0}},
         1,
         31,
         maillage::kDonneesInvalides,
         TextesMaillage::PasTropPetit()},
        {"oblique plate side",
         {{0, 0}, {10, 5}, {10, 10}, {0, 10}, {0, 0}},
         1,
         41,
         maillage::kPerimetreRefuse,
         Module1::erreur36() + ": \r1\r2"},
        {"superimposed plate points",
         {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
         1,
         41,
         maillage::kPerimetreRefuse,
         Module1::erreur35() + ": \r2\r3"},
        {"nodes too close",
         {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0.3}, {0, 0}},
         1,
         31,
         maillage::kPerimetreRefuse,
         Module1::erreur38() + ": \r1\r17"},
        {"hole walked the wrong way",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {4, 4}, {6, 4}, {6, 6}, {4, 6}, {4, 4}, {0, 0}},
         1,
         31,
         maillage::kMaillageIncomplet,
         Module1::erreur33()},
        {"self-crossing",
         {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}},
         1,
         31,
         maillage::kMaillageIncomplet,
         Module1::erreur33()},
    };
    // The recorder is cleared before each run, so exactly one message and one beep must come from
    // that run alone.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        maillage m;
        meshcases::Preparer(m, c.contour, c.pas, c.type);
        AncienMaillage(m);
        rec.clear();
        EXPECT_EQ(m.doMaillage(), c.statut);
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_EQ(rec.messages[0], c.message);
        EXPECT_EQ(rec.beeps, 1);
        // Every refusal here, whether from the input checks or from an incomplete mesh, keeps the
        // earlier tables.
        InchangeApresEchec(m);
        FinPropre();
    }
}

TEST_F(MaillagePipeline, MaillageSansElementEstUnEchec)
{
    // A domain that yields no element at all is no mesh: the run fails with
    // the mesh error, before any optimisation stage, and the problem keeps
    // its tables. A square smaller than a fifth of the step collapses onto
    // one node; a perimeter that goes out and back along one line encloses
    // nothing.
    struct Cas {
        const char* nom;
        Polygone contour;
        std::int64_t type;
    };
    const std::vector<Cas> cas = {
        {"square of a tenth of the step", {{0, 0}, {0.1, 0}, {0.1, 0.1}, {0, 0.1}, {0, 0}}, 31},
        {"out and back along a line", {{0, 0}, {10, 0}, {10, 0}, {0, 0}}, 31},
        {"plate of a tenth of the step", {{0, 0}, {0.1, 0}, {0.1, 0.1}, {0, 0.1}, {0, 0}}, 41},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        maillage m;
        meshcases::Preparer(m, c.contour, 1, c.type);
        AncienMaillage(m);
        rec.clear();
        // Only the last message must be the mesh error, and it must appear once, since the plate
        // may first report its short sides.
        EXPECT_EQ(m.doMaillage(), maillage::kMaillageIncomplet);
        // (The plate's sides of a tenth of a step are reported first.)
        ASSERT_FALSE(rec.messages.empty());
        EXPECT_EQ(rec.messages.back(), Module1::erreur33());
        EXPECT_EQ(std::count(rec.messages.begin(), rec.messages.end(), Module1::erreur33()), 1);
        // One beep goes with each message shown.
        EXPECT_EQ(rec.beeps, static_cast<int>(rec.messages.size()));
        const auto etapes = Etapes();
        // The run must stop before the Message07 stage.
        EXPECT_EQ(std::find(etapes.begin(), etapes.end(), Module1::Message07()), etapes.end());
        InchangeApresEchec(m);
        FinPropre();
    }
}

TEST_F(MaillagePipeline, FermetureAuDixiemeDeMilliardiemePres)
{
    maillage m;
    // The last vertex misses (0, 0) by 1e-12 in each coordinate and still counts as closing the
    // perimeter.
    meshcases::Preparer(m, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {1e-12, -1e-12}}, 1, 31);
    EXPECT_EQ(m.doMaillage(), maillage::kReussi);
    EXPECT_EQ(m.Points->NbLignes(), 121);
}

TEST_F(MaillagePipeline, TropDeNoeudsRefuseAvantToutCalcul)
{
    // 1000 x 1000 steps would make about a million nodes: refused at once,
    // by the checks, before any node is placed.
    maillage m;
    // A side of 1000 steps gives 1001 x 1001 = 1,002,001 nodes, hence a message beginning ": 100";
    // only the first stage text appears before the refusal.
    meshcases::Preparer(m, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}, 1, 31);
    AncienMaillage(m);
    EXPECT_EQ(m.doMaillage(), maillage::kTropDeNoeuds);
    EXPECT_EQ(Etapes(), std::vector<std::string>{Module1::Message04()});
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].rfind(TextesMaillage::TropDeNoeuds() + ": 100", 0), 0u) << rec.messages[0];
    InchangeApresEchec(m);
    // An absurd step for the size of the domain as well.
    meshcases::Preparer(m, kCarre, 1e-300, 31);
    rec.clear();
    EXPECT_NE(m.doMaillage(), maillage::kReussi);
    EXPECT_EQ(rec.messages.size(), 1u);
}

TEST_F(MaillagePipeline, PlaqueCoteNonMultipleSignaleEtContinue)
{
    maillage m;
    // Sides of 10.5 are not whole multiples of step 1: each such side is reported once by its two
    // vertex positions, yet the run succeeds.
    meshcases::Preparer(m, {{0, 0}, {10.5, 0}, {10.5, 6}, {0, 6}, {0, 0}}, 1, 41);
    EXPECT_EQ(m.doMaillage(), maillage::kReussi);
    EXPECT_EQ(rec.messages,
              (std::vector<std::string>{Module1::erreur37() + ": \r1\r2", Module1::erreur37() + ": \r3\r4"}));
    meshcases::Bilan b = meshcases::Examiner(m, 4);
    EXPECT_EQ(b.nonCanoniques, 0);
    // The mesh must cover the whole plate: 10.5 x 6 = 63.
    EXPECT_NEAR(b.aire, 63, 1e-9);
}

} // namespace
