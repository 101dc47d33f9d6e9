/*
 * Maps the code of a problem type to a new object of the element class that solves it, returned as
 * a shared ElemFin. Every call builds a fresh object and shares nothing with earlier ones.
 */
#include "elements/ProblemFactory.h"

#include "elements/Barre2D.h"
#include "elements/Barre3D.h"
#include "elements/ContPlane.h"
#include "elements/DefPlane.h"
#include "elements/FlexPlaque.h"
#include "elements/Poutre2D.h"
#include "elements/Poutre3D.h"
#include "elements/SolideRevolution.h"

std::shared_ptr<ElemFin> ProblemFactory::Make(const ProblemTypes::Type& type)
{
    switch (type.code) {
    case ProblemTypes::kBarre2D: return std::make_shared<Barre2D>();
    case ProblemTypes::kBarre3D: return std::make_shared<Barre3D>();
    case ProblemTypes::kPoutre2D: return std::make_shared<Poutre2D>();
    case ProblemTypes::kPoutre3D: return std::make_shared<Poutre3D>();
    case ProblemTypes::kContPlane: return std::make_shared<ContPlane>();
    case ProblemTypes::kDefPlane: return std::make_shared<DefPlane>();
    case ProblemTypes::kFlexPlaque: return std::make_shared<FlexPlaque>();
    case ProblemTypes::kSolideRevolution: return std::make_shared<SolideRevolution>();
    }
    // Any code that none of the eight cases names falls through to here, so callers have to check
    // for nullptr.
    return nullptr;
}
