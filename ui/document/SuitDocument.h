// A window opened on a document that shows values it read from the problem
// when it filled its controls (a detail window's end values, an editor's
// unit labels). The document window tells it whenever they may have changed
// (a Compute, a loss of results, a change of units) through
// FenetresAnnexes::Repeindre, and it reads them again at once.
#pragma once

class SuitDocument {
public:
    virtual ~SuitDocument() = default;
    // Reads again what the window shows of the problem.
    virtual void DocumentChange() = 0;
};
