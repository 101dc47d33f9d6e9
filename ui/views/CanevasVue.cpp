/*
 * A Canevas that passes the wheel and press-then-drag mouse input to the view window's callbacks,
 * and posts a notice after each paint. Several paints before the event loop runs give a single
 * onPeint.
 */
#include "ui/views/CanevasVue.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QWheelEvent>

CanevasVue::CanevasVue(std::shared_ptr<cGraphique> canvas, QWidget* parent) : Canevas(std::move(canvas), parent) {}

CanevasVue::~CanevasVue() = default;

void CanevasVue::paintEvent(QPaintEvent* event)
{
    Canevas::paintEvent(event);
    if (peintSignale_)
        return;
    // The flag stays set until the queued call runs, so later paints post nothing more.
    peintSignale_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the callback, so a paint it causes posts a new notice.
            peintSignale_ = false;
            if (onPeint)
                onPeint();
        },
        Qt::QueuedConnection);
}

void CanevasVue::wheelEvent(QWheelEvent* event)
{
    const QPoint a = event->angleDelta();
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    // Unhandled or refused, the event is ignored and goes on to the parent widget.
    if (onMolette && onMolette(a.x(), a.y(), alt))
        event->accept();
    else
        event->ignore();
}

void CanevasVue::mousePressEvent(QMouseEvent* event)
{
    Canevas::mousePressEvent(event);
    const QPoint p = event->position().toPoint();
    // A drag begins only when onAppui accepts the press.
    glisse_ = onAppui && onAppui(p.x(), p.y());
}

void CanevasVue::mouseMoveEvent(QMouseEvent* event)
{
    // Moves with no button held go to Canevas, not to onGlisse.
    if (glisse_ && onGlisse && event->buttons() != Qt::NoButton) {
        const QPoint p = event->position().toPoint();
        onGlisse(p.x(), p.y());
        return;
    }
    Canevas::mouseMoveEvent(event);
}

void CanevasVue::mouseReleaseEvent(QMouseEvent* event)
{
    // The drag ends only once every button is up.
    if (event->buttons() == Qt::NoButton)
        glisse_ = false;
    Canevas::mouseReleaseEvent(event);
}
