// Helpers of the settings windows' tests: a shared modal window is driven
// while the document window's command that showed it waits for it.
#pragma once

#include "tests/support/ui/FenetreModale.h"
#include "tests/ui/DocumentTestSupport.h"

#include <QPushButton>

#include <functional>

namespace doctest {

using testsupport::quandVisible;

// Runs the menu command item of document window w, which shows the shared
// modal window D, and acts on D while it is up; a window still up after the
// action is cancelled so that the command returns. Returns whether the
// action left the window up.
template <class D>
bool commandeModale(Fenetre1& w, const char* item, const std::function<void(D&)>& action)
{
    bool encoreOuverte = false;
    devant(&w);
    quandVisible<D>([&] {
        D& d = D::instance();
        action(d);
        encoreOuverte = d.isVisible();
        if (encoreOuverte)
            d.boutonAnnuler()->click();
    });
    Menu::Shared().Choose(item);
    return encoreOuverte;
}

} // namespace doctest
