// Accessors of the localized texts, one per catalogue entry, named as the
// entry's key: Module1::erreur01() looks up "Module1.erreur01". Each takes an
// optional language code (empty = the user's language) and returns the text
// in that language, or the built-in English text (see common/Catalogue.h).
// Generated from the table in Texts.cpp; keep the two in step.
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

namespace Module1 {
std::string erreur01(std::string_view language = {});
std::string erreur02(std::string_view language = {});
std::string erreur04(std::string_view language = {});
std::string erreur05(std::string_view language = {});
std::string erreur06(std::string_view language = {});
std::string erreur07(std::string_view language = {});
std::string erreur08(std::string_view language = {});
std::string erreur09(std::string_view language = {});
std::string Erreur10(std::string_view language = {});
std::string erreur11(std::string_view language = {});
std::string Erreur12(std::string_view language = {});
std::string erreur13(std::string_view language = {});
std::string erreur16(std::string_view language = {});
std::string erreur17(std::string_view language = {});
std::string erreur18(std::string_view language = {});
std::string erreur19(std::string_view language = {});
std::string erreur20(std::string_view language = {});
std::string erreur21(std::string_view language = {});
std::string erreur22(std::string_view language = {});
std::string erreur23(std::string_view language = {});
std::string erreur24(std::string_view language = {});
std::string erreur25(std::string_view language = {});
std::string erreur26(std::string_view language = {});
std::string erreur27(std::string_view language = {});
std::string erreur28(std::string_view language = {});
std::string erreur29(std::string_view language = {});
std::string erreur30(std::string_view language = {});
std::string erreur31(std::string_view language = {});
std::string erreur33(std::string_view language = {});
std::string erreur34(std::string_view language = {});
std::string erreur35(std::string_view language = {});
std::string erreur36(std::string_view language = {});
std::string erreur37(std::string_view language = {});
std::string erreur38(std::string_view language = {});
std::string Message01(std::string_view language = {});
std::string Message02(std::string_view language = {});
std::string Message03(std::string_view language = {});
std::string Message04(std::string_view language = {});
std::string Message05(std::string_view language = {});
std::string Message06(std::string_view language = {});
std::string Message07(std::string_view language = {});
std::string TitrePb12(std::string_view language = {});
std::string TitrePb13(std::string_view language = {});
std::string TitrePb22(std::string_view language = {});
std::string TitrePb23(std::string_view language = {});
std::string TitrePb31(std::string_view language = {});
std::string TitrePb32(std::string_view language = {});
std::string TitrePb41(std::string_view language = {});
std::string TitrePb52(std::string_view language = {});
std::string AproposVersion(std::string_view language = {});
std::string Apropos01(std::string_view language = {});
std::string Apropos02(std::string_view language = {});
std::string Apropos03(std::string_view language = {});
std::string rond(std::string_view language = {});
std::string tube(std::string_view language = {});
std::string rectangle(std::string_view language = {});
std::string tuberectangle(std::string_view language = {});
std::string EchAutomatic(std::string_view language = {});
std::string langage(std::string_view language = {});
std::string Titre01(std::string_view language = {});
std::string Titre02(std::string_view language = {});
std::string Titre08(std::string_view language = {});
std::string Titre09(std::string_view language = {});
std::string Titre10(std::string_view language = {});
std::string Titre14(std::string_view language = {});
std::string Titre17(std::string_view language = {});
std::string Titre18(std::string_view language = {});
std::string Titre19(std::string_view language = {});
std::string Titre20(std::string_view language = {});
std::string Titre21(std::string_view language = {});
std::string Titre22(std::string_view language = {});
std::string Titre23(std::string_view language = {});
std::string Titre24(std::string_view language = {});
std::string Titre25(std::string_view language = {});
std::string Titre35(std::string_view language = {});
std::string Titre36(std::string_view language = {});
std::string Titre37(std::string_view language = {});
std::string Titre38(std::string_view language = {});
std::string Titre39(std::string_view language = {});
std::string Titre64(std::string_view language = {});
std::string Titre66(std::string_view language = {});
std::string Titre67(std::string_view language = {});
std::string Titre69(std::string_view language = {});
std::string Titre70(std::string_view language = {});
std::string Titre71(std::string_view language = {});
std::string Titre72(std::string_view language = {});
std::string Titre73(std::string_view language = {});
std::string Titre74(std::string_view language = {});
std::string Titre78(std::string_view language = {});
std::string Titre79(std::string_view language = {});
std::string Titre80(std::string_view language = {});
std::string Titre81(std::string_view language = {});
std::string Titre82(std::string_view language = {});
std::string Titre83(std::string_view language = {});
std::string Titre84(std::string_view language = {});
std::string Titre85(std::string_view language = {});
std::string Titre86(std::string_view language = {});
std::string Titre97(std::string_view language = {});
std::string Titre219(std::string_view language = {});
std::string FpNbreNoeuds(std::string_view language = {});
std::string FpNbreElements(std::string_view language = {});
std::string FpNbreFponct(std::string_view language = {});
std::string FpNbreFrepart(std::string_view language = {});
std::string FpNbreReactions(std::string_view language = {});
std::string FpEdition(std::string_view language = {});
std::string FpVerif(std::string_view language = {});
std::string FpCalcul(std::string_view language = {});
std::string FpDeplacements(std::string_view language = {});
std::string FpContraintes(std::string_view language = {});
std::string FpReactions(std::string_view language = {});
std::string FpVisualisationGraphique(std::string_view language = {});
std::string FpDonnees(std::string_view language = {});
std::string FpResultats(std::string_view language = {});
std::string FpValidation(std::string_view language = {});
std::string FpDetails(std::string_view language = {});
std::string FpDefPerimetre(std::string_view language = {});
std::string FpMaillage(std::string_view language = {});
std::string FpPasMaillage(std::string_view language = {});
std::string FpEnregistModifAvantFermer(std::string_view language = {});
std::string FpEnregistrer(std::string_view language = {});
std::string FpNePasEnregister(std::string_view language = {});
std::string FpAnnuler(std::string_view language = {});
std::string FpPreferences(std::string_view language = {});
std::string FpVerifDonneesAvantCalcul(std::string_view language = {});
std::string FpAffNumerosNoeuds(std::string_view language = {});
std::string FpAffNumerosElts(std::string_view language = {});
std::string FpAffForcesExt(std::string_view language = {});
std::string FpAffAppuis(std::string_view language = {});
std::string FpAffStructureInit(std::string_view language = {});
std::string FpCoefMultiplicateur(std::string_view language = {});
std::string FpUniteLongueur(std::string_view language = {});
std::string FpUniteForce(std::string_view language = {});
std::string FpNbDigitEntier(std::string_view language = {});
std::string FpNbDigitDeci(std::string_view language = {});
std::string FpCodeCouleurs(std::string_view language = {});
std::string FpDefCouleurs(std::string_view language = {});
std::string FpGraphique(std::string_view language = {});
std::string FpEpaisseur(std::string_view language = {});
std::string FpCoefPoisson(std::string_view language = {});
std::string FpDiametre(std::string_view language = {});
std::string FpHauteur(std::string_view language = {});
std::string FpLargeur(std::string_view language = {});
} // namespace Module1

