#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "survey/messages.h"
#include "survey/real.h"

namespace survey {

// How angle fields are typed and computed angles printed: decimal degrees ("67,663"), or degrees,
// minutes and seconds ("67°39'46,8"").
enum class AngleFormat { degrees, dms };

// Reads degrees, minutes and seconds: up to three parts, each followed by its mark (° for degrees,
// ' or ′ for minutes, " or ″ for seconds), by one or more spaces, or by a hyphen, the last part's mark
// optional; a leading sign for the whole angle; spaces around the whole text. Only the last part may
// carry a fraction (with the given decimal separator); minutes and seconds stay below 60.
// Nothing for any other text, a plain number included.
std::optional<Real> parseDmsAngle(std::string_view text, std::string_view separator);

// An angle field's value: a plain number is decimal degrees; in the DMS format a DMS text is read too.
std::optional<Real> parseAngle(std::string_view text, std::string_view separator, AngleFormat format);

// The same, as a step of a command: a fault already pending is raised first, then a text that is not an
// angle stops the command with notAnAngle's message.
Real readAngle(std::string_view text, std::string_view separator, AngleFormat format,
               Messages messages = Messages::original);

// What a command says of a text that is not an angle: the original words are those of a text that is not a
// number; the Russian ones say "«<text>» — не число." where angles are decimal degrees, "«<text>» — не угол."
// where degrees, minutes and seconds are taken too.
std::string notAnAngle(std::string_view text, AngleFormat format, Messages messages = Messages::original);

// An angle in decimal degrees as D°MM'SS,S" (seconds to a tenth, carries taken into minutes and
// degrees, a minus where the rounded angle is negative). Values too large for whole tenths of a second
// are written in the general notation.
std::string dmsText(Real degrees, std::string_view separator);

}  // namespace survey
