#include "ui/grid/FenetreInfo.h"

#include <QLabel>
#include <QProgressBar>

FenetreInfo::FenetreInfo()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinMaxButtonsHint)
{
    setWindowTitle(QStringLiteral("Information"));
    resize(345, 106);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    message = new QLabel(QStringLiteral("Titre :"), this);
    message->setGeometry(20, 40, 310, 20);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(false);
    message->setTextInteractionFlags(Qt::NoTextInteraction);
    message->setTextFormat(Qt::PlainText);
    // 12 points of a 72-dpi layout: 12 pixels, so that the longest stage
    // text fits the label on one line.
    QFont f = message->font();
    f.setPixelSize(12);
    f.setBold(false);
    f.setItalic(false);
    message->setFont(f);
    QPalette p = message->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 0));
    message->setPalette(p);

    progressBar1 = new QProgressBar(this);
    progressBar1->setGeometry(122, 72, 100, 20);
    // Minimum and maximum both 0: the busy display, no value ever shown.
    progressBar1->setRange(0, 0);
    progressBar1->setValue(0);
    progressBar1->setTextVisible(false);

    show();
}
