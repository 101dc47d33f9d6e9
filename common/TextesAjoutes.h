// Texts the program shows beyond the catalogue's own entries of
// common/Texts.h: the messages of checks and refusals that the program added
// (mesher input checks, damaged data files, files that cannot be opened...).
//
// They work exactly as the other catalogue entries: each has a key in the
// group "TextesAjoutes" and a built-in English text, Catalogue::text() looks
// them up (a loaded translation first, English otherwise), and their French
// texts sit in the same translation resource (resources/i18n/fr.txt). They
// are kept apart from Catalogue::keys(), which lists the catalogue's own
// entries only; Catalogue::addedKeys() lists these.
//
// Adding a text: one line in common/TextTable.inc and one line in
// resources/i18n/fr.txt.
// A text that needs a value inside it (a file name, a type name) holds "%1"
// where the value goes; the caller fills it in with remplir() after the
// lookup, so a translation can place the value where its grammar wants it.
// Texts followed by ": " and a number (Module1::MessageErreur1) end without
// a colon, as the catalogue's own messages do.
#pragma once

#include "common/Texts.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace TextesAjoutes {

// The built-in table, keys "TextesAjoutes.<name>".
extern const Texts::Entry builtin[];
extern const std::size_t builtinCount;

// The text with every "%1" replaced by value.
std::string remplir(std::string_view texte, std::string_view valeur);

} // namespace TextesAjoutes

// One accessor per added text of common/TextTable.inc (what each text says
// and where it is shown is noted there).
#define QUARNEL_TEXT(group, name, english)
#define QUARNEL_ADDED_TEXT(group, name, english)                                                                       \
    namespace group {                                                                                                  \
    std::string name(std::string_view language = {});                                                                  \
    }
#include "common/TextTable.inc"
#undef QUARNEL_TEXT
#undef QUARNEL_ADDED_TEXT
