/*
 * Measures the text of each visible control under a root widget in the control's own font and
 * records a TexteCoupe for each one wider, or for wrapped labels taller, than its room.
 * TextesCoupes walks the tree through parcourt, which hands each widget to the checker for its
 * class. ChampsCoupes handles line edits separately, both by measure and by comparing pictures of
 * the field. LuCommeNombre and Decrit serve the tests' assertions and failure messages.
 */
#include "tests/support/ui/TextesCoupes.h"

#include "ui/grid/CTitreCol.h"
#include "ui/services/TexteAjuste.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// The widget's object name, or its class name when it has none, is prefixed by each named ancestor
// below root, and unnamed ancestors are skipped. For example, a nameless QLabel in a box named b
// inside a frame named f gives f/b/QLabel.
QString chemin(const QWidget& w, const QWidget& root)
{
    QString c = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    for (const QWidget* p = w.parentWidget(); p && p != &root; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            c = p->objectName() + "/" + c;
    return c;
}

// The text as drawn: "&&" is one ampersand, a single "&" marks a mnemonic.
QString texteAffiche(QString t)
{
    // Doubled ampersands are parked as a placeholder character while single ones are removed, then
    // put back as one: "&Save && Quit" becomes "Save & Quit".
    t.replace("&&", QChar(0xE000));
    t.remove('&');
    t.replace(QChar(0xE000), "&");
    return t;
}

int largeur(const QFont& f, const QString& t)
{
    // Rounds the fractional advance up, so 40.2 pixels counts as 41 and even a part-pixel overflow
    // is caught.
    return static_cast<int>(std::ceil(QFontMetricsF(f).horizontalAdvance(t)));
}

void verifieLabel(const QLabel& l, const QWidget& root, std::vector<TexteCoupe>& out)
{
    // Labels that show a pixmap or no text are skipped, and so is rich text, whether set
    // explicitly or guessed by Qt::mightBeRichText.
    if (l.text().isEmpty() || !l.pixmap().isNull())
        return;
    QString t = l.text();
    if (l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
        return;
    const QRect zone = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    const QFontMetricsF m(l.font());
    // A wrapped label is laid out as one block in the zone with its alignment. The record holds
    // heights, though too much width also reports it.
    if (l.wordWrap()) {
        const QRectF r = m.boundingRect(QRectF(zone), static_cast<int>(l.alignment()) | Qt::TextWordWrap, t);
        if (std::ceil(r.height()) > zone.height() || std::ceil(r.width()) > zone.width())
            out.push_back({chemin(l, root), t, static_cast<int>(std::ceil(r.height())), zone.height()});
        return;
    }
    for (QString ligne : t.split('\n')) {
        while (!ligne.isEmpty() && ligne.back().isSpace())
            ligne.chop(1); // blanks at the end show nothing
        const int tw = largeur(l.font(), ligne);
        if (tw > zone.width())
            out.push_back({chemin(l, root), ligne, tw, zone.width()});
    }
}

void verifieBouton(const QAbstractButton& b, const QWidget& root, std::vector<TexteCoupe>& out)
{
    const QString t = texteAffiche(b.text());
    if (t.isEmpty())
        return;
    // The option is filled as the button draws itself, with its raw text, icon and icon size, so
    // the style computes the content rectangle for this button.
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    // Buttons that are not check boxes, radio buttons or push buttons, such as tool buttons, are
    // not checked.
    QStyle::SubElement zone = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&b))
        zone = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&b))
        zone = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(&b))
        return;
    const int place = b.style()->subElementRect(zone, &opt, &b).width();
    const int tw = largeur(b.font(), t);
    if (tw > place)
        out.push_back({chemin(b, root), t, tw, place});
}

void verifieGroupe(const QGroupBox& g, const QWidget& root, std::vector<TexteCoupe>& out)
{
    const QString t = texteAffiche(g.title());
    if (t.isEmpty())
        return;
    const int tw = largeur(g.font(), t);
    const int place = g.width() - 16;
    if (tw > place)
        out.push_back({chemin(g, root), t, tw, place});
}

void verifieTitres(const CTitreCol& c, const QWidget& root, std::vector<TexteCoupe>& out)
{
    // Only indices present in both lists are checked. An 80-pixel column leaves 78 for its text,
    // and the path gets the 1-based number, so index 2 shows as [3].
    for (std::size_t i = 0; i < c.LargColonnes.size() && i < c.NomColonnes.size(); ++i) {
        const std::int64_t place = c.LargColonnes[i];
        if (place == 0)
            continue; // a hidden column
        const QString t = QString::fromStdString(c.NomColonnes[i]);
        const int tw = largeur(c.font(), t);
        // One pixel of each border is the column's rule.
        if (tw > place - 2)
            out.push_back({chemin(c, root) + "[" + QString::number(i + 1) + "]", t, tw, static_cast<int>(place - 2)});
    }
}

