#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "survey/messages.h"
#include "survey/real.h"

namespace survey {

// Reads a field's text as a number: spaces, optional sign, digits, optional decimal separator and
// digits (at least one of digits or separator), optional exponent ("E" or "e", optional sign, digits
// that may be missing), spaces. Anything else, or a value beyond the extended range, is not a number.
std::optional<Real> parseNumber(std::string_view text, std::string_view separator);

// The same, as a step of a command: a fault already pending is raised first, then a text that is not a
// number stops the command with notANumber's message.
Real readNumber(std::string_view text, std::string_view separator, Messages messages = Messages::original);

// What a command says of a text that is not a number: "'<text>' is not a valid floating point value.", or in
// Russian "«<text>» — не число.".
std::string notANumber(std::string_view text, Messages messages = Messages::original);

}  // namespace survey
