// The curve canvas of the element detail windows: a widget that paints its
// CourbeEtat (the curve, its axis and its cursor) at its own size. It takes
// no keyboard focus and handles no mouse; its holder writes the curve and the
// cursor and asks for a repaint. Before each paint it runs the holder's
// refresh, so what it paints is never older than the problem.
#pragma once

#include "ui/details/CourbeEtat.h"

#include <QWidget>

#include <functional>

class Courbe : public QWidget {
    Q_OBJECT
public:
    explicit Courbe(QWidget* parent = nullptr);

    CourbeEtat& Etat() { return etat_; }
    const CourbeEtat& Etat() const { return etat_; }
    // Run at the start of every paint (the holder brings the curve up to date).
    void AvantPeinture(std::function<void()> f) { avantPeinture_ = std::move(f); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CourbeEtat etat_;
    std::function<void()> avantPeinture_;
};
