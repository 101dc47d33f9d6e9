/*
 * Turns Qt's paint, mouse, key, wheel and focus events into calls on the TableauEtat state this
 * control inherits (Plan, Event_MouseDown, Event_MouseDrag, Event_MouseUp, Event_KeyDown). The
 * state's callbacks, bound in the constructor, come back out as Qt signals and repaint requests.
 * Painting asks Plan for a Dessin and draws it in a fixed order: frame lines, then the grey
 * highlight, then the grid lines, then the texts. The pressed flag ties a move or a release to a
 * left press made on this control.
 */
#include "ui/grid/CTableau.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Painter coordinates stay well inside int; anything further out is off the
// control anyway.
int px(std::int64_t v)
{
    // Clamps to plus or minus 2^24 (16,777,216) before the narrowing cast, so a far-off 64-bit
    // coordinate cannot wrap to a wrong int.
    return static_cast<int>(std::clamp<std::int64_t>(v, -(std::int64_t{1} << 24), std::int64_t{1} << 24));
}

} // namespace

CTableau::CTableau(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
    // TableauEtat reports through these callbacks; each one becomes a signal, so the window hears
    // of clicks and edits through Qt connections. A repaint request only schedules a paint.
    onClickCell = [this](std::int64_t c, std::int64_t r) { emit ClickCell(c, r); };
    onDbleClickCell = [this](std::int64_t c, std::int64_t r) { emit DbleClickCell(c, r); };
    onEditionCell = [this](std::int64_t c, std::int64_t r) { emit EditionCell(c, r); };
    onRepaint = [this] { update(); };
    onClipboard = [](const std::string& text) {
        // With no clipboard nothing is copied. The state's text is taken as UTF-8.
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
}

int CTableau::CodeTouche(const QKeyEvent* event)
{
    // Named keys are tested before the typed text, so Tab and Shift+Tab both give 9 whatever text
    // Qt attaches.
    switch (event->key()) {
    case Qt::Key_Return: return 13;
    case Qt::Key_Enter: return 3;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Left: return 28;
    case Qt::Key_Right: return 29;
    case Qt::Key_Up: return 30;
    case Qt::Key_Down: return 31;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return 127;
    default: break;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return 0;
    // toUcs4 gives a character outside the basic plane as its full code point, not as half a
    // surrogate pair.
    return static_cast<int>(text.toUcs4().value(0));
}

bool CTableau::event(QEvent* e)
{
    // Tab and Shift+Tab are keys like any other here, never a focus move.
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Without this, QWidget::event would use Tab for focus moves before keyPressEvent ever saw
        // it; returning true ends the handling here.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(e);
}

void CTableau::Event_Paint(QPainter& painter, int w, int h) const
{
    const QFontMetricsF metrics(painter.font());
    // Plan measures text with the painter's own font, so its layout matches the text drawn below.
    const Dessin d = Plan(
        w, h, [&](const std::string& s) { return metrics.horizontalAdvance(QString::fromStdString(s)); },
        metrics.height());

    const QColor black(0, 0, 0);
    painter.setPen(QPen(black, 1));
    for (const Trait& t : d.cadre)
        painter.drawLine(QPoint(px(t.x1), px(t.y1)), QPoint(px(t.x2), px(t.y2)));
    // Drawn after the frame and before the grid lines and texts, so those stay visible on top of
    // the grey.
    if (d.surlignage) {
        // The context clips the rectangle; only its visible part is handed on.
        const std::int64_t x1 = std::max<std::int64_t>(d.sx, -1);
        // Example: sx = -500, sw = 600, w = 300 gives x1 = -1 and x2 = 100, a fill 101 pixels
        // wide.
        const std::int64_t y1 = std::max<std::int64_t>(d.sy, -1);
        const std::int64_t x2 = std::min<std::int64_t>(d.sx + d.sw, w + 1);
        const std::int64_t y2 = std::min<std::int64_t>(d.sy + d.sh, h + 1);
        // A rectangle wholly off the control gives nothing to fill.
        if (x2 > x1 && y2 > y1)
            painter.fillRect(QRect(px(x1), px(y1), px(x2 - x1), px(y2 - y1)), QColor(180, 180, 180));
    }
    painter.setPen(QPen(black, 1));
    for (const Trait& t : d.traits)
        painter.drawLine(QPoint(px(t.x1), px(t.y1)), QPoint(px(t.x2), px(t.y2)));
    for (const Texte& t : d.textes)
        painter.drawText(QPointF(t.x, t.y), QString::fromStdString(t.text));
}

void CTableau::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Event_Paint(painter, width(), height());
}

void CTableau::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Set only by a left press, so later moves and releases count only after one.
    pressed = true;
    const QPoint p = event->position().toPoint();
    Event_MouseDown(p.x(), p.y(), (event->modifiers() & Qt::ShiftModifier) != 0);
    // Shows the new current cell at once, drag or no drag.
    update();
    event->accept();
}

void CTableau::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The grid times double clicks itself (across all grids): the platform's
    // double click is just a second press.
    mousePressEvent(event);
}

void CTableau::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed)
        return;
    const QPoint p = event->position().toPoint();
    Event_MouseDrag(p.x(), p.y());
    event->accept();
}

void CTableau::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed) {
        event->ignore();
        return;
    }
    pressed = false;
    event->accept();
    // The release is accepted before Event_MouseUp and its callbacks run.
    Event_MouseUp();
}

void CTableau::keyPressEvent(QKeyEvent* event)
{
    // Only the arrows are offered to Event_KeyDown. An arrow it declines has codes 28 to 31, so it
    // goes on to the parent like a typed key.
    int code = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: code = CodeTouche(event); break;
    default: break;
    }
    if (code != 0 && Event_KeyDown(code)) {
        event->accept();
        return;
    }
    // A key that gives no character (Shift, Control, a function key) is no
    // key for the program: the window never sees it.
    if (CodeTouche(event) == 0) {
        event->accept();
        return;
    }
    // Unaccepted, the key goes to the parent widgets, the window first.
    event->ignore();
}

void CTableau::wheelEvent(QWheelEvent* event)
{
    int stepsX = 0;
    if (!event->pixelDelta().isNull()) {
        // Pixel deltas (touchpads) are one step per pixel. The sign flip makes positive steps
        // point towards later rows and columns.
        stepsX = -event->pixelDelta().x();
    } else {
        wheelX += event->angleDelta().x();
        // Example: an angle of 120 gives 15 steps, remainder 0. An angle of 20 gives 2 steps, and
        // 4 is kept for the next event.
        stepsX = -(wheelX / 8);
        wheelX %= 8;
    }
    wheelY += event->angleDelta().y();
    // A partial notch (60 of 120) gives no step and waits in wheelY for the rest.
    const int stepsY = -(wheelY / 120);
    wheelY %= 120;
    const QPoint p = event->position().toPoint();
    // Accepted even with no step, so the parent does not scroll on its own.
    event->accept();
    if (stepsX != 0 || stepsY != 0)
        emit MouseWheel(p.x(), p.y(), stepsX, stepsY);
}

void CTableau::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit FocusReceived();
}
