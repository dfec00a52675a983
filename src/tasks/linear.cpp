/*
 * Finds a point from its measured distances to three known stations, once from the circles around
 * A and B and once from those around B and C. The two solutions are compared, each triangle gets
 * an error estimate, and all of it is written to a local report. Checks and the optional
 * least-squares block follow, the latter starting from the mean of the two solutions. The report
 * reaches the picture in the last step, so a command stopped before then adds no lines.
 */
#include "tasks/linear.h"

#include <array>
#include <cmath>

#include "survey/agreement_check.h"
#include "survey/angles.h"
#include "survey/check_report.h"
#include "survey/position_error.h"
#include "survey/report_frame.h"
#include "tasks/circle_intersection.h"
#include "tasks/least_squares_block.h"
#include "tasks/linear_form.h"
#include "survey/report_lines.h"

namespace tasks::linear {
namespace {

// Position error of a solution from its base and the two distances: g is 90 degrees less the angle
// between the base and the longer distance; circles that do not meet make its sine exceed 1.
Real positionError(const survey::TaskPicture& picture, Real baseKm, Real distance1, Real distance2) {
    // The base arrives in kilometres and the distances in metres, so it is converted before they
    // are combined.
    const Real b = baseKm * 1000;
    // Using the longer distance keeps the numerator positive for a nonzero base, since longer² -
    // shorter² cannot be negative. With equal distances either choice gives the same values.
    const Real longer = distance1 > distance2 ? distance1 : distance2;
    const Real shorter = distance1 > distance2 ? distance2 : distance1;
    // The cosine rule for the angle opposite the shorter side. A base of 4000 with distances 5000
    // and 3000 gives (16 - 9 + 25) / 40 = 0.8. The value exceeds 1 when base and longer distance
    // differ by more than the shorter one.
    const Real x = (b * b - shorter * shorter + longer * longer) / (2 * b * longer);
    const Real g = survey::arcsinDeg(x);
    const Real m = picture.number(fields::distanceError);
    // The sine of g is x again, so in the example an m of 0.1 gives 0.1414 / 0.8, about 0.18
    // metres.
    return m * std::sqrt(2.0L) / survey::sinDeg(g);
}

}  // namespace

// Numbers are read as the formulas need them, so with several bad fields the order of these
// statements decides which one is reported first. Keep it when rearranging.
void compute(survey::TaskPicture& picture) {
    picture.computation = "линейной засечки";
    // Solution 1: origin B, other station A; the fields read in the order the formulas first use them.
    const Real xA = picture.number(fields::stationAX);
    const Real xB = picture.number(fields::stationBX);
    const Real yA = picture.number(fields::stationAY);
    const Real yB = picture.number(fields::stationBY);
    // The base runs from B to A, and the distances below follow the same order: the origin's
    // first, then the other station's.
    const CircleBase baseAB = baseBetween({xB, yB}, {xA, yA});
    const Real dB = picture.number(fields::distanceB);
    const Real dA = picture.number(fields::distanceA);
    const PlanePoint first = intersectCircles(baseAB, dB, dA);

    // Solution 2: origin C, other station B.
    const Real xC = picture.number(fields::stationCX);
    const Real yC = picture.number(fields::stationCY);
    const CircleBase baseBC = baseBetween({xC, yC}, {xB, yB});
    const Real dC = picture.number(fields::distanceC);
    // dB serves here as the second distance and above as the first, so an error in it affects both
    // solutions.
    const PlanePoint second = intersectCircles(baseBC, dC, dB);

    // Differences: second solution minus first.
    const Real dX = second.x - first.x;
    const Real dY = second.y - first.y;
    survey::checkAgreement(picture, dX, dY);

    // m1 belongs to the triangle B, C, P and m2 to A, B, P, the reverse of the numbering of the
    // solutions. The captions M1 and M2 below name the triangles in that same order, so change
    // both together.
    const auto m1 =
        survey::positionError(picture, [&] { return positionError(picture, baseBC.kilometres, dC, dB); });
    const auto m2 =
        survey::positionError(picture, [&] { return positionError(picture, baseAB.kilometres, dA, dB); });

    survey::ReportLines report;
    report.add("Вычисление линейной засечки");
    // The station lines repeat the text of the fields, not the parsed numbers, so the report shows
    // the input as it was typed.
    report.add(survey::stationLine("А", picture.text(fields::stationAName), picture.text(fields::stationAX),
                                   picture.text(fields::stationAY)));
    report.add("Приведенное расстояние АР=" + picture.text(fields::distanceA));
    report.add(survey::stationLine("В", picture.text(fields::stationBName), picture.text(fields::stationBX),
                                   picture.text(fields::stationBY)));
    report.add("Приведенное расстояние ВР=" + picture.text(fields::distanceB));
    report.add(survey::stationLine("С", picture.text(fields::stationCName), picture.text(fields::stationCX),
                                   picture.text(fields::stationCY)));
    report.add("Приведенное расстояние СР=" + picture.text(fields::distanceC));
    report.add("Определяемый пункт " + picture.text(fields::pointName));
    survey::addTwoSolutionEnding(report, picture, {
        .firstCaption = "Координаты по пунктам АВ:  X= ", .x1 = first.x, .y1 = first.y,
        .secondCaption = "Координаты по пунктам ВС:  X= ", .x2 = second.x, .y2 = second.y, .dX = dX, .dY = dY,
        .betweenDifferences = "", .firstErrorCaption = "СКП определения места по ВСР M1= ", .m1 = m1,
        .secondErrorCaption = "СКП определения места по АВР M2= ", .m2 = m2,
        .accuracyLine = "При СКП измерения расстояний m= " + picture.text(fields::distanceError) + " метров"
    });
    // Each solution's angle at P between the two stations whose circles it intersects.
    survey::addChecks(report, picture, [&] {
        return std::vector<survey::Check>{
            survey::intersectionAngleCheck("intersection_angle_ab", "Угол засечки по АВ",
                                           survey::angleAt({first.x, first.y}, {xA, yA}, {xB, yB})),
            survey::intersectionAngleCheck("intersection_angle_bc", "Угол засечки по ВС",
                                           survey::angleAt({second.x, second.y}, {xB, yB}, {xC, yC}))};
    });
    // The lambda captures by reference, which is enough because addLeastSquares calls it before
    // returning.
    addLeastSquares(report, picture, [&] {
        // One sigma serves all three distances. It is read before the network is built, so a
        // refused value stops the work early.
        const double sigma = accuracyField(picture, fields::distanceError);
        survey::NetworkPlan plan;
        const auto a = addStation(plan.network, picture, fields::stationAName, xA, yA);
        const auto b = addStation(plan.network, picture, fields::stationBName, xB, yB);
        const auto c = addStation(plan.network, picture, fields::stationCName, xC, yC);
        // Averaging the two solutions gives neither pair of stations preference as the starting
        // position.
        const auto p = addMeanOfSolutions(plan, picture, fields::pointName, first.x, first.y, second.x, second.y);
        // The distances enter as measured, including dB just once although both solutions used it.
        plan.network.addDistance("Расстояние АР", a, p, double(dA), sigma);
        plan.network.addDistance("Расстояние ВР", b, p, double(dB), sigma);
        plan.network.addDistance("Расстояние СР", c, p, double(dC), sigma);
        return plan;
    });
    std::move(report).appendTo(picture);
}

}  // namespace tasks::linear
