#pragma once

#include "survey/real.h"

// Angles in decimal degrees; trigonometric functions take radians inside.
namespace survey {

Real rad(Real degrees);
Real deg(Real radians);
Real sinDeg(Real degrees);
Real cosDeg(Real degrees);
// 1 / tan(rad(a)): an angle of exactly 0 is a division by zero.
Real cot(Real degrees);
// Principal arctangent of a ratio, in degrees.
Real arctanDeg(Real ratio);
// Angle of the point (x, y) from the +x axis towards +y, in degrees, in (-180, 180].
Real atan2Deg(Real y, Real x);
// atan2(s, sqrt(1 - s^2)): a sine beyond 1 in magnitude is an invalid operation.
Real arcsinDeg(Real sine);
// One step of 360 down if above 360, then one step up if below 0.
Real wrapByOneTurn(Real direction);

}  // namespace survey
