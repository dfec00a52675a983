#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "survey/real.h"
#include "survey/task_picture.h"

// The limits that every added point is tested against: the number of sides of the traverse and its
// length, by the traverse class chosen in the window's three radio groups.
namespace tasks::traverse {

enum class Shape { open, closed };
enum class RelativeError { oneIn5000, oneIn3000, oneIn1000 };
enum class NetworkKind { ac04, ac1, ac2 };

struct TraverseClass {
    Shape shape = Shape::open;
    RelativeError error = RelativeError::oneIn5000;
    NetworkKind network = NetworkKind::ac04;
    bool operator==(const TraverseClass&) const = default;
};

// One class's limits. A side limit L refuses the add that would give the traverse more than L sides;
// a length limit only warns.
struct Limits {
    TraverseClass traverseClass;
    std::optional<int> sideLimit;
    std::string_view sideMessage;
    Real lengthLimit = 0;
    std::string_view lengthMessage;
};

std::span<const Limits> limitTable();

// The window's side limit where its class has none: its rows hold 19 intermediate points.
inline constexpr int windowSideLimit = 20;
inline constexpr std::string_view windowSideMessage = "Больше 20 сторон хода нельзя";

// The class chosen by the checked radio buttons.
TraverseClass chosenClass(const survey::TaskPicture& picture);
const Limits& limitsOf(TraverseClass traverseClass);

// Tests an add against the chosen class: the side message when `sideCount` has reached the side limit,
// then the length message when `enteredLength` has reached the length limit (both bounds inclusive).
// Returns true when the side limit refuses the add.
bool testLimits(survey::TaskPicture& picture, int sideCount, Real enteredLength);

}  // namespace tasks::traverse
