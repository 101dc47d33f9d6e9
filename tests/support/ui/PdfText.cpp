/*
 * Runs pdftotext with a one-minute limit and reads its output as UTF-8. Any failure gives an empty
 * list. The fi and fl ligature characters are written as two letters, and the text is split into
 * pages at form feeds.
 */
#include "tests/support/ui/PdfText.h"

#include <QProcess>

namespace testsupport {

std::vector<std::string> pdfPages(const QString& path)
{
    // pdftotext ends every page with a form feed.
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    text.replace(QChar(0xFB02), "fl").replace(QChar(0xFB01), "fi");
    QStringList pages = text.split(QChar('\f'));
    // The form feed after the last page leaves an empty final piece, and dropping it keeps exactly
    // one entry per page.
    if (!pages.isEmpty() && pages.back().isEmpty())
        pages.removeLast();
    std::vector<std::string> result;
    for (const QString& page : pages)
        result.push_back(page.toStdString());
    return result;
}

} // namespace testsupport
