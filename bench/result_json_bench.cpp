#include <benchmark/benchmark.h>

#include "formats/result_json.h"
#include "survey/command_runner.h"
#include "tasks/resection.h"
#include "tasks/resection_form.h"
#include "tasks/task_list.h"

// The "result" member of one resection's JSON object: its 19 recorded figures written as numbers.
static void ResectionResultJson(benchmark::State& state) {
    survey::TaskPicture picture = tasks::newPicture(tasks::resection::entry, ",");
    survey::runCommand(picture, tasks::resection::compute);
    for (auto _ : state) {
        std::string json = formats::resultJson(picture.result);
        benchmark::DoNotOptimize(json.data());
    }
}
BENCHMARK(ResectionResultJson);
