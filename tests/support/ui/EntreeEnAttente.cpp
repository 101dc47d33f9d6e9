#include "tests/support/ui/EntreeEnAttente.h"

#include <QEvent>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <QWindow>

// The window system's queue of Qt's platform layer: the two entries that put
// an event at its end (as a platform plugin does when the desktop reports
// one) rather than delivering it at once. Declared here as Qt's platform
// header declares them; the package of that header is not needed for two
// functions.
class QWindowSystemInterface {
public:
    struct AsynchronousDelivery {};
    template <typename Delivery>
    static bool handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global, Qt::MouseButtons state,
                                 Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers mods,
                                 Qt::MouseEventSource source);
    template <typename Delivery>
    static bool handleKeyEvent(QWindow* window, QEvent::Type t, int k, Qt::KeyboardModifiers mods, const QString& text,
                               bool autorep, ushort count);
};

namespace {

using File = QWindowSystemInterface::AsynchronousDelivery;

} // namespace

void CliqueEnAttente(QWidget* widget, const QPoint& pos)
{
    QWidget* fenetre = widget->window();
    QWindow* w = fenetre->windowHandle();
    const QPointF local = widget->mapTo(fenetre, pos);
    const QPointF global = widget->mapToGlobal(pos);
    QWindowSystemInterface::handleMouseEvent<File>(w, local, global, Qt::LeftButton, Qt::LeftButton,
                                                   QEvent::MouseButtonPress, Qt::NoModifier,
                                                   Qt::MouseEventNotSynthesized);
    QWindowSystemInterface::handleMouseEvent<File>(w, local, global, Qt::NoButton, Qt::LeftButton,
                                                   QEvent::MouseButtonRelease, Qt::NoModifier,
                                                   Qt::MouseEventNotSynthesized);
}

void ToucheEnAttente(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers mods)
{
    QWindow* w = widget->window()->windowHandle();
    QWindowSystemInterface::handleKeyEvent<File>(w, QEvent::KeyPress, key, mods, QString(), false, 1);
    QWindowSystemInterface::handleKeyEvent<File>(w, QEvent::KeyRelease, key, mods, QString(), false, 1);
}
