// Helpers shared by the truss and frame tests: a new problem with chosen
// tables, a solve, a save and reload, result tables as rows, and the
// program-wide settings the tests start from.
#pragma once

#include "tests/support/core/Ressort.h" // testsupport::fillTable, testsupport::Rows
#include "tests/support/core/OctetsDocument.h"

#include "common/Module1.h"
#include "data/BinaryReader.h"
#include "data/BinaryWriter.h"
#include "model/ElemFin.h"
#include "data/cArray.h"
#include "data/matrice.h"
#include "tests/support/core/RecordingPlatform.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace elemtest {

using testsupport::Rows;

inline platform::RecordingPlatform& recorder() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

// Units N and mm, 8 digits and 3 decimals: the settings of a fresh install.
inline void reglagesParDefaut()
{
    Module1::PrefUniteF = "N";
    Module1::PrefUniteLg = "mm";
    Module1::prefNbDigitEntier = 8;
    Module1::prefNbDigitDeci = 3;
    recorder().clear();
}

template <class P>
std::shared_ptr<P> nouveau()
{
    auto p = std::make_shared<P>();
    p->iElemFin();
    return p;
}

// Replaces the nodes, elements, point loads and supports (their width
// stays) and their counts.
inline void tablesUtilisateur(ElemFin& p, const Rows& noeuds, const Rows& elements, const Rows& charges,
                              const Rows& appuis)
{
    testsupport::fillTable(*p.cCORGu, noeuds);
    testsupport::fillTable(*p.cCONECu, elements);
    testsupport::fillTable(*p.cFEXTu, charges);
    testsupport::fillTable(*p.cREACu, appuis);
    p.NNTu = static_cast<std::int64_t>(noeuds.size());
    p.NELTu = static_cast<std::int64_t>(elements.size());
    p.NFEXTu = static_cast<std::int64_t>(charges.size());
    p.NREACu = static_cast<std::int64_t>(appuis.size());
}

// Solves; true when the results are valid.
inline bool resoudre(ElemFin& p, bool poidsPropre = false)
{
    p.Pesanteur = poidsPropre ? 1 : 0;
    p.CalculSysteme();
    return p.bCalcul;
}

inline std::string enregistrer(ElemFin& p) { return testsupport::octetsDocument(p); }

// A new problem of class P that reads the bytes; the reader starts at
// position debut (GetFrom goes back to the start itself).
template <class P>
std::shared_ptr<P> relire(const std::string& octets, std::int64_t debut = 0)
{
    auto p = nouveau<P>();
    std::istringstream is(octets, std::ios::binary);
    BinaryReader r(is);
    r.seek(debut);
    p->GetFrom(r);
    return p;
}

inline Rows lignes(const cArray& t) { return testsupport::rowsOf(t); }

// The three result tables, in this order, as rows.
inline std::vector<Rows> tablesResultats(ElemFin& p)
{
    std::vector<Rows> t;
    p.Deplacements();
    t.push_back(lignes(*p.cResult));
    p.Contraintes();
    t.push_back(lignes(*p.cResult));
    p.Reactions();
    t.push_back(lignes(*p.cResult));
    return t;
}

// |a - b| within rel times the larger magnitude (or abs, whichever is
// larger).
inline bool proche(double a, double b, double rel = 1e-9, double abs = 1e-12)
{
    return std::fabs(a - b) <= std::max(abs, rel * std::max(std::fabs(a), std::fabs(b)));
}

} // namespace elemtest
