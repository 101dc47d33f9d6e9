// Texts the program shows beyond the original catalogue entries of
// common/Texts.h: the messages of checks and refusals that the program added
// (mesher input checks, damaged data files, files that cannot be opened...).
//
// They work exactly as the other catalogue entries: each has a key in the
// group "TextesAjoutes" and a built-in English text, Catalogue::text() looks
// them up (a loaded translation first, English otherwise), and their French
// texts sit in the same translation resource (resources/i18n/fr.txt). They
// are kept apart from Catalogue::keys(), which lists the original entries
// only; Catalogue::addedKeys() lists these.
//
// Adding a text: one row in the table of TextesAjoutes.cpp, one accessor
// declared here and defined there, and one line in resources/i18n/fr.txt.
// A text that needs a value inside it (a file name, a type name) holds "%1"
// where the value goes; the caller fills it in with remplir() after the
// lookup, so a translation can place the value where its grammar wants it.
// Texts followed by ": " and a number (Module1::MessageErreur1) end without
// a colon, as the original messages do.
#pragma once

#include "common/Texts.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace TextesAjoutes {

// The built-in table, keys "TextesAjoutes.<name>".
extern const Texts::Entry builtin[];
extern const std::size_t builtinCount;

// The text with every "%1" replaced by value.
std::string remplir(std::string_view texte, std::string_view valeur);

// ---- mesher: input checks (mesh/) ------------------------------------------
// The outer perimeter was entered clockwise.
std::string erreurMaillageSens(std::string_view language = {});
// A perimeter coordinate is not a usable number; shown with the row number.
std::string erreurMaillageCoord(std::string_view language = {});
// The mesh step is not a positive number.
std::string erreurMaillagePas(std::string_view language = {});
// The step is too small for the magnitude of the coordinates.
std::string erreurMaillagePasPetit(std::string_view language = {});
// Too many nodes; shown with the estimated count.
std::string erreurMaillageTaille(std::string_view language = {});

// ---- document data file (model/) -------------------------------------------
// Every data file that cannot be read.
std::string erreurFichierEndommage(std::string_view language = {});
// A computed document whose triangulated system is too large for the file:
// it is saved without its results.
std::string erreurResultatsNonEnregistres(std::string_view language = {});

// ---- application shell (app/) ----------------------------------------------
// A file cannot be opened for reading; "%1" is the file's name.
std::string erreurFichierNonOuvert(std::string_view language = {});
// A problem type this version cannot make or open; "%1" is its menu caption.
std::string erreurTypeNonDisponible(std::string_view language = {});

// ---- document window (ui/document/) -----------------------------------------
// The printer or the PDF file cannot be started.
std::string erreurImpression(std::string_view language = {});

} // namespace TextesAjoutes
