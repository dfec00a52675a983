#include "plot/svg_paint_engine.h"

#include <QFontInfo>
#include <QPaintDevice>
#include <QTextItem>
#include <cmath>

#include "plot/svg_markup.h"

namespace plot {
namespace {

using svg::number;

bool isFinite(QPointF point) { return std::isfinite(point.x()) && std::isfinite(point.y()); }
bool isFinite(const QRectF& rect) {
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height());
}
bool isFinite(const QTransform& transform) {
    for (const double factor : {transform.m11(), transform.m12(), transform.m21(), transform.m22(), transform.dx(),
                                transform.dy()})
        if (!std::isfinite(factor)) return false;
    return true;
}

QByteArray attribute(const char* name, const QByteArray& value) {
    return QByteArray(" ") + name + "=\"" + value + '"';
}

QByteArray opacityAttribute(const char* name, double opacity) {
    return opacity < 1 ? attribute(name, number(std::max(opacity, 0.0), 3)) : QByteArray();
}

QByteArray fillRuleAttribute(const char* name, Qt::FillRule rule) {
    return attribute(name, rule == Qt::OddEvenFill ? "evenodd" : "nonzero");
}

const char* capName(Qt::PenCapStyle cap) {
    switch (cap) {
    case Qt::SquareCap: return "square";
    case Qt::RoundCap: return "round";
    default: return "butt";
    }
}

const char* joinName(Qt::PenJoinStyle join) {
    switch (join) {
    case Qt::BevelJoin: return "bevel";
    case Qt::RoundJoin: return "round";
    default: return "miter";
    }
}

QByteArray weightName(int weight) {
    if (weight == QFont::Normal) return "normal";
    if (weight == QFont::Bold) return "bold";
    return QByteArray::number(weight);
}

QByteArray pair(QPointF point, char separator) { return number(point.x()) + separator + number(point.y()); }

}  // namespace

SvgPaintEngine::SvgPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

bool SvgPaintEngine::begin(QPaintDevice*) {
    body_.clear();
    pen_ = QPen();
    brush_ = QBrush();
    opacity_ = 1;
    transform_ = QTransform();
    clipEnabled_ = false;
    clip_.reset();
    writtenClip_.reset();
    clipCount_ = 0;
    return true;
}

bool SvgPaintEngine::end() {
    closeClipGroup();
    return true;
}

void SvgPaintEngine::updateState(const QPaintEngineState& state) {
    const QPaintEngine::DirtyFlags dirty = state.state();
    // The transform first: a clip comes in the coordinates of the transform sent with it.
    if (dirty & DirtyTransform) transform_ = state.transform();
    if (dirty & DirtyPen) pen_ = state.pen();
    if (dirty & DirtyBrush) brush_ = state.brush();
    if (dirty & DirtyOpacity) opacity_ = state.opacity();
    if (dirty & DirtyClipEnabled) clipEnabled_ = state.isClipEnabled();
    if (dirty & DirtyClipPath) combineClip(state.clipPath(), state.clipOperation());
    if (dirty & DirtyClipRegion) {
        QPainterPath region;
        region.addRegion(state.clipRegion());
        combineClip(region, state.clipOperation());
    }
}

void SvgPaintEngine::combineClip(const QPainterPath& path, Qt::ClipOperation operation) {
    const QPainterPath onDevice = transform_.map(path);
    switch (operation) {
    case Qt::NoClip: clip_.reset(); break;
    case Qt::ReplaceClip: clip_ = onDevice; break;
    case Qt::IntersectClip: clip_ = clip_ ? clip_->intersected(onDevice) : onDevice; break;
    }
}

void SvgPaintEngine::followClip() {
    const std::optional<QPainterPath> wanted = clipEnabled_ ? clip_ : std::nullopt;
    if (wanted == writtenClip_) return;
    closeClipGroup();
    if (!wanted) return;
    const QByteArray id = "clip" + QByteArray::number(++clipCount_);
    // A clip that is not finite leaves the clip path empty, and nothing of what it clips shows.
    QByteArray outline;
    if (const auto data = pathData(*wanted))
        outline = "<path" + attribute("d", *data) + fillRuleAttribute("clip-rule", wanted->fillRule()) + "/>";
    body_ += "<defs><clipPath" + attribute("id", id) + '>' + outline + "</clipPath></defs>\n";
    body_ += "<g" + attribute("clip-path", "url(#" + id + ')') + ">\n";
    writtenClip_ = wanted;
}

void SvgPaintEngine::closeClipGroup() {
    if (!writtenClip_) return;
    body_ += "</g>\n";
    writtenClip_.reset();
}

