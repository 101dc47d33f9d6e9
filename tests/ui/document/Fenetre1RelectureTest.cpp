// Every document the program saves opens again: files of older data versions
// and files with narrow empty tables are opened, given one more row through
// the document window, saved and read back with that row. A file the program
// could not read back after such an edit is refused when it is opened.
#include "elements/ProblemFactory.h"
#include "tests/support/core/OctetsDocument.h"
#include "tests/ui/DocumentTestSupport.h"

#include "data/BinaryReader.h"
#include "data/BinaryWriter.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <vector>
#include <sstream>

using namespace doctest;

namespace {

std::string octetsDe(ElemFin& p) { return testsupport::octetsDocument(p); }

// The problem of the bytes, read as File > Open reads it; nullptr when the
// reader refuses the file.
std::shared_ptr<ElemFin> lit(const std::string& octets)
{
    std::istringstream in(octets, std::ios::binary);
    BinaryReader reader(in);
    try {
        const std::int32_t code = reader.readInt32();
        auto q = ProblemFactory::Make(*ProblemTypes::ByCode(code));
        q->iElemFin();
        q->GetFrom(reader);
        return q;
    } catch (const DataFileError&) {
        return nullptr;
    }
}

// Writes a new document of a type in the form of an older data version: the
// values and tables that version lacks are left out, and the tables are
// given the shape from which the reader's upgrades rebuild today's.
std::string ancien(std::int64_t code, int v)
{
    auto p = ProblemFactory::Make(*ProblemTypes::ByCode(code));
    p->iElemFin();
    const bool cadre = code == 22 || code == 23;
    std::ostringstream os(std::ios::binary);
    BinaryWriter w(os);
    auto entier = [&](std::int64_t x) {
        if (v < 320)
            w.writeInt32(static_cast<std::int32_t>(x));
        else
            w.writeInt64(x);
    };
    auto table = [&](const cArray& source, const std::function<void(cArray&)>& forme) {
        cArray t;
        t.Copie(source);
        forme(t);
        entier(t.NbLignes());
        entier(t.NbColonnes());
        entier(t.bEditable ? 1 : 0);
        for (std::int64_t j = 0; j <= t.NbColonnes(); ++j) {
            const auto k = static_cast<std::size_t>(j);
            w.writeString(t.FormatCol[k]);
            w.writeString(t.TitreCol[k]);
            entier(t.largCol[k]);
        }
        entier(t.quoi);
        entier(t.type);
        for (std::int64_t i = 1; i <= t.NbLignes(); ++i)
            for (std::int64_t j = 1; j <= t.NbColonnes(); ++j)
                w.writeDouble(t.Get(i, j));
    };
    const auto telle = [](cArray&) {};
    w.writeInt32(static_cast<std::int32_t>(code));
    w.writeInt32(v);
    for (std::int64_t x :
         {p->PrefAffNumNoeud, p->PrefAffNumElem, p->PrefAffFext, p->PrefAffReac, p->PrefAffResinit, p->PrefVerifData})
        entier(x);
    if (v >= 340)
        w.writeInt64(p->PrefAffContrainte);
    for (double x : {p->ampli, 0.0, 0.0, 0.0, 0.0, p->contrainte4, 0.0})
        w.writeDouble(x);
    for (std::int64_t x : {p->NDIM, p->NNTu, p->NNEL, p->NELTu, p->NDLN, p->NFEXTu})
        entier(x);
    if (v >= 200)
        entier(p->NFREPu);
    entier(p->NREACu);
    for (double x : {p->Young, p->section, p->Densite, p->fibreexty, p->fibreextz, p->trans, p->poisson,
                     static_cast<double>(p->Pesanteur), p->inertiex, p->inertiey, p->inertiez})
        w.writeDouble(x);
    table(*p->cCORGu, [&](cArray& t) {
        if (v < 330 && code == 41)
            t.AddColonne(3);
        if (v < 150 && cadre)
            t.SupColonne(t.NbColonnes());
    });
    table(*p->cCONECu, [&](cArray& t) {
        if (v < 250 && code == 23)
            t.AddColonne(6);
        if (v < 150)
            t.SupColonne(t.NbColonnes());
        if (v < 150 && cadre)
            t.SupColonne(t.NbColonnes());
    });
    table(*p->cFEXTu, telle);
    if (v >= 200)
        table(*p->cFREPu, telle);
    table(*p->cREACu, telle);
    if (v >= 150) {
        w.writeString(Module1::PrefUniteLg);
        w.writeString(Module1::PrefUniteF);
    }
    if (v >= 310) {
        table(*p->cCORP, telle);
        w.writeDouble(p->TailleMaille);
    }
    if (v >= 370)
        w.writeInt32(0);
    w.flush();
    return os.str();
}

// A new document of a type saved with one of its empty tables narrowed to
// the given number of columns.
std::string etroite(std::int64_t code, std::shared_ptr<cArray> ElemFin::*table, std::int64_t colonnes)
{
    auto p = ProblemFactory::Make(*ProblemTypes::ByCode(code));
    p->iElemFin();
    ((*p).*table)->iArray(0, colonnes);
    return octetsDe(*p);
}

struct Depart {
    const char* nom;
    std::function<std::string()> fichier;
    bool accepte; // the reader opens it
    bool perimetre; // the row goes to the perimeter (else the distributed loads)
};

class Fenetre1RelectureTest : public DocumentTest, public ::testing::WithParamInterface<Depart> {
protected:
    // A document window on the problem, as the shell shows an opened file.
    Fenetre1* fenetre(const std::shared_ptr<ElemFin>& p)
    {
        auto* w = new Fenetre1();
        w->setWindowTitle("depart.dat");
        w->itsContents = p;
        w->MajWin();
        w->SetTab(p->cCORGu);
        p->bModif = false;
        devant(w);
        return w;
    }
    QTemporaryDir dossier;
};

std::string lire(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

} // namespace

TEST_P(Fenetre1RelectureTest, OpenedFileTakesARowAndOpensAgainWithIt)
{
    const Depart& d = GetParam();
    const std::shared_ptr<ElemFin> p = lit(d.fichier());
    ASSERT_EQ(p != nullptr, d.accepte);
    if (!p)
        return;
    QPointer<Fenetre1> w = fenetre(p);
    const std::shared_ptr<cArray> ElemFin::*table = d.perimetre ? &ElemFin::cCORP : &ElemFin::cFREPu;
    const std::int64_t lignes = ((*p).*table)->NbLignes();

    // The user shows the table, adds a row and types into its first cell
    // (member 1 for a distributed load; x = 7 for a perimeter point).
    QTest::mouseClick(d.perimetre ? ctl(*w).ButEditPerimetre : ctl(*w).ButEditFrepart, Qt::LeftButton);
    ASSERT_EQ(w->BoundTable(), (*p).*table);
    choisit(*w, "SaisieAddLine");
    tape(*w, d.perimetre ? "7" : "1");
    ASSERT_EQ(((*p).*table)->NbLignes(), lignes + 1);

    const QString chemin = dossier.filePath("edite.dat");
    Fenetre1::SetSaveChooser([chemin](Fenetre1&, const QString&) { return chemin; });
    choisit(*w, "FileSaveAs");
    const std::string enregistre = lire(chemin);
    ASSERT_FALSE(enregistre.empty());
    EXPECT_TRUE(recorder().messages.empty());

    const std::shared_ptr<ElemFin> q = lit(enregistre);
    ASSERT_TRUE(q) << "the saved document is refused";
    const cArray& t = *((*q).*table);
    ASSERT_EQ(t.NbLignes(), lignes + 1);
    EXPECT_EQ(t.Get(lignes + 1, 1), d.perimetre ? 7.0 : 1.0);
    if (!d.perimetre) {
        EXPECT_EQ(q->NFREPu, lignes + 1);
    }
    // What is read back is saved again byte for byte.
    EXPECT_EQ(octetsDe(*q), enregistre);
    ferme(w);
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, Fenetre1RelectureTest,
    ::testing::Values(
        Depart{"plane_frame_190", [] { return ancien(22, 190); }, true, false},
        Depart{"space_frame_190", [] { return ancien(23, 190); }, true, false},
        Depart{"plane_frame_140", [] { return ancien(22, 140); }, true, false},
        Depart{"space_frame_140", [] { return ancien(23, 140); }, true, false},
        Depart{"plane_frame_new", [] { return ancien(22, 370); }, true, false},
        Depart{"plane_frame_empty_loads_of_3_columns", [] { return etroite(22, &ElemFin::cFREPu, 3); }, false, false},
        Depart{"space_frame_empty_loads_of_4_columns", [] { return etroite(23, &ElemFin::cFREPu, 4); }, false, false},
        Depart{"plane_stress_new", [] { return ancien(31, 370); }, true, true},
        Depart{"plane_stress_330", [] { return ancien(31, 330); }, true, true},
        Depart{"plane_stress_empty_perimeter_of_1_column", [] { return etroite(31, &ElemFin::cCORP, 1); }, false, true},
        Depart{"plate_empty_perimeter_of_1_column", [] { return etroite(41, &ElemFin::cCORP, 1); }, false, true}),
    [](const auto& info) { return std::string(info.param.nom); });

// Every example, new and computed, and every example in the form of the
// older data versions: what is read back is saved again byte for byte.
TEST(Relecture, EveryExampleReadBackIsSavedAgainByteForByte)
{
    reglages();
    for (const ProblemTypes::Type& type : ProblemTypes::All()) {
        SCOPED_TRACE(type.code);
        auto p = ProblemFactory::Make(type);
        p->iElemFin();
        // Files of today's form are written back exactly as they were read.
        const std::string neuf = octetsDe(*p);
        p->CalculSysteme();
        ASSERT_TRUE(p->bCalcul);
        for (const std::string& f : {neuf, octetsDe(*p)}) {
            const auto q = lit(f);
            ASSERT_TRUE(q);
            EXPECT_EQ(octetsDe(*q), f);
        }
        // Older forms are written in today's form, which then reads back to
        // the same bytes.
        for (int v : {140, 190, 240, 310, 320, 330, 360}) {
            SCOPED_TRACE(v);
            const auto q = lit(ancien(type.code, v));
            ASSERT_TRUE(q);
            const std::string enregistre = octetsDe(*q);
            const auto r = lit(enregistre);
            ASSERT_TRUE(r);
            EXPECT_EQ(octetsDe(*r), enregistre);
        }
    }
}
