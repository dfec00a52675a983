#include "cli/cli_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string_view>

namespace testing_support {
namespace {

void drain(int (&pipes)[2][2], std::string& out, std::string& err) {
    pollfd fds[2] = {{pipes[0][0], POLLIN, 0}, {pipes[1][0], POLLIN, 0}};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        if (poll(fds, 2, 30000) <= 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP)) == 0) continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
                continue;
            }
            (i == 0 ? out : err).append(buffer, static_cast<std::size_t>(n));
        }
    }
}

// In the child: connects a standard stream to its sink, leaving the captured pipe as it is.
void connect(const Stream& stream, int descriptor) {
    if (stream.sink == Sink::file) {
        const int file = open(stream.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (file < 0) _exit(126);
        dup2(file, descriptor);
        close(file);
    } else if (stream.sink == Sink::closedPipe) {
        int broken[2];
        if (pipe(broken) != 0) _exit(126);
        close(broken[0]);
        signal(SIGPIPE, SIG_IGN);
        dup2(broken[1], descriptor);
        close(broken[1]);
    }
}


// A file holding the text, to be the run's standard input; removed by the destructor.
class InputFile {
public:
    explicit InputFile(const std::string& text) {
        std::string name = (std::filesystem::temp_directory_path() / "geotasks-cli-input-XXXXXX").string();
        const int file = mkstemp(name.data());
        if (file < 0) return;
        path_ = name;
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t n = write(file, text.data() + written, text.size() - written);
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
        close(file);
    }
    ~InputFile() {
        if (!path_.empty()) unlink(path_.c_str());
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

CliResult run(const std::vector<std::string>& arguments, const Stream& out, const Stream& err, const Launch* launch,
              const std::string* script = nullptr) {
    const std::optional<InputFile> input = launch != nullptr ? std::optional<InputFile>(std::in_place, launch->input)
                                                              : std::nullopt;
    int pipes[2][2];
    if (pipe(pipes[0]) != 0 || pipe(pipes[1]) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipes[0][1], STDOUT_FILENO);
        dup2(pipes[1][1], STDERR_FILENO);
        for (auto& p : pipes) {
            close(p[0]);
            close(p[1]);
        }
        connect(out, STDOUT_FILENO);
        connect(err, STDERR_FILENO);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(cliPath()));
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        setenv("LC_ALL", "C", 1);
        if (launch != nullptr) {
            for (const auto& [name, value] : launch->environment) setenv(name.c_str(), value.c_str(), 1);
            const int file = open(input->path().c_str(), O_RDONLY);
            if (file < 0) _exit(126);
            dup2(file, STDIN_FILENO);
            close(file);
        }
        if (script != nullptr) {
            setenv("CLI", cliPath(), 1);
            execl("/bin/sh", "sh", "-c", script->c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        execv(cliPath(), argv.data());
        _exit(127);
    }
    close(pipes[0][1]);
    close(pipes[1][1]);
    CliResult result;
    drain(pipes, result.out, result.err);
    int status = 0;
    waitpid(child, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace

const char* cliPath() {
    const char* other = std::getenv("GEOTASKS_TEST_CLI");
    return other != nullptr && *other != '\0' ? other : GEOTASKS_CLI_PATH;
}

bool cliIsForeign() { return cliPath() != std::string_view(GEOTASKS_CLI_PATH); }

CliResult runCli(const std::vector<std::string>& arguments, const Stream& out, const Stream& err) {
    return run(arguments, out, err, nullptr);
}

CliResult runCli(const std::vector<std::string>& arguments, const Launch& launch) {
    return run(arguments, {}, {}, &launch);
}

CliResult runScript(const std::string& script) { return run({}, {}, {}, nullptr, &script); }

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

}  // namespace testing_support
