// The window's File > Save of a large computed document: a document window
// (offscreen) holding a computed plane-stress strip of 121 x 56 nodes
// (13,440 equations, a file of about 1.45 GB), saved through the menu
// command over an existing file, in turns with a plain write of the same
// number of bytes to the same folder (like dd: 1 MiB blocks, no sync) and
// the same plain write made durable (fdatasync, as the save's commit does),
// twice, after an untimed plain write. Prints the times, MB/s and the peak
// memory each adds to the program (VmHWM reset before each step), the
// save's ratios to both plain writes, and the time the document's bytes
// take to make, written nowhere.
//
//     bench_enregistrement [folder]   (default /tmp; the files are removed)
#include "bench/BenchMaillage.h"
#include "data/BinaryWriter.h"
#include "elements/ContPlane.h"
#include "ui/document/Fenetre1.h"
#include "ui/services/Menu.h"
#include "ui/services/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMB(const std::string& field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;
    return 0;
}

// Peak memory from now on: the kernel's high-water mark goes back to the
// resident size.
double debutPic()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusMB("VmRSS");
}

double picAjoute(double debut) { return statusMB("VmHWM") - debut; }

struct Mesure {
    double secondes = 0;
    double picMB = 0;
    bool ok = false;
};

// Counts the bytes given to it and keeps none.
class Compteur : public std::streambuf {
public:
    long long octets() const { return total_ + (pptr() - pbase()); }

protected:
    int_type overflow(int_type ch) override
    {
        total_ += pptr() - pbase();
        setp(bloc_, bloc_ + sizeof bloc_);
        return traits_type::eq_int_type(ch, traits_type::eof()) ? traits_type::not_eof(ch)
                                                                : sputc(static_cast<char>(ch));
    }

private:
    char bloc_[1 << 16];
    long long total_ = 0;
};

// Writes bytes bytes to path in 1 MiB blocks, as dd does; durable: then
// fdatasync.
Mesure ecritureSimple(const std::string& path, long long bytes, bool durable)
{
    std::vector<char> bloc(1 << 20, '\x5a');
    const double debut = debutPic();
    const auto t0 = Clock::now();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    long long reste = bytes;
    while (fd >= 0 && reste > 0) {
        const auto n = static_cast<std::size_t>(std::min<long long>(reste, static_cast<long long>(bloc.size())));
        const ssize_t w = ::write(fd, bloc.data(), n);
        if (w <= 0)
            break;
        reste -= w;
    }
    bool ok = fd >= 0 && reste == 0;
    if (fd >= 0) {
        if (durable)
            ok = ::fdatasync(fd) == 0 && ok;
        ok = ::close(fd) == 0 && ok;
    }
    return {since(t0), picAjoute(debut), ok};
}

void ligne(const char* nom, const Mesure& m, double mb)
{
    std::printf("%-36s %7.2f s  %7.0f MB/s  peak +%6.1f MB  %s\n", nom, m.secondes, mb / m.secondes, m.picMB,
                m.ok ? "" : "FAILED");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QtPlatform desktop;
    platform::install(&desktop);
    benchmaillage::reglagesParDefaut();
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    const QString document = QDir(dossier).filePath("quarnel-bench-enregistrement.dat");
    const std::string simple = QDir(dossier).filePath("quarnel-bench-ecriture-simple.bin").toStdString();

    // The computed document, in a window made as File > Open makes one.
    auto p = std::make_shared<ContPlane>();
    p->iElemFin();
    benchmaillage::bande(*p, 0, 1200, 550, 120, 55);
    auto t0 = Clock::now();
    p->CalculSysteme();
    std::printf("computed plane stress: %lld equations in %.2f s, %s\n", static_cast<long long>(p->cUNO->NbLignes()),
                since(t0), p->bCalcul ? "solved" : "NOT SOLVED");
    if (!p->bCalcul)
        return 1;
    auto* w = new Fenetre1();
    w->setWindowTitle(QFileInfo(document).fileName());
    w->itsContents = p;
    w->myFile = document;
    w->MajWin();
    w->SetTab(p->cCORGu);
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();

    // The document's bytes, made and counted only.
    Compteur compteur;
    std::ostream nulle(&compteur);
    t0 = Clock::now();
    {
        BinaryWriter writer(nulle);
        p->PutTo(writer);
        writer.flush();
    }
    const double tFaits = since(t0);
    const long long octets = compteur.octets();
    const double mb = static_cast<double>(octets) / 1e6;
    std::printf("document file: %.0f MB in %s; its bytes made, written nowhere: %.2f s (%.0f MB/s)\n", mb,
                qPrintable(dossier), tFaits, mb / tFaits);

    // The first large write of a run is slow while the system makes room
    // for it: an untimed one first.
    ecritureSimple(simple, octets, false);
    std::remove(simple.c_str());

    double tSimple = 0, tDurable = 0, tSave = 0;
    bool ok = true;
    for (int tour = 1; tour <= 2; ++tour) {
        ::sync();
        const Mesure a = ecritureSimple(simple, octets, false);
        std::remove(simple.c_str());
        ::sync();
        const Mesure b = ecritureSimple(simple, octets, true);
        std::remove(simple.c_str());
        ::sync();
        // File > Save over an existing file.
        std::ofstream(document.toStdString()) << "old";
        p->bModif = true;
        const double debut = debutPic();
        t0 = Clock::now();
        Menu::Shared().Choose("FileSave");
        Mesure s{since(t0), picAjoute(debut), false};
        s.ok = !p->bModif && QFileInfo(document).size() == octets;
        QFile::remove(document);
        ligne(("plain write (" + std::to_string(tour) + ")").c_str(), a, mb);
        ligne(("plain write + fdatasync (" + std::to_string(tour) + ")").c_str(), b, mb);
        ligne(("window File > Save (" + std::to_string(tour) + ")").c_str(), s, mb);
        tSimple += a.secondes;
        tDurable += b.secondes;
        tSave += s.secondes;
        ok = ok && a.ok && b.ok && s.ok;
    }
    std::printf("save / plain write: %.2f   save / plain write + fdatasync: %.2f   (aim: under 2, peak added under "
                "200 MB)\n",
                tSave / tSimple, tSave / tDurable);

    p->bModif = false;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::install(nullptr);
    return ok ? 0 : 1;
}
