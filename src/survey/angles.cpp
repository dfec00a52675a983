#include "survey/angles.h"

#include <cmath>

#include "survey/extended_math.h"

namespace survey {

Real rad(Real degrees) { return degrees * (pi / 180.0L); }
Real deg(Real radians) { return radians * (180.0L / pi); }
Real sinDeg(Real degrees) { return sinL(rad(degrees)); }
Real cosDeg(Real degrees) { return cosL(rad(degrees)); }
Real cot(Real degrees) { return 1.0L / tanL(rad(degrees)); }
Real arctanDeg(Real ratio) { return deg(std::atan(ratio)); }
// A zero argument is taken without its sign: a negative zero (from a typed "-0" or a product) would
// otherwise give -180 for a point on the negative x axis and 180 for the origin.
Real atan2Deg(Real y, Real x) {
    if (y == 0) y = 0.0L;
    if (x == 0) x = 0.0L;
    return deg(std::atan2(y, x));
}
Real arcsinDeg(Real sine) { return atan2Deg(sine, std::sqrt(1.0L - sine * sine)); }

Real wrapByOneTurn(Real direction) {
    if (direction > 360.0L) direction -= 360.0L;
    if (direction < 0.0L) direction += 360.0L;
    return direction;
}

}  // namespace survey
