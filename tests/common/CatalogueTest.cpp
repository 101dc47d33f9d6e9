// The catalogue of localized texts: every key with an English and a French
// text, the accessors of the table common/TextTable.inc, a few exact texts
// that matter, the French translation shipped in resources/i18n, and the
// fallback to English.
#include "common/Catalogue.h"
#include "common/Module1.h"
#include "common/TextesAjoutes.h"
#include "common/Texts.h"
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks the catalogue as a whole: 233 original keys in five groups plus the added ones, each with
// a non-empty English text. It also checks the accessors generated from common/TextTable.inc,
// exact English texts including trailing spaces and tabs, and the shipped French file. Language
// selection, the fallback to English and the translation file parser are covered too. The three
// fixture aliases share one fixture, which clears translations around every test and gives a
// recording platform whose lang sets the user's language. aboutKeys lists the about-box texts,
// which must be present and non-empty.
const char* const aboutKeys[] = {"Module1.AproposVersion", "Module1.Apropos01", "Module1.Apropos02",
                                 "Module1.Apropos03"};

// Built from the QUARNEL_SOURCE_DIR macro and the catalogue's own resource name for "fr", so the
// tests read the same file the program ships.
const std::string frenchPath = std::string(QUARNEL_SOURCE_DIR) + "/resources/" + Catalogue::resourceName("fr");

class CatalogueFixture : public ::testing::Test {
protected:
    void SetUp() override { Catalogue::clearTranslations(); }
    void TearDown() override { Catalogue::clearTranslations(); }
    platform::ScopedRecordingPlatform rec;
};

using CatalogueEnglish = CatalogueFixture;
using CatalogueFrench = CatalogueFixture;
using CatalogueLoading = CatalogueFixture;

TEST_F(CatalogueEnglish, EveryKeyHasItsEnglishText)
{
    rec.lang = "en";
    std::vector<std::string> keys = Catalogue::keys();
    const auto added = Catalogue::addedKeys();
    // Added keys are appended so that one loop checks both tables.
    keys.insert(keys.end(), added.begin(), added.end());
    for (const auto& key : keys) {
        ASSERT_TRUE(Catalogue::contains(key)) << key;
        ASSERT_NE(Catalogue::english(key), nullptr) << key;
        EXPECT_FALSE(Catalogue::english(key)->empty()) << key;
        // With English as the user's language, the plain lookup must equal the stored English byte
        // for byte.
        EXPECT_EQ(Catalogue::text(key), *Catalogue::english(key)) << key;
    }
    for (const char* key : aboutKeys) {
        EXPECT_TRUE(Catalogue::contains(key)) << key;
        EXPECT_FALSE(Catalogue::text(key).empty()) << key;
    }
    EXPECT_NE(Catalogue::text("Module1.AproposVersion").find("Quarnel"), std::string::npos);
    // The version text names the program, and the second about text must contain an '@'.
    EXPECT_NE(Catalogue::text("Module1.Apropos02").find('@'), std::string::npos);
}

TEST_F(CatalogueEnglish, HoldsExactly233UniqueKeysInFiveGroups)
{
    const auto keys = Catalogue::keys();
    EXPECT_EQ(keys.size(), 233u);
    std::set<std::string> unique(keys.begin(), keys.end());
    EXPECT_EQ(unique.size(), keys.size());
    std::map<std::string, int> groups;
    for (const auto& k : keys)
        ++groups[k.substr(0, k.find('.'))];
    // 142 + 33 + 9 + 2 + 47 = 233, the total checked above.
    const std::map<std::string, int> expected{
        {"Module1", 142}, {"ItemsMenus", 33}, {"HelpPrefs", 9}, {"HelpCaract", 2}, {"HelpFenetre", 47}};
    EXPECT_EQ(groups, expected);
    const auto added = Catalogue::addedKeys();
    for (const auto& k : added)
        EXPECT_FALSE(unique.contains(k)) << k;
}

