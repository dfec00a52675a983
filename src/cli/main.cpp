#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/cli_run.h"
#include "cli/descriptor_output.h"

namespace {

// Flushes a standard stream through to the system; false when anything written to it was lost.
bool flushed(std::ostream& stream, std::FILE* file) {
    stream.flush();
    const bool cFileWritten = std::fflush(file) == 0 && std::ferror(file) == 0;
    return cFileWritten && stream.good();
}

}  // namespace

// A full disk or a closed pipe loses output without a word unless the streams are checked once the run
// has written everything: a run whose output was lost then says so and fails.
// The standard output goes through a buffer that keeps the reason of a failed write, which the end of a
// long run would otherwise have lost.
int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    cli::DescriptorOutput standardOutput(STDOUT_FILENO);
    std::streambuf* const usual = std::cout.rdbuf(&standardOutput);
    const int status = cli::runCli(arguments, STDIN_FILENO, std::cout, std::cerr);

    errno = 0;
    const bool outputWritten = flushed(std::cout, stdout);
    std::cout.rdbuf(usual);
    if (!outputWritten) {
        const int cause = standardOutput.failure() != 0 ? standardOutput.failure() : errno;
        std::cerr << "geotasks-cli: cannot write standard output";
        if (cause != 0) std::cerr << ": " << std::strerror(cause);
        std::cerr << '\n';
    }
    const bool errorsWritten = flushed(std::cerr, stderr);
    return outputWritten && errorsWritten ? status : cli::outputLostStatus;
}
