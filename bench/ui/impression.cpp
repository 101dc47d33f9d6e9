// Printing a large table: 20,000 rows of 6 columns, 91 units wide in the
// pattern of 8 digits and 3 decimals, printed through the document window's
// printing routines, once with numbers that fit their cells (1234.567) and
// once with numbers that are all too wide for them (1234567890123456.7,
// shown in exponential form). Each is printed on a context that measures in
// the printer's font and draws nothing, and into a PDF file. Prints the best
// of three runs of each and the ratio of too wide to fitting.
//
//     bench_impression [rows] [folder] [fitting|wide]
//
// Default 20000 rows in /tmp (the PDF file is removed). With fitting or
// wide, only that table is printed, once into a PDF file and nothing
// reported: for timing the whole process.
#include "data/cArray.h"
#include "ui/document/ContexteImpressionQt.h"
#include "ui/document/Fenetre1.h"
#include "ui/document/ImpressionDocument.h"
#include "ui/services/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// The printer's measures, and nothing drawn.
class MesureSeule : public ContexteImpressionQt {
public:
    using ContexteImpressionQt::ContexteImpressionQt;
    void DrawString(const std::string&, double, double) override {}
    void DrawLine(double, double, double, double) override {}
    void DrawRect(double, double, double, double) override {}
    void PenWidth(double) override {}
    void Clip(double, double, double, double) override {}
    void ResetClip() override {}
    void NextPage() override {}
};

std::shared_ptr<cArray> tableau(std::int64_t lignes, double valeur)
{
    auto t = std::make_shared<cArray>();
    t->iArray(lignes, 6);
    t->TitreCol[0] = "Nodes";
    t->largCol[0] = 80;
    for (std::size_t j = 1; j <= 6; ++j) {
        t->TitreCol[j] = "c" + std::to_string(j);
        t->largCol[j] = 91;
        t->FormatCol[j] = "12-######0.000";
    }
    for (std::int64_t i = 1; i <= lignes; ++i)
        for (std::int64_t j = 1; j <= 6; ++j)
            t->Put(i, j, valeur * (1 + 1e-6 * static_cast<double>(i + j)));
    return t;
}

// Best of three printouts of table on a new context each time.
template <class Contexte>
double imprime(Fenetre1& w, const cArray& table, const QString& pdf)
{
    double meilleur = 1e30;
    for (int tour = 0; tour < 3; ++tour) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        const auto t0 = Clock::now();
        {
            Contexte g(printer);
            std::int64_t page = 1, ligne = 1;
            ImpressionDocument impression(w);
            impression.PrintEntetePage(g, page, ligne);
            impression.PrintArray(g, table, page, ligne);
        }
        meilleur = std::min(meilleur, since(t0));
        QFile::remove(pdf);
    }
    return meilleur;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QtPlatform desktop;
    platform::install(&desktop);
    const std::int64_t lignes = argc > 1 ? std::max(1LL, std::atoll(argv[1])) : 20000;
    const QString dossier = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/tmp");
    const QString pdf = QDir(dossier).filePath("quarnel-bench-impression.pdf");

    auto* w = new Fenetre1();
    w->setWindowTitle(QStringLiteral("bench"));
    const std::string seul = argc > 3 ? argv[3] : "";
    if (seul == "fitting" || seul == "wide") {
        const auto t = tableau(lignes, seul == "fitting" ? 1234.567 : 1234567890123456.7);
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            ContexteImpressionQt g(printer);
            std::int64_t page = 1, ligne = 1;
            ImpressionDocument impression(*w);
            impression.PrintEntetePage(g, page, ligne);
            impression.PrintArray(g, *t, page, ligne);
        }
        QFile::remove(pdf);
        delete w;
        platform::install(nullptr);
        return 0;
    }
    const auto ajuste = tableau(lignes, 1234.567);
    const auto large = tableau(lignes, 1234567890123456.7);

    std::printf("%lld rows x 6 columns (%lld cells)\n", static_cast<long long>(lignes),
                static_cast<long long>(6 * lignes));
    const double mAjuste = imprime<MesureSeule>(*w, *ajuste, pdf);
    const double mLarge = imprime<MesureSeule>(*w, *large, pdf);
    std::printf("measured, nothing drawn: fitting %.3f s, too wide %.3f s, ratio %.2f\n", mAjuste, mLarge,
                mLarge / mAjuste);
    const double pAjuste = imprime<ContexteImpressionQt>(*w, *ajuste, pdf);
    const double pLarge = imprime<ContexteImpressionQt>(*w, *large, pdf);
    std::printf("into a PDF file:         fitting %.3f s, too wide %.3f s, ratio %.2f\n", pAjuste, pLarge,
                pLarge / pAjuste);

    delete w;
    platform::install(nullptr);
    return 0;
}
