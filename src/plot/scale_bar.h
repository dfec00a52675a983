#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plot {

// The scale bar of a map: a round ground length, 1, 2 or 5 times a power of ten metres, that comes out
// between 24 and 60 millimetres on paper, parted into equal divisions.
struct ScaleBar {
    double metres = 0;
    double paperLength = 0;  // millimetres
    int divisions = 0;
    std::string label;  // "50 м", "2 км", "0,5 м"
};

// None for a scale that is not positive.
std::optional<ScaleBar> scaleBarFor(long long scale, std::string_view separator);

}  // namespace plot
