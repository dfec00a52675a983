#include "plot/furniture_layout.h"

#include <algorithm>

#include "plan/plan_builder.h"
#include "plot/free_place.h"
#include "plot/map_painting.h"
#include "plot/paper_geometry.h"
#include "plot/sheet_furniture.h"
#include "plot/solutions_inset.h"

namespace plot {
namespace {

// Room kept, in millimetres, between the furniture and the drawing or other furniture: by a piece that
// moves, and by one that stays in its corner while others move, more than names keep from what they avoid.
constexpr double movedRoom = 3;
constexpr double stayingRoom = 0.5;
// How many smaller scales are tried for room before the furniture is left in its corners.
constexpr int smallerScalesLimit = 8;

bool hidesNothing(const SheetFurniture& furniture, const MapFootprint& drawing) {
    const Obstacles obstacles(drawing);
    for (const QRectF& area : furniture.areas())
        if (obstacles.meets(area, 0)) return false;
    return true;
}

// The furniture moved off the drawing as its names stand with no furniture over the map. Names keep clear
// of the furniture, so with the furniture kept clear of those places each name takes the same place
// again when the map is painted under it; that is checked all the same.
std::optional<SheetFurniture> movedOffTheDrawing(const plan::PlanSheet& sheet, SheetFurniture furniture) {
    Obstacles obstacles(mapFootprint(sheet, {}));
    std::vector<std::optional<QRectF>*> toMove;
    for (std::optional<QRectF>* piece : furniture.pieces()) {
        if (!*piece) continue;
        if (obstacles.meets(**piece, stayingRoom)) {
            toMove.push_back(piece);
        } else {
            obstacles.add(**piece);
        }
    }
    const QRectF map = rectOf(sheet.layout.map);
    for (std::optional<QRectF>* piece : toMove) {
        const std::vector<QRectF> places = placesFor(**piece, map);
        const auto free = std::find_if(places.begin(), places.end(),
                                       [&](const QRectF& place) { return !obstacles.meets(place, movedRoom); });
        if (free == places.end()) return std::nullopt;
        **piece = *free;
        obstacles.add(*free);
    }
    if (!hidesNothing(furniture, mapFootprint(sheet, furniture.areas()))) return std::nullopt;
    return furniture;
}

}  // namespace

std::vector<QRectF> SheetFurniture::areas() const {
    std::vector<QRectF> areas;
    for (const auto& area : {northArrow, inset, scaleBar, captions})
        if (area) areas.push_back(*area);
    return areas;
}

SheetFurniture furnitureInCorners(const plan::PlanSheet& sheet) {
    return {northArrowArea(sheet), solutionsInsetArea(sheet), scaleBarArea(sheet), mapCaptionsArea(sheet)};
}

LaidOutSheet layOutSheet(const plan::PlanSheet& sheet) {
    plan::PlanSheet scaled = sheet;
    for (int smaller = 0; smaller <= smallerScalesLimit && scaled.scale > 0; ++smaller) {
        const SheetFurniture inCorners = furnitureInCorners(scaled);
        if (hidesNothing(inCorners, mapFootprint(scaled, inCorners.areas()))) return {scaled, inCorners};
        if (const auto moved = movedOffTheDrawing(scaled, inCorners)) return {scaled, *moved};
        scaled = plan::atScale(scaled, plan::nextSmallerScale(scaled.scale));
    }
    return {sheet, furnitureInCorners(sheet)};
}

}  // namespace plot
