#include "ui/document/CollageTexte.h"

#include "common/Module1.h"

#include <cmath>
#include <string_view>

namespace {

std::string_view sansEspaces(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The number a field holds, false when it holds none.
bool lireChamp(std::string_view champ, double& valeur)
{
    std::string texte(champ);
    if (!Module1::CheckFloat(texte))
        return false;
    valeur = Module1::TextToNum(texte);
    return std::isfinite(valeur);
}

std::int64_t largeur(const std::vector<std::int64_t>& largeurs, std::int64_t index)
{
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
        for (std::int64_t k = 0; k < kMaxChamps && colonne >= 1 && colonne <= nbColonnes; ++k) {
            std::size_t f = ligne.find('\t', d);
            if (f == std::string_view::npos)
                f = ligne.size();
            const std::string_view champ = sansEspaces(ligne.substr(d, f - d));
            if (champ.empty())
                break;
            double valeur = 0;
            if (!lireChamp(champ, valeur)) {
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
