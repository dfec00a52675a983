#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plan/plan_sheet.h"

// A plan's sheet as text, to hand it to another process: JSON whose numbers read back as the same doubles.
namespace plan {

std::string sheetText(const PlanSheet& sheet);
// None for a text that is not a sheet this program wrote.
std::optional<PlanSheet> sheetFromText(std::string_view text);

}  // namespace plan
