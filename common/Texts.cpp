// Built-in English texts of the catalogue and their accessors.
// Texts are UTF-8 and exact: trailing spaces, TABs and quotes belong to them.
#include "common/Texts.h"

#include "common/Catalogue.h"

namespace Texts {

const Entry builtin[] = {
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
    {"Module1.TitrePb12", "Bars 2D"},
    {"Module1.TitrePb13", "Bars 3D"},
    {"Module1.TitrePb22", "Beams 2D"},
    {"Module1.TitrePb23", "Beams 3D"},
    {"Module1.TitrePb31", "Plane Stresses"},
    {"Module1.TitrePb32", "Plane Deformations"},
    {"Module1.TitrePb41", "Board flexion"},
    {"Module1.TitrePb52", "Solid of revolution"},
    {"Module1.AproposVersion", "Quarnel was written in C++ with the Qt toolkit on a Linux PC."},
    {"Module1.Apropos01", "Free software, distributed without any warranty. Written by the Quarnel developers."},
    {"Module1.Apropos02", "quarnel@example.org"},
    {"Module1.Apropos03", "https://quarnel.example.org"},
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
};

const std::size_t builtinCount = sizeof(builtin) / sizeof(builtin[0]);

} // namespace Texts

namespace Module1 {
std::string erreur01(std::string_view language) { return Catalogue::text("Module1.erreur01", language); }
std::string erreur02(std::string_view language) { return Catalogue::text("Module1.erreur02", language); }
std::string erreur04(std::string_view language) { return Catalogue::text("Module1.erreur04", language); }
std::string erreur05(std::string_view language) { return Catalogue::text("Module1.erreur05", language); }
std::string erreur06(std::string_view language) { return Catalogue::text("Module1.erreur06", language); }
std::string erreur07(std::string_view language) { return Catalogue::text("Module1.erreur07", language); }
std::string erreur08(std::string_view language) { return Catalogue::text("Module1.erreur08", language); }
std::string erreur09(std::string_view language) { return Catalogue::text("Module1.erreur09", language); }
std::string Erreur10(std::string_view language) { return Catalogue::text("Module1.Erreur10", language); }
std::string erreur11(std::string_view language) { return Catalogue::text("Module1.erreur11", language); }
std::string Erreur12(std::string_view language) { return Catalogue::text("Module1.Erreur12", language); }
std::string erreur13(std::string_view language) { return Catalogue::text("Module1.erreur13", language); }
std::string erreur16(std::string_view language) { return Catalogue::text("Module1.erreur16", language); }
std::string erreur17(std::string_view language) { return Catalogue::text("Module1.erreur17", language); }
std::string erreur18(std::string_view language) { return Catalogue::text("Module1.erreur18", language); }
std::string erreur19(std::string_view language) { return Catalogue::text("Module1.erreur19", language); }
std::string erreur20(std::string_view language) { return Catalogue::text("Module1.erreur20", language); }
std::string erreur21(std::string_view language) { return Catalogue::text("Module1.erreur21", language); }
std::string erreur22(std::string_view language) { return Catalogue::text("Module1.erreur22", language); }
std::string erreur23(std::string_view language) { return Catalogue::text("Module1.erreur23", language); }
std::string erreur24(std::string_view language) { return Catalogue::text("Module1.erreur24", language); }
std::string erreur25(std::string_view language) { return Catalogue::text("Module1.erreur25", language); }
std::string erreur26(std::string_view language) { return Catalogue::text("Module1.erreur26", language); }
std::string erreur27(std::string_view language) { return Catalogue::text("Module1.erreur27", language); }
std::string erreur28(std::string_view language) { return Catalogue::text("Module1.erreur28", language); }
std::string erreur29(std::string_view language) { return Catalogue::text("Module1.erreur29", language); }
std::string erreur30(std::string_view language) { return Catalogue::text("Module1.erreur30", language); }
std::string erreur31(std::string_view language) { return Catalogue::text("Module1.erreur31", language); }
std::string erreur33(std::string_view language) { return Catalogue::text("Module1.erreur33", language); }
std::string erreur34(std::string_view language) { return Catalogue::text("Module1.erreur34", language); }
std::string erreur35(std::string_view language) { return Catalogue::text("Module1.erreur35", language); }
std::string erreur36(std::string_view language) { return Catalogue::text("Module1.erreur36", language); }
std::string erreur37(std::string_view language) { return Catalogue::text("Module1.erreur37", language); }
std::string erreur38(std::string_view language) { return Catalogue::text("Module1.erreur38", language); }
std::string Message01(std::string_view language) { return Catalogue::text("Module1.Message01", language); }
std::string Message02(std::string_view language) { return Catalogue::text("Module1.Message02", language); }
std::string Message03(std::string_view language) { return Catalogue::text("Module1.Message03", language); }
std::string Message04(std::string_view language) { return Catalogue::text("Module1.Message04", language); }
std::string Message05(std::string_view language) { return Catalogue::text("Module1.Message05", language); }
std::string Message06(std::string_view language) { return Catalogue::text("Module1.Message06", language); }
std::string Message07(std::string_view language) { return Catalogue::text("Module1.Message07", language); }
std::string TitrePb12(std::string_view language) { return Catalogue::text("Module1.TitrePb12", language); }
std::string TitrePb13(std::string_view language) { return Catalogue::text("Module1.TitrePb13", language); }
std::string TitrePb22(std::string_view language) { return Catalogue::text("Module1.TitrePb22", language); }
std::string TitrePb23(std::string_view language) { return Catalogue::text("Module1.TitrePb23", language); }
std::string TitrePb31(std::string_view language) { return Catalogue::text("Module1.TitrePb31", language); }
std::string TitrePb32(std::string_view language) { return Catalogue::text("Module1.TitrePb32", language); }
std::string TitrePb41(std::string_view language) { return Catalogue::text("Module1.TitrePb41", language); }
std::string TitrePb52(std::string_view language) { return Catalogue::text("Module1.TitrePb52", language); }
std::string AproposVersion(std::string_view language) { return Catalogue::text("Module1.AproposVersion", language); }
std::string Apropos01(std::string_view language) { return Catalogue::text("Module1.Apropos01", language); }
std::string Apropos02(std::string_view language) { return Catalogue::text("Module1.Apropos02", language); }
std::string Apropos03(std::string_view language) { return Catalogue::text("Module1.Apropos03", language); }
std::string rond(std::string_view language) { return Catalogue::text("Module1.rond", language); }
std::string tube(std::string_view language) { return Catalogue::text("Module1.tube", language); }
std::string rectangle(std::string_view language) { return Catalogue::text("Module1.rectangle", language); }
std::string tuberectangle(std::string_view language) { return Catalogue::text("Module1.tuberectangle", language); }
std::string EchAutomatic(std::string_view language) { return Catalogue::text("Module1.EchAutomatic", language); }
std::string langage(std::string_view language) { return Catalogue::text("Module1.langage", language); }
std::string Titre01(std::string_view language) { return Catalogue::text("Module1.Titre01", language); }
std::string Titre02(std::string_view language) { return Catalogue::text("Module1.Titre02", language); }
std::string Titre08(std::string_view language) { return Catalogue::text("Module1.Titre08", language); }
std::string Titre09(std::string_view language) { return Catalogue::text("Module1.Titre09", language); }
std::string Titre10(std::string_view language) { return Catalogue::text("Module1.Titre10", language); }
std::string Titre14(std::string_view language) { return Catalogue::text("Module1.Titre14", language); }
std::string Titre17(std::string_view language) { return Catalogue::text("Module1.Titre17", language); }
std::string Titre18(std::string_view language) { return Catalogue::text("Module1.Titre18", language); }
std::string Titre19(std::string_view language) { return Catalogue::text("Module1.Titre19", language); }
std::string Titre20(std::string_view language) { return Catalogue::text("Module1.Titre20", language); }
std::string Titre21(std::string_view language) { return Catalogue::text("Module1.Titre21", language); }
std::string Titre22(std::string_view language) { return Catalogue::text("Module1.Titre22", language); }
std::string Titre23(std::string_view language) { return Catalogue::text("Module1.Titre23", language); }
std::string Titre24(std::string_view language) { return Catalogue::text("Module1.Titre24", language); }
std::string Titre25(std::string_view language) { return Catalogue::text("Module1.Titre25", language); }
std::string Titre35(std::string_view language) { return Catalogue::text("Module1.Titre35", language); }
std::string Titre36(std::string_view language) { return Catalogue::text("Module1.Titre36", language); }
std::string Titre37(std::string_view language) { return Catalogue::text("Module1.Titre37", language); }
std::string Titre38(std::string_view language) { return Catalogue::text("Module1.Titre38", language); }
std::string Titre39(std::string_view language) { return Catalogue::text("Module1.Titre39", language); }
std::string Titre64(std::string_view language) { return Catalogue::text("Module1.Titre64", language); }
std::string Titre66(std::string_view language) { return Catalogue::text("Module1.Titre66", language); }
std::string Titre67(std::string_view language) { return Catalogue::text("Module1.Titre67", language); }
std::string Titre69(std::string_view language) { return Catalogue::text("Module1.Titre69", language); }
std::string Titre70(std::string_view language) { return Catalogue::text("Module1.Titre70", language); }
std::string Titre71(std::string_view language) { return Catalogue::text("Module1.Titre71", language); }
std::string Titre72(std::string_view language) { return Catalogue::text("Module1.Titre72", language); }
std::string Titre73(std::string_view language) { return Catalogue::text("Module1.Titre73", language); }
std::string Titre74(std::string_view language) { return Catalogue::text("Module1.Titre74", language); }
std::string Titre78(std::string_view language) { return Catalogue::text("Module1.Titre78", language); }
std::string Titre79(std::string_view language) { return Catalogue::text("Module1.Titre79", language); }
std::string Titre80(std::string_view language) { return Catalogue::text("Module1.Titre80", language); }
std::string Titre81(std::string_view language) { return Catalogue::text("Module1.Titre81", language); }
std::string Titre82(std::string_view language) { return Catalogue::text("Module1.Titre82", language); }
std::string Titre83(std::string_view language) { return Catalogue::text("Module1.Titre83", language); }
std::string Titre84(std::string_view language) { return Catalogue::text("Module1.Titre84", language); }
std::string Titre85(std::string_view language) { return Catalogue::text("Module1.Titre85", language); }
std::string Titre86(std::string_view language) { return Catalogue::text("Module1.Titre86", language); }
std::string Titre97(std::string_view language) { return Catalogue::text("Module1.Titre97", language); }
std::string Titre219(std::string_view language) { return Catalogue::text("Module1.Titre219", language); }
std::string FpNbreNoeuds(std::string_view language) { return Catalogue::text("Module1.FpNbreNoeuds", language); }
std::string FpNbreElements(std::string_view language) { return Catalogue::text("Module1.FpNbreElements", language); }
std::string FpNbreFponct(std::string_view language) { return Catalogue::text("Module1.FpNbreFponct", language); }
std::string FpNbreFrepart(std::string_view language) { return Catalogue::text("Module1.FpNbreFrepart", language); }
std::string FpNbreReactions(std::string_view language) { return Catalogue::text("Module1.FpNbreReactions", language); }
std::string FpEdition(std::string_view language) { return Catalogue::text("Module1.FpEdition", language); }
std::string FpVerif(std::string_view language) { return Catalogue::text("Module1.FpVerif", language); }
std::string FpCalcul(std::string_view language) { return Catalogue::text("Module1.FpCalcul", language); }
std::string FpDeplacements(std::string_view language) { return Catalogue::text("Module1.FpDeplacements", language); }
std::string FpContraintes(std::string_view language) { return Catalogue::text("Module1.FpContraintes", language); }
std::string FpReactions(std::string_view language) { return Catalogue::text("Module1.FpReactions", language); }
std::string FpVisualisationGraphique(std::string_view language) { return Catalogue::text("Module1.FpVisualisationGraphique", language); }
std::string FpDonnees(std::string_view language) { return Catalogue::text("Module1.FpDonnees", language); }
std::string FpResultats(std::string_view language) { return Catalogue::text("Module1.FpResultats", language); }
std::string FpValidation(std::string_view language) { return Catalogue::text("Module1.FpValidation", language); }
std::string FpDetails(std::string_view language) { return Catalogue::text("Module1.FpDetails", language); }
std::string FpDefPerimetre(std::string_view language) { return Catalogue::text("Module1.FpDefPerimetre", language); }
std::string FpMaillage(std::string_view language) { return Catalogue::text("Module1.FpMaillage", language); }
std::string FpPasMaillage(std::string_view language) { return Catalogue::text("Module1.FpPasMaillage", language); }
std::string FpEnregistModifAvantFermer(std::string_view language) { return Catalogue::text("Module1.FpEnregistModifAvantFermer", language); }
std::string FpEnregistrer(std::string_view language) { return Catalogue::text("Module1.FpEnregistrer", language); }
std::string FpNePasEnregister(std::string_view language) { return Catalogue::text("Module1.FpNePasEnregister", language); }
std::string FpAnnuler(std::string_view language) { return Catalogue::text("Module1.FpAnnuler", language); }
std::string FpPreferences(std::string_view language) { return Catalogue::text("Module1.FpPreferences", language); }
std::string FpVerifDonneesAvantCalcul(std::string_view language) { return Catalogue::text("Module1.FpVerifDonneesAvantCalcul", language); }
std::string FpAffNumerosNoeuds(std::string_view language) { return Catalogue::text("Module1.FpAffNumerosNoeuds", language); }
std::string FpAffNumerosElts(std::string_view language) { return Catalogue::text("Module1.FpAffNumerosElts", language); }
std::string FpAffForcesExt(std::string_view language) { return Catalogue::text("Module1.FpAffForcesExt", language); }
std::string FpAffAppuis(std::string_view language) { return Catalogue::text("Module1.FpAffAppuis", language); }
std::string FpAffStructureInit(std::string_view language) { return Catalogue::text("Module1.FpAffStructureInit", language); }
std::string FpCoefMultiplicateur(std::string_view language) { return Catalogue::text("Module1.FpCoefMultiplicateur", language); }
std::string FpUniteLongueur(std::string_view language) { return Catalogue::text("Module1.FpUniteLongueur", language); }
std::string FpUniteForce(std::string_view language) { return Catalogue::text("Module1.FpUniteForce", language); }
std::string FpNbDigitEntier(std::string_view language) { return Catalogue::text("Module1.FpNbDigitEntier", language); }
std::string FpNbDigitDeci(std::string_view language) { return Catalogue::text("Module1.FpNbDigitDeci", language); }
std::string FpCodeCouleurs(std::string_view language) { return Catalogue::text("Module1.FpCodeCouleurs", language); }
std::string FpDefCouleurs(std::string_view language) { return Catalogue::text("Module1.FpDefCouleurs", language); }
std::string FpGraphique(std::string_view language) { return Catalogue::text("Module1.FpGraphique", language); }
std::string FpEpaisseur(std::string_view language) { return Catalogue::text("Module1.FpEpaisseur", language); }
std::string FpCoefPoisson(std::string_view language) { return Catalogue::text("Module1.FpCoefPoisson", language); }
std::string FpDiametre(std::string_view language) { return Catalogue::text("Module1.FpDiametre", language); }
std::string FpHauteur(std::string_view language) { return Catalogue::text("Module1.FpHauteur", language); }
std::string FpLargeur(std::string_view language) { return Catalogue::text("Module1.FpLargeur", language); }
} // namespace Module1

