#pragma once

#include "cli/cli_task.h"

namespace cli {

// The most adds a run takes: past the 19th point every add is refused, so more only repeat messages.
inline constexpr int maxTraverseAdds = 100;

const CliTask& traverseTask();

}  // namespace cli