double SvgPaintEngine::strokeWidth() const {
    // A cosmetic pen is as wide in device units under any transform.
    if (pen_.isCosmetic()) return pen_.widthF();
    return pen_.widthF() * std::sqrt(std::abs(transform_.determinant()));
}

QByteArray SvgPaintEngine::strokeAttributes(Qt::PenCapStyle cap) const {
    if (pen_.style() == Qt::NoPen) return attribute("stroke", "none");
    QByteArray result = attribute("stroke", svg::colour(pen_.color())) +
                        opacityAttribute("stroke-opacity", pen_.color().alphaF() * opacity_);
    const double width = strokeWidth();
    if (width > 0) {
        result += attribute("stroke-width", number(width));
    } else {
        // A hairline: one pixel of the viewer's.
        result += attribute("stroke-width", "1") + attribute("vector-effect", "non-scaling-stroke");
    }
    if (cap != Qt::FlatCap) result += attribute("stroke-linecap", capName(cap));
    result += attribute("stroke-linejoin", joinName(pen_.joinStyle()));
    // QPen's miter limit is how far the miter reaches past the join point, in pen widths; SVG's is the length
    // of the whole miter, across the stroke, in stroke widths: twice as long.
    if (pen_.joinStyle() == Qt::MiterJoin || pen_.joinStyle() == Qt::SvgMiterJoin)
        result += attribute("stroke-miterlimit", number(2 * pen_.miterLimit()));
    return result;
}

QByteArray SvgPaintEngine::fillAttributes() const {
    if (brush_.style() == Qt::NoBrush) return attribute("fill", "none");
    return attribute("fill", svg::colour(brush_.color())) +
           opacityAttribute("fill-opacity", brush_.color().alphaF() * opacity_);
}

void SvgPaintEngine::writeShape(const char* name, const QByteArray& geometry, bool filled,
                                std::optional<Qt::PenCapStyle> cap) {
    const bool stroked = pen_.style() != Qt::NoPen;
    filled = filled && brush_.style() != Qt::NoBrush;
    if (!stroked && !filled) return;
    if (stroked && !std::isfinite(strokeWidth())) return;
    followClip();
    body_ += '<' + QByteArray(name) + geometry + strokeAttributes(cap.value_or(pen_.capStyle())) +
             (filled ? fillAttributes() : attribute("fill", "none")) + "/>\n";
}

std::optional<QByteArray> SvgPaintEngine::pointList(const QPointF* points, int pointCount) const {
    QByteArray list;
    for (int k = 0; k < pointCount; ++k) {
        const QPointF point = transform_.map(points[k]);
        if (!isFinite(point)) return std::nullopt;
        if (k > 0) list += ' ';
        list += pair(point, ',');
    }
    return list;
}

