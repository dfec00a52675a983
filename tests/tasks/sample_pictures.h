#pragma once

#include <string>
#include <utility>

#include "survey/task_picture.h"
#include "tasks/intersection.h"
#include "tasks/intersection_form.h"
#include "tasks/task_list.h"

namespace testing_support {

// A fresh forward and combined intersection window with the given mode checked.
inline survey::TaskPicture intersectionPicture(std::string separator,
                                               tasks::intersection::Mode mode = tasks::intersection::Mode::forward) {
    survey::TaskPicture picture = tasks::newPicture(tasks::intersection::entry, std::move(separator));
    tasks::intersection::selectMode(picture, mode);
    return picture;
}

}  // namespace testing_support
