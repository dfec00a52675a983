#include "survey/number_reading.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#ifndef _WIN32
#include <locale.h>
#endif
#include <string>

#include "survey/arithmetic_faults.h"
#include "survey/command_error.h"
#include "numeric/fault_flags_kept.h"

namespace survey {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t digitRun(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos])) ++pos;
    return pos - start;
}

#ifdef _WIN32
// Digits past this many change the correctly rounded value only by being there: the exact decimal form of any
// value halfway between two neighbours of the extended type, down to 10^-5000, has fewer significant digits.
constexpr std::size_t decidingDigits = 12000;

// The Windows C runtime has no strtold_l: its strtold reads the point of the program's C locale, which this
// program leaves as "C"; should anything have set another, the normalised text takes that locale's point. Its
// time grows with the square of the digits, so a text of millions of them is cut to the deciding digits and a
// last 1 that stands for the rest (the digits end in one that is not zero).
long double strtoldNeutral(std::string text) {
    const std::size_t point = text.find('.');
    const std::size_t exponent = text.find('e');
    if (point != std::string::npos && exponent != std::string::npos && exponent - point - 1 > decidingDigits)
        text.replace(point + 1 + decidingDigits, exponent - point - 1 - decidingDigits, "1");
    const char* localePoint = std::localeconv()->decimal_point;
    if (point != std::string::npos && localePoint != nullptr && localePoint[0] != '.' && localePoint[0] != '\0' &&
        localePoint[1] == '\0')
        text[point] = localePoint[0];
    return std::strtold(text.c_str(), nullptr);
}
#else
// The "C" locale, so that the normalised text with its full stop converts whatever locale the program
// runs in.
locale_t neutralLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

long double strtoldNeutral(const std::string& text) { return strtold_l(text.c_str(), nullptr, neutralLocale()); }
#endif

constexpr Real exactPowerOfTen(int n) {
    Real p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Powers of ten up to 10^27 are exact in the extended type (5^27 < 2^64).
constexpr int largestExactPower = 27;
constexpr auto exactPowersOfTen = [] {
    std::array<Real, largestExactPower + 1> powers{};
    for (int n = 0; n <= largestExactPower; ++n) powers[static_cast<std::size_t>(n)] = exactPowerOfTen(n);
    return powers;
}();

// The value of up to 19 significant digits scaled by a power of ten within the exact range: the digits
// and the power are exact, so one multiplication or division rounds correctly. Nothing for other texts.
std::optional<Real> exactlyScaled(std::string_view integerPart, std::string_view fractionPart, long long exponent) {
    std::uint64_t digits = 0;
    int significant = 0;
    for (const std::string_view part : {integerPart, fractionPart}) {
        for (const char c : part) {
            if (digits == 0 && c == '0') continue;
            if (++significant > 19) return std::nullopt;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    if (digits == 0) return 0.0L;
    const long long scale = exponent - static_cast<long long>(fractionPart.size());
    if (scale < -largestExactPower || scale > largestExactPower) return std::nullopt;
    const Real value = static_cast<Real>(digits);
    const Real power = exactPowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
    return scale < 0 ? value / power : value * power;
}

// The significant digits of a text, from the first digit that is not zero to the last, and the position
// of the decimal point before them: the value is 0.<digits> times ten to that power.
struct Significand {
    std::string digits;
    long long pointPosition = 0;
};

std::size_t leadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? digits.size() : first;
}

// For digits that hold at least one that is not zero. The exponent is at most about ten times the
// text's length, so the point's position is far inside the range of long long.
Significand significandOf(std::string_view integerPart, std::string_view fractionPart, long long exponent) {
    Significand significand;
    const std::size_t integerZeros = leadingZeros(integerPart);
    if (integerZeros < integerPart.size()) {
        significand.digits = integerPart.substr(integerZeros);
        significand.digits += fractionPart;
        significand.pointPosition = exponent + static_cast<long long>(integerPart.size() - integerZeros);
    } else {
        const std::size_t fractionZeros = leadingZeros(fractionPart);
        significand.digits = fractionPart.substr(fractionZeros);
        significand.pointPosition = exponent - static_cast<long long>(fractionZeros);
    }
    significand.digits.erase(significand.digits.find_last_not_of('0') + 1);
    return significand;
}

// The extended range spans about 10^-4951 to 10^4932: a value 0.<digits> times 10^p with p beyond these
// bounds is an overflow or rounds to zero whatever its digits are.
constexpr long long pointPositionOfOverflow = 5000;
constexpr long long pointPositionOfZero = -5000;

}  // namespace

std::optional<Real> parseNumber(std::string_view text, std::string_view separator) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    const std::size_t integerStart = pos;
    const std::size_t integerDigits = digitRun(text, pos);
    const std::string_view integerPart = text.substr(integerStart, integerDigits);

    bool hasSeparator = false;
    std::string_view fractionPart;
    if (!separator.empty() && text.substr(pos).starts_with(separator)) {
        hasSeparator = true;
        pos += separator.size();
        const std::size_t fractionStart = pos;
        fractionPart = text.substr(fractionStart, digitRun(text, pos));
    }
    if (integerDigits == 0 && !hasSeparator) return std::nullopt;

    // Exponent digits beyond this bound no longer matter: an exponent this large decides between zero
    // and overflow whatever digits come before it, as no run of them can be as long as the text. The
    // count saturates there, so no length of exponent digits can make it wrap.
    const long long exponentBound = static_cast<long long>(text.size()) + pointPositionOfOverflow;
    long long exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool exponentNegative = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            exponentNegative = text[pos] == '-';
            ++pos;
        }
        while (pos < text.size() && isDigit(text[pos])) {
            if (exponent < exponentBound) exponent = exponent * 10 + (text[pos] - '0');
            ++pos;
        }
        if (exponentNegative) exponent = -exponent;
    }

    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos != text.size()) return std::nullopt;

    // Exact operands: at most an inexact result, which is no fault.
    if (const std::optional<Real> value = exactlyScaled(integerPart, fractionPart, exponent))
        return negative ? -*value : *value;

    // At least one digit is not zero here: the exact path reads every text of zeros.
    const Significand significand = significandOf(integerPart, fractionPart, exponent);
    if (significand.pointPosition > pointPositionOfOverflow) return std::nullopt;
    if (significand.pointPosition < pointPositionOfZero) return negative ? -0.0L : 0.0L;

    std::string normalised;
    normalised.reserve(significand.digits.size() + 32);
    if (negative) normalised += '-';
    normalised += "0.";
    normalised += significand.digits;
    normalised += 'e';
    normalised += std::to_string(significand.pointPosition);

    // The conversion's own rounding flags are no fault of the command.
    const numeric::FaultFlagsKept flagsKept;
    errno = 0;
    const Real value = strtoldNeutral(normalised);
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;
    return value;
}

std::string notANumber(std::string_view text, Messages messages) {
    if (messages == Messages::russian) return quoted(text) + " — не число.";
    return "'" + std::string(text) + "' is not a valid floating point value.";
}

Real readNumber(std::string_view text, std::string_view separator, Messages messages) {
    raisePendingArithmeticFault();
    const std::optional<Real> value = parseNumber(text, separator);
    if (!value) throw CommandError(notANumber(text, messages));
    return *value;
}

}  // namespace survey
