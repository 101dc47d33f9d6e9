#include "ui/services/QtPlatform.h"

#include "ui/services/RetenueSaisie.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include <chrono>

namespace {

QtPlatform::ProgressFactory progressFactory = nullptr;

class LabelProgress final : public platform::ProgressWindow {
public:
    LabelProgress()
    {
        window.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
        auto* layout = new QVBoxLayout(&window);
        label = new QLabel(&window);
        label->setMinimumWidth(300);
        layout->addWidget(label);
    }
    void setMessage(const std::string& text) override { label->setText(QString::fromStdString(text)); }
    void show() override { window.show(); }
    void refresh() override { window.repaint(); }
    void hide() override { window.hide(); }

private:
    QWidget window;
    QLabel* label = nullptr;
};

} // namespace

void QtPlatform::setProgressFactory(ProgressFactory factory) { progressFactory = factory; }

void QtPlatform::messageBox(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    QWidget* parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), shown, QMessageBox::Ok, parent);
    // A run's progress window is kept above the other windows; a message the
    // run shows must come above it, not open hidden behind it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // A message shown during a solve must be readable with the normal cursor.
    bool wasWaiting = waitCursor;
    if (wasWaiting)
        setCursor(platform::Cursor::Arrow);
    box.exec();
    if (wasWaiting)
        setCursor(platform::Cursor::Wait);
}

void QtPlatform::beep() { QApplication::beep(); }

void QtPlatform::doEvents()
{
    // Windows repaint; the user's input during a run is thrown away, not
    // queued to be replayed after it (see RetenueSaisie).
    RetenueSaisie::LaisserPasser();
}

std::unique_ptr<platform::ProgressWindow> QtPlatform::createProgressWindow()
{
    if (progressFactory)
        return progressFactory();
    return std::make_unique<LabelProgress>();
}

void QtPlatform::setCursor(platform::Cursor cursor)
{
    bool wait = cursor == platform::Cursor::Wait;
    if (wait == waitCursor)
        return;
    waitCursor = wait;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

std::int64_t QtPlatform::ticks()
{
    // Counted from the machine's monotonic clock (its start), not from the
    // first reading, so a tick count is never close to a setting's 0.
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() * 60 / 1000;
}

char QtPlatform::decimalSeparator()
{
    QString point = QLocale().decimalPoint();
    return point == "," ? ',' : '.';
}

std::string QtPlatform::language()
{
    // "C" and other unnamed locales read as English.
    QString code = QLocale().name().left(2).toLower();
    if (code.size() != 2 || !code[0].isLetter() || !code[1].isLetter())
        return "en";
    return code.toStdString();
}

std::int64_t QtPlatform::physicalMemory()
{
    // Qt does not tell; the operating system does.
    return platform::systemPhysicalMemory();
}
