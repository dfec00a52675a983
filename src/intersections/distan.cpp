#include "intersections/distan.h"

#include <array>
#include <cmath>

#include "survey/agreement_check.h"
#include "survey/angles.h"
#include "survey/report_frame.h"
#include "survey/report_lines.h"

namespace intersections::distan {
namespace {

using survey::FieldDesign;

constexpr std::array fieldDesigns{
    FieldDesign{"Edit1", "station A: name", "Арусино"},
    FieldDesign{"Edit2", "station B: name", "Вязники"},
    FieldDesign{"Edit3", "station C: name", "Столбы"},
    FieldDesign{"Edit6", "station A: X, metres", "4850000"},
    FieldDesign{"Edit5", "station B: X, metres", "4850000"},
    FieldDesign{"Edit4", "station C: X, metres", "4850000"},
    FieldDesign{"Edit7", "station A: Y, metres", "8448000"},
    FieldDesign{"Edit8", "station B: Y, metres", "8444000"},
    FieldDesign{"Edit9", "station C: Y, metres", "8440000"},
    FieldDesign{"Edit12", "reduced distance AP, metres", "5700"},
    FieldDesign{"Edit11", "reduced distance BP, metres", "4000"},
    FieldDesign{"Edit10", "reduced distance CP, metres", "5700"},
    FieldDesign{"Edit13", "name of the determined point P", "Орех"},
    FieldDesign{"Edit14", "mean square error of a distance, metres", "0,5"},
};

struct Station {
    Real x;
    Real y;
};

// The base between the origin and the other station of a pair, in kilometres, and the reciprocal of
// its square.
struct Base {
    Station origin;
    Station other;
    Real kilometres;
    Real k;
};

Base baseBetween(Station origin, Station other) {
    const Real dx = origin.x - other.x;
    const Real dy = origin.y - other.y;
    const Real kilometres = std::sqrt(dx * dx + dy * dy) / 1000;
    return {origin, other, kilometres, 1 / (kilometres * kilometres)};
}

// The intersection of the circle of radius toOrigin about the origin with the circle of radius toOther
// about the other station that lies on the right of the direction from the other station to the origin.
// The height over the base is taken from the absolute value of its square, so circles that do not meet
// still give a point.
Station intersectCircles(const Base& base, Real toOrigin, Real toOther) {
    const Real originKm = toOrigin / 1000;
    const Real otherKm = toOther / 1000;
    // Foot of the perpendicular from P and height of P, as fractions of the base from the origin.
    const Real mu = (originKm * originKm - otherKm * otherKm) * base.k / 2 + 0.5L;
    const Real nu = std::sqrt(std::fabs(originKm * originKm * base.k - mu * mu));
    const Real dx = base.origin.x - base.other.x;
    const Real dy = base.origin.y - base.other.y;
    return {base.origin.x - mu * dx - nu * dy, base.origin.y - mu * dy + nu * dx};
}

// Position error of a solution from its base and the two distances: g is 90 degrees less the angle
// between the base and the longer distance; circles that do not meet make its sine exceed 1.
Real positionError(const survey::TaskPicture& picture, Real baseKm, Real distance1, Real distance2) {
    const Real b = baseKm * 1000;
    const Real longer = distance1 > distance2 ? distance1 : distance2;
    const Real shorter = distance1 > distance2 ? distance2 : distance1;
    const Real x = (b * b - shorter * shorter + longer * longer) / (2 * b * longer);
    const Real g = survey::arcsinDeg(x);
    const Real m = picture.number("Edit14");
    return m * std::sqrt(2.0L) / survey::sinDeg(g);
}

}  // namespace

std::span<const survey::FieldDesign> fields() { return fieldDesigns; }

survey::TaskPicture newPicture(std::string separator) {
    return survey::TaskPicture(fieldDesigns, classLabelCaption, std::move(separator));
}

void compute(survey::TaskPicture& picture) {
    const std::string& sep = picture.separator;

    // Solution 1: origin B, other station A; the fields read in the order the formulas first use them.
    const Real xA = picture.number("Edit6");
    const Real xB = picture.number("Edit5");
    const Real yA = picture.number("Edit7");
    const Real yB = picture.number("Edit8");
    const Base baseAB = baseBetween({xB, yB}, {xA, yA});
    const Real dB = picture.number("Edit11");
    const Real dA = picture.number("Edit12");
    const Station first = intersectCircles(baseAB, dB, dA);

    // Solution 2: origin C, other station B.
    const Real xC = picture.number("Edit4");
    const Real yC = picture.number("Edit9");
    const Base baseBC = baseBetween({xC, yC}, {xB, yB});
    const Real dC = picture.number("Edit10");
    const Station second = intersectCircles(baseBC, dC, dB);

    // Differences: second solution minus first.
    const Real dX = second.x - first.x;
    const Real dY = second.y - first.y;
    survey::checkAgreement(picture, dX, dY);

    const Real m1 = positionError(picture, baseBC.kilometres, dC, dB);
    const Real m2 = positionError(picture, baseAB.kilometres, dA, dB);

    survey::ReportLines report;
    report.add("Вычисление линейной засечки");
    report.add(survey::stationLine("А", picture.text("Edit1"), picture.text("Edit6"), picture.text("Edit7")));
    report.add("Приведенное расстояние АР=" + picture.text("Edit12"));
    report.add(survey::stationLine("В", picture.text("Edit2"), picture.text("Edit5"), picture.text("Edit8")));
    report.add("Приведенное расстояние ВР=" + picture.text("Edit11"));
    report.add(survey::stationLine("С", picture.text("Edit3"), picture.text("Edit4"), picture.text("Edit9")));
    report.add("Приведенное расстояние СР=" + picture.text("Edit10"));
    report.add("Определяемый пункт " + picture.text("Edit13"));
    report.add(survey::solutionLine("Координаты по пунктам АВ:  X= ", first.x, first.y, sep));
    report.add(survey::solutionLine("Координаты по пунктам ВС:  X= ", second.x, second.y, sep));
    report.add(survey::differencesLine(dX, dY, sep));
    report.add(survey::classLine(picture.label));
    report.add(survey::meansLine(first.x, first.y, second.x, second.y, sep));
    report.add(survey::errorLine("СКП определения места по ВСР M1= ", m1, sep));
    report.add(survey::errorLine("СКП определения места по АВР M2= ", m2, sep));
    report.add(survey::meanErrorLine(m1, m2, sep));
    report.add("При СКП измерения расстояний m= " + picture.text("Edit14") + " метров");
    std::move(report).appendTo(picture);
}

}  // namespace intersections::distan
