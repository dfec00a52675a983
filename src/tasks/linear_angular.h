#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "survey/task_picture.h"
#include "tasks/task_list.h"

// Linear-angular intersection: the point P from two known stations A and B by the angles measured at the
// stations and the distances measured from them, in three variants of what was measured. Every variant
// fixes P by the polar fix from A and once more by its own second route.
namespace tasks::linear_angular {

enum class Variant {
    twoAnglesTwoDistances = 1,  // both angles and both distances; second fix: the polar fix from B
    twoDistancesOneAngle = 2,   // both distances and the angle at A; second fix: the two circles
    twoAnglesOneDistance = 3,   // both angles and the distance from A; second fix: the two angles
};
inline constexpr std::array allVariants{Variant::twoAnglesTwoDistances, Variant::twoDistancesOneAngle,
                                        Variant::twoAnglesOneDistance};

// The variant numbered 1, 2 or 3 as the menu lists them; nothing for any other number.
std::optional<Variant> variantNumbered(int number);
int numberOf(Variant variant);

// The compute command of each variant (the buttons Button1, Button2, Button4): reads the fields in
// the variant's order, sets the class label and appends 17, 16 or 16 report lines. On a failure it
// throws survey::CommandError with the label and the report untouched.
void computeTwoAnglesTwoDistances(survey::TaskPicture& picture);
void computeTwoDistancesOneAngle(survey::TaskPicture& picture);
void computeTwoAnglesOneDistance(survey::TaskPicture& picture);
void compute(Variant variant, survey::TaskPicture& picture);

// The variant that a window command computes (Button1, Button2, Button4 and their menu items) or shows (the
// items of "Вид"); nothing for any other command.
std::optional<Variant> variantComputedBy(survey::Command command);
std::optional<Variant> variantShownBy(survey::Command command);

// One whole run as the CLI does it: the computation of the variant that the choice "variant" names.
void run(survey::TaskPicture& picture, const ChoiceValues& given);

// Grid bearing from A to P, in degrees: the bearing of A to B decreased by the angle PAB, wrapped once
// by 360 each way (P to the left of the line from A to B).
Real directionFromA(Real xA, Real yA, Real xB, Real yB, Real angleA);
// Grid bearing from B to P: the bearing of B to A increased by the angle PBA, wrapped the same way.
Real directionFromB(Real xA, Real yA, Real xB, Real yB, Real angleB);

}  // namespace tasks::linear_angular
