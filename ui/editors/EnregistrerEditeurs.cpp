/*
 * Fills the FenetresAnnexes hooks with the four characteristics editors. The beam and bar hooks
 * create a new window for element n of the given document. The plate and material hooks reuse the
 * window that each class's accessor returns and rebind it to the problem.
 */
#include "ui/editors/EnregistrerEditeurs.h"

#include "ui/document/Fenetre1.h"
#include "ui/document/FenetresAnnexes.h"
#include "ui/editors/CaractBarre.h"
#include "ui/editors/CaractMatiere.h"
#include "ui/editors/CaractPlaque.h"
#include "ui/editors/CaractPoutre.h"

namespace {

void montre(FenetreProbleme* w, const std::shared_ptr<ElemFin>& probleme)
{
    // init binds and fills the window before it is shown, so it never appears with the previous
    // problem's values.
    w->init(probleme);
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

void EnregistrerEditeurs()
{
    FenetresAnnexes::CaractPoutre = [](Fenetre1& document, std::int64_t n) {
        auto* w = new CaractPoutre();
        w->iCaractElem(document, n);
    };
    FenetresAnnexes::CaractBarre = [](Fenetre1& document, std::int64_t n) {
        auto* w = new CaractBarre();
        w->iCaractElem(document, n);
    };
    FenetresAnnexes::CaractPlaque = [](const std::shared_ptr<ElemFin>& p) { montre(CaractPlaque::CaractPlaque_(), p); };
    FenetresAnnexes::CaractMatiere = [](const std::shared_ptr<ElemFin>& p) {
        montre(CaractMatiere::CaractMatiere_(), p);
    };
}
