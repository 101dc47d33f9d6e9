// ImpressionDocument: the printout of a document window. One page header
// (the window's title centred, the date left, "Page n" right), the
// presentation (the problem's title in a box, the counts as the window shows
// them), the data tables and, when the results are valid, the result tables.
// A table wider than the page is printed in bands of whole columns, each
// band with its own headings; a table longer than the page goes on over
// as many pages as it needs, its headings repeated on each.
//
// Page and line numbers are passed by reference from routine to routine:
// only the pages within the context's range are drawn, the others are
// counted.
#pragma once

#include <cstdint>

class ContexteImpression;
class Fenetre1;
class cArray;

class ImpressionDocument {
public:
    explicit ImpressionDocument(Fenetre1& window) : window_(window) {}

    // The whole printout on g. The result tables are bound to the window's
    // grid in turn while they are printed, as their buttons would.
    void Imprime(ContexteImpression& g);

    // The five printing routines.
    void PrintEntetePage(ContexteImpression& g, std::int64_t& page, std::int64_t& ligne);
    std::int64_t PrintEnteteTableau(ContexteImpression& g, const cArray& table, std::int64_t& page, std::int64_t& ligne,
                                    std::int64_t& premiere);
    void PrintPresentation(ContexteImpression& g, std::int64_t& page, std::int64_t& ligne);
    void PrintContenuTableau(ContexteImpression& g, const cArray& table, std::int64_t& page, std::int64_t& ligne,
                             std::int64_t& premiere);
    void PrintArray(ContexteImpression& g, const cArray& table, std::int64_t& page, std::int64_t& ligne);

private:
    void SautDePage(ContexteImpression& g, std::int64_t& page, std::int64_t& ligne);

    Fenetre1& window_;
};
