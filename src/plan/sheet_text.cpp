#include "plan/sheet_text.h"

namespace plan {

std::string sheetText(const PlanSheet&) { return {}; }
std::optional<PlanSheet> sheetFromText(std::string_view) { return std::nullopt; }

}  // namespace plan
