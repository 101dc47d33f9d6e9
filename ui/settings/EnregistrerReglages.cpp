#include "ui/settings/EnregistrerReglages.h"

#include "model/ElemFin.h"
#include "ui/document/Fenetre1.h"
#include "ui/document/FenetresAnnexes.h"
#include "ui/settings/CodeCouleurs.h"
#include "ui/settings/Preferences.h"

void EnregistrerReglages()
{
    FenetresAnnexes::Preferences = [](Fenetre1& fenetre) {
        Preferences& w = Preferences::instance();
        w.Init(fenetre);
        w.exec();
    };
    FenetresAnnexes::CodeCouleurs = [](const std::shared_ptr<ElemFin>& p) {
        CodeCouleurs& w = CodeCouleurs::instance();
        w.init(p);
        w.exec();
        // The open views of the document draw again at once, in the colours
        // and with the top the window left, whichever window opened it.
        FenetresAnnexes::Repeindre(p.get());
    };
}
