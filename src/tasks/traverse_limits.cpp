#include "tasks/traverse_limits.h"

#include <array>
#include <stdexcept>
#include <string>

#include "tasks/traverse_form.h"

namespace tasks::traverse {
namespace {

constexpr Shape O = Shape::open;
constexpr Shape C = Shape::closed;
constexpr RelativeError E5000 = RelativeError::oneIn5000;
constexpr RelativeError E3000 = RelativeError::oneIn3000;
constexpr RelativeError E1000 = RelativeError::oneIn1000;
constexpr NetworkKind AC04 = NetworkKind::ac04;
constexpr NetworkKind AC1 = NetworkKind::ac1;
constexpr NetworkKind AC2 = NetworkKind::ac2;
constexpr std::optional<int> none;

constexpr std::array<Limits, 18> table{{
    {{O, E5000, AC04}, 16, "Больше 16 сторон хода нельзя", 8000, "Больше 8 километров хода нельзя"},
    {{O, E5000, AC1}, 20, "Больше 20 сторон хода нельзя", 20000, "Больше 20 километров хода нельзя"},
    {{O, E5000, AC2}, 20, "Больше 20 сторон хода нельзя", 40000, "Больше 40 километров хода нельзя"},
    {{C, E5000, AC04}, 8, "Больше 8 сторон хода нельзя", 4000, "Больше 4 километров хода нельзя"},
    {{C, E5000, AC1}, 10, "Больше 10 сторон хода нельзя", 10000, "Больше 10 километров хода нельзя"},
    {{C, E5000, AC2}, 10, "Больше 10 сторон хода нельзя", 20000, "Больше 20 километров хода нельзя"},
    {{O, E3000, AC04}, 16, "Больше 16 сторон хода нельзя", 4800, "Больше 4,8 километров хода нельзя"},
    {{O, E3000, AC1}, 20, "Больше 20 сторон хода нельзя", 12000, "Больше 12 километров хода нельзя"},
    {{O, E3000, AC2}, 20, "Больше 20 сторон хода нельзя", 24000, "Больше 24 километров хода нельзя"},
    {{C, E3000, AC04}, 8, "Больше 8 сторон хода нельзя", 2400, "Больше 2,4 километров хода нельзя"},
    {{C, E3000, AC1}, 10, "Больше 10 сторон хода нельзя", 6000, "Больше 6 километров хода нельзя"},
    {{C, E3000, AC2}, 10, "Больше 10 сторон хода нельзя", 12000, "Больше 12 километров хода нельзя"},
    {{O, E1000, AC04}, none, "", 1600, "Больше 1,6 километров хода нельзя"},
    {{O, E1000, AC1}, none, "", 4000, "Больше 4 километров хода нельзя"},
    {{O, E1000, AC2}, none, "", 8000, "Больше 8 километров хода нельзя"},
    {{C, E1000, AC04}, none, "", 800, "Больше 0,8 километров хода нельзя"},
    {{C, E1000, AC1}, none, "", 2000, "Больше 2 километров хода нельзя"},
    {{C, E1000, AC2}, none, "", 4000, "Больше 4 километров хода нельзя"},
}};

template <typename Choice, std::size_t count>
Choice checkedOf(const survey::TaskPicture& picture, const std::array<std::pair<survey::Field, Choice>, count>& group) {
    for (const auto& [button, choice] : group)
        if (picture.isChecked(button)) return choice;
    throw std::logic_error("no radio button checked in the group of " + std::string(group.front().first.name));
}

}  // namespace

std::span<const Limits> limitTable() { return table; }

TraverseClass chosenClass(const survey::TaskPicture& picture) {
    return {
        checkedOf(picture, std::array{std::pair{openShape, Shape::open}, std::pair{closedShape, Shape::closed}}),
        checkedOf(picture, std::array{std::pair{error5000, E5000}, std::pair{error3000, E3000},
                                      std::pair{error1000, E1000}}),
        checkedOf(picture, std::array{std::pair{networkAC04, AC04}, std::pair{networkAC1, AC1},
                                      std::pair{networkAC2, AC2}}),
    };
}

const Limits& limitsOf(TraverseClass traverseClass) {
    for (const Limits& limits : table)
        if (limits.traverseClass == traverseClass) return limits;
    throw std::logic_error("no limits for the traverse class");
}

bool testLimits(survey::TaskPicture& picture, int sideCount, Real enteredLength) {
    const Limits& limits = limitsOf(chosenClass(picture));
    // Where the class sets no side limit, the window's rows still end after the 19th point, and an add
    // beyond them is refused in the same words as the 20-side limit.
    const int sideLimit = limits.sideLimit.value_or(windowSideLimit);
    const std::string_view sideMessage = limits.sideLimit ? limits.sideMessage : windowSideMessage;
    const bool refused = sideCount >= sideLimit;
    if (refused) picture.tell(std::string(sideMessage));
    if (enteredLength >= limits.lengthLimit) picture.tell(std::string(limits.lengthMessage));
    return refused;
}

}  // namespace tasks::traverse
