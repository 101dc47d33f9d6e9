// The canvas control of a view window: the drawing host Canevas (paint,
// size, keys) plus the mouse events the window hooks: the wheel, a press and
// the drag that follows it. After each paint it tells the window, from the
// event loop and never from inside the paint, so that the window can show
// what the paint changed (the colour-scale maximum) without a repaint loop.
#pragma once

#include "ui/drawing/Canevas.h"

#include <functional>

class CanevasVue : public Canevas {
    Q_OBJECT
public:
    explicit CanevasVue(std::shared_ptr<cGraphique> canvas, QWidget* parent = nullptr);
    ~CanevasVue() override;

    // The wheel as Qt reports it (eighths of a degree, positive away from
    // the user) and whether Alt is held; true takes the event.
    std::function<bool(int angleX, int angleY, bool alt)> onMolette;
    // A button pressed on the drawing (canvas pixels); true makes the moves
    // that follow, until the button is released, come to onGlisse.
    std::function<bool(int x, int y)> onAppui;
    std::function<void(int x, int y)> onGlisse;
    // The canvas has painted (called once the paint is over).
    std::function<void()> onPeint;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool glisse_ = false;
    bool peintSignale_ = false;
};
