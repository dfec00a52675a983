#include "intersections/pr_zas.h"

#include <array>
#include <cmath>

#include "survey/agreement_check.h"
#include "survey/angles.h"
#include "survey/arithmetic_faults.h"
#include "survey/number_printing.h"
#include "survey/report_frame.h"
#include "survey/report_lines.h"

namespace intersections::pr_zas {
namespace {

using survey::FieldDesign;

constexpr std::array fieldDesigns{
    FieldDesign{"Edit1", "station A: name", "Елань"},
    FieldDesign{"Edit2", "station B: name", "Залудье"},
    FieldDesign{"Edit3", "station C: name", "Озерный"},
    FieldDesign{"Edit4", "name of the determined point P", "Корба"},
    FieldDesign{"Edit5", "row A angle, degrees: forward alpha at A between B and P; combined omega at P between A and B",
                "33,4747"},
    FieldDesign{"Edit6", "row B angle, degrees: beta at B between A and P", "39,4425"},
    FieldDesign{"Edit11", "row C angle, degrees: gamma at B between P and C", "39,4425"},
    FieldDesign{"Edit7", "row P angle, degrees: forward delta at C between B and P; combined phi at P between B and C",
                "33,4747"},
    FieldDesign{"Edit8", "station A: X, metres", "7020153,8"},
    FieldDesign{"Edit9", "station B: X, metres", "7018153,7"},
    FieldDesign{"Edit10", "station C: X, metres", "7020153,8"},
    FieldDesign{"Edit12", "station A: Y, metres", "8526855,4"},
    FieldDesign{"Edit13", "station B: Y, metres", "8522105,0"},
    FieldDesign{"Edit14", "station C: Y, metres", "8517354,6"},
    FieldDesign{"Edit15", "mean square error of an angle, seconds of arc", "15"},
};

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
    const Real m = picture.number("Edit15");
    return m * baseKm / survey::rhoKilometres;
}

// A derived station angle written back into its field in general notation.
void writeAngle(survey::TaskPicture& picture, std::string_view control, Real degrees) {
    survey::raisePendingArithmeticFault();
    picture.setText(control, survey::general(degrees, picture.separator));
}

}  // namespace

std::span<const survey::FieldDesign> fields() { return fieldDesigns; }

survey::TaskPicture newPicture(std::string separator, Mode startMode) {
    survey::TaskPicture picture(fieldDesigns, classLabelCaption, std::move(separator));
    picture.checked.emplace(forwardButton, startMode == Mode::forward);
    picture.checked.emplace(combinedButton, startMode == Mode::combined);
    return picture;
}

Mode mode(const survey::TaskPicture& picture) {
    return picture.isChecked(combinedButton) ? Mode::combined : Mode::forward;
}

void selectMode(survey::TaskPicture& picture, Mode newMode) {
    picture.setChecked(forwardButton, newMode == Mode::forward);
    picture.setChecked(combinedButton, newMode == Mode::combined);
}

ModeLetters modeLetters(Mode forMode) {
    if (forMode == Mode::combined) return {"ω", "φ"};
    return {"α", "δ"};
}

