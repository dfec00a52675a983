#pragma once

#include "cli/cli_task.h"

namespace cli {

const CliTask& linearAngularTask();

}  // namespace cli
