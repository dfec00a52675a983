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
    for (;;) {
        if (position_ == filled_ && !fill()) {
            if (error_ != 0) return Status::failed;
            skipping_ = false;
            return started ? Status::line : Status::end;
        }
        if (afterCarriageReturn_) {
            afterCarriageReturn_ = false;
            if (buffer_[position_] == '\n') {
                ++position_;
                continue;
            }
        }
        std::size_t stop = position_;
        while (stop < filled_ && buffer_[stop] != '\n' && buffer_[stop] != '\r') ++stop;
        const bool ended = stop < filled_;
        if (skipping_) {
            // The rest of a line already said to be too long.
            position_ = ended ? stop + 1 : filled_;
            afterCarriageReturn_ = ended && buffer_[stop] == '\r';
            if (ended) skipping_ = false;
            continue;
        }
        started = true;
        if (line.size() + (stop - position_) > longest_) {
            line.clear();
            line.shrink_to_fit();
            skipping_ = !ended;
            position_ = ended ? stop + 1 : filled_;
            afterCarriageReturn_ = ended && buffer_[stop] == '\r';
            return Status::tooLong;
        }
        line.append(buffer_.data() + position_, stop - position_);
        if (ended) {
            afterCarriageReturn_ = buffer_[stop] == '\r';
            position_ = stop + 1;
            return Status::line;
        }
        position_ = filled_;
    }
}

}  // namespace cli
