// Numbers fitted to the room of a field in the pixels of its font: a text
// that the room says fits is shown whole (the field does not scroll it to
// show its end), and the room is not smaller than what the field shows.
#include "ui/services/TexteAjuste.h"

#include "tests/support/core/RecordingPlatform.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the field shows of text with its cursor at the start, then at the
// end: the same picture when the field need not scroll.
bool montreEntier(QLineEdit& champ, const QString& text)
{
    champ.setText(text);
    champ.setCursorPosition(0);
    const QImage debut = champ.grab().toImage();
    champ.setCursorPosition(static_cast<int>(text.size()));
    const QImage fin = champ.grab().toImage();
    return debut == fin;
}

TEST(TexteAjuste, TheRoomOfAFieldIsWhatItShowsWithoutScrolling)
{
    for (const int largeur : {60, 74, 95, 120}) {
        for (const bool lectureSeule : {true, false}) {
            QLineEdit champ;
            champ.setFixedWidth(largeur);
            champ.setReadOnly(lectureSeule);
            champ.show();
            const double place = TexteAjuste::Place(champ);
            const QFontMetricsF m(champ.font());
            ASSERT_GT(place, largeur / 2.0);
            int vus = 0, trop = 0;
            QString t;
            for (int n = 1; n <= 30; ++n) {
                t += QChar('0' + n % 10);
                const double a = m.horizontalAdvance(t);
                SCOPED_TRACE(::testing::Message() << largeur << " px: '" << t.toStdString() << "' " << a);
                if (a <= place) {
                    EXPECT_TRUE(montreEntier(champ, t));
                    ++vus;
                } else if (a > place + 2) {
                    EXPECT_FALSE(montreEntier(champ, t)) << "the room is far too small";
                    ++trop;
                }
            }
            EXPECT_GT(vus, 3);
            EXPECT_GT(trop, 3);
        }
    }
}

TEST(TexteAjuste, AFieldShowsTheLeadingDigitsOfANumberTooWideForIt)
{
    platform::ScopedRecordingPlatform rec;
    Module1::prefNbDigitEntier = 8;
    Module1::prefNbDigitDeci = 3;
    QLineEdit champ;
    champ.setFixedWidth(74);
    champ.setReadOnly(true);
    champ.show();
    TexteAjuste::Remplir(champ, 123468516.111);
    const QString t = champ.text();
    EXPECT_TRUE(t.startsWith("1.23") && t.contains("e+08")) << t.toStdString();
    EXPECT_LE(QFontMetricsF(champ.font()).horizontalAdvance(t), TexteAjuste::Place(champ));
    EXPECT_TRUE(montreEntier(champ, t));
    TexteAjuste::Remplir(champ, -2.5);
    EXPECT_EQ(champ.text(), "-2.500");
    Module1::ResetSettings();
}

} // namespace
