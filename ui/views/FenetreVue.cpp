/*
 * Builds and runs the Qt shell shared by the plane and space view windows, and passes each event
 * to the EtatVue that Etat returns. A subclass calls CreerPict before CreerEchelle, because the
 * strip and the labels are parented to the canvas. iwinGraph then hands the problem to the state
 * and sets the switch buttons. Resize events on the content, caught by eventFilter, re-lay the
 * canvas and every control in ancres_ from its laid-out frame. Opening reads the program-wide
 * placement, and closing writes it back.
 */
#include "ui/views/FenetreVue.h"

#include "ui/services/Menu.h"
#include "ui/services/PlacementEcran.h"
#include "ui/services/TexteAjuste.h"
#include "common/Module1.h"
#include "model/ElemFin.h"
#include "ui/document/FenetresAnnexes.h"
#include "ui/drawing/BandeCouleurs.h"
#include "ui/views/CanevasVue.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>

#include <algorithm>

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QRect cadre(const EtatVue::Rect& r)
{
    // Each 64-bit field is narrowed to int for Qt.
    return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.width), static_cast<int>(r.height)};
}

// A plain black label of the system font at 12 pixels.
QLabel* etiquette(const char* nom, QWidget* parent, const QString& texte, Qt::Alignment alignement, bool opaque)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    QFont f = l->font();
    f.setPixelSize(12);
    l->setFont(f);
    l->setAlignment(alignement | Qt::AlignVCenter);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    // An opaque label paints the drawing's white over what lies beneath.
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    // Only opaque labels fill their background; the maximum label stays transparent over the
    // drawing.
    l->setAutoFillBackground(opaque);
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

} // namespace

FenetreVue::FenetreVue(int largeur, int hauteur, int gauche) : largeurDessin_(largeur), gauche_(gauche)
{
    // Once closed, the window is deleted, so the destructor runs after Event_Closing.
    setAttribute(Qt::WA_DeleteOnClose);
    Menu::Shared().InstallOn(this);
    contenu_ = new QWidget(this);
    contenu_->setObjectName("Contenu");
    contenu_->setMinimumSize(kLargeurMin, kHauteurMin);
    setCentralWidget(contenu_);
    // The menu bar's height is added to the window's minimum and size, so the content itself gets
    // kLargeurMin × kHauteurMin and the laid-out size. A native menu bar counts as 0.
    const int barre = HauteurBarreMenus();
    setMinimumSize(kLargeurMin, kHauteurMin + barre);
    setMaximumSize(32000, 32000);
    resize(largeur, hauteur + barre);
    contenu_->resize(largeur, hauteur);
    // Content resizes reach eventFilter, which re-lays the canvas and the anchored controls.
    contenu_->installEventFilter(this);
    // One bevel for every button; a switch that is on stays pressed in.
    contenu_->setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid #9a9a9a; border-radius: 3px;"
                       " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e0e0e0); }"
                       "QToolButton:hover { border-color: #5a5a5a; }"
                       "QToolButton:pressed, QToolButton:checked { border: 2px solid #202020;"
                       " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7f8fa4, stop:1 #aab6c4); }"));
    AddMenuHandler("FileClose", [this] { return _FileClose_Action(); });
}

FenetreVue::~FenetreVue()
{
    // The canvas is a child that Qt destroys only after this body has run. Its callbacks capture
    // this, so they are cleared here to stop them from reaching a window that is partly destroyed.
    if (contenu_)
        contenu_->removeEventFilter(this);
    if (Pict_) {
        Pict_->onMolette = nullptr;
        Pict_->onAppui = nullptr;
        Pict_->onGlisse = nullptr;
        Pict_->onPeint = nullptr;
    }
}

// ---- building --------------------------------------------------------------------------------

void FenetreVue::CreerPict(const std::shared_ptr<cGraphique>& canvas, const std::string& aide)
{
    Pict_ = new CanevasVue(canvas, contenu_);
    Pict_->setObjectName("Pict");
    // The canvas runs from gauche_ across the rest of the content; Event_Resized keeps it that
    // way.
    Pict_->setGeometry(gauche_, 0, contenu_->width() - gauche_, contenu_->height());
    if (!aide.empty())
        Pict_->setToolTip(qs(aide));
    // The wheel goes to the state's Molette, and each paint refreshes the maximum and unit labels.
    Pict_->onMolette = [this](int ax, int ay, bool alt) { return Etat().Molette(ax, ay, alt); };
    Pict_->onPeint = [this] { MajMaximum(); };
}

