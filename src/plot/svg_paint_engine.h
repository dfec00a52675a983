#pragma once

#include <QBrush>
#include <QByteArray>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <optional>

namespace plot {

// Turns what a QPainter paints into the elements of an SVG document, in the device's units. Shapes are
// written in device coordinates, the painter's transform applied to their points; a text keeps its
// characters in a <text> element under the transform. An element with a coordinate that is not finite is
// left out. Images are not drawn; brushes other than solid ones fill with their colour, and pens draw solid.
class SvgPaintEngine : public QPaintEngine {
public:
    SvgPaintEngine();

    // The elements painted between begin() and end().
    const QByteArray& body() const { return body_; }

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;
    Type type() const override { return QPaintEngine::SVG; }

    void drawLines(const QLineF* lines, int lineCount) override;
    void drawRects(const QRectF* rects, int rectCount) override;
    void drawEllipse(const QRectF& rect) override;
    void drawPath(const QPainterPath& path) override;
    void drawPoints(const QPointF* points, int pointCount) override;
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
    void drawTextItem(const QPointF& at, const QTextItem& textItem) override;
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override;

private:
    void combineClip(const QPainterPath& path, Qt::ClipOperation operation);
    // Opens the group that clips what follows when the clip differs from the one in force.
    void followClip();
    void closeClipGroup();

    double strokeWidth() const;
    QByteArray strokeAttributes(Qt::PenCapStyle cap) const;
    QByteArray fillAttributes() const;
    // Writes one element, unless it would show nothing: its name, its geometry's attributes, then how it is
    // stroked and, when `filled`, filled.
    void writeShape(const char* name, const QByteArray& geometry, bool filled,
                    std::optional<Qt::PenCapStyle> cap = std::nullopt);
    std::optional<QByteArray> pointList(const QPointF* points, int pointCount) const;
    std::optional<QByteArray> pathData(const QPainterPath& devicePath) const;

    QByteArray body_;
    QPen pen_;
    QBrush brush_;
    double opacity_ = 1;
    QTransform transform_;
    bool clipEnabled_ = false;
    std::optional<QPainterPath> clip_;  // in device coordinates
    std::optional<QPainterPath> writtenClip_;
    int clipCount_ = 0;
};

}  // namespace plot
