#include "survey/acceptance_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "survey/angles.h"
#include "survey/extended_math.h"
#include "numeric/fault_flags_kept.h"
#include "survey/number_reading.h"
#include "survey/number_printing.h"

namespace survey {
namespace {

PlanePoint minus(PlanePoint a, PlanePoint b) { return {a.x - b.x, a.y - b.y}; }
Real length(PlanePoint v) { return hypotL(v.x, v.y); }
Real cross(PlanePoint a, PlanePoint b) { return a.x * b.y - a.y * b.x; }

std::string verdict(bool ok) { return ok ? "допустимо" : "недопустимо"; }

// A figure's number as its line prints it, without its unit.
std::string numberText(CheckUnit unit, Real value, std::string_view separator, AngleFormat angles) {
    switch (unit) {
        case CheckUnit::arcSeconds: return fixed(value, 15, 1, separator);
        case CheckUnit::metres: return fixed(value, 15, 3, separator);
        case CheckUnit::ratio: return general(value, separator);
        case CheckUnit::degrees: return angles == AngleFormat::dms ? dmsText(value, separator) : fixed(value, 15, 2, separator);
        case CheckUnit::radiusShare:
        case CheckUnit::longestDistanceShare: return fixed(value, 15, 2, separator);
    }
    return {};
}

std::string unitText(CheckUnit unit, AngleFormat angles) {
    switch (unit) {
        case CheckUnit::arcSeconds: return "\"";
        case CheckUnit::metres: return " м";
        case CheckUnit::ratio: return {};
        case CheckUnit::degrees: return angles == AngleFormat::dms ? std::string() : std::string("°");
        case CheckUnit::radiusShare: return " R";
        case CheckUnit::longestDistanceShare: return " L";
    }
    return {};
}

// The number a reader of the line sees: the printed text read back.
Real asPrinted(CheckUnit unit, Real value, AngleFormat angles) {
    const std::string text = numberText(unit, value, ".", angles);
    const std::optional<Real> read = unit == CheckUnit::degrees ? parseAngle(text, ".", angles) : parseNumber(text, ".");
    return read.value_or(value);
}

// A relative misclosure prints as "1:" and the whole part of ΣS / fs, in fixed notation however large.
std::string ratioText(Real denominator, std::string_view separator) {
    return "1:" + fixed(std::floor(denominator), std::numeric_limits<int>::max(), 0, separator);
}

std::string valueText(const Check& check, Real value, std::string_view separator, AngleFormat angles) {
    if (check.unit == CheckUnit::ratio) return value == 0 ? std::string("0") : ratioText(check.denominator, separator);
    return numberText(check.unit, value, separator, angles) + unitText(check.unit, angles);
}

// The verdict on a figure as its line prints it: a value printed equal to its limit passes, whatever
// rounding noise lies below the printed digits. A relative misclosure prints as "1:" and a whole
// number, so its verdict is on that number.
bool passesAsPrinted(const Check& check, AngleFormat angles) {
    if (!check.value) return false;
    if (check.unit == CheckUnit::ratio)
        return *check.value == 0 || std::floor(check.denominator) >= std::round(1 / check.limit);
    const Real v = asPrinted(check.unit, *check.value, angles);
    const Real limit = asPrinted(check.unit, check.limit, angles);
    switch (check.bound) {
        case Bound::none: return true;
        case Bound::magnitudeAtMost: return std::fabs(v) <= limit;
        case Bound::atMost: return v <= limit;
        case Bound::atLeast: return v >= limit;
        case Bound::within: return v >= limit && v <= asPrinted(check.unit, check.upper, angles);
    }
    return false;
}

Check figure(std::string name, std::string caption, std::optional<Real> value, CheckUnit unit,
             Bound bound = Bound::none, Real limit = 0, Real upper = 0) {
    Check check{std::move(name), std::move(caption), value, bound, limit, upper, unit, true};
    if (check.value && !std::isfinite(*check.value)) check.value.reset();
    check.ok = passesAsPrinted(check, AngleFormat::degrees);
    return check;
}

// The two stations farthest apart.
std::pair<PlanePoint, PlanePoint> farthestStations(const std::array<PlanePoint, 3>& at) {
    PlanePoint from = at[0];
    PlanePoint to = at[1];
    for (const auto& [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
        if (length(minus(at[std::size_t(j)], at[std::size_t(i)])) > length(minus(to, from))) {
            from = at[std::size_t(i)];
            to = at[std::size_t(j)];
        }
    }
    return {from, to};
}

// A point's distance from the line through the two stations farthest apart, as a share of their distance.
Check collinearStationsCheck(std::string name, std::string stations, PlanePoint point,
                             const std::array<PlanePoint, 3>& at) {
    const auto [from, to] = farthestStations(at);
    const Real longest = length(minus(to, from));
    const Real share = longest > 0 ? std::fabs(cross(minus(to, from), minus(point, from))) / longest / longest : 0;
    return figure(std::move(name), "Удаление от прямой пунктов " + stations, share,
                  CheckUnit::longestDistanceShare, Bound::atLeast, limits::smallestDangerCircleShare);
}

std::string limitText(const Check& check, std::string_view separator, AngleFormat angles) {
    switch (check.bound) {
        case Bound::none: return {};
        case Bound::magnitudeAtMost: return "±" + valueText(check, check.limit, separator, angles);
        case Bound::atMost:
            if (check.unit == CheckUnit::ratio) return "1:" + general(std::round(1 / check.limit), separator);
            return valueText(check, check.limit, separator, angles);
        case Bound::atLeast: return "не менее " + valueText(check, check.limit, separator, angles);
        case Bound::within:
            return "от " + general(check.limit, separator) + "° до " + general(check.upper, separator) + "°";
    }
    return {};
}

}  // namespace

Real angularMisclosureLimit(int angleCount, int relativeError) {
    const Real perRootAngle = relativeError == limits::polygonometryRelativeError
                                  ? limits::polygonometryAngularPerRootAngle
                                  : limits::theodoliteAngularPerRootAngle;
    return perRootAngle * std::sqrt(static_cast<Real>(angleCount));
}

std::vector<Check> traverseChecks(Real angularMisclosureDegrees, int angleCount, Real misclosureX,
                                  Real misclosureY, Real perimeter, int relativeError) {
    const numeric::FaultFlagsKept kept;
    const Real linear = hypotL(misclosureX, misclosureY);
    // A linear misclosure that prints as 0,000 is a closed traverse: its relative misclosure is 0.
    const bool closes = asPrinted(CheckUnit::metres, linear, AngleFormat::degrees) == 0;
    std::optional<Real> relativeShare;
    if (closes) relativeShare = 0;
    else if (perimeter > 0) relativeShare = linear / perimeter;

    std::vector<Check> checks;
    checks.push_back(figure("angular_misclosure", "Угловая невязка", angularMisclosureDegrees * 3600,
                            CheckUnit::arcSeconds, Bound::magnitudeAtMost,
                            angularMisclosureLimit(angleCount, relativeError)));
    checks.push_back(figure("misclosure_x", "Невязка по X fx", misclosureX, CheckUnit::metres));
    checks.push_back(figure("misclosure_y", "Невязка по Y fy", misclosureY, CheckUnit::metres));
    checks.push_back(figure("linear_misclosure", "Линейная невязка fs", linear, CheckUnit::metres));
    checks.push_back(figure("perimeter", "Длина хода", perimeter, CheckUnit::metres));
    Check relative = figure("relative_misclosure", "Относительная невязка", relativeShare, CheckUnit::ratio,
                            Bound::atMost, 1.0L / relativeError);
    if (relative.value && *relative.value != 0) relative.denominator = perimeter / linear;
    relative.ok = passesAsPrinted(relative, AngleFormat::degrees);
    checks.push_back(std::move(relative));
    return checks;
}

Check dangerCircleCheck(std::string name, std::string stations, PlanePoint point, PlanePoint first,
                        PlanePoint second, PlanePoint third) {
    const numeric::FaultFlagsKept kept;
    // Worked relative to the first station, so that the squares of large coordinates do not cancel.
    const PlanePoint b = minus(second, first);
    const PlanePoint c = minus(third, first);
    const PlanePoint p = minus(point, first);
    const Real twiceArea = 2 * cross(b, c);
    if (twiceArea != 0) {
        const Real bb = b.x * b.x + b.y * b.y;
        const Real cc = c.x * c.x + c.y * c.y;
        const PlanePoint centre{(c.y * bb - b.y * cc) / twiceArea, (b.x * cc - c.x * bb) / twiceArea};
        const Real radius = length(centre);
        // Measured against the smaller of the radius and the longest station distance: as the stations
        // come onto one line the radius grows without bound, and the figure goes over smoothly into the
        // distance from that line as a share of the longest station distance.
        const auto [from, to] = farthestStations({first, second, third});
        const Real longest = length(minus(to, from));
        const bool againstRadius = radius <= longest;
        const Real share = std::fabs(length(minus(p, centre)) - radius) / (againstRadius ? radius : longest);
        if (std::isfinite(radius) && radius > 0 && std::isfinite(share))
            return figure(std::move(name), "Удаление от опасного круга " + stations, share,
                          againstRadius ? CheckUnit::radiusShare : CheckUnit::longestDistanceShare, Bound::atLeast,
                          limits::smallestDangerCircleShare);
    }
    return collinearStationsCheck(std::move(name), std::move(stations), point, {first, second, third});
}

Check intersectionAngleCheck(std::string name, std::string caption, Real degrees) {
    return figure(std::move(name), std::move(caption), degrees, CheckUnit::degrees, Bound::within,
                  limits::smallestIntersectionAngle, limits::largestIntersectionAngle);
}

Real angleAt(PlanePoint point, PlanePoint first, PlanePoint second) {
    const numeric::FaultFlagsKept kept;
    const PlanePoint u = minus(first, point);
    const PlanePoint v = minus(second, point);
    return atan2Deg(std::fabs(cross(u, v)), u.x * v.x + u.y * v.y);
}

void judgeAsPrinted(std::vector<Check>& checks, AngleFormat angles) {
    const numeric::FaultFlagsKept kept;
    for (Check& check : checks) check.ok = passesAsPrinted(check, angles);
}

std::vector<std::string> checkLines(const std::vector<Check>& checks, std::string_view separator,
                                    AngleFormat angles) {
    const numeric::FaultFlagsKept kept;
    std::vector<std::string> lines{"Контроль невязок и геометрии"};
    for (const Check& check : checks) {
        std::string line = check.caption + "= ";
        line += check.value ? valueText(check, *check.value, separator, angles) : std::string("—");
        if (check.bound != Bound::none) line += "  допуск " + limitText(check, separator, angles) + "  " + verdict(check.ok);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace survey
