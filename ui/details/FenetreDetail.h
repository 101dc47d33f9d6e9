// What the plane and space element detail windows (InfoElt2D, InfoElt3D) have
// in common: a window on one user element of a solved bar or beam problem,
// its end-value fields over the element's sketch, the choice of forces or
// displacements, the curve canvas with its choice of curves and the slider
// that moves its cursor, and File > Close.
//
// The window reads the problem only through DetailElement: when it is set
// up, when one of its choices changes, when its document tells it that the
// problem changed (a Compute, a loss of results, a change of units; it need
// not be in front), when it comes to the front and when its curve is
// painted. Each time the fields and the curve show the problem as it stands,
// empty while the problem holds no valid results for the element. A field
// shows its number in the current digit settings when that fits the field,
// else in exponential form with as many digits as fit (TexteAjuste). It
// closes with its document.
#pragma once

#include "ui/services/MenuClient.h"
#include "ui/details/DetailElement.h"
#include "ui/document/SuitDocument.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class Courbe;
class ElemFin;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPixmap;
class QRadioButton;
class QSlider;

class FenetreDetail : public QWidget, public MenuClient, public SuitDocument {
    Q_OBJECT
public:
    ~FenetreDetail() override;

    // Binds the window to user element n of problem, titles it, fills the
    // fields and the curve for the selected choices, puts the cursor at the
    // slider's value, ties the window to the problem's document and shows it
    // in front.
    void Init(const std::shared_ptr<ElemFin>& probleme, std::int64_t n);

    // What the window shows (tests and the curve read them).
    const DetailElement* Detail() const { return detail_.get(); }
    const CourbeEtat& EtatCourbe() const;
    DetailElement::Courbe CourbeChoisie() const;
    bool EffortsChoisis() const;

    // The fields: end forces, end displacements.
    void AffEffort();
    void AffDeplt();
    // The curve of the selected choice, into the canvas (no repaint).
    void CalculCourbe();
    // Fields and curve again from the problem as it stands, and a repaint.
    void Actualiser();
    // The document's problem changed: Actualiser.
    void DocumentChange() override;

    void Event_MenuBarSelected() override;

protected:
    FenetreDetail(int largeur, int hauteur);

    // ---- building the controls (positions in window coordinates) -----------
    QLabel* canevas(const QPixmap& dessin, int left, int top, int width, int height);
    // A read-only end-value field on the sketch; slot is its place in the
    // order of DetailElement::ValeursExtremites; rouge for a rotation or a
    // moment.
    QLineEdit* champ(const char* nom, int left, int top, bool rouge, std::size_t slot);
    QGroupBox* groupe(const char* nom, int left, int top, int width, int height);
    QRadioButton* radio(QGroupBox* groupe, const char* nom, int left, int top, int width, int height,
                        const std::string& texte, const std::string& aide, bool choisi);
    void courbe(int left, int top, int width, int height);
    void curseur(int left, int top, int width, int height);
    // Connects the handlers once every control exists.
    void connecter(QRadioButton* effort, QRadioButton* deplt,
                   std::vector<std::pair<QRadioButton*, DetailElement::Courbe>> courbes);

    bool event(QEvent* e) override;

private:
    // Place of a control given in window coordinates inside its parent.
    void placer(QWidget* w, int left, int top, int width, int height);
    void RBeffort_ValueChanged(bool choisi);
    void RBdef_ValueChanged(bool choisi);
    void RBCourbe_ValueChanged(bool choisi);
    void Curseur_ValueChanged(int valeur);
    void ecrireChamps(const std::vector<double>& valeurs);

    std::unique_ptr<DetailElement> detail_;
    QLabel* canevas_ = nullptr;
    std::vector<QLineEdit*> champs_;
    QRadioButton* rbEffort_ = nullptr;
    QRadioButton* rbDeplt_ = nullptr;
    std::vector<std::pair<QRadioButton*, DetailElement::Courbe>> rbCourbes_;
    Courbe* courbe_ = nullptr;
    QSlider* curseur_ = nullptr;
};
