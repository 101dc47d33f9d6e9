/*
 * Builds and drives the bar characteristics window around one EditeurBarre, which holds the values
 * while the widgets only show them. Each field's text goes to the editor as it changes. A
 * dimension edit or a material choice makes the editor recompute, then Montre writes every editor
 * value back into its field. iCaractElem must follow construction: it binds the document and row
 * and fills the editor before the window shows. OK passes the editor's Valider to ValideElement
 * together with the document.
 */
#include "ui/editors/CaractBarre.h"

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "ui/document/Fenetre1.h"
#include "ui/editors/PanneauSections.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CaractBarre::CaractBarre() : FenetreEditeur(QString::fromStdString(Module1::Titre64()), 962, 334)
{
    using E = EditeurBarre;
    auto* cadre = new QGroupBox(this);
    cadre->setObjectName(QStringLiteral("Placard1"));
    cadre->setGeometry(598, 60, 364, 193);
    Etiquette(this, "Label17", QStringLiteral("Young"), {610, 110, 82, 20});
    champs_[E::Young] = Champ(this, "TFyoung", {697, 108, 145, 22});
    Etiquette(this, "Label19", QString::fromStdString(Module1::Titre14()), {610, 174, 82, 20});
    champs_[E::Densite] = Champ(this, "TFdensite", {697, 175, 145, 22});
    EtiquetteUnite(this, "UniteYoung", QStringLiteral("F/L2"), {854, 110, 92, 20});
    QPushButton* ok = Bouton(this, "BtOK", QStringLiteral("OK"), {664, 294, 80, 20});
    sections_ = new PanneauSections(this, QStringLiteral("L"));
    Etiquette(this, "Label3", QString::fromStdString(Module1::Titre66()), {122, 268, 72, 20});
    EtiquetteUnite(this, "SectionUniteLg2", QStringLiteral("L2"), {352, 268, 100, 20});
    champs_[E::Section] = Champ(this, "TFsection", {189, 266, 151, 22});
    QPushButton* annuler =
        Bouton(this, "PushButton1", QString::fromStdString(Module1::FpAnnuler()), {564, 294, 80, 20});
    // The units are refreshed before the material is read, so its values arrive in the document's
    // units of this moment; Montre then shows the new texts.
    materiaux_ = PopMenuMateriaux(this, "PopMenuMaterial", {622, 28, 317, 20}, [this](int i) {
        DocumentChange();
        editeur_.ChoisirMateriau(i);
        Montre();
    });

    // The loop relies on champs_ being indexed by the enum: each index from 0 to kNombre - 1 is
    // cast back to the field it stands for.
    for (int i = 0; i < E::kNombre; ++i) {
        const auto c = static_cast<E::Champ>(i);
        connect(champs_[c], &QLineEdit::textChanged, this,
                [this, c](const QString& t) { editeur_.SetTexte(c, t.toStdString()); });
    }
    // Tab goes Section, Young, then Densite, whatever order the fields were made in.
    setTabOrder(champs_[E::Section], champs_[E::Young]);
    setTabOrder(champs_[E::Young], champs_[E::Densite]);
    connect(sections_, &PanneauSections::DimensionChangee, this, [this](int d, const QString& t) {
        editeur_.SetDimension(static_cast<DimensionsSection::Champ>(d), t.toStdString());
        Montre();
    });
    connect(annuler, &QPushButton::clicked, this, &QWidget::close);
    connect(ok, &QPushButton::clicked, this, [this] { Valider(); });
}

void CaractBarre::iCaractElem(Fenetre1& document, std::int64_t n)
{
    setWindowTitle(QString::fromStdString(Module1::Titre81()) + QString::number(n));
    document_ = &document;
    // Places comes before Remplir because each ChampValeur formats a value with the room it holds
    // at the moment it is filled.
    Places(editeur_, champs_);
    if (const std::shared_ptr<ElemFin> p = document.itsContents)
        editeur_.Remplir(*p, n);
    DocumentChange();
    Montre();
    OuvreSurElement(document, [this] { return editeur_.Ligne(); });
    sections_->SelectionnePremiers();
}

void CaractBarre::DocumentChange()
{
    // document_ is a QPointer and is null once the document is gone; the editor's units are set
    // only when MontreUnitesDocument returns a problem.
    if (const std::shared_ptr<ElemFin> p = MontreUnitesDocument(document_, sections_))
        editeur_.SetUnites(*p);
}

void CaractBarre::Montre()
{
    for (int i = 0; i < EditeurBarre::kNombre; ++i)
        FenetreEditeur::Montre(champs_[i], editeur_.Valeur(static_cast<EditeurBarre::Champ>(i)).Texte());
}

void CaractBarre::Valider()
{
    ValideElement(document_, [this](ElemFin& p, int* n) { return editeur_.Valider(p, n); });
}