namespace ItemsMenus {
std::string Mfichier(std::string_view language) { return Catalogue::text("ItemsMenus.Mfichier", language); }
std::string Mnouveau(std::string_view language) { return Catalogue::text("ItemsMenus.Mnouveau", language); }
std::string Mbarres2D(std::string_view language) { return Catalogue::text("ItemsMenus.Mbarres2D", language); }
std::string Mbarres3D(std::string_view language) { return Catalogue::text("ItemsMenus.Mbarres3D", language); }
std::string Mpoutres2D(std::string_view language) { return Catalogue::text("ItemsMenus.Mpoutres2D", language); }
std::string Mpoutres3D(std::string_view language) { return Catalogue::text("ItemsMenus.Mpoutres3D", language); }
std::string Mcontraintesplanes(std::string_view language) { return Catalogue::text("ItemsMenus.Mcontraintesplanes", language); }
std::string Mdeformationsplanes(std::string_view language) { return Catalogue::text("ItemsMenus.Mdeformationsplanes", language); }
std::string MFlexPlaque(std::string_view language) { return Catalogue::text("ItemsMenus.MFlexPlaque", language); }
std::string MsolideRevolution(std::string_view language) { return Catalogue::text("ItemsMenus.MsolideRevolution", language); }
std::string Mouvrir(std::string_view language) { return Catalogue::text("ItemsMenus.Mouvrir", language); }
std::string Mfermer(std::string_view language) { return Catalogue::text("ItemsMenus.Mfermer", language); }
std::string Msauvegarder(std::string_view language) { return Catalogue::text("ItemsMenus.Msauvegarder", language); }
std::string Msauvegardersous(std::string_view language) { return Catalogue::text("ItemsMenus.Msauvegardersous", language); }
std::string MformatImpression(std::string_view language) { return Catalogue::text("ItemsMenus.MformatImpression", language); }
std::string Mimpression(std::string_view language) { return Catalogue::text("ItemsMenus.Mimpression", language); }
std::string Mquitter(std::string_view language) { return Catalogue::text("ItemsMenus.Mquitter", language); }
std::string Medition(std::string_view language) { return Catalogue::text("ItemsMenus.Medition", language); }
std::string Mannuler(std::string_view language) { return Catalogue::text("ItemsMenus.Mannuler", language); }
std::string Mcouper(std::string_view language) { return Catalogue::text("ItemsMenus.Mcouper", language); }
std::string Mcopier(std::string_view language) { return Catalogue::text("ItemsMenus.Mcopier", language); }
std::string Mcoller(std::string_view language) { return Catalogue::text("ItemsMenus.Mcoller", language); }
std::string Meffacer(std::string_view language) { return Catalogue::text("ItemsMenus.Meffacer", language); }
std::string Msaisie(std::string_view language) { return Catalogue::text("ItemsMenus.Msaisie", language); }
std::string MajoutLigne(std::string_view language) { return Catalogue::text("ItemsMenus.MajoutLigne", language); }
std::string Minsererligne(std::string_view language) { return Catalogue::text("ItemsMenus.Minsererligne", language); }
std::string Msuppressionligne(std::string_view language) { return Catalogue::text("ItemsMenus.Msuppressionligne", language); }
std::string MCopieVersBas(std::string_view language) { return Catalogue::text("ItemsMenus.MCopieVersBas", language); }
std::string Mcaracteristiquesplaques(std::string_view language) { return Catalogue::text("ItemsMenus.Mcaracteristiquesplaques", language); }
std::string Mcaracteristiquesmatiere(std::string_view language) { return Catalogue::text("ItemsMenus.Mcaracteristiquesmatiere", language); }
std::string Mcodecouleurs(std::string_view language) { return Catalogue::text("ItemsMenus.Mcodecouleurs", language); }
std::string Mpreferences(std::string_view language) { return Catalogue::text("ItemsMenus.Mpreferences", language); }
std::string Mapropos(std::string_view language) { return Catalogue::text("ItemsMenus.Mapropos", language); }
} // namespace ItemsMenus

