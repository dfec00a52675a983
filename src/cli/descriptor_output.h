#pragma once

#include <array>
#include <streambuf>

namespace cli {

// An output stream buffer over a file descriptor that keeps the reason (errno) of its first failed
// write, so that a run whose output was lost half-way can still say why.
class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int descriptor);
    ~DescriptorOutput() override;
    // The errno of the first failed write; 0 when every write succeeded.
    int failure() const { return failure_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool writeBuffered();

    int descriptor_;
    int failure_ = 0;
    std::array<char, 64 * 1024> buffer_{};
};

}  // namespace cli
