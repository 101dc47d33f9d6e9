// Makes the problem object of a problem type: the element class of the type,
// not yet set up (every field at its default).
#pragma once

#include "data/ProblemTypes.h"

#include <memory>

class ElemFin;

class ProblemFactory {
public:
    static std::shared_ptr<ElemFin> Make(const ProblemTypes::Type& type);
};
