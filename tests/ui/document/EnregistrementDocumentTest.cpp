// Saving a computed document from the window: the file holds exactly the
// bytes the problem's own writer gives; a file that refuses the bytes part
// of the way through keeps the previous file, shows the message once and
// leaves no temporary file; the save holds no copy of the document in
// memory. And the stream buffer under it, on a device that fails on demand.
#include "tests/ui/DocumentTestSupport.h"
#include "tests/support/core/OctetsDocument.h"
#include "data/BinaryStreamError.h"
#include "data/BinaryWriter.h"
#include "ui/document/TamponFichier.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

using namespace doctest;

namespace {

// A device that keeps what it is given, takes at most limite bytes in all
// (the write that would go past it writes what fits and reports the short
// count), and counts the writes asked of it.
class Appareil : public QIODevice {
public:
    explicit Appareil(qint64 limite = -1) : limite_(limite) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    QByteArray recu;
    int appels = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 n) override
    {
        ++appels;
        const qint64 pris = limite_ < 0 ? n : std::min(n, limite_ - recu.size());
        if (pris <= 0)
            return -1;
        recu.append(data, pris);
        return pris;
    }

private:
    qint64 limite_;
};

std::string octetsDe(ElemFin& p) { return testsupport::octetsDocument(p); }

QByteArray contenu(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), -1 when missing.
long statusKB(const char* field)
{
    std::ifstream in("/proc/self/status");
    const std::string prefixe = std::string(field) + ":";
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(prefixe, 0) == 0)
            return std::strtol(line.c_str() + prefixe.size(), nullptr, 10);
    return -1;
}

class EnregistrementDocumentTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        ASSERT_TRUE(dossier.isValid());
        w = nouveau(31); // plane stress
        ASSERT_TRUE(w);
        p = w->itsContents;
    }
    void TearDown() override
    {
        ferme(w);
        DocumentTest::TearDown();
    }
    // The problem becomes a strip of nx x ny cells of two triangles, its
    // edge x = 0 held and its far edge loaded, computed with the Compute
    // button: 2 nx (ny + 1) equations, and a file of about 8 NEQ^2 bytes.
    void bandeCalculee(int nx, int ny)
    {
        auto id = [nx](int i, int j) { return 1.0 + i + (nx + 1) * j; };
        p->NNTu = static_cast<std::int64_t>(nx + 1) * (ny + 1);
        p->cCORGu->iArray(p->NNTu, 2);
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i) {
                p->cCORGu->Put(static_cast<std::int64_t>(id(i, j)), 1, 10.0 * i);
                p->cCORGu->Put(static_cast<std::int64_t>(id(i, j)), 2, 10.0 * j);
            }
        p->NELTu = 2 * static_cast<std::int64_t>(nx) * ny;
        p->cCONECu->iArray(p->NELTu, 3);
        std::int64_t e = 0;
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const double a = id(i, j), b = id(i + 1, j), c = id(i + 1, j + 1), d = id(i, j + 1);
                for (const auto& t : {std::array{a, b, c}, std::array{a, c, d}}) {
                    ++e;
                    for (int k = 0; k < 3; ++k)
                        p->cCONECu->Put(e, k + 1, t[static_cast<std::size_t>(k)]);
                }
            }
        p->NREACu = ny + 1;
        p->cREACu->iArray(p->NREACu, 3);
        p->NFEXTu = ny + 1;
        p->cFEXTu->iArray(p->NFEXTu, 3);
        for (int j = 0; j <= ny; ++j) {
            p->cREACu->Put(j + 1, 1, id(0, j));
            p->cREACu->Put(j + 1, 2, 1);
            p->cREACu->Put(j + 1, 3, 1);
            p->cFEXTu->Put(j + 1, 1, id(nx, j));
            p->cFEXTu->Put(j + 1, 3, -100);
        }
        p->NFREPu = 0;
        p->cFREPu->iArray(0, p->cFREPu->NbColonnes());
        w->MajWin();
        QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
        ASSERT_TRUE(p->bCalcul);
        ASSERT_EQ(p->cUNO->NbLignes(), 2 * nx * (ny + 1));
    }
    // Save As to path (the dialog answers it).
    void enregistreSous(const QString& path)
    {
        Fenetre1::SetSaveChooser([path](Fenetre1&, const QString&) { return path; });
        choisit(*w, "FileSaveAs");
    }

    QTemporaryDir dossier;
    QPointer<Fenetre1> w;
    std::shared_ptr<ElemFin> p;
};

