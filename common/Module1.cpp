#include "common/Module1.h"

#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace Module1 {

std::int64_t PrefWindowLeft = 0;
std::int64_t PrefWindowTop = 0;
std::int64_t PrefWindowHeight = 0;
std::int64_t PrefWindowWidth = 0;
std::int64_t PrefGraphiqueLeft = 0;
std::int64_t PrefGraphiqueTop = 0;
std::int64_t PrefGraphiqueHeight = 0;
std::int64_t PrefGraphiqueWidth = 0;
std::string PrefUniteF;
std::string PrefUniteLg;
DigitEntier prefNbDigitEntier{0};
DigitDeci prefNbDigitDeci{0};
std::int64_t glastclick = 0;
std::vector<std::vector<std::string>> materialCaract(3, std::vector<std::string>(6));
std::int32_t versionQnl = 0;
std::int32_t versionQnlFile = 0;

void ResetSettings()
{
    PrefWindowLeft = PrefWindowTop = PrefWindowHeight = PrefWindowWidth = 0;
    PrefGraphiqueLeft = PrefGraphiqueTop = PrefGraphiqueHeight = PrefGraphiqueWidth = 0;
    PrefUniteF.clear();
    PrefUniteLg.clear();
    prefNbDigitEntier.restoreInitial();
    prefNbDigitDeci.restoreInitial();
    glastclick = 0;
    materialCaract.assign(3, std::vector<std::string>(6));
    versionQnl = 0;
    versionQnlFile = 0;
}

// ---- Units -------------------------------------------------------------------

namespace {

struct UnitFactor {
    const char* name;
    double factor;
};

const std::array<UnitFactor, 4> forceUnits{{
    {"N", 1.0},
    {"Kg", 9.81}, // kilogram-force, g taken as 9.81
    {"ton", 9810.0}, // tonne-force
    {"lbf", 4.4497405},
}};

const std::array<UnitFactor, 7> lengthUnits{{
    {"mm", 1000.0},
    {"cm", 100.0},
    {"dm", 10.0},
    {"m", 1.0},
    {"in", 39.370079},
    {"ft", 1.0 / 0.3048006}, // the foot taken as 0.3048006 m
    {"yd", 1.0 / 0.9144},
}};

bool sameTextNoCase(const std::string& a, const char* b)
{
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return i == a.size() && b[i] == '\0';
}

template <std::size_t N>
double lookUp(const std::array<UnitFactor, N>& table, const std::string& unit, bool& ok)
{
    for (const auto& u : table) {
        if (sameTextNoCase(unit, u.name)) {
            ok = true;
            return u.factor;
        }
    }
    ok = false;
    return 1.0;
}

} // namespace

double CoefForceOf(const std::string& unit, bool& ok) { return lookUp(forceUnits, unit, ok); }

double CoefLongOf(const std::string& unit, bool& ok) { return lookUp(lengthUnits, unit, ok); }

double CoefUniteForce(const std::string& unite)
{
    bool ok = false;
    double f = CoefForceOf(unite, ok);
    if (!ok)
        platform::get().beep();
    return f;
}

double CoefUniteLong(const std::string& unite)
{
    bool ok = false;
    double f = CoefLongOf(unite, ok);
    if (!ok)
        platform::get().beep();
    return f;
}

// ---- Message boxes -------------------------------------------------------------

void MessageErreur(const std::string& message)
{
    platform::get().beep();
    platform::get().messageBox(message);
}

void MessageErreur1(const std::string& message, std::int64_t n)
{
    platform::get().beep();
    platform::get().messageBox(message + ": " + std::to_string(n));
}

void MessageErreur2(const std::string& message, std::int64_t a, std::int64_t b)
{
    platform::get().beep();
    platform::get().messageBox(message + ": \r" + std::to_string(a) + "\r" + std::to_string(b));
}

// ---- Typed numbers -------------------------------------------------------------

char DecimalSeparator()
{
    char c = platform::get().decimalSeparator();
    return c == ',' ? ',' : '.';
}

bool Chiffre(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isE(char c) { return c == 'e' || c == 'E'; }

} // namespace

bool CheckFloat(std::string& text)
{
    const char sep = DecimalSeparator();
    std::string result;
    std::size_t n = 0; // counted characters
    std::size_t p = 0; // position of the exponent letter among the counted ones
    bool sepSeen = false;
    for (std::size_t idx = 0; idx < text.size(); ++idx) {
        const char c = text[idx];
        const bool last = idx + 1 == text.size();
        if (isDigit(c)) {
            result += c;
            ++n;
        } else if (c == ' ') {
            // skipped
        } else if (c == '.' || c == ',') {
            if (sepSeen)
                return false;
            result += sep;
            sepSeen = true;
            ++n;
        } else if (c == '-' || c == '+') {
            if (n == 0) {
                result += c;
                if (c == '-')
                    ++n;
            } else if (!result.empty() && isE(result.back())) {
                result += c;
                ++n;
            } else {
                return false;
            }
        } else if (isE(c)) {
            if (n == 0 || last || p != 0)
                return false;
            p = n + 1;
            result += c;
            ++n;
        } else {
            return false;
        }
    }
    if (p == n)
        return false;
    text = result;
    return true;
}

