#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built geotasks-cli with the given arguments, with a neutral environment (LC_ALL=C) so that
// only --separator decides the decimal separator.
CliResult runCli(const std::vector<std::string>& arguments);

// Splits text into its lines (without the line breaks).
std::vector<std::string> lines(const std::string& text);

}  // namespace testing_support
