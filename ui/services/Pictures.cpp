/*
 * Renders SVG resources into pixmaps at twice the requested size and caches them by file stem for
 * the rest of the program. The cache key is the stem alone, so the size of the first successful
 * call is the one that every later call gets. A failed render is not cached, and loads() counts
 * every attempt to read a file, successful or not.
 */
#include "ui/services/Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// Kept at file scope, outside any namespace, where Q_INIT_RESOURCE must be used.
static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace {

QHash<QString, QPixmap>& cache()
{
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

QHash<QString, int>& loads()
{
    static QHash<QString, int> counts;
    return counts;
}

// Drawn at twice the control's size so that it stays sharp on dense screens.
constexpr qreal kScale = 2.0;

QPixmap render(const QString& stem, QSize size)
{
    // The static initializer runs once, on the first render, so the resources are registered
    // before the first lookup.
    static bool ready = (initPictureResources(), true);
    (void)ready;
    // The count is raised before the validity check, so failed reads count too.
    ++loads()[stem];
    QSvgRenderer renderer(":/pictures/" + stem + ".svg");
    if (!renderer.isValid() || size.isEmpty())
        return {};
    // For example, 24 x 24 gives a 48 x 48 image, and the device pixel ratio of 2 set below makes
    // it lay out as 24 x 24. The renderer fills the whole image.
    QImage image((QSizeF(size) * kScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter's scope closes before fromImage, so all painting is finished when the pixmap
        // is made.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(kScale);
    return pixmap;
}

} // namespace

QPixmap Pictures::Picture(const QString& stem, QSize size)
{
    auto it = cache().constFind(stem);
    if (it != cache().constEnd())
        return *it;
    QPixmap pixmap = render(stem, size);
    if (!pixmap.isNull())
        cache().insert(stem, pixmap);
    return pixmap;
}

int Pictures::LoadCount(const QString& stem) { return loads().value(stem); }

namespace Pictures {

QPixmap Loupe() { return Picture("Loupe", {24, 24}); }
QPixmap Loupe1() { return Picture("Loupe1", {24, 24}); }
QPixmap RotationY1() { return Picture("RotationY1", {24, 24}); }
QPixmap RotationY() { return Picture("RotationY", {24, 24}); }
QPixmap RotationX() { return Picture("RotationX", {24, 24}); }
QPixmap RotationX1() { return Picture("RotationX1", {24, 24}); }
QPixmap FlecheH() { return Picture("FlecheH", {24, 24}); }
QPixmap FlecheG() { return Picture("FlechaG", {24, 24}); }
QPixmap FlecheD() { return Picture("FlecheD", {24, 24}); }
QPixmap FlecheB() { return Picture("FlechaB", {24, 24}); }
QPixmap NumNoeud() { return Picture("NumNoeud", {24, 24}); }
QPixmap NumElt() { return Picture("NumElt", {24, 24}); }
QPixmap React() { return Picture("React", {24, 24}); }
QPixmap Force() { return Picture("Force", {24, 24}); }
QPixmap Contrainte() { return Picture("Contrainte", {24, 24}); }
QPixmap Rond1() { return Picture("Rond1", {200, 200}); }
QPixmap Tube1() { return Picture("Tube1", {200, 200}); }
QPixmap Rectangulaire() { return Picture("Rectangulaire", {200, 200}); }
QPixmap TubeRectangulaire() { return Picture("TubeRectangulaire", {200, 200}); }
QPixmap PictElt2D() { return Picture("PictElt2D", {670, 150}); }
QPixmap PictElt3D() { return Picture("PictElt3D", {740, 185}); }
QPixmap repere3D() { return Picture("repere3D", {150, 150}); }
QPixmap Apropos() { return Picture("Apropos", {479, 330}); }
QPixmap ProgramIcon() { return Picture("quarnel", {64, 64}); }

} // namespace Pictures
