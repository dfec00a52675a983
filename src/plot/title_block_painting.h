#pragma once

#include "plan/plan_sheet.h"

class QPainter;

namespace plot {

// The ruled title block: the task in bold, the determined points, then the scale and the date side by side.
void paintTitleBlock(QPainter& painter, const plan::PlanSheet& sheet);

}  // namespace plot
