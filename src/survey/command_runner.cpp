#include "survey/command_runner.h"

#include "survey/arithmetic_faults.h"
#include "survey/command_error.h"

namespace survey {

std::optional<CommandFailure> tryCommand(TaskPicture& picture, const std::function<void(TaskPicture&)>& command) {
    clearArithmeticFaults();
    picture.result.clear();
    try {
        command(picture);
    } catch (const FieldReadError& error) {
        return CommandFailure{error.what(), error.control()};
    } catch (const CommandError& error) {
        return CommandFailure{error.what(), {}};
    }
    return std::nullopt;
}

std::optional<std::string> runCommand(TaskPicture& picture, const std::function<void(TaskPicture&)>& command) {
    std::optional<CommandFailure> failure = tryCommand(picture, command);
    if (!failure) return std::nullopt;
    return std::move(failure->message);
}

}  // namespace survey
