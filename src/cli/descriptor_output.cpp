#include "cli/descriptor_output.h"

#include <unistd.h>

#include <cerrno>

#ifdef _WIN32
#include <cstdlib>

#include "formats/wide_path.h"
#endif

namespace cli {

DescriptorOutput::DescriptorOutput(int descriptor) : descriptor_(descriptor) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorOutput::~DescriptorOutput() { writeBuffered(); }

bool DescriptorOutput::writeBuffered() {
    const char* from = pbase();
    const char* const to = pptr();
    while (failure_ == 0 && from < to) {
        const ssize_t written = ::write(descriptor_, from, std::size_t(to - from));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) failure_ = written < 0 ? errno : EIO;
        else from += written;
#ifdef _WIN32
        // The C runtime says EINVAL for most system errors, a closed pipe among them; the system's own error
        // keeps the reason.
        if (written < 0 && _doserrno != 0) failure_ = formats::errnoFromWindowsError(_doserrno);
#endif
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return failure_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (!writeBuffered()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DescriptorOutput::sync() { return writeBuffered() ? 0 : -1; }

}  // namespace cli
