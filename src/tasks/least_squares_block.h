#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "adjustment/adjustment.h"
#include "survey/report_lines.h"
#include "survey/task_picture.h"

// The least-squares option of every task: the adjustment of all of a task's measurements at once, from
// its own solution, and the block of report lines that shows it.
namespace tasks {

// A field that gives the adjustment an a-priori standard deviation: read as a number (a text that is not
// one is the usual error box on the field), and refused with the field named unless it is positive. With
// the least-squares option off the network is formed for the plan alone and the field is not read.
double accuracyField(const survey::TaskPicture& picture, std::string_view control);

// A known station of a task's network, named by the text of its name field.
adjustment::PointId addStation(adjustment::Network& network, const survey::TaskPicture& picture,
                               survey::Field nameField, Real x, Real y);

// The point a fix determines, named by the text of its name field and started at the mean of the task's two
// solutions, which the plan keeps.
adjustment::PointId addMeanOfSolutions(survey::NetworkPlan& plan, const survey::TaskPicture& picture,
                                       survey::Field nameField, Real x1, Real y1, Real x2, Real y2);

// Adds the angle of a triangle at `station` between two other points whichever way it turns there: the
// windows take such angles without a direction of turning, so the direction is the one in which the
// points' present positions (the task's own solution) make the angle less than half a turn.
void addTriangleAngle(adjustment::Network& network, std::string name, adjustment::PointId station,
                      adjustment::PointId first, adjustment::PointId second, double degrees, double sigmaSeconds);

// How a traverse's simple adjustment compares with the least-squares one: the unknown points' starting
// positions are the simple coordinates.
enum class StartComparison { none, simpleTraverse };

// Forms the task's network and keeps it in the picture for the plan (when the picture keeps one). With the
// least-squares option on, the network's accuracy fields are read (which may stop the command), and it is
// adjusted: the block is added after the report's lines so far and the adjustment kept in the picture. With
// the option off nothing else happens, and a network that cannot be formed is simply no plan. Neither leaves an arithmetic fault
// behind; when the adjustment cannot be made the block says why and the task's own lines stay as they are.
void addLeastSquares(survey::ReportLines& report, survey::TaskPicture& picture,
                     const std::function<survey::NetworkPlan()>& makePlan,
                     StartComparison comparison = StartComparison::none);

// The block's lines for an outcome, in the picture's decimal separator and angle format.
std::vector<std::string> leastSquaresLines(const adjustment::AdjustmentOutcome& outcome,
                                           const adjustment::Network& network, std::string_view separator,
                                           survey::AngleFormat angles, StartComparison comparison);

}  // namespace tasks
