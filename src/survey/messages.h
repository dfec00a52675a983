#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The words of the program's error messages. The original ones are what the program has always said, and
// what reports filed and scripts compare; with the option "Сообщения на русском" every message is Russian
// and names the field or the reason.
namespace survey {

enum class Messages : std::uint8_t { original, russian };

// A message in both words, for a place that forms it before it knows which are asked for.
struct Wording {
    std::string original;
    std::string russian;

    const std::string& in(Messages messages) const { return messages == Messages::russian ? russian : original; }
};

// A text as a Russian message quotes it: «text».
std::string quoted(std::string_view text);

// A Russian message about one field, by its name as the window shows it: "Поле «Угол альфа»: " + problem.
std::string aboutField(std::string_view title, std::string_view problem);

}  // namespace survey
