// The beam characteristics window: the characteristics of one element of a
// plane or space frame (moduli, density, section area, inertias, fibre
// distances), a section calculator of four shapes, the material list, and
// OK, which writes what changed into the element's row (EditeurPoutre holds
// all of that; this window shows it and passes the user's edits on).
//
// A new window for every request, non-modal. It is bound to its document
// and to the element's row: it closes when the document closes and when
// rows of the elements table are inserted or deleted at or before its row.
// It follows the document's units while it is open: its unit labels, and
// the materials chosen are converted into the units of that moment.
#pragma once

#include "ui/document/SuitDocument.h"
#include "ui/editors/EditeurPoutre.h"
#include "ui/editors/FenetreEditeur.h"

#include <QPointer>

#include <array>
#include <cstdint>

class Fenetre1;
class PanneauSections;
class QComboBox;
class QLabel;
class QLineEdit;

class CaractPoutre : public FenetreEditeur, public SuitDocument {
    Q_OBJECT

public:
    CaractPoutre();

    // Binds the window to row n of the document's elements table, fills it
    // and shows it.
    void iCaractElem(Fenetre1& document, std::int64_t n);

    const EditeurPoutre& Editeur() const { return editeur_; }

    // The document's units again.
    void DocumentChange() override;

protected:
    void Valider() override;

private:
    void Montre();

    EditeurPoutre editeur_;
    QPointer<Fenetre1> document_;
    PanneauSections* sections_ = nullptr;
    QComboBox* materiaux_ = nullptr;
    std::array<QLineEdit*, EditeurPoutre::kNombre> champs_{};
    // Caption, field and unit label of each value's row.
    std::array<std::array<QWidget*, 3>, EditeurPoutre::kNombre> rangees_{};
};
