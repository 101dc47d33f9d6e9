// Messages of the mesher's input checks. Each text has a catalogue key in the
// "Module1" group; when the catalogue (or a loaded translation) holds the key
// its text is used, otherwise the built-in English text below.
#pragma once

#include <string>

class TextesMaillage {
public:
    // "Module1.erreurMaillageSens": the outer perimeter was entered clockwise.
    static std::string PerimetreHoraire();
    // "Module1.erreurMaillageCoord": a perimeter coordinate is not usable
    // (shown with the row number).
    static std::string CoordonneeInvalide();
    // "Module1.erreurMaillagePas": the mesh step is not a positive number.
    static std::string PasInvalide();
    // "Module1.erreurMaillagePasPetit": the step is too small for the
    // magnitude of the coordinates (the samples would not advance).
    static std::string PasTropPetit();
    // "Module1.erreurMaillageTaille": too many nodes (shown with the
    // estimated count).
    static std::string TropDeNoeuds();

private:
    static std::string texte(const char* cle, const char* anglais);
};
