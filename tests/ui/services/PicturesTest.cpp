// The program's pictures, its document file type, and the files that declare
// the type to the desktop.
#include "tests/app/AppTestSupport.h"
#include "ui/services/Pictures.h"
#include "ui/services/QuarnelFileTypes.h"

#include <QFile>
#include <QImage>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <functional>

namespace {

// One row per picture: the name shown in the trace, the stem that LoadCount counts loads under,
// the size the picture must report in device-independent pixels, and the accessor wrapped so the
// loop can call each one the same way.
struct PictureCase {
    const char* accessor;
    const char* stem;
    QSize size;
    std::function<QPixmap()> get;
};

// The first test checks that there are twenty-three entries. For FlecheG and FlecheB the stem
// differs from the accessor name, so their load counts are looked up under the stem given here.
const PictureCase kPictures[] = {
    {"Loupe", "Loupe", {24, 24}, Pictures::Loupe},
    {"Loupe1", "Loupe1", {24, 24}, Pictures::Loupe1},
    {"RotationY1", "RotationY1", {24, 24}, Pictures::RotationY1},
    {"RotationY", "RotationY", {24, 24}, Pictures::RotationY},
    {"RotationX", "RotationX", {24, 24}, Pictures::RotationX},
    {"RotationX1", "RotationX1", {24, 24}, Pictures::RotationX1},
    {"FlecheH", "FlecheH", {24, 24}, Pictures::FlecheH},
    {"FlecheG", "FlechaG", {24, 24}, Pictures::FlecheG},
    {"FlecheD", "FlecheD", {24, 24}, Pictures::FlecheD},
    {"FlecheB", "FlechaB", {24, 24}, Pictures::FlecheB},
    {"NumNoeud", "NumNoeud", {24, 24}, Pictures::NumNoeud},
    {"NumElt", "NumElt", {24, 24}, Pictures::NumElt},
    {"React", "React", {24, 24}, Pictures::React},
    {"Force", "Force", {24, 24}, Pictures::Force},
    {"Contrainte", "Contrainte", {24, 24}, Pictures::Contrainte},
    {"Rond1", "Rond1", {200, 200}, Pictures::Rond1},
    {"Tube1", "Tube1", {200, 200}, Pictures::Tube1},
    {"Rectangulaire", "Rectangulaire", {200, 200}, Pictures::Rectangulaire},
    {"TubeRectangulaire", "TubeRectangulaire", {200, 200}, Pictures::TubeRectangulaire},
    {"PictElt2D", "PictElt2D", {670, 150}, Pictures::PictElt2D},
    {"PictElt3D", "PictElt3D", {740, 185}, Pictures::PictElt3D},
    {"repere3D", "repere3D", {150, 150}, Pictures::repere3D},
    {"Apropos", "Apropos", {479, 330}, Pictures::Apropos},
};

// Whether the picture has something drawn on it (not one flat colour).
bool hasDrawing(const QPixmap& p)
{
    // Samples every second column of every second row, starting at the top-left pixel, and stops
    // at the first one that differs from that corner. A 24 x 24 picture is sampled at 144 points,
    // so a picture that differs only on odd rows or odd columns counts as flat.
    const QImage img = p.toImage();
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (img.pixel(x, y) != first)
                return true;
    // Reached only when every sampled pixel has the corner's colour.
    return false;
}

TEST(Pictures, EachLoadsOnceAtItsControlsSizeAndIsShared)
{
    // The count makes the test fail when a picture is added or dropped without its row here.
    ASSERT_EQ(std::size(kPictures), 23u);
    // The sheet is wider than the widest picture (740), so each picture fits on some row. Traced
    // through the loop below, the last row ends at 921, inside the 1200 rows.
    QPixmap sheet(800, 1200);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int x = 0, y = 0, rowHeight = 0;
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.accessor);
        // The accessor is called twice: equal cache keys show that the second call gives the same
        // pixmap data, and a load count of 1 shows that the stem was read only once.
        const QPixmap first = c.get();
        ASSERT_FALSE(first.isNull());
        // deviceIndependentSize divides by the device pixel ratio, so a picture drawn at a higher
        // density must still report its control's size.
        EXPECT_EQ(first.deviceIndependentSize().toSize(), c.size);
        EXPECT_TRUE(hasDrawing(first));
        const QPixmap again = c.get();
        EXPECT_EQ(again.cacheKey(), first.cacheKey());
        EXPECT_EQ(Pictures::LoadCount(c.stem), 1);
        // A contact sheet for a look.
        if (x + c.size.width() > 800) {
            // The picture would pass the 800-pixel width, so a new row starts 8 pixels below the
            // tallest picture of the row just ended. For example, the fifteen 24-pixel icons and
            // Rond1 end at x 688, and Tube1 would reach 888, so it starts a row at y 32.
            x = 0;
            y += rowHeight + 8;
            rowHeight = 0;
        }
        painter.drawPixmap(x, y, first);
        x += c.size.width() + 8;
        // rowHeight holds the tallest picture of the current row, for the next wrap.
        rowHeight = std::max(rowHeight, c.size.height());
    }
    // Painting ends before the sheet is given to the label.
    painter.end();
    QLabel label;
    label.setPixmap(sheet);
    label.resize(sheet.size());
    apptest::shoot(&label, "pictures");
}