bool CheckInt(std::string& text)
{
    std::string result;
    for (char c : text) {
        if (isDigit(c))
            result += c;
        else if (c != ' ')
            return false;
    }
    text = result;
    return true;
}

bool isDbleProche(double a, double b)
{
    if (a == b)
        return true;
    // Compared as doubles: rounding a huge value to an integer type would
    // overflow.
    return std::round(a * 1e10) == std::round(b * 1e10);
}

double TextToNum(const std::string& text)
{
    const char sep = DecimalSeparator();
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string s;
    s.reserve(text.size() - i);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Only a digit or a decimal mark may begin the number (no "inf", "nan",
    // no second sign).
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == sep)
            c = '.';
        s += c;
    }
    if (s.empty() || !(isDigit(s[0]) || s[0] == '.'))
        return 0.0;
    double v = 0.0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small: zero. Too large: unreadable, like any other text that
        // gives no number.
        return 0.0;
    }
    if (r.ec != std::errc())
        return 0.0;
    return negative ? -v : v;
}

std::string NumToText(double value)
{
    // Shortest digits that read back to the same double; fixed notation for
    // everyday magnitudes (200000 stays "200000"), an exponent otherwise.
    std::array<char, 512> buf{};
    const double a = std::fabs(value);
    const bool fixed = a == 0.0 || (a >= 1e-5 && a < 1e16);
    auto r = fixed ? std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed)
                   : std::to_chars(buf.data(), buf.data() + buf.size(), value);
    std::string s(buf.data(), r.ptr);
    const char sep = DecimalSeparator();
    if (sep != '.') {
        for (char& c : s)
            if (c == '.')
                c = sep;
    }
    return s;
}

namespace {

// The shortest decimal digits of |value| (the number as the user typed it),
// without a point, and the power of ten of the first one: 1234.5 gives
// "12345" and 3, 0 gives "0" and 0.
void shortestDigits(double value, std::string& digits, long& exp10)
{
    std::array<char, 64> buf{};
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value), std::chars_format::scientific);
    const std::string sci(buf.data(), r.ptr); // d[.ddd]e[+-]XX
    const std::size_t ePos = sci.find('e');
    digits.clear();
    for (std::size_t i = 0; i < ePos; ++i)
        if (sci[i] != '.')
            digits += sci[i];
    exp10 = std::stol(sci.substr(ePos + 1));
}

// Keeps the first keep digits, rounded half away from zero (zeros are added
// when there are fewer). True when the rounding carried into a new leading
// digit: "996" kept to 2 gives "100".
bool roundDigits(std::string& digits, std::size_t keep)
{
    if (digits.size() <= keep) {
        digits.append(keep - digits.size(), '0');
        return false;
    }
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (!up)
        return false;
    for (std::size_t i = keep; i > 0; --i) {
        if (digits[i - 1] != '9') {
            ++digits[i - 1];
            return false;
        }
        digits[i - 1] = '0';
    }
    digits.insert(0, 1, '1');
    return true;
}

// The decimal digits of |value| rounded to decimals places after the point,
// as integer digits (without leading zeros, possibly empty) and exactly
// `decimals` fraction digits. Rounds the shortest decimal form of the double
// (the number as the user typed it), halves away from zero.
void roundDecimal(double value, std::size_t decimals, std::string& integer, std::string& fraction)
{
    std::string digits;
    long exp10 = 0;
    shortestDigits(value, digits, exp10);
    // digits[0] has weight 10^exp10. Place the point: pointPos digits before it.
    long pointPos = exp10 + 1;
    if (pointPos < 0) {
        digits.insert(0, static_cast<std::size_t>(-pointPos), '0');
        pointPos = 0;
    }
    if (static_cast<long>(digits.size()) < pointPos)
        digits.append(static_cast<std::size_t>(pointPos) - digits.size(), '0');
    if (roundDigits(digits, static_cast<std::size_t>(pointPos) + decimals))
        ++pointPos;
    integer = digits.substr(0, static_cast<std::size_t>(pointPos));
    fraction = digits.substr(static_cast<std::size_t>(pointPos));
    const std::size_t nz = integer.find_first_not_of('0');
    integer = nz == std::string::npos ? std::string() : integer.substr(nz);
}

