// Input queued as the desktop queues it: a click or a key that waits in the
// window system's queue until the program next reads its events, as clicks
// made during a long run do. (QTest's own events are handed over at once,
// which never shows what a program does with input that waits.)
#pragma once

#include <Qt>

class QPoint;
class QWidget;

// Queues a click of the left button at pos (widget coordinates) on widget.
void CliqueEnAttente(QWidget* widget, const QPoint& pos);
// Queues a press and release of key on the window of widget.
void ToucheEnAttente(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
