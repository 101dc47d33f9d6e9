/*
 * Builds the tab panel of section dimensions with four pages: round, tube, rectangle and
 * rectangular tube. Each page has a sketch and one row per dimension: a caption, an optional
 * letter, a field and a unit label. Fields and unit labels are stored by DimensionsSection::Champ
 * index, so each edit is reported as DimensionChangee with that index, and SetUnite writes one
 * length unit into every unit label. Changing the tab selects the first field of each page and
 * gives focus to the one on the shown page.
 */
#include "ui/editors/PanneauSections.h"

#include "ui/services/Pictures.h"
#include "common/Module1.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

namespace {

// The controls are laid out in the window's pixels; a page's content starts
// at this offset from the window's corner.
constexpr int kDx = 12;
constexpr int kDy = 33;

// Converts window coordinates to page coordinates; for example, place(20, 45, 200, 200) puts the
// sketch at (8, 12) on its page.
QRect place(int x, int y, int w, int h) { return {x - kDx, y - kDy, w, h}; }

// One dimension row of a page, with its field index, object names, caption and letter.
struct Ligne {
    DimensionsSection::Champ champ;
    const char* nomChamp;
    const char* nomUnite;
    std::string legende;
    const char* lettre; // nullptr: none
    int y; // top of the field, window pixels
};

} // namespace

PanneauSections::PanneauSections(QWidget* parent, const QString& lettreLargeur) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("TabPanel1"));
    setGeometry(11, 7, 572, 246);
    // Neither the panel nor its tab bar takes focus, so Tab moves between the fields only.
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    using D = DimensionsSection;
    // The string is kept in a local so that the c_str() pointer stored in a Ligne stays valid for
    // the whole constructor.
    const std::string l4 = lettreLargeur.toStdString();
    struct Page {
        std::string titre;
        const char* canevas;
        QPixmap croquis;
        std::vector<Ligne> lignes;
    };
    // A page's tab index is its position in this array, which SelectionnePremiers compares with
    // DimensionsSection::Page.
    const Page pages[] = {
        {Module1::rond(),
         "Canvas1",
         Pictures::Rond1(),
         {{D::RondDiametre, "RondDiametre", "RondUniteLg", Module1::FpDiametre(), nullptr, 127}}},
        {Module1::tube(),
         "Canvas2",
         Pictures::Tube1(),
         {{D::TubeDiametre, "TubeDiametre", "TubeDiaUniteLg", Module1::FpDiametre(), "D", 76},
          {D::TubeEpaisseur, "TubeEpaisseur", "TubeEpUniteLg", Module1::FpEpaisseur(), "E", 109}}},
        {Module1::rectangle(),
         "Canvas3",
         Pictures::Rectangulaire(),
         {{D::RectHauteur, "RectHauteur", "RectHauteurUniteLg", Module1::FpHauteur(), "H", 79},
          {D::RectLargeur, "RectLargeur", "RectLargeurUniteLg", Module1::FpLargeur(), "B", 113}}},
        {Module1::tuberectangle(),
         "Canvas4",
         Pictures::TubeRectangulaire(),
         {{D::TubeRectHauteur, "TubeRectHauteur", "TubeRectHauteurUniteLg", Module1::FpHauteur(), "H", 79},
          {D::TubeRectLargeur, "TubeRectLargeur", "TubeRectLargeurUniteLg", Module1::FpLargeur(), l4.c_str(), 113},
          {D::TubeRectEpaisseur, "TubeRectEpaisseur", "TubeRectEpaisseurUniteLg", Module1::FpEpaisseur(), "E", 145}}},
    };
    for (const Page& p : pages) {
        auto* page = new QWidget();
        auto* canevas = new QLabel(page);
        canevas->setObjectName(QString::fromLatin1(p.canevas));
        canevas->setGeometry(place(20, 45, 200, 200));
        canevas->setPixmap(p.croquis);
        QLineEdit* precedent = nullptr;
        for (const Ligne& l : p.lignes) {
            auto* legende = new QLabel(QString::fromStdString(l.legende), page);
            legende->setGeometry(place(230, l.y + 2, 80, 20));
            if (l.lettre) {
                auto* lettre = new QLabel(QString::fromUtf8(l.lettre), page);
                lettre->setGeometry(place(321, l.y + 2, 16, 20));
            }
            // A page with a single row puts its field at x 311; other pages put it at 340, to the
            // right of the letter at 321.
            const int x = p.lignes.size() == 1 ? 311 : 340;
            auto* champ = new QLineEdit(page);
            champ->setObjectName(QString::fromLatin1(l.nomChamp));
            champ->setGeometry(place(x, l.y, 129, 22));
            auto* unite = new QLabel(page);
            unite->setObjectName(QString::fromLatin1(l.nomUnite));
            // The unit label starts 141 pixels after the field, which is its 129-pixel width plus
            // 12.
            unite->setGeometry(place(x + 141, l.y + 2, 100, 20));
            champs_[l.champ] = champ;
            unites_[l.champ] = unite;
            const int k = l.champ;
            // The Champ index is captured by value, so each field reports its own dimension.
            connect(champ, &QLineEdit::textChanged, this, [this, k](const QString& t) { emit DimensionChangee(k, t); });
            // Tab order links the fields of one page in row order; fields on different pages are
            // not linked.
            if (precedent)
                setTabOrder(precedent, champ);
            precedent = champ;
        }
        addTab(page, QString::fromStdString(p.titre));
    }
    // Every change of page runs SelectionnePremiers again.
    connect(this, &QTabWidget::currentChanged, this, [this] { SelectionnePremiers(); });
}

void PanneauSections::SetUnite(const QString& unite)
{
    for (QLabel* u : unites_)
        u->setText(unite);
}

void PanneauSections::SelectionnePremiers()
{
    using D = DimensionsSection;
    for (D::Champ c : {D::RondDiametre, D::TubeDiametre, D::RectHauteur, D::TubeRectHauteur}) {
        // All four first fields have their text selected, but only the one on the current page
        // gets the focus.
        champs_[c]->setSelection(0, 255);
        champs_[c]->selectAll();
        if (D::Page(c) == currentIndex())
            champs_[c]->setFocus(Qt::TabFocusReason);
    }
}