namespace HelpPrefs {
std::string HelpCbVerifDonnees(std::string_view language) { return Catalogue::text("HelpPrefs.HelpCbVerifDonnees", language); }
std::string HelpCbAffNumNoeuds(std::string_view language) { return Catalogue::text("HelpPrefs.HelpCbAffNumNoeuds", language); }
std::string HelpCbAffNumElts(std::string_view language) { return Catalogue::text("HelpPrefs.HelpCbAffNumElts", language); }
std::string HelpCbAffFext(std::string_view language) { return Catalogue::text("HelpPrefs.HelpCbAffFext", language); }
std::string HelpCbAffAppuis(std::string_view language) { return Catalogue::text("HelpPrefs.HelpCbAffAppuis", language); }
std::string HelpCbAffStructInit(std::string_view language) { return Catalogue::text("HelpPrefs.HelpCbAffStructInit", language); }
std::string HelpEfCoef(std::string_view language) { return Catalogue::text("HelpPrefs.HelpEfCoef", language); }
std::string HelpPMLong(std::string_view language) { return Catalogue::text("HelpPrefs.HelpPMLong", language); }
std::string HelpPMForce(std::string_view language) { return Catalogue::text("HelpPrefs.HelpPMForce", language); }
} // namespace HelpPrefs

namespace HelpCaract {
std::string HelpEfEpaisseur(std::string_view language) { return Catalogue::text("HelpCaract.HelpEfEpaisseur", language); }
std::string PasEditionPossible(std::string_view language) { return Catalogue::text("HelpCaract.PasEditionPossible", language); }
} // namespace HelpCaract

