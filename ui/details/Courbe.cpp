#include "ui/details/Courbe.h"

#include "ui/drawing/QtGraphicsContext.h"

#include <QPainter>

Courbe::Courbe(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // No background of its own: the window's white shows behind the curve.
    setAutoFillBackground(false);
}

void Courbe::paintEvent(QPaintEvent*)
{
    if (avantPeinture_)
        avantPeinture_();
    QPainter painter(this);
    QtGraphicsContext g(painter);
    etat_.Dessine(g, width(), height());
}
