#include "plot/paper_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plot {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;
// How far the polyline of an arc may stray from the circle, and the most vertices it has.
constexpr double arcTolerance = 0.01;
constexpr int arcVerticesLimit = 720;

// The part of the segment a-b inside `area` as the parameters [enter, leave] along it (Liang-Barsky);
// none when the segment misses the area.
std::optional<std::pair<double, double>> segmentInside(QPointF a, QPointF b, const QRectF& area) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double enter = 0;
    double leave = 1;
    const auto boundary = [&](double denominator, double numerator) {
        if (denominator == 0) return numerator >= 0;
        const double t = numerator / denominator;
        if (denominator < 0) {
            if (t > leave) return false;
            enter = std::max(enter, t);
        } else {
            if (t < enter) return false;
            leave = std::min(leave, t);
        }
        return true;
    };
    if (!boundary(-dx, a.x() - area.left()) || !boundary(dx, area.right() - a.x()) ||
        !boundary(-dy, a.y() - area.top()) || !boundary(dy, area.bottom() - a.y()))
        return std::nullopt;
    if (!std::isfinite(enter) || !std::isfinite(leave) || enter > leave) return std::nullopt;
    return std::pair{enter, leave};
}

QPointF along(QPointF a, QPointF b, double t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    return a + (b - a) * t;
}

}  // namespace

QRectF rectOf(const plan::SheetRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

bool isFinite(QPointF point) { return std::isfinite(point.x()) && std::isfinite(point.y()); }

std::optional<QPointF> paperPoint(const plan::PlanSheet& sheet, plan::Ground point) {
    if (!(sheet.scale > 0)) return std::nullopt;
    const plan::Paper2D paper = sheet.onSheet(point);
    const QPointF result(paper.x, paper.y);
    if (!isFinite(result)) return std::nullopt;
    return result;
}

std::vector<QPolygonF> clippedPolyline(const std::vector<QPointF>& vertices, const QRectF& area) {
    std::vector<QPolygonF> parts;
    QPolygonF part;
    const auto finishPart = [&] {
        if (part.size() >= 2) parts.push_back(part);
        part.clear();
    };
    for (std::size_t k = 1; k < vertices.size(); ++k) {
        const QPointF a = vertices[k - 1];
        const QPointF b = vertices[k];
        const auto inside = isFinite(a) && isFinite(b) ? segmentInside(a, b, area) : std::nullopt;
        if (!inside) {
            finishPart();
            continue;
        }
        const QPointF enter = along(a, b, inside->first);
        const QPointF leave = along(a, b, inside->second);
        if (!isFinite(enter) || !isFinite(leave)) {
            finishPart();
            continue;
        }
        if (part.isEmpty() || part.last() != enter) {
            finishPart();
            part.append(enter);
        }
        part.append(leave);
        if (inside->second < 1) finishPart();
    }
    finishPart();
    return parts;
}

std::vector<QPolygonF> clippedPolyline(const plan::PlanSheet& sheet, const std::vector<plan::Ground>& vertices,
                                       const QRectF& area) {
    std::vector<QPointF> paper;
    paper.reserve(vertices.size());
    for (const plan::Ground& vertex : vertices)
        paper.push_back(paperPoint(sheet, vertex).value_or(QPointF(NAN, NAN)));
    return clippedPolyline(paper, area);
}

std::vector<QPolygonF> dashed(const QPolygonF& line, double dash, double gap) {
    std::vector<QPolygonF> dashes;
    if (!(dash > 0) || !(gap >= 0)) return dashes;
    const double period = dash + gap;
    double along = 0;  // how far the pattern has run at the start of the segment
    QPolygonF current;
    for (qsizetype k = 1; k < line.size(); ++k) {
        const QPointF a = line[k - 1];
        const QPointF b = line[k];
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (!std::isfinite(length)) return dashes;
        double at = 0;
        while (at < length) {
            const double phase = std::fmod(along + at, period);
            const bool inDash = phase < dash;
            const double next = std::min(length, at + (inDash ? dash - phase : period - phase));
            if (inDash) {
                const QPointF from = a + (b - a) * (at / length);
                if (current.isEmpty()) current.append(from);
                current.append(a + (b - a) * (next / length));
            } else if (!current.isEmpty()) {
                dashes.push_back(current);
                current.clear();
            }
            at = next;
        }
        along += length;
    }
    if (current.size() >= 2) dashes.push_back(current);
    return dashes;
}

std::vector<QPointF> arcPolyline(QPointF centre, double radius, double fromBearing, double toBearing) {
    double sweep = std::fmod(toBearing - fromBearing, 360.0);
    if (sweep < 0) sweep += 360;
    if (!isFinite(centre) || !std::isfinite(radius) || !(radius > 0) || !std::isfinite(sweep) || sweep == 0)
        return {};
    // The chord of a turn of `step` radians strays radius·step²/8 from the circle.
    const double step = std::sqrt(8 * arcTolerance / radius);
    const double turns = std::ceil(sweep * radiansPerDegree / step);
    const int segments = int(std::clamp(turns, 2.0, double(arcVerticesLimit)));
    std::vector<QPointF> vertices;
    vertices.reserve(std::size_t(segments) + 1);
    for (int k = 0; k <= segments; ++k) {
        const double bearing = (fromBearing + sweep * k / segments) * radiansPerDegree;
        vertices.emplace_back(centre.x() + radius * std::sin(bearing), centre.y() - radius * std::cos(bearing));
    }
    return vertices;
}

}  // namespace plot
