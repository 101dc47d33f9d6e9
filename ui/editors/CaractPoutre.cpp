/*
 * Builds and drives the beam characteristics window around one EditeurPoutre, as the bar window
 * does but with ten value rows. A table of Rangee entries makes each row's caption, field and
 * optional unit label. It records all three so that iCaractElem can hide whole rows the editor
 * reports as not shown. Field edits go to the editor as they are typed. A section dimension or a
 * material choice makes the editor recompute, and Montre then copies all ten values back. OK
 * passes the editor's Valider to ValideElement.
 */
#include "ui/editors/CaractPoutre.h"

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "ui/document/Fenetre1.h"
#include "ui/editors/PanneauSections.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CaractPoutre::CaractPoutre() : FenetreEditeur(QString::fromStdString(Module1::Titre64()), 974, 470)
{
    using E = EditeurPoutre;
    sections_ = new PanneauSections(this, QStringLiteral("B"));
    auto* cadre = new QGroupBox(this);
    cadre->setObjectName(QStringLiteral("Placard1"));
    cadre->setGeometry(598, 58, 364, 195);
    // Units are refreshed before the material is read, so its values come in the document's
    // current units; Montre then shows them.
    materiaux_ = PopMenuMateriaux(this, "PopMenuMaterial", {610, 26, 317, 20}, [this](int i) {
        DocumentChange();
        editeur_.ChoisirMateriau(i);
        Montre();
    });

    const QString module = QStringLiteral("F/L2");
    struct Rangee {
        E::Champ champ;
        const char* legende;
        std::string texte;
        QRect rLegende;
        const char* nom;
        QRect rChamp;
        const char* unite; // nullptr: no unit label
        QString modeleUnite; // for EtiquetteUnite
        QRect rUnite;
    };
    // Each row writes into the slot of its own champ, so this table need not follow the enum's
    // order. Densite has no unit label, so its third widget stays null.
    const Rangee rangees[] = {
        {E::Young,
         "Label17",
         "Young",
         {610, 109, 82, 20},
         "TFyoung",
         {697, 107, 145, 22},
         "UniteYoung",
         module,
         {854, 109, 92, 20}},
        {E::Trans,
         "LabelTrans",
         Module1::Titre67(),
         {610, 141, 82, 20},
         "TFtrans",
         {697, 140, 145, 22},
         "UniteTrans",
         module,
         {854, 144, 100, 20}},
        {E::Densite,
         "Label19",
         Module1::Titre14(),
         {610, 173, 82, 20},
         "TFdensite",
         {697, 174, 145, 22},
         nullptr,
         {},
         {}},
        {E::Section,
         "Label3",
         Module1::Titre66(),
         {122, 268, 72, 20},
         "TFsection",
         {189, 266, 151, 22},
         "SectionUniteLg2",
         QStringLiteral("L2"),
         {352, 268, 100, 20}},
        {E::InertieU,
         "LabelTFInertieU",
         Module1::Titre69(),
         {11, 300, 71, 20},
         "TFinertieU",
         {83, 301, 145, 22},
         "InertieUniteLg4u",
         QStringLiteral("L4"),
         {240, 303, 100, 20}},
        {E::InertieV,
         "LabelTfInertieV",
         Module1::Titre70(),
         {11, 332, 71, 20},
         "TFinertieV",
         {83, 335, 145, 22},
         "InertieUniteLg4v",
         QStringLiteral("L4"),
         {240, 336, 100, 20}},
        {E::InertieW,
         "LabelTfInertieW",
         Module1::Titre71(),
         {11, 364, 71, 20},
         "TFinertieW",
         {83, 369, 145, 22},
         "InertieUniteLg4w",
         QStringLiteral("L4"),
         {240, 371, 100, 20}},
        {E::FibreU,
         "LabelTffibreu",
         Module1::Titre72(),
         {380, 302, 82, 20},
         "TFfibreU",
         {467, 300, 145, 22},
         "UniteLgFibreU",
         QStringLiteral("L"),
         {624, 300, 100, 20}},
        {E::FibreV,
         "LabelTffibrev",
         Module1::Titre73(),
         {380, 334, 82, 20},
         "TFfibreV",
         {467, 336, 145, 22},
         "UniteLgFibreV",
         QStringLiteral("L"),
         {625, 336, 100, 20}},
        {E::FibreW,
         "LabelTffibrew",
         Module1::Titre74(),
         {380, 366, 82, 20},
         "TFfibreW",
         {467, 370, 145, 22},
         "UniteLgFibreW",
         QStringLiteral("L"),
         {624, 370, 100, 20}},
    };
    for (const Rangee& r : rangees) {
        QLabel* legende = Etiquette(this, r.legende, QString::fromStdString(r.texte), r.rLegende);
        QLineEdit* champ = Champ(this, r.nom, r.rChamp);
        // A row without a unit name leaves nullptr in rangees_, and iCaractElem skips it when
        // hiding.
        QLabel* unite = r.unite ? EtiquetteUnite(this, r.unite, r.modeleUnite, r.rUnite) : nullptr;
        champs_[r.champ] = champ;
        rangees_[r.champ] = {legende, champ, unite};
        const E::Champ c = r.champ;
        // rangees is a local array that is gone once the constructor returns, so the lambda keeps
        // its own copy of the field.
        connect(champ, &QLineEdit::textChanged, this,
                [this, c](const QString& t) { editeur_.SetTexte(c, t.toStdString()); });
    }
    // Tab: the page's dimensions, the section values, then the material.
    QWidget* ordre[] = {champs_[E::Section], champs_[E::InertieU], champs_[E::InertieV], champs_[E::InertieW],
                        champs_[E::FibreU],  champs_[E::FibreV],   champs_[E::FibreW],   champs_[E::Young],
                        champs_[E::Trans],   champs_[E::Densite]};
    // Each widget is chained to the next: ten widgets give nine setTabOrder calls, from Section
    // through to Densite.
    for (std::size_t i = 1; i < std::size(ordre); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);

    connect(sections_, &PanneauSections::DimensionChangee, this, [this](int d, const QString& t) {
        editeur_.SetDimension(static_cast<DimensionsSection::Champ>(d), t.toStdString());
        Montre();
    });

    QPushButton* annuler =
        Bouton(this, "PushButton1", QString::fromStdString(Module1::FpAnnuler()), {489, 430, 80, 20});
    QPushButton* ok = Bouton(this, "BtOK", QStringLiteral("OK"), {592, 430, 80, 20});
    connect(annuler, &QPushButton::clicked, this, &QWidget::close);
    connect(ok, &QPushButton::clicked, this, [this] { Valider(); });
}

