#pragma once

#include <string>
#include <utility>

#include "survey/task_picture.h"
#include "tasks/intersection.h"
#include "tasks/intersection_form.h"
#include "tasks/task_list.h"

namespace testing_support {

// A fresh forward and combined intersection window with the given mode checked. (Set as a fresh window's
// choice: selecting the mode afterwards would be a visible effect, which raises any fault still pending.)
inline survey::TaskPicture intersectionPicture(std::string separator,
                                               tasks::intersection::Mode mode = tasks::intersection::Mode::forward) {
    const bool combined = mode == tasks::intersection::Mode::combined;
    return tasks::newPicture(tasks::intersection::entry, {{"mode", combined ? "combined" : "forward"}},
                             std::move(separator));
}

}  // namespace testing_support
