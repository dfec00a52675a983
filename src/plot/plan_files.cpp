#include "plot/plan_files.h"

namespace plot {

QByteArray pdfBytes(const plan::PlanSheet&) { return {}; }
QByteArray svgBytes(const plan::PlanSheet&) { return {}; }
QByteArray pngBytes(const plan::PlanSheet&, int) { return {}; }

}  // namespace plot
