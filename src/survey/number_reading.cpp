#include "survey/number_reading.h"

#include <cerrno>
#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "survey/arithmetic_faults.h"
#include "survey/command_error.h"

namespace survey {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t digitRun(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos])) ++pos;
    return pos - start;
}

// The "C" locale, so that the normalised text with its full stop converts whatever locale the program
// runs in.
locale_t neutralLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// An exponent is kept within a range where it still decides between zero and overflow, so that a long
// run of exponent digits cannot overflow the count itself.
constexpr long exponentLimit = 1'000'000;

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

    long exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool exponentNegative = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            exponentNegative = text[pos] == '-';
            ++pos;
        }
        while (pos < text.size() && isDigit(text[pos])) {
            if (exponent < exponentLimit) exponent = exponent * 10 + (text[pos] - '0');
            ++pos;
        }
        if (exponentNegative) exponent = -exponent;
    }

    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos != text.size()) return std::nullopt;

    std::string normalised;
    normalised.reserve(integerPart.size() + fractionPart.size() + 16);
    if (negative) normalised += '-';
    normalised += integerPart.empty() ? std::string_view("0") : integerPart;
    normalised += '.';
    normalised += fractionPart;
    normalised += 'e';
    normalised += std::to_string(exponent);

    std::fexcept_t flagsBefore;
    std::fegetexceptflag(&flagsBefore, FE_ALL_EXCEPT);
    errno = 0;
    const Real value = strtold_l(normalised.c_str(), nullptr, neutralLocale());
    const bool outOfRange = errno == ERANGE && std::isinf(value);
    // The conversion's own rounding flags are no fault of the command.
    std::fesetexceptflag(&flagsBefore, FE_ALL_EXCEPT);
    if (outOfRange) return std::nullopt;
    return value;
}

Real readNumber(std::string_view text, std::string_view separator) {
    raisePendingArithmeticFault();
    const std::optional<Real> value = parseNumber(text, separator);
    if (!value) throw CommandError("'" + std::string(text) + "' is not a valid floating point value.");
    return *value;
}

}  // namespace survey