void CaractPoutre::iCaractElem(Fenetre1& document, std::int64_t n)
{
    setWindowTitle(QString::fromStdString(Module1::Titre81()) + QString::number(n));
    document_ = &document;
    Places(editeur_, champs_);
    if (const std::shared_ptr<ElemFin> p = document.itsContents)
        editeur_.Remplir(*p, n);
    DocumentChange();
    // Visibility is read after Remplir, because Remplir sets the problem type; before it, every
    // row would show. For type 22 the Trans, InertieU, InertieV, FibreU and FibreW rows are
    // hidden, with caption, field and unit together.
    for (int i = 0; i < EditeurPoutre::kNombre; ++i) {
        const bool visible = editeur_.Visible(static_cast<EditeurPoutre::Champ>(i));
        for (QWidget* w : rangees_[i])
            if (w)
                w->setVisible(visible);
    }
    // Montre fills hidden fields as well; the editor's Valider skips them.
    Montre();
    OuvreSurElement(document, [this] { return editeur_.Ligne(); });
    sections_->SelectionnePremiers();
}

void CaractPoutre::DocumentChange()
{
    // As in the bar window, the editor's units are set only when MontreUnitesDocument returns a
    // problem.
    if (const std::shared_ptr<ElemFin> p = MontreUnitesDocument(document_, sections_))
        editeur_.SetUnites(*p);
}

void CaractPoutre::Montre()
{
    for (int i = 0; i < EditeurPoutre::kNombre; ++i)
        FenetreEditeur::Montre(champs_[i], editeur_.Valeur(static_cast<EditeurPoutre::Champ>(i)).Texte());
}

void CaractPoutre::Valider()
{
    // ValideElement gets a callable that returns the editor's result and passes on n for the count
    // of values written.
    ValideElement(document_, [this](ElemFin& p, int* n) { return editeur_.Valider(p, n); });
}
