#include "ui/services/RetenueSaisie.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

int profondeur = 0;

// Whether watched belongs to a dialog opened during the hold.
bool dansDialogueModal(const QObject* watched)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        modal = QApplication::activePopupWidget();
    if (!modal)
        return false;
    if (const auto* w = qobject_cast<const QWidget*>(watched))
        return w->window() == modal;
    if (const auto* f = qobject_cast<const QWindow*>(watched))
        return f == modal->windowHandle();
    return false;
}

} // namespace

RetenueSaisie::RetenueSaisie()
{
    if (profondeur++ == 0 && qApp)
        qApp->installEventFilter(this);
}

RetenueSaisie::~RetenueSaisie()
{
    if (--profondeur == 0 && qApp) {
        // Input that arrived during the run and is still waiting is thrown
        // away now, with the hold still on, rather than handled afterwards.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    if (qApp)
        qApp->removeEventFilter(this);
}

bool RetenueSaisie::Active() { return profondeur > 0; }

void RetenueSaisie::LaisserPasser()
{
    if (profondeur > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    else
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool RetenueSaisie::EntreeUtilisateur(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod: return true;
    default: return false;
    }
}

bool RetenueSaisie::eventFilter(QObject* watched, QEvent* event)
{
    if (EntreeUtilisateur(event) && !dansDialogueModal(watched)) {
        // An accepted override keeps a shortcut from running its command.
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
