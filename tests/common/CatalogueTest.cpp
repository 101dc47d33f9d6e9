// The catalogue of localized texts: every key with its exact English text,
// the French translation shipped in resources/i18n, and the fallback to
// English.
#include "common/Catalogue.h"
#include "common/Module1.h"
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Expected {
    const char* key;
    const char* english;
};

// Keys and English texts as the program's text tables give them, quoted
// exactly (typos, trailing spaces, TABs, quotes and the degree sign
// included). The four about-window lines are checked separately.
const Expected expectedTexts[] = {
    {"Module1.erreur01", "Incorrect numerical value"},
    {"Module1.erreur02", "The saving has not been realize"},
    {"Module1.erreur04", "Two nodes have same the co-ordinates."},
    {"Module1.erreur05", "There are two elements defined with same nodes."},
    {"Module1.erreur06", "Memory insufficient."},
    {"Module1.erreur07", "There are two Reactions fixed on a same node"},
    {"Module1.erreur08", "A reaction has an impossible number of node"},
    {"Module1.erreur09", "The structure is too deformable, or not sufficiently blocked."},
    {"Module1.Erreur10", "Few pivots are too small to solve the system."},
    {"Module1.erreur11", "It isn't possible to del all lines, you must keep at least one line."},
    {"Module1.Erreur12", "The element is not enumerate properly"},
    {"Module1.erreur13", "An error occurred during calculation."},
    {"Module1.erreur16", "One of elem characteristic is incorrect."},
    {"Module1.erreur17", "A elem is fixed with a impossible node."},
    {"Module1.erreur18", "Error unforeseen by the programmer."},
    {"Module1.erreur19", "There are two point loads fixed on the same node."},
    {"Module1.erreur20", "A point load has a impossible node number."},
    {"Module1.erreur21", "Shortage of blockage of structure following X"},
    {"Module1.erreur22", "Shortage of blockage of structure following Y"},
    {"Module1.erreur23", "Shortage of blockage of structure following Z"},
    {"Module1.erreur24", "The results will not print because they did not computed."},
    {"Module1.erreur25", "A repartee force has a impossible elem number."},
    {"Module1.erreur26", "There are two repartee forces fixed on the same elem."},
    {"Module1.erreur27", "You must define two nodes"},
    {"Module1.erreur28", "You must define one elem"},
    {"Module1.erreur29", "You must define one force"},
    {"Module1.erreur30", "You must define one reaction"},
    {"Module1.erreur31", "You must define four nodes"},
    {"Module1.erreur33", "There was an error during the mesh. Check your data."},
    {"Module1.erreur34", "The perimeter must be closed. The last point must have the coordinates of the first point"},
    {"Module1.erreur35", "Two points are superimposed. Lines"},
    {"Module1.erreur36", "The perimeter cannot consist of an oblique line. Lines"},
    {"Module1.erreur37", "the length of the segment is not a multiple of the mesh pitch, lines"},
    {"Module1.erreur38", "Two points are too close or overlapping. Lines: "},
    {"Module1.Message01", "Initialization"},
    {"Module1.Message02", "Matrix construction"},
    {"Module1.Message03", "System resolution"},
    {"Module1.Message04", "Verification and creation of nodes on the perimeter"},
    {"Module1.Message05", "Adding nodes to the entire domain\""},
    {"Module1.Message06", "Creation of elements"},
    {"Module1.Message07", "Elements Optimization"},
    {"Module1.rond", "Round"},
    {"Module1.tube", "Round Tube"},
    {"Module1.rectangle", "Rectangular"},
    {"Module1.tuberectangle", "Tube Rectangular"},
    {"Module1.EchAutomatic", "Automatic scale"},
    {"Module1.langage", "en"},
    {"Module1.Titre01", "Graphic - Datas"},
    {"Module1.Titre02", "Graphic - Results"},
    {"Module1.Titre08", "Untitled"},
    {"Module1.Titre09", "Page "},
    {"Module1.Titre10", "Consider the gravity"},
    {"Module1.Titre14", "SpecG"},
    {"Module1.Titre17", "Nodes"},
    {"Module1.Titre18", "Elements"},
    {"Module1.Titre19", "Pt Load"},
    {"Module1.Titre20", "Reactions"},
    {"Module1.Titre21", "Displts"},
    {"Module1.Titre22", "Node 1"},
    {"Module1.Titre23", "Node 2"},
    {"Module1.Titre24", "Node 3"},
    {"Module1.Titre25", "Node 4"},
    {"Module1.Titre35", "Stresses"},
    {"Module1.Titre36", "normal"},
    {"Module1.Titre37", "Slicing"},
    {"Module1.Titre38", "Twisting"},
    {"Module1.Titre39", "Max. bending"},
    {"Module1.Titre64", "Characteristic"},
    {"Module1.Titre66", "Section"},
    {"Module1.Titre67", "G modulus"},
    {"Module1.Titre69", "Inertia to u"},
    {"Module1.Titre70", "Inertia to v"},
    {"Module1.Titre71", "Inertia to w"},
    {"Module1.Titre72", "Ext. fibre/u"},
    {"Module1.Titre73", "Ext. fibre/v"},
    {"Module1.Titre74", "Ext. fibre/w"},
    {"Module1.Titre78", "Repart. L."},
    {"Module1.Titre79", "Element efforts in local reference :"},
    {"Module1.Titre80", "Element deformations in local reference :"},
    {"Module1.Titre81", "Element N\xC2" "\xB0 "},
    {"Module1.Titre82", "Shape of elastic curve"},
    {"Module1.Titre83", "von mises stress"},
    {"Module1.Titre84", "v Shape of elastic curve"},
    {"Module1.Titre85", "w Shape of elastic curve"},
    {"Module1.Titre86", "s"},
    {"Module1.Titre97", "Perimeter"},
    {"Module1.Titre219", "Node"},
    {"Module1.FpNbreNoeuds", "Nodes number"},
    {"Module1.FpNbreElements", "Elements number"},
    {"Module1.FpNbreFponct", "Point Load nber"},
    {"Module1.FpNbreFrepart", "Unif. Load nber"},
    {"Module1.FpNbreReactions", "Reactions number"},
    {"Module1.FpEdition", "Edit"},
    {"Module1.FpVerif", "Verif."},
    {"Module1.FpCalcul", "Comput"},
    {"Module1.FpDeplacements", "Displacement"},
    {"Module1.FpContraintes", "Stresses"},
    {"Module1.FpReactions", "Reactions"},
    {"Module1.FpVisualisationGraphique", "Graphic view :"},
    {"Module1.FpDonnees", "Datas"},
    {"Module1.FpResultats", "Result"},
    {"Module1.FpValidation", "OK"},
    {"Module1.FpDetails", "Details"},
    {"Module1.FpDefPerimetre", "Def. perimeter\t"},
    {"Module1.FpMaillage", "Mesh"},
    {"Module1.FpPasMaillage", "Mesh size"},
    {"Module1.FpEnregistModifAvantFermer", "Save modifications before closing ?"},
    {"Module1.FpEnregistrer", "Save"},
    {"Module1.FpNePasEnregister", "No save"},
    {"Module1.FpAnnuler", "Cancel"},
    {"Module1.FpPreferences", "Preferences"},
    {"Module1.FpVerifDonneesAvantCalcul", "Checking of the data before calculation"},
    {"Module1.FpAffNumerosNoeuds", "Display of the numbers of the nodes"},
    {"Module1.FpAffNumerosElts", "Display of the numbers of the elements"},
    {"Module1.FpAffForcesExt", "Display of external forces"},
    {"Module1.FpAffAppuis", "Display of the supports"},
    {"Module1.FpAffStructureInit", "Display initial structure"},
    {"Module1.FpCoefMultiplicateur", "Multiplying coefficient"},
    {"Module1.FpUniteLongueur", "Lenght unit"},
    {"Module1.FpUniteForce", "Force unit"},
    {"Module1.FpNbDigitEntier", "length of the integer part of the number"},
    {"Module1.FpNbDigitDeci", "Decimal"},
    {"Module1.FpCodeCouleurs", "Colors code"},
    {"Module1.FpDefCouleurs", "Colors definition of the elements according to the level of stress (criterion of vonMises):"},
    {"Module1.FpGraphique", "Graphic"},
    {"Module1.FpEpaisseur", "Thickness"},
    {"Module1.FpCoefPoisson", "Poisson's ratio"},
    {"Module1.FpDiametre", "Diameter"},
    {"Module1.FpHauteur", "Height"},
    {"Module1.FpLargeur", "Width"},
    {"ItemsMenus.Mfichier", "File"},
    {"ItemsMenus.Mnouveau", "New"},
    {"ItemsMenus.Mbarres2D", "Bars 2D"},
    {"ItemsMenus.Mbarres3D", "Bars 3D"},
    {"ItemsMenus.Mpoutres2D", "Beams 2D"},
    {"ItemsMenus.Mpoutres3D", "Beams 3D"},
    {"ItemsMenus.Mcontraintesplanes", "Plane stresses"},
    {"ItemsMenus.Mdeformationsplanes", "Plane deformations"},
    {"ItemsMenus.MFlexPlaque", "Board flexion"},
    {"ItemsMenus.MsolideRevolution", "Solid of revolution"},
    {"ItemsMenus.Mouvrir", "Open..."},
    {"ItemsMenus.Mfermer", "Close"},
    {"ItemsMenus.Msauvegarder", "Save"},
    {"ItemsMenus.Msauvegardersous", "Save as..."},
    {"ItemsMenus.MformatImpression", "Page setup..."},
    {"ItemsMenus.Mimpression", "Print..."},
    {"ItemsMenus.Mquitter", "Quit"},
    {"ItemsMenus.Medition", "Edit"},
    {"ItemsMenus.Mannuler", "Undo"},
    {"ItemsMenus.Mcouper", "Cut"},
    {"ItemsMenus.Mcopier", "Copy"},
    {"ItemsMenus.Mcoller", "Paste"},
    {"ItemsMenus.Meffacer", "Clear"},
    {"ItemsMenus.Msaisie", "Data entry"},
    {"ItemsMenus.MajoutLigne", "Add a line"},
    {"ItemsMenus.Minsererligne", "Insert line(s)"},
    {"ItemsMenus.Msuppressionligne", "Delete line(s)"},
    {"ItemsMenus.MCopieVersBas", "Copy down"},
    {"ItemsMenus.Mcaracteristiquesplaques", "Charact of plates..."},
    {"ItemsMenus.Mcaracteristiquesmatiere", "Characteristic of material"},
    {"ItemsMenus.Mcodecouleurs", "Colors code..."},
    {"ItemsMenus.Mpreferences", "Preferences..."},
    {"ItemsMenus.Mapropos", "About Quarnel..."},
    {"HelpPrefs.HelpCbVerifDonnees", "If on: the program will check the coherence of the data before undertaking calculation. "},
    {"HelpPrefs.HelpCbAffNumNoeuds", "If on: the numbers of the nodes will be showed next to representatives points of the nodes of the structure."},
    {"HelpPrefs.HelpCbAffNumElts", "If on: the numbers of the elements will be showed next to elements or in the triangles representatives the elements of the structure."},
    {"HelpPrefs.HelpCbAffFext", "If on: the forces will be represented by vectors."},
    {"HelpPrefs.HelpCbAffAppuis", "If on: the supports will be symbolized with the nodes where they are applied. "},
    {"HelpPrefs.HelpCbAffStructInit", "If on: the structure in initial position will be represented during the graphic display of the results. "},
    {"HelpPrefs.HelpEfCoef", "To represent the deformed structure it is necessary to amplify the deformations so that they are visible."},
    {"HelpPrefs.HelpPMLong", "Choose the lenght unit wanted."},
    {"HelpPrefs.HelpPMForce", "Choose the force unit wanted."},
    {"HelpCaract.HelpEfEpaisseur", "Thickness of the plate or the slice considered."},
    {"HelpCaract.PasEditionPossible", "There is no specific editing window"},
    {"HelpFenetre.HelpEfTitre", "Display the type of problem treated."},
    {"HelpFenetre.HelpEfNbNoeuds", "Display the number of nodes"},
    {"HelpFenetre.HelpEfNbElts", "Display the number of elements"},
    {"HelpFenetre.HelpEfNbF", "Display the number of point loads."},
    {"HelpFenetre.HelpEfNbChRep", "Display the number of uniform loads on structure"},
    {"HelpFenetre.helpEfNbReac", "Display the number of reactions"},
    {"HelpFenetre.HelpBtEdNbNoeuds", "Display the list of the nodes with their co-ordinates in the Table field, and allows their edition. "},
    {"HelpFenetre.HelpBtEdNbElts", "Display the list of the elements with their definition in the Table field, and allows their edition."},
    {"HelpFenetre.HelpBtEdNbF", "Display the list of the point loads with their definition in the Table field, and allows their edition."},
    {"HelpFenetre.HelpBtEdChRep", "Display the list of the uniform loads with their definition in the Table field, and allows their edition."},
    {"HelpFenetre.HelpBtEdNbReac", "Display the list of the reactions with their definition in the Table field, and allows their edition."},
    {"HelpFenetre.HelpBtVerif", "Launch the checking of the coherence of the data."},
    {"HelpFenetre.HelpBtCalcul", "Launch the calculation of the deformations and reactions."},
    {"HelpFenetre.HelpBtDepl", "Display the nodes displacements in the table field."},
    {"HelpFenetre.HelpBtCont", "Calculation and Displays the constraints of the elements in the field table."},
    {"HelpFenetre.HelpBtReac", "Display the reactions in the field table."},
    {"HelpFenetre.HelpBtDetail", "Display a new window with efforts, displacement and stresse of element."},
    {"HelpFenetre.HelpBtDonnees", "Display the structure in graphic form."},
    {"HelpFenetre.HelpBtResult", "Display the structure in graphic form in deformed state."},
    {"HelpFenetre.helpEfEditCell", "Field for the edition of a cell of the table."},
    {"HelpFenetre.HelpBtValid", "To validate here after data entry or modification of a cell. "},
    {"HelpFenetre.HelpEfTableau", "Double click to edit an item"},
    {"HelpFenetre.HelpCbPoids", "If checked, the calculation will consider the mass of each element, the vertical direction is indicate by Y axis, except for plates where the verticality follows the Z axis."},
    {"HelpFenetre.HelpBtEdDefperimetre", "To edit the points that define the perimeter of the solid. The succession of points must respect the trigonometric direction."},
    {"HelpFenetre.HelpBtMaillage", "Generates nodes and elements inside the perimeter defined. The area defined by perimeter becomes meshed with the size of the \tmesh.\t"},
    {"HelpFenetre.HelpPasMaille", "Step size to generate the mesh of the area defined by its perimeter."},
    {"HelpFenetre.HelpEfDdeNum", "Enter the element number that you want to analyse in detail."},
    {"HelpFenetre.HelpDdeNumElem", "it is possible to access of element details by double clic on element line in stresses table field."},
    {"HelpFenetre.HelpGraphique", "Display the structure in graphic form. The parametres are accessible by item 'Preferences' of menu 'Seizure'."},
    {"HelpFenetre.HelpEfEchCont", "Maximum stress to define the color scale."},
    {"HelpFenetre.HelpButLoupe", "Zoom the graph. The key \"+\" of KeyBoard, and , alt-scroll has the same effcet."},
    {"HelpFenetre.HelpButLoupe1", "diZoom the graph. The Key \"-\" of KeyBoard, and alt-scroll has the same effect."},
    {"HelpFenetre.HelpButRotationY", "Turn the graph around Y axis (vertical). The movement left/right of mouse and click has the same effect."},
    {"HelpFenetre.HelpButRotationX", "Turn the graph around X axis (horizontal). The movement up/down of mouse, and click has the same effect."},
    {"HelpFenetre.HelpButFleche", "Move the graph inside the window. The mouse roller has the same effect."},
    {"HelpFenetre.HelpButNumNoeuds", "Show or not the number of the nodes"},
    {"HelpFenetre.HelpButNumElem", "Show or not the numbers of the elements"},
    {"HelpFenetre.HelpButReactions", "Show or not the reactions"},
    {"HelpFenetre.HelpButForces", "Show or not the loads."},
    {"HelpFenetre.HelpButAffContrainte", "Displays stress value in elements."},
    {"HelpFenetre.HelpCvsEffortDef", "Show effort or deformation values in local reference of element."},
    {"HelpFenetre.HelpRBeffort", "Show efforts value apply on element extremity in local reference."},
    {"HelpFenetre.HelpRBDef", "Show deformations value on element extremity in local reference."},
    {"HelpFenetre.HelpCourbeElem", "Show deformation or von Mise stresse on element."},
    {"HelpFenetre.HelpCurseur", "Move the slider to show a specific value of the curve."},
    {"HelpFenetre.HelpRBallure", "Draw the deformation curve on local reference of element."},
    {"HelpFenetre.HelpRBmise", "Draw the  von Mise stresse curve of element."},
    {"Module1.TitrePb12", "Bars 2D"},
    {"Module1.TitrePb13", "Bars 3D"},
    {"Module1.TitrePb22", "Beams 2D"},
    {"Module1.TitrePb23", "Beams 3D"},
    {"Module1.TitrePb31", "Plane Stresses"},
    {"Module1.TitrePb32", "Plane Deformations"},
    {"Module1.TitrePb41", "Board flexion"},
    {"Module1.TitrePb52", "Solid of revolution"},
};

