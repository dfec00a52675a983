#include "survey/command_runner.h"

#include "survey/arithmetic_faults.h"
#include "survey/command_error.h"

namespace survey {

std::optional<std::string> runCommand(TaskPicture& picture, const std::function<void(TaskPicture&)>& command) {
    clearArithmeticFaults();
    try {
        command(picture);
    } catch (const CommandError& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

}  // namespace survey
