#pragma once

#include <ostream>

#include "cli/plan_request.h"
#include "survey/task_picture.h"
#include "tasks/task_list.h"

// The plan file that --plot asks for: a DXF drawing written here, a PDF, SVG or PNG file painted by
// geotasks-plot.
namespace cli {

// The exit status of a run whose plan file was not written, as of a run whose input file cannot be read.
inline constexpr int planNotWrittenStatus = 2;

// Writes the plan of the task's completed run on the requested sheet: titled with the task's caption and
// today's date, its figures written with the run's decimal separator, and its error ellipses when the run
// adjusted by least squares. The file is written atomically. False when it was not written: `err` then
// says why ("geotasks-cli: cannot write FILE: ...", or with the picture's Russian messages "geotasks-cli:
// Файл FILE не записан: ...").
bool writePlanFile(const PlanRequest& request, const tasks::TaskEntry& task, const survey::TaskPicture& picture,
                   std::ostream& err);

}  // namespace cli
