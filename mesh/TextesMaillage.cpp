/*
 * Each accessor returns the TextesAjoutes message for the mesher input check it names, and fetches
 * the text again on every call.
 */
#include "mesh/TextesMaillage.h"

#include "common/TextesAjoutes.h"

std::string TextesMaillage::PerimetreHoraire() { return TextesAjoutes::erreurMaillageSens(); }

std::string TextesMaillage::CoordonneeInvalide() { return TextesAjoutes::erreurMaillageCoord(); }

std::string TextesMaillage::PasInvalide() { return TextesAjoutes::erreurMaillagePas(); }

std::string TextesMaillage::PasTropPetit() { return TextesAjoutes::erreurMaillagePasPetit(); }

std::string TextesMaillage::TropDeNoeuds() { return TextesAjoutes::erreurMaillageTaille(); }
