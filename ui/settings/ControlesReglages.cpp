/*
 * Builds each control of the settings windows at a fixed pixel rectangle, as a child of the parent
 * widget given to the constructor, which Qt then owns. Every factory method goes through place for
 * the name, rectangle and shared font, then adds the look of its own kind: black label text, a
 * white field while enabled, buttons that never take the default role on focus, and a sunken rule
 * for separators.
 */
#include "ui/settings/ControlesReglages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace {

// Sets the object name, the rectangle (x, y, width l, height h) and the font, then returns the
// same pointer so that each factory can go on styling it.
template <class W>
W* place(W* w, const char* nom, int x, int y, int l, int h, const QFont& police)
{
    w->setObjectName(QString::fromLatin1(nom));
    w->setGeometry(x, y, l, h);
    w->setFont(police);
    return w;
}

} // namespace

ControlesReglages::ControlesReglages(QWidget* parent) : parent_(parent), police_(QApplication::font())
{
    // A pixel size rather than a point size, so the text keeps the same size against the fixed
    // pixel layouts whatever the screen's resolution.
    police_.setPixelSize(12);
    police_.setBold(false);
    police_.setItalic(false);
}

QLabel* ControlesReglages::etiquette(const char* nom, int x, int y, int l, int h, const std::string& texte) const
{
    auto* w = place(new QLabel(qs(texte), parent_), nom, x, y, l, h, police_);
    QPalette pal = w->palette();
    // Black whatever the theme's window text colour is.
    pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
    w->setPalette(pal);
    w->setTextInteractionFlags(Qt::NoTextInteraction);
    w->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return w;
}

QCheckBox* ControlesReglages::caseACocher(const char* nom, int x, int y, int l, int h, const std::string& texte,
                                          const std::string& aide) const
{
    auto* w = place(new QCheckBox(qs(texte), parent_), nom, x, y, l, h, police_);
    // An empty help text means no tooltip at all, not an empty one.
    if (!aide.empty())
        w->setToolTip(qs(aide));
    return w;
}

QLineEdit* ControlesReglages::champ(const char* nom, int x, int y, int l, int h, const std::string& aide) const
{
    auto* w = place(new QLineEdit(parent_), nom, x, y, l, h, police_);
    // Black on white while it takes typing; a disabled field keeps the
    // style's greyed colours, so that it looks as it behaves.
    QPalette pal = w->palette();
    // Only the Active and Inactive groups are set; the Disabled group keeps the style's colours.
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::Base, QColor(255, 255, 255));
        pal.setColor(g, QPalette::Text, QColor(0, 0, 0));
    }
    w->setPalette(pal);
    if (!aide.empty())
        w->setToolTip(qs(aide));
    return w;
}

QPushButton* ControlesReglages::bouton(const char* nom, int x, int y, int l, int h, const std::string& texte) const
{
    auto* w = place(new QPushButton(qs(texte), parent_), nom, x, y, l, h, police_);
    // A button does not become the default when it takes focus, so Enter presses only the button a
    // window marks with setDefault.
    w->setAutoDefault(false);
    return w;
}

QComboBox* ControlesReglages::menu(const char* nom, int x, int y, int l, int h, const std::string& aide) const
{
    auto* w = place(new QComboBox(parent_), nom, x, y, l, h, police_);
    if (!aide.empty())
        w->setToolTip(qs(aide));
    return w;
}

QFrame* ControlesReglages::separateur(const char* nom, int x, int y, int l, int h) const
{
    auto* w = place(new QFrame(parent_), nom, x, y, l, h, police_);
    // The rectangle only bounds the widget; what shows is a thin sunken horizontal line.
    w->setFrameShape(QFrame::HLine);
    w->setFrameShadow(QFrame::Sunken);
    return w;
}
