/*
 * Converts between a problem's preference fields and the values of the preferences window's
 * controls. Remplir reads the switches, amplification and units of p, plus the program-wide digit
 * counts, into ChampsPreferences. Valider parses and range-checks every text field and menu row
 * first, and only when all pass writes the switches, amplification and units into p and the units
 * and digit counts into the program's settings. The unit menus are fixed static lists, and Ligne
 * maps a unit name to its row without regard to letter case.
 */
#include "ui/settings/EtatPreferences.h"

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace {

// Equal length, then byte by byte after tolower on unsigned values: "Kg" matches "kg", while "Kg"
// and "Kgf" differ on size alone.
bool memeTexte(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// A whole number typed in a field: digits and blanks only (the blanks are
// dropped; nothing at all reads as 0). No sign, decimal mark or exponent.
std::optional<std::int64_t> entier(std::string texte)
{
    if (!Module1::CheckInt(texte))
        return std::nullopt;
    // Text that passes CheckInt and is empty reads as 0.
    if (texte.empty())
        return 0;
    std::int64_t v = 0;
    // A value beyond int64, such as twenty nines, gives result_out_of_range and is refused.
    auto [fin, err] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (err != std::errc() || fin != texte.data() + texte.size())
        return std::nullopt;
    return v;
}

// The amplification: a whole number as above, read as a double so that any
// count of digits is accepted.
std::optional<double> amplification(std::string texte)
{
    if (!Module1::CheckInt(texte))
        return std::nullopt;
    // Through TextToNum, a long run of digits is never refused for overflow as entier would refuse
    // it.
    return texte.empty() ? 0.0 : Module1::TextToNum(texte);
}

// Switches are stored as 1 or 0.
std::int64_t interrupteur(bool b) { return b ? 1 : 0; }

} // namespace

const std::vector<std::string>& EtatPreferences::UnitesForce()
{
    static const std::vector<std::string> lignes{"N", "Kg", "ton", "lbf"};
    return lignes;
}

const std::vector<std::string>& EtatPreferences::UnitesLongueur()
{
    static const std::vector<std::string> lignes{"mm", "cm", "dm", "m", "in", "ft", "yd"};
    return lignes;
}

int EtatPreferences::Ligne(const std::vector<std::string>& lignes, const std::string& unite)
{
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (memeTexte(lignes[i], unite))
            return static_cast<int>(i);
    // A unit not in the list falls to the last row: force "kN" shows as row 3, "lbf"; length "km"
    // shows as row 6, "yd".
    return static_cast<int>(lignes.size()) - 1;
}

ChampsPreferences EtatPreferences::Remplir(const ElemFin& p)
{
    ChampsPreferences c;
    // Only a stored 1 shows ticked; any other value shows unticked and Valider rewrites it as 0 or
    // 1.
    c.verif = p.PrefVerifData == 1;
    c.affNoeud = p.PrefAffNumNoeud == 1;
    c.affElem = p.PrefAffNumElem == 1;
    c.affFext = p.PrefAffFext == 1;
    c.affReac = p.PrefAffReac == 1;
    c.affInit = p.PrefAffResinit == 1;
    c.ampli = Module1::NumToText(p.ampli);
    c.ligneUniteF = Ligne(UnitesForce(), p.UniteF);
    c.ligneUniteLg = Ligne(UnitesLongueur(), p.UniteLg);
    // Digit counts come from the program, not from the document.
    c.nbEntier = std::to_string(static_cast<std::int64_t>(Module1::prefNbDigitEntier));
    c.nbDeci = std::to_string(static_cast<std::int64_t>(Module1::prefNbDigitDeci));
    return c;
}

EtatPreferences::Issue EtatPreferences::Valider(ElemFin& p, const ChampsPreferences& c)
{
    using Module1::DigitDeci;
    using Module1::DigitEntier;
    const std::optional<double> ampli = amplification(c.ampli);
    const std::optional<std::int64_t> nbEntier = entier(c.nbEntier);
    const std::optional<std::int64_t> nbDeci = entier(c.nbDeci);
    const auto dansLimites = [](const std::optional<std::int64_t>& v, std::int64_t lo, std::int64_t hi) {
        return v && *v >= lo && *v <= hi;
    };
    const auto& unitesF = UnitesForce();
    const auto& unitesLg = UnitesLongueur();
    // A menu with no current item reports row -1, which is refused here.
    const bool lignesValides = c.ligneUniteF >= 0 && c.ligneUniteF < static_cast<int>(unitesF.size())
                               && c.ligneUniteLg >= 0 && c.ligneUniteLg < static_cast<int>(unitesLg.size());
    // Every check runs before any write, so a refusal leaves p and the program settings untouched.
    if (!ampli || !dansLimites(nbEntier, DigitEntier::min, DigitEntier::max)
        || !dansLimites(nbDeci, DigitDeci::min, DigitDeci::max) || !lignesValides) {
        platform::get().beep();
        return {};
    }

    p.PrefVerifData = interrupteur(c.verif);
    p.PrefAffNumNoeud = interrupteur(c.affNoeud);
    p.PrefAffNumElem = interrupteur(c.affElem);
    p.PrefAffFext = interrupteur(c.affFext);
    p.PrefAffReac = interrupteur(c.affReac);
    p.PrefAffResinit = interrupteur(c.affInit);
    p.ampli = *ampli;

    Issue issue;
    issue.accepte = true;
    const std::string& uniteF = unitesF[static_cast<std::size_t>(c.ligneUniteF)];
    const std::string& uniteLg = unitesLg[static_cast<std::size_t>(c.ligneUniteLg)];
    // Unit names are compared without regard to case: a document's "kg"
    // is the menu's "Kg" and keeps its name as its file spells it.
    const bool forceChangee = !memeTexte(uniteF, p.UniteF);
    const bool longueurChangee = !memeTexte(uniteLg, p.UniteLg);
    issue.unitesChangees = forceChangee || longueurChangee;
    if (forceChangee)
        p.UniteF = uniteF;
    if (longueurChangee)
        p.UniteLg = uniteLg;
    // The units confirmed are also those of the next new document.
    Module1::PrefUniteF = uniteF;
    Module1::PrefUniteLg = uniteLg;
    // Safe to dereference: the range checks above refused any empty value.
    Module1::prefNbDigitEntier = *nbEntier;
    Module1::prefNbDigitDeci = *nbDeci;
    return issue;
}
