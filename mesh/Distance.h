// The one distance formula of the mesher. Every query, fast or plain, uses
// it, so two ways of finding "the nearest node" compare the same numbers.
#pragma once

#include <cmath>

namespace mesh {

inline double Distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

} // namespace mesh
