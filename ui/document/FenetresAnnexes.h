// The windows that the document window opens on its problem and that live in
// other parts of the program: plane and space views, element detail windows,
// the beam and bar section editors, the plate and material windows, the
// preferences and the colour scale. Each has one entry point here. While an
// entry is empty, the window does not exist in this build: the document
// window keeps the button or menu item that would open it disabled (a double
// click that would open it does nothing).
//
// A window registers itself once, at start-up, before any document exists:
//     FenetresAnnexes::Vue2D = [](const std::shared_ptr<ElemFin>& p, int mode) {
//         auto* w = new winGraph2D();  w->iwinGraph2D(p, mode);  ...  w->show();
//     };
//
// What each entry must do when called:
//   Vue2D, Vue3D (problem, mode): a new view window on the problem, mode 1
//     for the data drawing, 2 for the results. For mode 1 it is titled
//     Module1::Titre01() and hides its colour scale (TFContMax, Unite1,
//     STcarre, EchCouleurs) and its stress button ButContrainte; for mode 2
//     it is titled Module1::Titre02() and shows the colour scale. Shown,
//     non-modal; returns at once.
//   Detail2D, Detail3D (problem, n): a new detail window of user element n
//     (1 <= n <= NELTu, checked by the document window), shown, non-modal.
//   CaractPoutre, CaractBarre (document window, n): a new beam or bar
//     characteristics window for row n of the elements table, shown,
//     non-modal. Its OK writes the row, marks the problem modified and not
//     computed, and calls the window's MajTab() and Calculfait().
//   CaractPlaque, CaractMatiere (problem): the shared problem-wide
//     characteristics window, set up for the problem and shown, non-modal.
//   Preferences (document window): the shared preferences window, modal;
//     returns once the user has confirmed or cancelled it.
//   CodeCouleurs (problem): the shared colour-scale window, modal; returns
//     once it is closed.
//
// A window opened on a document (a view, a detail window, an editor) calls
// Rattacher(problem, itself) once it exists; when the document window closes
// it calls FermerFenetresDe(problem) and every window still attached to that
// problem closes with it. A window that closes first simply drops out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class ElemFin;
class Fenetre1;
class QWidget;

class FenetresAnnexes {
public:
    using FenetreVue = std::function<void(const std::shared_ptr<ElemFin>&, int mode)>;
    using FenetreElement = std::function<void(const std::shared_ptr<ElemFin>&, std::int64_t n)>;
    using EditeurElement = std::function<void(Fenetre1&, std::int64_t n)>;
    using FenetreProbleme = std::function<void(const std::shared_ptr<ElemFin>&)>;
    using FenetreDocument = std::function<void(Fenetre1&)>;

    static inline FenetreVue Vue2D;
    static inline FenetreVue Vue3D;
    static inline FenetreElement Detail2D;
    static inline FenetreElement Detail3D;
    static inline EditeurElement CaractPoutre;
    static inline EditeurElement CaractBarre;
    static inline FenetreProbleme CaractPlaque;
    static inline FenetreProbleme CaractMatiere;
    static inline FenetreDocument Preferences;
    static inline FenetreProbleme CodeCouleurs;

    // Ties a window to the document of problem: it closes with it.
    static void Rattacher(const ElemFin* probleme, QWidget* fenetre);
    // Unties a window from the document of problem (a shared window that
    // now shows another document).
    static void Detacher(const ElemFin* probleme, QWidget* fenetre);
    // Closes every window tied to problem (the document window is closing).
    static void FermerFenetresDe(const ElemFin* probleme);
    // Repaints every window tied to problem (its results changed validity,
    // or its units); a window that is a SuitDocument reads the problem again
    // first.
    static void Repeindre(const ElemFin* probleme);
    // The windows still open and tied to problem.
    static int NombreFenetresDe(const ElemFin* probleme);

    // Empties every entry (tests).
    static void Raz();
};
