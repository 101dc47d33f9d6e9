// Hands the translations embedded in the program to the text catalogue.
#pragma once

#include <string>

class Translations {
public:
    // Loads the translation of language (e.g. "fr") from the program's
    // resources; returns the number of entries loaded (0 when there is none).
    static std::size_t load(const std::string& language);
};