const char* const aboutKeys[] = {"Module1.AproposVersion", "Module1.Apropos01", "Module1.Apropos02",
                                 "Module1.Apropos03"};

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

TEST_F(CatalogueEnglish, EveryKeyReturnsItsExactEnglishText)
{
    rec.lang = "en";
    for (const auto& e : expectedTexts) {
        EXPECT_EQ(Catalogue::text(e.key), e.english) << e.key;
        ASSERT_NE(Catalogue::english(e.key), nullptr) << e.key;
        EXPECT_EQ(*Catalogue::english(e.key), e.english) << e.key;
    }
    for (const char* key : aboutKeys) {
        EXPECT_TRUE(Catalogue::contains(key)) << key;
        EXPECT_FALSE(Catalogue::text(key).empty()) << key;
    }
    EXPECT_NE(Catalogue::text("Module1.AproposVersion").find("Quarnel"), std::string::npos);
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
    const std::map<std::string, int> expected{
        {"Module1", 142}, {"ItemsMenus", 33}, {"HelpPrefs", 9}, {"HelpCaract", 2}, {"HelpFenetre", 47}};
    EXPECT_EQ(groups, expected);
    std::set<std::string> listed;
    for (const auto& e : expectedTexts)
        listed.insert(e.key);
    for (const char* k : aboutKeys)
        listed.insert(k);
    EXPECT_EQ(listed, unique);
}

