#include <benchmark/benchmark.h>

#include "tasks/resection.h"
#include "survey/command_runner.h"

// One whole resection command on the core: a fresh picture of the window's sample texts, reading the
// fields, computing both solutions, the check, the errors and formatting the 18 report lines.
static void ResectionCommand(benchmark::State& state) {
    for (auto _ : state) {
        survey::TaskPicture picture = tasks::resection::newPicture(",");
        auto error = survey::runCommand(picture, tasks::resection::compute);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(picture.appended.data());
    }
}
BENCHMARK(ResectionCommand);
