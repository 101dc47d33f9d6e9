// Program-wide settings, units, message boxes, typed-number checks and
// formats, and small geometry routines. Everything here exists once for the
// whole program; the variables are read and assigned directly.
//
// Texts are UTF-8 std::string. The decimal separator and the user's language
// come from platform::get() at the time of each call.
//
// Localized texts: each catalogue entry has an accessor named as its key,
// declared in common/Texts.h (included below): Module1::erreur16(),
// Module1::Titre81(), ItemsMenus::Mfichier(), HelpFenetre::HelpBtCalcul() ...
// The same texts are reachable by key with Catalogue::text("Module1.erreur16").
//
// Message boxes take the text itself (already looked up), not a key:
//     Module1::MessageErreur1(Module1::erreur16(), elementNumber);
//     Module1::MessageErreur2(Catalogue::text("Module1.erreur04"), n1, n2);
#pragma once

#include "common/BoundedInt.h"
#include "common/Texts.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Module1 {

// ---- Settings --------------------------------------------------------------
// Placement of document windows (screen pixels).
extern std::int64_t PrefWindowLeft;
extern std::int64_t PrefWindowTop;
extern std::int64_t PrefWindowHeight;
extern std::int64_t PrefWindowWidth;
// Placement of view windows (plane or space).
extern std::int64_t PrefGraphiqueLeft;
extern std::int64_t PrefGraphiqueTop;
extern std::int64_t PrefGraphiqueHeight;
extern std::int64_t PrefGraphiqueWidth;
// Force unit name ("N", "Kg", "ton", "lbf") and length unit name ("mm", "cm",
// "dm", "m", "in", "ft", "yd") that a new document takes (every document
// keeps its own: ElemFin::UniteF, ElemFin::UniteLg). Empty until the
// preferences are read.
extern std::string PrefUniteF;
extern std::string PrefUniteLg;

// Digits shown: width of the integer part (sign included) and number of
// decimals. Every assignment clamps to 1..20 and 0..12 so a number pattern
// never grows without bound. Both read 0 until the preferences are read.
// Note for readers of the preferences file: correct a value (below 5 -> 5,
// below 0 -> 3) before assigning it, since the assignment already clamps.
using DigitEntier = BoundedInt<1, 20>;
using DigitDeci = BoundedInt<0, 12>;
extern DigitEntier prefNbDigitEntier;
extern DigitDeci prefNbDigitDeci;

// Tick count (60/s) of the last mouse-up in any data grid.
extern std::int64_t glastclick;

// Material library, texts only. Row 0: cell (0,0) holds the number n of
// materials as decimal text. Rows 1..n: French name, English name, E (N/mm2),
// G (N/mm2), Poisson's ratio, density (kg/dm3). Before the library is loaded
// it is 3 rows of 6 empty texts.
extern std::vector<std::vector<std::string>> materialCaract;

// Data version of this program (set to 370 by every problem set-up) and of
// the data file being read or last read.
extern std::int32_t versionQnl;
extern std::int32_t versionQnlFile;

// Puts every setting back to its value at launch (for tests).
void ResetSettings();

// ---- Units -------------------------------------------------------------------
// Newtons in one force unit named unite (letter case ignored); an unknown
// name beeps and gives 1.
double CoefUniteForce(const std::string& unite);
// Length units named unite in one metre; an unknown name beeps and gives 1.
double CoefUniteLong(const std::string& unite);
// The same lookups for a given unit name (letter case ignored); ok is set to
// false (and nothing beeps) when the name is unknown, and 1 is returned.
double CoefForceOf(const std::string& unit, bool& ok);
double CoefLongOf(const std::string& unit, bool& ok);

// ---- Message boxes -------------------------------------------------------------
// Beep, then a modal box with the text. Returns when the user dismisses it.
void MessageErreur(const std::string& message);
// Beep, then the box with: message + ": " + n.
void MessageErreur1(const std::string& message, std::int64_t n);
// Beep, then the box with: message + ": " + CR + a + CR + b (three lines).
void MessageErreur2(const std::string& message, std::int64_t a, std::int64_t b);

