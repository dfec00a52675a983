#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#ifndef _WIN32
#include <locale.h>
#endif
#include <random>
#include <string>

#include "survey/number_reading.h"

namespace {

#ifdef _WIN32
// The Windows C runtime's strtold reads the point of the "C" locale this program keeps.
long double referenceConversion(const std::string& text) { return std::strtold(text.c_str(), nullptr); }
#else
long double referenceConversion(const std::string& text) {
    static const locale_t neutral = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(text.c_str(), nullptr, neutral);
}
#endif

// Every text read must give the correctly rounded value, the one the C library's conversion gives.
TEST(NumberReadingExactness, AgreesWithTheLibraryConversionOnRandomTexts) {
    std::mt19937_64 random(17122026);
    std::uniform_int_distribution<int> length(1, 24), digit(0, 9), exponent(-40, 40), coin(0, 1);
    for (int i = 0; i < 50000; ++i) {
        std::string integer, fraction;
        for (int n = length(random) / 2; n > 0; --n) integer += static_cast<char>('0' + digit(random));
        for (int n = length(random) / 2; n > 0; --n) fraction += static_cast<char>('0' + digit(random));
        if (integer.empty() && fraction.empty()) integer = "0";
        const int power = coin(random) != 0 ? exponent(random) : 0;
        const std::string text = integer + "," + fraction + "E" + std::to_string(power);
        const std::string reference = (integer.empty() ? "0" : integer) + "." + fraction + "e" + std::to_string(power);
        const long double expected = referenceConversion(reference);
        const auto read = survey::parseNumber(text, ",");
        ASSERT_TRUE(read.has_value()) << text;
        ASSERT_EQ(*read, expected) << text;
    }
}

}  // namespace
