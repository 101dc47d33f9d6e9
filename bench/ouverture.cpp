// File > Open of a large computed document: the plane-stress strip of 121 x
// 56 nodes of bench_enregistrement (13,440 equations, a file of about
// 1.45 GB), computed and saved once, then read five times as the program
// opens a document (a new problem of its class, then GetFrom on the file),
// in turns with a plain read of the same bytes (1 MiB blocks). Prints each
// time and the medians, with MB/s, and the share of the opening that builds
// the results of the file to check them (ResultatsFinis, timed again on the
// opened document).
//
//     bench_ouverture [folder]   (default /tmp; the file is removed)
#include "bench/BenchMaillage.h"
#include "data/BinaryReader.h"
#include "data/BinaryWriter.h"
#include "data/matrice.h"
#include "elements/ContPlane.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using benchmaillage::Clock;
using benchmaillage::since;

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    benchmaillage::reglagesParDefaut();
    const std::string dossier = argc > 1 ? argv[1] : "/tmp";
    const std::string chemin = dossier + "/quarnel-bench-ouverture.dat";

    auto p = std::make_shared<ContPlane>();
    p->iElemFin();
    benchmaillage::bande(*p, 0, 1200, 550, 120, 55);
    p->CalculSysteme();
    if (!p->bCalcul) {
        std::printf("NOT SOLVED\n");
        return 1;
    }
    {
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        BinaryWriter w(f);
        p->PutTo(w);
        w.flush();
    }
    std::ifstream sonde(chemin, std::ios::binary | std::ios::ate);
    const double mb = static_cast<double>(sonde.tellg()) / 1e6;
    std::printf("computed plane stress, %lld equations, file %.0f MB\n", static_cast<long long>(p->cUNO->NbLignes()),
                mb);
    p.reset();

    std::vector<double> ouvertures, lectures, resultats;
    std::vector<char> bloc(1 << 20);
    for (int tour = 0; tour < 5; ++tour) {
        auto t0 = Clock::now();
        {
            std::ifstream f(chemin, std::ios::binary);
            while (f.read(bloc.data(), static_cast<std::streamsize>(bloc.size())) || f.gcount() > 0) {}
        }
        lectures.push_back(since(t0));
        t0 = Clock::now();
        bool calcule = false;
        {
            auto q = std::make_shared<ContPlane>();
            q->iElemFin();
            std::ifstream f(chemin, std::ios::binary);
            BinaryReader r(f);
            q->GetFrom(r);
            ouvertures.push_back(since(t0));
            calcule = q->bCalcul;
            t0 = Clock::now();
            q->ResultatsFinis();
            resultats.push_back(since(t0));
        }
        std::printf("  open %.3f s (%.0f MB/s)%s, of which results %.3f s; plain read %.3f s\n", ouvertures.back(),
                    mb / ouvertures.back(), calcule ? "" : " NOT COMPUTED", resultats.back(), lectures.back());
    }
    std::remove(chemin.c_str());
    const double o = mediane(ouvertures), l = mediane(lectures), c = mediane(resultats);
    std::printf("medians: open %.3f s (%.0f MB/s), of which results %.3f s; plain read %.3f s (%.0f MB/s), "
                "open / read %.2f\n",
                o, mb / o, c, l, mb / l, o / l);
    return 0;
}
