#include "plot/plan_painting.h"

#include <QPainter>

namespace plot {

void paintSheet(QPainter&, const plan::PlanSheet&) {}

}  // namespace plot
