// The preferences file "Quarnel prefs": twelve text lines that carry the
// program-wide settings of Module1 from one run to the next.
//
//   1-4   document window left, top, height, width   defaults 20 50 418 418
//   5-8   view window left, top, height, width       defaults 80 50 380 459
//   9     force unit name                            default "N"
//   10    length unit name                           default "mm"
//   11    digits before the decimal mark             default 8
//   12    decimals                                   default 3
//
// Numbers are plain decimal integers, UTF-8 text, "\n" line ends (CRLF and
// CR are read too). The file is read once at start and written once at quit.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class PrefsFile {
public:
    // Name of the file in the user's configuration folder.
    static QString FileName();
    // The configuration folder: Qt's AppConfigLocation for the program
    // (~/.config/Quarnel), or the folder a test set.
    static QString Folder();
    // Overrides the folder (tests); an empty text restores the standard one.
    static void SetFolder(const QString& folder);
    // Folder() + "/" + FileName().
    static QString Path();

    // The areas of the screens available to windows: the main screen's and
    // every screen's (the main one included).
    struct Screens {
        QRect main;
        QList<QRect> all;
    };
    static Screens CurrentScreens();

    // Reads the file at path into the twelve settings. No file: the
    // defaults. An existing file: line by line, then the corrections (a
    // placement of 0 takes its default, empty units take "N" and "mm", fewer
    // than 5 digits give 5, negative decimals give 3). A left or top edge
    // left of or above the main screen's available area counts as 0. Then
    // each window's placement is brought onto the screen it starts on (the
    // main screen when none): sizes at most the available size and at least
    // 100 pixels, the whole window inside the available area. A line that
    // is not a number reads as 0; a unit line that is not plain text (not
    // UTF-8, control characters, over 32 bytes) reads as empty. Reports
    // nothing.
    static void Read(const QString& path, const Screens& screens);
    // Writes the twelve settings, replacing the file at once (never a
    // half-written file). Creates the folder when needed. False when it
    // could not be written; nothing is reported.
    static bool Write(const QString& path);

    // Smallest width and height a window is given when read.
    static constexpr int kMinimumSize = 100;
};
