/*
 * Builds the single plate and plane window: thickness, Young, Poisson and density fields with the
 * material list, placed straight on the window over a white framed rectangle. CaractPlaque_ hands
 * out the one instance. Besides OK and Cancel, the window registers Edit menu handlers that act on
 * whichever of its own line edits has focus, and it catches the three line-editing items.
 * Event_MenuBarSelected enables all seven of these actions each time the menu bar is selected.
 * Titre picks the window title from the problem type.
 */
#include "ui/editors/CaractPlaque.h"

#include "ui/services/MenuItems.h"
#include "common/Module1.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

CaractPlaque* CaractPlaque::CaractPlaque_()
{
    // As in the material window, the QPointer becomes null once the window is deleted, and the
    // next call makes a new one.
    static QPointer<CaractPlaque> instance;
    if (!instance)
        instance = new CaractPlaque();
    return instance;
}

CaractPlaque::CaractPlaque() : FenetreProbleme(QString::fromStdString(Module1::Titre64()), 449, 297)
{
    using E = EditeurProbleme;
    Etiquette(this, "StaticEpaisseur", QString::fromStdString(Module1::FpEpaisseur()), {52, 198, 115, 16});
    champs_[E::Epaisseur] = Champ(this, "TFEpaisseur", {154, 196, 80, 22});
    champs_[E::Epaisseur]->setToolTip(QString::fromStdString(HelpCaract::HelpEfEpaisseur()));
    QPushButton* annuler =
        Bouton(this, "PushAnnuler", QString::fromStdString(Module1::FpAnnuler()), {246, 257, 71, 20});
    QPushButton* ok = Bouton(this, "PushButtonOK", QStringLiteral("OK"), {344, 257, 71, 20});
    EtiquetteUnite(this, "UniteEpaisseur", QStringLiteral("L"), {245, 198, 92, 20});
    auto* cadre = new QFrame(this);
    cadre->setObjectName(QStringLiteral("Rectangle1"));
    cadre->setGeometry(20, 20, 417, 155);
    cadre->setStyleSheet(QStringLiteral("#Rectangle1 { background: white; border: 1px solid black; }"));
    // The list and the controls after it are made after the frame, so as later siblings they are
    // painted over its white background.
    materiaux_ = PopMenuMateriaux(this, "PopMenuMaterial", {61, 40, 317, 20}, nullptr);
    Etiquette(this, "Label1", QStringLiteral("Young"), {49, 75, 106, 20});
    // A long caption (French) goes onto a second line beside its field.
    Etiquette(this, "Label2", QString::fromStdString(Module1::FpCoefPoisson()), {49, 100, 114, 32})->setWordWrap(true);
    Etiquette(this, "Label3", QString::fromStdString(Module1::Titre14()), {49, 140, 95, 20});
    EtiquetteUnite(this, "UniteYoung", QStringLiteral("F/L2"), {334, 75, 92, 20});
    champs_[E::Young] = Champ(this, "TFyoung", {167, 74, 145, 22});
    champs_[E::Poisson] = Champ(this, "TFpoisson", {167, 105, 145, 22});
    champs_[E::Densite] = Champ(this, "TFdensite", {167, 139, 145, 22});
    setTabOrder(champs_[E::Epaisseur], champs_[E::Young]);
    setTabOrder(champs_[E::Young], champs_[E::Poisson]);
    setTabOrder(champs_[E::Poisson], champs_[E::Densite]);
    Branche();
    connect(annuler, &QPushButton::clicked, this, &QWidget::close);
    connect(ok, &QPushButton::clicked, this, [this] { Valider(); });

    // The Edit items act on the focused field; the line items do nothing.
    auto champ = [this]() -> QLineEdit* {
        auto* f = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // A focused line edit in another window is ignored, so these items never touch a field
        // outside this one.
        return f && f->window() == this ? f : nullptr;
    };
    AddMenuHandler("EditCut", [champ] {
        if (QLineEdit* f = champ())
            f->cut();
        return true;
    });
    AddMenuHandler("EditCopy", [champ] {
        if (QLineEdit* f = champ())
            f->copy();
        return true;
    });
    AddMenuHandler("EditPaste", [champ] {
        if (QLineEdit* f = champ())
            f->paste();
        return true;
    });
    AddMenuHandler("EditClear", [champ] {
        // When nothing is selected, QLineEdit::del would remove the character after the cursor;
        // this check makes Clear act on a selection only.
        if (QLineEdit* f = champ(); f && f->hasSelectedText())
            f->del();
        return true;
    });
    // These three items get handlers that do nothing and return true, as the Edit handlers also do
    // when no field has focus.
    for (const char* rien : {"SaisieAddLine", "SaisieInsLine", "SaisieDelLine"})
        AddMenuHandler(QString::fromLatin1(rien), [] { return true; });
}

void CaractPlaque::Event_MenuBarSelected()
{
    FenetreEditeur::Event_MenuBarSelected();
    // The base class acts first, and then the seven actions are enabled whatever it did; null
    // actions are skipped.
    for (QAction* a : {MenuItems::SaisieAddLine(), MenuItems::SaisieInsLine(), MenuItems::SaisieDelLine(),
                       MenuItems::EditClear(), MenuItems::EditCopy(), MenuItems::EditCut(), MenuItems::EditPaste()})
        if (a)
            a->setEnabled(true);
}

QLineEdit* CaractPlaque::PremierChamp() const { return champs_[EditeurProbleme::Epaisseur]; }

void CaractPlaque::Titre(std::int64_t type)
{
    // Only types 31, 32 and 41 set a title; any other type keeps the current one.
    switch (type) {
    case 31: setWindowTitle(QString::fromStdString(Module1::TitrePb31())); break;
    case 32: setWindowTitle(QString::fromStdString(Module1::TitrePb32())); break;
    case 41: setWindowTitle(QString::fromStdString(Module1::TitrePb41())); break;
    default: break;
    }
}
