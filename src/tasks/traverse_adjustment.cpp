#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "survey/angles.h"
#include "survey/arithmetic_faults.h"
#include "survey/check_report.h"
#include "survey/dms_angles.h"
#include "survey/extended_math.h"
#include "numeric/fault_flags_kept.h"
#include "survey/number_printing.h"
#include "survey/number_reading.h"
#include "survey/report_lines.h"
#include "tasks/least_squares_block.h"
#include "tasks/traverse_commands.h"
#include "tasks/traverse_form.h"
#include "tasks/traverse_layout.h"
#include "tasks/traverse_limits.h"

namespace tasks::traverse {
namespace {

// The misclosure brought within half a turn of zero, so that bearings that arrive a whole turn away from
// the end bearing (or the turns of a closed traverse) do not bend the angles.
Real withinHalfTurn(Real misclosure) {
    Real reduced = misclosure - 360 * std::floor((misclosure + 180) / 360);
    if (reduced >= 180) reduced -= 360;
    if (reduced < -180) reduced += 360;
    return reduced;
}

int relativeErrorDenominator(RelativeError error) {
    switch (error) {
    case RelativeError::oneIn5000: return 5000;
    case RelativeError::oneIn3000: return 3000;
    case RelativeError::oneIn1000: return 1000;
    }
    return 5000;
}

// Computed values are kept as the texts a user reads and are read back from them, so that every later
// step works with the digits the report shows. A pending arithmetic fault stops the command before a
// value is written.
class Texts {
public:
    Texts(const std::string& separator, survey::AngleFormat angles, survey::Messages messages)
        : separator_(separator), angles_(angles), messages_(messages) {}

