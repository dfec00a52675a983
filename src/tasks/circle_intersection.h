#pragma once

#include "survey/real.h"

// The intersection of two circles about the ends of a base, as the linear and the linear-angular
// intersections fix a point by two distances.
namespace tasks {

struct PlanePoint {
    Real x;
    Real y;
};

// The base between the origin and the other station, in kilometres, and the reciprocal of its square.
struct CircleBase {
    PlanePoint origin;
    PlanePoint other;
    Real kilometres;
    Real k;
};

CircleBase baseBetween(PlanePoint origin, PlanePoint other);

// The intersection of the circle of radius toOrigin (metres) about the origin with the circle of radius
// toOther about the other station that lies on the right of the direction from the other station to the
// origin. The height over the base is taken from the absolute value of its square, so circles that do not
// meet still give a point.
PlanePoint intersectCircles(const CircleBase& base, Real toOrigin, Real toOther);

}  // namespace tasks
