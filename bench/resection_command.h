#pragma once

#include <benchmark/benchmark.h>

#include "survey/command_runner.h"
#include "tasks/resection.h"
#include "tasks/resection_form.h"
#include "tasks/task_list.h"

// One whole resection command on the core: a fresh picture of the window's sample texts, reading the
// fields, computing both solutions, the check, the errors and formatting the 18 report lines; with the
// least-squares option, also the adjustment and its block of 9 lines.
inline void runWholeResection(bool leastSquares = false) {
    survey::TaskPicture picture = tasks::newPicture(tasks::resection::entry, ",");
    picture.options.leastSquares = leastSquares;
    auto error = survey::runCommand(picture, tasks::resection::compute);
    benchmark::DoNotOptimize(error);
    benchmark::DoNotOptimize(picture.appended.data());
}