std::optional<QByteArray> SvgPaintEngine::pathData(const QPainterPath& devicePath) const {
    QByteArray data;
    QPointF start, last;
    int segments = 0;
    // A subpath that comes back to its start is closed, so that its ends join as QPainter joins them.
    const auto closeIfBack = [&] {
        if (segments > 1 && last == start) data += 'Z';
    };
    for (int k = 0; k < devicePath.elementCount(); ++k) {
        const QPainterPath::Element element = devicePath.elementAt(k);
        if (!isFinite(QPointF(element))) return std::nullopt;
        switch (element.type) {
        case QPainterPath::MoveToElement:
            closeIfBack();
            data += 'M' + pair(element, ' ');
            start = last = element;
            segments = 0;
            break;
        case QPainterPath::LineToElement:
            data += 'L' + pair(element, ' ');
            last = element;
            ++segments;
            break;
        case QPainterPath::CurveToElement: {
            if (k + 2 >= devicePath.elementCount()) return std::nullopt;
            const QPointF second = devicePath.elementAt(k + 1);
            const QPointF end = devicePath.elementAt(k + 2);
            if (!isFinite(second) || !isFinite(end)) return std::nullopt;
            data += 'C' + pair(element, ' ') + ' ' + pair(second, ' ') + ' ' + pair(end, ' ');
            last = end;
            ++segments;
            k += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            return std::nullopt;
        }
    }
    closeIfBack();
    return data;
}

void SvgPaintEngine::drawLines(const QLineF* lines, int lineCount) {
    for (int k = 0; k < lineCount; ++k) {
        const QLineF line = transform_.map(lines[k]);
        if (!isFinite(line.p1()) || !isFinite(line.p2())) continue;
        writeShape("line",
                   attribute("x1", number(line.x1())) + attribute("y1", number(line.y1())) +
                       attribute("x2", number(line.x2())) + attribute("y2", number(line.y2())),
                   false);
    }
}

void SvgPaintEngine::drawRects(const QRectF* rects, int rectCount) {
    for (int k = 0; k < rectCount; ++k) {
        if (transform_.type() > QTransform::TxScale) {
            const QPointF corners[] = {rects[k].topLeft(), rects[k].topRight(), rects[k].bottomRight(),
                                       rects[k].bottomLeft()};
            drawPolygon(corners, 4, WindingMode);
            continue;
        }
        const QRectF rect = transform_.mapRect(rects[k]);
        if (!isFinite(rect)) continue;
        writeShape("rect",
                   attribute("x", number(rect.x())) + attribute("y", number(rect.y())) +
                       attribute("width", number(rect.width())) + attribute("height", number(rect.height())),
                   true);
    }
}

void SvgPaintEngine::drawEllipse(const QRectF& rect) {
    if (transform_.type() > QTransform::TxScale) {
        QPainterPath outline;
        outline.addEllipse(rect);
        drawPath(outline);
        return;
    }
    const QRectF onDevice = transform_.mapRect(rect);
    if (!isFinite(onDevice)) return;
    const QByteArray centre =
        attribute("cx", number(onDevice.center().x())) + attribute("cy", number(onDevice.center().y()));
    if (qFuzzyCompare(onDevice.width(), onDevice.height()))
        writeShape("circle", centre + attribute("r", number(onDevice.width() / 2)), true);
    else
        writeShape("ellipse",
                   centre + attribute("rx", number(onDevice.width() / 2)) +
                       attribute("ry", number(onDevice.height() / 2)),
                   true);
}

void SvgPaintEngine::drawPath(const QPainterPath& path) {
    const QPainterPath onDevice = transform_.map(path);
    if (const auto data = pathData(onDevice))
        writeShape("path", attribute("d", *data) + fillRuleAttribute("fill-rule", path.fillRule()), true);
}

void SvgPaintEngine::drawPoints(const QPointF* points, int pointCount) {
    // A point is a dot of the pen's width: a line of no length with round or square ends.
    const Qt::PenCapStyle cap = pen_.capStyle() == Qt::RoundCap ? Qt::RoundCap : Qt::SquareCap;
    for (int k = 0; k < pointCount; ++k) {
        const QPointF point = transform_.map(points[k]);
        if (!isFinite(point)) continue;
        writeShape("path", attribute("d", 'M' + pair(point, ' ') + 'L' + pair(point, ' ')), false, cap);
    }
}

void SvgPaintEngine::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) {
    const auto list = pointList(points, pointCount);
    if (!list) return;
    if (mode == PolylineMode)
        writeShape("polyline", attribute("points", *list), false);
    else
        writeShape("polygon",
                   attribute("points", *list) +
                       fillRuleAttribute("fill-rule", mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill),
                   true);
}

void SvgPaintEngine::drawTextItem(const QPointF& at, const QTextItem& textItem) {
    const QString text = textItem.text();
    if (text.isEmpty() || pen_.style() == Qt::NoPen) return;
    const QFont font = textItem.font();
    const double size =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * paintDevice()->logicalDpiY() / 72.0;
    if (!isFinite(at) || !isFinite(transform_) || !std::isfinite(size) || !(size > 0)) return;
    followClip();
    QByteArray element = "<text";
    if (!transform_.isIdentity()) {
        element += attribute("transform", "matrix(" + number(transform_.m11(), svg::factorDecimals) + ' ' +
                                              number(transform_.m12(), svg::factorDecimals) + ' ' +
                                              number(transform_.m21(), svg::factorDecimals) + ' ' +
                                              number(transform_.m22(), svg::factorDecimals) + ' ' +
                                              number(transform_.dx()) + ' ' + number(transform_.dy()) + ')');
    }
    element += attribute("x", number(at.x())) + attribute("y", number(at.y()));
    // The family the text was laid out in, which need not be the first one the font asks for.
    element += attribute("font-family", svg::escaped(QFontInfo(font).family()));
    element += attribute("font-size", number(size));
    if (font.weight() != QFont::Normal) element += attribute("font-weight", weightName(font.weight()));
    if (font.style() != QFont::StyleNormal)
        element += attribute("font-style", font.style() == QFont::StyleItalic ? "italic" : "oblique");
    element += attribute("fill", svg::colour(pen_.color())) +
               opacityAttribute("fill-opacity", pen_.color().alphaF() * opacity_);
    element += attribute("xml:space", "preserve");
    body_ += element + '>' + svg::escaped(text) + "</text>\n";
}

void SvgPaintEngine::drawPixmap(const QRectF&, const QPixmap&, const QRectF&) {}

}  // namespace plot