namespace ItemsMenus {
std::string Mfichier(std::string_view language = {});
std::string Mnouveau(std::string_view language = {});
std::string Mbarres2D(std::string_view language = {});
std::string Mbarres3D(std::string_view language = {});
std::string Mpoutres2D(std::string_view language = {});
std::string Mpoutres3D(std::string_view language = {});
std::string Mcontraintesplanes(std::string_view language = {});
std::string Mdeformationsplanes(std::string_view language = {});
std::string MFlexPlaque(std::string_view language = {});
std::string MsolideRevolution(std::string_view language = {});
std::string Mouvrir(std::string_view language = {});
std::string Mfermer(std::string_view language = {});
std::string Msauvegarder(std::string_view language = {});
std::string Msauvegardersous(std::string_view language = {});
std::string MformatImpression(std::string_view language = {});
std::string Mimpression(std::string_view language = {});
std::string Mquitter(std::string_view language = {});
std::string Medition(std::string_view language = {});
std::string Mannuler(std::string_view language = {});
std::string Mcouper(std::string_view language = {});
std::string Mcopier(std::string_view language = {});
std::string Mcoller(std::string_view language = {});
std::string Meffacer(std::string_view language = {});
std::string Msaisie(std::string_view language = {});
std::string MajoutLigne(std::string_view language = {});
std::string Minsererligne(std::string_view language = {});
std::string Msuppressionligne(std::string_view language = {});
std::string MCopieVersBas(std::string_view language = {});
std::string Mcaracteristiquesplaques(std::string_view language = {});
std::string Mcaracteristiquesmatiere(std::string_view language = {});
std::string Mcodecouleurs(std::string_view language = {});
std::string Mpreferences(std::string_view language = {});
std::string Mapropos(std::string_view language = {});
} // namespace ItemsMenus