TEST_F(CatalogueEnglish, EachAccessorReturnsItsKeysText)
{
    // French is loaded so that each accessor is checked against text(key, lang) for both
    // languages.
    ASSERT_TRUE(Catalogue::loadTranslationFile("fr", frenchPath));
    int accessors = 0;
    const auto check = [&](const char* key, std::string (*accessor)(std::string_view)) {
        ++accessors;
        EXPECT_TRUE(Catalogue::contains(key)) << key;
        for (const char* lang : {"en", "fr"})
            EXPECT_EQ(accessor(lang), Catalogue::text(key, lang)) << key << " " << lang;
    };
// Each entry of the included table becomes a check call, with "group.name" as its key and
// group::name as its accessor; the english argument is not used here.
#define QUARNEL_TEXT(group, name, english) check(#group "." #name, &group::name);
#define QUARNEL_ADDED_TEXT(group, name, english) check(#group "." #name, &group::name);
#include "common/TextTable.inc"
#undef QUARNEL_TEXT
#undef QUARNEL_ADDED_TEXT
    // Matching counts prove that the table and the two key lists have the same size, so no key
    // lacks an accessor.
    EXPECT_EQ(accessors, static_cast<int>(Catalogue::keys().size() + Catalogue::addedKeys().size()));
}

TEST_F(CatalogueEnglish, TextsThatMatterAreExact)
{
    // Texts compared to the letter, with their wording exactly as the catalogue holds it.
    const std::pair<const char*, const char*> cases[] = {
        {"Module1.erreur01", "Incorrect numerical value"},
        {"Module1.erreur02", "The saving has not been realize"},
        {"Module1.erreur18", "Error unforeseen by the programmer."},
        {"Module1.Titre08", "Untitled"},
        {"Module1.TitrePb12", "Bars 2D"},
        {"Module1.TitrePb41", "Board flexion"},
        {"Module1.TitrePb52", "Solid of revolution"},
        {"ItemsMenus.Mfichier", "File"},
        {"ItemsMenus.Mnouveau", "New"},
        {"TextesAjoutes.erreurFichierEndommage", "This file is damaged or is not a document of this program."},
    };
    for (const auto& [key, english] : cases)
        EXPECT_EQ(Catalogue::text(key, "en"), english) << key;
}

TEST_F(CatalogueEnglish, TextsKeepTheirSpecialCharacters)
{
    const struct {
        const char* key;
        std::size_t length;
        // length is in bytes, so a two-byte character counts twice.
        const char* ending;
    } cases[] = {
        {"Module1.erreur38", 48, "Lines: "},
        {"Module1.Message05", 34, "domain\""},
        {"Module1.Titre09", 5, "Page "},
        {"Module1.Titre81", 12, "N\xC2\xB0 "}, // 11 characters, 12 bytes
        {"Module1.FpDefPerimetre", 15, "perimeter\t"},
        {"HelpPrefs.HelpCbVerifDonnees", 88, "calculation. "},
        {"HelpPrefs.HelpCbAffAppuis", 78, "applied. "},
        {"HelpPrefs.HelpCbAffStructInit", 104, "results. "},
        {"HelpFenetre.HelpBtEdNbNoeuds", 100, "edition. "},
        {"HelpFenetre.HelpBtValid", 61, "cell. "},
        {"HelpFenetre.HelpBtMaillage", 132, "of the \tmesh.\t"},
        {"HelpFenetre.HelpButLoupe", 78, "and , alt-scroll has the same effcet."},
        {"HelpFenetre.HelpButLoupe1", 78, "effect."},
        {"HelpFenetre.HelpRBmise", 44, "the  von Mise stresse curve of element."},
        {"Module1.Titre86", 1, "s"},
        {"Module1.langage", 2, "en"},
    };
    for (const auto& c : cases) {
        const std::string t = Catalogue::text(c.key, "en");
        EXPECT_EQ(t.size(), c.length) << c.key;
        const std::string end = c.ending;
        // Guards the substr start below, which would otherwise lie past the end and throw.
        ASSERT_GE(t.size(), end.size()) << c.key;
        EXPECT_EQ(t.substr(t.size() - end.size()), end) << c.key;
    }
    EXPECT_EQ(Catalogue::text("HelpFenetre.HelpButLoupe", "en").find("\"+\""), 24u);
    EXPECT_EQ(Catalogue::text("Module1.Erreur10", "en"), "Few pivots are too small to solve the system.");
    // Lookups are case-sensitive, and an unknown key comes back as the key itself.
    EXPECT_EQ(Catalogue::text("Module1.erreur10", "en"), "Module1.erreur10") << "keys are case-sensitive";
}

