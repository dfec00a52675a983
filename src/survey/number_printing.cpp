/*
 * Writes a number as text from its decimal digits, the value being 0.<digits> times ten to the
 * exponent. Both notations answer non-finite values first, take the expansion, round it once with
 * keepDigits and only then choose between positional and exponent form, because a carry can raise
 * the exponent. The minus sign comes from the value, not from the expansion.
 */
#include "survey/number_printing.h"

#include <algorithm>
#include <cmath>

#include "survey/decimal_expansion.h"

namespace survey {
namespace {

// Keeps `count` significant digits, rounding half away from zero at the next digit; a carry out of the
// first digit leaves the single digit 1 and raises the exponent. Trailing zeros are dropped.
void keepDigits(DecimalExpansion& expansion, int count) {
    // A negative count means the value is under a tenth of the last place, as 0.004 at one
    // decimal, so it cannot round up to one unit; the digit lookup below would also index before
    // the array.
    if (count < 0) {
        expansion.count = 0;
        return;
    }
    const bool roundUp = count < expansion.count && expansion.digits[static_cast<std::size_t>(count)] >= '5';
    expansion.count = std::min(expansion.count, count);
    if (roundUp) {
        int i = count - 1;
        while (i >= 0 && expansion.digits[static_cast<std::size_t>(i)] == '9') --i;
        if (i >= 0) {
            ++expansion.digits[static_cast<std::size_t>(i)];
            expansion.count = i + 1;
        } else {
            // Every kept digit was a nine, or none was kept: 0.06 at one decimal arrives with
            // digit 6, exponent -1 and count 0, and leaves as digit 1 with exponent 0, which is
            // 0.1.
            expansion.digits[0] = '1';
            expansion.count = 1;
            ++expansion.exponent;
        }
    }
    while (expansion.count > 0 && expansion.digits[static_cast<std::size_t>(expansion.count - 1)] == '0')
        --expansion.count;
}

char digitAt(const DecimalExpansion& expansion, int index) {
    // Digits dropped by rounding stay in the array, so the count decides what may be read.
    return index < expansion.count ? expansion.digits[static_cast<std::size_t>(index)] : '0';
}

std::string exponentForm(bool negative, const DecimalExpansion& expansion, std::string_view separator) {
    std::string out;
    if (negative) out += '-';
    out += expansion.digits[0];
    if (expansion.count > 1) {
        out += separator;
        out.append(expansion.digits.data() + 1, static_cast<std::size_t>(expansion.count - 1));
    }
    out += 'E';
    // Moving the point behind the first digit takes one from the exponent.
    const int power = expansion.exponent - 1;
    if (power < 0) out += '-';
    out += std::to_string(power < 0 ? -power : power);
    return out;
}

// Integer digits of a positional form: the first `exponent` digits, padded with zeros, or "0".
void appendIntegerDigits(std::string& out, const DecimalExpansion& expansion) {
    if (expansion.exponent <= 0) {
        out += '0';
        return;
    }
    for (int i = 0; i < expansion.exponent; ++i) out += digitAt(expansion, i);
}

std::string nonFinite(Real value) {
    // NaN has to go first: it fails the comparison below and would come out as INF.
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string fixed(Real value, int precision, int decimals, std::string_view separator) {
    if (!std::isfinite(value)) return nonFinite(value);
    DecimalExpansion expansion = decimalExpansion(value);
    // 1234.56 at precision 5 with two decimals keeps min(4 + 2, 5) digits, 12346, and prints as
    // 1234.60.
    if (expansion.count > 0) keepDigits(expansion, std::min(expansion.exponent + decimals, precision));

    const bool zero = expansion.count == 0;
    if (!zero && expansion.exponent > precision) return exponentForm(value < 0, expansion, separator);

    std::string out;
    out.reserve(24);
    // A negative value that rounded to zero is written without its minus.
    if (!zero && value < 0) out += '-';
    if (zero) expansion.exponent = 0;
    appendIntegerDigits(out, expansion);
    if (decimals > 0) {
        out += separator;
        // Fraction place p holds the digit of index exponent + p; places before the first digit and
        // after the last kept one are zeros.
        for (int place = 0; place < decimals; ++place) {
            const int index = expansion.exponent + place;
            out += index < 0 ? '0' : digitAt(expansion, index);
        }
    }
    return out;
}

std::string general(Real value, std::string_view separator) {
    if (!std::isfinite(value)) return nonFinite(value);
    DecimalExpansion expansion = decimalExpansion(value);
    if (expansion.count == 0) return "0";
    keepDigits(expansion, 15);
    const bool negative = value < 0;
    // 0.0001 has exponent -3 and stays positional; 999999999999999.9 has just been carried to
    // exponent 16 and prints as 1E15.
    if (expansion.exponent > 15 || expansion.exponent < -3) return exponentForm(negative, expansion, separator);

    std::string out;
    if (negative) out += '-';
    appendIntegerDigits(out, expansion);
    const int integerCount = std::max(expansion.exponent, 0);
    if (expansion.count > integerCount) {
        out += separator;
        // 0.00123 has exponent -2, so two zeros come before 123.
        for (int i = expansion.exponent; i < 0; ++i) out += '0';
        out.append(expansion.digits.data() + integerCount, static_cast<std::size_t>(expansion.count - integerCount));
    }
    return out;
}

}  // namespace survey
