#pragma once

#include <optional>
#include <string>
#include <string_view>

// Writing a whole file so that its name always holds either the old bytes or all the new ones: the bytes go
// to a new file in the same folder, which then takes the name. Every file the programs write goes through it,
// with the same rules on Linux and Windows. Every system call of it is in atomic_file.cpp (POSIX) and
// atomic_file_win32.cpp (Windows).
namespace formats {

struct FileWriteFailure {
    enum class Kind { folder, notRegular, readOnly, system };
    Kind kind = Kind::system;
    int error = 0;  // errno, for Kind::system; 0 where the system gave no reason
};

// Writes the file, creating it or replacing it. A replaced file keeps its permission bits (and its owner and
// group where the process may set them); a symbolic link stays a link and its target is replaced. A folder, a
// name that is not a regular file (a device, a pipe) and a file that nobody may write are refused, the last
// also for root. In a folder where no new file may be made, a file that may be written is written in place
// (not atomically: a write that fails half-way leaves part of it). Nothing when the file was written; on
// failure no temporary file is left and, but for a failed write in place, the old file is as it was.
std::optional<FileWriteFailure> writeFileAtomically(const std::string& path, std::string_view bytes);

// Why a file was not written, in the command-line programs' words: "Is a directory", "not a regular file",
// "read-only file", or the system's text for the error.
std::string writeFailureInEnglish(const FileWriteFailure& failure);
// The same in the windows' words and those of Russian messages: "это папка", "нет прав на запись", ...
std::string writeFailureInRussian(const FileWriteFailure& failure);

}  // namespace formats
