#pragma once

#include <stdexcept>
#include <string>

namespace survey {

// A command stopped: the message is the full text of the error box, final full stop included.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace survey
