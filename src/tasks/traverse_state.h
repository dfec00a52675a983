#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "survey/real.h"

// What the traverse window keeps between its commands. The traverse as the user entered it is kept apart
// from what the last computation derived from it, so that a further add or a second computation works on
// the entries and never on adjusted values. Compute reads the entered rows from their fields as they stand:
// what it computes is what the window shows.
namespace tasks::traverse {

// Which commands the window offers: Idle "Начало"; Started "Добавить пункт"; Entering also "Вычисление".
// "Сброс" is always offered.
enum class Stage { idle, started, entering };

// The traverse as entered by Start and the adds. Texts are kept as typed and read as numbers when used.
struct EnteredTraverse {
    // Legs of the traverse: 1 after Start, one more for every added point; also the row the next add reveals.
    int sideCount = 0;
    // Grid bearings, in degrees, of the lines start-direction point to initial point and end point to
    // end-direction point, as Start found them (Compute finds them again from the fields).
    Real startDirection = 0;
    Real endDirection = 0;
    // The sum of the angles entered so far (0 before the first add) and of the legs entered by the adds;
    // the length is what the limit tests of the next add measure.
    Real angleSum = 0;
    Real enteredLength = 0;
    // Angles 0 to n (the initial point's angle first), legs 0 to n - 1 and names of points 0 to n (" " for
    // the initial point, whose name is not listed).
    std::vector<std::string> angles;
    std::vector<std::string> legs;
    std::vector<std::string> names;
};

// What Compute derived from the entered traverse, the end point's angle and the last leg.
struct Adjustment {
    Real angleSum = 0;           // all N + 1 measured angles
    Real angularMisclosure = 0;  // reduced by whole turns into [-180, 180)
    Real angleCorrection = 0;
    Real sumDX = 0;
    Real sumDY = 0;
    Real misclosureX = 0;
    Real misclosureY = 0;
    Real perimeter = 0;
    std::vector<std::string> angles;       // adjusted angles 0 to N, in general notation or as DMS
    std::vector<std::string> bearings;     // bearings of legs 0 to N - 1, in general notation or as DMS
    std::vector<std::string> legs;         // legs 0 to N - 1 as typed, the last one from the last-leg field
    std::vector<std::string> incrementsX;  // corrected increments, fixed(10,1)
    std::vector<std::string> incrementsY;  // corrected increments, fixed(9,1)
    std::vector<std::string> pointsX;      // " " for the initial point, then points 1 to n in fixed(10,1)
    std::vector<std::string> pointsY;      // " " for the initial point, then points 1 to n in fixed(9,1)
};

struct TraverseState {
    Stage stage = Stage::idle;
    EnteredTraverse entered;
    // The last computation of the traverse as it is entered now; an add drops it.
    std::optional<Adjustment> adjustment;

    // Rows "№1" onwards that the window shows.
    int revealedRows() const { return stage == Stage::idle ? 0 : entered.sideCount - 1; }
};

// The eight hidden lists ListBox1 to ListBox8 as the window holds them: the adjusted angles, bearings,
// legs, corrected increments, coordinates and names after a computation; before it the entered angles,
// legs and names, the other lists empty.
using TraverseLists = std::array<std::vector<std::string>, 8>;
TraverseLists traverseLists(const TraverseState& traverse);

}  // namespace tasks::traverse
