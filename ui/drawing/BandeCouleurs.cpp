#include "ui/drawing/BandeCouleurs.h"

#include "ui/drawing/QtGraphicsContext.h"
#include "ui/drawing/RampeCouleurs.h"

#include <QImage>
#include <QPainter>

BandeCouleurs::BandeCouleurs(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void BandeCouleurs::paintEvent(QPaintEvent*)
{
    // Painted into a picture of the control's size, then copied in one call.
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter peintre(&image);
        QtGraphicsContext g(peintre);
        RampeCouleurs::Dessiner(g, width(), height());
    }
    QPainter(this).drawImage(0, 0, image);
}
