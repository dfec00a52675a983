#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// Runs geotasks-cli with its arguments (without the program name). Returns the exit status: 0 when the
// command completed, 1 when it stopped on an error, 2 for a usage error. `in` is the file descriptor that
// "--batch -" reads.
int runCli(const std::vector<std::string>& arguments, int in, std::ostream& out, std::ostream& err);

// The exit status of a run whose standard output or error could not be written.
inline constexpr int outputLostStatus = 3;

}  // namespace cli
