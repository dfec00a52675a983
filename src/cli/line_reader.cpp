#include "cli/line_reader.h"

#include <unistd.h>

#include <cerrno>

namespace cli {

LineReader::LineReader(int descriptor, std::size_t longest)
    : descriptor_(descriptor), longest_(longest), buffer_(64 * 1024) {}

bool LineReader::fill() {
    for (;;) {
        const ssize_t got = ::read(descriptor_, buffer_.data(), buffer_.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error_ = errno;
        position_ = 0;
        filled_ = got > 0 ? std::size_t(got) : 0;
        return got > 0;
    }
}

LineReader::Status LineReader::next(std::string& line) {
    line.clear();
    bool started = false;
    bool tooLong = false;
    for (;;) {
        if (position_ == filled_ && !fill()) {
            if (error_ != 0) return Status::failed;
            if (!started) return Status::end;
            return tooLong ? Status::tooLong : Status::line;
        }
        if (afterCarriageReturn_) {
            afterCarriageReturn_ = false;
            if (buffer_[position_] == '\n') {
                ++position_;
                continue;
            }
        }
        started = true;
        std::size_t stop = position_;
        while (stop < filled_ && buffer_[stop] != '\n' && buffer_[stop] != '\r') ++stop;
        if (!tooLong && line.size() + (stop - position_) <= longest_) {
            line.append(buffer_.data() + position_, stop - position_);
        } else if (!tooLong) {
            tooLong = true;
            line.clear();
            line.shrink_to_fit();
        }
        if (stop < filled_) {
            afterCarriageReturn_ = buffer_[stop] == '\r';
            position_ = stop + 1;
            return tooLong ? Status::tooLong : Status::line;
        }
        position_ = filled_;
    }
}

}  // namespace cli
