#include "ui/grid/FenetreInfoProgress.h"

#include "ui/services/QtPlatform.h"
#include "ui/grid/FenetreInfo.h"

#include <QLabel>

FenetreInfoProgress::FenetreInfoProgress() : fenetre(new FenetreInfo) {}

FenetreInfoProgress::~FenetreInfoProgress()
{
    delete fenetre.data();
}

void FenetreInfoProgress::install()
{
    QtPlatform::setProgressFactory([]() -> std::unique_ptr<platform::ProgressWindow> {
        return std::make_unique<FenetreInfoProgress>();
    });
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
