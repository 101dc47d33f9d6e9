/*
 * Converts a QPageLayout to a single "key=value;..." line and back. ToText writes the page size id
 * with its size in points, the orientation, the unit as its enum value and the margins in that
 * unit. FromText accepts the fields in any order, checks every one of them, and replaces the
 * caller's layout only when all of them pass.
 */
#include "ui/services/PageSetupText.h"

#include <QHash>
#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QStringList>

#include <cmath>

namespace {

bool toNumber(const QString& text, double& value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace

QString PageSetupText::ToText(const QPageLayout& layout)
{
    const QPageSize size = layout.pageSize();
    // A page size with no definition writes an empty QSizeF instead of asking it for points.
    const QSizeF points = size.definitionSize().isValid() ? size.size(QPageSize::Point) : QSizeF();
    const QMarginsF m = layout.margins();
    return QString("size=%1,%2,%3;orientation=%4;units=%5;margins=%6,%7,%8,%9")
        .arg(static_cast<int>(size.id()))
        .arg(points.width())
        .arg(points.height())
        .arg(layout.orientation() == QPageLayout::Landscape ? "landscape" : "portrait")
        .arg(static_cast<int>(layout.units()))
        .arg(m.left())
        .arg(m.top())
        .arg(m.right())
        .arg(m.bottom());
}

bool PageSetupText::FromText(const QString& text, QPageLayout& layout)
{
    QHash<QString, QString> fields;
    // Each part needs "=" after a non-empty key, so an empty text or a trailing ";" fails. A
    // repeated key keeps its last value, and unknown keys are ignored.
    for (const QString& part : text.split(';')) {
        const qsizetype eq = part.indexOf('=');
        if (eq <= 0)
            return false;
        fields.insert(part.left(eq), part.mid(eq + 1));
    }
    // A missing field gives "", which splits into one element and fails the count check below.
    const QStringList size = fields.value("size").split(',');
    const QStringList margins = fields.value("margins").split(',');
    const QString orientation = fields.value("orientation");
    if (size.size() != 3 || margins.size() != 4 || (orientation != "portrait" && orientation != "landscape"))
        return false;
    bool ok = false;
    const int id = size[0].toInt(&ok);
    if (!ok || id < 0 || id > QPageSize::LastPageSize)
        return false;
    const int units = fields.value("units").toInt(&ok);
    if (!ok || units < 0 || units > static_cast<int>(QPageLayout::Cicero))
        return false;
    double w = 0, h = 0, l = 0, t = 0, r = 0, b = 0;
    if (!toNumber(size[1], w) || !toNumber(size[2], h) || !toNumber(margins[0], l) || !toNumber(margins[1], t)
        || !toNumber(margins[2], r) || !toNumber(margins[3], b))
        return false;
    QPageSize pageSize;
    // A standard id takes its own size and ignores the written points. Custom needs both sides
    // between 0 and 1e5 points; otherwise pageSize stays invalid and the text is refused.
    if (id != QPageSize::Custom)
        pageSize = QPageSize(static_cast<QPageSize::PageSizeId>(id));
    else if (w > 0 && h > 0 && w < 1e5 && h < 1e5)
        pageSize = QPageSize(QSizeF(w, h), QPageSize::Point, QString(), QPageSize::ExactMatch);
    if (!pageSize.isValid())
        return false;
    QPageLayout result(pageSize, orientation == "landscape" ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(l, t, r, b), static_cast<QPageLayout::Unit>(units));
    if (!result.isValid())
        return false;
    layout = result;
    return true;
}
