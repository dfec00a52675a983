#pragma once

#include <optional>
#include <vector>

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include "plan/plan_sheet.h"

// The drawing's lines on paper, in millimetres, cut to the area they are drawn in. The lines are cut here
// rather than by the painter's clip, since an SVG file keeps no clip and since a point far off the map
// would otherwise reach the device in coordinates too large for it.
namespace plot {

QRectF rectOf(const plan::SheetRect& rect);

// Where a ground point lands on the sheet; none where that is not a finite place.
std::optional<QPointF> paperPoint(const plan::PlanSheet& sheet, plan::Ground point);

// The parts of a polyline inside `area`. A vertex that is not finite breaks the line.
std::vector<QPolygonF> clippedPolyline(const std::vector<QPointF>& vertices, const QRectF& area);
std::vector<QPolygonF> clippedPolyline(const plan::PlanSheet& sheet, const std::vector<plan::Ground>& vertices,
                                       const QRectF& area);

// An arc of a circle on paper about `centre` with its radius in millimetres, from one bearing clockwise
// to the other (degrees from sheet up), as a polyline close to the circle to a hundredth of a millimetre.
std::vector<QPointF> arcPolyline(QPointF centre, double radius, double fromBearing, double toBearing);

// A line in dashes of `dash` millimetres parted by gaps of `gap`, starting with a dash. Drawn as pieces
// rather than by a dashed pen, whose pattern the SVG generator does not scale right for lines thinner
// than a unit.
std::vector<QPolygonF> dashed(const QPolygonF& line, double dash, double gap);

bool isFinite(QPointF point);

}  // namespace plot