void FenetreVue::CreerEchelle(const EtatVue::Rect& echelle, const EtatVue::Rect& max, const EtatVue::Rect& unite,
                              const EtatVue::Rect& carre)
{
    // The strip and the labels are children of the canvas, so Event_Resized shifts their frames
    // left by gauche_.
    EchCouleurs_ = new BandeCouleurs(Pict_);
    EchCouleurs_->setObjectName("EchCouleurs");
    ancres_.push_back({EchCouleurs_, echelle});

    TFContMax_ = etiquette("TFContMax", Pict_, {}, Qt::AlignRight, false);
    TFContMax_->setToolTip(qs(HelpFenetre::HelpEfEchCont()));
    // The filter lets a press on this label open the colour-scale window.
    TFContMax_->installEventFilter(this);
    ancres_.push_back({TFContMax_, max});

    Unite1_ = etiquette("Unite1", Pict_, QStringLiteral("N/mm"), Qt::AlignRight, true);
    ancres_.push_back({Unite1_, unite});
    STcarre_ = etiquette("STcarre", Pict_, QStringLiteral("2"), Qt::AlignLeft, true);
    ancres_.push_back({STcarre_, carre});
    // Places all four for the current content width now, rather than waiting for a resize.
    Event_Resized();
}

QToolButton* FenetreVue::CreerBouton(const char* nom, int left, int top, int width, const QPixmap& image,
                                     const std::string& aide, bool interrupteur, std::function<void()> action)
{
    auto* b = new QToolButton(contenu_);
    b->setObjectName(nom);
    // The height is fixed at 24; the icon is 18 high and 6 narrower than the button.
    b->setGeometry(left, top, width, 24);
    b->setIcon(QIcon(image));
    b->setIconSize(QSize(width - 6, 18));
    b->setToolTip(qs(aide));
    b->setFocusPolicy(Qt::NoFocus);
    b->setCheckable(interrupteur);
    connect(b, &QToolButton::clicked, this, [action = std::move(action)] { action(); });
    return b;
}

QToolButton* FenetreVue::CreerInterrupteur(const char* nom, int left, int top, int width, const QPixmap& image,
                                           const std::string& aide, EtatVue::Interrupteur s)
{
    // The press flips the switch; the button then shows the switch, whatever
    // Qt's own toggle made of it.
    QToolButton* b = CreerBouton(nom, left, top, width, image, aide, true, [this, s] {
        const bool allume = Etat().Basculer(s);
        interrupteurs_[s]->setChecked(allume);
    });
    // Registered so that iwinGraph can set each button from the problem; the stress switch is also
    // kept for AfficherEchelle.
    interrupteurs_[s] = b;
    if (s == EtatVue::Interrupteur::Contrainte)
        ButContrainte_ = b;
    return b;
}

// ---- set-up ----------------------------------------------------------------------------------

void FenetreVue::iwinGraph(const std::shared_ptr<ElemFin>& problem, std::int64_t mode)
{
    EtatVue& e = Etat();
    e.iwinGraph(problem, mode);
    // The state must already hold the problem here, or Allume would report every switch as off.
    for (auto s : {EtatVue::Interrupteur::NumNoeud, EtatVue::Interrupteur::NumElt, EtatVue::Interrupteur::Force,
                   EtatVue::Interrupteur::React, EtatVue::Interrupteur::Contrainte})
        if (QToolButton* b = interrupteurs_[s])
            b->setChecked(e.Allume(s));
    // Fills the labels now, without waiting for the first paint.
    MajMaximum();
}

void FenetreVue::AfficherEchelle(bool visible)
{
    for (QWidget* w : {static_cast<QWidget*>(TFContMax_), static_cast<QWidget*>(Unite1_),
                       static_cast<QWidget*>(STcarre_), static_cast<QWidget*>(EchCouleurs_)})
        w->setVisible(visible);
    // Hiding the scale hides the stress switch too; showing it leaves the switch as it was.
    if (!visible && ButContrainte_)
        ButContrainte_->setVisible(false);
}

// ---- window events ---------------------------------------------------------------------------

int FenetreVue::HauteurBarreMenus() const
{
    const QMenuBar* barre = qobject_cast<const QMenuBar*>(menuWidget());
    // A native menu bar takes no room in the window.
    if (!barre || barre->isNativeMenuBar())
        return 0;
    return barre->sizeHint().height();
}

