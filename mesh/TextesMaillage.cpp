#include "mesh/TextesMaillage.h"

#include "common/Catalogue.h"

std::string TextesMaillage::texte(const char* cle, const char* anglais)
{
    if (Catalogue::contains(cle))
        return Catalogue::text(cle);
    return anglais;
}

std::string TextesMaillage::PerimetreHoraire()
{
    return texte("Module1.erreurMaillageSens",
                 "The perimeter is entered clockwise. Enter its points in the counter-clockwise "
                 "(trigonometric) direction.");
}

std::string TextesMaillage::CoordonneeInvalide()
{
    return texte("Module1.erreurMaillageCoord",
                 "A coordinate of the perimeter is not a valid number. Line");
}

std::string TextesMaillage::PasInvalide()
{
    return texte("Module1.erreurMaillagePas", "The mesh size must be a positive number.");
}

std::string TextesMaillage::PasTropPetit()
{
    return texte("Module1.erreurMaillagePasPetit",
                 "The mesh size is too small for the coordinates of the perimeter.");
}

std::string TextesMaillage::TropDeNoeuds()
{
    return texte("Module1.erreurMaillageTaille",
                 "The mesh would have too many nodes. Increase the mesh size. Estimated nodes");
}
