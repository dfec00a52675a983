#pragma once

#include <span>
#include <string_view>

#include "survey/form.h"
#include "survey/task_options.h"

namespace survey {

// The options an opened task file's inputs run with, the same in the windows (given: the settings) and the
// CLI (given: the flags' options): each option that a file of the form keeps (ProgramOption::isKeptFor) is
// the file's — an on/off one always, a member missing from the file being the option off; one with values
// where the file holds it (`valuesInFile`, by option name) — except for the parts of it whose command-line
// flags were given (`flagsGiven`). Every other option is as given.
TaskOptions optionsWithTaskFile(const TaskOptions& given, std::span<const std::string_view> flagsGiven,
                                const TaskOptions& inFile, std::span<const std::string_view> valuesInFile,
                                const Form& form);

}  // namespace survey
