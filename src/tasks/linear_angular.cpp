/*
 * Translates between the numbers 1 to 3, window commands and Variant, and hands the picture to the
 * one computation that belongs to a variant. In a run the text of the choice becomes a number,
 * then a Variant, then a call that fills the picture. Nothing is kept here between calls.
 */
#include "tasks/linear_angular.h"

#include "tasks/linear_angular_form.h"

namespace tasks::linear_angular {

std::optional<Variant> variantNumbered(int number) {
    if (number < 1 || number > 3) return std::nullopt;
    return static_cast<Variant>(number);
}

int numberOf(Variant variant) { return static_cast<int>(variant); }

std::optional<Variant> variantComputedBy(survey::Command command) {
    switch (command) {
    case survey::Command::compute: return Variant::twoAnglesTwoDistances;
    case survey::Command::computeVariant2: return Variant::twoDistancesOneAngle;
    case survey::Command::computeVariant3: return Variant::twoAnglesOneDistance;
    default: return std::nullopt;
    }
}

std::optional<Variant> variantShownBy(survey::Command command) {
    switch (command) {
    case survey::Command::showVariant1: return Variant::twoAnglesTwoDistances;
    case survey::Command::showVariant2: return Variant::twoDistancesOneAngle;
    case survey::Command::showVariant3: return Variant::twoAnglesOneDistance;
    default: return std::nullopt;
    }
}

void compute(Variant variant, survey::TaskPicture& picture) {
    switch (variant) {
    case Variant::twoAnglesTwoDistances: computeTwoAnglesTwoDistances(picture); return;
    case Variant::twoDistancesOneAngle: computeTwoDistancesOneAngle(picture); return;
    case Variant::twoAnglesOneDistance: computeTwoAnglesOneDistance(picture); return;
    }
}

void run(survey::TaskPicture& picture, const ChoiceValues& given) {
    const survey::Choice& variant = form().choices.front();
    // The dereference relies on this choice standing first in form().choices and on its texts
    // being 1 to 3: "2" gives twoDistancesOneAngle.
    compute(*variantNumbered(std::stoi(chosenValue(variant, given))), picture);
}

}  // namespace tasks::linear_angular
