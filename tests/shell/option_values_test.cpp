#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "formats/task_file.h"
#include "shell/program_options.h"
#include "survey/option_table.h"
#include "survey/option_values.h"
#include "tasks/traverse_form.h"

namespace {

const survey::ProgramOption& traverseAccuracy() {
    for (const survey::ProgramOption& option : survey::programOptions())
        if (option.name == "traverseAccuracy") return option;
    throw std::logic_error("no traverse accuracy option");
}

// The numbers as --FLAG=TEXT gives them: each in its shortest form, with a decimal point.
std::string flagText(std::span<const double> values) {
    std::string text;
    for (const double value : values) {
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text += (text.empty() ? "" : ",") + std::string(digits, end);
    }
    return text;
}

// The numbers of an option with values come back as they were from the remembered settings, from its
// flags and from a task file.
TEST(OptionValues, RoundTripThroughSettingsFlagsAndTaskFiles) {
    const survey::ProgramOption& option = traverseAccuracy();
    const survey::Numbers& numbers = *option.numbers();
    const std::vector<std::vector<double>> cases{
        {10, 5, 5},
        {0.1, 2.5, 0},
        {1e-7, 12345.678901234567, 0.30000000000000004},
        {3600, 1e6, 1e-300},
    };
    shell::ProgramOptions& options = shell::ProgramOptions::instance();
    for (const std::vector<double>& values : cases) {
        SCOPED_TRACE(flagText(values));
        options.setNumbers(option, values);
        options.reload();
        EXPECT_EQ(options.numbers(option), values);

        std::size_t first = 0;
        for (const survey::NumbersPart& part : numbers.parts) {
            const std::span<const double> given(values.data() + first, part.count);
            const auto read = survey::cliNumbers(numbers, part, flagText(given));
            ASSERT_TRUE(read.has_value()) << part.cliFlag;
            EXPECT_EQ(*read, std::vector(given.begin(), given.end())) << part.cliFlag;
            first += part.count;
        }

        formats::TaskFile saved{std::string(option.task), {}, {}, {}};
        numbers.set(saved.options, values);
        saved.valuesKept = {option.name};
        const auto read = formats::readTaskFile(formats::taskFileText(saved, tasks::traverse::choices),
                                                {option.task, {}, tasks::traverse::choices});
        ASSERT_TRUE(std::holds_alternative<formats::TaskFile>(read)) << std::get<std::string>(read);
        EXPECT_TRUE(std::get<formats::TaskFile>(read).keepsValues(option.name));
        EXPECT_EQ(numbers.get(std::get<formats::TaskFile>(read).options), values);
    }
    options.setNumbers(option, survey::defaultNumbers(numbers));
}

}  // namespace
