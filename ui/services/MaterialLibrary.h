// The material library that the section and material editors offer:
// Module1::materialCaract, filled once at start from "material.csv" when
// that file gives at least one material, else from the 16 built-in
// materials.
//
// Table layout (texts, indexed from 0): cell (0,0) holds the number n of
// materials; rows 1..n hold French name, English name, E (N/mm2), G (N/mm2),
// Poisson's ratio, density (kg/dm3). Every number is kept in one form
// whatever the user's locale: "." as decimal mark, no spaces, no group
// separators (e.g. "7.80", "216000", "0.29"). Read them with
// Module1::TextToNum, which takes "." in every locale.
//
// material.csv: one material a line, fields separated by ";" (no quoting),
// no header line; the list ends at the first line whose first field is
// empty (an empty line, a line starting with ";", the end of the file).
// Looked up in the program's folder, then in the configuration folder;
// never in the working directory. UTF-8 (a leading byte-order mark is
// skipped; a file that is not UTF-8 is read as Latin-1); LF, CRLF or CR.
// A number field that is not a finite number (letters, "inf", "nan",
// 1e400) is kept as "0", and so are a Poisson's ratio of 0.5 or more and a
// modulus E or G that is not positive.
// Only the first 4 MiB and the first 1000 materials are read.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class MaterialLibrary {
public:
    // Folders searched for material.csv, in order.
    static QStringList SearchFolders();
    // Overrides the folders (tests); an empty list restores the standard ones.
    static void SetSearchFolders(const QStringList& folders);
    // The first material.csv found in SearchFolders(), or "" when none.
    static QString FindFile();

    // Reads the file at path into Module1::materialCaract and returns the
    // number of materials read: 0 (table untouched) when the file does not
    // exist or cannot be opened, and 0 with a table of row 0 alone when its
    // first line has an empty first field.
    static std::int64_t Read(const QString& path);
    // Fills the table with the 16 built-in materials.
    static void LoadBuiltin();

    static constexpr std::int64_t kMostMaterials = 1000;
    static constexpr qint64 kMostBytes = 4 * 1024 * 1024;
};
