#pragma once

#include <string>

#include "plan/plan_file_type.h"
#include "plan/sheet_format.h"

namespace cli {

// What --plot, --plot-sheet and --plot-dpi ask for: the plan file of a single run, its sheet and a PNG's
// resolution.
struct PlanRequest {
    std::string path;  // empty when no plan is asked for
    plan::PlanFileType type = plan::PlanFileType::pdf;
    plan::SheetFormat sheet;  // A4 landscape unless told
    int dotsPerInch = 300;
};

inline constexpr int fewestDotsPerInch = 50;
inline constexpr int mostDotsPerInch = 1200;

}  // namespace cli
