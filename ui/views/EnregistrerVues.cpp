#include "ui/views/EnregistrerVues.h"

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "ui/document/FenetresAnnexes.h"
#include "ui/views/winGraph2D.h"
#include "ui/views/winGraph3D.h"

namespace {

// A new view window on the problem: set up in mode, titled, its colour scale
// shown for a result drawing only, tied to its document, shown in front.
template <class Fenetre, class SetUp>
void ouvrir(const std::shared_ptr<ElemFin>& probleme, int mode, SetUp setUp)
{
    auto* w = new Fenetre();
    (w->*setUp)(probleme, mode);
    w->setWindowTitle(QString::fromStdString(mode == 1 ? Module1::Titre01() : Module1::Titre02()));
    w->AfficherEchelle(mode != 1);
    FenetresAnnexes::Rattacher(probleme.get(), w);
    w->update();
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

void EnregistrerVues()
{
    FenetresAnnexes::Vue2D = [](const std::shared_ptr<ElemFin>& p, int mode) {
        if (p && p->NDIM == 2)
            ouvrir<winGraph2D>(p, mode, &winGraph2D::iwinGraph2D);
    };
    FenetresAnnexes::Vue3D = [](const std::shared_ptr<ElemFin>& p, int mode) {
        if (p && p->NDIM == 3)
            ouvrir<winGraph3D>(p, mode, &winGraph3D::iwinGraph3D);
    };
}
