#include "mesh/maillage.h"

#include "mesh/ArbrePerimetre.h"
#include "mesh/GrilleSpatiale.h"
#include "model/cArray.h"

maillage::maillage()
    : Perimetre(std::make_shared<cArray>()),
      Points(std::make_shared<cArray>()),
      Elements(std::make_shared<cArray>()),
      PointsPerimetre(std::make_shared<cArray>())
{
    Perimetre->iArray(1, 2);
    Points->iArray(1, 2);
    Elements->iArray(1, 2);
    PointsPerimetre->iArray(1, 2);
}

maillage::~maillage() = default;

std::int64_t maillage::doMaillage()
{
    // The pipeline is being built; until then every run is refused.
    DureeTicks = 0;
    return kDonneesInvalides;
}
