/*
 * Keeps windows on screen by moving them, never by resizing them. DansZone clamps a rectangle into
 * an area. RamenerDansEcran moves a window's frame into the available area of the screen under the
 * frame's centre. GarderDansEcran installs a filter that calls it on every show and, until the
 * next paint, on every move or resize.
 */
#include "ui/services/PlacementEcran.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Watches one window from each show to its first paint.
class GardeOuverture : public QObject {
public:
    // Parented to the window, so the filter is deleted with it.
    explicit GardeOuverture(QWidget& fenetre) : QObject(&fenetre), fenetre_(fenetre) {}

protected:
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        if (objet != &fenetre_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // Armed from show until the first paint: moves or resizes made before the window is
            // drawn are pulled back, while later moves by the user are left alone.
            armee_ = true;
            PlacementEcran::RamenerDansEcran(fenetre_);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (armee_ && fenetre_.isVisible())
                PlacementEcran::RamenerDansEcran(fenetre_);
            break;
        case QEvent::Paint: armee_ = false; break;
        default: break;
        }
        // Returning false lets the window still receive every event.
        return false;
    }

private:
    QWidget& fenetre_;
    bool armee_ = false;
};

PlacementEcran::Rect rect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

} // namespace

PlacementEcran::Rect PlacementEcran::DansZone(const Rect& r, const Rect& zone, std::int64_t largeurMin,
                                              std::int64_t hauteurMin)
{
    // An empty zone leaves the rectangle unchanged.
    if (zone.width <= 0 || zone.height <= 0)
        return r;
    Rect d = r;
    d.width = std::max(largeurMin, std::min(r.width, zone.width));
    d.height = std::max(hauteurMin, std::min(r.height, zone.height));
    // Example: zone 0,0 1000 x 800 and r at left 900, width 300: the width stays 300 and left
    // becomes max(0, min(900, 700)) = 700. When the minimum size is larger than the zone, the
    // zone's left and top win.
    d.left = std::max(zone.left, std::min(r.left, zone.left + zone.width - d.width));
    d.top = std::max(zone.top, std::min(r.top, zone.top + zone.height - d.height));
    return d;
}

QRect PlacementEcran::ZoneDisponible(const QPoint& p)
{
    QScreen* ecran = QGuiApplication::screenAt(p);
    if (!ecran)
        ecran = QGuiApplication::primaryScreen();
    // With no screen at all the area is empty, and DansZone then leaves the window where it is.
    return ecran ? ecran->availableGeometry() : QRect();
}

void PlacementEcran::GarderDansEcran(QWidget& fenetre) { fenetre.installEventFilter(new GardeOuverture(fenetre)); }

bool PlacementEcran::RamenerDansEcran(QWidget& fenetre)
{
    const QRect cadre = fenetre.frameGeometry();
    const Rect f = rect(cadre);
    // The frame's own size is passed as the minimum so that it is never shrunk, and only the
    // position is compared.
    const Rect d = DansZone(f, rect(ZoneDisponible(cadre.center())), f.width, f.height);
    if (d.left == f.left && d.top == f.top)
        return false;
    fenetre.move(static_cast<int>(d.left), static_cast<int>(d.top));
    return true;
}
