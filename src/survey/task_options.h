#pragma once

#include <string_view>

#include "survey/dms_angles.h"
#include "survey/messages.h"

namespace survey {

// The a-priori accuracy of a traverse's measurements, which its window has no fields for: an angle's
// standard deviation in seconds of arc, a leg's as a + b·S, in millimetres and millimetres per kilometre
// (the option table gives their ranges: positive, positive, zero or positive).
struct TraverseAccuracy {
    double angleSeconds = 10;
    double distanceMillimetres = 5;
    double distanceMillimetresPerKilometre = 5;

    bool operator==(const TraverseAccuracy&) const = default;
};

// What the error box says of an accuracy that is a number but not positive.
inline constexpr std::string_view notPositiveSigma = "СКП измерений должна быть положительным числом.";

// The task whose measurements TraverseAccuracy describes, by its name in task files and on the command line.
inline constexpr std::string_view traverseTask = "traverse";

// The program-wide options a command runs with. With every option off, a command's report, label,
// messages and fields are exactly those of the program without options.
struct TaskOptions {
    // Append the acceptance checks (misclosures against their tolerances, the geometry of the fix).
    bool checks = false;
    // How angle fields are read and computed angles printed.
    AngleFormat angles = AngleFormat::degrees;
    // Append the least-squares adjustment of all the task's measurements at once.
    bool leastSquares = false;
    // What the least-squares adjustment of a traverse takes as the accuracy of its measurements.
    TraverseAccuracy traverseAccuracy;
    // The words of the error messages: the original ones, or Russian ones that name the field or the reason.
    Messages messages = Messages::original;

    bool operator==(const TaskOptions&) const = default;
};

}  // namespace survey
