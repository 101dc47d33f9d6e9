// EnregistrementDocument: saving a document window's problem to its file.
// The document is written through a buffer straight into a temporary file
// that replaces the old one only once complete, so a failed save keeps the
// previous file as it was; no copy of the whole document is made in memory. The window's file and title follow a Save As
// only once the file has been written.
#pragma once

#include "ui/document/Fenetre1.h"

#include <QString>

class EnregistrementDocument {
public:
    explicit EnregistrementDocument(Fenetre1& window) : window_(window) {}

    // Save: to the window's file, or Save As when there is none. True when
    // the file was written; a failed write shows "The saving has not been
    // realize" and returns false.
    bool Enregistre();
    // Save As: asks for a file (proposing the title, with ".dat" appended
    // when it lacks it) and writes it; the file becomes the document's and
    // its name the title. True when written; false when cancelled or failed.
    bool EnregistreSous();
    // Writes the problem to path; true when the whole file was written.
    bool Ecrit(const QString& path);

    // The save-file dialog used by Save As (nullptr: the platform's).
    static void SetChooser(Fenetre1::ChoixFichier chooser);

private:
    Fenetre1& window_;
};
