/*
 * The base of the element detail windows: a fixed-size, white top-level window that deletes itself
 * when closed, with helpers that place the canvas, the read-only value fields, the radio groups,
 * the curve and the slider at window coordinates. The code that builds a window must call canevas
 * before champ, since fields live on the canvas, and must call courbe, curseur and connecter
 * before Init, which reads the radio buttons and the slider. Init creates the DetailElement, fills
 * the fields, computes the curve and shows the window. After that, the radio and slider handlers
 * and Actualiser keep the fields and curve current; Actualiser runs on document changes and
 * whenever the window is activated.
 */
#include "ui/details/FenetreDetail.h"

#include "ui/services/MenuItems.h"
#include "ui/services/PlacementEcran.h"
#include "ui/services/TexteAjuste.h"
#include "common/Module1.h"
#include "common/Texts.h"
#include "model/ElemFin.h"
#include "ui/details/Courbe.h"
#include "ui/document/FenetresAnnexes.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QRadioButton>
#include <QSlider>

#include <string>

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QFont police12(const QFont& base)
{
    QFont f = base;
    // The detail windows' 12-point text is laid out for 72 dots an inch: 12
    // pixels, whatever the screen's resolution.
    f.setPixelSize(12);
    return f;
}

} // namespace

FenetreDetail::FenetreDetail(int largeur, int hauteur)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(largeur, hauteur);
    PlacementEcran::GarderDansEcran(*this);
    setWindowTitle(QStringLiteral("Sans titre"));
    AddMenuHandler("FileClose", [this] {
        close();
        return true;
    });
}

FenetreDetail::~FenetreDetail() = default;

void FenetreDetail::placer(QWidget* w, int left, int top, int width, int height)
{
    // Positions are given in window coordinates. A widget inside another child is shifted by that
    // parent's offset, so the parent must already be placed. For example, with a canvas at (10,
    // 50), a field at window point (30, 70) gets geometry (20, 20).
    QPoint origine(0, 0);
    if (QWidget* parent = w->parentWidget(); parent && parent != this)
        origine = parent->mapTo(this, QPoint(0, 0));
    w->setGeometry(left - origine.x(), top - origine.y(), width, height);
}

QLabel* FenetreDetail::canevas(const QPixmap& dessin, int left, int top, int width, int height)
{
    // champ places fields on this label, so it must exist first.
    canevas_ = new QLabel(this);
    canevas_->setObjectName("CvsEffortDef");
    canevas_->setPixmap(dessin);
    canevas_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    canevas_->setToolTip(qs(HelpFenetre::HelpCvsEffortDef()));
    canevas_->setFocusPolicy(Qt::NoFocus);
    placer(canevas_, left, top, width, height);
    return canevas_;
}

QLineEdit* FenetreDetail::champ(const char* nom, int left, int top, bool rouge, std::size_t slot)
{
    auto* f = new QLineEdit(canevas_);
    f->setObjectName(nom);
    f->setStyleSheet(rouge ? QStringLiteral("QLineEdit { background: rgb(255, 191, 191); color: black; "
                                            "border: 1px solid rgb(120, 120, 120); }")
                           : QStringLiteral("QLineEdit { background: rgb(130, 255, 127); color: black; "
                                            "border: 1px solid rgb(120, 120, 120); }"));
    // Every field has the same size, 130 by 22.
    placer(f, left, top, 130, 22);
    f->setFont(police12(font()));
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->setReadOnly(true);
    // slot is the field's index in the end values that ecrireChamps writes; champs_ grows as far
    // as needed to hold it.
    if (champs_.size() <= slot)
        champs_.resize(slot + 1, nullptr);
    champs_[slot] = f;
    return f;
}

QGroupBox* FenetreDetail::groupe(const char* nom, int left, int top, int width, int height)
{
    auto* g = new QGroupBox(this);
    g->setObjectName(nom);
    placer(g, left, top, width, height);
    return g;
}

QRadioButton* FenetreDetail::radio(QGroupBox* groupe, const char* nom, int left, int top, int width, int height,
                                   const std::string& texte, const std::string& aide, bool choisi)
{
    auto* b = new QRadioButton(qs(texte), groupe);
    b->setObjectName(nom);
    b->setToolTip(qs(aide));
    placer(b, left, top, width, height);
    b->setFont(police12(font()));
    b->setChecked(choisi);
    return b;
}

void FenetreDetail::courbe(int left, int top, int width, int height)
{
    courbe_ = new Courbe(this);
    courbe_->setObjectName("CourbeElem");
    courbe_->setToolTip(qs(HelpFenetre::HelpCourbeElem()));
    placer(courbe_, left, top, width, height);
    // Every paint recomputes the curve from the problem, so the picture follows the problem even
    // between calls to Actualiser.
    courbe_->AvantPeinture([this] { CalculCourbe(); });
}

