#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace cli {

// Reads the lines of a file descriptor as they come, whatever its size: a line ends at LF, CR LF or a
// lone CR. A line longer than `longest` bytes is said to be too long as soon as it passes that length,
// and its rest is skipped by the next read, so a file without line ends never fills the memory. A read
// that fails keeps its reason.
class LineReader {
public:
    LineReader(int descriptor, std::size_t longest);

    enum class Status { line, tooLong, end, failed };
    // The next line, without its line end; `line` is empty when it is too long.
    Status next(std::string& line);
    // The errno of the failed read.
    int error() const { return error_; }

private:
    bool fill();

    int descriptor_;
    std::size_t longest_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    bool afterCarriageReturn_ = false;
    bool skipping_ = false;
    int error_ = 0;
};

}  // namespace cli
