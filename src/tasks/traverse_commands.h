#pragma once

#include <span>
#include <string>

#include "survey/task_picture.h"
#include "tasks/traverse_state.h"

// The commands of the traverse window on its picture (field texts and radio buttons, report lines and
// message boxes) and its traverse state. A command that stops on an error leaves the state as it was.
namespace tasks::traverse {

// The fields in the order of the field list.
std::span<const survey::FieldDesign> listedFields();

// A fresh window: the sample texts, an open traverse, 1:5000, АС-0.4.
survey::TaskPicture newPicture(std::string separator);

// Grid bearing, in degrees from 0 up to 360, of a line with coordinate differences dX, dY; dX = 0 is an
// arithmetic fault (raised here, like any fault pending).
Real gridBearing(Real dX, Real dY);

// "Начало": the two given bearings, and a traverse of one side from the initial point to the end point.
void start(survey::TaskPicture& picture, TraverseState& traverse);

// "Добавить пункт": the limit tests, then the next row's point, angle and leg, unless the side limit
// refuses it. Its texts are read before anything changes, so a failed add changes nothing.
void addPoint(survey::TaskPicture& picture, TraverseState& traverse);

// "Вычисление": the simple adjustment of the entered traverse and its N + 7 report lines. It reads the
// end point's angle, the last leg and the known coordinates afresh every time.
void compute(survey::TaskPicture& picture, TraverseState& traverse);

// "Сброс": back to Idle with empty lists; the bearings and sums keep their values until the next Start.
// Clearing the report is the window's part.
void reset(TraverseState& traverse);

}  // namespace tasks::traverse
