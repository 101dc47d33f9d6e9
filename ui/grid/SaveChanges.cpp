#include "ui/grid/SaveChanges.h"

#include "common/Module1.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace {

// The platform's caution icon, drawn at the top-left corner.
class CautionIcon : public QWidget {
public:
    explicit CautionIcon(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        const QPixmap icon = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(side, side);
        painter.drawPixmap(0, 0, icon);
    }
};

// The dialogs' layouts are drawn in pixels for a 12-point system font at 72
// dots per inch, one point a pixel: their texts take 12 pixels so that they
// fit the controls they were laid out for on any screen.
QFont systemFont12(const QWidget* w)
{
    QFont f = w->font();
    f.setPixelSize(12);
    return f;
}

QPushButton* button(QWidget* parent, const std::string& caption, int x, int y, int w, int h)
{
    auto* b = new QPushButton(QString::fromStdString(caption), parent);
    b->setGeometry(x, y, w, h);
    b->setFont(systemFont12(parent));
    // Return presses the default button only, whichever button has the focus.
    b->setAutoDefault(false);
    return b;
}

} // namespace

SaveChanges& SaveChanges::instance()
{
    static QPointer<SaveChanges> shared;
    if (!shared)
        shared = new SaveChanges;
    return *shared;
}

SaveChanges::SaveChanges() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QString::fromStdString(Module1::Titre08()));
    setModal(true);
    setFixedSize(341, 110);

    staticEnregitrer = new QLabel(QString::fromStdString(Module1::FpEnregistModifAvantFermer()), this);
    staticEnregitrer->setGeometry(70, 20, 257, 30);
    staticEnregitrer->setWordWrap(true);
    staticEnregitrer->setFont(systemFont12(this));
    staticEnregitrer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    staticEnregitrer->setTextInteractionFlags(Qt::NoTextInteraction);
    staticEnregitrer->setStyleSheet(QStringLiteral("color: black"));

    pushEnregistrer = button(this, Module1::FpEnregistrer(), 234, 80, 87, 20);
    pushEnregistrer->setDefault(true);
    pushAnnuler = button(this, Module1::FpAnnuler(), 154, 80, 71, 20);
    canvas1 = new CautionIcon(this);
    canvas1->setGeometry(13, 13, 46, 46);
    pushNoSave = button(this, Module1::FpNePasEnregister(), 13, 80, 135, 20);

    setTabOrder(pushEnregistrer, pushAnnuler);
    setTabOrder(pushAnnuler, pushNoSave);

    connect(pushEnregistrer, &QPushButton::clicked, this, [this] { PushEnregistrer_Pressed(); });
    connect(pushAnnuler, &QPushButton::clicked, this, [this] { PushAnnuler_Pressed(); });
    connect(pushNoSave, &QPushButton::clicked, this, [this] { PushNoSave_Pressed(); });
}

void SaveChanges::ShowModal()
{
    setWindowTitle(QString::fromStdString(Module1::Titre08()));
    pushEnregistrer->setFocus();
    exec();
}

void SaveChanges::answer(const char* word)
{
    ButtonPressed = word;
    // Hides the dialog and ends a modal showing.
    done(QDialog::Accepted);
}

void SaveChanges::PushEnregistrer_Pressed() { answer("Save"); }
void SaveChanges::PushNoSave_Pressed() { answer("NoSave"); }
void SaveChanges::PushAnnuler_Pressed() { answer("Cancel"); }

void SaveChanges::reject() { PushAnnuler_Pressed(); }
