#include "survey/number_printing.h"

#include <charconv>
#include <cfloat>
#include <cmath>

namespace survey {
namespace {

constexpr int expansionDigits = 18;

// |v| as 0.d1d2...d18 × 10^exponent with d1 != 0; no digits for zero and for values below the
// smallest normal extended number.
struct Expansion {
    std::string digits;
    int exponent = 0;
};

Expansion expand(Real value) {
    const Real magnitude = std::fabs(value);
    if (!(magnitude >= LDBL_MIN)) return {};
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, expansionDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // text is "d.ddddddddddddddddde[+-]xx"
    const std::size_t e = text.find('e');
    Expansion expansion;
    expansion.digits.reserve(expansionDigits);
    for (char c : text.substr(0, e))
        if (c != '.') expansion.digits += c;
    int power = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), power);
    expansion.exponent = power + 1;
    return expansion;
}

// Keeps `count` significant digits, rounding half away from zero at the next digit; a carry out of the
// first digit leaves the single digit 1 and raises the exponent. Trailing zeros are dropped.
void keepDigits(Expansion& expansion, int count) {
    std::string& digits = expansion.digits;
    if (count < 0) {
        digits.clear();
        return;
    }
    const bool roundUp = static_cast<std::size_t>(count) < digits.size() && digits[count] >= '5';
    if (static_cast<std::size_t>(count) < digits.size()) digits.resize(count);
    if (roundUp) {
        int i = count - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.assign(1, '1');
            ++expansion.exponent;
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

std::string exponentForm(bool negative, const Expansion& expansion, std::string_view separator) {
    std::string out;
    if (negative) out += '-';
    out += expansion.digits[0];
    if (expansion.digits.size() > 1) {
        out += separator;
        out.append(expansion.digits, 1);
    }
    out += 'E';
    const int power = expansion.exponent - 1;
    if (power < 0) out += '-';
    out += std::to_string(power < 0 ? -power : power);
    return out;
}

// Integer digits of a positional form: the first `exponent` digits, padded with zeros, or "0".
void appendIntegerDigits(std::string& out, const Expansion& expansion) {
    if (expansion.exponent <= 0) {
        out += '0';
        return;
    }
    for (int i = 0; i < expansion.exponent; ++i)
        out += static_cast<std::size_t>(i) < expansion.digits.size() ? expansion.digits[i] : '0';
}

std::string nonFinite(Real value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string fixed(Real value, int precision, int decimals, std::string_view separator) {
    if (!std::isfinite(value)) return nonFinite(value);
    Expansion expansion = expand(value);
    if (!expansion.digits.empty()) keepDigits(expansion, std::min(expansion.exponent + decimals, precision));

    const bool zero = expansion.digits.empty();
    if (!zero && expansion.exponent > precision) return exponentForm(value < 0, expansion, separator);

    std::string out;
    if (!zero && value < 0) out += '-';
    appendIntegerDigits(out, expansion);
    if (decimals > 0) {
        // The kept digits never reach beyond `decimals` fraction places; the rest is zero padding.
        std::string fraction;
        if (!zero) {
            if (expansion.exponent < 0) fraction.append(static_cast<std::size_t>(-expansion.exponent), '0');
            const std::size_t integerCount = static_cast<std::size_t>(std::max(expansion.exponent, 0));
            if (expansion.digits.size() > integerCount) fraction.append(expansion.digits, integerCount);
        }
        fraction.resize(static_cast<std::size_t>(decimals), '0');
        out += separator;
        out += fraction;
    }
    return out;
}

std::string general(Real value, std::string_view separator) {
    if (!std::isfinite(value)) return nonFinite(value);
    Expansion expansion = expand(value);
    if (expansion.digits.empty()) return "0";
    keepDigits(expansion, 15);
    const bool negative = value < 0;
    if (expansion.exponent > 15 || expansion.exponent < -3) return exponentForm(negative, expansion, separator);

    std::string out;
    if (negative) out += '-';
    appendIntegerDigits(out, expansion);
    const std::size_t integerCount = static_cast<std::size_t>(std::max(expansion.exponent, 0));
    if (expansion.digits.size() > integerCount) {
        out += separator;
        for (int i = expansion.exponent; i < 0; ++i) out += '0';
        out.append(expansion.digits, integerCount);
    }
    return out;
}

}  // namespace survey