namespace HelpFenetre {
std::string HelpEfTitre(std::string_view language) { return Catalogue::text("HelpFenetre.HelpEfTitre", language); }
std::string HelpEfNbNoeuds(std::string_view language) { return Catalogue::text("HelpFenetre.HelpEfNbNoeuds", language); }
std::string HelpEfNbElts(std::string_view language) { return Catalogue::text("HelpFenetre.HelpEfNbElts", language); }
std::string HelpEfNbF(std::string_view language) { return Catalogue::text("HelpFenetre.HelpEfNbF", language); }
std::string HelpEfNbChRep(std::string_view language) { return Catalogue::text("HelpFenetre.HelpEfNbChRep", language); }
std::string helpEfNbReac(std::string_view language) { return Catalogue::text("HelpFenetre.helpEfNbReac", language); }
std::string HelpBtEdNbNoeuds(std::string_view language) { return Catalogue::text("HelpFenetre.HelpBtEdNbNoeuds", language); }
std::string HelpBtEdNbElts(std::string_view language) { return Catalogue::text("HelpFenetre.HelpBtEdNbElts", language); }
std::string HelpBtEdNbF(std::string_view language) { return Catalogue::text("HelpFenetre.HelpBtEdNbF", language); }
std::string HelpBtEdChRep(std::string_view language) { return Catalogue::text("HelpFenetre.HelpBtEdChRep", language); }
std::string HelpBtEdNbReac(std::string_view language) { return Catalogue::text("HelpFenetre.HelpBtEdNbReac", language); }
std::string HelpBtVerif(std::string_view language) { return Catalogue::text("HelpFenetre.HelpBtVerif", language); }
std::string HelpBtCalcul(std::string_view language) { return Catalogue::text("HelpFenetre.HelpBtCalcul", language); }
std::string HelpBtDepl(std::string_view language) { return Catalogue::text("HelpFenetre.HelpBtDepl", language); }
std::string HelpBtCont(std::string_view language) { return Catalogue::text("HelpFenetre.HelpBtCont", language); }
std::string HelpBtReac(std::string_view language) { return Catalogue::text("HelpFenetre.HelpBtReac", language); }
std::string HelpBtDetail(std::string_view language) { return Catalogue::text("HelpFenetre.HelpBtDetail", language); }
std::string HelpBtDonnees(std::string_view language) { return Catalogue::text("HelpFenetre.HelpBtDonnees", language); }
std::string HelpBtResult(std::string_view language) { return Catalogue::text("HelpFenetre.HelpBtResult", language); }
std::string helpEfEditCell(std::string_view language) { return Catalogue::text("HelpFenetre.helpEfEditCell", language); }
std::string HelpBtValid(std::string_view language) { return Catalogue::text("HelpFenetre.HelpBtValid", language); }
std::string HelpEfTableau(std::string_view language) { return Catalogue::text("HelpFenetre.HelpEfTableau", language); }
std::string HelpCbPoids(std::string_view language) { return Catalogue::text("HelpFenetre.HelpCbPoids", language); }
std::string HelpBtEdDefperimetre(std::string_view language) { return Catalogue::text("HelpFenetre.HelpBtEdDefperimetre", language); }
std::string HelpBtMaillage(std::string_view language) { return Catalogue::text("HelpFenetre.HelpBtMaillage", language); }
std::string HelpPasMaille(std::string_view language) { return Catalogue::text("HelpFenetre.HelpPasMaille", language); }
std::string HelpEfDdeNum(std::string_view language) { return Catalogue::text("HelpFenetre.HelpEfDdeNum", language); }
std::string HelpDdeNumElem(std::string_view language) { return Catalogue::text("HelpFenetre.HelpDdeNumElem", language); }
std::string HelpGraphique(std::string_view language) { return Catalogue::text("HelpFenetre.HelpGraphique", language); }
std::string HelpEfEchCont(std::string_view language) { return Catalogue::text("HelpFenetre.HelpEfEchCont", language); }
std::string HelpButLoupe(std::string_view language) { return Catalogue::text("HelpFenetre.HelpButLoupe", language); }
std::string HelpButLoupe1(std::string_view language) { return Catalogue::text("HelpFenetre.HelpButLoupe1", language); }
std::string HelpButRotationY(std::string_view language) { return Catalogue::text("HelpFenetre.HelpButRotationY", language); }
std::string HelpButRotationX(std::string_view language) { return Catalogue::text("HelpFenetre.HelpButRotationX", language); }
std::string HelpButFleche(std::string_view language) { return Catalogue::text("HelpFenetre.HelpButFleche", language); }
std::string HelpButNumNoeuds(std::string_view language) { return Catalogue::text("HelpFenetre.HelpButNumNoeuds", language); }
std::string HelpButNumElem(std::string_view language) { return Catalogue::text("HelpFenetre.HelpButNumElem", language); }
std::string HelpButReactions(std::string_view language) { return Catalogue::text("HelpFenetre.HelpButReactions", language); }
std::string HelpButForces(std::string_view language) { return Catalogue::text("HelpFenetre.HelpButForces", language); }
std::string HelpButAffContrainte(std::string_view language) { return Catalogue::text("HelpFenetre.HelpButAffContrainte", language); }
std::string HelpCvsEffortDef(std::string_view language) { return Catalogue::text("HelpFenetre.HelpCvsEffortDef", language); }
std::string HelpRBeffort(std::string_view language) { return Catalogue::text("HelpFenetre.HelpRBeffort", language); }
std::string HelpRBDef(std::string_view language) { return Catalogue::text("HelpFenetre.HelpRBDef", language); }
std::string HelpCourbeElem(std::string_view language) { return Catalogue::text("HelpFenetre.HelpCourbeElem", language); }
std::string HelpCurseur(std::string_view language) { return Catalogue::text("HelpFenetre.HelpCurseur", language); }
std::string HelpRBallure(std::string_view language) { return Catalogue::text("HelpFenetre.HelpRBallure", language); }
std::string HelpRBmise(std::string_view language) { return Catalogue::text("HelpFenetre.HelpRBmise", language); }
} // namespace HelpFenetre
