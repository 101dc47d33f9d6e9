// The texts added to the catalogue: keys apart from the catalogue's own
// entries, English built in, French from the shipped translation, fallback
// to English, and the "%1" value slot.
#include "common/Catalogue.h"
#include "common/Module1.h"
#include "common/TextesAjoutes.h"
#include "mesh/TextesMaillage.h"
#include "data/BinaryReader.h"
#include "model/ElemFin.h"
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// Checks the catalogue's added texts. Their keys form a "TextesAjoutes." group kept apart from the
// 233 original keys. Each has a built-in English text that its accessor returns, and the shipped
// French file supplies each one. A missing translation or another language falls back to English,
// and remplir puts a value into every "%1". The fixture clears translations around each test, and
// tests pick the user's language through rec.lang. The added table drives most checks, so each new
// added text needs a row there, in the order Catalogue::addedKeys gives.
const std::string frenchPath = std::string(QUARNEL_SOURCE_DIR) + "/resources/" + Catalogue::resourceName("fr");

// Reads the whole French resource in binary mode, so line endings stay as the file has them; an
// unopenable file yields an empty string, and the searches that follow then stop on their ASSERT.
std::string readFrench()
{
    std::ifstream in(frenchPath, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

using Accessor = std::string (*)(std::string_view);

// Every added text: its accessor, its key and its exact English text (the
// wording the messages had when each subsystem showed them as literals).
const struct {
    // Row order must match Catalogue::addedKeys(), since the key test compares the two index by
    // index; english is compared byte for byte, so trailing words and "%1" slots count.
    Accessor accessor;
    const char* key;
    const char* english;
} added[] = {
    {TextesAjoutes::erreurMaillageSens, "TextesAjoutes.erreurMaillageSens",
     "The perimeter is entered clockwise. Enter its points in the counter-clockwise (trigonometric) direction."},
    {TextesAjoutes::erreurMaillageCoord, "TextesAjoutes.erreurMaillageCoord",
     "A coordinate of the perimeter is not a valid number. Line"},
    {TextesAjoutes::erreurMaillagePas, "TextesAjoutes.erreurMaillagePas", "The mesh size must be a positive number."},
    {TextesAjoutes::erreurMaillagePasPetit, "TextesAjoutes.erreurMaillagePasPetit",
     "The mesh size is too small for the coordinates of the perimeter."},
    {TextesAjoutes::erreurMaillageTaille, "TextesAjoutes.erreurMaillageTaille",
     "The mesh would have too many nodes. Increase the mesh size. Estimated nodes"},
    {TextesAjoutes::erreurFichierEndommage, "TextesAjoutes.erreurFichierEndommage",
     "This file is damaged or is not a document of this program."},
    {TextesAjoutes::erreurResultatsNonEnregistres, "TextesAjoutes.erreurResultatsNonEnregistres",
     "The results of this document are too large for its file: it is saved with its data only, without results. "
     "Compute it again after opening it."},
    {TextesAjoutes::erreurFichierNonOuvert, "TextesAjoutes.erreurFichierNonOuvert",
     "The file \"%1\" cannot be opened."},
    {TextesAjoutes::erreurTypeNonDisponible, "TextesAjoutes.erreurTypeNonDisponible",
     "Documents of the type \"%1\" cannot be made or opened by this version of the program."},
    {TextesAjoutes::erreurImpression, "TextesAjoutes.erreurImpression",
     "The printing could not be started: the printer or the file cannot be used. Nothing has been printed."},
};

// The catalogue's translations are static state, so clearing them before and after keeps a loaded
// language from leaking into the next test; rec records shown messages and supplies the user's
// language.
class CatalogueAdded : public ::testing::Test {
protected:
    void SetUp() override { Catalogue::clearTranslations(); }
    void TearDown() override { Catalogue::clearTranslations(); }
    platform::ScopedRecordingPlatform rec;
};

TEST_F(CatalogueAdded, KeysStandApartFromTheCataloguesOwnEntries)
{
    const auto original = Catalogue::keys();
    // 233 counts only the catalogue's own table; the added keys are not part of it.
    EXPECT_EQ(original.size(), 233u);
    const std::set<std::string> originalSet(original.begin(), original.end());
    const auto keys = Catalogue::addedKeys();
    // Asserted rather than expected so the index loop below cannot read past the end of added.
    ASSERT_EQ(keys.size(), std::size(added));
    std::set<std::string> seen;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string& k = keys[i];
        EXPECT_EQ(k, added[i].key);
        EXPECT_TRUE(seen.insert(k).second) << "duplicate " << k;
        EXPECT_EQ(originalSet.count(k), 0u) << k;
        // rfind with start 0 returns 0 only when k begins with the prefix, so this is a prefix
        // test.
        EXPECT_EQ(k.rfind("TextesAjoutes.", 0), 0u) << k;
        EXPECT_TRUE(Catalogue::contains(k)) << k;
    }
}

TEST_F(CatalogueAdded, EveryAddedTextHasItsEnglish)
{
    for (const auto& a : added) {
        // Asserted first because the next line dereferences the returned pointer.
        ASSERT_NE(Catalogue::english(a.key), nullptr) << a.key;
        EXPECT_EQ(*Catalogue::english(a.key), a.english) << a.key;
        // With no translation loaded, both the plain lookup and the accessor given an empty
        // language give the English text.
        EXPECT_EQ(Catalogue::text(a.key), a.english) << a.key;
        EXPECT_EQ(a.accessor({}), a.english) << a.key;
    }
}

TEST_F(CatalogueAdded, EveryAddedTextHasItsFrench)
{
    ASSERT_TRUE(Catalogue::loadTranslationFile("fr", frenchPath));
    // Loading alone is not enough: only with the user's language set to French does {} resolve to
    // French.
    rec.lang = "fr";
    for (const auto& a : added) {
        EXPECT_TRUE(Catalogue::hasTranslation("fr", a.key)) << a.key;
        const std::string fr = a.accessor({});
        EXPECT_FALSE(fr.empty()) << a.key;
        // Differing from the English proves that the French line was used and the lookup did not
        // fall back.
        EXPECT_NE(fr, a.english) << a.key;
        EXPECT_EQ(Catalogue::text(a.key), fr) << a.key;
        // The value slot survives translation, once, where the English has it.
        const bool slot = std::string(a.english).find("%1") != std::string::npos;
        EXPECT_EQ(fr.find("%1") != std::string::npos, slot) << a.key;
        if (slot) {
            // find and rfind agree only when "%1" occurs exactly once.
            EXPECT_EQ(fr.find("%1"), fr.rfind("%1")) << a.key;
        }
        // Texts a number follows (": n") end on a word, as in English.
        EXPECT_NE(fr.back(), ' ') << a.key;
        // Callers append ": " and a number after these texts, as the MessageErreur1 call below
        // shows, so the French must end on a word.
        EXPECT_NE(fr.back(), ':') << a.key;
        // An explicit English request still gets English.
        EXPECT_EQ(a.accessor("en"), a.english) << a.key;
    }
    EXPECT_EQ(TextesAjoutes::erreurMaillagePas(), "Le pas de maillage doit \xC3\xAAtre un nombre positif.");
    EXPECT_EQ(TextesAjoutes::erreurFichierEndommage(),
              "Ce fichier est endommag\xC3\xA9 ou n'est pas un document de ce programme.");
    // Shown as the mesher shows it, with the row number after the text.
    Module1::MessageErreur1(TextesAjoutes::erreurMaillageCoord(), 3);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0], "Une coordonn\xC3\xA9"
                               "e du p\xC3\xA9rim\xC3\xA8tre n'est pas un nombre valide. Ligne: 3");
}

