// Helpers shared by the truss tests: a new problem of a truss class with
// chosen tables, a solve, and the program-wide settings the tests start from.
#pragma once

#include "tests/support/core/Ressort.h" // testsupport::fillTable, testsupport::Rows

#include "common/Module1.h"
#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"
#include "model/ElemFin.h"
#include "model/cArray.h"
#include "model/matrice.h"
#include "platform/RecordingPlatform.h"

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace bartest {

using testsupport::Rows;

inline platform::RecordingPlatform& recorder()
{
    return static_cast<platform::RecordingPlatform&>(platform::get());
}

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

// Replaces the user tables (their width stays) and the counts.
inline void donnees(ElemFin& p, const Rows& noeuds, const Rows& barres, const Rows& charges,
                    const Rows& appuis)
{
    testsupport::fillTable(*p.cCORGu, noeuds);
    testsupport::fillTable(*p.cCONECu, barres);
    testsupport::fillTable(*p.cFEXTu, charges);
    testsupport::fillTable(*p.cREACu, appuis);
    p.NNTu = static_cast<std::int64_t>(noeuds.size());
    p.NELTu = static_cast<std::int64_t>(barres.size());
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

inline std::string enregistrer(ElemFin& p)
{
    std::ostringstream os(std::ios::binary);
    BinaryWriter w(os);
    p.PutTo(w);
    w.flush();
    return os.str();
}

template <class P>
std::shared_ptr<P> relire(const std::string& octets)
{
    auto p = nouveau<P>();
    std::istringstream is(octets, std::ios::binary);
    BinaryReader r(is);
    p->GetFrom(r);
    return p;
}

inline Rows lignes(const cArray& t)
{
    return testsupport::rowsOf(t);
}

} // namespace bartest
