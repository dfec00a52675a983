#include "cli/cli_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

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

}  // namespace

CliResult runCli(const std::vector<std::string>& arguments, const Stream& out, const Stream& err) {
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
        argv.push_back(const_cast<char*>(GEOTASKS_CLI_PATH));
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        setenv("LC_ALL", "C", 1);
        execv(GEOTASKS_CLI_PATH, argv.data());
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

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

}  // namespace testing_support