// ---- Typed numbers -------------------------------------------------------------
// The user's decimal separator ('.' or ',').
char DecimalSeparator();
// True for a one-character text "0".."9".
bool Chiffre(const std::string& c);
// Checks a typed real number; when accepted the text is rewritten (spaces
// removed, '.' or ',' made the user's separator), when refused it is left as
// it was. Shows nothing.
bool CheckFloat(std::string& text);
// Checks a typed whole number (digits and spaces only); when accepted the
// text is rewritten without spaces (possibly empty).
bool CheckInt(std::string& text);
// The program's test for "the same number": equal, or equal once both are
// scaled by 1e10 and rounded to whole numbers.
bool isDbleProche(double a, double b);

// Locale-aware text to number: reads a text written with the user's decimal
// separator (as CheckFloat leaves it; '.' is read too). Reads the longest
// leading part that forms a number; a text that holds no complete number
// ("", "-", ".", "-.", "++5", "-e5") gives 0, "1e-" gives 1, "1e2.5" gives 100.
double TextToNum(const std::string& text);
// Plain number-to-text form for edit fields and the clipboard: the shortest
// text that reads back to exactly the same double, with the user's decimal
// separator, no group separators (200000 -> "200000", 0.1 -> "0.1",
// 1e-7 -> "1e-07" style exponent when shorter).
std::string NumToText(double value);

// Formats value with a number pattern made of '-', '#', '0' and '.'.
std::string Format(double value, const std::string& pattern);
// The pattern of the current digit settings ("-######0.000" for 8 and 3).
std::string MotifNum();
// The value in the current digit settings: Format(value, MotifNum()).
std::string FormatNum(double value);
// Format code of a table column: two-digit width then the pattern, e.g.
// MadeFormatCol(8, 3) == "12-######0.000".
std::string MadeFormatCol(std::int64_t nbEntier, std::int64_t nbDeci);
// How wide a text is where it is shown: pixels in the font it is drawn
// with, or characters (LongueurTexte).
using LargeurTexte = std::function<double(const std::string&)>;
double LongueurTexte(const std::string& text);
// The value as shown in a room of fixed size: its text with pattern when
// that fits the room (largeur(text) <= place); else the exponential form
// with as many digits as fit ("1.234500e+08", "-1e+05"); else as many '#' as
// fit, empty when not even one does. So a number is never shown cut, which
// would read as another number. Non-finite values read "inf", "-inf" or
// "nan", or '#' when too wide.
std::string FormatPlace(double value, const std::string& pattern, double place, const LargeurTexte& largeur);
// The same rule for a text of value made otherwise (NumToText's): texte
// itself when it fits, else as FormatPlace.
std::string TextePlace(double value, const std::string& texte, double place, const LargeurTexte& largeur);
// The value formatted with pattern, right-aligned in width characters,
// counted as characters: FormatPlace with LongueurTexte ("1.234500e+08" in
// 12, '#' filling the width where nothing fits).
std::string FormatCell(double value, std::int64_t width, const std::string& pattern);
// The same value for an edit field, which has room for the whole number: the
// text of FormatCell in at least 27 characters, without its leading spaces
// ("-1234567890.000" from a 12-character column); a number too wide even
// for that is written in exponential form without trailing zeros
// ("-1.2345e+300"). Empty for a width of 0.
std::string FormatCellChamp(double value, std::int64_t width, const std::string& pattern);
// A count of ticks (60/s) as "H h M m S s", zero parts empty. A count beyond
// 999 h 59 m 59 s gives that longest time, a negative count no time.
std::string DureeTicks2hms(std::int64_t ticks);

// ---- Geometry ------------------------------------------------------------------
// Direction of (dx, dy) in radians, -pi..pi (pi taken as 3.141592654).
double angle(double dx, double dy);
// Turns (x, y) about the origin by a radians.
void rotation(double& x, double& y, double a);
// Cubic v(x) = c[0]x^3 + c[1]x^2 + c[2]x + c[3] with v(0)=y0, v'(0)=s0,
// v(L)=y1, v'(L)=s1. c is grown to 4 entries when shorter; entries after
// index 3 are left as they are.
void ResolSyst(double y0, double s0, double y1, double s1, double L, std::vector<double>& c);

} // namespace Module1
