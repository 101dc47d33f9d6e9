#include "app/aproposelemfin.h"

#include "app/Capplication.h"
#include "ui/services/Pictures.h"
#include "common/Module1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text, bool multiLine,
                  int pixelSize)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(multiLine);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // Black text straight on the picture, which keeps the places of the
    // texts plain.
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    if (pixelSize > 0) {
        QFont font = QApplication::font();
        font.setPixelSize(pixelSize);
        label->setFont(font);
    }
    return label;
}

} // namespace

aproposelemfin& aproposelemfin::Shared()
{
    // Parentless and never deleted before the program ends.
    static aproposelemfin* window = new aproposelemfin();
    return *window;
}

aproposelemfin::aproposelemfin() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("aproposelemfin");
    setWindowTitle(QStringLiteral("Sans titre"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(479, 330);

    pushButton1_ = new QPushButton(QStringLiteral("OK"), this);
    pushButton1_->setObjectName("PushButton1");
    pushButton1_->setGeometry(433, 294, 42, 20);
    pushButton1_->setAutoDefault(false);
    pushButton1_->setDefault(false);
    // Sizes in pixels: the box is laid out in pixels.
    QFont buttonFont = QApplication::font();
    buttonFont.setPixelSize(12);
    pushButton1_->setFont(buttonFont);
    connect(pushButton1_, &QPushButton::clicked, this, &aproposelemfin::PushButton1_Pressed);

    canvas1_ = new QWidget(this);
    canvas1_->setObjectName("Canvas1");
    canvas1_->setGeometry(0, 0, 478, 282);
    canvas1_->setFocusPolicy(Qt::NoFocus);
    canvas1_->setAttribute(Qt::WA_TranslucentBackground);

    // The credit line; the box below it is free, since the window shows no
    // address (the texts of the two address labels stay empty).
    texteAuteur1_ = makeLabel(canvas1_, "TexteAuteur1", QRect(192, 7, 279, 50),
                              QString::fromStdString(Module1::Apropos01()), true, 12);
    staticText4_ = makeLabel(canvas1_, "StaticText4", QRect(192, 60, 279, 16), QString(), true, 12);
    staticText5_ = makeLabel(canvas1_, "StaticText5", QRect(192, 76, 279, 16), QString(), true, 12);
    labelQuarnel_ = makeLabel(canvas1_, "LabelQuarnel", QRect(20, 173, 111, 45), QStringLiteral("Quarnel"), false, 0);
    labelVersion_ = makeLabel(canvas1_, "LabelVersion", QRect(20, 205, 111, 20), QStringLiteral("version"), false, 0);
    titre1_ =
        makeLabel(this, "Titre1", QRect(0, 294, 431, 16), QString::fromStdString(Module1::AproposVersion()), false, 12);
    // A caption longer than its line (the French one) goes on a second line
    // below, in the room left at the foot of the window.
    if (QFontMetricsF(titre1_->font()).horizontalAdvance(titre1_->text()) > titre1_->width()) {
        titre1_->setWordWrap(true);
        titre1_->resize(titre1_->width(), height() - titre1_->y() - 2);
    }
    LabelVersion_Opening();
}

void aproposelemfin::LabelVersion_Opening()
{
    labelVersion_->setText(HasApp() ? App().VersionText() : QCoreApplication::applicationVersion());
    QFont font = labelQuarnel_->font();
    font.setBold(true);
    font.setPixelSize(24);
    labelQuarnel_->setFont(font);
}

void aproposelemfin::PushButton1_Pressed() { hide(); }

void aproposelemfin::reject()
{
    // Escape does not close the box; only OK does.
}

void aproposelemfin::keyPressEvent(QKeyEvent* event)
{
    // Return, Enter and Escape do nothing here.
    event->accept();
}

void aproposelemfin::closeEvent(QCloseEvent* event)
{
    // The window manager cannot close it (only OK does); the program can,
    // when it quits.
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}

void aproposelemfin::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap backdrop = Pictures::Apropos();
    if (!backdrop.isNull())
        painter.drawPixmap(0, 0, backdrop);
    // The box has no title bar: a thin frame and shadow line mark its edge.
    painter.setPen(QColor(90, 110, 130));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
