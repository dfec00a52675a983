#include "adjustment/observation_equations.h"

#include <cmath>
#include <numbers>

#include "adjustment/double_math.h"

namespace adjustment {
namespace {

constexpr double secondsPerRadian = 180 * 3600 / std::numbers::pi;
constexpr double radiansPerDegree = std::numbers::pi / 180;
// Points closer than this give no direction to differentiate.
constexpr double shortestLine = 1e-6;

struct Line {
    double dx = 0;
    double dy = 0;
    double squaredLength = 0;
};

Line lineBetween(std::span<const PlanePoint> positions, PointId from, PointId to) {
    const double dx = positions[to].x - positions[from].x;
    const double dy = positions[to].y - positions[from].y;
    return {dx, dy, dx * dx + dy * dy};
}

double bearingOf(const Line& line) {
    return atan2D(line.dy, line.dx);
}

// The difference of two angles in radians brought into (-pi, pi].
double wrappedDifference(double radians) {
    const double wrapped = std::remainder(radians, 2 * std::numbers::pi);
    return wrapped == -std::numbers::pi ? std::numbers::pi : wrapped;
}

double measuredRadians(const AngleObservation& angle) {
    return angle.degrees * radiansPerDegree;
}

double computedRadians(const AngleObservation& angle, std::span<const PlanePoint> positions) {
    return bearingOf(lineBetween(positions, angle.station, angle.forward))
        - bearingOf(lineBetween(positions, angle.station, angle.back));
}

// Fills one design row anew; the derivatives of a point met twice in an observation are summed.
class DesignRowForm {
public:
    DesignRowForm(DesignRow& row, const UnknownColumns& columns) : row_(row), columns_(columns) { row_.size = 0; }

    void add(PointId point, double perX, double perY) {
        const int column = columns_.firstColumn[point];
        if (column < 0) return;
        for (int entry = 0; entry < row_.size; entry += 2) {
            if (row_.columns[entry] != column) continue;
            row_.derivatives[entry] += perX;
            row_.derivatives[entry + 1] += perY;
            return;
        }
        append(column, perX);
        append(column + 1, perY);
    }

private:
    void append(int column, double derivative) {
        row_.columns[row_.size] = column;
        row_.derivatives[row_.size] = derivative;
        ++row_.size;
    }

    DesignRow& row_;
    const UnknownColumns& columns_;
};

// Adds the derivatives of the bearing from -> to, in seconds per metre, times the sign.
void addBearingDerivatives(DesignRowForm& row, const Line& line, PointId from, PointId to, double sign) {
    const double perX = -line.dy / line.squaredLength * secondsPerRadian * sign;
    const double perY = line.dx / line.squaredLength * secondsPerRadian * sign;
    row.add(to, perX, perY);
    row.add(from, -perX, -perY);
}

bool formAngleRow(DesignRowForm& row, double& misclosure, const AngleObservation& angle,
    std::span<const PlanePoint> positions) {
    const Line forward = lineBetween(positions, angle.station, angle.forward);
    const Line back = lineBetween(positions, angle.station, angle.back);
    if (forward.squaredLength < shortestLine * shortestLine || back.squaredLength < shortestLine * shortestLine)
        return false;
    addBearingDerivatives(row, forward, angle.station, angle.forward, 1);
    addBearingDerivatives(row, back, angle.station, angle.back, -1);
    misclosure = wrappedDifference(measuredRadians(angle) - (bearingOf(forward) - bearingOf(back)))
        * secondsPerRadian;
    return true;
}

bool formDistanceRow(DesignRowForm& row, double& misclosure, const DistanceObservation& distance,
    std::span<const PlanePoint> positions) {
    const Line line = lineBetween(positions, distance.from, distance.to);
    if (line.squaredLength < shortestLine * shortestLine) return false;
    const double length = std::sqrt(line.squaredLength);
    row.add(distance.to, line.dx / length, line.dy / length);
    row.add(distance.from, -line.dx / length, -line.dy / length);
    misclosure = distance.metres - length;
    return true;
}

}  // namespace

ObservationEquations::ObservationEquations(std::span<const Observation> observations, const UnknownColumns& columns)
    : observations_(observations), columns_(columns), design_(observations.size()),
      misclosure_(static_cast<Eigen::Index>(observations.size())) {}

bool ObservationEquations::formAt(std::span<const PlanePoint> positions) {
    for (std::size_t i = 0; i < observations_.size(); ++i) {
        DesignRowForm row(design_[i], columns_);
        double& misclosure = misclosure_(static_cast<Eigen::Index>(i));
        const bool formed = std::visit(
            [&](const auto& observation) {
                if constexpr (std::is_same_v<std::decay_t<decltype(observation)>, AngleObservation>)
                    return formAngleRow(row, misclosure, observation, positions);
                else
                    return formDistanceRow(row, misclosure, observation, positions);
            },
            observations_[i]);
        if (!formed) return false;
    }
    return true;
}

ObservationFit fitOf(const Observation& observation, std::span<const PlanePoint> positions) {
    if (const auto* angle = std::get_if<AngleObservation>(&observation)) {
        const double difference = wrappedDifference(computedRadians(*angle, positions) - measuredRadians(*angle));
        double degrees = std::fmod(angle->degrees + difference / radiansPerDegree, 360.0);
        if (degrees < 0) degrees += 360;
        if (degrees >= 360) degrees -= 360;
        return {degrees, difference * secondsPerRadian};
    }
    const auto& distance = std::get<DistanceObservation>(observation);
    const Line line = lineBetween(positions, distance.from, distance.to);
    const double length = std::sqrt(line.squaredLength);
    return {length, length - distance.metres};
}

}  // namespace adjustment
