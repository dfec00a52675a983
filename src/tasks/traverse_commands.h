#pragma once

#include <span>
#include <string>

#include "survey/task_picture.h"
#include "tasks/traverse_state.h"

// The commands of the traverse window on its picture (field texts and radio buttons, report lines and
// message boxes) and its traverse state. A command that stops on an error leaves the state as it was.
namespace tasks::traverse {

// Grid bearing, in degrees from 0 up to 360, of a line with coordinate differences dX, dY; dX = 0 is an
// arithmetic fault (raised here, like any fault pending).
Real gridBearing(Real dX, Real dY);

// The grid bearings of the two given directions as the known points' fields give them now: start-direction
// point to initial point, end point to end-direction point.
struct Directions {
    Real start = 0;
    Real end = 0;
};
Directions givenDirections(const survey::TaskPicture& picture);

// "Начало": the two given bearings, and a traverse of one side from the initial point to the end point.
void start(survey::TaskPicture& picture, TraverseState& traverse);

// "Добавить пункт": the limit tests, then the next row's point, angle and leg, unless the side limit
// refuses it. Its texts are read before anything changes, so a failed add changes nothing.
void addPoint(survey::TaskPicture& picture, TraverseState& traverse);

// "Вычисление": the simple adjustment of the entered traverse and its N + 7 report lines. It takes the
// traverse as the fields show it now: the rows the adds revealed, the initial and end points' angles, the
// last leg and the known coordinates, all read afresh every time.
void compute(survey::TaskPicture& picture, TraverseState& traverse);

// "Сброс": back to Idle with empty lists; the bearings and sums keep their values until the next Start.
// Clearing the report is the window's part.
void reset(TraverseState& traverse);

}  // namespace tasks::traverse
