#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// Runs geotasks-cli with its arguments (without the program name). Returns the exit status: 0 when the
// command completed, 1 when it stopped on an error, 2 for a usage error.
int runCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace cli
