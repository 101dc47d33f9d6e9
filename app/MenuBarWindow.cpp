/*
 * Builds the plain main window that carries the shared menu bar and shows the product name and
 * version while no document is open. A close started by the user is turned into a program quit.
 */
#include "app/MenuBarWindow.h"

#include "app/Capplication.h"
#include "ui/services/Menu.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

MenuBarWindow::MenuBarWindow()
{
    setObjectName("MenuBarWindow");
    setWindowTitle(QStringLiteral("Quarnel"));
    Menu::Shared().InstallOn(this);
    // When no application object is registered yet, the label shows the product name without a
    // version.
    auto* label = new QLabel(QStringLiteral("Quarnel ") + (HasApp() ? App().VersionText() : QString()), this);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    label->setFont(f);
    label->setContentsMargins(24, 16, 24, 16);
    setCentralWidget(label);
    resize(420, 110);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());
}

void MenuBarWindow::closeEvent(QCloseEvent* event)
{
    // Closed by the user: the program quits (the quit closes it itself).
    if (event->spontaneous() && HasApp()) {
        // The user's close is refused here and Quit runs instead; Quit leaves this window open,
        // and the application's destructor deletes it.
        event->ignore();
        App().Quit();
        return;
    }
    event->accept();
}
