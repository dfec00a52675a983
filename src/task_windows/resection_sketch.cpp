#include "task_windows/resection_sketch.h"

#include <QPainter>
#include <QPainterPath>

#include "shell/sketch.h"

namespace task_windows {

QPixmap resectionSketch() {
    return shell::drawSketch(11, [](QPainter& painter) {
        const QPointF p(52, 54);
        const QPointF a(12, 88), b(14, 16), c(92, 14), e(92, 90);

        // Rays from P to the stations.
        painter.setPen(QPen(QColor(0, 128, 0), 1));
        for (const QPointF& station : {a, b, c, e}) painter.drawLine(p, station);

        // Angle arcs at P: α from A to B, β from B to C, γ from C to E, measured clockwise.
        painter.setPen(QPen(Qt::blue, 1));
        const QRectF arc(p.x() - 12, p.y() - 12, 24, 24);
        const auto angleOf = [&p](const QPointF& to) {
            return std::atan2(-(to.y() - p.y()), to.x() - p.x()) * 180.0 / 3.14159265358979323846;
        };
        const auto drawArc = [&](const QPointF& from, const QPointF& to) {
            const double start = angleOf(from);
            double span = angleOf(to) - start;
            if (span > 0) span -= 360;
            painter.drawArc(arc, int(start * 16), int(span * 16));
        };
        drawArc(a, b);
        drawArc(b, c);
        drawArc(c, e);
        painter.setPen(Qt::blue);
        painter.drawText(QPointF(28, 58), QStringLiteral("α"));
        painter.drawText(QPointF(48, 36), QStringLiteral("β"));
        painter.drawText(QPointF(68, 58), QStringLiteral("γ"));

        // Stations and the determined point.
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        for (const QPointF& station : {a, b, c, e}) painter.drawEllipse(station, 2.5, 2.5);
        painter.setBrush(Qt::red);
        painter.setPen(Qt::red);
        painter.drawEllipse(p, 2.5, 2.5);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(a.x() - 9, a.y() + 13), QStringLiteral("A"));
        painter.drawText(QPointF(b.x() - 9, b.y() - 3), QStringLiteral("B"));
        painter.drawText(QPointF(c.x() + 2, c.y() - 3), QStringLiteral("C"));
        painter.drawText(QPointF(e.x() + 2, e.y() + 13), QStringLiteral("E"));
        painter.setPen(Qt::red);
        painter.drawText(QPointF(p.x() + 4, p.y() + 13), QStringLiteral("P"));
    });
}

}  // namespace task_windows
