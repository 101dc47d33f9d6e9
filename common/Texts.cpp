// Built-in English texts of the catalogue and their accessors, from the
// table common/TextTable.inc.
#include "common/Texts.h"

#include "common/Catalogue.h"

namespace Texts {

// The reverse of the added-text table: only QUARNEL_TEXT rows become entries, keyed "group.name",
// in the order of the table file.
const Entry builtin[] = {
#define QUARNEL_TEXT(group, name, english) {#group "." #name, english},
#define QUARNEL_ADDED_TEXT(group, name, english)
#include "common/TextTable.inc"
#undef QUARNEL_TEXT
#undef QUARNEL_ADDED_TEXT
};

const std::size_t builtinCount = sizeof(builtin) / sizeof(builtin[0]);

} // namespace Texts

// The added texts get their accessors in TextesAjoutes.cpp, so their macro expands to nothing in
// this file.
#define QUARNEL_TEXT(group, name, english)                                                                             \
    std::string group::name(std::string_view language) { return Catalogue::text(#group "." #name, language); }
#define QUARNEL_ADDED_TEXT(group, name, english)
#include "common/TextTable.inc"
#undef QUARNEL_TEXT
#undef QUARNEL_ADDED_TEXT
