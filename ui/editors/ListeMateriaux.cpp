/*
 * Reads the library table Module1::materialCaract. Cell (0, 0) holds the number of materials. Each
 * following row has the French name in column 0 and the other name in column 1, the moduli in
 * N/mm2 in columns 2 and 3, Poisson's ratio in column 4 and the density in column 5. Choisir
 * converts one row into the problem's units, and Remplir writes it into a window's fields.
 */
#include "ui/editors/ListeMateriaux.h"

#include "common/Module1.h"
#include "platform/Platform.h"
#include "ui/editors/ChampValeur.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

const std::string& cellule(std::size_t i, std::size_t j)
{
    static const std::string vide;
    const auto& t = Module1::materialCaract;
    // A cell outside the table reads as the empty string.
    if (i >= t.size() || j >= t[i].size())
        return vide;
    return t[i][j];
}

bool francais()
{
    std::string l = Module1::langage();
    // Case is ignored, so "FR" also selects the French names.
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return l == "fr";
}

} // namespace

std::int64_t ListeMateriaux::Nombre()
{
    const double n = Module1::TextToNum(cellule(0, 0));
    // A count that is not positive, or is NaN, gives no materials.
    if (!(n > 0))
        return 0;
    // Never more rows than the table holds.
    const auto lignes = static_cast<std::int64_t>(Module1::materialCaract.size()) - 1;
    // The count is truncated and capped by the table's material rows; for example, 12.7 with 11
    // table rows gives min(12, 10) = 10. The 1e9 cap keeps the cast in range.
    return std::min(static_cast<std::int64_t>(std::trunc(std::min(n, 1e9))), std::max<std::int64_t>(lignes, 0));
}

std::vector<std::string> ListeMateriaux::Noms()
{
    const std::size_t colonne = francais() ? 0 : 1;
    std::vector<std::string> noms;
    const std::int64_t n = Nombre();
    for (std::int64_t i = 1; i <= n; ++i)
        noms.push_back(cellule(static_cast<std::size_t>(i), colonne));
    return noms;
}

bool ListeMateriaux::Choisir(std::int64_t ligne, const Unites& u, Materiau& m)
{
    if (ligne < 0 || ligne >= Nombre())
        return false;
    // List row 0 is table row 1, because row 0 holds the count.
    const auto i = static_cast<std::size_t>(ligne + 1);
    // The divisor is the force coefficient times the square of the length coefficient, which turns
    // N/mm2 into the problem's force per length squared.
    const double diviseur = Module1::CoefUniteForce(u.force) * std::pow(Module1::CoefUniteLong(u.longueur), 2);
    m.young = Module1::TextToNum(cellule(i, 2)) * 1000000.0 / diviseur;
    m.trans = Module1::TextToNum(cellule(i, 3)) * 1000000.0 / diviseur;
    m.poisson = Module1::TextToNum(cellule(i, 4));
    m.densite = Module1::TextToNum(cellule(i, 5));
    return std::isfinite(m.young) && std::isfinite(m.trans) && std::isfinite(m.poisson) && std::isfinite(m.densite);
}

bool ListeMateriaux::Remplir(std::int64_t ligne, const Unites& u, const Champs& champs)
{
    Materiau m;
    if (!Choisir(ligne, u, m)) {
        // A row outside the list fails silently; only a listed row whose values are not finite
        // gives a beep.
        if (ligne >= 0 && ligne < Nombre())
            platform::get().beep();
        return false;
    }
    if (champs.young)
        champs.young->RemplirSimple(m.young);
    if (champs.trans)
        champs.trans->RemplirSimple(m.trans);
    if (champs.poisson)
        champs.poisson->RemplirSimple(m.poisson);
    // The density is formatted with RemplirNum, while the other values use the plain form.
    if (champs.densite)
        champs.densite->RemplirNum(m.densite);
    return true;
}
