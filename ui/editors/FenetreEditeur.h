// What the four characteristics windows (beam, bar, plane and plate,
// material) share as windows: an ordinary window of fixed size with a close
// box only, deleted when it closes; Return and Enter press OK from any field
// (Escape presses nothing); File > Close (bound to the shared menu bar)
// closes it like Cancel; its controls are made with a name and a place in
// window pixels; the material pop-up menu lists the library and reports
// only the user's choices.
#pragma once

#include "ui/services/MenuClient.h"
#include "ui/services/TexteAjuste.h"

#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ElemFin;
class Fenetre1;
class PanneauSections;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class FenetreEditeur : public QWidget, public MenuClient {
    Q_OBJECT

public:
    FenetreEditeur(const QString& titre, int largeur, int hauteur);

    // File > Close is the one menu item such a window serves.
    void Event_MenuBarSelected() override;

protected:
    // OK: Return, Enter and the OK button.
    virtual void Valider() = 0;

    void keyPressEvent(QKeyEvent* event) override;

    // Controls placed at r in the coordinates of parent.
    QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte, const QRect& r);
    // A unit label, empty until MontreUnites: in modele, "F" stands for the
    // force unit and "L" for the length unit ("F/L2" shows "N/mm2").
    QLabel* EtiquetteUnite(QWidget* parent, const char* nom, const QString& modele, const QRect& r);
    // Every unit label in the units of problem p (the window's document).
    void MontreUnites(const ElemFin& p);
    // An element's editor following its document: every unit label and the
    // sections' length unit in the units of its problem, which is returned
    // (nullptr when the document has none).
    std::shared_ptr<ElemFin> MontreUnitesDocument(const Fenetre1* document, PanneauSections* sections);
    QLineEdit* Champ(QWidget* parent, const char* nom, const QRect& r);
    // Gives each value field of editeur (champs, in the order of its
    // fields; nullptr: none) its room: what the field shows without
    // scrolling, in the pixels of its font.
    template <class Editeur, std::size_t N>
    static void Places(Editeur& editeur, const std::array<QLineEdit*, N>& champs)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (!champs[i])
                continue;
            champs[i]->ensurePolished();
            editeur.SetPlace(static_cast<typename Editeur::Champ>(i), TexteAjuste::Place(*champs[i]),
                             TexteAjuste::Mesure(champs[i]->font()));
        }
    }
    QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte, const QRect& r);
    // The material pop-up menu: the library's names, none chosen; choisir
    // (when given) runs with the row (from 0) the user chooses.
    QComboBox* PopMenuMateriaux(QWidget* parent, const char* nom, const QRect& r, std::function<void(int)> choisir);
    // Lists the library's names again (each once), none chosen.
    static void RemplirListe(QComboBox* liste);

    // Shows texte in the field unless it already does (the cursor stays).
    static void Montre(QLineEdit* champ, const std::string& texte);
    // Selects the whole text and gives the field the focus.
    static void Selectionne(QLineEdit* champ);

    // For a window on one row of the elements table: binds it to the
    // document's problem (it closes with the document) and to the row that
    // ligne() gives (it closes when rows are inserted or deleted at or
    // before it), then shows it in front, active.
    void OuvreSurElement(Fenetre1& document, std::function<std::int64_t()> ligne);
    // OK of such a window: closes when the document or its problem is gone;
    // beeps and does nothing while the document is busy; else valider
    // writes (false: refused, the window stays), the window closes, the
    // document is marked modified when a value was written, and its table
    // and picture are brought up to date.
    void ValideElement(Fenetre1* document, const std::function<bool(ElemFin&, int*)>& valider);

private:
    // The unit labels and their models.
    std::vector<std::pair<QLabel*, QString>> unites_;
};