TEST_F(CatalogueEnglish, TextsKeepTheirSpecialCharacters)
{
    const struct {
        const char* key;
        std::size_t length;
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
        ASSERT_GE(t.size(), end.size()) << c.key;
        EXPECT_EQ(t.substr(t.size() - end.size()), end) << c.key;
    }
    EXPECT_EQ(Catalogue::text("HelpFenetre.HelpButLoupe", "en").find("\"+\""), 24u);
    EXPECT_EQ(Catalogue::text("Module1.Erreur10", "en"), "Few pivots are too small to solve the system.");
    EXPECT_EQ(Catalogue::text("Module1.erreur10", "en"), "Module1.erreur10") << "keys are case-sensitive";
}

TEST_F(CatalogueEnglish, AccessorsLookUpTheirOwnKey)
{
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
    EXPECT_EQ(Catalogue::english("No.such.key"), nullptr);
}

TEST_F(CatalogueEnglish, MessagesShowCatalogueTexts)
{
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
    EXPECT_EQ(expectedKeys.size(), 233u + added.size());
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
    EXPECT_EQ(Module1::erreur01("fr"), "Valeur num\xC3\xA9rique incorrecte");
    rec.lang = "fr";
    EXPECT_EQ(Module1::erreur01("en"), "Incorrect numerical value");
    // Most entries read differently in French.
    int same = 0;
    for (const auto& key : Catalogue::keys())
        same += Catalogue::text(key, "fr") == Catalogue::text(key, "en");
    EXPECT_LT(same, 20);
}

