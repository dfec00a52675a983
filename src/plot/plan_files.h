#pragma once

#include <QByteArray>

#include "plan/plan_sheet.h"

// A plan's sheet as the bytes of a file, painted as the screen shows it.
namespace plot {

// Vector PDF: one page of the sheet's paper and orientation, the drawing at its map scale.
QByteArray pdfBytes(const plan::PlanSheet& sheet);
// Vector SVG of the same drawing, sized in millimetres as the sheet, written by the program's own SVG paint
// device (svg_paint_device.h): the same bytes on every system.
QByteArray svgBytes(const plan::PlanSheet& sheet);
// PNG of the sheet at the given resolution.
QByteArray pngBytes(const plan::PlanSheet& sheet, int dotsPerInch);

}  // namespace plot
