// The window's File > Save of a large computed document: a document window
// (offscreen) holding a computed plane-stress strip of 121 x 56 nodes
// (13,440 equations, a file of about 1.45 GB), saved through the menu
// command, next to a plain write of the same number of bytes to the same
// folder in the same run (like dd: 1 MiB blocks, no sync), before and after
// it. Prints the times, MB/s, the save's ratio to the plain write and the
// peak memory each adds to the program (VmHWM reset before each step).
//
//     bench_enregistrement [folder]   (default /tmp; the files are removed)
#include "bench/BenchMaillage.h"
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
};

// Writes bytes bytes to path in 1 MiB blocks, as dd does.
Mesure ecritureSimple(const std::string& path, long long bytes)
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
    if (fd >= 0)
        ::close(fd);
    Mesure m{since(t0), picAjoute(debut)};
    if (reste != 0)
        std::printf("plain write FAILED (%lld bytes left)\n", reste);
    return m;
}

long long taille(const QString& path) { return QFileInfo(path).size(); }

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
    ::sync();

    // A save to a file that already exists, as a second File > Save does.
    std::ofstream(document.toStdString()) << "old";

    // Save and plain write in turns, twice: each plain write writes as many
    // bytes as the save before it.
    p->bModif = true;
    double debut = debutPic();
    t0 = Clock::now();
    Menu::Shared().Choose("FileSave");
    const double tSave = since(t0);
    const double picSave = picAjoute(debut);
    const long long octets = taille(document);
    const bool ecrit = !p->bModif && octets > 1000;
    QFile::remove(document);
    ::sync();

    const Mesure apres = ecritureSimple(simple, octets);
    std::remove(simple.c_str());
    ::sync();

    // The save again, now after a plain write, then a last plain write.
    std::ofstream(document.toStdString()) << "old";
    p->bModif = true;
    debut = debutPic();
    t0 = Clock::now();
    Menu::Shared().Choose("FileSave");
    const double tSave2 = since(t0);
    const double picSave2 = picAjoute(debut);
    const bool ecrit2 = !p->bModif && taille(document) == octets;
    QFile::remove(document);
    ::sync();
    const Mesure apres2 = ecritureSimple(simple, octets);
    std::remove(simple.c_str());

    const double mb = static_cast<double>(octets) / 1e6;
    const double simpleMoy = (apres.secondes + apres2.secondes) / 2;
    std::printf("document file: %.0f MB in %s\n", mb, qPrintable(dossier));
    std::printf("%-34s %7.2f s  %7.0f MB/s  peak +%6.0f MB  %s\n", "window File > Save (1)", tSave, mb / tSave, picSave,
                ecrit ? "written" : "NOT WRITTEN");
    std::printf("%-34s %7.2f s  %7.0f MB/s  peak +%6.0f MB\n", "plain write (1)", apres.secondes, mb / apres.secondes,
                apres.picMB);
    std::printf("%-34s %7.2f s  %7.0f MB/s  peak +%6.0f MB  %s\n", "window File > Save (2)", tSave2, mb / tSave2,
                picSave2, ecrit2 ? "written" : "NOT WRITTEN");
    std::printf("%-34s %7.2f s  %7.0f MB/s  peak +%6.0f MB\n", "plain write (2)", apres2.secondes, mb / apres2.secondes,
                apres2.picMB);
    std::printf("save / plain write: %.2f  (aim under 2, peak added under 200 MB)\n", (tSave + tSave2) / 2 / simpleMoy);

    p->bModif = false;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::install(nullptr);
    return ecrit && ecrit2 ? 0 : 1;
}
