// The bytes of the data file that a problem's own writer gives: what Save
// writes, kept in memory.
#pragma once

#include "data/BinaryWriter.h"
#include "model/ElemFin.h"

#include <sstream>
#include <string>

namespace testsupport {

inline std::string octetsDocument(ElemFin& p)
{
    std::ostringstream os(std::ios::out | std::ios::binary);
    BinaryWriter w(os);
    p.PutTo(w);
    w.flush();
    return os.str();
}

} // namespace testsupport