// The exponential text of a finite value with `decimales` digits after the
// point, rounded as the number patterns round: 1.2345e8 with 6 gives
// "1.234500e+08", with 0 "1e+08".
std::string exponentielle(const std::string& signe, const std::string& digits, long exp10, std::size_t decimales)
{
    std::string d = digits;
    long e = exp10;
    if (roundDigits(d, decimales + 1)) {
        d.pop_back();
        ++e;
    }
    std::string exposant = std::to_string(e < 0 ? -e : e);
    if (exposant.size() < 2)
        exposant.insert(0, 1, '0');
    std::string s = signe + d.substr(0, 1);
    if (decimales > 0) {
        s += DecimalSeparator();
        s += d.substr(1);
    }
    s += e < 0 ? "e-" : "e+";
    s += exposant;
    return s;
}

// A finite value in exponential form in a room `place` wide, with as many
// digits as it holds (at most the 17 that a double has). Empty when not even
// one digit and the exponent fit. The count of digits is worked out from the
// widths of two texts and checked once: the digits of a font share one
// advance, so the first guess is nearly always the answer.
std::string exponentiellePlace(double value, double place, const Module1::LargeurTexte& largeur)
{
    std::string digits;
    long exp10 = 0;
    shortestDigits(value, digits, exp10);
    const std::string signe = value < 0 ? "-" : "";
    const std::string un = exponentielle(signe, digits, exp10, 0);
    const double l0 = largeur(un);
    if (l0 > place)
        return {};
    const std::string deux = exponentielle(signe, digits, exp10, 1);
    const double l1 = largeur(deux);
    if (l1 > place)
        return un;
    // Each further digit adds the advance of a digit.
    const double chiffre = std::max(largeur("0"), 1e-9);
    std::size_t decimales = 1 + static_cast<std::size_t>(std::max(0.0, std::floor((place - l1) / chiffre + 1e-9)));
    decimales = std::min<std::size_t>(decimales, 16);
    std::string s = exponentielle(signe, digits, exp10, decimales);
    while (decimales > 1 && largeur(s) > place)
        s = exponentielle(signe, digits, exp10, --decimales);
    if (decimales < 16) {
        // A font whose digits are narrower than "0" may hold one more.
        std::string plus = exponentielle(signe, digits, exp10, decimales + 1);
        if (largeur(plus) <= place)
            return plus;
    }
    return s;
}

} // namespace

std::string Format(double value, const std::string& pattern)
{
    // Read the pattern: digit positions before and after the mark, the
    // always-written ones among them, and where the sign stands.
    std::size_t intZeros = 0;
    std::size_t decPositions = 0;
    std::size_t decZeros = 0;
    bool hasMark = false;
    bool signBefore = false;
    bool signAfter = false;
    bool seenDigitPos = false;
    for (char c : pattern) {
        switch (c) {
        case '0':
        case '#':
            seenDigitPos = true;
            if (hasMark) {
                ++decPositions;
                if (c == '0')
                    decZeros = decPositions;
            } else if (c == '0') {
                ++intZeros;
            }
            break;
        case '.': hasMark = true; break;
        case '-': (seenDigitPos ? signAfter : signBefore) = true; break;
        default: break;
        }
    }

    if (!std::isfinite(value)) {
        std::string s = std::isnan(value) ? "nan" : "inf";
        if (value < 0 && (signBefore || signAfter))
            s = signBefore ? "-" + s : s + "-";
        return s;
    }

    std::string integer;
    std::string decPart;
    roundDecimal(value, decPositions, integer, decPart);
    const bool allZero = integer.empty() && decPart.find_first_not_of('0') == std::string::npos;
    // Optional decimal positions ('#' after the last '0') drop trailing zeros.
    while (decPart.size() > decZeros && decPart.back() == '0')
        decPart.pop_back();
    if (integer.size() < intZeros)
        integer.insert(0, intZeros - integer.size(), '0');

    std::string body = integer;
    if (hasMark) {
        body += DecimalSeparator();
        body += decPart;
    }
    // A negative value that rounds to zero is written without its sign.
    const bool negative = value < 0 && !allZero;
    if (negative && signBefore)
        return "-" + body;
    if (negative && signAfter)
        return body + "-";
    return body;
}

std::string FormatNum(double value) { return Format(value, MotifNum()); }

std::string MadeFormatCol(std::int64_t nbEntier, std::int64_t nbDeci)
{
    std::int64_t n = nbEntier < 5 ? 5 : nbEntier;
    std::int64_t d = nbDeci < 0 ? 2 : nbDeci;
    std::int64_t w = d == 0 ? n : n + d + 1;
    std::string code = Format(static_cast<double>(w), "00");
    code += "-";
    code.append(static_cast<std::size_t>(n - 2), '#');
    code += "0";
    if (d > 0) {
        code += ".";
        code.append(static_cast<std::size_t>(d), '0');
    }
    return code;
}

