// DefPlane: the plane strain problem (type code 32). A long body of one
// material whose cross-section is meshed in three-node triangles with two
// translations (x, y) per node, the strain along the third axis held at 0;
// "section" is the length of body that the section stands for (thickness).
// Everything but the elasticity matrix is the plane triangle's
// (elements/PlanTriangle.h). The out-of-plane stress nu (sigma x + sigma y)
// is neither computed nor shown.
#pragma once

#include "elements/PlanTriangle.h"

class DefPlane : public PlanTriangle {
public:
    // Plane strain: E / ((1 + nu)(1 - 2 nu)) *
    //   [[1 - nu, nu, 0], [nu, 1 - nu, 0], [0, 0, (1 - 2 nu) / 2]].
    void ConstD() override;

protected:
    std::int64_t CodeType() const override { return 32; }
    std::string TitreType() const override;
    // The matrix exists for -1 < nu < 0.5.
    double PoissonMax() const override { return 0.5; }
};