TEST_F(CatalogueAdded, FallsBackToEnglish)
{
    // No translation loaded: a French user reads English.
    rec.lang = "fr";
    for (const auto& a : added)
        EXPECT_EQ(a.accessor({}), a.english) << a.key;
    // A translation that lacks one added text: that one in English, the rest
    // in French.
    std::string content = readFrench();
    // The leading newline and trailing tab match only the whole key at the start of a line, not a
    // longer key that contains it.
    const auto pos = content.find("\nTextesAjoutes.erreurMaillagePasPetit\t");
    ASSERT_NE(pos, std::string::npos);
    // Erases from the line's first character through its newline: the count is nextNewline minus
    // pos. For example, a line starting at 101 whose newline is at 140 loses 40 bytes. On a last
    // line without a newline, the count passes the end and erase stops there.
    content.erase(pos + 1, content.find('\n', pos + 1) - pos);
    // Loading again replaces the French entries with this edited content, so only the dropped key
    // lacks French.
    Catalogue::loadTranslation("fr", content);
    EXPECT_FALSE(Catalogue::hasTranslation("fr", "TextesAjoutes.erreurMaillagePasPetit"));
    EXPECT_EQ(TextesAjoutes::erreurMaillagePasPetit(),
              "The mesh size is too small for the coordinates of the perimeter.");
    EXPECT_EQ(TextesAjoutes::erreurMaillagePas(), "Le pas de maillage doit \xC3\xAAtre un nombre positif.");
    // Other languages get English.
    rec.lang = "de";
    // French stays loaded, but "de" has no translation, so it reads English.
    EXPECT_EQ(TextesAjoutes::erreurMaillagePas(), "The mesh size must be a positive number.");
}

