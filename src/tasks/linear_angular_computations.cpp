// The three computations of the linear-angular intersection. Each reads a field where its formulas
// first use it, so the first text that is not a number in that order is the one named, and a fault of
// an earlier step is raised before a later field is read. All arithmetic comes before the class label
// is set, and the label before the first report line.

#include <cmath>
#include <optional>
#include <vector>

#include "tasks/linear_angular.h"
#include "tasks/circle_intersection.h"
#include "survey/agreement_check.h"
#include "survey/angles.h"
#include "survey/check_report.h"
#include "survey/report_frame.h"
#include "tasks/least_squares_block.h"
#include "tasks/linear_angular_form.h"
#include "survey/report_lines.h"

namespace tasks::linear_angular {
namespace {

using survey::TaskPicture;

struct Stations {
    Real xA, yA, xB, yB;
};

struct Point {
    Real x, y;
};

// The coordinates in the order the bearing of the base first uses them: XB, XA, YB, YA.
Stations readStations(const TaskPicture& picture) {
    Stations s{};
    s.xB = picture.number(fields::stationBX);
    s.xA = picture.number(fields::stationAX);
    s.yB = picture.number(fields::stationBY);
    s.yA = picture.number(fields::stationAY);
    return s;
}

Point polarFix(Real x, Real y, Real distance, Real direction) {
    return {x + distance * survey::cosDeg(direction), y + distance * survey::sinDeg(direction)};
}

// Position error of a polar fix: the displacement across the line of sight that the angle error causes
// at the distance (in kilometres against rho for kilometres), with the distance error.
Real polarFixError(Real distance, Real angleError, Real distanceError) {
    const Real across = distance / 1000;
    const Real angle = angleError / survey::rhoKilometres;
    return std::sqrt(across * across * (angle * angle) + distanceError * distanceError);
}

// What the variants' reports say differently.
struct ReportWording {
    std::vector<std::string> stationBLines;  // the measurements at B that the variant quotes
    std::string_view firstSolution;
    std::string_view secondSolution;
    std::string_view firstError;
    std::string_view secondError;
};

// What the variant takes as measured: always the distance and the angle at A, and at B the distance, the
// angle or both.
struct Measured {
    Real distanceA, angleA;
    std::optional<Real> distanceB, angleB;
};

struct Outcome {
    Point first, second;
    Real m1, m2;
    Measured measured;
};

survey::NetworkPlan measuredPlan(const TaskPicture& picture, const Stations& s, const Outcome& outcome) {
    const double angleSigma = accuracyField(picture, fields::angleError);
    const double distanceSigma = accuracyField(picture, fields::distanceError);
    survey::NetworkPlan plan;
    const auto a = addStation(plan.network, picture, fields::stationAName, s.xA, s.yA);
    const auto b = addStation(plan.network, picture, fields::stationBName, s.xB, s.yB);
    const auto p = addMeanOfSolutions(plan, picture, fields::pointName, outcome.first.x, outcome.first.y,
                                      outcome.second.x, outcome.second.y);
    const Measured& measured = outcome.measured;
    plan.network.addDistance("Расстояние АР", a, p, double(measured.distanceA), distanceSigma);
    addTriangleAngle(plan.network, "Угол РАВ", a, p, b, double(measured.angleA), angleSigma);
    if (measured.distanceB) plan.network.addDistance("Расстояние ВР", b, p, double(*measured.distanceB), distanceSigma);
    if (measured.angleB) addTriangleAngle(plan.network, "Угол РВА", b, p, a, double(*measured.angleB), angleSigma);
    return plan;
}

// The agreement check on the class label, then the report: title, stations with their measurements,
// the determined point, the two solutions, their differences, the class, the means, the errors and the
// accuracies typed.
void checkAndReport(TaskPicture& picture, const Stations& s, const Outcome& outcome, const ReportWording& wording) {
    const Real dX = outcome.first.x - outcome.second.x;
    const Real dY = outcome.first.y - outcome.second.y;
    survey::checkAgreement(picture, dX, dY);

    survey::ReportLines report;
    report.add("Вычисление линейно-угловой засечки");
    report.add(survey::stationLine("А", picture.text(fields::stationAName), picture.text(fields::stationAX),
                                   picture.text(fields::stationAY)));
    report.add("Расстояние АР=" + picture.text(fields::distanceA));
    report.add("Угол РАВ=" + picture.text(fields::angleA));
    report.add(survey::stationLine("В", picture.text(fields::stationBName), picture.text(fields::stationBX),
                                   picture.text(fields::stationBY)));
    for (const std::string& line : wording.stationBLines) report.add(line);
    report.add("Определяемый пункт " + picture.text(fields::pointName));
    survey::addTwoSolutionEnding(report, picture, {
        .firstCaption = wording.firstSolution, .x1 = outcome.first.x, .y1 = outcome.first.y,
        .secondCaption = wording.secondSolution, .x2 = outcome.second.x, .y2 = outcome.second.y, .dX = dX,
        .dY = dY, .betweenDifferences = ".  ", .firstErrorCaption = wording.firstError, .m1 = outcome.m1,
        .secondErrorCaption = wording.secondError, .m2 = outcome.m2,
        .accuracyLine = "При СКП измерения расстояний m= " + picture.text(fields::distanceError) +
                        " метров и СКП измерения угла в сек " + picture.text(fields::angleError)
    });
    // The angle between A and B at the mean of the two solutions, the point the report gives.
    survey::addChecks(report, picture, [&] {
        const survey::PlanePoint p{(outcome.first.x + outcome.second.x) / 2, (outcome.first.y + outcome.second.y) / 2};
        return std::vector<survey::Check>{survey::intersectionAngleCheck(
            "intersection_angle", "Угол засечки по АВ", survey::angleAt(p, {s.xA, s.yA}, {s.xB, s.yB}))};
    });
    addLeastSquares(report, picture, [&] { return measuredPlan(picture, s, outcome); });
    std::move(report).appendTo(picture);
}

std::string distanceFromBLine(const TaskPicture& picture) {
    return "Расстояние ВР=" + picture.text(fields::distanceB);
}
std::string angleAtBLine(const TaskPicture& picture) { return "Угол РВА=" + picture.text(fields::angleB); }

}  // namespace

Real directionFromA(Real xA, Real yA, Real xB, Real yB, Real angleA) {
    // atan2 with the X difference first: the angle of the base measured from +Y towards +X.
    const Real base = survey::atan2Deg(xB - xA, yB - yA);
    return survey::wrapByOneTurn(90 - (angleA + base));
}

Real directionFromB(Real xA, Real yA, Real xB, Real yB, Real angleB) {
    const Real bearingAB = survey::atan2Deg(yB - yA, xB - xA);
    return survey::wrapByOneTurn(angleB + bearingAB + 180);
}

void computeTwoAnglesTwoDistances(TaskPicture& picture) {
    picture.computation = "линейно-угловой засечки по двум углам и двум расстояниям";
    const Stations s = readStations(picture);
    const Real angleA = picture.number(fields::angleA);
    const Real angleB = picture.number(fields::angleB);
    const Real directionAP = directionFromA(s.xA, s.yA, s.xB, s.yB, angleA);
    const Real directionBP = directionFromB(s.xA, s.yA, s.xB, s.yB, angleB);
    const Real distanceA = picture.number(fields::distanceA);
    const Point fromA = polarFix(s.xA, s.yA, distanceA, directionAP);
    const Real distanceB = picture.number(fields::distanceB);
    const Point fromB = polarFix(s.xB, s.yB, distanceB, directionBP);

    const Real angleError = picture.number(fields::angleError);
    const Real distanceError = picture.number(fields::distanceError);
    const Real m1 = polarFixError(distanceA, angleError, distanceError);
    const Real m2 = polarFixError(distanceB, angleError, distanceError);

    checkAndReport(picture, s, {fromA, fromB, m1, m2, {distanceA, angleA, distanceB, angleB}},
                   {{distanceFromBLine(picture), angleAtBLine(picture)},
                    "Координаты с пункта А:  X= ",
                    "Координаты с пункта В:  X= ",
                    "СКП определения места по А M1= ",
                    "СКП определения места по В M2= "});
}

void computeTwoDistancesOneAngle(TaskPicture& picture) {
    picture.computation = "линейно-угловой засечки по двум расстояниям и углу";
    const Stations s = readStations(picture);
    const Real angleA = picture.number(fields::angleA);
    const Real directionAP = directionFromA(s.xA, s.yA, s.xB, s.yB, angleA);
    const Real distanceA = picture.number(fields::distanceA);
    const Point fromA = polarFix(s.xA, s.yA, distanceA, directionAP);

    // The circles of radius DA about A and DB about B: the intersection left of A to B. The absolute value in it
    // gives a point also when the circles do not meet; the check shows the misfit.
    const CircleBase base = baseBetween({s.xA, s.yA}, {s.xB, s.yB});
    const Real distanceB = picture.number(fields::distanceB);
    const PlanePoint crossing = intersectCircles(base, distanceA, distanceB);
    const Point byCircles{crossing.x, crossing.y};

    const Real angleError = picture.number(fields::angleError);
    const Real distanceError = picture.number(fields::distanceError);
    const Real m1 = polarFixError(distanceA, angleError, distanceError);
    const Real m2 = distanceError;

    checkAndReport(picture, s, {fromA, byCircles, m1, m2, {distanceA, angleA, distanceB, std::nullopt}},
                   {{distanceFromBLine(picture)},
                    "Координаты с пункта А по углу и расстоянию:  X= ",
                    "Координаты по двум расстояниям:  X= ",
                    "СКП определения места по M1= ",
                    "СКП определения места по M2= "});
}

void computeTwoAnglesOneDistance(TaskPicture& picture) {
    picture.computation = "линейно-угловой засечки по двум углам и расстоянию";
    const Stations s = readStations(picture);
    const Real angleA = picture.number(fields::angleA);
    const Real directionAP = directionFromA(s.xA, s.yA, s.xB, s.yB, angleA);
    const Real distanceA = picture.number(fields::distanceA);
    const Point fromA = polarFix(s.xA, s.yA, distanceA, directionAP);

    // Forward intersection from the base by the cotangents of the two angles; an angle of 0 or a sum of
    // 180 (parallel rays) divides by zero.
    const Real cotA = survey::cot(angleA);
    const Real angleB = picture.number(fields::angleB);
    const Real cotB = survey::cot(angleB);
    const Point byAngles{(s.xA * cotB + s.xB * cotA + (s.yB - s.yA)) / (cotA + cotB),
                         (s.yA * cotB + s.yB * cotA - (s.xB - s.xA)) / (cotA + cotB)};

    const Real angleError = picture.number(fields::angleError);
    const Real distanceError = picture.number(fields::distanceError);
    const Real m1 = polarFixError(distanceA, angleError, distanceError);
    // The distance from B is not shown in this variant, yet its field still gives the error of the
    // second fix: the angular part alone at that distance.
    const Real distanceB = picture.number(fields::distanceB);
    const Real acrossB = distanceB / 1000;
    const Real angle = angleError / survey::rhoKilometres;
    const Real m2 = std::sqrt(acrossB * acrossB * (angle * angle));

    checkAndReport(picture, s, {fromA, byAngles, m1, m2, {distanceA, angleA, std::nullopt, angleB}},
                   {{angleAtBLine(picture)},
                    "Координаты с пункта А по углу и расстоянию:  X= ",
                    "Координаты по двум углам:  X= ",
                    "СКП определения места M1= ",
                    "СКП определения места M2= "});
}

}  // namespace tasks::linear_angular
