#ifdef _WIN32

#include "formats/atomic_file.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cwchar>

#include "formats/wide_path.h"

// Windows. The new file is written beside the old one and flushed to the disk; ReplaceFileW then gives it the
// old file's name, attributes and access rights, or MoveFileExW its new name. Where the folder's access rights
// forbid a new file, a file that may be written is written in place.
namespace formats {
namespace {

FileWriteFailure systemFailure(DWORD error) {
    return {FileWriteFailure::Kind::system, errnoFromWindowsError(error)};
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool close() {
        const bool closed = !valid() || ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

// What the name stands for now. A symbolic link is followed to its target, so that the link is kept.
struct Existing {
    bool exists = false;
    std::wstring target;
    std::optional<FileWriteFailure> refused;
};

Existing existing(const std::wstring& path) {
    Existing found{false, path, std::nullopt};
    const Handle file(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) found.refused = systemFailure(error);
        return found;
    }
    found.exists = true;
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileType(file.get()) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file.get(), &information)) {
        found.refused = FileWriteFailure{FileWriteFailure::Kind::notRegular};
        return found;
    }
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        found.refused = FileWriteFailure{FileWriteFailure::Kind::folder};
        return found;
    }
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        wchar_t resolved[32768];
        const DWORD length = ::GetFinalPathNameByHandleW(file.get(), resolved, 32768, FILE_NAME_NORMALIZED);
        if (length > 0 && length < 32768) found.target.assign(resolved, length);
    }
    // A file that may not be written is refused whatever the folder allows, as a file without a write bit is.
    const bool readOnly = (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    const Handle writable(::CreateFileW(found.target.c_str(), FILE_WRITE_DATA,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, 0, nullptr));
    if (readOnly || (!writable.valid() && ::GetLastError() == ERROR_ACCESS_DENIED))
        found.refused = FileWriteFailure{FileWriteFailure::Kind::readOnly};
    return found;
}

// A new file beside the target, "<folder>\.<name>.<16 hex digits>", made by this call alone (CREATE_NEW) with
// the access rights the folder gives a new file. Its handle is not inherited by programs this one starts.
struct TemporaryFile {
    HANDLE handle = INVALID_HANDLE_VALUE;
    std::wstring path;
};

TemporaryFile newFileBeside(const std::wstring& target, DWORD& error) {
    const std::size_t slash = target.find_last_of(L"/\\:");
    const std::wstring folder = slash == std::wstring::npos ? L"" : target.substr(0, slash + 1);
    const std::wstring name = target.substr(slash == std::wstring::npos ? 0 : slash + 1);
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    FILETIME clock{};
    ::GetSystemTimeAsFileTime(&clock);
    unsigned long long seed = static_cast<unsigned long long>(now.QuadPart) ^
                              (static_cast<unsigned long long>(::GetCurrentProcessId()) << 32) ^
                              (static_cast<unsigned long long>(clock.dwHighDateTime) << 32 | clock.dwLowDateTime);
    for (int attempt = 0; attempt < 100; ++attempt) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        wchar_t suffix[17];
        std::swprintf(suffix, 17, L"%016llx", seed);
        TemporaryFile file{INVALID_HANDLE_VALUE, folder + L"." + name + L"." + suffix};
        file.handle = ::CreateFileW(file.path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                    nullptr);
        if (file.handle != INVALID_HANDLE_VALUE) return file;
        error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return {};
    }
    return {};
}

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), piece, &written, nullptr)) return false;
        if (written == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// Writes over the file itself, for a folder where no new file may be made: the file keeps its attributes and
// access rights. Only a file on a disk is written (not a device or a pipe put in its place meanwhile).
std::optional<FileWriteFailure> writeInPlace(const std::wstring& target, std::string_view bytes) {
    Handle file(::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return systemFailure(::GetLastError());
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) return FileWriteFailure{FileWriteFailure::Kind::notRegular};
    const bool written = ::SetEndOfFile(file.get()) && writeAll(file.get(), bytes) && ::FlushFileBuffers(file.get());
    DWORD error = ::GetLastError();
    const bool closed = file.close();
    if (written && closed) return std::nullopt;
    if (written) error = ::GetLastError();
    return systemFailure(error);
}

// Gives the written file the target's name. A file that is there is replaced by ReplaceFileW, which keeps its
// attributes and access rights; a new name (or one whose file went away meanwhile) is taken by MoveFileExW,
// which returns once the move is on the disk.
bool takeName(const std::wstring& written, const std::wstring& target, bool exists) {
    if (exists) {
        if (::ReplaceFileW(target.c_str(), written.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                           nullptr))
            return true;
        if (::GetLastError() != ERROR_FILE_NOT_FOUND) return false;
    }
    return ::MoveFileExW(written.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

}  // namespace

std::optional<FileWriteFailure> writeFileAtomically(const std::string& path, std::string_view bytes) {
    // Backslashes, Windows' own separators: Wine's ReplaceFileW takes a name that starts with a forward slash
    // for a Unix one and fails on it with ERROR_DIRECTORY.
    std::wstring name = widePath(path);
    std::ranges::replace(name, L'/', L'\\');
    const Existing found = existing(name);
    if (found.refused) return found.refused;
    const std::wstring& target = found.target;
    if (target.empty()) return systemFailure(ERROR_FILE_NOT_FOUND);
    if (target.back() == L'/' || target.back() == L'\\')
        return FileWriteFailure{FileWriteFailure::Kind::system, EISDIR};

    DWORD error = ERROR_FILE_NOT_FOUND;
    TemporaryFile temporary = newFileBeside(target, error);
    if (temporary.handle == INVALID_HANDLE_VALUE && error == ERROR_ACCESS_DENIED && found.exists)
        return writeInPlace(target, bytes);
    if (temporary.handle == INVALID_HANDLE_VALUE) return systemFailure(error);
    Handle file(temporary.handle);
    const bool written = writeAll(file.get(), bytes) && ::FlushFileBuffers(file.get());
    error = ::GetLastError();
    const bool closed = file.close();
    if (written && !closed) error = ::GetLastError();
    if (written && closed && takeName(temporary.path, target, found.exists)) return std::nullopt;
    if (written && closed) error = ::GetLastError();
    ::DeleteFileW(temporary.path.c_str());
    return systemFailure(error);
}

}  // namespace formats

#endif
