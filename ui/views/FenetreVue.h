// What the plane and space view windows (winGraph2D, winGraph3D) share: a
// document-kind window with the program's menu bar whose content holds the
// drawing canvas Pict right of a column of icon buttons, and, over the
// canvas at its upper right, the colour strip EchCouleurs, the maximum label
// TFContMax and the unit labels Unite1 and STcarre.
//
// Every control is named after its control (objectName), is built in the
// order of the window's tables (which is also the stacking order) and is
// placed in content pixels from the content's top-left corner; the canvas
// follows all four edges, the strip and the labels keep their distance to
// the top and right edges (re-laid at every resize), the buttons stay put.
// Only the canvas takes the keyboard focus.
//
// The window opens where the last view window closed (the program-wide
// view-window placement, held on the screen), stores its placement when it
// closes, and closes with its document (FenetresAnnexes::Rattacher). It
// holds its problem for its whole life.
#pragma once

#include "ui/services/MenuClient.h"
#include "ui/views/EtatVue.h"

#include <QMainWindow>
#include <QPixmap>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BandeCouleurs;
class CanevasVue;
class QLabel;
class QToolButton;

class FenetreVue : public QMainWindow, public MenuClient {
    Q_OBJECT
public:
    // Smallest size of the content (below the menu bar).
    static constexpr int kLargeurMin = 300;
    static constexpr int kHauteurMin = 250;

    ~FenetreVue() override;

    // The window's logic and view state (tests read it).
    virtual EtatVue& Etat() const = 0;

    // The colour scale of a result drawing (TFContMax, Unite1, STcarre,
    // EchCouleurs) shown; for a data drawing those four hidden and the
    // stress switch ButContrainte with them.
    void AfficherEchelle(bool visible);

    void Event_MenuBarSelected() override;

protected:
    // The content laid out largeur x hauteur, the canvas from x gauche.
    FenetreVue(int largeur, int hauteur, int gauche);

    // ---- building, in the tables' order ----------------------------------------------
    // The canvas control showing canvas; its tooltip when aide is not empty.
    void CreerPict(const std::shared_ptr<cGraphique>& canvas, const std::string& aide);
    // The strip and the three labels at their frames as laid out.
    void CreerEchelle(const EtatVue::Rect& echelle, const EtatVue::Rect& max, const EtatVue::Rect& unite,
                      const EtatVue::Rect& carre);
    // One icon button at (left, top), width wide and 24 high; a switch shows
    // its on state pressed. action runs on each press.
    QToolButton* CreerBouton(const char* nom, int left, int top, int width, const QPixmap& image,
                             const std::string& aide, bool interrupteur, std::function<void()> action);
    // A switch's button: its press flips the problem's switch.
    QToolButton* CreerInterrupteur(const char* nom, int left, int top, int width, const QPixmap& image,
                                   const std::string& aide, EtatVue::Interrupteur s);

    // Set-up common to both windows: binds the state, the unit label, the
    // switches' states and the maximum label.
    void iwinGraph(const std::shared_ptr<ElemFin>& problem, std::int64_t mode);

    // Size and place from the view-window placement.
    void Event_Opening();
    // Placement stored; never refuses.
    bool Event_CancelClosing();
    void Event_Closing();
    // The controls anchored to the right edge follow the content's width.
    void Event_Resized();
    // Mouse down on the maximum label: the colour-scale window, then the
    // document marked modified and the label showing the new maximum.
    bool TFContMax_MouseDown();
    bool _FileClose_Action();

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    CanevasVue* Pict_ = nullptr;

private:
    // The label shows what the last paint left in contrainte4, fitted to
    // its room, and the unit label the problem's units.
    void MajMaximum();
    // The width in which the maximum label shows its text.
    double PlaceMaximum() const;
    int HauteurBarreMenus() const;
    EtatVue::Rect Placement() const;

    const int largeurDessin_;
    const int gauche_;
    QWidget* contenu_ = nullptr;
    BandeCouleurs* EchCouleurs_ = nullptr;
    QLabel* TFContMax_ = nullptr;
    QLabel* Unite1_ = nullptr;
    QLabel* STcarre_ = nullptr;
    QToolButton* ButContrainte_ = nullptr;
    struct Ancre {
        QWidget* controle;
        EtatVue::Rect dessin;
    };
    std::vector<Ancre> ancres_;
    std::map<EtatVue::Interrupteur, QToolButton*> interrupteurs_;
};
