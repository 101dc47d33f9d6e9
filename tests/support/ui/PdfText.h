// The text of a PDF file the program printed, read back with pdftotext
// (poppler-utils): one entry per page, laid out as printed (-layout), with
// the "fi" and "fl" ligatures some fonts make written as two letters.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace testsupport {

// The pages of the PDF file at path; empty when it cannot be read.
std::vector<std::string> pdfPages(const QString& path);

} // namespace testsupport
