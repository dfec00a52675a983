#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "survey/real.h"
#include "survey/report_lines.h"
#include "survey/task_picture.h"

// The lines that every intersection report shares, in the order of the report: stations, solutions,
// differences, class, means, position errors, accuracies.
namespace survey {

// "Пункт(" + letter + ") " + name + " X=" + x + " Y=" + y, with the texts as typed.
std::string stationLine(std::string_view letter, std::string_view name, std::string_view x, std::string_view y);

// caption (ending in ":  X= ") + X as fixed(10,1) + " Y=" + Y as fixed(9,1).
std::string solutionLine(std::string_view caption, Real x, Real y, std::string_view separator);

// "Расхождение по Х= " + dX + between + "Расхождение по Y= " + dY.
std::string differencesLine(Real dX, Real dY, std::string_view separator, std::string_view between = "");

// "Расхождение координат удовлетворяет требованиям для " + the class label's text.
std::string classLine(const ClassLabel& label);

// "Средние координаты:  X=" + mean X + " Y=" + mean Y.
std::string meansLine(Real x1, Real y1, Real x2, Real y2, std::string_view separator);

// caption (ending in "M1= " or "M2= ") + the error as fixed(5,2), or + "не определена" when there is none.
std::string errorLine(std::string_view caption, std::optional<Real> error, std::string_view separator);

// "Cреднее СКП определения места M= " + (M1 + M2)/2 as fixed(5,2), or + "не определена" when either is
// missing; the first letter is a Latin C.
std::string meanErrorLine(std::optional<Real> m1, std::optional<Real> m2, std::string_view separator);

// The ending of the report of a fix computed twice: the two solutions, their differences, the class, the
// means, the position errors M1 and M2 and their mean, and the line of the accuracies typed. The report's
// result records the same figures: first_solution and second_solution {x, y}, differences {dx, dy} (as
// the task takes them), mean {x, y}, m1, m2 and their mean m (null where not determined).
struct TwoSolutionEnding {
    std::string_view firstCaption;   // ending in ":  X= "
    Real x1, y1;
    std::string_view secondCaption;
    Real x2, y2;
    Real dX, dY;                     // the differences as the task takes them
    std::string_view betweenDifferences;
    std::string_view firstErrorCaption;  // ending in "M1= "
    std::optional<Real> m1;               // absent: not determined (see survey::positionError)
    std::string_view secondErrorCaption;  // ending in "M2= "
    std::optional<Real> m2;
    std::string accuracyLine;
};
void addTwoSolutionEnding(ReportLines& report, const TaskPicture& picture, const TwoSolutionEnding& ending);

}  // namespace survey
