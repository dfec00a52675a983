#pragma once

#include <string>

#include "plan/plan_sheet.h"

namespace plan {

// The plan as a DXF R12 (AC1009) drawing in metres, CAD x the ground's Y (east) and CAD y its X (north):
// layers POINTS (a point entity for every station and determined point), NAMES (their names, in a height
// fit for the map scale), STATIONS (the station triangles), OBSERVATIONS (rays and arcs), TRAVERSE (the
// legs and the start and end directions), ELLIPSES (the magnified error ellipses as closed polylines, and
// their factor) and MISCLOSURE (the magnified misclosure and its caption).
std::string dxfBytes(const PlanSheet& sheet);

}  // namespace plan