TEST_F(CatalogueFrench, EntriesSharingAnEnglishTextStaySeparate)
{
    ASSERT_TRUE(Catalogue::loadTranslationFile("fr", frenchPath));
    const std::pair<const char*, const char*> pairs[] = {
        {"Module1.TitrePb12", "ItemsMenus.Mbarres2D"}, {"Module1.TitrePb13", "ItemsMenus.Mbarres3D"},
        {"Module1.TitrePb22", "ItemsMenus.Mpoutres2D"}, {"Module1.TitrePb23", "ItemsMenus.Mpoutres3D"},
        {"Module1.TitrePb41", "ItemsMenus.MFlexPlaque"}, {"Module1.TitrePb52", "ItemsMenus.MsolideRevolution"},
        {"Module1.FpEdition", "ItemsMenus.Medition"}, {"Module1.FpEnregistrer", "ItemsMenus.Msauvegarder"},
        {"Module1.Titre20", "Module1.FpReactions"}, {"Module1.Titre35", "Module1.FpContraintes"},
    };
    bool someDiffer = false;
    for (const auto& [a, b] : pairs) {
        EXPECT_EQ(Catalogue::text(a, "en"), Catalogue::text(b, "en")) << a << " " << b;
        EXPECT_TRUE(Catalogue::hasTranslation("fr", a)) << a;
        EXPECT_TRUE(Catalogue::hasTranslation("fr", b)) << b;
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
    content.erase(pos + 1, content.find('\n', pos + 1) - pos);
    EXPECT_EQ(Catalogue::loadTranslation("fr", content), 232u + Catalogue::addedKeys().size());
    rec.lang = "fr";
    EXPECT_EQ(Module1::erreur05(), "There are two elements defined with same nodes.");
    EXPECT_EQ(Module1::erreur04(), "Deux n\xC5\x93uds ont les m\xC3\xAAmes coordonn\xC3\xA9" "es.");
    // Without any translation loaded French users read English.
    Catalogue::clearTranslations();
    EXPECT_EQ(Module1::erreur04(), "Two nodes have same the co-ordinates.");
}

TEST_F(CatalogueLoading, ReadsTheFileFormatAndSkipsWhatItCannotUse)
{
    const std::string content =
        "# comment\r\n"
        "\r\n"
        "Module1.erreur01\tUn\\tdeux\\rtrois\\nquatre\\\\cinq\\x \r\n"
        "Module1.erreur02\t\n"
        "no tab on this line\n"
        "Unknown.key\ttext\n"
        "Module1.erreur04\tfirst\n"
        "Module1.erreur04\tsecond\n"
        "Module1.erreur05\tlast line without newline";
    EXPECT_EQ(Catalogue::loadTranslation("xx", content), 4u);
    EXPECT_EQ(Catalogue::text("Module1.erreur01", "xx"), "Un\tdeux\rtrois\nquatre\\cinq\\x ");
    EXPECT_EQ(Catalogue::text("Module1.erreur02", "xx"), "");
    EXPECT_EQ(Catalogue::text("Module1.erreur04", "XX"), "second");
    EXPECT_EQ(Catalogue::text("Module1.erreur05", "xx"), "last line without newline");
    EXPECT_FALSE(Catalogue::hasTranslation("xx", "Unknown.key"));
    // Loading again replaces the language's entries.
    EXPECT_EQ(Catalogue::loadTranslation("xx", ""), 0u);
    EXPECT_EQ(Catalogue::text("Module1.erreur04", "xx"), "Two nodes have same the co-ordinates.");
    EXPECT_FALSE(Catalogue::loadTranslationFile("xx", "/nonexistent/quarnel/fr.txt"));
    // Escaping and unescaping are inverse.
    for (const std::string s : {"a\tb", "\r\n", "back\\slash", "\\t literal", "plain", "end\\"})
        EXPECT_EQ(Catalogue::unescape(Catalogue::escape(s)), s) << s;
}

} // namespace