namespace HelpPrefs {
std::string HelpCbVerifDonnees(std::string_view language = {});
std::string HelpCbAffNumNoeuds(std::string_view language = {});
std::string HelpCbAffNumElts(std::string_view language = {});
std::string HelpCbAffFext(std::string_view language = {});
std::string HelpCbAffAppuis(std::string_view language = {});
std::string HelpCbAffStructInit(std::string_view language = {});
std::string HelpEfCoef(std::string_view language = {});
std::string HelpPMLong(std::string_view language = {});
std::string HelpPMForce(std::string_view language = {});
} // namespace HelpPrefs

namespace HelpCaract {
std::string HelpEfEpaisseur(std::string_view language = {});
std::string PasEditionPossible(std::string_view language = {});
} // namespace HelpCaract

namespace HelpFenetre {
std::string HelpEfTitre(std::string_view language = {});
std::string HelpEfNbNoeuds(std::string_view language = {});
std::string HelpEfNbElts(std::string_view language = {});
std::string HelpEfNbF(std::string_view language = {});
std::string HelpEfNbChRep(std::string_view language = {});
std::string helpEfNbReac(std::string_view language = {});
std::string HelpBtEdNbNoeuds(std::string_view language = {});
std::string HelpBtEdNbElts(std::string_view language = {});
std::string HelpBtEdNbF(std::string_view language = {});
std::string HelpBtEdChRep(std::string_view language = {});
std::string HelpBtEdNbReac(std::string_view language = {});
std::string HelpBtVerif(std::string_view language = {});
std::string HelpBtCalcul(std::string_view language = {});
std::string HelpBtDepl(std::string_view language = {});
std::string HelpBtCont(std::string_view language = {});
std::string HelpBtReac(std::string_view language = {});
std::string HelpBtDetail(std::string_view language = {});
std::string HelpBtDonnees(std::string_view language = {});
std::string HelpBtResult(std::string_view language = {});
std::string helpEfEditCell(std::string_view language = {});
std::string HelpBtValid(std::string_view language = {});
std::string HelpEfTableau(std::string_view language = {});
std::string HelpCbPoids(std::string_view language = {});
std::string HelpBtEdDefperimetre(std::string_view language = {});
std::string HelpBtMaillage(std::string_view language = {});
std::string HelpPasMaille(std::string_view language = {});
std::string HelpEfDdeNum(std::string_view language = {});
std::string HelpDdeNumElem(std::string_view language = {});
std::string HelpGraphique(std::string_view language = {});
std::string HelpEfEchCont(std::string_view language = {});
std::string HelpButLoupe(std::string_view language = {});
std::string HelpButLoupe1(std::string_view language = {});
std::string HelpButRotationY(std::string_view language = {});
std::string HelpButRotationX(std::string_view language = {});
std::string HelpButFleche(std::string_view language = {});
std::string HelpButNumNoeuds(std::string_view language = {});
std::string HelpButNumElem(std::string_view language = {});
std::string HelpButReactions(std::string_view language = {});
std::string HelpButForces(std::string_view language = {});
std::string HelpButAffContrainte(std::string_view language = {});
std::string HelpCvsEffortDef(std::string_view language = {});
std::string HelpRBeffort(std::string_view language = {});
std::string HelpRBDef(std::string_view language = {});
std::string HelpCourbeElem(std::string_view language = {});
std::string HelpCurseur(std::string_view language = {});
std::string HelpRBallure(std::string_view language = {});
std::string HelpRBmise(std::string_view language = {});
} // namespace HelpFenetre
