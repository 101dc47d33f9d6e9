// ContPlane: the plane stress problem (type code 31). A thin plane body of
// one thickness and one material, loaded in its plane, meshed in three-node
// triangles with two translations (x, y) per node. Everything but the
// elasticity matrix is the plane triangle's (elements/PlanTriangle.h).
#pragma once

#include "elements/PlanTriangle.h"

class ContPlane : public PlanTriangle {
public:
    // Plane stress: E / (1 - nu^2) * [[1, nu, 0], [nu, 1, 0], [0, 0, (1 - nu) / 2]].
    void ConstD() override;

protected:
    std::int64_t CodeType() const override { return 31; }
    std::string TitreType() const override;
    // The matrix exists for -1 < nu < 1.
    double PoissonMax() const override { return 1.0; }
};
