// Saving and closing the document window: Save and Save As write the data
// file (read back by the problem's own reader), a failed write keeps the old
// file and the document modified, and the close prompt's three answers.
#include "tests/ui/DocumentTestSupport.h"
#include "elements/ProblemFactory.h"

#include "data/BinaryReader.h"
#include "ui/grid/SaveChanges.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>
#include <sstream>

using namespace doctest;

namespace {

class Fenetre1FichierTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        ASSERT_TRUE(dossier.isValid());
        w = nouveau(12);
        ASSERT_TRUE(w);
        p = w->itsContents;
    }
    void TearDown() override
    {
        ferme(w);
        DocumentTest::TearDown();
    }
    QString chemin(const QString& nom) const { return dossier.filePath(nom); }
    // The save dialog answers path (or cancels with "") and records what it
    // was offered.
    void dialogue(const QString& path)
    {
        Fenetre1::SetSaveChooser([this, path](Fenetre1&, const QString& propose) {
            proposes << propose;
            return path;
        });
    }
    static QByteArray contenu(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The problem read back from a data file, as File > Open reads it.
    static std::shared_ptr<ElemFin> relit(const QString& path)
    {
        const QByteArray octets = contenu(path);
        std::istringstream in(std::string(octets.constData(), static_cast<std::size_t>(octets.size())));
        BinaryReader reader(in);
        const std::int32_t code = reader.readInt32();
        auto q = ProblemFactory::Make(*ProblemTypes::ByCode(code));
        q->iElemFin();
        q->GetFrom(reader);
        return q;
    }
    // Closes the window answering the save prompt with button.
    bool fermeEnRepondant(QPushButton* (SaveChanges::*button)() const)
    {
        bool demande = false;
        QTimer::singleShot(0, [&] {
            demande = SaveChanges::instance().isVisible();
            (SaveChanges::instance().*button)()->click();
        });
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return demande;
    }

    QTemporaryDir dossier;
    QStringList proposes;
    QPointer<Fenetre1> w;
    std::shared_ptr<ElemFin> p;
};

} // namespace

TEST_F(Fenetre1FichierTest, SaveOfANewDocumentAsksForAFileAndWritesIt)
{
    clique(*w, 1, 2);
    tape(*w, "350");
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(p->bCalcul);
    ASSERT_TRUE(p->bModif);
    EXPECT_TRUE(actif("FileSave"));

    dialogue(chemin("treillis.dat"));
    choisit(*w, "FileSave");
    EXPECT_EQ(proposes, QStringList{"Untitled.dat"});
    EXPECT_FALSE(p->bModif);
    EXPECT_FALSE(actif("FileSave"));
    EXPECT_EQ(w->windowTitle(), "treillis.dat");
    EXPECT_EQ(w->myFile, QFileInfo(chemin("treillis.dat")).absoluteFilePath());
    EXPECT_TRUE(p->bCalcul); // saving keeps the results
    EXPECT_TRUE(recorder().messages.empty());

    // Read back: the edited value and the results.
    auto q = relit(chemin("treillis.dat"));
    EXPECT_EQ(q->TypePb, 12);
    EXPECT_EQ(q->NNTu, 3);
    EXPECT_DOUBLE_EQ(q->cCORGu->Get(2, 1), 350.0);
    EXPECT_TRUE(q->bCalcul);
    q->Deplacements();
    p->Deplacements();
    EXPECT_DOUBLE_EQ(q->cResult->Get(2, 2), p->cResult->Get(2, 2));

    // A later Save writes to the same file without asking.
    proposes.clear();
    QTest::mouseClick(ctl(*w).ButEditNoeuds, Qt::LeftButton);
    clique(*w, 2, 2);
    tape(*w, "210");
    choisit(*w, "FileSave");
    EXPECT_TRUE(proposes.isEmpty());
    EXPECT_FALSE(p->bModif);
    EXPECT_DOUBLE_EQ(relit(chemin("treillis.dat"))->cCORGu->Get(2, 2), 210.0);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"treillis.dat"});
}

TEST_F(Fenetre1FichierTest, SaveAsCancelledWritesNothingAndKeepsTheMark)
{
    clique(*w, 1, 1);
    tape(*w, "5");
    dialogue("");
    choisit(*w, "FileSaveAs");
    EXPECT_EQ(proposes, QStringList{"Untitled.dat"});
    EXPECT_EQ(w->windowTitle(), "Untitled"); // a cancelled Save As renames nothing
    EXPECT_TRUE(w->myFile.isEmpty());
    EXPECT_TRUE(p->bModif);
    // Titles ending in ".DAT" keep their ending; other endings get ".dat".
    w->setWindowTitle("PONT.DAT");
    choisit(*w, "FileSaveAs");
    EXPECT_EQ(proposes.last(), "PONT.DAT");
    w->setWindowTitle("pont.txt");
    choisit(*w, "FileSaveAs");
    EXPECT_EQ(proposes.last(), "pont.txt.dat");
}