TEST_F(CatalogueEnglish, AccessorsLookUpTheirOwnKey)
{
    // Accessors called without a language use the user's language, here left as the fixture set
    // it.
    EXPECT_EQ(Module1::erreur01(), "Incorrect numerical value");
    EXPECT_EQ(Module1::Erreur12(), "The element is not enumerate properly");
    EXPECT_EQ(Module1::Titre219(), "Node");
    EXPECT_EQ(Module1::langage(), "en");
    EXPECT_EQ(ItemsMenus::Mbarres2D(), "Bars 2D");
    EXPECT_EQ(HelpCaract::PasEditionPossible(), "There is no specific editing window");
    EXPECT_EQ(HelpFenetre::helpEfNbReac(), "Display the number of reactions");
    EXPECT_EQ(HelpPrefs::HelpPMLong(), "Choose the lenght unit wanted.");
    EXPECT_EQ(Catalogue::text("No.such.key"), "No.such.key");
    EXPECT_FALSE(Catalogue::contains("No.such.key"));
    // Unlike text, english reports an unknown key as nullptr rather than echoing it.
    EXPECT_EQ(Catalogue::english("No.such.key"), nullptr);
}

TEST_F(CatalogueEnglish, MessagesShowCatalogueTexts)
{
    // MessageErreur2 appends ": " and then each number after a "\r". Since erreur38 already ends
    // in "Lines: ", the result reads "Lines: : \r3\r4". Each message also beeps once, hence 2
    // beeps after two calls.
    Module1::MessageErreur2(Module1::erreur38(), 3, 4);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0], "Two points are too close or overlapping. Lines: : \r3\r4");
    Module1::MessageErreur2(Module1::erreur35(), 3, 4);
    EXPECT_EQ(rec.messages[1], "Two points are superimposed. Lines: \r3\r4");
    EXPECT_EQ(rec.beeps, 2);
}

// Reads the shipped French file as plain lines: key -> raw text.
std::map<std::string, std::string> readFrenchFile(std::vector<std::string>* duplicates)
{
    std::ifstream in(frenchPath, std::ios::binary);
    std::map<std::string, std::string> m;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        auto tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        auto key = line.substr(0, tab);
        if (!m.emplace(key, line.substr(tab + 1)).second && duplicates)
            duplicates->push_back(key);
    }
    return m;
}

TEST_F(CatalogueFrench, ShippedFileTranslatesEveryEntry)
{
    std::vector<std::string> duplicates;
    const auto file = readFrenchFile(&duplicates);
    EXPECT_TRUE(duplicates.empty());
    // The 233 entries, and the texts the program added besides them.
    std::set<std::string> fileKeys;
    for (const auto& [key, text] : file)
        fileKeys.insert(key);
    const auto original = Catalogue::keys();
    const auto added = Catalogue::addedKeys();
    std::set<std::string> expectedKeys(original.begin(), original.end());
    expectedKeys.insert(added.begin(), added.end());
    // Equal to 233 plus the added count only if no added key repeats an original one.
    EXPECT_EQ(expectedKeys.size(), 233u + added.size());
    // The file must hold exactly these keys, none missing and none extra.
    EXPECT_EQ(fileKeys, expectedKeys);
    for (const auto& [key, text] : file) {
        EXPECT_TRUE(Catalogue::contains(key)) << "unknown key in the French file: " << key;
        EXPECT_FALSE(text.empty()) << key;
    }
    ASSERT_TRUE(Catalogue::loadTranslationFile("fr", frenchPath));
    for (const auto& key : Catalogue::keys())
        EXPECT_TRUE(Catalogue::hasTranslation("fr", key)) << "no French text for " << key;
}