// Lowers the size a file of this process may reach (as a full disk would
// stop it) for its lifetime; the signal the kernel sends is ignored, so the
// write itself fails.
class LimiteFichier {
public:
    explicit LimiteFichier(rlim_t octets)
    {
        ancienSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &ancienne_);
        rlimit r = ancienne_;
        r.rlim_cur = octets;
        ok_ = setrlimit(RLIMIT_FSIZE, &r) == 0;
    }
    ~LimiteFichier()
    {
        setrlimit(RLIMIT_FSIZE, &ancienne_);
        std::signal(SIGXFSZ, ancienSignal_);
    }
    LimiteFichier(const LimiteFichier&) = delete;
    LimiteFichier& operator=(const LimiteFichier&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit ancienne_{};
    void (*ancienSignal_)(int) = nullptr;
    bool ok_ = false;
};

} // namespace

TEST_F(EnregistrementDocumentTest, TheSavedFileHoldsExactlyTheBytesOfTheProblemsWriter)
{
    // 540 equations: a file of 2.3 MB, more than two blocks of the buffer.
    bandeCalculee(27, 9);
    const std::string attendu = octetsDe(*p);
    ASSERT_GT(attendu.size(), 2u << 20);

    const QString chemin = dossier.filePath("bande.dat");
    enregistreSous(chemin);
    EXPECT_TRUE(recorder().messages.empty());
    EXPECT_FALSE(p->bModif);
    const QByteArray ecrit = contenu(chemin);
    ASSERT_EQ(static_cast<std::size_t>(ecrit.size()), attendu.size());
    EXPECT_TRUE(std::string(ecrit.constData(), static_cast<std::size_t>(ecrit.size())) == attendu);

    // Save over it: the same bytes again, and nothing else in the folder.
    p->bModif = true;
    choisit(*w, "FileSave");
    EXPECT_FALSE(p->bModif);
    EXPECT_EQ(contenu(chemin), ecrit);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"bande.dat"});
}

TEST_F(EnregistrementDocumentTest, AFileThatStopsTakingBytesPartWayKeepsThePreviousFile)
{
    const QString chemin = dossier.filePath("bande.dat");
    enregistreSous(chemin); // the example, a small file
    const QByteArray avant = contenu(chemin);
    ASSERT_FALSE(avant.isEmpty());
    bandeCalculee(27, 9); // 2.3 MB now

    for (const char* commande : {"FileSave", "FileSaveAs"}) {
        SCOPED_TRACE(commande);
        recorder().clear();
        p->bModif = true;
        {
            // The file refuses its bytes after 1.5 MB: the first block went
            // in, the second goes in part of the way.
            LimiteFichier limite(1536 * 1024);
            ASSERT_TRUE(limite.ok());
            if (std::string(commande) == "FileSaveAs")
                enregistreSous(chemin);
            else
                choisit(*w, commande);
        }
        ASSERT_EQ(recorder().messages.size(), 1u);
        EXPECT_EQ(recorder().messages[0], "The saving has not been realize");
        EXPECT_EQ(recorder().beeps, 1);
        EXPECT_TRUE(p->bModif);
        EXPECT_EQ(w->myFile, QFileInfo(chemin).absoluteFilePath());
        EXPECT_EQ(w->windowTitle(), "bande.dat");
        EXPECT_EQ(contenu(chemin), avant);
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"bande.dat"});
    }

    // Once the file takes its bytes again, the same Save writes it whole.
    recorder().clear();
    choisit(*w, "FileSave");
    EXPECT_TRUE(recorder().messages.empty());
    EXPECT_FALSE(p->bModif);
    EXPECT_EQ(static_cast<std::size_t>(contenu(chemin).size()), octetsDe(*p).size());
}

