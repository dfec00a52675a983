#include "task_windows/linear_angular_sketch.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "shell/sketch.h"

namespace task_windows {
namespace {

double degreesOf(QPointF from, QPointF to) {
    // Qt's arcs run counter-clockwise from three o'clock with y pointing up.
    return std::atan2(-(to.y() - from.y()), to.x() - from.x()) * 180.0 / 3.14159265358979323846;
}

void drawAngleArc(QPainter& painter, QPointF vertex, qreal radius, double fromDegrees, double toDegrees) {
    const QRectF box(vertex.x() - radius, vertex.y() - radius, 2 * radius, 2 * radius);
    painter.drawArc(box, qRound(fromDegrees * 16), qRound((toDegrees - fromDegrees) * 16));
}

}  // namespace

QPixmap linearAngularSketch(qreal pixelRatio) {
    QPixmap picture = shell::blankSketch(pixelRatio);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    // Unsmoothed lines of one pixel fill the pixel to the right of and below each point they pass; a
    // line drawn over more device pixels is centred on its points instead. Half a pixel across puts it
    // on the very pixels it fills at the normal scale, beside the covers and not under them.
    const qreal shift = pixelRatio != 1.0 ? 0.5 : 0.0;
    painter.translate(shift, shift);
    const QRectF arcCover = QRectF(sketchArcAtBCover).translated(-shift, -shift);

    // The base lies one row below the arc's cover, and the side Б–P passes through the cover's top
    // right corner, so that the cover hides the arc at Б and none of the sides.
    const QPointF a(8, 87), b(88, 87), p(39, 8);
    const QPointF coverCorner(sketchArcAtBCover.right() + 1, sketchArcAtBCover.top());
    const qreal radiusAtB = std::hypot(b.x() - coverCorner.x(), b.y() - coverCorner.y());

    // Arcs first: where an arc ends on a side, the side is drawn over it. The arc at Б stays within its
    // cover and the sides keep out of it, also where a line spans more than one device pixel.
    painter.setPen(QPen(sketchArcColour, 1));
    drawAngleArc(painter, a, 14, 0, degreesOf(a, p));
    painter.setClipRect(arcCover);
    drawAngleArc(painter, b, radiusAtB, degreesOf(b, p), 180);

    QPainterPath outsideCover;
    outsideCover.addRect(QRectF(-shift, -shift, 105, 105));
    outsideCover.addRect(arcCover);
    painter.setClipPath(outsideCover);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(a, b);
    painter.drawLine(a, p);
    painter.drawLine(b, p);
    painter.setClipping(false);

    painter.setPen(sketchDistanceColour);
    painter.drawText(QPointF(6, 50), QStringLiteral("Da"));
    painter.drawText(QPointF(72, 48), QStringLiteral("Db"));

    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawEllipse(a, 2, 2);
    painter.drawEllipse(b, 2, 2);
    painter.drawText(QPointF(a.x() - 4, a.y() + 14), QStringLiteral("A"));
    painter.drawText(QPointF(b.x() - 3, b.y() + 14), QStringLiteral("Б"));
    painter.setPen(Qt::red);
    painter.setBrush(Qt::red);
    painter.drawEllipse(p, 2, 2);
    painter.drawText(QPointF(p.x() + 6, p.y() + 5), QStringLiteral("P"));
    return picture;
}

}  // namespace task_windows
