/*
 * Reads and writes the twelve-line preferences file behind the Module1 settings. Read splits at
 * most the first 64 KiB into lines with splitLines, turns each line into a number (toInteger) or a
 * unit name (toUnit), and falls back to defaults for zero, empty or out-of-range values. It then
 * passes both window placements through clampToScreen against the screen areas given by the
 * caller, usually CurrentScreens. Write emits the same twelve lines in the same order, so a file
 * it writes reads back line for line.
 */
#include "ui/services/PrefsFile.h"

#include "common/Module1.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Kept in a function-local static, so the text exists from the first call and SetFolder works
// before any other use.
QString& folderOverride()
{
    static QString folder;
    return folder;
}

// Only the start of the file matters: twelve short lines.
constexpr qint64 kMostRead = 64 * 1024;
// Counted in bytes, not characters, since toUnit checks the raw line.
constexpr int kLongestUnit = 32;

// The twelve lines of the file, as raw bytes ("" for a missing line).
std::array<QByteArray, 12> splitLines(const QByteArray& content)
{
    // Slots past the last line stay empty, and they later read as 0 or as an empty unit.
    std::array<QByteArray, 12> lines;
    std::size_t n = 0;
    qsizetype start = 0;
    const qsizetype size = content.size();
    while (n < lines.size() && start < size) {
        qsizetype end = start;
        while (end < size && content[end] != '\n' && content[end] != '\r')
            ++end;
        lines[n++] = content.mid(start, end - start);
        // A CR directly followed by LF counts as one break. A lone CR or LF is a break of its own,
        // so "\n\n" gives an empty line.
        if (end < size && content[end] == '\r' && end + 1 < size && content[end + 1] == '\n')
            ++end;
        // A trailing break leaves start at size, so it adds no extra line.
        start = end + 1;
    }
    return lines;
}

// A number line: the leading number, "." or "," as decimal mark, truncated
// toward zero. Empty, unreadable, infinite or absurdly large: 0.
std::int64_t toInteger(const QByteArray& line)
{
    std::string text = line.trimmed().toStdString();
    // A comma becomes a point, so "12,7" parses as 12.7 and truncates to 12. "-3.9" gives -3.
    std::replace(text.begin(), text.end(), ',', '.');
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a leading minus but not a plus, so the plus is skipped here.
    if (first != last && *first == '+')
        ++first;
    double value = 0;
    // Parsing stops at the first character that is not part of a number, so "12px" reads as 12.
    // "px" alone fails and gives 0.
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    (void)ptr;
    // Values such as 1e10 are at or above 2^31 and read as 0, as do NaN and infinity.
    if (ec != std::errc() || !std::isfinite(value) || std::fabs(value) >= 2147483648.0)
        return 0;
    return static_cast<std::int64_t>(std::trunc(value));
}

// A unit line, unchanged, when it is plain text; "" otherwise.
std::string toUnit(const QByteArray& line)
{
    // Anything over 32 bytes is rejected before it is decoded.
    if (line.size() > kLongestUnit)
        return {};
    for (char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return {};
    // With a stateless decoder, hasError after this single call reports any bad UTF-8 in the line.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(line);
    if (utf8.hasError())
        return {};
    return line.toStdString();
}

// Brings a window onto a screen: sizes within [kMinimumSize, available],
// the whole window inside the available area of the screen holding its
// top-left corner, or of the main screen when no screen holds it.
void clampToScreen(std::int64_t& left, std::int64_t& top, std::int64_t& height, std::int64_t& width,
                   const PrefsFile::Screens& screens)
{
    // The first screen that holds the top-left corner wins. When none holds it, the main screen is
    // used.
    QRect area = screens.main;
    for (const QRect& r : screens.all) {
        if (left >= r.left() && left <= r.right() && top >= r.top() && top <= r.bottom()) {
            area = r;
            break;
        }
    }
    // No main screen and no match gives an invalid area, and the values are left untouched.
    if (!area.isValid())
        return;
    // The minimum is capped by the area, so the clamp bounds stay ordered even on a screen smaller
    // than 100 pixels.
    const std::int64_t minW = std::min<std::int64_t>(PrefsFile::kMinimumSize, area.width());
    const std::int64_t minH = std::min<std::int64_t>(PrefsFile::kMinimumSize, area.height());
    width = std::clamp<std::int64_t>(width, minW, area.width());
    height = std::clamp<std::int64_t>(height, minH, area.height());
    // The size is clamped first, so the upper bound is never below area.left(). Example: area 0,0
    // of 1920×1050 with left 1800 and width 418 gives left = 1920 − 418 = 1502.
    left = std::clamp<std::int64_t>(left, area.left(), area.left() + area.width() - width);
    top = std::clamp<std::int64_t>(top, area.top(), area.top() + area.height() - height);
}

// A unit name as its line: unchanged, except that a name holding a line
// break (a damaged document can bring one) is written as an empty line, so
// that the lines after it keep their places; it reads back as the default
// unit.
QByteArray unitLine(const std::string& unit)
{
    if (unit.find_first_of("\r\n") != std::string::npos)
        return {};
    return QByteArray::fromStdString(unit);
}

} // namespace

QString PrefsFile::FileName() { return QStringLiteral("Quarnel prefs"); }

QString PrefsFile::Folder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    // The location for the application's configuration, as reported by Qt.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

