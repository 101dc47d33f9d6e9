// RetenueSaisie: the program's hold on user input during a long run (a
// solve, a mesh run, a save, an open). While one is alive, every window of
// the program keeps repainting and its timers run whenever the run lets
// events through (LaisserPasser), but the user's keys, clicks and wheel
// moves to the program's windows are thrown away as they arrive, never
// queued to be replayed once the run has ended. A dialog opened during the
// run (a message) takes its input as usual.
//
// Holds may nest; input comes through again when the outermost one ends.
#pragma once

#include <QObject>

class QEvent;

class RetenueSaisie : public QObject {
public:
    RetenueSaisie();
    ~RetenueSaisie() override;
    RetenueSaisie(const RetenueSaisie&) = delete;
    RetenueSaisie& operator=(const RetenueSaisie&) = delete;

    // Whether a hold is alive.
    static bool Active();
    // Runs the pending events. During a hold: all of them, the user's input
    // being thrown away; otherwise the input stays queued for later.
    static void LaisserPasser();
    // Whether event is user input (keys, mouse, wheel, touch, tablet, drag
    // and drop, input method, shortcuts).
    static bool EntreeUtilisateur(const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
