/*
 * Fills Module1::materialCaract with the material table, taken from the first material.csv found
 * in the search folders or else from sixteen built-in materials. The table holds text only. Row 0
 * holds the material count in its first cell, and rows 1 to n each hold a French name, an English
 * name and four number fields. Read splits the file into lines with textLines, cuts each line into
 * semicolon fields with field, and checks the four numbers with numberField, which puts "0" in
 * place of any rejected value. SetSearchFolders replaces the default folders, the application's
 * folder then the preferences folder, and an empty list brings the defaults back.
 */
#include "ui/services/MaterialLibrary.h"

#include "ui/services/PrefsFile.h"
#include "common/Module1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

QStringList& foldersOverride()
{
    // This is a function-local static, built on the first call; while it is empty the default
    // folders are used.
    static QStringList folders;
    return folders;
}

struct Builtin {
    const char* cells[6];
};

// French name, English name, E, G, Poisson's ratio, density.
const Builtin kBuiltin[16] = {
    {{"Acier XC10", "Steel C10xx", "216000", "86400", "0.29", "7.80"}},
    {{"Acier C45", "Steel C1045", "200000", "80000", "0.24", "7.80"}},
    {{"Acier 35NCD4", "Steel 35NCD4", "200000", "80000", "0.24", "7.80"}},
    {{"Fonte grise courante", "Cast Iron (current gray)", "90000", "36000", "0.29", "7.20"}},
    {{"Alliage AU 4 G", "Alloy AU 4 G", "72000", "28800", "0.32", "2.80"}},
    {{"Alliage AU 2 GN", "Alloy AU 2 GN", "75000", "30000", "0.34", "2.80"}},
    {{"Laiton Cu Zn 5", "Brass CU Zn 5", "125000", "50000", "0.38", "8.30"}},
    {{"Laiton Cu Zn 40", "Brass Cu Zn 40", "105000", "42000", "0.34", "8.30"}},
    {{"Bronze au beryllium", "Bronzes (with Beryllium)", "130000", "52000", "0.34", "8.25"}},
    {{"Beryllium", "Beryllium", "300000", "120000", "0.05", "1.85"}},
    {{"B\u00e9ton", "Concrete", "27000", "11250", "0.20", "2.20"}},
    {{"Granit", "Granite", "60000", "23600", "0.27", "2.7012"}},
    {{"Bois Ch\u00eane", "Wood Oak", "10000", "500", "0.4", "0.80"}},
    {{"Bois pin Sylvestre", "Wood resinous", "17000", "1000", "0.45", "0.60"}},
    {{"Plexiglas", "Plexiglass", "2900", "1160", "0.40", "1.80"}},
    {{"Verre", "Glass", "60000", "24000", "0.20", "2.50"}},
};

// The file's text as UTF-8 lines (without their line ends).
std::vector<std::string> textLines(QByteArray bytes)
{
    // A UTF-8 byte order mark is dropped before decoding.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    // Bytes that are not valid UTF-8 are read as Latin-1 instead, where every byte maps to one
    // character.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    std::string all = text.toStdString();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = all.size();
        lines.push_back(all.substr(start, end - start));
        // CR, LF and CR LF each end one line: "a\r\nb\n\nc" gives "a", "b", "", "c". A final line
        // end adds no empty line.
        if (end < all.size() && all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

// Field k (1-based) of a line: the text between the (k-1)-th and k-th ";",
// or up to the end; "" when the line has fewer fields.
std::string field(const std::string& line, int k)
{
    std::size_t start = 0;
    for (int i = 1; i < k; ++i) {
        // Example: "x;y;z" gives "y" for k = 2, and "x;y" gives "" for k = 3 because the second
        // separator is missing.
        std::size_t sep = line.find(';', start);
        if (sep == std::string::npos)
            return {};
        start = sep + 1;
    }
    std::size_t end = line.find(';', start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A number field in the library's form, or "0" when it is not a number or
// not an acceptable value for its column (3 E, 4 G, 5 Poisson, 6 density).
std::string numberField(std::string text, int k)
{
    if (!Module1::CheckFloat(text))
        return "0";
    // Decimal commas become dots and a leading plus sign is dropped, since from_chars accepts
    // neither.
    std::replace(text.begin(), text.end(), ',', '.');
    if (!text.empty() && text.front() == '+')
        text.erase(0, 1);
    double value = 0;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), last, value, std::chars_format::general);
    // The whole text must parse as a single finite number; any trailing characters give "0".
    if (text.empty() || ec != std::errc() || ptr != last || !std::isfinite(value))
        return "0";
    // E and G must be positive and Poisson's ratio below 0.5, while density is kept as it stands.
    // The normalised text is stored, not the parsed value: "+0,3" in column 5 gives "0.3".
    if ((k == 3 || k == 4) && value <= 0)
        return "0";
    if (k == 5 && value >= 0.5)
        return "0";
    return text;
}

} // namespace

QStringList MaterialLibrary::SearchFolders()
{
    if (!foldersOverride().isEmpty())
        return foldersOverride();
    return {QCoreApplication::applicationDirPath(), PrefsFile::Folder()};
}

void MaterialLibrary::SetSearchFolders(const QStringList& folders) { foldersOverride() = folders; }

QString MaterialLibrary::FindFile()
{
    // The first folder that holds a regular file named material.csv wins, and empty entries are
    // skipped.
    for (const QString& folder : SearchFolders()) {
        if (folder.isEmpty())
            continue;
        QString path = QDir(folder).filePath("material.csv");
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

std::int64_t MaterialLibrary::Read(const QString& path)
{
    // A missing or unreadable file leaves the table as it was and returns 0.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // At most kMostBytes bytes are read, and anything beyond them is ignored.
    const std::vector<std::string> lines = textLines(file.read(kMostBytes));
    file.close();

    std::int64_t n = 0;
    // The materials are the leading lines with a non-empty name, up to kMostMaterials. The first
    // line with an empty first field ends the list, and every line after it is ignored.
    while (n < static_cast<std::int64_t>(lines.size()) && n < kMostMaterials && !field(lines[n], 1).empty())
        ++n;

    auto& table = Module1::materialCaract;
    // The table is rebuilt with n + 1 rows of six cells, so a file without materials leaves only
    // row 0, holding "0".
    table.assign(static_cast<std::size_t>(n + 1), std::vector<std::string>(6));
    for (std::int64_t j = 1; j <= n; ++j) {
        const std::string& line = lines[static_cast<std::size_t>(j - 1)];
        auto& row = table[static_cast<std::size_t>(j)];
        row[0] = field(line, 1);
        row[1] = field(line, 2);
        for (int k = 3; k <= 6; ++k)
            row[static_cast<std::size_t>(k - 1)] = numberField(field(line, k), k);
    }
    table[0][0] = std::to_string(n);
    return n;
}

void MaterialLibrary::LoadBuiltin()
{
    auto& table = Module1::materialCaract;
    // There is one row for the count plus one row for each built-in material.
    table.assign(17, std::vector<std::string>(6));
    table[0][0] = "16";
    for (std::size_t r = 0; r < 16; ++r)
        for (std::size_t c = 0; c < 6; ++c)
            table[r + 1][c] = kBuiltin[r].cells[c];
}
