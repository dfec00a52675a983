#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace survey {

// A command stopped: the message is the full text of the error box, final full stop included.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& message) : std::runtime_error(message) {}
};

// A command stopped on an arithmetic fault (a division by zero, an invalid operation, an overflow): the message
// in the original words, and the fault's name as a Russian message starts ("Деление на ноль").
class ArithmeticFault : public CommandError {
public:
    ArithmeticFault(const std::string& message, std::string_view russianName)
        : CommandError(message), russianName_(russianName) {}
    std::string_view russianName() const { return russianName_; }

private:
    std::string_view russianName_;
};

// A command stopped because the text of one of the window's fields is not a number; the message is the
// same as for any other text that is not a number, and the field is named beside it.
class FieldReadError : public CommandError {
public:
    FieldReadError(const std::string& message, std::string control)
        : CommandError(message), control_(std::move(control)) {}
    const std::string& control() const { return control_; }

private:
    std::string control_;
};

}  // namespace survey