void FenetreDetail::curseur(int left, int top, int width, int height)
{
    curseur_ = new QSlider(Qt::Horizontal, this);
    curseur_->setObjectName("Curseur");
    curseur_->setToolTip(qs(HelpFenetre::HelpCurseur()));
    placer(curseur_, left, top, width, height);
    // The range 0 to 100 matches the percentage that CourbeEtat::setT keeps.
    curseur_->setRange(0, 100);
    curseur_->setValue(0);
    curseur_->setSingleStep(1);
    curseur_->setPageStep(20);
    curseur_->setTickPosition(QSlider::NoTicks);
    // A drag reports its value when the thumb is let go.
    curseur_->setTracking(false);
}

void FenetreDetail::connecter(QRadioButton* effort, QRadioButton* deplt,
                              std::vector<std::pair<QRadioButton*, DetailElement::Courbe>> courbes)
{
    rbEffort_ = effort;
    rbDeplt_ = deplt;
    // Each curve button is paired with the curve kind that CourbeChoisie returns when that button
    // is checked.
    rbCourbes_ = std::move(courbes);
    // A radio group reports the button switched off as well: each handler
    // acts for the button that becomes selected only.
    connect(rbEffort_, &QRadioButton::toggled, this, &FenetreDetail::RBeffort_ValueChanged);
    connect(rbDeplt_, &QRadioButton::toggled, this, &FenetreDetail::RBdef_ValueChanged);
    for (auto& [b, c] : rbCourbes_)
        connect(b, &QRadioButton::toggled, this, &FenetreDetail::RBCourbe_ValueChanged);
    connect(curseur_, &QSlider::valueChanged, this, &FenetreDetail::Curseur_ValueChanged);
}

void FenetreDetail::Init(const std::shared_ptr<ElemFin>& probleme, std::int64_t n)
{
    setWindowTitle(qs(Module1::Titre81() + std::to_string(n)));
    detail_ = std::make_unique<DetailElement>(probleme, n);
    // Whichever of the two buttons is checked fills the fields.
    if (rbDeplt_->isChecked())
        AffDeplt();
    if (rbEffort_->isChecked())
        AffEffort();
    CalculCourbe();
    // The cursor starts at the slider's current value.
    courbe_->Etat().setT(curseur_->value());
    courbe_->update();
    FenetresAnnexes::Rattacher(probleme.get(), this);
    show();
    raise();
    activateWindow();
}

const CourbeEtat& FenetreDetail::EtatCourbe() const { return courbe_->Etat(); }

DetailElement::Courbe FenetreDetail::CourbeChoisie() const
{
    for (const auto& [b, c] : rbCourbes_)
        if (b->isChecked())
            return c;
    // When no curve button is checked, the v deflection is shown.
    return DetailElement::Courbe::DeformeeV;
}

bool FenetreDetail::EffortsChoisis() const { return rbEffort_->isChecked(); }

void FenetreDetail::ecrireChamps(const std::vector<double>& valeurs)
{
    // Fields with no matching value are cleared, so an empty result blanks every field.
    for (std::size_t i = 0; i < champs_.size(); ++i) {
        if (i < valeurs.size())
            TexteAjuste::Remplir(*champs_[i], valeurs[i]);
        else
            champs_[i]->clear();
    }
}

void FenetreDetail::AffEffort() { ecrireChamps(detail_ ? detail_->ValeursExtremites(true) : std::vector<double>{}); }

void FenetreDetail::AffDeplt() { ecrireChamps(detail_ ? detail_->ValeursExtremites(false) : std::vector<double>{}); }

void FenetreDetail::CalculCourbe()
{
    // Without a detail, the curve is empty and not valid, so only the axis is drawn.
    courbe_->Etat().donnees = detail_ ? detail_->Calcule(CourbeChoisie()) : CourbeDonnees{};
}

void FenetreDetail::Actualiser()
{
    // Nothing has been shown before Init creates the detail.
    if (!detail_)
        return;
    if (EffortsChoisis())
        AffEffort();
    else
        AffDeplt();
    CalculCourbe();
    courbe_->update();
}

void FenetreDetail::DocumentChange() { Actualiser(); }

void FenetreDetail::RBeffort_ValueChanged(bool choisi)
{
    // The toggle of the button being switched off is ignored.
    if (choisi)
        AffEffort();
}

void FenetreDetail::RBdef_ValueChanged(bool choisi)
{
    if (choisi)
        AffDeplt();
}

void FenetreDetail::RBCourbe_ValueChanged(bool choisi)
{
    if (!choisi)
        return;
    CalculCourbe();
    courbe_->update();
}

void FenetreDetail::Curseur_ValueChanged(int valeur)
{
    // The curve itself is recomputed at the next paint through AvantPeinture.
    courbe_->Etat().setT(valeur);
    courbe_->update();
}

void FenetreDetail::Event_MenuBarSelected()
{
    // The menu's Close item stays enabled while this window is in front.
    if (QAction* a = MenuItems::FileClose())
        a->setEnabled(true);
}

bool FenetreDetail::event(QEvent* e)
{
    // Back in front: the document may have changed meanwhile.
    if (e->type() == QEvent::WindowActivate)
        Actualiser();
    // The event always goes on to QWidget, activation included.
    return QWidget::event(e);
}
