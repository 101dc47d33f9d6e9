#include "ui/services/TexteAjuste.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// QLineEdit keeps this margin on either side of its text.
constexpr double kMargeTexte = 2;

} // namespace

Module1::LargeurTexte TexteAjuste::Mesure(const QFont& font)
{
    return [metrics = QFontMetricsF(font)](const std::string& s) {
        return metrics.horizontalAdvance(QString::fromStdString(s));
    };
}

double TexteAjuste::Place(const QLineEdit& champ)
{
    // The frame as the field paints it.
    QStyleOptionFrame option;
    option.initFrom(&champ);
    option.rect = champ.contentsRect();
    option.lineWidth = champ.hasFrame() ? champ.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &champ) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (champ.isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    QRect r = champ.style()->subElementRect(QStyle::SE_LineEditContents, &option, &champ);
    r = r.marginsRemoved(champ.textMargins());
    // The text line is the rectangle less its margins; the field counts one
    // more pixel for the cursor and rounds the text's width to whole pixels.
    return std::max(0.0, r.width() - 2 * kMargeTexte - 1 - 0.5);
}

void TexteAjuste::Remplir(QLineEdit& champ, double value)
{
    const std::string texte = Module1::FormatPlace(value, Module1::MotifNum(), Place(champ), Mesure(champ.font()));
    champ.setText(QString::fromStdString(texte));
    // The start of the number in view, whatever the field held before.
    champ.setCursorPosition(0);
}
