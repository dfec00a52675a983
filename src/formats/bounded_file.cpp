#include "formats/bounded_file.h"

#include <cerrno>
#include <cstring>

#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// POSIX. A Windows build opens and reads the file with its own calls (bounded_file_win32.cpp).
namespace formats {
namespace {

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

FileReadFailure systemFailure() { return {FileReadFailure::Kind::system, errno}; }

}  // namespace

std::variant<std::string, FileReadFailure> readBoundedFile(const std::string& path, std::size_t limit,
                                                           Special special) {
    // Without O_NONBLOCK, opening a pipe nobody writes to waits for a writer.
    const int flags = O_RDONLY | O_CLOEXEC | (special == Special::refused ? O_NONBLOCK : 0);
    const Descriptor file(::open(path.c_str(), flags));
    if (file.get() < 0) return systemFailure();
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return systemFailure();
    if (S_ISDIR(status.st_mode)) return FileReadFailure{FileReadFailure::Kind::folder};
    const bool regular = S_ISREG(status.st_mode);
    if (!regular && special == Special::refused) return FileReadFailure{FileReadFailure::Kind::notRegular};
    if (regular && std::size_t(status.st_size) > limit) return FileReadFailure{FileReadFailure::Kind::tooLarge};

    std::string bytes;
    if (regular) bytes.reserve(std::size_t(status.st_size));
    char piece[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.get(), piece, sizeof piece);
        if (got < 0) {
            if (errno == EINTR) continue;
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

namespace formats {

std::string failureReason(const FileReadFailure& failure, std::size_t limit) {
    switch (failure.kind) {
        case FileReadFailure::Kind::folder: return "это папка";
        case FileReadFailure::Kind::notRegular: return "это не обычный файл";
        case FileReadFailure::Kind::tooLarge:
            // A no-break space keeps the number with its unit when a message box wraps the line.
            return "файл больше " + std::to_string(limit / (1024 * 1024)) + "\u00A0МБ";
        case FileReadFailure::Kind::system: break;
    }
    return systemErrorReason(failure.error, Access::reading);
}

std::string systemErrorReason(int error, Access access) {
    switch (error) {
        case EACCES:
        case EPERM:
            switch (access) {
                case Access::reading: return "нет прав на чтение";
                case Access::writing: return "нет прав на запись";
                case Access::starting: return "нет прав на запуск";
            }
            break;
        case EROFS: return "диск только для чтения";
        case ENOSPC: return "нет места на диске";
#ifdef EDQUOT
        case EDQUOT: return "исчерпана квота диска";
#endif
        case ENOENT: return access == Access::writing ? "папка не найдена" : "файл не найден";
        case EISDIR: return "это папка";
        case ENOTDIR: return "в пути к файлу не папка";
        case EIO: return "ошибка ввода-вывода";
        case ELOOP: return "слишком много символических ссылок";
        case ENAMETOOLONG: return "слишком длинное имя";
        default: break;
    }
    return "ошибка системы " + std::to_string(error) + " (" + std::strerror(error) + ")";
}

}  // namespace formats
