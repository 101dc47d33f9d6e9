// The program's one document file type: binary data files with the extension
// ".dat". Set up once, first thing at start-up; the open and save dialogs are
// filtered by it. The system learns about it from resources/quarnel.desktop
// and resources/quarnel-mime.xml, installed with the program.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct FileType {
    QString Name; // display name: "Document"
    QStringList Extensions; // ".dat"
    QString MacType; // four-character type code "QRdv"
    QString MacCreator; // four-character creator code "QRmw"
    QString MimeType; // none
    bool Imported = false; // false: the program's own type
    QString ConformsTo; // reverse-DNS identifier it conforms to
    QString Identifier; // its own reverse-DNS identifier

    // Filter of the file dialogs: "Document (*.dat)".
    QString Filter() const;
};

namespace QuarnelFileTypes {

// Makes the document file type (once; later calls change nothing).
void _Initialize();
// The document file type; nullptr before _Initialize.
const FileType* DocQnl();
// Every file type of the program (the document type alone).
const std::vector<const FileType*>& AllFileTypes();

} // namespace QuarnelFileTypes
