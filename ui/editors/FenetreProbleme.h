// What the plane and plate characteristics window and the material window
// of solids of revolution share: one window for the whole program, bound to
// one problem at a time (init rebinds it and fills it afresh), its fields
// passed on to an EditeurProbleme, and OK storing what changed and closing,
// or beeping and staying open with nothing stored. The window closes with
// the document of its problem; after a stored change that document's window
// drops the results it showed. It follows the units of its problem while it
// is open: its unit labels, and the materials chosen are converted into the
// units of that moment.
#pragma once

#include "ui/document/SuitDocument.h"
#include "ui/editors/EditeurProbleme.h"
#include "ui/editors/FenetreEditeur.h"

#include <array>
#include <memory>

class ElemFin;
class QComboBox;
class QLineEdit;

class FenetreProbleme : public FenetreEditeur, public SuitDocument {
    Q_OBJECT

public:
    FenetreProbleme(const QString& titre, int largeur, int hauteur);

    // Binds the window to problem and fills its fields; does not show it.
    void init(const std::shared_ptr<ElemFin>& probleme);

    const EditeurProbleme& Editeur() const { return editeur_; }
    const std::shared_ptr<ElemFin>& Probleme() const { return probleme_; }

    // The problem's units again.
    void DocumentChange() override;

protected:
    void Valider() override;
    // The field that takes the first input after init.
    virtual QLineEdit* PremierChamp() const = 0;
    // A title for the problem type (nothing: the title stays).
    virtual void Titre(std::int64_t) {}

    // The window's fields and list, made by the derived window; Branche
    // connects them once they exist.
    std::array<QLineEdit*, EditeurProbleme::kNombre> champs_{};
    QComboBox* materiaux_ = nullptr;
    void Branche();

private:
    void Montre();

    EditeurProbleme editeur_;
    std::shared_ptr<ElemFin> probleme_;
};
