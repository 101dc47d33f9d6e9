#include "ui/document/FenetresAnnexes.h"

void FenetresAnnexes::Raz()
{
    Vue2D = nullptr;
    Vue3D = nullptr;
    Detail2D = nullptr;
    Detail3D = nullptr;
    CaractPoutre = nullptr;
    CaractBarre = nullptr;
    CaractPlaque = nullptr;
    CaractMatiere = nullptr;
    Preferences = nullptr;
    CodeCouleurs = nullptr;
}