    Real value(const std::string& text) const { return survey::readNumber(text, separator_, messages_); }
    std::string general(Real value) const {
        survey::raisePendingArithmeticFault();
        return survey::general(value, separator_);
    }
    // A computed angle or bearing as printed: in general notation, or in degrees, minutes and seconds.
    std::string angle(Real value) const {
        if (angles_ == survey::AngleFormat::degrees) return general(value);
        survey::raisePendingArithmeticFault();
        return survey::dmsText(value, separator_);
    }
    // The value later steps use of a computed angle: read back from its general notation, the digits the
    // report shows; a tenth of a second of the printed DMS would be too coarse, so there the value is
    // kept as computed.
    Real angleValue(const std::string& printed, Real computed) const {
        return angles_ == survey::AngleFormat::degrees ? value(printed) : computed;
    }
    std::string fixedX(Real value) const {
        survey::raisePendingArithmeticFault();
        return survey::fixedX(value, separator_);
    }
    std::string fixedY(Real value) const {
        survey::raisePendingArithmeticFault();
        return survey::fixedY(value, separator_);
    }

private:
    const std::string& separator_;
    survey::AngleFormat angles_;
    survey::Messages messages_;
};

std::vector<std::string> reportLines(const survey::TaskPicture& picture, const std::vector<std::string>& names,
                                     const Directions& directions, const Adjustment& computed, const Texts& texts) {
    const auto text = [&picture](std::string_view control) -> const std::string& { return picture.text(control); };
    const std::size_t sides = computed.legs.size();
    std::vector<std::string> lines;
    lines.push_back("Вычисление полигонометрического хода");
    lines.push_back("Направление с пункта=" + text(fields::startDirectionName) + " X=" + text(fields::startDirectionX) +
                    "   Y=" + text(fields::startDirectionY) + "  Дир угол=" + texts.angle(directions.start));
    lines.push_back("Начальный пункт=" + text(fields::initialName) + "   напрвление=" + text(fields::initialAngle) +
                    "  X=" + text(fields::initialX) + "  Y=" + text(fields::initialY));
    lines.push_back("Уравненный угол=" + computed.angles[0]);
    for (std::size_t i = 0; i < sides; ++i) {
        lines.push_back("Пункт  " + names[i] + "  Ур. угол=" + computed.angles[i + 1] +
                        "Дир угол=" + computed.bearings[i] + "  Расстояние=" + computed.legs[i] +
                        " Ур.прир\u0425=" + computed.incrementsX[i] + "  Ур.прирY=" + computed.incrementsY[i] +
                        "  X=" + computed.pointsX[i] + "  Y=" + computed.pointsY[i]);
    }
    lines.push_back("Конечный пункт  " + text(fields::endName) + " X=" + text(fields::endX) +
                    " Y=" + text(fields::endY));
    lines.push_back("Уравненный угол=" + computed.angles[sides]);
    lines.push_back("На пункт  " + text(fields::endDirectionName) + " X=" + text(fields::endDirectionX) +
                    " Y=" + text(fields::endDirectionY) + "  Дир угол=" + texts.angle(directions.end));
    return lines;
}

// The figures of the adjustment as its steps used them: the angles and bearings as read back from their
// texts (or as computed, in degrees, minutes and seconds), the increments as rounded in their texts, the
// coordinates as summed; then the misclosures, whose ratios leave no fault behind for the report.
void recordResult(survey::Result& result, const Texts& texts, const Adjustment& computed,
                  const std::vector<Real>& adjustedAngles, const std::vector<Real>& bearings,
                  const std::vector<survey::PlanePoint>& points, int relativeError) {
    const numeric::FaultFlagsKept kept;
    result.reserve(16 + adjustedAngles.size() + bearings.size() + 4 * (computed.incrementsX.size() + points.size()));
    result.openArray("adjusted_angles");
    for (const Real angle : adjustedAngles) result.number({}, angle);
    result.close();
    result.openArray("bearings");
    for (const Real bearing : bearings) result.number({}, bearing);
    result.close();
    result.openArray("increments");
    for (std::size_t i = 0; i < computed.incrementsX.size(); ++i) {
        result.openObject();
        result.number("dx", texts.value(computed.incrementsX[i]));
        result.number("dy", texts.value(computed.incrementsY[i]));
        result.close();
    }
    result.close();
    result.openArray("points");
    for (const survey::PlanePoint& point : points) result.point({}, point.x, point.y);
    result.close();

    const int angleCount = static_cast<int>(adjustedAngles.size());
    result.number("angular_misclosure_sec", computed.angularMisclosure * 3600);
    result.number("angular_misclosure_limit_sec", survey::angularMisclosureLimit(angleCount, relativeError));
    result.number("misclosure_x", computed.misclosureX);
    result.number("misclosure_y", computed.misclosureY);
    const Real linear = survey::hypotL(computed.misclosureX, computed.misclosureY);
    result.number("linear_misclosure", linear);
    result.number("perimeter", computed.perimeter);
    // fs / ΣS; no figure over a perimeter that is not positive.
    Real relative = std::numeric_limits<Real>::quiet_NaN();
    if (linear == 0) relative = 0;
    else if (computed.perimeter > 0) relative = linear / computed.perimeter;
    result.number("relative_misclosure", relative);
}

// The traverse as a network: the N + 1 angles, each turned clockwise from the back point to the forward
// point as the bearings are carried, and the N legs, with the intermediate points unknown and started at
// their simple coordinates. A closed traverse returns to its initial point, and its last angle turns to
// the direction of the start line carried on through the initial point: it is taken as the angle to the
// start-direction point, half a turn less.
survey::NetworkPlan traversePlan(const survey::TaskPicture& picture, const std::vector<std::string>& names,
                                 const std::vector<Real>& measuredAngles, const std::vector<Real>& legs,
                                 const std::vector<survey::PlanePoint>& points, const Adjustment& computed) {
    const auto known = [&picture](survey::Field x, survey::Field y) {
        return adjustment::PlanePoint{double(picture.number(x)), double(picture.number(y))};
    };
    const bool closed = picture.isChecked(closedShape);
    const survey::TraverseAccuracy& accuracy = picture.options.traverseAccuracy;
    survey::NetworkPlan plan;
    adjustment::Network& network = plan.network;
    const auto startDirection = network.addFixedPoint(picture.text(fields::startDirectionName),
                                                      known(fields::startDirectionX, fields::startDirectionY));
    const auto initial = network.addFixedPoint(picture.text(fields::initialName), known(fields::initialX, fields::initialY));
    std::vector<adjustment::PointId> stations{startDirection, initial};
    for (std::size_t i = 0; i < points.size(); ++i)
        stations.push_back(network.addUnknownPoint(names[i + 1], {double(points[i].x), double(points[i].y)}));
    if (closed) {
        stations.push_back(initial);
        stations.push_back(startDirection);
    } else {
        stations.push_back(network.addFixedPoint(picture.text(fields::endName), known(fields::endX, fields::endY)));
        stations.push_back(network.addFixedPoint(picture.text(fields::endDirectionName),
                                                 known(fields::endDirectionX, fields::endDirectionY)));
    }
    const auto nameOf = [&network](adjustment::PointId point) { return network.points()[point].name; };
    for (std::size_t k = 0; k < measuredAngles.size(); ++k) {
        const bool closing = closed && k + 1 == measuredAngles.size();
        double degrees = double(measuredAngles[k]);
        if (closing) degrees = degrees >= 180 ? degrees - 180 : degrees + 180;
        network.addAngle("Угол " + nameOf(stations[k + 1]) + (closing ? " на " + nameOf(startDirection) + " - 180°" : ""),
                         stations[k + 1], stations[k], stations[k + 2], degrees, accuracy.angleSeconds);
    }
    for (std::size_t k = 0; k < legs.size(); ++k) {
        const double metres = double(legs[k]);
        const double sigma =
            (accuracy.distanceMillimetres + accuracy.distanceMillimetresPerKilometre * metres / 1000) / 1000;
        network.addDistance("Сторона " + nameOf(stations[k + 1]) + "-" + nameOf(stations[k + 2]), stations[k + 1],
                            stations[k + 2], metres, sigma);
    }
    plan.course = survey::TraverseCourse{
        std::move(stations), {double(computed.misclosureX), double(computed.misclosureY)}};
    return plan;
}

}  // namespace

void compute(survey::TaskPicture& picture, TraverseState& traverse) {
    if (traverse.stage != Stage::entering) return;
    picture.computation = "полигонометрического хода";
    survey::clearArithmeticFaults();
    const Texts texts(picture.separator, picture.options.angles, picture.options.messages);
    const int sides = traverse.entered.sideCount;
    const std::size_t legCount = static_cast<std::size_t>(sides);
    Adjustment computed;

    // The traverse as its fields show it now: the rows the adds revealed, as they read now, the initial
    // point's angle, the end point's angle, the last leg and the known points, so that a computation and a
    // task file of the same screen always agree. Each text is read through its
    // field, so that a bad one is named with it.
    std::vector<std::string_view> angleFields{fields::initialAngle.name};
    std::vector<std::string_view> legFields;
    std::vector<std::string> names{" "};
    for (int k = 1; k < sides; ++k) {
        angleFields.push_back(row(k).angle);
        legFields.push_back(row(k).leg);
        names.push_back(picture.text(row(k).name));
    }
    angleFields.push_back(fields::endAngle.name);
    legFields.push_back(fields::lastLeg.name);

    // The blank coordinates of the initial point.
    computed.pointsX.push_back(" ");
    computed.pointsY.push_back(" ");

    // Angular misclosure, shared equally among the N + 1 angles, summed in the order of the traverse.
    std::vector<Real> measuredAngles;
    for (std::string_view field : angleFields) {
        measuredAngles.push_back(picture.angle(field));
        computed.angleSum += measuredAngles.back();
    }
    const Directions directions = givenDirections(picture);
    Real misclosure = 0;
    if (picture.isChecked(closedShape)) {
        misclosure = computed.angleSum - static_cast<Real>((sides + 3) * 180);
    } else {
        misclosure = computed.angleSum - static_cast<Real>((sides + 1) * 180) + directions.start - directions.end;
    }
    computed.angularMisclosure = withinHalfTurn(misclosure);
    computed.angleCorrection = computed.angularMisclosure / (sides + 1);

    std::vector<Real> legs;
    for (std::string_view field : legFields) {
        legs.push_back(picture.number(field));
        computed.legs.push_back(picture.text(field));
    }

    std::vector<Real> adjustedAngles;
    for (const Real angle : measuredAngles) {
        const Real adjusted = angle - computed.angleCorrection;
        computed.angles.push_back(texts.angle(adjusted));
        adjustedAngles.push_back(texts.angleValue(computed.angles.back(), adjusted));
    }

    // Bearings carried forward from the start direction with the adjusted angles, not reduced to a turn.
    std::vector<Real> bearings;
    Real bearing = directions.start;
    for (std::size_t i = 0; i < legCount; ++i) {
        bearing = adjustedAngles[i] + bearing - 180;
        computed.bearings.push_back(texts.angle(bearing));
        bearings.push_back(texts.angleValue(computed.bearings.back(), bearing));
    }

    for (std::size_t i = 0; i < legCount; ++i) {
        const Real b = bearings[i];
        const Real d = legs[i];
        computed.incrementsX.push_back(texts.general(d * survey::cosDeg(b)));
        computed.incrementsY.push_back(texts.general(d * survey::sinDeg(b)));
    }

    for (std::size_t i = 0; i < legCount; ++i) {
        computed.sumDX += texts.value(computed.incrementsX[i]);
        computed.sumDY += texts.value(computed.incrementsY[i]);
    }

    if (picture.isChecked(closedShape)) {
        computed.misclosureX = computed.sumDX;
        computed.misclosureY = computed.sumDY;
    } else {
        computed.misclosureX = (picture.number(fields::initialX) + computed.sumDX) - picture.number(fields::endX);
        computed.misclosureY = (picture.number(fields::initialY) + computed.sumDY) - picture.number(fields::endY);
    }

    for (std::size_t i = 0; i < legCount; ++i) computed.perimeter += legs[i];

    // The compass rule: each increment gives up its leg's share of the linear misclosure.
    for (std::size_t i = 0; i < legCount; ++i) {
        const Real d = legs[i];
        computed.incrementsX[i] =
            texts.fixedX(texts.value(computed.incrementsX[i]) - d * computed.misclosureX / computed.perimeter);
        computed.incrementsY[i] =
            texts.fixedY(texts.value(computed.incrementsY[i]) - d * computed.misclosureY / computed.perimeter);
    }

    // Coordinates of the intermediate points, sums of the rounded increments.
    std::vector<survey::PlanePoint> points;
    Real x = picture.number(fields::initialX);
    Real y = picture.number(fields::initialY);
    for (std::size_t i = 0; i + 1 < legCount; ++i) {
        x += texts.value(computed.incrementsX[i]);
        computed.pointsX.push_back(texts.fixedX(x));
        y += texts.value(computed.incrementsY[i]);
        computed.pointsY.push_back(texts.fixedY(y));
        points.push_back({x, y});
    }

    survey::ReportLines report;
    recordResult(report.result(), texts, computed, adjustedAngles, bearings, points,
                 relativeErrorDenominator(chosenClass(picture).error));
    for (std::string& line : reportLines(picture, names, directions, computed, texts)) report.add(std::move(line));
    // The misclosures as the adjustment formed them, over the N + 1 measured angles, against the
    // relative error chosen in the window.
    survey::addChecks(report, picture, [&] {
        return survey::traverseChecks(computed.angularMisclosure, sides + 1, computed.misclosureX,
                                      computed.misclosureY, computed.perimeter,
                                      relativeErrorDenominator(chosenClass(picture).error));
    });
    addLeastSquares(report, picture,
                    [&] { return traversePlan(picture, names, measuredAngles, legs, points, computed); },
                    StartComparison::simpleTraverse);
    traverse.adjustment = std::move(computed);
    std::move(report).appendTo(picture);
}

}  // namespace tasks::traverse
