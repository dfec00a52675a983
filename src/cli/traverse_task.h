#pragma once

#include "cli/cli_task.h"

namespace cli {

const CliTask& traverseTask();

}  // namespace cli
