#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "formats/wide_path.h"
#endif

#include "cli/arguments.h"
#include "cli/cli_run.h"
#include "cli/descriptor_output.h"
#include "formats/bounded_file.h"

namespace {

// Flushes a standard stream through to the system; false when anything written to it was lost.
bool flushed(std::ostream& stream, std::FILE* file) {
    stream.flush();
    const bool cFileWritten = std::fflush(file) == 0 && std::ferror(file) == 0;
    return cFileWritten && stream.good();
}

#ifdef _WIN32
// The standard streams pass bytes unchanged, as on POSIX: no LF is written as CR LF, no CR LF read as LF. The
// arguments are taken in UTF-8, as the program keeps every text, not in the ANSI code page of main's argv.
std::vector<std::string> startOnWindows() {
    ::_setmode(STDIN_FILENO, _O_BINARY);
    ::_setmode(STDOUT_FILENO, _O_BINARY);
    ::_setmode(STDERR_FILENO, _O_BINARY);
    std::vector<std::string> arguments = formats::commandLineArguments();
    if (!arguments.empty()) arguments.erase(arguments.begin());
    return arguments;
}

// A console shows the UTF-8 the program writes as text while the run lasts; the bytes written are the same either
// way, and the console's own code page comes back at the end.
class ConsoleInUtf8 {
public:
    ConsoleInUtf8() : before_(GetConsoleOutputCP()) {
        if (before_ != 0 && before_ != CP_UTF8 && (::_isatty(STDOUT_FILENO) || ::_isatty(STDERR_FILENO)))
            changed_ = SetConsoleOutputCP(CP_UTF8) != 0;
    }
    ~ConsoleInUtf8() {
        if (changed_) SetConsoleOutputCP(before_);
    }
    ConsoleInUtf8(const ConsoleInUtf8&) = delete;
    ConsoleInUtf8& operator=(const ConsoleInUtf8&) = delete;

private:
    UINT before_;
    bool changed_ = false;
};
#endif

}  // namespace

// A full disk or a closed pipe loses output without a word unless the streams are checked once the run
// has written everything: a run whose output was lost then says so and fails.
// The standard output goes through a buffer that keeps the reason of a failed write, which the end of a
// long run would otherwise have lost.
int main([[maybe_unused]] int argc, [[maybe_unused]] char* argv[]) {
#ifdef _WIN32
    const std::vector<std::string> arguments = startOnWindows();
    const ConsoleInUtf8 console;
#else
    const std::vector<std::string> arguments(argv + 1, argv + argc);
#endif
    cli::DescriptorOutput standardOutput(STDOUT_FILENO);
    std::streambuf* const usual = std::cout.rdbuf(&standardOutput);
    const int status = cli::runCli(arguments, STDIN_FILENO, std::cout, std::cerr);

    errno = 0;
    const bool outputWritten = flushed(std::cout, stdout);
    std::cout.rdbuf(usual);
    if (!outputWritten) {
        const int cause = standardOutput.failure() != 0 ? standardOutput.failure() : errno;
        if (cli::messagesAsked(arguments) == survey::Messages::russian) {
            std::cerr << "geotasks-cli: Не удалось записать стандартный вывод";
            if (cause != 0) std::cerr << ": " << formats::systemErrorReason(cause, formats::Access::writing);
            std::cerr << ".\n";
        } else {
            std::cerr << "geotasks-cli: cannot write standard output";
            if (cause != 0) std::cerr << ": " << std::strerror(cause);
            std::cerr << '\n';
        }
    }
    const bool errorsWritten = flushed(std::cerr, stderr);
    return outputWritten && errorsWritten ? status : cli::outputLostStatus;
}
