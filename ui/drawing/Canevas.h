// The Qt widget that hosts a drawing canvas (cGraphique2D, cGraphique3D):
// paints its white background, wraps its QPainter in a QtGraphicsContext
// and calls the canvas's paint; keeps the canvas's Width and Height and
// refits it (initGraph) on every resize; tracks the arrow keys held down
// (press and release, auto-repeat releases ignored, cleared on focus loss)
// and hands every key press to the canvas's key handler with the event's
// text. The canvas asks for repaints through its DemandeRepaint.
#pragma once

#include <QWidget>

#include <memory>

class cGraphique;

class Canevas : public QWidget {
    Q_OBJECT
public:
    explicit Canevas(std::shared_ptr<cGraphique> canvas, QWidget* parent = nullptr);
    ~Canevas() override;

    cGraphique& canvas() const { return *canvas_; }
    const std::shared_ptr<cGraphique>& canvasPtr() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool setArrow(int key, bool down);

    std::shared_ptr<cGraphique> canvas_;
};
