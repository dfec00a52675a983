#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Where a run's standard output or error goes instead of the pipe that the test reads.
enum class Sink {
    captured,
    file,        // the file named by the path, opened for writing
    closedPipe,  // a pipe whose reading end is already closed, with SIGPIPE ignored so writes fail
};
struct Stream {
    Sink sink = Sink::captured;
    std::string path;
};

// The program the tests run: the built geotasks-cli, or the one GEOTASKS_TEST_CLI names (scripts/test-windows.sh
// names a starter of geotasks-cli.exe under Wine).
const char* cliPath();
// Whether the tests run another build than this one's (the Windows one): what only this build's files, folders,
// signals and limits show is then not tested.
bool cliIsForeign();

// Runs the built geotasks-cli with the given arguments, with a neutral environment (LC_ALL=C) so that
// only --separator decides the decimal separator.
CliResult runCli(const std::vector<std::string>& arguments, const Stream& out = {}, const Stream& err = {});

// A run with its standard input read from the given text, and environment variables set after LC_ALL=C
// (e.g. {"LC_ALL", "ru_RU.UTF-8"} to take another locale).
struct Launch {
    std::string input;
    std::vector<std::pair<std::string, std::string>> environment;
};
CliResult runCli(const std::vector<std::string>& arguments, const Launch& launch);

// Runs a shell script (sh -c) with LC_ALL=C and $CLI naming the built geotasks-cli: for input from a
// generator, a memory limit (ulimit -v) or standard input that is not a file.
CliResult runScript(const std::string& script);

// Splits text into its lines (without the line breaks).
std::vector<std::string> lines(const std::string& text);

}  // namespace testing_support
