#pragma once

#include <string>
#include <string_view>
#include <vector>

// Another program run to its end by geotasks-cli. Every call that starts a process or waits for one is in
// child_process.cpp.
namespace cli {

struct ChildOutcome {
    int startError = 0;   // errno when the program could not be started; the rest then tells nothing
    int exitStatus = -1;  // its exit status; -1 when a signal ended it
    int signal = 0;       // the signal that ended it
    std::string errors;   // what it wrote to its standard error (its first 64 KB)
};

// Runs the program (a path, not looked up in PATH) with the arguments and this process's environment: its
// standard input reads `input` and then its end, its standard output goes nowhere, its standard error is
// kept. A program that stops reading early is no failure of this call.
ChildOutcome runChild(const std::string& program, const std::vector<std::string>& arguments, std::string_view input);

}  // namespace cli
