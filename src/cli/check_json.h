#pragma once

#include <optional>
#include <string>
#include <vector>

#include "survey/acceptance_checks.h"

namespace cli {

// The JSON array of the acceptance checks: one {"name", "value", "limit", "unit", "ok"} object a figure;
// `null` when there are none to give (the option off, or the command stopped).
std::string checksJson(const std::optional<std::vector<survey::Check>>& checks);

}  // namespace cli
