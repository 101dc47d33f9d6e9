// Windows kept on the screen. One rule serves every window: a window that
// would lie past the available area of its screen (the screen less its
// panels and docks) is moved inside it, and a window that may change size is
// made no larger than that area, never below its smallest size.
//
// DansZone is the rule on plain rectangles; the view windows apply it to the
// placement they open at, the fixed-size editor and detail windows
// (GarderDansEcran) to the place where the desktop puts them when they are
// shown.
#pragma once

#include <cstdint>

class QPoint;
class QRect;
class QWidget;

class PlacementEcran {
public:
    struct Rect {
        std::int64_t left = 0;
        std::int64_t top = 0;
        std::int64_t width = 0;
        std::int64_t height = 0;
    };

    // r held inside zone: its size kept between the smallest size and the
    // zone's, then the whole of it moved into the zone (its top left corner
    // first when it is larger). An empty zone (no screen) leaves r as it is.
    static Rect DansZone(const Rect& r, const Rect& zone, std::int64_t largeurMin, std::int64_t hauteurMin);

    // The available area of the screen that holds point p, else of the main
    // screen; empty when there is no screen.
    static QRect ZoneDisponible(const QPoint& p);

    // Each time the window is shown, the place the desktop gives it is
    // checked until it is first painted: a window whose frame would pass
    // the available area of its screen is moved inside it (its size is not
    // changed). A window already inside is left where it was put.
    static void GarderDansEcran(QWidget& fenetre);
    // The move that GarderDansEcran makes, at once: true when the window
    // was moved.
    static bool RamenerDansEcran(QWidget& fenetre);
};
