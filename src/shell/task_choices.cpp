#include "shell/task_choices.h"

namespace shell {

std::variant<std::size_t, std::string> chosenValue(const formats::TaskFile& file, std::string_view choice,
                                                   std::span<const std::string_view> offered) {
    const std::string* value = file.option(choice);
    if (value == nullptr) return std::size_t{0};
    for (std::size_t i = 0; i < offered.size(); ++i)
        if (formats::sameChoiceValue(*value, offered[i])) return i;
    std::string values;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        if (i > 0) values += i + 1 == offered.size() ? " или " : ", ";
        values += offered[i];
    }
    return "параметр «" + std::string(choice) + "» может быть " + values + ", а не «" + *value + "»";
}

}  // namespace shell