void parcourt(const QWidget& w, const QWidget& root, std::vector<TexteCoupe>& out)
{
    // The root itself is always checked. Any other widget hidden relative to root is skipped with
    // its whole subtree, and child windows are not entered.
    if (!w.isVisibleTo(&root) && &w != &root)
        return;
    if (const auto* l = qobject_cast<const QLabel*>(&w))
        verifieLabel(*l, root, out);
    else if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
        verifieBouton(*b, root, out);
    else if (const auto* g = qobject_cast<const QGroupBox*>(&w))
        verifieGroupe(*g, root, out);
    else if (const auto* c = qobject_cast<const CTitreCol*>(&w))
        verifieTitres(*c, root, out);
    for (const QObject* o : w.children())
        if (const auto* enfant = qobject_cast<const QWidget*>(o); enfant && !enfant->isWindow())
            parcourt(*enfant, root, out);
}

// Whether the field shows text without scrolling it: the same picture with
// the cursor at either end (read-only meanwhile, so that the cursor itself
// is not drawn).
bool montreEntier(QLineEdit& champ)
{
    // The cursor position and read-only state are saved here and restored after both grabs, so the
    // check leaves them as they were.
    const int curseur = champ.cursorPosition();
    const bool lectureSeule = champ.isReadOnly();
    champ.setReadOnly(true);
    champ.setCursorPosition(0);
    const QImage debut = champ.grab().toImage();
    champ.setCursorPosition(static_cast<int>(champ.text().size()));
    const QImage fin = champ.grab().toImage();
    champ.setReadOnly(lectureSeule);
    champ.setCursorPosition(curseur);
    return debut == fin;
}

} // namespace

std::vector<TexteCoupe> ChampsCoupes(QWidget& root)
{
    std::vector<TexteCoupe> out;
    for (QLineEdit* champ : root.findChildren<QLineEdit*>()) {
        if (champ->text().isEmpty() || !champ->isVisibleTo(&root))
            continue;
        const int tw = largeur(champ->font(), champ->text());
        const double place = TexteAjuste::Place(*champ);
        // The unrounded advance is compared with the room, while the record holds the rounded
        // width and the room truncated to an int. A field that fits by measure is still reported
        // when its two pictures differ.
        if (QFontMetricsF(champ->font()).horizontalAdvance(champ->text()) > place || !montreEntier(*champ))
            out.push_back({chemin(*champ, root), champ->text(), tw, static_cast<int>(place)});
    }
    return out;
}

bool LuCommeNombre(const std::string& texte, double valeur)
{
    bool ok = false;
    const double lu = QLocale::c().toDouble(QString::fromStdString(texte), &ok);
    // Text the C locale cannot read, for example with a comma separator or a unit after it, never
    // matches.
    if (!ok)
        return false;
    const std::size_t e = texte.find_first_of("eE");
    const std::string mantisse = texte.substr(0, e);
    const std::size_t point = mantisse.find('.');
    const int decimales = point == std::string::npos ? 0 : static_cast<int>(mantisse.size() - point - 1);
    const int exposant = e == std::string::npos ? 0 : std::atoi(texte.c_str() + e + 1);
    // "250.250" has 3 decimals and no exponent, giving a step of 0.001 and a tolerance of 0.0005.
    // "-1.234500e+08" has 6 decimals and exponent 8, giving a step of 100 and a tolerance of 50.
    const double pas = std::pow(10.0, exposant - decimales);
    // The last digit is rounded; a double's own rounding is allowed for too.
    return std::fabs(lu - valeur) <= 0.5 * pas + 1e-15 * std::fabs(valeur);
}

std::vector<TexteCoupe> TextesCoupes(const QWidget& root)
{
    std::vector<TexteCoupe> out;
    parcourt(root, root, out);
    return out;
}

std::string Decrit(const std::vector<TexteCoupe>& textes)
{
    // Each entry becomes one line, such as: f/b/QLabel: "Total" needs 120, has 95. An empty list
    // gives an empty string.
    std::ostringstream s;
    for (const TexteCoupe& t : textes)
        s << t.controle.toStdString() << ": \"" << t.texte.toStdString() << "\" needs " << t.largeurTexte << ", has "
          << t.place << "\n";
    return s.str();
}
