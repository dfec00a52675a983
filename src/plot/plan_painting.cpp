#include "plot/plan_painting.h"

#include <QPainter>

#include "plot/map_painting.h"
#include "plot/paper_geometry.h"
#include "plot/sheet_furniture.h"
#include "plot/sheet_style.h"
#include "plot/solutions_inset.h"
#include "plot/title_block_painting.h"

namespace plot {

void paintSheet(QPainter& painter, const plan::PlanSheet& sheet) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, sheet.layout.width, sheet.layout.height), style::paper);

    std::vector<QRectF> overlays{northArrowArea(sheet)};
    for (const auto& area : {solutionsInsetArea(sheet), scaleBarArea(sheet), mapCaptionsArea(sheet)})
        if (area) overlays.push_back(*area);
    paintMap(painter, sheet, overlays);
    paintSolutionsInset(painter, sheet);
    paintNorthArrow(painter, sheet);
    paintScaleBar(painter, sheet);
    paintMapCaptions(painter, sheet);

    painter.setPen(style::pen(style::frameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rectOf(sheet.layout.frame));
    paintTitleBlock(painter, sheet);
    painter.restore();
}

}  // namespace plot
