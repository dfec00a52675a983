#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "survey/dms_angles.h"
#include "survey/real.h"

// The acceptance checks a surveyor reads after a fix or a traverse: the misclosures of a traverse against
// the tolerances of its class, and the geometry of every fix (the danger circle of a resection, the
// intersection angle at the determined point).
namespace survey {

struct PlanePoint {
    Real x = 0;
    Real y = 0;
};

// What a figure is held against.
enum class Bound {
    none,             // shown for information
    magnitudeAtMost,  // |value| <= limit
    atMost,           // value <= limit
    atLeast,          // value >= limit
    within,           // limit <= value <= upper
};

enum class CheckUnit { arcSeconds, metres, ratio, degrees, radiusShare, longestDistanceShare };

// One figure of the checks block. `value` is absent only where the figure has no finite value (a
// misclosure over a zero perimeter); such a figure fails its check.
struct Check {
    std::string name;     // the figure's key in the CLI's JSON
    std::string caption;  // its words in the report
    std::optional<Real> value;
    Bound bound = Bound::none;
    Real limit = 0;
    Real upper = 0;
    CheckUnit unit = CheckUnit::metres;
    bool ok = true;
    // A relative misclosure fs / ΣS is shown as "1:" and ΣS / fs rounded down, formed from the figures;
    // it is 0 when fs prints as 0,000.
    Real denominator = 0;
};

// The tolerances, in one place.
namespace limits {
// Angular misclosure of a traverse, seconds of arc per square root of the number of angles: 20″√n in
// second-order polygonometry (relative error 1:5000), 1′√n in theodolite traverses (1:3000, 1:1000), after
// the instruction on topographic surveys.
inline constexpr Real polygonometryAngularPerRootAngle = 20;
inline constexpr Real theodoliteAngularPerRootAngle = 60;
inline constexpr int polygonometryRelativeError = 5000;
// Intersection angle at the determined point: the usual rule for forward, linear and linear-angular
// intersections, from 30° to 150°.
inline constexpr Real smallestIntersectionAngle = 30;
inline constexpr Real largestIntersectionAngle = 150;
// A resection point must keep at least a fifth of the radius away from the circle through its stations
// (the danger circle); on that circle the fix is indeterminate.
inline constexpr Real smallestDangerCircleShare = 0.2L;
}  // namespace limits

// The tolerance of the angular misclosure, seconds of arc, over `angleCount` measured angles of a traverse
// of relative error 1:`relativeError`.
Real angularMisclosureLimit(int angleCount, int relativeError);

// The figures of an adjusted traverse: the angular misclosure (degrees) over `angleCount` measured angles,
// the coordinate misclosures, the perimeter, against the relative error 1:`relativeError` of its class.
std::vector<Check> traverseChecks(Real angularMisclosureDegrees, int angleCount, Real misclosureX,
                                  Real misclosureY, Real perimeter, int relativeError);

// The distance of a resection point from the circle through three stations, as a share of its radius or,
// when the radius is the larger, of the longest station distance; for stations on one line, its distance
// from that line as a share of the longest station distance.
Check dangerCircleCheck(std::string name, std::string caption, PlanePoint point, PlanePoint first,
                        PlanePoint second, PlanePoint third);

// An intersection angle at the determined point, in degrees, against 30° to 150°.
Check intersectionAngleCheck(std::string name, std::string caption, Real degrees);

// The angle at `point` between the directions to `first` and `second`, degrees in [0, 180].
Real angleAt(PlanePoint point, PlanePoint first, PlanePoint second);

// Gives every check the verdict on its figure as the report prints it in that angle format (the checks
// are made with the verdicts of decimal degrees).
void judgeAsPrinted(std::vector<Check>& checks, AngleFormat angles);

// The block of report lines: a heading, then one line a figure.
std::vector<std::string> checkLines(const std::vector<Check>& checks, std::string_view separator,
                                    AngleFormat angles);

}  // namespace survey
