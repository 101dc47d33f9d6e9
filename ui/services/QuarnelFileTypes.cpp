/*
 * Holds the program's file-type registry in file-level statics. _Initialize builds the single
 * document type once, and DocQnl and AllFileTypes hand out non-owning pointers to it.
 */
#include "ui/services/QuarnelFileTypes.h"

#include <memory>

namespace {

std::unique_ptr<FileType> pDocQnl;
std::vector<const FileType*> pAllFileTypes;

} // namespace

// For example, the extensions {".dat"} with the name "Document" give "Document (*.dat)".
QString FileType::Filter() const
{
    QStringList patterns;
    for (const QString& ext : Extensions)
        patterns << "*" + ext;
    return Name + " (" + patterns.join(' ') + ")";
}

void QuarnelFileTypes::_Initialize()
{
    // The guard keeps repeated calls from adding a duplicate entry to pAllFileTypes.
    if (pDocQnl)
        return;
    pDocQnl = std::make_unique<FileType>();
    pDocQnl->Name = "Document";
    pDocQnl->Extensions = {".dat"};
    pDocQnl->MacType = "QRdv";
    pDocQnl->MacCreator = "QRmw";
    pDocQnl->MimeType.clear();
    pDocQnl->Imported = false;
    pDocQnl->ConformsTo = "org.quarnel.Document";
    pDocQnl->Identifier = "org.quarnel.document";
    pAllFileTypes.push_back(pDocQnl.get());
}

const FileType* QuarnelFileTypes::DocQnl() { return pDocQnl.get(); }

const std::vector<const FileType*>& QuarnelFileTypes::AllFileTypes() { return pAllFileTypes; }
