// Built-in English texts of the program's added messages and their accessors,
// from the table common/TextTable.inc.
#include "common/TextesAjoutes.h"

#include "common/Catalogue.h"

namespace TextesAjoutes {

// Only the rows written with QUARNEL_ADDED_TEXT become entries here, because QUARNEL_TEXT expands
// to nothing. Each key is built by stringizing and joining literals, so group G and name n give
// the key "G.n".
const Texts::Entry builtin[] = {
#define QUARNEL_TEXT(group, name, english)
#define QUARNEL_ADDED_TEXT(group, name, english) {#group "." #name, english},
#include "common/TextTable.inc"
#undef QUARNEL_TEXT
#undef QUARNEL_ADDED_TEXT
};

// The row count is taken from the array itself, so it follows the table with no count kept by
// hand.
const std::size_t builtinCount = sizeof(builtin) / sizeof(builtin[0]);

// Replaces every "%1" of texte with valeur in one left-to-right pass. valeur is never scanned
// itself, so a "%1" inside it stays as it is. Example: "Cannot open %1." with "a.dat" gives
// "Cannot open a.dat.". A texte with no "%1" comes back unchanged.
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
        // Scanning resumes just past the two characters of the marker, so "%1%1" is filled twice.
        pos = at + 2;
    }
    r.append(texte.substr(pos));
    return r;
}

} // namespace TextesAjoutes

#define QUARNEL_TEXT(group, name, english)
// The accessor bodies are defined here; the default empty language exists only in the header's
// declaration.
#define QUARNEL_ADDED_TEXT(group, name, english)                                                                       \
    std::string group::name(std::string_view language) { return Catalogue::text(#group "." #name, language); }
#include "common/TextTable.inc"
#undef QUARNEL_TEXT
#undef QUARNEL_ADDED_TEXT