TEST_F(EnregistrementDocumentTest, TheSaveHoldsNoCopyOfTheDocumentInMemory)
{
    // 2,640 equations: a file of 56 MB.
    bandeCalculee(120, 10);
    const QString chemin = dossier.filePath("bande.dat");
    w->myFile = chemin;
    p->bModif = true;
    // The high-water mark of the resident memory goes back to the resident
    // size, so that it shows the save's own peak.
    if (!(std::ofstream("/proc/self/clear_refs") << "5") || statusKB("VmHWM") < 0)
        GTEST_SKIP() << "the peak memory cannot be reset here";
    const long avant = statusKB("VmRSS");
    choisit(*w, "FileSave");
    const long ajoute = statusKB("VmHWM") - avant;
    ASSERT_FALSE(p->bModif);
    const qint64 taille = QFileInfo(chemin).size();
    ASSERT_GT(taille, 50'000'000);
    // A buffer and a row of the matrix, not the 56 MB of the document.
    EXPECT_LT(ajoute * 1024, taille / 4) << "peak added: " << ajoute << " kB";
}

// The stream buffer over a device: any buffer size gives the device the
// very bytes written, in order, with the stream's position counting them.
TEST(TamponFichier, TheDeviceGetsTheBytesWrittenWhateverTheBufferSize)
{
    std::string octets;
    for (unsigned k = 0; k < 300'000; ++k)
        octets.push_back(static_cast<char>((k * 7919u) >> 3));
    for (std::size_t taille : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, std::size_t{1} << 20}) {
        SCOPED_TRACE(taille);
        Appareil appareil;
        {
            TamponFichier tampon(appareil, taille);
            std::ostream flux(&tampon);
            BinaryWriter writer(flux);
            writer.writeInt32(0x01020304);
            writer.writeString("abc");
            EXPECT_EQ(writer.position(), 8);
            std::size_t fait = 0;
            for (std::size_t morceau = 1; fait < octets.size(); morceau = morceau * 3 + 1) {
                const std::size_t n = std::min(morceau, octets.size() - fait);
                flux.write(octets.data() + fait, static_cast<std::streamsize>(n));
                fait += n;
            }
            writer.flush();
            EXPECT_FALSE(tampon.Echec());
            EXPECT_EQ(writer.position(), static_cast<std::int64_t>(8 + octets.size()));
        }
        ASSERT_EQ(appareil.recu.size(), static_cast<qsizetype>(8 + octets.size()));
        EXPECT_EQ(appareil.recu.left(8), QByteArray("\x01\x02\x03\x04\x03"
                                                    "abc",
                                                    8));
        EXPECT_TRUE(appareil.recu.mid(8).toStdString() == octets);
        if (taille == std::size_t{1} << 20) {
            EXPECT_EQ(appareil.appels, 1); // a whole buffer at a time
        }
    }
}

// A device that stops taking bytes part of the way: the writer throws, the
// buffer reports it, and the device is asked nothing more.
TEST(TamponFichier, ADeviceThatFailsPartWayEndsTheWriting)
{
    struct Cas {
        qint64 limite;
        bool audebut; // fails on the first block
    };
    for (const Cas& c : {Cas{0, true}, Cas{100, true}, Cas{5000, false}}) {
        SCOPED_TRACE(c.limite);
        Appareil appareil(c.limite);
        TamponFichier tampon(appareil, 4096);
        std::ostream flux(&tampon);
        BinaryWriter writer(flux);
        const std::vector<double> valeurs(10'000, 1.5);
        EXPECT_THROW(
            {
                writer.writeDoubles(valeurs.data(), valeurs.size());
                writer.flush();
            },
            BinaryStreamError);
        EXPECT_TRUE(tampon.Echec());
        EXPECT_EQ(appareil.recu.size(), c.limite);
        const int appels = appareil.appels;
        EXPECT_EQ(appels, c.audebut ? 1 : 2);
        flux.clear();
        flux.write("x", 1);
        flux.flush();
        EXPECT_FALSE(flux.good());
        EXPECT_EQ(appareil.appels, appels);
    }
}