double LongueurTexte(const std::string& text) { return static_cast<double>(text.size()); }

std::string MotifNum()
{
    const std::int64_t e = prefNbDigitEntier;
    const std::int64_t d = prefNbDigitDeci;
    std::string pattern = "-";
    if (e - 2 >= 1)
        pattern.append(static_cast<std::size_t>(e - 2), '#');
    pattern += "0.";
    if (d >= 1)
        pattern.append(static_cast<std::size_t>(d), '0');
    return pattern;
}

std::string FormatPlace(double value, const std::string& pattern, double place, const LargeurTexte& largeur)
{
    return TextePlace(value, Format(value, pattern), place, largeur);
}

std::string TextePlace(double value, const std::string& texte, double place, const LargeurTexte& largeur)
{
    if (largeur(texte) <= place)
        return texte;
    // Too wide for its room: never a part of it, which would read as
    // another number.
    if (std::isfinite(value)) {
        std::string court = exponentiellePlace(value, place, largeur);
        if (!court.empty())
            return court;
    }
    const double diese = largeur("#");
    if (!(diese > 0) || diese > place)
        return {};
    std::size_t n = static_cast<std::size_t>(std::min(place / diese, 1024.0));
    std::string s(n, '#');
    while (n > 1 && largeur(s) > place)
        s.resize(--n);
    return s;
}

std::string FormatCell(double value, std::int64_t width, const std::string& pattern)
{
    if (width <= 0)
        return {};
    const auto w = static_cast<std::size_t>(width);
    std::string texte = Format(value, pattern);
    if (texte.size() <= w) {
        const std::string s = std::string(27, ' ') + texte;
        return w >= s.size() ? s : s.substr(s.size() - w);
    }
    texte = TextePlace(value, texte, static_cast<double>(w), LongueurTexte);
    return std::string(w - texte.size(), ' ') + texte;
}

std::string FormatCellChamp(double value, std::int64_t width, const std::string& pattern)
{
    if (width <= 0)
        return {};
    std::string s = FormatCell(value, std::max<std::int64_t>(width, 27), pattern);
    const std::size_t debut = s.find_first_not_of(' ');
    s = debut == std::string::npos ? std::string() : s.substr(debut);
    // In exponential form the field shows the digits the number has, not
    // the zeros that fill a column: "1e+308", "-1.2345e+300".
    const std::size_t e = s.find('e');
    if (e != std::string::npos) {
        std::size_t fin = e;
        while (fin > 0 && s[fin - 1] == '0')
            --fin;
        if (fin > 0 && s[fin - 1] == DecimalSeparator())
            --fin;
        s.erase(fin, e - fin);
    }
    return s;
}

std::string DureeTicks2hms(std::int64_t ticks)
{
    // The time fields show at most 999 h 59 m 59 s (the longest text that
    // fits in them): a longer count is shown as that, a negative one as no
    // time.
    constexpr std::int64_t kPlusLongue = (1000LL * 3600 - 1) * 60;
    ticks = std::clamp<std::int64_t>(ticks, 0, kPlusLongue);
    const double s = std::floor(static_cast<double>(ticks) / 60.0);
    const double m = std::floor(s / 60.0);
    const double h = std::floor(m / 60.0);
    return Format(h, "#") + " h " + Format(m - 60.0 * h, "#") + " m " + Format(s - 60.0 * m, "#") + " s";
}

// ---- Geometry ------------------------------------------------------------------

namespace {
constexpr double kPi = 3.141592654;
constexpr double kHalfPi = 1.570796327;
} // namespace

double angle(double dx, double dy)
{
    if (dx >= 0) {
        if (dy >= 0)
            return isDbleProche(dx, 0.0) ? kHalfPi : std::atan(dy / dx);
        return isDbleProche(dx, 0.0) ? -kHalfPi : -std::atan(std::fabs(dy / dx));
    }
    if (dy >= 0)
        return kPi - std::atan(std::fabs(dy / dx));
    return std::atan(std::fabs(dy / dx)) - kPi;
}

void rotation(double& x, double& y, double a)
{
    const double x0 = x;
    const double y0 = y;
    x = x0 * std::cos(a) - y0 * std::sin(a);
    y = x0 * std::sin(a) + y0 * std::cos(a);
}

void ResolSyst(double y0, double s0, double y1, double s1, double L, std::vector<double>& c)
{
    const double b = ((3 * y1 - 3 * y0) - s1 * L - (2 * s0) * L) / (L * L);
    const double a = ((s1 - s0) - (2 * b) * L) / ((3 * L) * L);
    if (c.size() < 4)
        c.resize(4, 0.0);
    c[0] = a;
    c[1] = b;
    c[2] = s0;
    c[3] = y0;
}

} // namespace Module1
