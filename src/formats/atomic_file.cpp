#include "formats/atomic_file.h"

#include <cerrno>
#include <cstring>

#include "formats/bounded_file.h"

#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// POSIX. A Windows build writes the new file with its own calls and replaces the old one with ReplaceFileW
// (atomic_file_win32.cpp).
namespace formats {
namespace {

FileWriteFailure systemFailure(int error) { return {FileWriteFailure::Kind::system, error}; }

// The file a name stands for: a symbolic link's target, so that the link is kept. A name that does not
// resolve (a file still to be made, a dangling link) is taken as it is.
std::string followedLinks(const std::string& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// The reason an existing name is not replaced; nothing for a regular file that may be written. A file
// without a write bit is refused even where the system would let the process write it (root).
std::optional<FileWriteFailure> refusal(const std::string& target, const struct stat& existing) {
    if (S_ISDIR(existing.st_mode)) return FileWriteFailure{FileWriteFailure::Kind::folder};
    if (!S_ISREG(existing.st_mode)) return FileWriteFailure{FileWriteFailure::Kind::notRegular};
    if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
        ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return FileWriteFailure{FileWriteFailure::Kind::readOnly};
    return std::nullopt;
}

// A new file beside the target, "<folder>/.<name>.<16 hex digits>", made by this call alone (O_EXCL) with
// the permissions a new file gets under the process's umask.
struct TemporaryFile {
    int descriptor = -1;
    std::string path;
};

TemporaryFile newFileBeside(const std::string& target, int& error) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1);
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    unsigned long long seed = static_cast<unsigned long long>(now.tv_nsec) ^
                              (static_cast<unsigned long long>(::getpid()) << 32) ^
                              static_cast<unsigned long long>(now.tv_sec);
    for (int attempt = 0; attempt < 100; ++attempt) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        char suffix[17];
        std::snprintf(suffix, sizeof suffix, "%016llx", seed);
        TemporaryFile file{-1, folder + "." + name + "." + suffix};
        file.descriptor = ::open(file.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.descriptor >= 0) return file;
        if (errno != EEXIST) break;
    }
    error = errno;
    return {};
}

// Gives the new file the permission bits, owner and group of the file it replaces. The owner is set before
// the bits, as a change of owner clears the set-user-ID and set-group-ID bits; a process that may not give
// the file away keeps at least the group where it may. Only the bits are required.
bool keepModeAndOwner(int descriptor, const struct stat& replaced) {
    if (::fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0) {
        [[maybe_unused]] const int groupKept = ::fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid);
    }
    return ::fchmod(descriptor, replaced.st_mode & 07777) == 0;
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeAllAndSync(int descriptor, std::string_view bytes) {
    return writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
}

// Writes over the file itself, for a folder where no new file may be made: the file keeps its inode, and with
// it its permission bits, owner and links. Only the regular file that was looked at is written: one put in its
// place meanwhile is refused, and a pipe is not waited on (O_NONBLOCK).
std::optional<FileWriteFailure> writeInPlace(const std::string& target, const struct stat& existing,
                                             std::string_view bytes) {
    const int descriptor = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return systemFailure(errno);
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != existing.st_dev ||
        opened.st_ino != existing.st_ino) {
        ::close(descriptor);
        return FileWriteFailure{FileWriteFailure::Kind::notRegular};
    }
    const bool written = ::ftruncate(descriptor, 0) == 0 && writeAllAndSync(descriptor, bytes);
    int error = errno;
    const bool closed = ::close(descriptor) == 0;
    if (written && closed) return std::nullopt;
    if (written) error = errno;
    return systemFailure(error);
}

}  // namespace

std::optional<FileWriteFailure> writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string target = followedLinks(path);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return systemFailure(errno);
    if (exists) {
        if (const std::optional<FileWriteFailure> refused = refusal(target, existing)) return refused;
    }
    if (target.empty()) return systemFailure(ENOENT);
    if (target.back() == '/') return systemFailure(EISDIR);

    int error = 0;
    TemporaryFile file = newFileBeside(target, error);
    if (file.descriptor < 0 && error == EACCES && exists) return writeInPlace(target, existing, bytes);
    if (file.descriptor < 0) return systemFailure(error);
    const bool written =
        (!exists || keepModeAndOwner(file.descriptor, existing)) && writeAllAndSync(file.descriptor, bytes);
    error = errno;
    const bool closed = ::close(file.descriptor) == 0;
    if (written && !closed) error = errno;
    if (written && closed && ::rename(file.path.c_str(), target.c_str()) == 0) return std::nullopt;
    if (written && closed) error = errno;
    ::unlink(file.path.c_str());
    return systemFailure(error);
}

}  // namespace formats

#endif

namespace formats {

std::string writeFailureInEnglish(const FileWriteFailure& failure) {
    switch (failure.kind) {
        case FileWriteFailure::Kind::folder: return std::strerror(EISDIR);
        case FileWriteFailure::Kind::notRegular: return "not a regular file";
        case FileWriteFailure::Kind::readOnly: return "read-only file";
        case FileWriteFailure::Kind::system: break;
    }
    return failure.error == 0 ? "the file could not be written" : std::strerror(failure.error);
}

std::string writeFailureInRussian(const FileWriteFailure& failure) {
    switch (failure.kind) {
        case FileWriteFailure::Kind::folder: return "это папка";
        case FileWriteFailure::Kind::notRegular: return "это не обычный файл";
        case FileWriteFailure::Kind::readOnly: return "файл только для чтения";
        case FileWriteFailure::Kind::system: break;
    }
    return failure.error == 0 ? "файл не удалось записать" : systemErrorReason(failure.error, Access::writing);
}

}  // namespace formats
