#ifdef _WIN32

#include "formats/bounded_file.h"

#include <windows.h>

#include "formats/wide_path.h"

// Windows. Opening a file never waits here (a named pipe without a free instance fails at once), so a
// special file differs from a POSIX one only in what it is: a device or a pipe rather than a disk file.
namespace formats {
namespace {

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

FileReadFailure systemFailure() { return {FileReadFailure::Kind::system, errnoFromWindowsError(::GetLastError())}; }

}  // namespace

std::variant<std::string, FileReadFailure> readBoundedFile(const std::string& path, std::size_t limit,
                                                           Special special) {
    // FILE_FLAG_BACKUP_SEMANTICS opens a folder too, so that it is told apart from a file that may not be read.
    const Handle file(::CreateFileW(widePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) return systemFailure();
    const bool regular = ::GetFileType(file.get()) == FILE_TYPE_DISK;
    BY_HANDLE_FILE_INFORMATION information{};
    if (regular && !::GetFileInformationByHandle(file.get(), &information)) return systemFailure();
    if (regular && (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return FileReadFailure{FileReadFailure::Kind::folder};
    if (!regular && special == Special::refused) return FileReadFailure{FileReadFailure::Kind::notRegular};
    const unsigned long long size =
        static_cast<unsigned long long>(information.nFileSizeHigh) << 32 | information.nFileSizeLow;
    if (regular && size > limit) return FileReadFailure{FileReadFailure::Kind::tooLarge};

    std::string bytes;
    if (regular) bytes.reserve(std::size_t(size));
    char piece[64 * 1024];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), piece, sizeof piece, &got, nullptr)) {
            // A pipe whose writer has closed it has ended.
            if (::GetLastError() == ERROR_BROKEN_PIPE) return bytes;
            return systemFailure();
        }
        if (got == 0) return bytes;
        // A file that grows while it is read is still held to the limit.
        if (bytes.size() + std::size_t(got) > limit) return FileReadFailure{FileReadFailure::Kind::tooLarge};
        bytes.append(piece, std::size_t(got));
    }
}

}  // namespace formats

#endif