TEST_F(Fenetre1FichierTest, AFailedWriteKeepsTheOldFileAndTheDocumentModified)
{
    dialogue(chemin("bon.dat"));
    choisit(*w, "FileSaveAs");
    const QByteArray avant = contenu(chemin("bon.dat"));
    ASSERT_FALSE(avant.isEmpty());

    clique(*w, 1, 2);
    tape(*w, "999");
    ASSERT_TRUE(p->bModif);
    // A folder that is a regular file: nothing can be written under it.
    {
        QFile f(chemin("fichier"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    recorder().clear();
    dialogue(chemin("fichier/autre.dat"));
    choisit(*w, "FileSaveAs");
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0], "The saving has not been realize");
    EXPECT_EQ(recorder().beeps, 1);
    EXPECT_TRUE(p->bModif);
    EXPECT_EQ(w->myFile, QFileInfo(chemin("bon.dat")).absoluteFilePath());
    EXPECT_EQ(w->windowTitle(), "bon.dat");
    EXPECT_EQ(contenu(chemin("bon.dat")), avant);

    // The same through Save, with the document's file made unwritable: the
    // file stays as it was.
    w->myFile = chemin("fichier/bon.dat");
    recorder().clear();
    choisit(*w, "FileSave");
    EXPECT_EQ(recorder().messages.size(), 1u);
    EXPECT_TRUE(p->bModif);

    // And the close prompt's Save that cannot write keeps the window open.
    bool demande = fermeEnRepondant(&SaveChanges::PushEnregistrer);
    EXPECT_TRUE(demande);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(p->bModif);
    EXPECT_EQ(contenu(chemin("bon.dat")), avant);
}

TEST_F(Fenetre1FichierTest, ClosingAnUnchangedDocumentAsksNothing)
{
    bool demande = false;
    QTimer::singleShot(0, [&] { demande = SaveChanges::instance().isVisible(); });
    w->setGeometry(30, 40, 760, 560);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(demande);
    EXPECT_FALSE(w);
    EXPECT_EQ(Module1::PrefWindowWidth, 760);
    EXPECT_EQ(Module1::PrefWindowHeight, 560);
}

TEST_F(Fenetre1FichierTest, CancelInTheClosePromptKeepsTheWindowOpen)
{
    clique(*w, 1, 1);
    tape(*w, "5");
    w->setGeometry(30, 40, 770, 570);
    EXPECT_TRUE(fermeEnRepondant(&SaveChanges::PushAnnuler));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(p->bModif);
    EXPECT_EQ(Module1::PrefWindowWidth, 770); // the placement was stored anyway
}

TEST_F(Fenetre1FichierTest, NoSaveClosesAndDiscardsTheChanges)
{
    dialogue(chemin("garde.dat"));
    choisit(*w, "FileSaveAs");
    const QByteArray avant = contenu(chemin("garde.dat"));
    clique(*w, 1, 1);
    tape(*w, "5");
    EXPECT_TRUE(fermeEnRepondant(&SaveChanges::PushNoSave));
    EXPECT_FALSE(w);
    EXPECT_EQ(contenu(chemin("garde.dat")), avant);
}

TEST_F(Fenetre1FichierTest, SaveInTheClosePromptWritesAndCloses)
{
    dialogue(chemin("ferme.dat"));
    choisit(*w, "FileSaveAs");
    clique(*w, 2, 3);
    tape(*w, "123");
    proposes.clear();
    EXPECT_TRUE(fermeEnRepondant(&SaveChanges::PushEnregistrer));
    EXPECT_FALSE(w);
    EXPECT_TRUE(proposes.isEmpty()); // the document had its file
    EXPECT_DOUBLE_EQ(relit(chemin("ferme.dat"))->cCORGu->Get(3, 2), 123.0);
}

TEST_F(Fenetre1FichierTest, SaveInTheClosePromptOfANewDocumentAsksForAFile)
{
    clique(*w, 2, 3);
    tape(*w, "321");
    // The file dialog cancelled: the window stays, still modified.
    dialogue("");
    EXPECT_TRUE(fermeEnRepondant(&SaveChanges::PushEnregistrer));
    ASSERT_TRUE(w);
    EXPECT_TRUE(p->bModif);
    // Chosen: written, closed.
    dialogue(chemin("nouveau.dat"));
    EXPECT_TRUE(fermeEnRepondant(&SaveChanges::PushEnregistrer));
    EXPECT_FALSE(w);
    EXPECT_DOUBLE_EQ(relit(chemin("nouveau.dat"))->cCORGu->Get(3, 2), 321.0);
}

TEST_F(Fenetre1FichierTest, WindowsTiedToTheDocumentCloseWithItAndNoOtherDoes)
{
    QPointer<QWidget> vue = new QWidget();
    vue->setAttribute(Qt::WA_DeleteOnClose);
    vue->show();
    QPointer<QWidget> dejaFermee = new QWidget();
    dejaFermee->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> autreDocument = new QWidget();
    autreDocument->show();
    const auto autreProbleme = ProblemFactory::Make(*ProblemTypes::ByCode(12));
    const ElemFin* autre = autreProbleme.get();
    FenetresAnnexes::Rattacher(p.get(), vue);
    FenetresAnnexes::Rattacher(p.get(), dejaFermee);
    FenetresAnnexes::Rattacher(autre, autreDocument);
    delete dejaFermee.data();
    EXPECT_EQ(FenetresAnnexes::NombreFenetresDe(p.get()), 1);

    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w);
    EXPECT_FALSE(vue);
    ASSERT_TRUE(autreDocument);
    EXPECT_TRUE(autreDocument->isVisible());
    EXPECT_EQ(FenetresAnnexes::NombreFenetresDe(autre), 1);
    delete autreDocument.data();
    EXPECT_EQ(FenetresAnnexes::NombreFenetresDe(autre), 0);
}
