#include "tasks/linear_angular.h"

#include "tasks/linear_angular_form.h"

namespace tasks::linear_angular {

std::span<const survey::FieldDesign> listedFields() {
    static const std::vector<survey::FieldDesign> listed = survey::listedFields(form());
    return listed;
}

survey::TaskPicture newPicture(std::string separator) {
    return survey::TaskPicture(listedFields(), form().classLabel, std::move(separator));
}

std::optional<Variant> variantNumbered(int number) {
    if (number < 1 || number > 3) return std::nullopt;
    return static_cast<Variant>(number);
}

int numberOf(Variant variant) { return static_cast<int>(variant); }

void compute(Variant variant, survey::TaskPicture& picture) {
    switch (variant) {
    case Variant::twoAnglesTwoDistances: computeTwoAnglesTwoDistances(picture); return;
    case Variant::twoDistancesOneAngle: computeTwoDistancesOneAngle(picture); return;
    case Variant::twoAnglesOneDistance: computeTwoAnglesOneDistance(picture); return;
    }
}

}  // namespace tasks::linear_angular
