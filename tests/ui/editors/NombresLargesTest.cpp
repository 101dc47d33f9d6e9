// A value too wide for its editor field, opened as a user does it (a double
// click on the elements table): the field shows it whole, in exponential
// form with as many digits as its room holds, and that text reads back as
// the value to the digits shown. Left untouched, the field still stands for
// the stored value: OK writes nothing.
#include "tests/ui/editors/EditeursTestSupport.h"

#include "model/ElemFin.h"
#include "ui/editors/FenetreEditeur.h"
#include "ui/services/TexteAjuste.h"

#include <QFontMetricsF>

#include <cmath>

using namespace edtest;

namespace {

// What a user reads in the field: the whole text within the field's room,
// in exponential form with as many digits as fit (one more would not), and
// that number is v to its last digit.
void montreEnEntier(QLineEdit& champ, double v)
{
    const QString t = champ.text();
    SCOPED_TRACE(t.toStdString());
    const QFontMetricsF m(champ.font());
    const double place = TexteAjuste::Place(champ);
    EXPECT_LE(m.horizontalAdvance(t), place);
    const qsizetype point = t.indexOf('.');
    const qsizetype e = t.indexOf('e');
    ASSERT_TRUE(point > 0 && e > point + 1);
    const int decimales = static_cast<int>(e - point - 1);
    EXPECT_GT(m.horizontalAdvance(QString::number(v, 'e', decimales + 1)), place);
    bool ok = false;
    const double lu = t.toDouble(&ok);
    ASSERT_TRUE(ok);
    const int exposant = t.mid(e + 1).toInt();
    EXPECT_LE(std::fabs(lu - v), 0.5 * std::pow(10.0, exposant - decimales) * (1 + 1e-12));
}

class NombresLargesTest : public EditeurTest {};

TEST_F(NombresLargesTest, AValueTooWideForItsFieldShowsWholeAndOkLeavesItStored)
{
    // Where each value is stored: a column of the first element, or the
    // problem's thickness (column 0).
    struct Cas {
        std::int64_t type;
        const char* champ;
        double valeur;
        std::int64_t colonne;
    };
    const Cas cas[] = {
        {22, "TFinertieW", 1.2345678901234567e17, 5}, // plane frame, FormatNum's form
        {23, "TFtrans", 1.2345678901234567e19, 4}, // space frame, the plain form
        {12, "TFsection", -9.876543210987654e16, 4}, // truss, FormatNum's form
        {31, "TFEpaisseur", 1.0 / 3.0, 0}, // plane stress, the plain form in 80 px
    };
    const auto stockee = [](const ElemFin& p, const Cas& c) {
        return c.colonne > 0 ? p.cCONECu->Get(1, c.colonne) : p.section;
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champ);
        QPointer<Fenetre1> d = nouveau(c.type);
        ASSERT_TRUE(d);
        ElemFin& p = *d->itsContents;
        QTest::mouseClick(ctl(*d).ButEditElts, Qt::LeftButton);
        if (c.colonne > 0)
            p.cCONECu->Put(1, c.colonne, c.valeur);
        else
            p.section = c.valeur;
        p.bModif = false;
        QPointer<FenetreEditeur> e = nouvelle<FenetreEditeur>([&] { doubleClique(*d, 1, 1); });
        ASSERT_TRUE(e);
        QLineEdit* champ = controle<QLineEdit>(e, c.champ);
        ASSERT_TRUE(champ);
        montreEnEntier(*champ, c.valeur);

        // OK without typing: the stored value as it was, the document not
        // modified.
        touche(Qt::Key_Return);
        purge();
        EXPECT_FALSE(e);
        EXPECT_EQ(stockee(p, c), c.valeur);
        EXPECT_FALSE(p.bModif);
        ferme(d);
    }
}

TEST_F(NombresLargesTest, ACalculatorsValuesTooWideForTheirFieldsShowWhole)
{
    // A 100 m square in mm: A = 1e10, I = 1e20 / 12 = 8.3e18, fibre 5e4.
    QPointer<Fenetre1> d = nouveau(23);
    ASSERT_TRUE(d);
    QTest::mouseClick(ctl(*d).ButEditElts, Qt::LeftButton);
    QPointer<FenetreEditeur> e = nouvelle<FenetreEditeur>([&] { doubleClique(*d, 1, 1); });
    ASSERT_TRUE(e);
    page(e, 2);
    tapeIci("100000");
    touche(Qt::Key_Tab);
    tapeIci("100000");
    for (const char* nom : {"TFinertieU", "TFinertieV", "TFinertieW"}) {
        SCOPED_TRACE(nom);
        montreEnEntier(*controle<QLineEdit>(e, nom), (nom[9] == 'U' ? 2e20 : 1e20) / 12);
    }
    EXPECT_EQ(texte(e, "TFsection"), "10000000000.000");
    EXPECT_EQ(texte(e, "TFfibreV"), "50000.000");
}

} // namespace
