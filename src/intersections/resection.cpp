#include "intersections/resection.h"

#include <array>
#include <cmath>

#include "survey/agreement_check.h"
#include "survey/angles.h"
#include "survey/report_frame.h"
#include "survey/report_lines.h"

namespace intersections::resection {
namespace {

using survey::FieldDesign;

constexpr std::array fieldDesigns{
    FieldDesign{"Edit1", "station A: name", "Анташи "},
    FieldDesign{"Edit6", "station A: X, metres", "6263553,3"},
    FieldDesign{"Edit9", "station A: Y, metres", "7619431,7"},
    FieldDesign{"Edit2", "station B: name", "Выселки "},
    FieldDesign{"Edit7", "station B: X, metres", "6267973,2"},
    FieldDesign{"Edit10", "station B: Y, metres", "7621353,2"},
    FieldDesign{"Edit3", "station C: name", "Сомово "},
    FieldDesign{"Edit8", "station C: X, metres", "6266433,2"},
    FieldDesign{"Edit11", "station C: Y, metres", "7626342,4"},
    FieldDesign{"Edit12", "station E: name", "Егерево "},
    FieldDesign{"Edit14", "station E: X, metres", "6258417,4"},
    FieldDesign{"Edit15", "station E: Y, metres", "7627814,6"},
    FieldDesign{"Edit4", "angle alpha at P from A to B, degrees", "67,663"},
    FieldDesign{"Edit5", "angle beta at P from B to C, degrees", "74,995"},
    FieldDesign{"Edit13", "angle gamma at P from C to E, degrees", "92,41"},
    FieldDesign{"Edit16", "name of the determined point P", "Рудная (Р)"},
    FieldDesign{"Edit17", "mean square error of an angle, seconds of arc", "12"},
};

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
    const Real m = picture.number("Edit17");
    return m * std::sqrt(k1 * k1 + k2 * k2 + k3 * k3) / (std::sqrt(2.0L) * (2 * area));
}

}  // namespace

std::span<const survey::FieldDesign> fields() { return fieldDesigns; }

survey::TaskPicture newPicture(std::string separator) {
    return survey::TaskPicture(fieldDesigns, classLabelCaption, std::move(separator));
}

void compute(survey::TaskPicture& picture) {
    const std::string& sep = picture.separator;

    // Angles and their cotangents.
    const Real alpha = picture.number("Edit4");
    const Real cAlpha = survey::cot(alpha);
    const Real beta = picture.number("Edit5");
    const Real cBeta = survey::cot(beta);
    const Real gamma = picture.number("Edit13");
    const Real cGamma = survey::cot(gamma);

    // Tangent ratio of the triple A, B, C; coordinates in the order the formula first uses them.
    const Real yA = picture.number("Edit9");
    const Real yB = picture.number("Edit10");
    const Real yC = picture.number("Edit11");
    const Real xA = picture.number("Edit6");
    const Real xC = picture.number("Edit8");
    const Real xB = picture.number("Edit7");
    const Real q1 = (yA * cAlpha - yB * (cAlpha + cBeta) + yC * cBeta + xA - xC) /
                    (xA * cAlpha - xB * (cAlpha + cBeta) + xC * cBeta - yA + yC);

    // Tangent ratio of the triple B, C, E.
    const Real yE = picture.number("Edit15");
    const Real xE = picture.number("Edit14");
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
    const Real m1 = positionError(picture, kAB, kAC, kBC);
    const Real kBE = reciprocalDistance(xB, yB, xE, yE);
    const Real kCE = reciprocalDistance(xC, yC, xE, yE);
    const Real m2 = positionError(picture, kBC, kBE, kCE);

    survey::ReportLines report;
    report.add("Вычисление обратной засечки");
    report.add(survey::stationLine("А", picture.text("Edit1"), picture.text("Edit6"), picture.text("Edit9")));
    report.add("Горизонтальный угол А=" + picture.text("Edit4"));
    report.add(survey::stationLine("В", picture.text("Edit2"), picture.text("Edit7"), picture.text("Edit10")));
    report.add("Горизонтальный угол В=" + picture.text("Edit5"));
    report.add(survey::stationLine("С", picture.text("Edit3"), picture.text("Edit8"), picture.text("Edit11")));
    report.add("Горизонтальный угол G=" + picture.text("Edit13"));
    report.add(survey::stationLine("E", picture.text("Edit12"), picture.text("Edit14"), picture.text("Edit15")));
    report.add("Определяемый пункт " + picture.text("Edit16"));
    report.add(survey::solutionLine("Координаты по пунктам АВС:  X= ", x1, y1, sep));
    report.add(survey::solutionLine("Координаты по пунктам ВСE:  X= ", x2, y2, sep));
    report.add(survey::differencesLine(dX, dY, sep));
    report.add(survey::classLine(picture.label));
    report.add(survey::meansLine(x1, y1, x2, y2, sep));
    report.add(survey::errorLine("СКП определения места по АВС M1= ", m1, sep));
    report.add(survey::errorLine("СКП определения места по ВСE M2= ", m2, sep));
    report.add(survey::meanErrorLine(m1, m2, sep));
    report.add("При СКП измерения углов теодолитом m= " + picture.text("Edit17") + " секунд");
    std::move(report).appendTo(picture);
}

}  // namespace intersections::resection
