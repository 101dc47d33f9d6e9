/*
 * Provides the window behaviour shared by the characteristics windows. The constructor makes a
 * fixed-size top-level window that is deleted on close and routes File > Close to close(); Return
 * or Enter calls the derived Valider. Helpers create named controls at given rects, keep unit
 * labels with their F/L models for MontreUnites to rewrite, and fill the material list.
 * OuvreSurElement and ValideElement tie an element editor to its document: the editor closes when
 * rows move at or before its row, and its OK writes only while the document is idle, then
 * refreshes the document.
 */
#include "ui/editors/FenetreEditeur.h"

#include "model/ElemFin.h"
#include "platform/Platform.h"
#include "ui/document/Fenetre1.h"
#include "ui/document/FenetresAnnexes.h"
#include "ui/services/MenuItems.h"
#include "ui/services/PlacementEcran.h"
#include "ui/editors/ListeMateriaux.h"
#include "ui/editors/PanneauSections.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FenetreEditeur::FenetreEditeur(const QString& titre, int largeur, int hauteur)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    // Every way of closing, including File > Close and a successful OK, therefore frees the
    // window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titre);
    setFixedSize(largeur, hauteur);
    PlacementEcran::GarderDansEcran(*this);
    AddMenuHandler("FileClose", [this] {
        close();
        return true;
    });
}

void FenetreEditeur::Event_MenuBarSelected()
{
    // FileClose() can return null, so the action is enabled only when it exists.
    if (QAction* a = MenuItems::FileClose())
        a->setEnabled(true);
}

void FenetreEditeur::keyPressEvent(QKeyEvent* event)
{
    // Accepting the event keeps it from reaching the parent; every other key gets QWidget's usual
    // handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Valider();
        return;
    }
    QWidget::keyPressEvent(event);
}

QLabel* FenetreEditeur::Etiquette(QWidget* parent, const char* nom, const QString& texte, const QRect& r)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setGeometry(r);
    return l;
}

QLabel* FenetreEditeur::EtiquetteUnite(QWidget* parent, const char* nom, const QString& modele, const QRect& r)
{
    QLabel* l = Etiquette(parent, nom, QString(), r);
    unites_.emplace_back(l, modele);
    return l;
}

void FenetreEditeur::MontreUnites(const ElemFin& p)
{
    const QString force = QString::fromStdString(p.UniteF);
    const QString longueur = QString::fromStdString(p.UniteLg);
    for (const auto& [etiquette, modele] : unites_) {
        QString texte;
        // Each character of the model is copied unchanged except F and L, which expand to the unit
        // names; for example, "F.L" with kN and m gives "kN.m".
        for (const QChar c : modele)
            texte += c == QLatin1Char('F') ? force : c == QLatin1Char('L') ? longueur : QString(c);
        etiquette->setText(texte);
    }
}

std::shared_ptr<ElemFin> FenetreEditeur::MontreUnitesDocument(const Fenetre1* document, PanneauSections* sections)
{
    // A null document, or one without a problem, leaves the labels as they are and returns
    // nullptr.
    std::shared_ptr<ElemFin> p = document ? document->itsContents : nullptr;
    if (!p)
        return nullptr;
    MontreUnites(*p);
    if (sections)
        sections->SetUnite(QString::fromStdString(p->UniteLg));
    return p;
}

QLineEdit* FenetreEditeur::Champ(QWidget* parent, const char* nom, const QRect& r)
{
    auto* c = new QLineEdit(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setGeometry(r);
    return c;
}

QPushButton* FenetreEditeur::Bouton(QWidget* parent, const char* nom, const QString& texte, const QRect& r)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setGeometry(r);
    // With autoDefault off, a focused button does not take Return, so Return goes on to the
    // window's OK.
    b->setAutoDefault(false);
    // The Tab key goes from field to field only.
    b->setFocusPolicy(Qt::ClickFocus);
    return b;
}

QComboBox* FenetreEditeur::PopMenuMateriaux(QWidget* parent, const char* nom, const QRect& r,
                                            std::function<void(int)> choisir)
{
    auto* l = new QComboBox(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setGeometry(r);
    l->setFocusPolicy(Qt::ClickFocus);
    RemplirListe(l);
    // Only a choice of the user fills the fields, never the filling.
    if (choisir)
        connect(l, &QComboBox::activated, this, [choisir = std::move(choisir)](int i) { choisir(i); });
    return l;
}

void FenetreEditeur::RemplirListe(QComboBox* liste)
{
    // The blocker stops clear() and setCurrentIndex(-1) from emitting index signals while the list
    // is rebuilt.
    const QSignalBlocker bloque(liste);
    liste->clear();
    for (const std::string& n : ::ListeMateriaux::Noms())
        liste->addItem(QString::fromStdString(n));
    // Index -1 leaves no material shown as chosen after every refill.
    liste->setCurrentIndex(-1);
}

void FenetreEditeur::Montre(QLineEdit* champ, const std::string& texte)
{
    const QString t = QString::fromStdString(texte);
    // When the text is unchanged, setText is skipped, so the cursor and selection stay and
    // textChanged is not emitted.
    if (champ->text() != t)
        champ->setText(t);
}

void FenetreEditeur::Selectionne(QLineEdit* champ)
{
    // selectAll also covers text longer than the 255 characters that setSelection spans.
    champ->setSelection(0, 255);
    champ->selectAll();
    champ->setFocus(Qt::OtherFocusReason);
}

void FenetreEditeur::OuvreSurElement(Fenetre1& document, std::function<std::int64_t()> ligne)
{
    if (const std::shared_ptr<ElemFin> p = document.itsContents)
        FenetresAnnexes::Rattacher(p.get(), this);
    // The row is asked of ligne() each time the signal fires, not captured once; for example, rows
    // moved from 3 close an editor on row 5, but not one on row 2.
    connect(&document, &Fenetre1::LignesElementsDeplacees, this, [this, ligne = std::move(ligne)](qint64 premiere) {
        if (premiere <= ligne())
            close();
    });
    show();
    raise();
    activateWindow();
}

void FenetreEditeur::ValideElement(Fenetre1* document, const std::function<bool(ElemFin&, int*)>& valider)
{
    const std::shared_ptr<ElemFin> p = document ? document->itsContents : nullptr;
    if (!p) {
        close();
        return;
    }
    // Nothing changes under a solve or a mesh that is running.
    if (document->Occupe()) {
        platform::get().beep();
        return;
    }
    int n = 0;
    // On a refusal the window stays open; n counts the values written.
    if (!valider(*p, &n))
        return;
    close();
    // Only a write marks the document modified, but its table and picture are refreshed in every
    // case.
    if (n > 0)
        document->MarqueModifie();
    document->MajTab();
    document->update();
}
