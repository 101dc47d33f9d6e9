/*
 * Looks up interface texts by key. The English texts of two built-in tables, Texts then
 * TextesAjoutes, are indexed once on first use. Translations read from tab-separated text are kept
 * in one program-wide map, per lower-case language code. text prefers the translation for the
 * given language (or the platform's language when none is given), then the English text, then the
 * key itself. Loading a language replaces everything held for it, and escape and unescape let a
 * text with tabs or line breaks sit on one line of a translation file.
 */
#include "common/Catalogue.h"

#include "common/TextesAjoutes.h"
#include "common/Texts.h"
#include "platform/Platform.h"

#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

namespace {

// Lowers A to Z only and leaves every other byte alone, so "FR" and "fr" name the same language.
std::string lowerAscii(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

const std::unordered_map<std::string_view, const std::string*>& englishIndex()
{
    // The catalogue's own entries, then the texts added to it.
    static const auto* storage = [] {
        // The English texts are copied into a vector that is never freed, so the pointers that the
        // index and english hand out stay valid until the program ends; the added texts sit after
        // the first Texts::builtinCount entries.
        auto* v = new std::vector<std::string>;
        v->reserve(Texts::builtinCount + TextesAjoutes::builtinCount);
        for (std::size_t i = 0; i < Texts::builtinCount; ++i)
            v->emplace_back(Texts::builtin[i].english);
        for (std::size_t i = 0; i < TextesAjoutes::builtinCount; ++i)
            v->emplace_back(TextesAjoutes::builtin[i].english);
        return v;
    }();
    static const auto index = [] {
        std::unordered_map<std::string_view, const std::string*> m;
        // emplace keeps the first entry for a key, so a key present in both tables resolves to the
        // Texts one.
        for (std::size_t i = 0; i < Texts::builtinCount; ++i)
            m.emplace(Texts::builtin[i].key, &(*storage)[i]);
        for (std::size_t i = 0; i < TextesAjoutes::builtinCount; ++i)
            m.emplace(TextesAjoutes::builtin[i].key, &(*storage)[Texts::builtinCount + i]);
        return m;
    }();
    return index;
}

// language code (lower case) -> key -> text
std::map<std::string, std::unordered_map<std::string, std::string>, std::less<>>& translations()
{
    static std::map<std::string, std::unordered_map<std::string, std::string>, std::less<>> t;
    return t;
}

} // namespace

std::string Catalogue::text(std::string_view key, std::string_view language)
{
    const auto& idx = englishIndex();
    auto e = idx.find(key);
    // An unknown key comes back as it stands, and no translation is looked at.
    if (e == idx.end())
        return std::string(key);
    // For a known key and language "FR", the entry loaded under "fr" wins when there is one;
    // otherwise the English text is returned.
    std::string lang = lowerAscii(language.empty() ? std::string_view(platform::get().language()) : language);
    const auto& t = translations();
    auto l = t.find(lang);
    if (l != t.end()) {
        auto f = l->second.find(std::string(key));
        if (f != l->second.end())
            return f->second;
    }
    return *e->second;
}

const std::string* Catalogue::english(std::string_view key)
{
    const auto& idx = englishIndex();
    auto e = idx.find(key);
    return e == idx.end() ? nullptr : e->second;
}

bool Catalogue::contains(std::string_view key) { return english(key) != nullptr; }

std::vector<std::string> Catalogue::keys()
{
    std::vector<std::string> k;
    // Only the Texts keys; the added ones come from addedKeys.
    k.reserve(Texts::builtinCount);
    for (std::size_t i = 0; i < Texts::builtinCount; ++i)
        k.emplace_back(Texts::builtin[i].key);
    return k;
}

std::vector<std::string> Catalogue::addedKeys()
{
    std::vector<std::string> k;
    k.reserve(TextesAjoutes::builtinCount);
    for (std::size_t i = 0; i < TextesAjoutes::builtinCount; ++i)
        k.emplace_back(TextesAjoutes::builtin[i].key);
    return k;
}

std::size_t Catalogue::loadTranslation(std::string_view language, std::string_view content)
{
    std::unordered_map<std::string, std::string> entries;
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::size_t eol = content.find('\n', pos);
        if (eol == std::string_view::npos)
            eol = content.size();
        std::string_view line = content.substr(pos, eol - pos);
        // After the last line, eol + 1 lands past the end, which ends the loop.
        pos = eol + 1;
        // A trailing CR is cut, so files with CRLF line ends read the same as LF ones.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        // The key runs up to the first tab, and everything after it, further tabs included, is the
        // text; lines without a tab, and keys the catalogue does not know, are skipped.
        std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            continue;
        std::string_view key = line.substr(0, tab);
        if (!contains(key))
            continue;
        // A key given twice keeps its last text.
        entries[std::string(key)] = unescape(line.substr(tab + 1));
    }
    std::size_t n = entries.size();
    // Replaces the language's previous entries as a whole, and returns the number of distinct keys
    // kept.
    translations()[lowerAscii(language)] = std::move(entries);
    return n;
}

bool Catalogue::loadTranslationFile(std::string_view language, const std::string& path)
{
    // Returns false only when the file won't open or reading it failed; an empty file still loads,
    // with zero entries.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad())
        return false;
    loadTranslation(language, ss.str());
    return true;
}

void Catalogue::clearTranslations() { translations().clear(); }

bool Catalogue::hasTranslation(std::string_view language, std::string_view key)
{
    const auto& t = translations();
    auto l = t.find(lowerAscii(language));
    return l != t.end() && l->second.count(std::string(key)) != 0;
}

// For example, "FR" gives "i18n/fr.txt".
std::string Catalogue::resourceName(std::string_view language) { return "i18n/" + lowerAscii(language) + ".txt"; }

std::string Catalogue::escape(std::string_view text)
{
    std::string r;
    r.reserve(text.size());
    // Backslash, tab, CR and LF become two-character escapes, so a text fits on one line after its
    // key.
    for (char c : text) {
        switch (c) {
        case '\\': r += "\\\\"; break;
        case '\t': r += "\\t"; break;
        case '\r': r += "\\r"; break;
        case '\n': r += "\\n"; break;
        default: r += c;
        }
    }
    return r;
}

std::string Catalogue::unescape(std::string_view text)
{
    std::string r;
    r.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // The backslash and the character after it are read as one pair, so two backslashes
        // followed by n give a backslash and the letter n, not a line break; an unknown pair or a
        // lone trailing backslash is kept as it is.
        if (c == '\\' && i + 1 < text.size()) {
            char n = text[i + 1];
            switch (n) {
            case '\\':
                r += '\\';
                ++i;
                continue;
            case 't':
                r += '\t';
                ++i;
                continue;
            case 'r':
                r += '\r';
                ++i;
                continue;
            case 'n':
                r += '\n';
                ++i;
                continue;
            default: break;
            }
        }
        r += c;
    }
    return r;
}
