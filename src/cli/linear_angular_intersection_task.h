#pragma once

#include "cli/cli_task.h"

namespace cli {

const CliTask& linearAngularIntersectionTask();

}  // namespace cli