TEST(Pictures, AMissingPictureGivesNoneAndIsTriedAgain)
{
    // A name with no picture gives a null pixmap and the failure is not kept: each request loads
    // again, so two requests count two loads.
    EXPECT_TRUE(Pictures::Picture("NoSuchPicture", {24, 24}).isNull());
    EXPECT_TRUE(Pictures::Picture("NoSuchPicture", {24, 24}).isNull());
    EXPECT_EQ(Pictures::LoadCount("NoSuchPicture"), 2);
}

TEST(FileType, TheDocumentTypeIsDeclaredOnce)
{
    // Initializing twice must still leave a single declared type, as the list size of 1 below
    // shows.
    QuarnelFileTypes::_Initialize();
    QuarnelFileTypes::_Initialize();
    const FileType* doc = QuarnelFileTypes::DocQnl();
    ASSERT_NE(doc, nullptr);
    // DocQnl hands out the same object on each call.
    EXPECT_EQ(QuarnelFileTypes::DocQnl(), doc);
    ASSERT_EQ(QuarnelFileTypes::AllFileTypes().size(), 1u);
    EXPECT_EQ(QuarnelFileTypes::AllFileTypes()[0], doc);
    EXPECT_EQ(doc->Name, "Document");
    EXPECT_EQ(doc->Extensions, QStringList{".dat"});
    EXPECT_EQ(doc->MacType, "QRdv");
    EXPECT_EQ(doc->MacCreator, "QRmw");
    EXPECT_TRUE(doc->MimeType.isEmpty());
    EXPECT_FALSE(doc->Imported);
    // The filter joins the name with its extensions in the form that file dialogs take.
    EXPECT_EQ(doc->Filter(), "Document (*.dat)");
    // The two identifiers differ only in the letter case of the last part.
    EXPECT_NE(doc->Identifier, doc->ConformsTo);
    EXPECT_EQ(doc->Identifier.toLower(), doc->ConformsTo.toLower());
    EXPECT_EQ(doc->Identifier.section('.', 0, -2), doc->ConformsTo.section('.', 0, -2));
}

TEST(FileType, TheDesktopFilesDeclareTheSameTypeForDataFiles)
{
    // The shared-mime-info entry: one type for *.dat, recognised by the
    // eight type codes at the start of the file.
    QFile mime(QString(QUARNEL_SOURCE_DIR) + "/resources/quarnel-mime.xml");
    // The path is built from QUARNEL_SOURCE_DIR, so the resources in the source tree are checked,
    // not installed copies.
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&mime);
    QString type;
    QStringList globs, magic;
    while (!xml.atEnd()) {
        // Attributes are read at start tags only; text, end tags and other tokens are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // type keeps the last mime-type element seen; the desktop entry must name that value.
        if (xml.name() == u"mime-type")
            type = xml.attributes().value("type").toString();
        else if (xml.name() == u"glob")
            globs << xml.attributes().value("pattern").toString();
        else if (xml.name() == u"match") {
            // Each match must be a big-endian 32-bit value at offset 0. Values are collected in
            // document order, so the list comparison also checks their order.
            EXPECT_EQ(xml.attributes().value("type"), u"big32");
            EXPECT_EQ(xml.attributes().value("offset"), u"0");
            magic << xml.attributes().value("value").toString();
        }
    }
    // A malformed file makes the loop end with an error, so a broken file fails here instead of
    // passing with partial lists.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(globs, QStringList{"*.dat"});
    EXPECT_EQ(magic, QStringList({"12", "13", "22", "23", "31", "32", "41", "52"}));

    // The desktop entry starts the program with the files to open, names
    // that type and shows the program's icon (installed as quarnel.svg).
    QFile entry(QString(QUARNEL_SOURCE_DIR) + "/resources/quarnel.desktop");
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QString> keys;
    // Keys are split at the first '=' and keep any later '=' in the value. A repeated key replaces
    // the earlier one.
    const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], "[Desktop Entry]");
    for (const QString& line : lines)
        if (line.contains('='))
            keys.insert(line.section('=', 0, 0), line.section('=', 1));
    EXPECT_EQ(keys.value("Exec"), "quarnel %F");
    // The MimeType value must be exactly the XML's type followed by the closing semicolon.
    EXPECT_EQ(keys.value("MimeType"), type + ";");
    EXPECT_EQ(keys.value("Type"), "Application");
    EXPECT_EQ(keys.value("Icon"), "quarnel");
    EXPECT_TRUE(QFile::exists(QString(QUARNEL_SOURCE_DIR) + "/resources/pictures/quarnel.svg"));
}

} // namespace
