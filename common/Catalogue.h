// The catalogue of localized texts. Each entry has a key ("Module1.erreur01",
// "ItemsMenus.Mfichier", ...) and a built-in English text. A lookup returns
// the text in the requested language (empty = the user's language, from
// platform::get().language()) when a translation for that language has been
// loaded and holds the key, and the English text otherwise. Texts are
// returned exactly as stored (trailing spaces, TABs and quotes included).
//
// Translations are not compiled in: the program hands them over at start
// (the Qt program reads ":/i18n/fr.txt" and calls loadTranslation("fr", ...)).
// Translation format, UTF-8, one entry a line:
//     key<TAB>text
// In the text, "\t" stands for a TAB, "\r" for a carriage return, "\n" for a
// line feed and "\\" for a backslash. Empty lines and lines beginning with
// '#' are ignored; a CR before the line end is dropped. Lines without a TAB
// and unknown keys are skipped.
//
// Every entry also has an accessor named as its key (common/Texts.h). The
// texts added to the catalogue's own entries (common/TextesAjoutes.h) are
// looked up, translated and loaded the same way; only keys() leaves them out
// (addedKeys() lists them).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class Catalogue {
public:
    // The text of key in language (letter case of the code ignored). An
    // unknown key returns the key itself so the fault shows on screen.
    static std::string text(std::string_view key, std::string_view language = {});
    // The built-in English text, or nullptr for an unknown key.
    static const std::string* english(std::string_view key);
    // Whether key is an entry, the catalogue's own or an added one.
    static bool contains(std::string_view key);
    // The keys of the catalogue's own entries, in the order of the built-in
    // table (233).
    static std::vector<std::string> keys();
    // The keys of the texts the program added, in their table's order.
    static std::vector<std::string> addedKeys();

    // Replaces the translation of language with the entries in content.
    // Returns the number of entries taken.
    static std::size_t loadTranslation(std::string_view language, std::string_view content);
    // The same from a file; false when the file cannot be read.
    static bool loadTranslationFile(std::string_view language, const std::string& path);
    // Forgets every loaded translation (English only afterwards).
    static void clearTranslations();
    // Whether a translation of language holds key.
    static bool hasTranslation(std::string_view language, std::string_view key);

    // Resource name of the translation of a language: "fr" -> "i18n/fr.txt"
    // (under resources/ in the source tree, ":/i18n/fr.txt" in the program).
    static std::string resourceName(std::string_view language);

    // Escapes and unescapes a text in the translation file form.
    static std::string escape(std::string_view text);
    static std::string unescape(std::string_view text);
};
