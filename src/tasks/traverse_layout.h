#pragma once

#include <array>
#include <span>
#include <string_view>

// Where the traverse window's rows and its end group stand: the rows of the intermediate points, revealed
// one by one as points are added, and the end group that moves down below the last revealed row.
namespace tasks::traverse {

struct Place {
    int left = 0;
    int top = 0;
    bool operator==(const Place&) const = default;
};

// Row k of the window: the label "№k", the name and angle of point k and the leg from the previous point
// to point k, with their designed places and sample texts. Rows 1 to 10 form the left column, 11 to 20
// the right one; row 20 is never revealed, its places only mark where the end group goes.
struct RowDesign {
    int number = 0;
    std::string_view label;
    std::string_view name;
    std::string_view angle;
    std::string_view leg;
    Place labelPlace;
    Place namePlace;
    Place anglePlace;
    Place legPlace;
    std::string_view nameSample;
    std::string_view angleSample;
    std::string_view legSample;
};

inline constexpr int rowCount = 20;
// The rows that can be revealed: a traverse holds at most 19 intermediate points.
inline constexpr int maxIntermediatePoints = 19;

std::span<const RowDesign> rows();
// Row k, 1 to 20.
const RowDesign& row(int number);

// One control of the end group at a place.
struct ControlPlace {
    std::string_view control;
    Place place;
    bool operator==(const ControlPlace&) const = default;
};

inline constexpr std::size_t endGroupSize = 10;
using EndGroupPlaces = std::array<ControlPlace, endGroupSize>;

// The end group as designed, before any command.
const EndGroupPlaces& designedEndGroup();

// The end group below the last revealed row k: the end point's row where row k + 1 would stand, the
// last-leg edit between the two, the end-direction row one row lower. For no revealed row, the places
// where Reset puts the group back.
EndGroupPlaces endGroupPlaces(int revealedRows);

}  // namespace tasks::traverse
