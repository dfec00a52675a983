#pragma once

#include "cli/cli_task.h"

namespace cli {

// The linear intersection.
const CliTask& linearIntersectionTask();

}  // namespace cli
