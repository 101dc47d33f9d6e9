// The bar characteristics window: the modulus, section area and density of
// one element of a plane or space truss, a section area calculator of four
// shapes and the material list; OK writes what changed into the element's
// row (EditeurBarre holds all of that; this window shows it and passes the
// user's edits on).
//
// A new window for every request, non-modal. It is bound to its document
// and to the element's row: it closes when the document closes and when
// rows of the elements table are inserted or deleted at or before its row.
// It follows the document's units while it is open: its unit labels, and
// the materials chosen are converted into the units of that moment.
#pragma once

#include "ui/document/SuitDocument.h"
#include "ui/editors/EditeurBarre.h"
#include "ui/editors/FenetreEditeur.h"

#include <QPointer>

#include <array>
#include <cstdint>

class Fenetre1;
class PanneauSections;
class QComboBox;
class QLineEdit;

class CaractBarre : public FenetreEditeur, public SuitDocument {
    Q_OBJECT

public:
    CaractBarre();

    // Binds the window to row n of the document's elements table, fills it
    // and shows it.
    void iCaractElem(Fenetre1& document, std::int64_t n);

    const EditeurBarre& Editeur() const { return editeur_; }

    // The document's units again.
    void DocumentChange() override;

protected:
    void Valider() override;

private:
    void Montre();

    EditeurBarre editeur_;
    QPointer<Fenetre1> document_;
    PanneauSections* sections_ = nullptr;
    QComboBox* materiaux_ = nullptr;
    std::array<QLineEdit*, EditeurBarre::kNombre> champs_{};
};
