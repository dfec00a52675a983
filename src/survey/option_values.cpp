/*
 * Reads, compares, copies and prints option values through the function pointers of their table
 * entries, so no option is known here by name. An on/off entry and a tuple take separate branches,
 * and a tuple is passed around as a whole vector. For command-line text, firstNumberOf places a
 * flag's numbers within that tuple and defaultNumbers supplies those left off.
 */
#include "survey/option_values.h"

#include "survey/number_printing.h"
#include "survey/number_reading.h"

namespace survey {

bool sameValue(const ProgramOption& option, const TaskOptions& a, const TaskOptions& b) {
    if (const OnOff* onOff = option.onOff()) return onOff->isOn(a) == onOff->isOn(b);
    // Doubles are compared exactly, element by element, with no tolerance.
    return option.numbers()->get(a) == option.numbers()->get(b);
}

void copyValue(const ProgramOption& option, const TaskOptions& from, TaskOptions& to) {
    if (const OnOff* onOff = option.onOff()) onOff->set(to, onOff->isOn(from));
    else option.numbers()->set(to, option.numbers()->get(from));
}

std::optional<bool> cliValue(const OnOff& option, std::string_view value) {
    if (value == option.cliOn) return true;
    if (value == option.cliOff) return false;
    return std::nullopt;
}

std::vector<double> defaultNumbers(const Numbers& numbers) { return numbers.get(TaskOptions{}); }

std::optional<std::vector<double>> cliNumbers(const Numbers& numbers, const NumbersPart& part, std::string_view text) {
    const std::size_t first = firstNumberOf(numbers, part);
    const std::vector<double> defaults = defaultNumbers(numbers);
    std::vector<double> given(defaults.begin() + std::ptrdiff_t(first),
                              defaults.begin() + std::ptrdiff_t(first + part.count));
    std::size_t start = 0;
    // Only the returns end this loop. With a count of 2, "5,3" returns at i = 1, where no comma
    // follows; "5,3,1" reaches i = 2 and is refused before given is indexed past its end.
    for (std::size_t i = 0;; ++i) {
        if (i == part.count) return std::nullopt;  // more numbers than the part has
        const std::size_t comma = text.find(',', start);
        const std::string_view piece = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        const std::optional<Real> number = parseNumber(piece, ".");
        // A number beyond a double's range is no number to the computations.
        if (!number || !numbers.numbers[first + i].range.holds(static_cast<double>(*number))) return std::nullopt;
        given[i] = static_cast<double>(*number);
        if (comma == std::string_view::npos) return given;
        start = comma + 1;
    }
}

std::string numbersLine(const Numbers& numbers, std::span<const double> values, std::string_view separator) {
    std::string line;
    // values needs an entry for each number of the tuple, since it is indexed unchecked.
    for (std::size_t i = 0; i < numbers.numbers.size(); ++i)
        line += std::string(numbers.numbers[i].joint) + general(values[i], separator) +
                std::string(numbers.numbers[i].unit);
    return line;
}

}  // namespace survey
