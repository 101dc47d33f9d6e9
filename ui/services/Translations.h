// Hands the translations embedded in the program to the text catalogue, and
// Qt's own translations to Qt.
#pragma once

#include <cstddef>
#include <string>

class Translations {
public:
    // Loads the translation of language (e.g. "fr") from the program's
    // resources; returns the number of entries loaded (0 when there is none).
    static std::size_t load(const std::string& language);
    // Puts Qt's own translations of language (the qtbase catalogue of Qt's
    // translations folder) in force, so that the standard dialogs and buttons
    // (Open, Save As, Print, Cancel) speak it; "en", or a language Qt has no
    // catalogue for, leaves Qt's English texts. Returns whether a catalogue
    // was loaded.
    static bool loadQt(const std::string& language);
    // The texts of the start: the program's own in language, and Qt's in the
    // same language when the program has it (else both stay English).
    // Returns the number of the program's entries loaded.
    static std::size_t start(const std::string& language);
};
