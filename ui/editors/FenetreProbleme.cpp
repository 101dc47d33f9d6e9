/*
 * Provides the shared base for the plane/plate window and the ring material window. A derived
 * window creates the fields and the list, then Branche forwards each field's text to the
 * EditeurProbleme and each list choice to ChoisirMateriau. init detaches the window from its
 * previous problem, attaches it to the new one and refills everything. Montre copies the editor's
 * texts back into the fields. Valider finds the document window that holds the problem and writes
 * only while that window is idle.
 */
#include "ui/editors/FenetreProbleme.h"

#include "model/ElemFin.h"
#include "platform/Platform.h"
#include "ui/document/Fenetre1.h"
#include "ui/document/FenetresAnnexes.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

FenetreProbleme::FenetreProbleme(const QString& titre, int largeur, int hauteur)
    : FenetreEditeur(titre, largeur, hauteur)
{}

void FenetreProbleme::Branche()
{
    for (int i = 0; i < EditeurProbleme::kNombre; ++i) {
        // A field that the derived window did not create stays null and is skipped here and in
        // Montre.
        if (!champs_[i])
            continue;
        const auto c = static_cast<EditeurProbleme::Champ>(i);
        connect(champs_[i], &QLineEdit::textChanged, this,
                [this, c](const QString& t) { editeur_.SetTexte(c, t.toStdString()); });
    }
    connect(materiaux_, &QComboBox::activated, this, [this](int i) {
        // The units are read again before converting the material, since the problem's units may
        // have changed since init.
        DocumentChange();
        editeur_.ChoisirMateriau(i);
        Montre();
    });
}

void FenetreProbleme::init(const std::shared_ptr<ElemFin>& probleme)
{
    // Detaching first keeps the window attached to only one problem at a time.
    if (probleme_)
        FenetresAnnexes::Detacher(probleme_.get(), this);
    probleme_ = probleme;
    if (!probleme_)
        return;
    FenetresAnnexes::Rattacher(probleme_.get(), this);
    Titre(probleme_->TypePb);
    // The fields' rooms are set before Remplir formats the values into them.
    Places(editeur_, champs_);
    editeur_.Remplir(*probleme_);
    MontreUnites(*probleme_);
    Montre();
    // The list is refilled on every init, so it shows no material chosen.
    RemplirListe(materiaux_);
    Selectionne(PremierChamp());
}

void FenetreProbleme::DocumentChange()
{
    if (!probleme_)
        return;
    editeur_.SetUnites(*probleme_);
    MontreUnites(*probleme_);
}

void FenetreProbleme::Montre()
{
    for (int i = 0; i < EditeurProbleme::kNombre; ++i)
        if (champs_[i])
            FenetreEditeur::Montre(champs_[i], editeur_.Valeur(static_cast<EditeurProbleme::Champ>(i)).Texte());
}

void FenetreProbleme::Valider()
{
    const std::shared_ptr<ElemFin> p = probleme_;
    if (!p) {
        close();
        return;
    }
    Fenetre1* document = nullptr;
    // The last top-level Fenetre1 whose contents are this problem is used; if none is found, there
    // is no busy check and no modified mark.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Fenetre1*>(t); f && f->itsContents == p)
            document = f;
    // Nothing changes under a solve or a mesh that is running.
    if (document && document->Occupe()) {
        platform::get().beep();
        return;
    }
    int n = 0;
    if (!editeur_.Valider(*p, &n))
        return;
    close();
    // The document window no longer shows valid results.
    if (n > 0 && document)
        document->MarqueModifie();
}
