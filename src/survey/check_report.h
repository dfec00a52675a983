#pragma once

#include <functional>
#include <vector>

#include "survey/acceptance_checks.h"
#include "survey/report_lines.h"
#include "survey/task_picture.h"

namespace survey {

// With the acceptance checks on, adds their block after a computation's own lines and keeps the checks
// in the picture; with them off, does nothing. `makeChecks` runs only when they are on, from values the
// computation has already formed, and its arithmetic leaves no fault behind for the report.
void addChecks(ReportLines& report, TaskPicture& picture, const std::function<std::vector<Check>()>& makeChecks);

}  // namespace survey
