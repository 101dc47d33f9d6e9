// Damaged files through the program: a document of each type, with and
// without its results, one number of a user table, a stored value or an
// equation number changed, is opened with File > Open. A number that is not
// finite, a reference of a computed document that names no row and an
// equation number that is not whole are refused with the damaged-file
// message; anything else opens, is computed with the Compute button, saved
// with File > Save As, and the file saved opens again.
#include "tests/app/AppTestSupport.h"
#include "tests/support/core/OctetsDocument.h"
#include "data/BinaryReader.h"
#include "data/BinaryWriter.h"
#include "data/ProblemTypes.h"
#include "data/cArray.h"
#include "data/matrice.h"
#include "elements/ProblemFactory.h"
#include "model/ElemFin.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string octetsDe(ElemFin& p) { return testsupport::octetsDocument(p); }

std::shared_ptr<ElemFin> lit(std::int64_t code, const std::string& octets)
{
    auto p = ProblemFactory::Make(*ProblemTypes::ByCode(code));
    p->iElemFin();
    std::istringstream in(octets, std::ios::binary);
    BinaryReader r(in);
    p->GetFrom(r);
    return p;
}

struct Cas {
    std::string nom;
    std::string octets;
    bool refuse; // the file must be refused (others may be, for damage elsewhere)
};

// The document a type's damaged files start from: its example, with a
// distributed load on the first member for the frames, its checks off (so
// that Compute meets whatever the file holds), computed or not.
std::string depart(std::int64_t code, bool calcule)
{
    auto p = ProblemFactory::Make(*ProblemTypes::ByCode(code));
    p->iElemFin();
    if (code == 22 || code == 23) {
        p->NFREPu = 1;
        p->cFREPu->AddLigne(1);
        p->cFREPu->Put(1, 1, 1);
        p->cFREPu->Put(1, 3, -0.1);
    }
    p->PrefVerifData = 0;
    p->CalculSysteme();
    EXPECT_TRUE(p->bCalcul) << code;
    p->bCalcul = calcule;
    return octetsDe(*p);
}

// The first row of each user table: a reference column set to 2.5 and to
// one past the last row it may name, a column of values (without results)
// to 2.5, and every column (the first one with results) to NaN. Five
// stored values set to NaN or +inf; the last equation number made not
// whole.
std::vector<Cas> casDuType(std::int64_t code)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Table {
        const char* nom;
        std::shared_ptr<cArray> ElemFin::*table;
        std::function<std::int64_t(const ElemFin&, std::int64_t)> renvoi; // last row named, 0 for a value
    };
    const Table tables[] = {
        {"nodes", &ElemFin::cCORGu, [](const ElemFin&, std::int64_t) { return std::int64_t{0}; }},
        {"elements", &ElemFin::cCONECu,
         [](const ElemFin& p, std::int64_t j) { return j <= p.NNEL ? p.NNTu : std::int64_t{0}; }},
        {"point loads", &ElemFin::cFEXTu, [](const ElemFin& p, std::int64_t j) { return j == 1 ? p.NNTu : 0; }},
        {"distributed loads", &ElemFin::cFREPu, [](const ElemFin& p, std::int64_t j) { return j == 1 ? p.NELTu : 0; }},
        {"supports", &ElemFin::cREACu, [](const ElemFin& p, std::int64_t j) { return j == 1 ? p.NNTu : 0; }},
    };
    const struct {
        const char* nom;
        double ElemFin::*valeur;
    } valeurs[] = {{"magnification", &ElemFin::ampli},
                   {"colour scale's top", &ElemFin::contrainte4},
                   {"Young's modulus", &ElemFin::Young},
                   {"unused fibre distance", &ElemFin::fibreextz},
                   {"mesh step", &ElemFin::TailleMaille}};
    std::vector<Cas> cas;
    for (const bool calcule : {true, false}) {
        const std::string base = depart(code, calcule);
        const std::string etat = calcule ? "computed, " : "not computed, ";
        const auto p = lit(code, base);
        for (const Table& t : tables) {
            const cArray& table = *((*p).*t.table);
            for (std::int64_t j = 1; table.NbLignes() >= 1 && j <= table.NbColonnes(); ++j) {
                const std::int64_t n = t.renvoi(*p, j);
                std::vector<double> xs;
                if (n > 0)
                    xs = {2.5, static_cast<double>(n + 1)};
                else if (!calcule)
                    xs = {2.5};
                if (!calcule || j == 1)
                    xs.push_back(std::nan(""));
                for (const double x : xs) {
                    auto q = lit(code, base);
                    ((*q).*t.table)->Put(1, j, x);
                    const bool nommeRien = n > 0 && !(x >= 1 && x <= static_cast<double>(n) && x == std::trunc(x));
                    cas.push_back({etat + t.nom + " (1, " + std::to_string(j) + ") = " + std::to_string(x),
                                   octetsDe(*q), !std::isfinite(x) || (calcule && nommeRien)});
                }
            }
        }
        for (const auto& v : valeurs)
            for (const double x : {std::nan(""), inf}) {
                auto q = lit(code, base);
                (*q).*v.valeur = x;
                cas.push_back({etat + v.nom + " = " + std::to_string(x), octetsDe(*q), true});
            }
        if (calcule) {
            auto q = lit(code, base);
            const std::int64_t d = q->cIVK->NbLignes();
            q->cIVK->Put(d, 1, q->cIVK->Get(d, 1) + 0.5);
            cas.push_back({etat + "last equation number + 0.5", octetsDe(*q), true});
        }
    }
    return cas;
}

