#pragma once

#include <QByteArray>

#include "plan/plan_sheet.h"

// A plan's sheet as the bytes of a file, painted as the screen shows it.
namespace plot {

// Vector PDF: one page of the sheet's paper and orientation, the drawing at its map scale.
QByteArray pdfBytes(const plan::PlanSheet& sheet);
// Vector SVG of the same drawing, sized in millimetres as the sheet: written by Qt SVG where the program is
// built with it, by ownSvgBytes otherwise.
QByteArray svgBytes(const plan::PlanSheet& sheet);
// The SVG as the program's own writer writes it, with or without Qt SVG.
QByteArray ownSvgBytes(const plan::PlanSheet& sheet);
// PNG of the sheet at the given resolution.
QByteArray pngBytes(const plan::PlanSheet& sheet, int dotsPerInch);

}  // namespace plot
