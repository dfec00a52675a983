#include "adjustment/double_math.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "reproducible_sequences.h"

// The results of adjustment::hypotD and atan2D over some hundred thousand pairs of arguments, and the
// floating-point flags each call raises (the inexact one too), are hashed and compared with the hashes of glibc
// 2.36's libm on Linux (Debian 12's libc6 2.36-9+deb12u15), which these constants are. The Windows build, which
// compiles glibc's code into itself, passes exactly when it computes every one of them to the same bits.

namespace {

using adjustment::atan2D;
using adjustment::hypotD;

using Limits = std::numeric_limits<double>;

std::uint64_t bitsOf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof x);
    return bits;
}

double fromBits(std::uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// The same sequence everywhere.
class Random {
public:
    std::uint64_t next() { return sequence_.next(); }
    // Uniform in [low, high].
    double uniform(double low, double high) {
        return low + (high - low) * (static_cast<double>(next() >> 11) * 0x1p-53);
    }
    // A number of either sign whose biased exponent lies in [low, high] (0 makes subnormal numbers).
    double withExponent(unsigned low, unsigned high) {
        const std::uint64_t r = next();
        const std::uint64_t exponent = low + r % (high - low + 1);
        return fromBits((r & 0x8000000000000000u) | exponent << 52 | (next() >> 12));
    }

private:
    testing_support::SplitMix64 sequence_{20240601};
};

class Digest {
public:
    void add(double result, int flags) {
        // The flags by bits of this test's own, not the C library's values of FE_INVALID and the others.
        const std::uint64_t flagBits = (flags & FE_INVALID ? 1 : 0) | (flags & FE_DIVBYZERO ? 2 : 0) |
                                       (flags & FE_OVERFLOW ? 4 : 0) | (flags & FE_UNDERFLOW ? 8 : 0) |
                                       (flags & FE_INEXACT ? 16 : 0);
        mix(bitsOf(result));
        mix(flagBits);
    }
    std::uint64_t value() const { return words_.value(); }

private:
    void mix(std::uint64_t word) { words_.mix(word); }
    testing_support::WordHash words_;
};

std::vector<std::pair<double, double>> argumentPairs() {
    const double nan = Limits::quiet_NaN();
    const double inf = Limits::infinity();
    const std::vector<double> special = {0.0, -0.0, inf, -inf, nan, -nan, Limits::signaling_NaN(), Limits::max(),
                                         -Limits::max(), Limits::min(), -Limits::min(), Limits::denorm_min(),
                                         -Limits::denorm_min(), 1.0, -1.0, 0x1p511, 0x1p-459};
    Random random;
    std::vector<std::pair<double, double>> xy;
    for (const double x : special)
        for (const double y : special) xy.emplace_back(x, y);
    // Coordinate differences and variances as the adjustment meets them.
    for (int i = 0; i < 100000; ++i) xy.emplace_back(random.uniform(-1e4, 1e4), random.uniform(-1e4, 1e4));
    for (int i = 0; i < 40000; ++i) xy.emplace_back(random.uniform(-1, 1), random.uniform(-1e-3, 1e-3));
    for (int i = 0; i < 20000; ++i) xy.emplace_back(random.uniform(-1e-3, 1e-3), random.uniform(-1, 1));
    // Any two magnitudes, and pairs of similar magnitude at both ends of the range (overflow, underflow).
    for (int i = 0; i < 40000; ++i) xy.emplace_back(random.withExponent(0, 0x7fe), random.withExponent(0, 0x7fe));
    for (int i = 0; i < 20000; ++i)
        xy.emplace_back(random.withExponent(0x7fe - 40, 0x7fe), random.withExponent(0x7fe - 40, 0x7fe));
    for (int i = 0; i < 20000; ++i) xy.emplace_back(random.withExponent(0, 60), random.withExponent(0, 60));
    for (int i = 0; i < 20000; ++i) {
        const double x = random.withExponent(1, 0x7fe);
        xy.emplace_back(x, x * random.uniform(-2, 2));
    }
    return xy;
}

template <class Function>
std::uint64_t digestOf(Function function) {
    Digest digest;
    for (const auto& [x, y] : argumentPairs()) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const double result = function(x, y);
        digest.add(result, std::fetestexcept(FE_ALL_EXCEPT));
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    return digest.value();
}

TEST(DoubleMath, HypotenuseIsGlibcsToTheBit) {
    EXPECT_EQ(digestOf([](double x, double y) { return hypotD(x, y); }), 0x37e400b35cfbb1afu);
}

// glibc computes atan2 with fused multiply-add where the processor has it (with AVX2), which changes the last bit
// of some results: each kind of processor has its digest (the other one measured on the same Linux with
// GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4,-AVX). Processors with AMD's four-operand form only have a
// build of their own, which no processor at hand could measure.
TEST(DoubleMath, ArcTangentIsGlibcsToTheBit) {
    __builtin_cpu_init();
    const bool fusedMultiplyAdd = __builtin_cpu_supports("fma") && __builtin_cpu_supports("avx2");
    if (!fusedMultiplyAdd && __builtin_cpu_supports("fma4")) GTEST_SKIP() << "no digest for FMA4 processors";
    const std::uint64_t expected = fusedMultiplyAdd ? 0xb7f6c2e7aa744258u : 0x70b7bb823d553447u;
    EXPECT_EQ(digestOf([](double y, double x) { return atan2D(y, x); }), expected);
}

}  // namespace
