#include "ui/grid/FenetreInfoProgress.h"

#include "ui/services/QtPlatform.h"
#include "ui/grid/FenetreInfo.h"

#include <QApplication>
#include <QLabel>
#include <QWindow>

FenetreInfoProgress::FenetreInfoProgress() : fenetre(new FenetreInfo) {}

FenetreInfoProgress::~FenetreInfoProgress() { delete fenetre.data(); }

void FenetreInfoProgress::install()
{
    QtPlatform::setProgressFactory(
        []() -> std::unique_ptr<platform::ProgressWindow> { return std::make_unique<FenetreInfoProgress>(); });
}

void FenetreInfoProgress::setMessage(const std::string& text)
{
    if (fenetre)
        fenetre->Message()->setText(QString::fromStdString(text));
}

void FenetreInfoProgress::show()
{
    if (!fenetre)
        return;
    if (!place_) {
        // Once: in front of the window that started the run, centred on it,
        // and kept above it by the window manager, even when that window is
        // clicked during the run.
        place_ = true;
        QWidget* devant = QApplication::activeWindow();
        fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (devant && devant != fenetre) {
            fenetre->winId();
            if (QWindow* w = fenetre->windowHandle())
                w->setTransientParent(devant->windowHandle());
            const QRect cadre = devant->frameGeometry();
            fenetre->move(cadre.center() - QPoint(fenetre->width() / 2, fenetre->height() / 2));
        }
    }
    fenetre->show();
    fenetre->raise();
}

void FenetreInfoProgress::refresh()
{
    if (fenetre)
        fenetre->update();
}

void FenetreInfoProgress::hide()
{
    if (fenetre)
        fenetre->hide();
}
