#include "plot/solutions_inset.h"

#include <QPainter>
#include <cmath>

#include "plan/plan_captions.h"
#include "plot/paper_geometry.h"
#include "plot/paper_shapes.h"
#include "plot/paper_text.h"
#include "plot/sheet_style.h"

namespace plot {
namespace {

constexpr double insetSide = 40;
constexpr double cornerRoom = 3;
constexpr double padding = 1.5;
constexpr double captionHeight = 1.8;
constexpr double captionSpacing = 3;
constexpr double crossArm = 1;
constexpr double labelHeight = 1.8;
constexpr double labelDistance = 2.4;

}  // namespace

std::optional<QRectF> solutionsInsetArea(const plan::PlanSheet& sheet) {
    if (!sheet.solutions || !sheet.solutions->inInset || !(sheet.scale > 0)) return std::nullopt;
    const QRectF map = rectOf(sheet.layout.map);
    return QRectF(map.left() + cornerRoom, map.top() + cornerRoom, insetSide, insetSide);
}

void paintSolutionsInset(QPainter& painter, const plan::PlanSheet& sheet) {
    const auto area = solutionsInsetArea(sheet);
    if (!area) return;
    const plan::Solutions& solutions = *sheet.solutions;
    const QRectF box = *area;

    painter.save();
    painter.setPen(style::pen(style::ruleWidth));
    painter.setBrush(style::paper);
    painter.drawRect(box);

    const PaperText caption(captionHeight);
    const QStringList lines =
        caption.wrapped(QString::fromStdString(plan::solutionsCaption(solutions)), box.width() - 2 * padding);
    double baseline = box.top() + padding + captionHeight;
    painter.setPen(style::pen(style::thinWidth));
    for (const QString& line : lines) {
        caption.draw(painter, QPointF(box.center().x(), baseline), line, Qt::AlignHCenter);
        baseline += captionSpacing;
    }
    const double drawingTop = baseline - captionSpacing + padding + labelHeight;
    const QRectF drawing(box.left() + padding, drawingTop, box.width() - 2 * padding,
                         box.bottom() - padding - drawingTop);
    const QPointF mean = drawing.center();
    painter.setClipRect(drawing, Qt::IntersectClip);

    // Offsets on the ground (X north, Y east) to millimetres on paper, magnified.
    const double magnification = solutions.factor * 1000 / double(sheet.scale);
    const auto inInset = [&](plan::Ground solution) {
        return mean + QPointF((solution.y - solutions.mean.y) * magnification,
                              -(solution.x - solutions.mean.x) * magnification);
    };
    const QPointF first = inInset(solutions.first);
    const QPointF second = inInset(solutions.second);
    paintPoint(painter, mean);
    const PaperText label(labelHeight);
    const auto paintSolution = [&](QPointF at, QPointF other, const QString& number) {
        if (solutions.factor == 0 || !isFinite(at) || !drawing.contains(at)) return;
        paintCross(painter, at, crossArm);
        const QPointF away = at - other;
        const double apart = std::hypot(away.x(), away.y());
        const QPointF unit = apart > 0 && std::isfinite(apart) ? away / apart : QPointF(0, -1);
        painter.setPen(style::pen(style::thinWidth));
        label.draw(painter, at + unit * labelDistance + QPointF(0, labelHeight / 2), number, Qt::AlignHCenter);
    };
    paintSolution(first, second, QStringLiteral("1"));
    paintSolution(second, first, QStringLiteral("2"));
    painter.restore();
}

}  // namespace plot
