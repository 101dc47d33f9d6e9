// Accessors of the localized texts, one per catalogue entry, named as the
// entry's key: Module1::erreur01() looks up "Module1.erreur01". Each takes an
// optional language code (empty = the user's language) and returns the text
// in that language, or the built-in English text (see common/Catalogue.h).
// The entries, their keys and English texts are the table common/TextTable.inc;
// this header declares an accessor for each of the catalogue's own entries.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Texts {

struct Entry {
    const char* key;
    const char* english;
};

// The built-in table, in catalogue order.
extern const Entry builtin[];
extern const std::size_t builtinCount;

} // namespace Texts

#define QUARNEL_TEXT(group, name, english)                                                                             \
    namespace group {                                                                                                  \
    std::string name(std::string_view language = {});                                                                  \
    }
#define QUARNEL_ADDED_TEXT(group, name, english)
#include "common/TextTable.inc"
#undef QUARNEL_TEXT
#undef QUARNEL_ADDED_TEXT
