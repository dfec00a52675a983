#include "survey/decimal_expansion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

using survey::DecimalExpansion;

std::string describe(const DecimalExpansion& e) {
    return std::string(e.digits.data(), static_cast<std::size_t>(e.count)) + "e" + std::to_string(e.exponent);
}

void expectSameAsLibrary(long double value) {
    EXPECT_EQ(describe(survey::decimalExpansion(value)), describe(survey::libraryDecimalExpansion(value)))
        << static_cast<double>(value);
}

// The integer fast path must give exactly the digits of the library's exact conversion.
TEST(DecimalExpansion, IntegerPathAgreesWithTheExactConversionAtItsEdges) {
    const long double edges[] = {0.01L, 0.0099999999999999999999L, 0.1L, 1, 9.5L, 10, 99.99999999999999999L,
                                 6263841.55L, 7623411.149999999999L, 1e17L, 1e18L, 999999999999999999.5L,
                                 18446744073709551615.0L, 18446744073709551616.0L, 0.125L, 2.5e-2L, 123456789.0L};
    for (long double value : edges) {
        expectSameAsLibrary(value);
        expectSameAsLibrary(std::nextafter(value, 0.0L));
        expectSameAsLibrary(std::nextafter(value, 1e30L));
    }
    for (int power = -3; power <= 20; ++power) {
        const long double p = std::pow(10.0L, power);
        expectSameAsLibrary(p);
        expectSameAsLibrary(std::nextafter(p, 0.0L));
        expectSameAsLibrary(std::nextafter(p, 1e30L));
    }
}

TEST(DecimalExpansion, IntegerPathAgreesWithTheExactConversionOnRandomValues) {
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> exponent(-2.5, 19.5);
    for (int i = 0; i < 50000; ++i) {
        // Random 64-bit significands across the magnitudes of the reports.
        const long double value = std::ldexp(static_cast<long double>(random() | (1ULL << 63)), -63) *
                                  std::pow(10.0L, static_cast<long double>(exponent(random)));
        expectSameAsLibrary(value);
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