TEST_F(CatalogueFrench, UserLanguageFrenchGivesFrench)
{
    ASSERT_TRUE(Catalogue::loadTranslationFile("fr", frenchPath));
    rec.lang = "fr";
    // langage is itself a catalogue text, so it reports the code of the language in use.
    EXPECT_EQ(Module1::langage(), "fr");
    EXPECT_EQ(Module1::erreur01(), "Valeur num\xC3\xA9rique incorrecte");
    EXPECT_EQ(ItemsMenus::Mfichier(), "Fichier");
    EXPECT_EQ(Module1::Titre09(), "Page ") << "the trailing space survives the file";
    EXPECT_EQ(Module1::Titre81(), "\xC3\x89l\xC3\xA9ment N\xC2\xB0 ");
    EXPECT_EQ(Module1::FpDefPerimetre().back(), '\t');
    // Language codes are compared without regard to case.
    rec.lang = "FR";
    EXPECT_EQ(Module1::langage(), "fr");
    // Other languages, and an explicit English request, get English.
    for (const char* lang : {"en", "de", ""}) {
        rec.lang = lang;
        EXPECT_EQ(Module1::langage(), "en") << lang;
        EXPECT_EQ(Module1::erreur01(), "Incorrect numerical value") << lang;
    }
    rec.lang = "de";
    // An explicit language argument overrides the user's language in both directions.
    EXPECT_EQ(Module1::erreur01("fr"), "Valeur num\xC3\xA9rique incorrecte");
    rec.lang = "fr";
    EXPECT_EQ(Module1::erreur01("en"), "Incorrect numerical value");
    // Most entries read differently in French.
    int same = 0;
    for (const auto& key : Catalogue::keys())
        same += Catalogue::text(key, "fr") == Catalogue::text(key, "en");
    // At most 19 of the 233 entries may read the same in both languages.
    EXPECT_LT(same, 20);
}

TEST_F(CatalogueFrench, EntriesSharingAnEnglishTextStaySeparate)
{
    ASSERT_TRUE(Catalogue::loadTranslationFile("fr", frenchPath));
    // Each pair shares one English text but has separate keys, so each can be translated on its
    // own.
    const std::pair<const char*, const char*> pairs[] = {
        {"Module1.TitrePb12", "ItemsMenus.Mbarres2D"},   {"Module1.TitrePb13", "ItemsMenus.Mbarres3D"},
        {"Module1.TitrePb22", "ItemsMenus.Mpoutres2D"},  {"Module1.TitrePb23", "ItemsMenus.Mpoutres3D"},
        {"Module1.TitrePb41", "ItemsMenus.MFlexPlaque"}, {"Module1.TitrePb52", "ItemsMenus.MsolideRevolution"},
        {"Module1.FpEdition", "ItemsMenus.Medition"},    {"Module1.FpEnregistrer", "ItemsMenus.Msauvegarder"},
        {"Module1.Titre20", "Module1.FpReactions"},      {"Module1.Titre35", "Module1.FpContraintes"},
    };
    bool someDiffer = false;
    for (const auto& [a, b] : pairs) {
        EXPECT_EQ(Catalogue::text(a, "en"), Catalogue::text(b, "en")) << a << " " << b;
        EXPECT_TRUE(Catalogue::hasTranslation("fr", a)) << a;
        EXPECT_TRUE(Catalogue::hasTranslation("fr", b)) << b;
        // At least one pair differs in French, which a lookup keyed by the English text could not
        // produce.
        someDiffer |= Catalogue::text(a, "fr") != Catalogue::text(b, "fr");
    }
    EXPECT_TRUE(someDiffer);
    // A translation given for one leaves the other in English.
    Catalogue::loadTranslation("fr", "Module1.TitrePb12\tBarres 2D\n");
    EXPECT_EQ(Module1::TitrePb12("fr"), "Barres 2D");
    EXPECT_EQ(ItemsMenus::Mbarres2D("fr"), "Bars 2D");
}

