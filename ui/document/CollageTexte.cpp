/*
 * Splits pasted text into lines and fields and reads each field as a number into a row and column
 * cell. Lire walks the lines and fields, checks each column against the table's width list, and
 * calls LitNombre on every field. LitNombre also serves number fields that are typed in.
 */
#include "ui/document/CollageTexte.h"

#include "common/Module1.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Only spaces and carriage returns are trimmed; TABs never get here, because they already separate
// the fields.
std::string_view sansEspaces(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// Power of ten of the first significant digit of a number written as
// digits, an optional point and an optional exponent ("0.05e3" gives 1).
// The exponent saturates, so a huge one cannot overflow.
std::int64_t ordreDeGrandeur(std::string_view s)
{
    const std::size_t e = s.find_first_of("eE");
    const std::string_view mantisse = s.substr(0, e);
    std::int64_t exposant = 0;
    if (e != std::string_view::npos) {
        std::string_view x = s.substr(e + 1);
        bool negatif = false;
        if (!x.empty() && (x.front() == '+' || x.front() == '-')) {
            negatif = x.front() == '-';
            x.remove_prefix(1);
        }
        // Characters that are not digits are skipped, and the exponent stops at 1e9, so even a
        // thousand-digit exponent stays in range.
        for (char c : x)
            if (chiffre(c))
                exposant = std::min<std::int64_t>(exposant * 10 + (c - '0'), 1000000000);
        if (negatif)
            exposant = -exposant;
    }
    const std::size_t point = mantisse.find('.');
    const std::string_view entiere = mantisse.substr(0, point);
    const std::size_t premier = entiere.find_first_not_of('0');
    if (premier != std::string_view::npos)
        return exposant + static_cast<std::int64_t>(entiere.size() - premier) - 1;
    if (point == std::string_view::npos)
        return exposant;
    const std::string_view decimales = mantisse.substr(point + 1);
    const std::size_t p = decimales.find_first_not_of('0');
    // For "0.05e3", entiere "0" holds no significant digit and decimales "05" gives p = 1, so 3 -
    // 1 - 1 = 1; an all-zero "0.000" gives -1.
    return exposant - static_cast<std::int64_t>(p == std::string_view::npos ? 0 : p) - 1;
}

std::int64_t largeur(const std::vector<std::int64_t>& largeurs, std::int64_t index)
{
    // An index outside the list counts as a hidden column of width 0.
    if (index < 0 || index >= static_cast<std::int64_t>(largeurs.size()))
        return 0;
    return largeurs[static_cast<std::size_t>(index)];
}

} // namespace

CollageTexte CollageTexte::Lire(const std::string& texte, std::int64_t colonne0, std::int64_t ligne0,
                                const std::vector<std::int64_t>& largeurs, std::int64_t nbColonnes)
{
    CollageTexte r;
    const char separateur = texte.find('\n') != std::string::npos ? '\n' : '\r';
    const std::string_view tout(texte);

    std::size_t debut = 0;
    // debut may pass the end of the text after its last separator; that check and the break on an
    // empty line end the loop.
    for (std::int64_t n = 0; n < kMaxLignes && debut <= tout.size(); ++n) {
        std::size_t fin = tout.find(separateur, debut);
        if (fin == std::string_view::npos)
            fin = tout.size();
        std::string_view ligne = tout.substr(debut, fin - debut);
        debut = fin + 1;
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        if (ligne.empty())
            break;

        const std::int64_t rangee = ligne0 + n;
        std::int64_t colonne = colonne0;
        std::size_t d = 0;
        // A starting column outside 1..nbColonnes reads no field at all, so every line then adds
        // nothing.
        for (std::int64_t k = 0; k < kMaxChamps && colonne >= 1 && colonne <= nbColonnes; ++k) {
            std::size_t f = ligne.find('\t', d);
            if (f == std::string_view::npos)
                f = ligne.size();
            const std::string_view champ = sansEspaces(ligne.substr(d, f - d));
            if (champ.empty())
                break;
            double valeur = 0;
            // One unreadable field rejects the whole paste, and the returned value has no cells.
            if (!LitNombre(std::string(champ), valeur)) {
                CollageTexte refuse;
                refuse.lisible = false;
                return refuse;
            }
            r.cellules.push_back({rangee, colonne, valeur});
            if (rangee > r.derniereLigne)
                r.derniereLigne = rangee;
            // After the last column, or before a hidden one, the line ends.
            if (colonne == nbColonnes || largeur(largeurs, colonne) == 0)
                break;
            ++colonne;
            if (f >= ligne.size())
                break;
            d = f + 1;
        }
        if (fin >= tout.size())
            break;
    }
    return r;
}

bool CollageTexte::LitNombre(const std::string& texte, double& valeur)
{
    std::string s = texte;
    // CheckFloat sees the text as typed, before any comma becomes a point.
    if (!Module1::CheckFloat(s))
        return false;
    for (char& c : s)
        if (c == ',')
            c = '.';
    std::string_view corps(s);
    bool negatif = false;
    if (!corps.empty() && (corps.front() == '+' || corps.front() == '-')) {
        negatif = corps.front() == '-';
        corps.remove_prefix(1);
    }
    // from_chars takes no '+', so the sign is handled here. A first character that must be a digit
    // or point also turns away "inf" and "nan", which the general format would accept.
    if (corps.empty() || !(chiffre(corps.front()) || corps.front() == '.'))
        return false;
    double v = 0;
    // The parse must use up the whole body, so text left after the number rejects the field.
    const auto r = std::from_chars(corps.data(), corps.data() + corps.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large for a double: no number. Too small: zero.
        if (ordreDeGrandeur(corps) > 0)
            return false;
        v = 0;
    } else if (r.ec != std::errc() || r.ptr != corps.data() + corps.size()) {
        return false;
    }
    v = negatif ? -v : v;
    if (!std::isfinite(v))
        return false;
    // Adding +0.0 turns a -0 result into +0.
    valeur = v + 0.0;
    return true;
}
