#include "plot/scale_bar.h"

#include <cmath>

#include "survey/number_printing.h"

namespace plot {
namespace {

constexpr double longestOnPaper = 60;

std::string lengthLabel(double metres, std::string_view separator) {
    if (metres >= 1000) return std::to_string(std::llround(metres / 1000)) + " км";
    if (metres >= 1) return std::to_string(std::llround(metres)) + " м";
    return survey::general(metres, separator) + " м";
}

}  // namespace

std::optional<ScaleBar> scaleBarFor(long long scale, std::string_view separator) {
    if (!(scale > 0)) return std::nullopt;
    const double millimetresPerMetre = 1000 / double(scale);
    const double longest = longestOnPaper / millimetresPerMetre;
    double decade = std::pow(10.0, std::floor(std::log10(longest)));
    // log10 may fall just short of a whole power.
    if (decade * 10 <= longest) decade *= 10;
    for (const int step : {5, 2, 1}) {
        const double metres = step * decade;
        if (metres > longest) continue;
        return ScaleBar{metres, metres * millimetresPerMetre, step == 2 ? 4 : 5, lengthLabel(metres, separator)};
    }
    return ScaleBar{decade, decade * millimetresPerMetre, 5, lengthLabel(decade, separator)};
}

}  // namespace plot
