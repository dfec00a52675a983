#ifndef _WIN32

#include "cli/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

// POSIX. A Windows build starts the program with CreateProcessW and feeds it through anonymous pipes
// (child_process_win32.cpp).
namespace cli {
namespace {

constexpr std::size_t errorsKept = 64 * 1024;

// A descriptor closed when it goes out of scope or is closed before; -1 when there is none.
class Descriptor {
public:
    Descriptor() = default;
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }
    void reset(int descriptor) {
        close();
        descriptor_ = descriptor;
    }
    void close() {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = -1;
    }

private:
    int descriptor_ = -1;
};

// The descriptor moved above the standard streams, which the child's are made from: where this process was
// started with one of them closed, a new descriptor may have taken its number.
int aboveStandardStreams(int descriptor) {
    if (descriptor > STDERR_FILENO) return descriptor;
    const int moved = ::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(descriptor);
    return moved;
}

// The child's input end of a socket pair, and this process's end: sent to with MSG_NOSIGNAL, a child that
// stops reading raises no SIGPIPE here. And a pipe for the child's standard error. Every descriptor is
// closed on exec; the child's copies on its standard streams are not.
struct Channels {
    Descriptor input, childInput, errors, childErrors;
    int error = 0;

    Channels() {
        int pair[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
            error = errno;
            return;
        }
        int errorPipe[2];
        if (::pipe2(errorPipe, O_CLOEXEC) != 0) {
            error = errno;
            ::close(pair[0]);
            ::close(pair[1]);
            return;
        }
        input.reset(aboveStandardStreams(pair[0]));
        childInput.reset(aboveStandardStreams(pair[1]));
        errors.reset(aboveStandardStreams(errorPipe[0]));
        childErrors.reset(aboveStandardStreams(errorPipe[1]));
        if (input.get() < 0 || childInput.get() < 0 || errors.get() < 0 || childErrors.get() < 0) error = EMFILE;
    }
};

// Starts the program with the child's ends of the channels as its standard input and error, its standard
// output on /dev/null, no signal blocked and SIGPIPE's default action (this process may have been started
// with it ignored). The error number, 0 once it runs.
int spawn(pid_t& child, const std::string& program, const std::vector<std::string>& arguments,
          const Channels& channels) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channels.childInput.get(), STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, channels.childErrors.get(), STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const int error = ::posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

// Sends the input and gathers the child's standard error until the child has closed it. The input goes out
// as the socket takes it, so a child that writes much before it reads blocks neither side.
void exchange(Descriptor& input, Descriptor& errors, std::string_view text, std::string& kept) {
    if (text.empty()) input.close();
    pollfd watched[2] = {{input.get(), POLLOUT, 0}, {errors.get(), POLLIN, 0}};
    while (watched[0].fd >= 0 || watched[1].fd >= 0) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (watched[0].fd >= 0 && watched[0].revents != 0) {
            const ssize_t sent = ::send(input.get(), text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent > 0) text.remove_prefix(static_cast<std::size_t>(sent));
            else if (sent == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                text = {};  // it stopped reading
            if (text.empty()) {
                input.close();
                watched[0].fd = -1;
            }
        }
        if (watched[1].fd >= 0 && watched[1].revents != 0) {
            char buffer[4096];
            const ssize_t got = ::read(errors.get(), buffer, sizeof buffer);
            if (got > 0) {
                kept.append(buffer, std::min(static_cast<std::size_t>(got), errorsKept - kept.size()));
            } else if (got == 0 || errno != EINTR) {
                errors.close();
                watched[1].fd = -1;
            }
        }
    }
}

}  // namespace

ChildOutcome runChild(const std::string& program, const std::vector<std::string>& arguments, std::string_view input) {
    ChildOutcome outcome;
    Channels channels;
    if (channels.error != 0) {
        outcome.startError = channels.error;
        return outcome;
    }
    pid_t child = 0;
    outcome.startError = spawn(child, program, arguments, channels);
    channels.childInput.close();
    channels.childErrors.close();
    if (outcome.startError != 0) return outcome;

    exchange(channels.input, channels.errors, input, outcome.errors);
    channels.input.close();
    channels.errors.close();
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return outcome;
    }
    if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    return outcome;
}

}  // namespace cli

#endif
