#include "tasks/resection.h"

#include <array>
#include <cmath>

#include "survey/agreement_check.h"
#include "survey/angles.h"
#include "survey/check_report.h"
#include "survey/position_error.h"
#include "survey/report_frame.h"
#include "survey/report_lines.h"
#include "tasks/least_squares_block.h"
#include "tasks/resection_form.h"

namespace tasks::resection {
namespace {

// A direction from a tangent ratio, wrapped once into [0, 90) or (270, 360).
Real directionFromRatio(Real ratio) {
    Real direction = survey::arctanDeg(ratio);
    if (direction < 0) direction = direction + 360;
    return direction;
}

// rho divided by the distance between two stations.
Real reciprocalDistance(Real xFrom, Real yFrom, Real xTo, Real yTo) {
    const Real dx = xTo - xFrom;
    const Real dy = yTo - yFrom;
    return survey::rho / std::sqrt(dx * dx + dy * dy);
}

// Position error of a solution from the triangle of reciprocal distances k1, k2, k3 (Heron's area);
// the angle accuracy is read once the area is known.
Real positionError(const survey::TaskPicture& picture, Real k1, Real k2, Real k3) {
    const Real s = (k1 + k2 + k3) / 2;
    const Real area = std::sqrt((s - k1) * s * (s - k2) * (s - k3));
    const Real m = picture.number(fields::angleError);
    return m * std::sqrt(k1 * k1 + k2 * k2 + k3 * k3) / (std::sqrt(2.0L) * (2 * area));
}

}  // namespace

void compute(survey::TaskPicture& picture) {
    picture.computation = "обратной засечки";
    // Angles and their cotangents.
    const Real alpha = picture.number(fields::alpha);
    const Real cAlpha = survey::cot(alpha);
    const Real beta = picture.number(fields::beta);
    const Real cBeta = survey::cot(beta);
    const Real gamma = picture.number(fields::gamma);
    const Real cGamma = survey::cot(gamma);

    // Tangent ratio of the triple A, B, C; coordinates in the order the formula first uses them.
    const Real yA = picture.number(fields::stationAY);
    const Real yB = picture.number(fields::stationBY);
    const Real yC = picture.number(fields::stationCY);
    const Real xA = picture.number(fields::stationAX);
    const Real xC = picture.number(fields::stationCX);
    const Real xB = picture.number(fields::stationBX);
    const Real q1 = (yA * cAlpha - yB * (cAlpha + cBeta) + yC * cBeta + xA - xC) /
                    (xA * cAlpha - xB * (cAlpha + cBeta) + xC * cBeta - yA + yC);

    // Tangent ratio of the triple B, C, E.
    const Real yE = picture.number(fields::stationEY);
    const Real xE = picture.number(fields::stationEX);
    const Real q2 = (yB * cBeta - yC * (cBeta + cGamma) + yE * cGamma + xB - xE) /
                    (xB * cBeta - xC * (cBeta + cGamma) + xE * cGamma - yB + yE);

    // Directions of the lines through B and P and through C and P.
    const Real d1 = directionFromRatio(q1);
    const Real d2 = directionFromRatio(q2);
    const Real k1 = survey::cot(d1 - 180);
    const Real k2 = survey::cot(d2 - 180);

    // First solution: the lines through B and through C.
    const Real y1 = (yB * k1 - yC * k2 + xC - xB) / (k1 - k2);
    const Real x1 = (y1 - yB) * k1 + xB;

    // Second solution: the lines through C and through E.
    const Real d3 = gamma + d2;
    const Real k3 = survey::cot(d3);
    const Real y2 = (yC * k2 - yE * k3 + xE - xC) / (k2 - k3);
    const Real x2 = (y2 - yC) * k2 + xC;

    const Real dX = x1 - x2;
    const Real dY = y1 - y2;
    survey::checkAgreement(picture, dX, dY);

    // Position errors from the triangles A, B, C and B, C, E.
    const Real kAB = reciprocalDistance(xA, yA, xB, yB);
    const Real kAC = reciprocalDistance(xA, yA, xC, yC);
    const Real kBC = reciprocalDistance(xB, yB, xC, yC);
    const auto m1 = survey::positionError(picture, [&] { return positionError(picture, kAB, kAC, kBC); });
    const Real kBE = reciprocalDistance(xB, yB, xE, yE);
    const Real kCE = reciprocalDistance(xC, yC, xE, yE);
    const auto m2 = survey::positionError(picture, [&] { return positionError(picture, kBC, kBE, kCE); });

    survey::ReportLines report;
    report.add("Вычисление обратной засечки");
    report.add(survey::stationLine("А", picture.text(fields::stationAName), picture.text(fields::stationAX),
                                   picture.text(fields::stationAY)));
    report.add("Горизонтальный угол А=" + picture.text(fields::alpha));
    report.add(survey::stationLine("В", picture.text(fields::stationBName), picture.text(fields::stationBX),
                                   picture.text(fields::stationBY)));
    report.add("Горизонтальный угол В=" + picture.text(fields::beta));
    report.add(survey::stationLine("С", picture.text(fields::stationCName), picture.text(fields::stationCX),
                                   picture.text(fields::stationCY)));
    report.add("Горизонтальный угол G=" + picture.text(fields::gamma));
    report.add(survey::stationLine("E", picture.text(fields::stationEName), picture.text(fields::stationEX),
                                   picture.text(fields::stationEY)));
    report.add("Определяемый пункт " + picture.text(fields::pointName));
    survey::addTwoSolutionEnding(report, picture, {
        .firstCaption = "Координаты по пунктам АВС:  X= ", .x1 = x1, .y1 = y1,
        .secondCaption = "Координаты по пунктам ВСE:  X= ", .x2 = x2, .y2 = y2, .dX = dX, .dY = dY,
        .betweenDifferences = "", .firstErrorCaption = "СКП определения места по АВС M1= ", .m1 = m1,
        .secondErrorCaption = "СКП определения места по ВСE M2= ", .m2 = m2,
        .accuracyLine = "При СКП измерения углов теодолитом m= " + picture.text(fields::angleError) + " секунд"
    });
    survey::addChecks(report, picture, [&] {
        return std::vector<survey::Check>{
            survey::dangerCircleCheck("danger_circle_abc", "по АВС", {x1, y1}, {xA, yA}, {xB, yB}, {xC, yC}),
            survey::dangerCircleCheck("danger_circle_bce", "по ВСE", {x2, y2}, {xB, yB}, {xC, yC}, {xE, yE})};
    });
    // The three angles at P, each turned clockwise from the first station to the second.
    addLeastSquares(report, picture, [&] {
        const double sigma = accuracyField(picture, fields::angleError);
        survey::NetworkPlan plan;
        const auto a = addStation(plan.network, picture, fields::stationAName, xA, yA);
        const auto b = addStation(plan.network, picture, fields::stationBName, xB, yB);
        const auto c = addStation(plan.network, picture, fields::stationCName, xC, yC);
        const auto e = addStation(plan.network, picture, fields::stationEName, xE, yE);
        const auto p = addMeanOfSolutions(plan, picture, fields::pointName, x1, y1, x2, y2);
        plan.network.addAngle("Угол А", p, a, b, double(alpha), sigma);
        plan.network.addAngle("Угол В", p, b, c, double(beta), sigma);
        plan.network.addAngle("Угол G", p, c, e, double(gamma), sigma);
        return plan;
    });
    std::move(report).appendTo(picture);
}

}  // namespace tasks::resection
