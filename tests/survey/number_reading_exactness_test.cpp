#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <random>
#include <string>

#include "survey/number_reading.h"

namespace {

// Every text read must give the correctly rounded value, the one the C library's conversion gives.
TEST(NumberReadingExactness, AgreesWithTheLibraryConversionOnRandomTexts) {
    const locale_t neutral = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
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
        const long double expected = strtold_l(reference.c_str(), nullptr, neutral);
        const auto read = survey::parseNumber(text, ",");
        ASSERT_TRUE(read.has_value()) << text;
        ASSERT_EQ(*read, expected) << text;
    }
    freelocale(neutral);
}

}  // namespace
