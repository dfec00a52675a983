#include "tasks/intersection.h"

#include <array>
#include <cmath>

#include "survey/agreement_check.h"
#include "survey/angles.h"
#include "survey/arithmetic_faults.h"
#include "survey/check_report.h"
#include "survey/position_error.h"
#include "survey/dms_angles.h"
#include "survey/number_printing.h"
#include "survey/report_frame.h"
#include "tasks/intersection_form.h"
#include "tasks/least_squares_block.h"
#include "survey/report_lines.h"

namespace tasks::intersection {
namespace {

Real sinSquared(Real degrees) {
    const Real s = survey::sinDeg(degrees);
    return s * s;
}

// Base length between two stations, kilometres.
Real baseKilometres(Real xFrom, Real yFrom, Real xTo, Real yTo) {
    const Real dx = xTo - xFrom;
    const Real dy = yTo - yFrom;
    return std::sqrt(dx * dx + dy * dy) / 1000;
}

// m·b/ρ in metres per radian of error, with the base in kilometres; the angle accuracy is read here.
Real baseFactor(const survey::TaskPicture& picture, Real baseKm) {
    const Real m = picture.number(fields::angleError);
    return m * baseKm / survey::rhoKilometres;
}

bool dmsAngles(const survey::TaskPicture& picture) { return picture.options.angles == survey::AngleFormat::dms; }

// A derived station angle written back into its field, in general notation or in degrees, minutes and
// seconds as the angles are typed.
void writeAngle(survey::TaskPicture& picture, std::string_view control, Real degrees) {
    survey::raisePendingArithmeticFault();
    picture.setText(control, dmsAngles(picture) ? survey::dmsText(degrees, picture.separator)
                                                : survey::general(degrees, picture.separator));
}

}  // namespace

Mode mode(const survey::TaskPicture& picture) {
    return picture.isChecked(fields::combinedMode) ? Mode::combined : Mode::forward;
}

void selectMode(survey::TaskPicture& picture, Mode newMode) {
    picture.setChecked(fields::forwardMode, newMode == Mode::forward);
    picture.setChecked(fields::combinedMode, newMode == Mode::combined);
}

ModeLetters modeLetters(Mode forMode) {
    if (forMode == Mode::combined) return {"ω", "φ"};
    return {"α", "δ"};
}

void compute(survey::TaskPicture& picture) {
    const bool combined = mode(picture) == Mode::combined;
    picture.computation = combined ? "комбинированной засечки" : "прямой засечки";

    // Combined mode: the angles typed at P (omega in row A, phi in row P) are replaced in the fields by
    // the station angles alpha = 180 - (omega + beta) and delta = 180 - (phi + gamma). Both angles at P
    // are read before either field is written, so a bad row P leaves row A as typed and the window in
    // combined mode; once both are written the window shows forward mode, which is what its fields now
    // hold.
    Real omega = 0;
    Real phi = 0;
    Real derivedAlpha = 0;
    Real derivedDelta = 0;
    if (combined) {
        omega = picture.number(fields::rowAAngle);
        const Real alphaDerived = 180 - (omega + picture.number(fields::beta));
        phi = picture.number(fields::rowPAngle);
        const Real deltaDerived = 180 - (phi + picture.number(fields::gamma));
        writeAngle(picture, fields::rowAAngle, alphaDerived);
        writeAngle(picture, fields::rowPAngle, deltaDerived);
        selectMode(picture, Mode::forward);
        derivedAlpha = alphaDerived;
        derivedDelta = deltaDerived;
    }
    // The station angles: as the fields hold them, except that a derived angle written in degrees,
    // minutes and seconds is used as computed, not as rounded to its tenth of a second.
    const bool keepDerived = combined && dmsAngles(picture);
    const auto stationAngle = [&](survey::Field field, Real derived) {
        const Real read = picture.number(field);
        return keepDerived ? derived : read;
    };

    // Solution 1 from A and B, the fields read in the order the formula first uses them.
    const Real beta = picture.number(fields::beta);
    const Real cBeta = survey::cot(beta);
    const Real xA = picture.number(fields::stationAX);
    const Real alpha = stationAngle(fields::rowAAngle, derivedAlpha);
    const Real cAlpha = survey::cot(alpha);
    const Real xB = picture.number(fields::stationBX);
    const Real yB = picture.number(fields::stationBY);
    const Real yA = picture.number(fields::stationAY);
    const Real x1 = ((yB + (xB * cAlpha + xA * cBeta)) - yA) / (cBeta + cAlpha);
    const Real y1 = ((xA + (yB * cAlpha + yA * cBeta)) - xB) / (cBeta + cAlpha);

    // Solution 2 from B and C.
    const Real delta = stationAngle(fields::rowPAngle, derivedDelta);
    const Real cDelta = survey::cot(delta);
    const Real gamma = picture.number(fields::gamma);
    const Real cGamma = survey::cot(gamma);
    const Real xC = picture.number(fields::stationCX);
    const Real yC = picture.number(fields::stationCY);
    const Real x2 = ((yC + (xC * cGamma + xB * cDelta)) - yB) / (cGamma + cDelta);
    const Real y2 = ((xB + (yC * cGamma + yB * cDelta)) - xC) / (cGamma + cDelta);

    const Real dX = x1 - x2;
    const Real dY = y1 - y2;
    survey::checkAgreement(picture, dX, dY);

    const Real bAB = baseKilometres(xA, yA, xB, yB);
    const Real bBC = baseKilometres(xB, yB, xC, yC);

    // Position errors: in forward mode over the angles at P of the two triangles, in combined mode over
    // the angles measured at P as typed.
    const auto m1 = survey::positionError(picture, [&] {
        return combined ? baseFactor(picture, bAB) * std::sqrt(sinSquared(omega) + sinSquared(beta)) / sinSquared(omega)
                        : baseFactor(picture, bAB) * std::sqrt(sinSquared(alpha) + sinSquared(beta)) /
                              sinSquared(180 - (alpha + beta));
    });
    const auto m2 = survey::positionError(picture, [&] {
        return combined ? baseFactor(picture, bBC) * std::sqrt(sinSquared(gamma) + sinSquared(phi)) / sinSquared(phi)
                        : baseFactor(picture, bBC) * std::sqrt(sinSquared(gamma) + sinSquared(delta)) /
                              sinSquared(180 - (gamma + delta));
    });

    survey::ReportLines report;
    // Latin letters in the angle names, except the Cyrillic "В" of "AВP"; the "a" of "уголa" is Latin.
    report.add(combined ? "Комбинированная засечка" : "Прямая засечка");
    report.add(survey::stationLine("А", picture.text(fields::stationAName), picture.text(fields::stationAX),
                                   picture.text(fields::stationAY)));
    report.add((combined ? "Горизонтальный уголa APB =" : "Горизонтальный уголa PAB =") +
                   picture.text(fields::rowAAngle));
    report.add("Горизонтальный угол AВP=" + picture.text(fields::beta));
    report.add(survey::stationLine("В", picture.text(fields::stationBName), picture.text(fields::stationBX),
                                   picture.text(fields::stationBY)));
    report.add("Горизонтальный угол PBC=" + picture.text(fields::gamma));
    report.add((combined ? "Горизонтальный угол PCB=" : "Горизонтальный угол BCP=") +
                   picture.text(fields::rowPAngle));
    report.add(survey::stationLine("С", picture.text(fields::stationCName), picture.text(fields::stationCX),
                                   picture.text(fields::stationCY)));
    report.add("Определяемый пункт " + picture.text(fields::pointName));
    survey::addTwoSolutionEnding(report, picture, {
        .firstCaption = "Координаты по пунктам АВ:  X= ", .x1 = x1, .y1 = y1,
        .secondCaption = "Координаты по пунктам ВС:  X= ", .x2 = x2, .y2 = y2, .dX = dX, .dY = dY,
        .betweenDifferences = "", .firstErrorCaption = "СКП определения места по АВС M1= ", .m1 = m1,
        .secondErrorCaption = "СКП определения места по АВС M2= ", .m2 = m2,
        .accuracyLine = "При СКП измерения углов теодолитом m= " + picture.text(fields::angleError) + " секунд"
    });
    // Combined mode: the station angles PAB and BCP the solutions used in place of the angles at P.
    if (combined) {
        survey::Result& result = report.result();
        result.openObject("derived_angles");
        result.number("pab", alpha);
        result.number("bcp", delta);
        result.close();
    }
    // The angles at P of the triangles A, B, P and B, C, P from the station angles the solutions used.
    survey::addChecks(report, picture, [&] {
        return std::vector<survey::Check>{
            survey::intersectionAngleCheck("intersection_angle_ab", "Угол засечки по АВ", 180 - (alpha + beta)),
            survey::intersectionAngleCheck("intersection_angle_bc", "Угол засечки по ВС", 180 - (gamma + delta))};
    });
    // The angles measured: at the stations in forward mode, the two at P as typed in combined mode.
    addLeastSquares(report, picture, [&] {
        const double sigma = accuracyField(picture, fields::angleError);
        survey::NetworkPlan plan;
        const auto a = addStation(plan.network, picture, fields::stationAName, xA, yA);
        const auto b = addStation(plan.network, picture, fields::stationBName, xB, yB);
        const auto c = addStation(plan.network, picture, fields::stationCName, xC, yC);
        const auto p = addMeanOfSolutions(plan, picture, fields::pointName, x1, y1, x2, y2);
        if (combined) addTriangleAngle(plan.network, "Угол APB", p, a, b, double(omega), sigma);
        else addTriangleAngle(plan.network, "Угол PAB", a, p, b, double(alpha), sigma);
        addTriangleAngle(plan.network, "Угол AВP", b, a, p, double(beta), sigma);
        addTriangleAngle(plan.network, "Угол PBC", b, p, c, double(gamma), sigma);
        if (combined) addTriangleAngle(plan.network, "Угол PCB", p, b, c, double(phi), sigma);
        else addTriangleAngle(plan.network, "Угол BCP", c, b, p, double(delta), sigma);
        return plan;
    });
    std::move(report).appendTo(picture);
}

}  // namespace tasks::intersection
