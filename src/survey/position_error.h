#pragma once

#include <functional>
#include <optional>

#include "survey/real.h"
#include "survey/task_picture.h"

namespace survey {

// A fix's position error by its formula. With the least-squares option on, a formula that cannot be evaluated
// (a negative radicand, a flat triangle: any arithmetic fault it raises, or a value that is not finite) gives
// no error: the report says it is not determined and goes on to the adjustment. With the option off the
// formula's fault stops the command where it happens, as ever. A fault pending from an earlier step is raised
// first either way, and a field the formula reads that is not a number stops the command.
std::optional<Real> positionError(const TaskPicture& picture, const std::function<Real()>& formula);

}  // namespace survey
