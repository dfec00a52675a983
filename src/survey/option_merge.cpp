/*
 * Starts from the given options and walks the option table, overwriting only what the form's task
 * file keeps and no flag claimed. An option with numbers is merged part by part on a copy of its
 * list, then stored whole.
 */
#include "survey/option_merge.h"

#include <algorithm>
#include <vector>

#include "survey/option_table.h"

namespace survey {
namespace {

bool contains(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

TaskOptions optionsWithTaskFile(const TaskOptions& given, std::span<const std::string_view> flagsGiven,
                                const TaskOptions& inFile, std::span<const std::string_view> valuesInFile,
                                const Form& form) {
    TaskOptions merged = given;
    for (const ProgramOption& option : programOptions()) {
        if (!option.isKeptFor(form)) continue;
        if (const OnOff* onOff = option.onOff()) {
            if (!contains(flagsGiven, onOff->cliFlag)) onOff->set(merged, onOff->isOn(inFile));
            continue;
        }
        // Without this, numbers that inFile carries but the file does not hold would replace the
        // given ones.
        if (!contains(valuesInFile, option.name)) continue;
        const Numbers& numbers = *option.numbers();
        std::vector<double> values = numbers.get(merged);
        const std::vector<double> kept = numbers.get(inFile);
        std::size_t first = 0;
        for (const NumbersPart& part : numbers.parts) {
            if (!contains(flagsGiven, part.cliFlag))
                std::copy_n(kept.begin() + std::ptrdiff_t(first), part.count, values.begin() + std::ptrdiff_t(first));
            // Skipped parts move the position too: with sigma-angle given, sigma-distance still
            // starts at index 1.
            first += part.count;
        }
        numbers.set(merged, values);
    }
    return merged;
}

}  // namespace survey
