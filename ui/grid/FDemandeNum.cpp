/*
 * Builds the ask-a-number dialog and keeps one shared instance in a file-scope pointer. instance()
 * builds and shows it; iFDemandeNum sets the question, the range and the proposed value. The OK
 * handler checks the text with Module1::CheckInt, then parses it with from_chars, then tests the
 * range; only then does it hide the dialog and call the client's Reponse. The close box and the
 * destructor clear the shared pointer, so the next instance() builds a fresh dialog.
 */
#include "ui/grid/FDemandeNum.h"

#include "common/Module1.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <charconv>

namespace {

// Cleared by closeEvent and by the destructor of the instance it points to.
FDemandeNum* shared = nullptr;

// A pale yellow rectangle with a black border of one pixel.
class Rectangle : public QWidget {
public:
    explicit Rectangle(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(255, 255, 130));
        painter.setPen(QPen(QColor(0, 0, 0), 1));
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
};

// The system font at 12 points of a 72-dpi layout: 12 pixels (see
// SaveChanges.cpp).
QFont systemFont12(const QWidget* w)
{
    // Starts from the widget's font, so the family is kept and only size and style are set.
    QFont f = w->font();
    f.setPixelSize(12);
    f.setBold(false);
    f.setItalic(false);
    return f;
}

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setFont(systemFont12(parent));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 0));
    l->setPalette(p);
    return l;
}

} // namespace

FDemandeNum& FDemandeNum::instance()
{
    if (!shared) {
        // No parent: WA_DeleteOnClose deletes it once it is closed.
        shared = new FDemandeNum;
        shared->show();
    }
    return *shared;
}

FDemandeNum* FDemandeNum::existing() { return shared; }

FDemandeNum::FDemandeNum()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinMaxButtonsHint)
{
    setWindowTitle(QStringLiteral("Sans titre"));
    // Blocks input to the other windows while shown. iFDemandeNum still returns at once because
    // show() is used, not exec().
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(524, 216);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    efReponse = new QLineEdit(this);
    efReponse->setGeometry(36, 69, 228, 22);
    efReponse->setFont(systemFont12(this));
    efReponse->setToolTip(QString::fromStdString(HelpFenetre::HelpEfDdeNum()));

    stQuestion = label(this, QString::fromUtf8("Étiquette :"), 20, 14, 488, 43);

    pushButton1 = new QPushButton(QStringLiteral("OK"), this);
    pushButton1->setGeometry(422, 154, 69, 20);
    pushButton1->setFont(systemFont12(this));
    pushButton1->setAutoDefault(false);
    // As the default button, OK is what Return in the line edit triggers.
    pushButton1->setDefault(true);

    rectangle1 = new Rectangle(this);
    rectangle1->setGeometry(30, 103, 380, 73);

    // Created after the rectangle, so it lies above it among the siblings.
    staticText1 = label(this, QString::fromStdString(HelpFenetre::HelpDdeNumElem()), 36, 108, 367, 73);

    connect(pushButton1, &QPushButton::clicked, this, [this] { PushButton1_Pressed(); });
}

FDemandeNum::~FDemandeNum()
{
    // Only the instance it names may clear the pointer; after a close it is already null.
    if (shared == this)
        shared = nullptr;
}

void FDemandeNum::iFDemandeNum(FDemandeNumClient* win, const std::string& question, std::int64_t min, std::int64_t max)
{
    STWin = win;
    winGuard = dynamic_cast<QObject*>(win);
    // A client that is not a QObject gets no guard; only the null test applies to it.
    winGuarded = !winGuard.isNull();
    stQuestion->setText(QString::fromStdString(question));
    STValeurMini = min;
    STValeurMaxi = max;
    efReponse->setText(QString::number(static_cast<qlonglong>(min)));
    // Selects the whole proposed number, so typing replaces it.
    efReponse->setSelection(0, 255);
    show();
    raise();
    activateWindow();
    efReponse->setFocus();
}

void FDemandeNum::PushButton1_Pressed()
{
    std::string text = efReponse->text().toStdString();
    if (!Module1::CheckInt(text)) {
        Module1::MessageErreur(Module1::erreur01());
        return;
    }
    // Digits only now; none at all reads as 0. Too many digits for a 64-bit
    // number is as wrong as a letter.
    std::int64_t n = 0;
    if (!text.empty()) {
        auto r = std::from_chars(text.data(), text.data() + text.size(), n);
        // The pointer test also refuses any text left after the digits.
        if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
            Module1::MessageErreur(Module1::erreur01());
            return;
        }
    }
    // Both bounds are inclusive: with min 1 and max 10, "10" is taken and "11" refused.
    if (n < STValeurMini || n > STValeurMaxi) {
        Module1::MessageErreur(Module1::erreur01());
        return;
    }
    // Hidden, not closed, so the shared instance survives for the next question.
    hide();
    FDemandeNumClient* win = STWin;
    if (!win || (winGuarded && winGuard.isNull()))
        return;
    win->Reponse(n);
}

void FDemandeNum::reject()
{
    // No cancel button: Escape leaves the dialog as it is.
}

void FDemandeNum::closeEvent(QCloseEvent* event)
{
    // The close box: no answer; the dialog goes away and the next question
    // builds a new one.
    STWin = nullptr;
    winGuard = nullptr;
    winGuarded = false;
    if (shared == this)
        shared = nullptr;
    event->accept();
}