EtatVue::Rect FenetreVue::Placement() const
{
    const QRect g = geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

void FenetreVue::Event_Opening()
{
    // The screen is picked from the stored corner, which is clamped to ±32000 before the cast to
    // int.
    const QRect a = PlacementEcran::ZoneDisponible(
        QPoint(static_cast<int>(std::clamp<std::int64_t>(Module1::PrefGraphiqueLeft, -32000, 32000)),
               static_cast<int>(std::clamp<std::int64_t>(Module1::PrefGraphiqueTop, -32000, 32000))));
    const EtatVue::Rect disponible{a.x(), a.y(), a.width(), a.height()};
    // minimumHeight already includes the menu bar, so the window never opens with its content
    // below its own minimum.
    setGeometry(cadre(EtatVue::PlacementOuverture(disponible, minimumWidth(), minimumHeight())));
}

bool FenetreVue::Event_CancelClosing()
{
    // Returning false never refuses the close; closeEvent then stores the placement again through
    // Event_Closing.
    EtatVue::EnregistrerPlacement(Placement());
    return false;
}

void FenetreVue::Event_Closing() { EtatVue::EnregistrerPlacement(Placement()); }

void FenetreVue::Event_Resized()
{
    const int largeur = contenu_->width();
    if (Pict_)
        Pict_->setGeometry(gauche_, 0, largeur - gauche_, contenu_->height());
    for (const Ancre& a : ancres_) {
        // Example: in the 3D window (laid out 636 wide, canvas at 48), content 736 wide puts the
        // maximum label at 512 + 100 = 612, which is 564 in the canvas's own pixels.
        EtatVue::Rect r = EtatVue::AncreHautDroite(a.dessin, largeurDessin_, largeur);
        r.left -= gauche_; // a child of the canvas
        a.controle->setGeometry(cadre(r));
    }
}

void FenetreVue::MajMaximum()
{
    // There is nothing to fit before CreerEchelle has built the label or before a problem is set.
    if (!TFContMax_ || !Etat().myElemFin)
        return;
    const QString texte = qs(Etat().TexteMaximum(PlaceMaximum(), TexteAjuste::Mesure(TFContMax_->font())));
    // Each paint calls this, so a label is touched only when its text differs.
    if (TFContMax_->text() != texte)
        TFContMax_->setText(texte);
    // The document's units, which its preferences may have changed.
    const QString unite = qs(Etat().TexteUnite());
    if (Unite1_ && Unite1_->text() != unite)
        Unite1_->setText(unite);
}

double FenetreVue::PlaceMaximum() const
{
    const int marge = TFContMax_->margin();
    // The content width less both margins, never negative, so a label squeezed narrow gives 0
    // room.
    return std::max(0, TFContMax_->contentsRect().width() - 2 * marge);
}

bool FenetreVue::TFContMax_MouseDown()
{
    EtatVue& e = Etat();
    // Nothing happens without a problem or while no colour-scale window is registered; false lets
    // the press go on.
    if (!e.myElemFin || !FenetresAnnexes::CodeCouleurs)
        return false;
    // The copied shared pointer keeps the problem alive while the modal window runs.
    const std::shared_ptr<ElemFin> probleme = e.myElemFin;
    FenetresAnnexes::CodeCouleurs(probleme); // modal: returns once hidden
    probleme->bModif = true;
    TFContMax_->setText(qs(e.TexteMaximumBrut(PlaceMaximum(), TexteAjuste::Mesure(TFContMax_->font()))));
    TFContMax_->update();
    // The drawing takes the new colours at once (its paint then writes the
    // maximum in the digits of the settings).
    e.Pict().Refresh();
    // The menus are refreshed, since the document is now marked modified.
    Menu::Shared().Refresh();
    return false;
}

void FenetreVue::Event_MenuBarSelected()
{
    // FileClose is enabled each time this window's menu bar is opened.
    if (QAction* item = Menu::Shared().Item("FileClose"))
        item->setEnabled(true);
}

bool FenetreVue::_FileClose_Action()
{
    // close() goes through closeEvent, which stores the placement.
    close();
    return false;
}

void FenetreVue::closeEvent(QCloseEvent* event)
{
    if (Event_CancelClosing()) {
        event->ignore();
        return;
    }
    Event_Closing();
    event->accept();
}

bool FenetreVue::eventFilter(QObject* watched, QEvent* event)
{
    // A content resize re-lays the controls and the event still goes on to QMainWindow. A press on
    // the maximum label returns TFContMax_MouseDown's result.
    if (watched == contenu_ && event->type() == QEvent::Resize)
        Event_Resized();
    else if (watched == TFContMax_ && event->type() == QEvent::MouseButtonPress)
        return TFContMax_MouseDown();
    return QMainWindow::eventFilter(watched, event);
}
