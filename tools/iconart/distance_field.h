// Euclidean distance from each inside cell of a mask to the nearest outside cell.
#pragma once

#include "mask.h"

#include <vector>

// Row-major distances in cells; 0 outside the shape. The grid's border
// counts as outside, so a shape touching it still gets a bevel there.
std::vector<double> distanceToOutside(const Mask& mask);
