#pragma once

#include <string>

#include "survey/real.h"
#include "survey/result.h"

// The figures of a command as JSON, for the CLI's objects.
namespace formats {

// Appends the value's rounding to double as the shortest JSON number that reads back as that same
// double ("0.1", "6066610.438756284", "1e+300"), with no regard to the locale; `null` where the double
// is not finite.
void appendJsonNumber(std::string& out, Real value);

// The result as a JSON object with its members in the recorded order, written with ", " and ": " as
// the CLI writes; `null` for an empty result (the command stopped, or computed nothing).
std::string resultJson(const survey::Result& result);

}  // namespace formats