// What the data file reader says of a stream that is no document.
std::string damagedFileMessage()
{
    // An empty stream holds no document, so reading an ElemFin from it is expected to throw
    // DataFileError, whose text is the message under test.
    std::istringstream empty;
    BinaryReader reader(empty);
    ElemFin probe;
    try {
        probe.GetFrom0(reader);
    } catch (const DataFileError& e) {
        return e.what();
    }
    // Returned when nothing throws, so the comparison reports a mismatch instead of the test
    // failing elsewhere.
    return "accepted";
}

TEST_F(CatalogueAdded, MesherAndDataFileSpeakTheUsersLanguage)
{
    const std::string englishDamaged = "This file is damaged or is not a document of this program.";
    EXPECT_EQ(damagedFileMessage(), englishDamaged);
    EXPECT_EQ(TextesMaillage::PasInvalide(), "The mesh size must be a positive number.");
    ASSERT_TRUE(Catalogue::loadTranslationFile("fr", frenchPath));
    // Loading French changes nothing while the user's language is not French.
    EXPECT_EQ(damagedFileMessage(), englishDamaged) << "an English user keeps English";
    rec.lang = "fr";
    EXPECT_EQ(damagedFileMessage(), TextesAjoutes::erreurFichierEndommage());
    EXPECT_NE(damagedFileMessage(), englishDamaged);
    // Pairs each mesher text function, which takes no language, with the added accessor it must
    // agree with.
    const struct {
        std::string (*mesher)();
        Accessor text;
    } mesher[] = {
        {TextesMaillage::PerimetreHoraire, TextesAjoutes::erreurMaillageSens},
        {TextesMaillage::CoordonneeInvalide, TextesAjoutes::erreurMaillageCoord},
        {TextesMaillage::PasInvalide, TextesAjoutes::erreurMaillagePas},
        {TextesMaillage::PasTropPetit, TextesAjoutes::erreurMaillagePasPetit},
        {TextesMaillage::TropDeNoeuds, TextesAjoutes::erreurMaillageTaille},
    };
    for (const auto& m : mesher) {
        EXPECT_EQ(m.mesher(), m.text({}));
        // Differing from the forced English proves the mesher texts have switched to French.
        EXPECT_NE(m.mesher(), m.text("en"));
    }
}

TEST_F(CatalogueAdded, ValueFillsEverySlot)
{
    const struct {
        const char* text;
        const char* value;
        const char* expected;
    } cases[] = {
        {"The file \"%1\" cannot be opened.", "a b.dat", "The file \"a b.dat\" cannot be opened."},
        {"%1", "x", "x"},
        {"%1 and %1", "y", "y and y"},
        {"no slot", "z", "no slot"},
        {"", "z", ""},
        {"value %1", "", "value "},
        {"kept %2 and %", "v", "kept %2 and %"},
        {"%1", "%1", "%1"}, // the value is not filled again
        {"100%1", "%", "100%"},
    };
    // Only "%1" is a slot. Every occurrence is replaced, a "%2" or a lone "%" is kept, and the
    // inserted value is not scanned again. So "%1" filled with "%1" stays "%1", and "100%1" filled
    // with "%" gives "100%".
    for (const auto& c : cases)
        EXPECT_EQ(TextesAjoutes::remplir(c.text, c.value), c.expected) << c.text;
    // As the shell shows a type that this version cannot open, in French.
    ASSERT_TRUE(Catalogue::loadTranslationFile("fr", frenchPath));
    // The French text wraps the slot in its own quotation marks, and the value lands between them
    // unchanged.
    EXPECT_EQ(TextesAjoutes::remplir(TextesAjoutes::erreurTypeNonDisponible("fr"), "Barres 2D"),
              "Les documents du type \xC2\xAB\xC2\xA0"
              "Barres 2D\xC2\xA0\xC2\xBB ne peuvent \xC3\xAAtre ni "
              "cr\xC3\xA9\xC3\xA9s ni ouverts par cette version du programme.");
}

} // namespace
