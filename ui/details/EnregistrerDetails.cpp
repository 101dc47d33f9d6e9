/*
 * Installs two factories in FenetresAnnexes, one for plane and one for space element detail
 * windows. Each creates a new window and hands it the problem and the element number.
 */
#include "ui/details/EnregistrerDetails.h"

#include "ui/details/InfoElt2D.h"
#include "ui/details/InfoElt3D.h"
#include "ui/document/FenetresAnnexes.h"

void EnregistrerDetails()
{
    FenetresAnnexes::Detail2D = [](const std::shared_ptr<ElemFin>& probleme, std::int64_t n) {
        auto* w = new InfoElt2D();
        w->iInfoElt2D(probleme, n);
    };
    FenetresAnnexes::Detail3D = [](const std::shared_ptr<ElemFin>& probleme, std::int64_t n) {
        auto* w = new InfoElt3D();
        w->iInfoElt3D(probleme, n);
    };
}