void compute(survey::TaskPicture& picture) {
    const std::string& sep = picture.separator;
    const bool combined = mode(picture) == Mode::combined;

    // Combined mode: the angles typed at P (omega in row A, phi in row P) are replaced in the fields by
    // the station angles alpha = 180 - (omega + beta) and delta = 180 - (phi + gamma). Both angles at P
    // are read before either field is written, so a bad row P leaves row A as typed and the window in
    // combined mode; once both are written the window shows forward mode, which is what its fields now
    // hold.
    Real omega = 0;
    Real phi = 0;
    if (combined) {
        omega = picture.number("Edit5");
        const Real alphaDerived = 180 - (omega + picture.number("Edit6"));
        phi = picture.number("Edit7");
        const Real deltaDerived = 180 - (phi + picture.number("Edit11"));
        writeAngle(picture, "Edit5", alphaDerived);
        writeAngle(picture, "Edit7", deltaDerived);
        selectMode(picture, Mode::forward);
    }

    // Solution 1 from A and B, the fields read in the order the formula first uses them.
    const Real beta = picture.number("Edit6");
    const Real cBeta = survey::cot(beta);
    const Real xA = picture.number("Edit8");
    const Real alpha = picture.number("Edit5");
    const Real cAlpha = survey::cot(alpha);
    const Real xB = picture.number("Edit9");
    const Real yB = picture.number("Edit13");
    const Real yA = picture.number("Edit12");
    const Real x1 = ((yB + (xB * cAlpha + xA * cBeta)) - yA) / (cBeta + cAlpha);
    const Real y1 = ((xA + (yB * cAlpha + yA * cBeta)) - xB) / (cBeta + cAlpha);

    // Solution 2 from B and C.
    const Real delta = picture.number("Edit7");
    const Real cDelta = survey::cot(delta);
    const Real gamma = picture.number("Edit11");
    const Real cGamma = survey::cot(gamma);
    const Real xC = picture.number("Edit10");
    const Real yC = picture.number("Edit14");
    const Real x2 = ((yC + (xC * cGamma + xB * cDelta)) - yB) / (cGamma + cDelta);
    const Real y2 = ((xB + (yC * cGamma + yB * cDelta)) - xC) / (cGamma + cDelta);

    const Real dX = x1 - x2;
    const Real dY = y1 - y2;
    survey::checkAgreement(picture, dX, dY);

    const Real bAB = baseKilometres(xA, yA, xB, yB);
    const Real bBC = baseKilometres(xB, yB, xC, yC);

    // Position errors: in forward mode over the angles at P of the two triangles, in combined mode over
    // the angles measured at P as typed.
    Real m1 = 0;
    Real m2 = 0;
    if (combined) {
        m1 = baseFactor(picture, bAB) * std::sqrt(sinSquared(omega) + sinSquared(beta)) / sinSquared(omega);
        m2 = baseFactor(picture, bBC) * std::sqrt(sinSquared(gamma) + sinSquared(phi)) / sinSquared(phi);
    } else {
        m1 = baseFactor(picture, bAB) * std::sqrt(sinSquared(alpha) + sinSquared(beta)) /
             sinSquared(180 - (alpha + beta));
        m2 = baseFactor(picture, bBC) * std::sqrt(sinSquared(gamma) + sinSquared(delta)) /
             sinSquared(180 - (gamma + delta));
    }

    survey::ReportLines report;
    // Latin letters in the angle names, except the Cyrillic "В" of "AВP"; the "a" of "уголa" is Latin.
    report.add(combined ? "Комбинированная засечка" : "Прямая засечка");
    report.add(survey::stationLine("А", picture.text("Edit1"), picture.text("Edit8"), picture.text("Edit12")));
    report.add((combined ? "Горизонтальный уголa APB =" : "Горизонтальный уголa PAB =") + picture.text("Edit5"));
    report.add("Горизонтальный угол AВP=" + picture.text("Edit6"));
    report.add(survey::stationLine("В", picture.text("Edit2"), picture.text("Edit9"), picture.text("Edit13")));
    report.add("Горизонтальный угол PBC=" + picture.text("Edit11"));
    report.add((combined ? "Горизонтальный угол PCB=" : "Горизонтальный угол BCP=") + picture.text("Edit7"));
    report.add(survey::stationLine("С", picture.text("Edit3"), picture.text("Edit10"), picture.text("Edit14")));
    report.add("Определяемый пункт " + picture.text("Edit4"));
    report.add(survey::solutionLine("Координаты по пунктам АВ:  X= ", x1, y1, sep));
    report.add(survey::solutionLine("Координаты по пунктам ВС:  X= ", x2, y2, sep));
    report.add(survey::differencesLine(dX, dY, sep));
    report.add(survey::classLine(picture.label));
    report.add(survey::meansLine(x1, y1, x2, y2, sep));
    report.add(survey::errorLine("СКП определения места по АВС M1= ", m1, sep));
    report.add(survey::errorLine("СКП определения места по АВС M2= ", m2, sep));
    report.add(survey::meanErrorLine(m1, m2, sep));
    report.add("При СКП измерения углов теодолитом m= " + picture.text("Edit15") + " секунд");
    std::move(report).appendTo(picture);
}

}  // namespace intersections::pr_zas
