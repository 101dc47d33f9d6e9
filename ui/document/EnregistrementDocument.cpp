#include "ui/document/EnregistrementDocument.h"

#include "ui/services/QuarnelFileTypes.h"
#include "ui/services/RetenueSaisie.h"
#include "common/Module1.h"
#include "data/BinaryWriter.h"
#include "model/ElemFin.h"
#include "ui/document/Fenetre1.h"
#include "ui/document/TamponFichier.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

#include <exception>
#include <ostream>
#include <utility>

namespace {

Fenetre1::ChoixFichier choixFichier;

} // namespace

void EnregistrementDocument::SetChooser(Fenetre1::ChoixFichier chooser) { choixFichier = std::move(chooser); }

bool EnregistrementDocument::Ecrit(const QString& path)
{
    // The document goes straight into a temporary file, through a buffer,
    // and replaces the old file only once complete: a write that fails on
    // the way leaves the old file as it was. The self-weight box is in the
    // problem already (a click puts it there). The user's input meanwhile is
    // thrown away, not replayed afterwards.
    const RetenueSaisie retenue;
    QSaveFile fichier(path);
    if (!fichier.open(QIODevice::WriteOnly)) {
        Module1::MessageErreur(Module1::erreur02());
        return false;
    }
    TamponFichier tampon(fichier);
    std::ostream flux(&tampon);
    bool complet = true;
    try {
        BinaryWriter writer(flux);
        window_.itsContents->PutTo(writer);
        writer.flush();
    } catch (const std::exception&) {
        complet = false;
    }
    if (!complet || tampon.Echec() || !fichier.commit()) {
        fichier.cancelWriting();
        Module1::MessageErreur(Module1::erreur02());
        return false;
    }
    return true;
}

bool EnregistrementDocument::Enregistre()
{
    if (!window_.itsContents)
        return false;
    if (window_.myFile.isEmpty())
        return EnregistreSous();
    return Ecrit(window_.myFile);
}

bool EnregistrementDocument::EnregistreSous()
{
    if (!window_.itsContents)
        return false;
    // The name proposed; the window keeps its title until a file is written.
    QString titre = window_.windowTitle();
    if (!titre.endsWith(".dat", Qt::CaseInsensitive))
        titre += ".dat";
    QString chemin;
    if (choixFichier) {
        chemin = choixFichier(window_, titre);
    } else {
        const QString dossier = window_.myFile.isEmpty() ? QDir::homePath() : QFileInfo(window_.myFile).absolutePath();
        const FileType* type = QuarnelFileTypes::DocQnl();
        const QString filtre = type ? type->Filter() : QStringLiteral("Document (*.dat)");
        chemin = QFileDialog::getSaveFileName(&window_, QString(), QDir(dossier).filePath(titre), filtre);
    }
    if (chemin.isEmpty())
        return false;
    if (!Ecrit(chemin))
        return false;
    const QFileInfo info(chemin);
    window_.myFile = info.absoluteFilePath();
    window_.setWindowTitle(info.fileName());
    return true;
}
