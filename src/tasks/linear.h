#pragma once

#include <span>
#include <string>
#include <string_view>

#include "survey/task_picture.h"

// Linear intersection: the point P from three known stations A, B, C and the reduced distances AP, BP,
// CP, as the intersection of the circles about A and B and again of the circles about B and C, always
// the one on the right of the directions A to B and B to C.
namespace tasks::linear {

// The Compute command: the check on the class label and the 17 report lines, or none.
void compute(survey::TaskPicture& picture);

}  // namespace tasks::linear
