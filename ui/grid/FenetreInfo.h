// The progress window of a solve or a mesh run: a label that the run writes
// its stage texts into and a busy bar. It shows itself when created (with
// "Titre :") and reacts to nothing; the run shows, refreshes and hides it.
// Closing it by its close box only hides it, so the run's later texts, shows
// and hide do no harm.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

class FenetreInfo : public QWidget {
    Q_OBJECT
public:
    FenetreInfo();

    // The stage label; the run replaces its whole text.
    QLabel* Message() const { return message; }
    QProgressBar* ProgressBar1() const { return progressBar1; }

private:
    QLabel* message = nullptr;
    QProgressBar* progressBar1 = nullptr;
};
