#pragma once

#include <functional>
#include <optional>
#include <string>

#include "survey/task_picture.h"

namespace survey {

// Runs one command on a picture from a clean floating-point state. Returns the error box's text when the
// command stopped on an error; what it did before stays in the picture either way.
std::optional<std::string> runCommand(TaskPicture& picture, const std::function<void(TaskPicture&)>& command);

}  // namespace survey
