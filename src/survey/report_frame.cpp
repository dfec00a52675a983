/*
 * Formats the lines of an intersection report and records the figures of its ending as numbers.
 * The line functions only build strings from their arguments; addTwoSolutionEnding calls them in
 * report order and passes each line to ReportLines::add, which checks for a pending fault.
 * Position errors may be absent, and an absent one carries through to the mean in both the text
 * and the figures.
 */
#include "survey/report_frame.h"

#include <limits>

#include "survey/number_printing.h"

namespace survey {

std::string stationLine(std::string_view letter, std::string_view name, std::string_view x, std::string_view y) {
    std::string line = "Пункт(";
    line += letter;
    line += ") ";
    line += name;
    line += " X=";
    line += x;
    line += " Y=";
    line += y;
    return line;
}

std::string solutionLine(std::string_view caption, Real x, Real y, std::string_view separator) {
    return std::string(caption) + fixedX(x, separator) + " Y=" + fixedY(y, separator);
}

std::string differencesLine(Real dX, Real dY, std::string_view separator, std::string_view between) {
    return "Расхождение по Х= " + fixedX(dX, separator) + std::string(between) + "Расхождение по Y= " +
           fixedY(dY, separator);
}

std::string classLine(const ClassLabel& label) {
    return "Расхождение координат удовлетворяет требованиям для " + label.text;
}

std::string meansLine(Real x1, Real y1, Real x2, Real y2, std::string_view separator) {
    return "Средние координаты:  X=" + fixedX((x1 + x2) / 2, separator) + " Y=" + fixedY((y1 + y2) / 2, separator);
}

namespace {

constexpr std::string_view notDetermined = "не определена";

// One missing error leaves no mean: M1 = 0.2 with M2 absent gives nothing rather than 0.2 or 0.1,
// while 0.2 and 0.4 give 0.3.
std::optional<Real> meanError(std::optional<Real> m1, std::optional<Real> m2) {
    if (!m1 || !m2) return std::nullopt;
    return (*m1 + *m2) / 2;
}

}  // namespace

std::string errorLine(std::string_view caption, std::optional<Real> error, std::string_view separator) {
    return std::string(caption) + (error ? fixedError(*error, separator) : std::string(notDetermined));
}

std::string meanErrorLine(std::optional<Real> m1, std::optional<Real> m2, std::string_view separator) {
    return errorLine("Cреднее СКП определения места M= ", meanError(m1, m2), separator);
}

void addTwoSolutionEnding(ReportLines& report, const TaskPicture& picture, const TwoSolutionEnding& ending) {
    const std::string& sep = picture.separator;
    report.add(solutionLine(ending.firstCaption, ending.x1, ending.y1, sep));
    report.add(solutionLine(ending.secondCaption, ending.x2, ending.y2, sep));
    // The differences are taken as the caller formed them, not recomputed from the two solutions.
    report.add(differencesLine(ending.dX, ending.dY, sep, ending.betweenDifferences));
    // Reads the label's text now, so the class must be set on the picture before this call.
    report.add(classLine(picture.label));
    report.add(meansLine(ending.x1, ending.y1, ending.x2, ending.y2, sep));
    report.add(errorLine(ending.firstErrorCaption, ending.m1, sep));
    report.add(errorLine(ending.secondErrorCaption, ending.m2, sep));
    report.add(meanErrorLine(ending.m1, ending.m2, sep));
    report.add(ending.accuracyLine);

    // The same figures as numbers, the means and the mean error formed as their lines form them.
    Result& result = report.result();
    // The calls below add 19 items: four for each of the three points and for the differences,
    // then three numbers.
    result.reserve(24);
    result.point("first_solution", ending.x1, ending.y1);
    result.point("second_solution", ending.x2, ending.y2);
    result.openObject("differences");
    result.number("dx", ending.dX);
    result.number("dy", ending.dY);
    result.close();
    result.point("mean", (ending.x1 + ending.x2) / 2, (ending.y1 + ending.y2) / 2);
    // Result::number takes a plain Real, so NaN marks an error that was not determined.
    const Real none = std::numeric_limits<Real>::quiet_NaN();
    result.number("m1", ending.m1.value_or(none));
    result.number("m2", ending.m2.value_or(none));
    result.number("m", meanError(ending.m1, ending.m2).value_or(none));
}

}  // namespace survey
