#ifdef _WIN32

#include "cli/input_files.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>

#include "formats/wide_path.h"

namespace cli {

// The file opened by its UTF-16 name and given a C descriptor in binary mode, so that it reads the same bytes
// as on POSIX. The handle is not inherited by programs this one starts.
int openedFile(const std::string& path) {
    // FILE_FLAG_BACKUP_SEMANTICS opens a folder too, so that it is told apart from a file that may not be read.
    const HANDLE file = ::CreateFileW(formats::widePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        errno = formats::errnoFromWindowsError(::GetLastError());
        return -1;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &information) &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::CloseHandle(file);
        errno = EISDIR;
        return -1;
    }
    const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        ::CloseHandle(file);
        errno = EMFILE;
    }
    return descriptor;
}

}  // namespace cli

#endif
