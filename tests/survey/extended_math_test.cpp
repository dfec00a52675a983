#include "survey/extended_math.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "reproducible_sequences.h"

// The results of survey::sinL, cosL, tanL and hypotL over a million arguments, and the floating-point flags each
// call raises, are hashed and compared with the hashes of glibc 2.36's libm on Linux (Debian 12's libc6
// 2.36-9+deb12u15), which these constants are. The Windows build, which compiles glibc's code into itself, passes
// exactly when it computes every one of them to the same bits.

namespace {

using survey::cosL;
using survey::hypotL;
using survey::sinL;
using survey::tanL;

using Limits = std::numeric_limits<long double>;

// The x87 format: sign and 15-bit exponent, 64-bit significand with its integer bit.
struct Bits {
    std::uint64_t significand;
    std::uint16_t signExponent;
};

Bits bitsOf(long double x) {
    unsigned char bytes[sizeof x];
    std::memcpy(bytes, &x, sizeof x);
    Bits bits;
    std::memcpy(&bits.significand, bytes, 8);
    std::memcpy(&bits.signExponent, bytes + 8, 2);
    return bits;
}

long double fromBits(std::uint16_t signExponent, std::uint64_t significand) {
    long double x = 0;
    unsigned char bytes[sizeof x] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

// The same sequence everywhere.
class Random {
public:
    std::uint64_t next() { return sequence_.next(); }
    // Uniform in [low, high].
    long double uniform(long double low, long double high) {
        return low + (high - low) * (static_cast<long double>(next()) * 0x1p-64L);
    }
    // A normal number of either sign whose biased exponent lies in [low, high].
    long double withExponent(unsigned low, unsigned high) {
        const std::uint64_t r = next();
        const auto exponent = static_cast<std::uint16_t>(low + r % (high - low + 1));
        const auto sign = static_cast<std::uint16_t>((r >> 40) & 0x8000);
        return fromBits(sign | exponent, next() | 0x8000000000000000u);
    }
    long double subnormal() {
        const std::uint64_t r = next();
        const auto sign = static_cast<std::uint16_t>(r & 0x8000);
        return fromBits(sign, next() >> (1 + r % 63));
    }

private:
    testing_support::SplitMix64 sequence_{20240601};
};

constexpr unsigned bias = 0x3fff;
constexpr int watchedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;

class Digest {
public:
    void add(long double result, int flags) {
        const Bits bits = bitsOf(result);
        mix(bits.significand);
        // The flags by bits of this test's own, not the C library's values of FE_INVALID and the others.
        const std::uint64_t flagBits = (flags & FE_INVALID ? 1 : 0) | (flags & FE_DIVBYZERO ? 2 : 0) |
                                       (flags & FE_OVERFLOW ? 4 : 0) | (flags & FE_UNDERFLOW ? 8 : 0);
        mix(std::uint64_t{bits.signExponent} | flagBits << 16);
    }
    std::uint64_t value() const { return words_.value(); }

private:
    void mix(std::uint64_t word) { words_.mix(word); }
    testing_support::WordHash words_;
};

std::vector<long double> specialValues() {
    const long double nan = Limits::quiet_NaN();
    const long double inf = Limits::infinity();
    return {0.0L, -0.0L, inf, -inf, nan, -nan, Limits::signaling_NaN(), Limits::max(), -Limits::max(),
            Limits::min(), -Limits::min(), Limits::denorm_min(), -Limits::denorm_min(), 1.0L, -1.0L};
}

// Arguments of the sine, cosine and tangent.
std::vector<long double> angleArguments() {
    Random random;
    std::vector<long double> x = specialValues();
    for (int i = 0; i < 100000; ++i) x.push_back(random.uniform(-10, 10));
    for (int i = 0; i < 40000; ++i) x.push_back(random.uniform(-1e4L, 1e4L));
    // Within some units in the last place of multiples of pi/2 (small and large ones), where the reduction of
    // the argument loses the most digits.
    const long double halfPi = 1.57079632679489661923132169163975144L;
    for (int i = 0; i < 40000; ++i) {
        const std::uint64_t r = random.next();
        const std::int64_t k = i % 2 == 0 ? static_cast<std::int64_t>(r % 2001) - 1000
                                          : static_cast<std::int64_t>(r >> 20) - (std::int64_t{1} << 43);
        const Bits near = bitsOf(static_cast<long double>(k) * halfPi);
        if (k == 0) continue;
        const std::uint64_t offset = random.next() % 129 - 64;  // -64 to 64, modulo 2^64
        x.push_back(fromBits(near.signExponent, (near.significand + offset) | std::uint64_t{1} << 63));
    }
    for (int i = 0; i < 20000; ++i) x.push_back(random.withExponent(bias - 110, bias - 20));  // tiny: 1e-33 and up
    for (int i = 0; i < 20000; ++i) x.push_back(random.withExponent(bias + 20, bias + 1100));  // 1e6 to 1e331
    for (int i = 0; i < 20000; ++i) x.push_back(random.withExponent(bias + 1100, 0x7ffe));  // up to the largest
    for (int i = 0; i < 5000; ++i) x.push_back(random.subnormal());
    for (int i = 0; i < 5000; ++i) x.push_back(random.withExponent(1, 0x7ffe));
    return x;
}

// Pairs of arguments of the hypotenuse.
std::vector<std::pair<long double, long double>> hypotArguments() {
    Random random;
    std::vector<std::pair<long double, long double>> xy;
    const std::vector<long double> special = specialValues();
    for (const long double x : special)
        for (const long double y : special) xy.emplace_back(x, y);
    for (int i = 0; i < 100000; ++i) xy.emplace_back(random.uniform(-1e4L, 1e4L), random.uniform(-1e4L, 1e4L));
    for (int i = 0; i < 40000; ++i) xy.emplace_back(random.uniform(-1, 1), random.uniform(-1e-3L, 1e-3L));
    // Any two magnitudes, and pairs of similar magnitude at both ends of the range (overflow, underflow).
    for (int i = 0; i < 40000; ++i) xy.emplace_back(random.withExponent(1, 0x7ffe), random.withExponent(1, 0x7ffe));
    for (int i = 0; i < 20000; ++i)
        xy.emplace_back(random.withExponent(0x7ffe - 40, 0x7ffe), random.withExponent(0x7ffe - 40, 0x7ffe));
    for (int i = 0; i < 20000; ++i) xy.emplace_back(random.withExponent(1, 80), random.withExponent(1, 80));
    for (int i = 0; i < 10000; ++i) xy.emplace_back(random.subnormal(), random.subnormal());
    for (int i = 0; i < 10000; ++i) xy.emplace_back(random.subnormal(), random.withExponent(1, 0x7ffe));
    for (int i = 0; i < 10000; ++i) {
        const long double x = random.withExponent(1, 0x7ffe);
        xy.emplace_back(x, x * random.uniform(0.5L, 2));
    }
    return xy;
}

template <class Function>
std::uint64_t digestOf(const std::vector<long double>& arguments, Function function) {
    Digest digest;
    for (const long double x : arguments) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const long double y = function(x);
        digest.add(y, std::fetestexcept(FE_ALL_EXCEPT));
    }
    return digest.value();
}

TEST(ExtendedMath, SineCosineAndTangentAreGlibcsToTheBit) {
    const std::vector<long double> x = angleArguments();
    EXPECT_EQ(digestOf(x, [](long double t) { return sinL(t); }), 0xf51cc3a1b6f7d97fu);
    EXPECT_EQ(digestOf(x, [](long double t) { return cosL(t); }), 0x5bc5c13fc30fc95bu);
    EXPECT_EQ(digestOf(x, [](long double t) { return tanL(t); }), 0xbd1ac696ad889354u);
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(ExtendedMath, HypotenuseIsGlibcsToTheBit) {
    Digest digest;
    for (const auto& [x, y] : hypotArguments()) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const long double h = hypotL(x, y);
        digest.add(h, std::fetestexcept(FE_ALL_EXCEPT));
    }
    EXPECT_EQ(digest.value(), 0x1fec1b9f4f3a127du);
    std::feclearexcept(FE_ALL_EXCEPT);
}

// The faults the program detects by the flags.
TEST(ExtendedMath, FaultFlags) {
    const long double inf = Limits::infinity();
    const long double nan = Limits::quiet_NaN();
    const auto flagsOf = [](auto function) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const long double result = function();
        const int flags = std::fetestexcept(watchedFlags);
        return std::pair{result, flags};
    };
    for (const auto& function : {sinL, cosL, tanL}) {
        const auto [atInfinity, infinityFlags] = flagsOf([&] { return function(-inf); });
        EXPECT_TRUE(std::isnan(atInfinity));
        EXPECT_EQ(infinityFlags, FE_INVALID);
        const auto [atNan, nanFlags] = flagsOf([&] { return function(nan); });
        EXPECT_TRUE(std::isnan(atNan));
        EXPECT_EQ(nanFlags, 0);
        const auto [atLargest, largestFlags] = flagsOf([&] { return function(Limits::max()); });
        EXPECT_TRUE(std::isfinite(atLargest));
        EXPECT_EQ(largestFlags, 0);
    }
    const auto [overflow, overflowFlags] = flagsOf([] { return hypotL(Limits::max(), Limits::max() / 2); });
    EXPECT_EQ(overflow, inf);
    EXPECT_EQ(overflowFlags & (FE_OVERFLOW | FE_INVALID), FE_OVERFLOW);
    const auto [infinite, infiniteFlags] = flagsOf([&] { return hypotL(nan, -inf); });
    EXPECT_EQ(infinite, inf);
    EXPECT_EQ(infiniteFlags, 0);
    const auto [ordinary, ordinaryFlags] = flagsOf([] { return hypotL(3, -4); });
    EXPECT_EQ(ordinary, 5);
    EXPECT_EQ(ordinaryFlags, 0);
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