void ecrire(const QString& chemin, const std::string& octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets.data(), static_cast<qint64>(octets.size()));
}

// Per problem type, so that ctest runs the types side by side.
class FichiersEndommages : public ::testing::TestWithParam<std::int64_t> {
protected:
    void SetUp() override
    {
        apptest::startedApp();
        apptest::closeDocuments();
        apptest::recorder().clear();
        Module1::PrefUniteF = "N";
        Module1::PrefUniteLg = "mm";
    }
    void TearDown() override
    {
        apptest::closeDocuments();
        Capplication::SetOpenChooser({});
        Fenetre1::SetSaveChooser(nullptr);
    }
    QTemporaryDir dossier;
};

} // namespace

TEST_P(FichiersEndommages, AreRefusedOrOpenComputeSaveAndOpenAgain)
{
    const QString chemin = dossier.filePath("endommage.dat");
    const QString copie = dossier.filePath("enregistre.dat");
    Capplication::SetOpenChooser([chemin] { return chemin; });
    Fenetre1::SetSaveChooser([copie](Fenetre1&, const QString&) { return copie; });
    const std::string endommage = Capplication::DamagedFileMessage();
    int refuses = 0, calcules = 0;
    for (const Cas& c : casDuType(GetParam())) {
        SCOPED_TRACE(c.nom);
        ecrire(chemin, c.octets);
        QFile::remove(copie);
        apptest::recorder().clear();
        Menu::Shared().Choose("FileOpen");
        QPointer<Fenetre1> w = apptest::newDocument({});
        if (!w) {
            ++refuses;
            EXPECT_EQ(apptest::recorder().messages, std::vector<std::string>{endommage});
            EXPECT_TRUE(apptest::documentWindows().isEmpty());
            continue;
        }
        EXPECT_FALSE(c.refuse) << "opened";
        QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
        const bool calcule = w->itsContents->bCalcul;
        calcules += calcule ? 1 : 0;
        ASSERT_TRUE(apptest::bringToFront(w));
        Menu::Shared().Choose("FileSaveAs");
        ASSERT_TRUE(QFile::exists(copie));
        ASSERT_FALSE(w->itsContents->bModif);
        apptest::closeDocuments();

        apptest::recorder().clear();
        Fenetre1* r = App().OpenDocument(copie);
        ASSERT_NE(r, nullptr) << "the file saved does not open again";
        EXPECT_TRUE(apptest::recorder().messages.empty());
        EXPECT_EQ(r->itsContents->bCalcul, calcule);
        apptest::closeDocuments();
    }
    EXPECT_GT(refuses, 0);
    EXPECT_GT(calcules, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryType, FichiersEndommages, ::testing::Values(12, 13, 22, 23, 31, 32, 41, 52),
                         [](const ::testing::TestParamInfo<std::int64_t>& info) {
                             return std::string(ProblemTypes::ByCode(info.param)->className);
                         });
