#pragma once

#include <QRectF>
#include <vector>

#include "plan/plan_sheet.h"

class QPainter;

namespace plot {

// The map area's drawing: the observations, a traverse's course and misclosure, the error ellipses, the
// stations and points with their names and the two solutions when the map shows them apart. Nothing of it
// leaves the map area. The names keep clear of the lines and symbols and of `overlays`, the areas that
// the sheet paints over the map afterwards.
void paintMap(QPainter& painter, const plan::PlanSheet& sheet, const std::vector<QRectF>& overlays);

}  // namespace plot
