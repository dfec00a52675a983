#pragma once

#include <string_view>

#include "survey/real.h"
#include "survey/task_picture.h"

namespace survey {

inline constexpr std::string_view classAC04 = "AC-0,4";  // Latin "AC"
inline constexpr std::string_view classAC1 = "AC-1";
inline constexpr std::string_view classAC2 = "AC-2";
inline constexpr std::string_view largeDiscrepancy = "Большое расхождение координат";

// The strictest class of analytical network whose tolerance both differences meet (bounds inclusive),
// or the large-discrepancy text in red; a class met is shown in the normal label colour.
ClassLabel agreementLabel(Real dX, Real dY);

// Sets the picture's class label from the differences of the two solutions.
void checkAgreement(TaskPicture& picture, Real dX, Real dY);

}  // namespace survey
