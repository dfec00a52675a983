#pragma once

#include <span>
#include <string>

#include "survey/task_picture.h"

// Resection: the point P from the angles measured at P between the directions to four known stations
// A, B, C, E, solved from A, B, C and again from B, C, E.
namespace tasks::resection {

// The Compute command: the check on the class label and the 18 report lines.
void compute(survey::TaskPicture& picture);

}  // namespace tasks::resection
