// Messages of the mesher's input checks, in the user's language: texts of
// the catalogue's added group (common/TextesAjoutes.h).
#pragma once

#include <string>

class TextesMaillage {
public:
    // "TextesAjoutes.erreurMaillageSens": the outer perimeter was entered clockwise.
    static std::string PerimetreHoraire();
    // "TextesAjoutes.erreurMaillageCoord": a perimeter coordinate is not usable
    // (shown with the row number).
    static std::string CoordonneeInvalide();
    // "TextesAjoutes.erreurMaillagePas": the mesh step is not a positive number.
    static std::string PasInvalide();
    // "TextesAjoutes.erreurMaillagePasPetit": the step is too small for the
    // magnitude of the coordinates (the samples would not advance).
    static std::string PasTropPetit();
    // "TextesAjoutes.erreurMaillageTaille": too many nodes (shown with the
    // estimated count).
    static std::string TropDeNoeuds();
};
