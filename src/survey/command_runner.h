#pragma once

#include <functional>
#include <optional>
#include <string>

#include "survey/task_picture.h"

namespace survey {

// Why a command stopped: the error box's text and, when the text of a field was not a number, that field.
struct CommandFailure {
    std::string message;
    std::string field;  // empty when the command stopped on anything else
};

// Runs one command on a picture from a clean floating-point state. Returns why it stopped when it stopped
// on an error, in the words of the picture's options; what it did before stays in the picture either way.
// The figures of an earlier command are dropped first, so the picture's result is this command's or empty.
std::optional<CommandFailure> tryCommand(TaskPicture& picture, const std::function<void(TaskPicture&)>& command);

// The same, where any other exception of the command stops it too, with its text: a window's commands, which
// must not end the program.
std::optional<CommandFailure> tryAnyCommand(TaskPicture& picture, const std::function<void(TaskPicture&)>& command);

// The same as tryCommand, returning only the error box's text.
std::optional<std::string> runCommand(TaskPicture& picture, const std::function<void(TaskPicture&)>& command);

}  // namespace survey
