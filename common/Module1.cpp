#include "common/Module1.h"

#include "platform/Platform.h"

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

void ResetSettings() {}
double CoefUniteForce() { return 1; }
double CoefUniteLong() { return 1; }
double CoefForceOf(const std::string&, bool& ok) { ok = false; return 1; }
double CoefLongOf(const std::string&, bool& ok) { ok = false; return 1; }
void MessageErreur(const std::string&) {}
void MessageErreur1(const std::string&, std::int64_t) {}
void MessageErreur2(const std::string&, std::int64_t, std::int64_t) {}
char DecimalSeparator() { return platform::get().decimalSeparator(); }
bool Chiffre(const std::string&) { return false; }
bool CheckFloat(std::string&) { return false; }
bool CheckInt(std::string&) { return false; }
bool isDbleProche(double a, double b) { return a == b; }
double TextToNum(const std::string&) { return 0; }
std::string NumToText(double) { return {}; }
std::string Format(double, const std::string&) { return {}; }
std::string FormatNum(double) { return {}; }
std::string MadeFormatCol(std::int64_t, std::int64_t) { return {}; }
std::string FormatCell(double, std::int64_t, const std::string&) { return {}; }
std::string DureeTicks2hms(std::int64_t) { return {}; }
double angle(double, double) { return 0; }
void rotation(double&, double&, double) {}
void ResolSyst(double, double, double, double, double, std::vector<double>&) {}

} // namespace Module1
