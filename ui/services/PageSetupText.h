// The page settings of a page setup as one line of text, and back:
//     "size=9,595.276,841.89;orientation=portrait;units=0;margins=10,10,10,10"
// (QPageSize id and size in points, QPageLayout units and margins), numbers
// in "." form whatever the locale.
#pragma once

#include <QPageLayout>
#include <QString>

class PageSetupText {
public:
    static QString ToText(const QPageLayout& layout);
    // False (layout unchanged) when the text is not such a line.
    static bool FromText(const QString& text, QPageLayout& layout);
};
