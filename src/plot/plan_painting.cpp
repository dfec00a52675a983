#include "plot/plan_painting.h"

#include <QPainter>

#include "plot/map_painting.h"
#include "plot/paper_geometry.h"
#include "plot/sheet_furniture.h"
#include "plot/sheet_style.h"
#include "plot/solutions_inset.h"
#include "plot/title_block_painting.h"

namespace plot {
namespace {

// Paints a piece of furniture that paints itself at `home`, moved to `placed`.
template <typename Paint>
void paintMoved(QPainter& painter, const std::optional<QRectF>& home, const std::optional<QRectF>& placed, Paint paint) {
    if (!home || !placed) return;
    const QPointF offset = placed->topLeft() - home->topLeft();
    if (offset.isNull()) {
        paint();
        return;
    }
    painter.save();
    painter.translate(offset);
    paint();
    painter.restore();
}

}  // namespace

void paintSheet(QPainter& painter, const plan::PlanSheet& sheet) { paintSheet(painter, layOutSheet(sheet)); }

void paintSheet(QPainter& painter, const LaidOutSheet& laidOut) {
    const plan::PlanSheet& sheet = laidOut.sheet;
    const SheetFurniture& placed = laidOut.furniture;
    const SheetFurniture home = furnitureInCorners(sheet);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, sheet.layout.width, sheet.layout.height), style::paper);

    paintMap(painter, sheet, placed.areas());
    paintMoved(painter, home.inset, placed.inset, [&] { paintSolutionsInset(painter, sheet); });
    paintMoved(painter, home.northArrow, placed.northArrow, [&] { paintNorthArrow(painter, sheet); });
    paintMoved(painter, home.scaleBar, placed.scaleBar, [&] { paintScaleBar(painter, sheet); });
    paintMoved(painter, home.captions, placed.captions, [&] { paintMapCaptions(painter, sheet); });

    painter.setPen(style::pen(style::frameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rectOf(sheet.layout.frame));
    paintTitleBlock(painter, sheet);
    painter.restore();
}

}  // namespace plot
