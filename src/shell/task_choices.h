#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "formats/task_file.h"

namespace shell {

// Which of the offered values a task file gives a choice: its index, 0 (the designed value, offered
// first) when the file does not name the choice; or the error text for a value not offered.
std::variant<std::size_t, std::string> chosenValue(const formats::TaskFile& file, std::string_view choice,
                                                   std::span<const std::string_view> offered);

}  // namespace shell
