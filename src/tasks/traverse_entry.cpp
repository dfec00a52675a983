/*
 * Carries out start, addPoint and reset on the window's field texts and the TraverseState. start
 * builds a one-side traverse from the known points. Each accepted addPoint then takes the row
 * whose number is the current side count k, extends the lists and sums with it, and raises the
 * count to k + 1. Both read and compute into locals first and assign last, so an exception on the
 * way leaves the entered traverse untouched.
 */
#include "tasks/traverse_commands.h"

#include <string_view>

#include "survey/angles.h"
#include "survey/arithmetic_faults.h"
#include "tasks/traverse_form.h"
#include "tasks/traverse_layout.h"
#include "tasks/traverse_limits.h"

namespace tasks::traverse {
namespace {

// Bearing of the line from point A to point B, coordinates read in the order of their differences.
Real lineBearing(const survey::TaskPicture& picture, survey::Field xA, survey::Field yA, survey::Field xB,
                 survey::Field yB) {
    const Real dX = picture.number(xB) - picture.number(xA);
    const Real dY = picture.number(yB) - picture.number(yA);
    return gridBearing(dX, dY);
}

}  // namespace

Directions givenDirections(const survey::TaskPicture& picture) {
    Directions directions;
    directions.start =
        lineBearing(picture, fields::startDirectionX, fields::startDirectionY, fields::initialX, fields::initialY);
    directions.end = lineBearing(picture, fields::endX, fields::endY, fields::endDirectionX, fields::endDirectionY);
    return directions;
}

Real gridBearing(Real dX, Real dY) {
    const Real r = survey::arctanDeg(dY / dX);
    survey::raisePendingArithmeticFault();
    // A dX of 0 has already left by the fault above, so the signs now pick the quadrant. dX = -1,
    // dY = 1 gives r = -45 and the bearing 135; dX = 1, dY = -1 gives the same r but falls through
    // to 315.
    if (dX > 0 && dY >= 0) return r;
    if (dX < 0) return 180 + r;
    return 360 + r;
}

void start(survey::TaskPicture& picture, TraverseState& traverse) {
    picture.computation = "дирекционных углов исходных направлений";
    survey::clearArithmeticFaults();
    EnteredTraverse entered;
    const Directions directions = givenDirections(picture);
    entered.startDirection = directions.start;
    entered.endDirection = directions.end;
    entered.sideCount = 1;
    entered.angles.push_back(picture.text(fields::initialAngle));
    // The blank fills the initial point's slot, so names and angles each stay one entry longer
    // than legs through all later adds.
    entered.names.push_back(" ");
    traverse.entered = std::move(entered);
    traverse.adjustment.reset();
    traverse.stage = Stage::started;
}

void addPoint(survey::TaskPicture& picture, TraverseState& traverse) {
    if (traverse.stage == Stage::idle) return;
    picture.computation = "сумм углов и длин сторон хода";
    survey::clearArithmeticFaults();
    EnteredTraverse& entered = traverse.entered;
    const int k = entered.sideCount;

    const bool refused = testLimits(picture, k, entered.enteredLength);
    if (refused) {
        traverse.stage = Stage::entering;
        return;
    }
    // The limits refuse every add beyond the last row.
    const RowDesign& added = row(k);

    // The row's numbers are read before anything changes. The first add sums the initial point's angle
    // as its field holds it now.
    Real angleSum = 0;
    Real enteredLength = 0;
    if (k == 1) {
        angleSum = picture.number(fields::initialAngle) + picture.angle(added.angle);
        enteredLength = picture.number(added.leg);
    } else {
        angleSum = entered.angleSum + picture.angle(added.angle);
        // With the designed legs, the first two adds give 5544.5 and then 5544.5 + 5393.5 = 10938.
        enteredLength = entered.enteredLength + picture.number(added.leg);
    }
    survey::raisePendingArithmeticFault();

    entered.angles.push_back(picture.text(added.angle));
    entered.legs.push_back(picture.text(added.leg));
    entered.names.push_back(picture.text(added.name));
    entered.angleSum = angleSum;
    entered.enteredLength = enteredLength;
    entered.sideCount = k + 1;
    traverse.adjustment.reset();
    traverse.stage = Stage::entering;
}

void reset(TraverseState& traverse) {
    // addPoint returns at once while idle, so the side count left over here does not reach it
    // before start replaces the whole entered traverse.
    traverse.stage = Stage::idle;
    traverse.entered.angles.clear();
    traverse.entered.legs.clear();
    traverse.entered.names.clear();
    traverse.adjustment.reset();
}

}  // namespace tasks::traverse
