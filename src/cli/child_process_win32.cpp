#ifdef _WIN32

#include "cli/child_process.h"

#include <windows.h>

#include <algorithm>
#include <thread>

#include "formats/wide_path.h"

// Windows. The program is started with CreateProcessW on a command line that its C runtime splits back into
// the same arguments; its standard input and error are anonymous pipes, its standard output NUL. A thread
// writes the input while this one reads the errors, so a child that writes much before it reads blocks
// neither side.
namespace cli {
namespace {

constexpr std::size_t errorsKept = 64 * 1024;

// A handle closed when it goes out of scope or is closed before.
class Handle {
public:
    Handle() = default;
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    HANDLE* out() { return &handle_; }
    void close() {
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
        handle_ = nullptr;
    }

private:
    HANDLE handle_ = nullptr;
};

// An argument as the C runtime's command-line parser reads it back: quoted when it is empty or holds white space
// or a quote; inside quotes a quote is escaped, and so are the backslashes before a quote or the closing one.
void appendQuoted(std::wstring& line, const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

std::wstring commandLine(const std::string& program, const std::vector<std::string>& arguments) {
    std::wstring line;
    appendQuoted(line, formats::widePath(program));
    for (const std::string& argument : arguments) {
        line += L' ';
        appendQuoted(line, formats::widePath(argument));
    }
    return line;
}

// The child's ends are inherited by it; this process's ends are not, so the child sees its input end once
// this process closes it.
struct Channels {
    Handle input, childInput, errors, childErrors, nowhere;
    DWORD error = 0;

    Channels() {
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        if (!::CreatePipe(childInput.out(), input.out(), &inherited, 0) ||
            !::SetHandleInformation(input.get(), HANDLE_FLAG_INHERIT, 0) ||
            !::CreatePipe(errors.out(), childErrors.out(), &inherited, 0) ||
            !::SetHandleInformation(errors.get(), HANDLE_FLAG_INHERIT, 0)) {
            error = ::GetLastError();
            return;
        }
        *nowhere.out() = ::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                       OPEN_EXISTING, 0, nullptr);
        if (nowhere.get() == INVALID_HANDLE_VALUE) error = ::GetLastError();
    }
};

// Writes the input and closes the pipe; a child that has stopped reading ends the writing.
void send(Handle& input, std::string_view text) {
    while (!text.empty()) {
        DWORD sent = 0;
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(text.size(), 64 * 1024));
        if (!::WriteFile(input.get(), text.data(), piece, &sent, nullptr) || sent == 0) break;
        text.remove_prefix(sent);
    }
    input.close();
}

void gather(Handle& errors, std::string& kept) {
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(errors.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
        kept.append(buffer, std::min(static_cast<std::size_t>(got), errorsKept - kept.size()));
    errors.close();
}

}  // namespace

ChildOutcome runChild(const std::string& program, const std::vector<std::string>& arguments, std::string_view input) {
    ChildOutcome outcome;
    Channels channels;
    if (channels.error != 0) {
        outcome.startError = formats::errnoFromWindowsError(channels.error);
        return outcome;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = channels.childInput.get();
    startup.hStdOutput = channels.nowhere.get();
    startup.hStdError = channels.childErrors.get();
    std::wstring line = commandLine(program, arguments);
    PROCESS_INFORMATION started{};
    const bool running = ::CreateProcessW(formats::widePath(program).c_str(), line.data(), nullptr, nullptr, TRUE,
                                          CREATE_NO_WINDOW, nullptr, nullptr, &startup, &started);
    if (!running) outcome.startError = formats::errnoFromWindowsError(::GetLastError());
    channels.childInput.close();
    channels.childErrors.close();
    channels.nowhere.close();
    if (!running) return outcome;
    Handle process, thread;
    *process.out() = started.hProcess;
    *thread.out() = started.hThread;
    thread.close();

    std::thread writer(send, std::ref(channels.input), input);
    gather(channels.errors, outcome.errors);
    writer.join();
    DWORD status = 0;
    if (::WaitForSingleObject(process.get(), INFINITE) == WAIT_OBJECT_0 && ::GetExitCodeProcess(process.get(), &status))
        outcome.exitStatus = static_cast<int>(status);
    return outcome;
}

}  // namespace cli

#endif
