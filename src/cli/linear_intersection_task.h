#pragma once

#include "cli/cli_task.h"

namespace cli {

// The linear intersection.
const CliTask& linearTask();

}  // namespace cli
