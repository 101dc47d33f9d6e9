#include "ui/editors/EnregistrerEditeurs.h"

#include "ui/document/Fenetre1.h"
#include "ui/document/FenetresAnnexes.h"
#include "ui/editors/CaractPoutre.h"

void EnregistrerEditeurs()
{
    FenetresAnnexes::CaractPoutre = [](Fenetre1& document, std::int64_t n) {
        auto* w = new CaractPoutre();
        w->iCaractElem(document, n);
    };
}
