#include "tasks/circle_intersection.h"

#include <cmath>

namespace tasks {

CircleBase baseBetween(PlanePoint origin, PlanePoint other) {
    const Real dx = origin.x - other.x;
    const Real dy = origin.y - other.y;
    const Real kilometres = std::sqrt(dx * dx + dy * dy) / 1000;
    return {origin, other, kilometres, 1 / (kilometres * kilometres)};
}

PlanePoint intersectCircles(const CircleBase& base, Real toOrigin, Real toOther) {
    const Real originKm = toOrigin / 1000;
    const Real otherKm = toOther / 1000;
    // Foot of the perpendicular from P and height of P, as fractions of the base from the origin.
    const Real mu = (originKm * originKm - otherKm * otherKm) * base.k / 2 + 0.5L;
    const Real nu = std::sqrt(std::fabs(originKm * originKm * base.k - mu * mu));
    const Real dx = base.origin.x - base.other.x;
    const Real dy = base.origin.y - base.other.y;
    return {base.origin.x - mu * dx - nu * dy, base.origin.y - mu * dy + nu * dx};
}

}  // namespace tasks
