// Built-in English texts of the program's added messages and their accessors.
#include "common/TextesAjoutes.h"

#include "common/Catalogue.h"

namespace TextesAjoutes {

const Texts::Entry builtin[] = {
    {"TextesAjoutes.erreurMaillageSens",
     "The perimeter is entered clockwise. Enter its points in the counter-clockwise (trigonometric) direction."},
    {"TextesAjoutes.erreurMaillageCoord", "A coordinate of the perimeter is not a valid number. Line"},
    {"TextesAjoutes.erreurMaillagePas", "The mesh size must be a positive number."},
    {"TextesAjoutes.erreurMaillagePasPetit", "The mesh size is too small for the coordinates of the perimeter."},
    {"TextesAjoutes.erreurMaillageTaille",
     "The mesh would have too many nodes. Increase the mesh size. Estimated nodes"},
    {"TextesAjoutes.erreurFichierEndommage", "This file is damaged or is not a document of this program."},
    {"TextesAjoutes.erreurResultatsNonEnregistres",
     "The results of this document are too large for its file: it is saved with its data only, "
     "without results. Compute it again after opening it."},
    {"TextesAjoutes.erreurFichierNonOuvert", "The file \"%1\" cannot be opened."},
    {"TextesAjoutes.erreurTypeNonDisponible",
     "Documents of the type \"%1\" cannot be made or opened by this version of the program."},
    {"TextesAjoutes.erreurImpression",
     "The printing could not be started: the printer or the file cannot be used. Nothing has been printed."},
};

const std::size_t builtinCount = sizeof(builtin) / sizeof(builtin[0]);

std::string remplir(std::string_view texte, std::string_view valeur)
{
    std::string r;
    r.reserve(texte.size() + valeur.size());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t at = texte.find("%1", pos);
        if (at == std::string_view::npos)
            break;
        r.append(texte.substr(pos, at - pos));
        r.append(valeur);
        pos = at + 2;
    }
    r.append(texte.substr(pos));
    return r;
}

std::string erreurMaillageSens(std::string_view language) { return Catalogue::text("TextesAjoutes.erreurMaillageSens", language); }
std::string erreurMaillageCoord(std::string_view language) { return Catalogue::text("TextesAjoutes.erreurMaillageCoord", language); }
std::string erreurMaillagePas(std::string_view language) { return Catalogue::text("TextesAjoutes.erreurMaillagePas", language); }
std::string erreurMaillagePasPetit(std::string_view language) { return Catalogue::text("TextesAjoutes.erreurMaillagePasPetit", language); }
std::string erreurMaillageTaille(std::string_view language) { return Catalogue::text("TextesAjoutes.erreurMaillageTaille", language); }
std::string erreurFichierEndommage(std::string_view language) { return Catalogue::text("TextesAjoutes.erreurFichierEndommage", language); }
std::string erreurResultatsNonEnregistres(std::string_view language) { return Catalogue::text("TextesAjoutes.erreurResultatsNonEnregistres", language); }
std::string erreurFichierNonOuvert(std::string_view language) { return Catalogue::text("TextesAjoutes.erreurFichierNonOuvert", language); }
std::string erreurTypeNonDisponible(std::string_view language) { return Catalogue::text("TextesAjoutes.erreurTypeNonDisponible", language); }
std::string erreurImpression(std::string_view language) { return Catalogue::text("TextesAjoutes.erreurImpression", language); }

} // namespace TextesAjoutes
