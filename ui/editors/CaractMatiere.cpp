/*
 * Builds the single material window for solids of revolution: Young, Poisson and density fields
 * and the material list, all placed inside one group box. The checks and writes are left to
 * FenetreProbleme through Branche and Valider. CaractMatiere_ hands out the one instance, and
 * PremierChamp names the Young field as the first.
 */
#include "ui/editors/CaractMatiere.h"

#include "common/Module1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

CaractMatiere* CaractMatiere::CaractMatiere_()
{
    // The static QPointer turns null when the window is deleted, so the next call builds a new
    // window rather than returning a dangling pointer.
    static QPointer<CaractMatiere> instance;
    if (!instance)
        instance = new CaractMatiere();
    return instance;
}

CaractMatiere::CaractMatiere() : FenetreProbleme(QString::fromStdString(Module1::Titre64()), 449, 311)
{
    using E = EditeurProbleme;
    QPushButton* annuler =
        Bouton(this, "PushAnnuler", QString::fromStdString(Module1::FpAnnuler()), {187, 271, 71, 20});
    QPushButton* ok = Bouton(this, "PushButton2", QStringLiteral("OK"), {342, 271, 71, 20});
    auto* cadre = new QGroupBox(this);
    cadre->setObjectName(QStringLiteral("Placard1"));
    cadre->setGeometry(20, 14, 409, 225);
    // The group box's controls, in its coordinates.
    const QPoint o(20, 14);
    // ici turns window coordinates into the group box's by subtracting its origin: (150, 84)
    // becomes (130, 70).
    auto ici = [o](int x, int y, int w, int h) { return QRect(x - o.x(), y - o.y(), w, h); };
    Etiquette(cadre, "Label1", QStringLiteral("Young"), ici(32, 85, 106, 20));
    champs_[E::Young] = Champ(cadre, "TFyoung", ici(150, 84, 145, 22));
    // A long caption (French) goes onto a second line beside its field.
    Etiquette(cadre, "Label2", QString::fromStdString(Module1::FpCoefPoisson()), ici(32, 110, 114, 32))
        ->setWordWrap(true);
    champs_[E::Poisson] = Champ(cadre, "TFpoisson", ici(150, 115, 145, 22));
    EtiquetteUnite(cadre, "UniteYoung", QStringLiteral("F/L2"), ici(307, 86, 92, 20));
    materiaux_ = PopMenuMateriaux(cadre, "PopMenuMaterial", ici(44, 27, 317, 20), nullptr);
    champs_[E::Densite] = Champ(cadre, "TFdensite", ici(150, 149, 145, 22));
    Etiquette(cadre, "Label3", QString::fromStdString(Module1::Titre14()), ici(32, 150, 95, 20));
    setTabOrder(champs_[E::Young], champs_[E::Poisson]);
    setTabOrder(champs_[E::Poisson], champs_[E::Densite]);
    // Branche is called only after every field and the material list exist.
    Branche();
    connect(annuler, &QPushButton::clicked, this, &QWidget::close);
    connect(ok, &QPushButton::clicked, this, [this] { Valider(); });
}

QLineEdit* CaractMatiere::PremierChamp() const { return champs_[EditeurProbleme::Young]; }