void PrefsFile::SetFolder(const QString& folder) { folderOverride() = folder; }

QString PrefsFile::Path() { return QDir(Folder()).filePath(FileName()); }

PrefsFile::Screens PrefsFile::CurrentScreens()
{
    Screens screens;
    // The primary screen also appears in screens.all.
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens.main = primary->availableGeometry();
    for (QScreen* s : QGuiApplication::screens())
        screens.all << s->availableGeometry();
    return screens;
}

void PrefsFile::Read(const QString& path, const Screens& screens)
{
    using namespace Module1;
    // Without a file, the defaults are set and still pass through clampToScreen below.
    if (!QFileInfo::exists(path)) {
        PrefWindowLeft = 20;
        PrefWindowTop = 50;
        PrefWindowHeight = 418;
        PrefWindowWidth = 418;
        PrefGraphiqueLeft = 80;
        PrefGraphiqueTop = 50;
        PrefGraphiqueHeight = 380;
        PrefGraphiqueWidth = 459;
        PrefUniteF = "N";
        PrefUniteLg = "mm";
        prefNbDigitEntier = 8;
        prefNbDigitDeci = 3;
    } else {
        // The digit counts are corrected before they are stored, since the
        // settings themselves only hold values in their range.
        std::int64_t digits = prefNbDigitEntier;
        // These start from the current settings, so if the file cannot be opened they only get the
        // corrections below.
        std::int64_t decimals = prefNbDigitDeci;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const auto line = splitLines(file.read(kMostRead));
            file.close();
            // With no valid main screen the limit is 0, so only negative edges reset.
            const std::int64_t availLeft = screens.main.isValid() ? screens.main.left() : 0;
            const std::int64_t availTop = screens.main.isValid() ? screens.main.top() : 0;
            PrefWindowLeft = toInteger(line[0]);
            // An edge set to 0 here then takes its default through orDefault, for example a left
            // of -40 becomes 20.
            if (PrefWindowLeft < availLeft)
                PrefWindowLeft = 0;
            PrefWindowTop = toInteger(line[1]);
            if (PrefWindowTop < availTop)
                PrefWindowTop = 0;
            PrefWindowHeight = toInteger(line[2]);
            PrefWindowWidth = toInteger(line[3]);
            PrefGraphiqueLeft = toInteger(line[4]);
            if (PrefGraphiqueLeft < availLeft)
                PrefGraphiqueLeft = 0;
            PrefGraphiqueTop = toInteger(line[5]);
            if (PrefGraphiqueTop < availTop)
                PrefGraphiqueTop = 0;
            PrefGraphiqueHeight = toInteger(line[6]);
            PrefGraphiqueWidth = toInteger(line[7]);
            PrefUniteF = toUnit(line[8]);
            PrefUniteLg = toUnit(line[9]);
            digits = toInteger(line[10]);
            decimals = toInteger(line[11]);
        }
        // A stored 0 cannot be told apart from an unreadable line, so both take the default.
        auto orDefault = [](std::int64_t& v, std::int64_t d) {
            if (v == 0)
                v = d;
        };
        orDefault(PrefWindowLeft, 20);
        orDefault(PrefWindowTop, 50);
        orDefault(PrefWindowHeight, 418);
        orDefault(PrefWindowWidth, 418);
        orDefault(PrefGraphiqueLeft, 80);
        orDefault(PrefGraphiqueTop, 50);
        orDefault(PrefGraphiqueHeight, 380);
        orDefault(PrefGraphiqueWidth, 459);
        if (PrefUniteF.empty())
            PrefUniteF = "N";
        if (PrefUniteLg.empty())
            PrefUniteLg = "mm";
        if (digits < 5)
            digits = 5;
        if (decimals < 0)
            decimals = 3;
        prefNbDigitEntier = digits;
        prefNbDigitDeci = decimals;
    }
    // Runs on both branches, after the defaults, so the defaults are also brought onto the screen.
    clampToScreen(PrefWindowLeft, PrefWindowTop, PrefWindowHeight, PrefWindowWidth, screens);
    clampToScreen(PrefGraphiqueLeft, PrefGraphiqueTop, PrefGraphiqueHeight, PrefGraphiqueWidth, screens);
}

bool PrefsFile::Write(const QString& path)
{
    using namespace Module1;
    // Creates the parent folder when it is missing. Its result is not checked, and a failure shows
    // up in open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit. Returning
    // before commit leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text;
    // The order here matches the line indices Read uses, 0 to 7.
    for (std::int64_t v : {PrefWindowLeft, PrefWindowTop, PrefWindowHeight, PrefWindowWidth, PrefGraphiqueLeft,
                           PrefGraphiqueTop, PrefGraphiqueHeight, PrefGraphiqueWidth})
        text += QByteArray::number(static_cast<qlonglong>(v)) + '\n';
    text += unitLine(PrefUniteF) + '\n';
    text += unitLine(PrefUniteLg) + '\n';
    text += QByteArray::number(static_cast<qlonglong>(static_cast<std::int64_t>(prefNbDigitEntier))) + '\n';
    text += QByteArray::number(static_cast<qlonglong>(static_cast<std::int64_t>(prefNbDigitDeci))) + '\n';
    if (file.write(text) != text.size())
        return false;
    return file.commit();
}
