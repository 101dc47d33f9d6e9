/*
 * Binds a shared canvas to this widget. The canvas's repaint request is routed to update() only
 * while the widget lives. Paint, resize and key events are turned into calls on the canvas, with
 * its size and arrow-key state refreshed first.
 */
#include "ui/drawing/Canevas.h"

#include "ui/drawing/QtGraphicsContext.h"
#include "ui/drawing/cGraphique.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

Canevas::Canevas(std::shared_ptr<cGraphique> canvas, QWidget* parent) : QWidget(parent), canvas_(std::move(canvas))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The canvas is shared and may outlive the widget, so the callback checks the guarded pointer
    // before touching it.
    QPointer<Canevas> self(this);
    canvas_->DemandeRepaint = [self] {
        if (self)
            self->update();
    };
    // Gives the canvas a size before the first resize event arrives.
    canvas_->Width = width();
    canvas_->Height = height();
}

Canevas::~Canevas() { canvas_->DemandeRepaint = nullptr; }

void Canevas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QtGraphicsContext g(painter);
    canvas_->Event_Paint(g);
}

void Canevas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    canvas_->Width = width();
    canvas_->Height = height();
    // initGraph reads Width and Height, so they are stored before it runs.
    canvas_->initGraph();
    update();
}

bool Canevas::setArrow(int key, bool down)
{
    auto& f = canvas_->FlechesTenues;
    switch (key) {
    case Qt::Key_Left: f.gauche = down; return true;
    case Qt::Key_Right: f.droite = down; return true;
    case Qt::Key_Down: f.bas = down; return true;
    case Qt::Key_Up: f.haut = down; return true;
    default: return false;
    }
}

void Canevas::keyPressEvent(QKeyEvent* event)
{
    // The arrow is recorded before the canvas handles the key, so a handler that moves by the held
    // arrows sees this press.
    setArrow(event->key(), true);
    if (canvas_->Event_KeyDown(event->text().toStdString()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void Canevas::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat sends release and press pairs; ignoring the repeated release keeps the arrow
    // counted as held.
    if (!event->isAutoRepeat())
        setArrow(event->key(), false);
    QWidget::keyReleaseEvent(event);
}

void Canevas::focusOutEvent(QFocusEvent* event)
{
    // Releases that happen while another widget has the focus never arrive here, so every arrow is
    // dropped now.
    canvas_->FlechesTenues = {};
    QWidget::focusOutEvent(event);
}
