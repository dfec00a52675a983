#pragma once

#include "cli/cli_task.h"

namespace cli {

// The forward intersection, or the combined one with --combined.
const CliTask& forwardIntersectionTask();

}  // namespace cli
