#pragma once

#include <QRectF>
#include <optional>

#include "plan/plan_sheet.h"

class QPainter;

namespace plot {

// The inset of a fix's two solutions that the map cannot show apart: at the map's top-left corner, the
// mean at the middle of its drawing and the solutions at their offsets from it magnified by the factor,
// under the caption that gives the factor or says that they coincide.
std::optional<QRectF> solutionsInsetArea(const plan::PlanSheet& sheet);
void paintSolutionsInset(QPainter& painter, const plan::PlanSheet& sheet);

}  // namespace plot