TEST_F(CatalogueLoading, MissingFrenchEntryFallsBackToEnglish)
{
    std::string content;
    {
        std::ifstream in(frenchPath, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        content = ss.str();
    }
    // Drop the French line of erreur05.
    auto pos = content.find("\nModule1.erreur05\t");
    ASSERT_NE(pos, std::string::npos);
    // Same line erase as in the added-texts test: from the line's first byte through its newline.
    content.erase(pos + 1, content.find('\n', pos + 1) - pos);
    // The return value counts the entries kept: the 233 originals minus the dropped one, plus
    // every added key.
    EXPECT_EQ(Catalogue::loadTranslation("fr", content), 232u + Catalogue::addedKeys().size());
    rec.lang = "fr";
    EXPECT_EQ(Module1::erreur05(), "There are two elements defined with same nodes.");
    EXPECT_EQ(Module1::erreur04(), "Deux n\xC5\x93uds ont les m\xC3\xAAmes coordonn\xC3\xA9"
                                   "es.");
    // Without any translation loaded French users read English.
    Catalogue::clearTranslations();
    EXPECT_EQ(Module1::erreur04(), "Two nodes have same the co-ordinates.");
}

TEST_F(CatalogueLoading, ReadsTheFileFormatAndSkipsWhatItCannotUse)
{
    const std::string content = "# comment\r\n"
                                "\r\n"
                                "Module1.erreur01\tUn\\tdeux\\rtrois\\nquatre\\\\cinq\\x \r\n"
                                "Module1.erreur02\t\n"
                                "no tab on this line\n"
                                "Unknown.key\ttext\n"
                                "Module1.erreur04\tfirst\n"
                                "Module1.erreur04\tsecond\n"
                                "Module1.erreur05\tlast line without newline";
    // The 4 entries are erreur01, erreur02, erreur04 (once, its second line replacing the first)
    // and erreur05.
    EXPECT_EQ(Catalogue::loadTranslation("xx", content), 4u);
    EXPECT_EQ(Catalogue::text("Module1.erreur01", "xx"), "Un\tdeux\rtrois\nquatre\\cinq\\x ");
    EXPECT_EQ(Catalogue::text("Module1.erreur02", "xx"), "");
    // The language code is matched without regard to case, so "XX" finds "xx".
    EXPECT_EQ(Catalogue::text("Module1.erreur04", "XX"), "second");
    EXPECT_EQ(Catalogue::text("Module1.erreur05", "xx"), "last line without newline");
    EXPECT_FALSE(Catalogue::hasTranslation("xx", "Unknown.key"));
    // Loading again replaces the language's entries.
    EXPECT_EQ(Catalogue::loadTranslation("xx", ""), 0u);
    EXPECT_EQ(Catalogue::text("Module1.erreur04", "xx"), "Two nodes have same the co-ordinates.");
    // A file that cannot be opened makes loadTranslationFile return false.
    EXPECT_FALSE(Catalogue::loadTranslationFile("xx", "/nonexistent/quarnel/fr.txt"));
    // Escaping and unescaping are inverse.
    for (const std::string s : {"a\tb", "\r\n", "back\\slash", "\\t literal", "plain", "end\\"})
        EXPECT_EQ(Catalogue::unescape(Catalogue::escape(s)), s) << s;
}

} // namespace
