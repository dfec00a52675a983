/*
 * Reads angles typed as degrees, minutes and seconds, and writes them back in that form. Text goes
 * through a scanner that cuts it into up to three parts, which are then checked against 60, joined
 * into one number in units of the last part, and divided down to degrees. Readers return nothing
 * for text they refuse; readAngle turns that into a CommandError. Printing works the other way,
 * from a whole count of tenths of a second split by integer division.
 */
#include "survey/dms_angles.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "survey/arithmetic_faults.h"
#include "survey/command_error.h"
#include "survey/number_printing.h"
#include "survey/number_reading.h"

namespace survey {
namespace {

constexpr std::size_t partCount = 3;

// The marks that may follow each part: degrees, minutes, seconds (ASCII and typographic).
constexpr std::array<std::array<std::string_view, 2>, partCount> partMarks{{
    {"°", "°"},
    {"'", "′"},
    {"\"", "″"},
}};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The views point into the scanned text, which must outlive the part.
struct Part {
    std::string_view whole;     // the digits before the separator
    std::string_view fraction;  // the digits after it; empty when there is none
    bool hasFraction = false;
};

// A cursor over the text that moves forward only. A refused part may leave it past some
// characters, so the caller gives up at a refusal instead of trying again.
class DmsScanner {
public:
    DmsScanner(std::string_view text, std::string_view separator) : text_(text), separator_(separator) {}

    bool atEnd() const { return pos_ == text_.size(); }
    std::size_t position() const { return pos_; }
    // Whether a part mark stands in the text from `start` on.
    bool markedSince(std::size_t start) const {
        const std::string_view rest = text_.substr(start);
        for (const auto& marks : partMarks)
            for (const std::string_view mark : marks)
                if (rest.find(mark) != std::string_view::npos) return true;
        return false;
    }
    void skipSpaces() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }
    // An empty token is refused because starts_with would accept it everywhere, and a part would
    // then seem to have a separator.
    bool take(std::string_view token) {
        if (token.empty() || !text_.substr(pos_).starts_with(token)) return false;
        pos_ += token.size();
        return true;
    }
    std::string_view digits() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isDigit(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }
    std::optional<Part> part() {
        Part result;
        result.whole = digits();
        if (result.whole.empty()) return std::nullopt;
        // A separator must have digits after it, so "46," is refused, as is ",8" by the check
        // above.
        if (take(separator_)) {
            result.hasFraction = true;
            result.fraction = digits();
            if (result.fraction.empty()) return std::nullopt;
        }
        return result;
    }
    enum class After { nothing, end, nextPart };
    // What follows a part: its mark (and any spaces after it), a run of spaces, or a hyphen, then either
    // the end of the text or the next part.
    After partEnd(std::size_t index) {
        // Kept to tell whether something divided this part from what follows: in "12x" the
        // position does not move and the answer is nothing.
        const std::size_t before = pos_;
        if (take(partMarks[index][0]) || take(partMarks[index][1])) {
            skipSpaces();
        } else if (take("-")) {
            // A hyphen promises another part, so a text ending in one is refused. Spaces after it
            // are not skipped, and the next part then fails for want of a digit.
            return atEnd() ? After::nothing : After::nextPart;
        } else {
            skipSpaces();
        }
        if (atEnd()) return After::end;
        return pos_ == before ? After::nothing : After::nextPart;
    }
private:
    std::string_view text_;
    std::string_view separator_;
    std::size_t pos_ = 0;
};

// Returns nothing when the digits might not fit in 64 bits; the caller then goes on in Real.
std::optional<std::uint64_t> wholeNumber(std::string_view digits) {
    std::uint64_t value = 0;
    for (const char c : digits) {
        // The bound leaves room for a 9 as the next digit, whatever that digit is.
        if (value > (UINT64_MAX - 9) / 10) return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

// The value of the parts in units of the last one: whole units of the earlier parts carried down, then
// the last part's decimal digits, read as one decimal number so that it is rounded once.
std::optional<Real> valueInLastUnits(const std::array<Part, partCount>& parts, std::size_t count,
                                     std::string_view separator) {
    // Two running totals: exactCarried serves while the sum fits in 64 bits, and carried takes
    // over from the first part that does not fit. For 67°39'46,8" the loop gives 67, then 67 * 60
    // + 39 = 4059.
    Real carried = 0;
    std::uint64_t exactCarried = 0;
    bool exact = true;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const std::optional<std::uint64_t> whole = wholeNumber(parts[i].whole);
        if (exact && whole && exactCarried <= (UINT64_MAX - *whole) / 60) {
            exactCarried = exactCarried * 60 + *whole;
        } else {
            // Taken over once, at the change from integer to Real; later parts build on carried
            // itself.
            if (exact) carried = static_cast<Real>(exactCarried);
            exact = false;
            const std::optional<Real> part = parseNumber(parts[i].whole, separator);
            if (!part) return std::nullopt;
            carried = carried * 60 + *part;
        }
    }
    const Part& last = parts[count - 1];
    if (exact) {
        // exactCarried * 60 + last part, as one decimal text.
        const std::optional<std::uint64_t> lastWhole = wholeNumber(last.whole);
        // With one part nothing is carried, so its digits go to parseNumber as typed, however
        // long. Otherwise 4059 and 46,8 become 4059 * 60 + 46 = 243586 and the text "243586,8".
        if (count == 1 || (lastWhole && exactCarried <= (UINT64_MAX - *lastWhole) / 60)) {
            const std::uint64_t whole = count == 1 ? 0 : exactCarried * 60 + *lastWhole;
            std::string number = count == 1 ? std::string(last.whole) : std::to_string(whole);
            if (last.hasFraction) {
                number += separator;
                number += last.fraction;
            }
            return parseNumber(number, separator);
        }
        // The earlier parts fitted, but adding the last one would overflow, so the sum is finished
        // in Real below.
        carried = static_cast<Real>(exactCarried);
    }
    std::string lastText(last.whole);
    if (last.hasFraction) {
        lastText += separator;
        lastText += last.fraction;
    }
    const std::optional<Real> lastValue = parseNumber(lastText, separator);
    if (!lastValue) return std::nullopt;
    return carried * 60 + *lastValue;
}

// Indexed by the number of parts less one: a text ending in minutes is divided by 60, one ending
// in seconds by 3600.
constexpr std::array<Real, partCount> unitsPerDegree{1, 60, 3600};

}  // namespace

std::optional<Real> parseDmsAngle(std::string_view text, std::string_view separator) {
    DmsScanner scanner(text, separator);
    scanner.skipSpaces();
    bool negative = false;
    // Spaces are not skipped after the sign, so it must touch the first digit.
    if (scanner.take("-")) negative = true;
    else scanner.take("+");

    std::array<Part, partCount> parts{};
    std::size_t count = 0;
    const std::size_t start = scanner.position();
    for (;;) {
        // Reached with three parts read when the scanner still promises another: a fourth part is
        // refused.
        if (count == partCount) return std::nullopt;
        const std::optional<Part> part = scanner.part();
        if (!part) return std::nullopt;
        parts[count++] = *part;
        const DmsScanner::After after = scanner.partEnd(count - 1);
        if (after == DmsScanner::After::end) break;
        // Only the last part may carry a fraction.
        if (after == DmsScanner::After::nothing || part->hasFraction) return std::nullopt;
    }
    // Without any mark, inner space or hyphen the text is a plain number, not an angle in this form.
    if (count == 1 && !scanner.markedSince(start)) return std::nullopt;

    // Starts at 1 because the degrees have no upper limit. The fraction counts in the test: 59,9
    // passes and 60 does not.
    for (std::size_t i = 1; i < count; ++i) {
        const std::optional<Real> part =
            parseNumber(std::string(parts[i].whole) + (parts[i].hasFraction ? std::string(separator) : "") +
                            std::string(parts[i].fraction),
                        separator);
        if (!part || *part >= 60) return std::nullopt;
    }
    const std::optional<Real> inLastUnits = valueInLastUnits(parts, count, separator);
    if (!inLastUnits) return std::nullopt;
    const Real degrees = *inLastUnits / unitsPerDegree[count - 1];
    // The sign is applied to the finished value, so it survives zero degrees: -0°30' gives 30 / 60
    // = 0.5, then -0.5.
    return negative ? -degrees : degrees;
}

// The plain number is tried first, so "67,663" means decimal degrees in both formats.
std::optional<Real> parseAngle(std::string_view text, std::string_view separator, AngleFormat format) {
    if (const std::optional<Real> number = parseNumber(text, separator)) return number;
    if (format == AngleFormat::dms) return parseDmsAngle(text, separator);
    return std::nullopt;
}

std::string notAnAngle(std::string_view text, AngleFormat format, Messages messages) {
    if (messages == Messages::russian && format == AngleFormat::dms) return quoted(text) + " — не угол.";
    return notANumber(text, messages);
}

Real readAngle(std::string_view text, std::string_view separator, AngleFormat format, Messages messages) {
    // Must precede the parsing, so that a fault left by an earlier step is reported ahead of a bad
    // text in this field.
    raisePendingArithmeticFault();
    const std::optional<Real> value = parseAngle(text, separator, format);
    if (!value) throw CommandError(notAnAngle(text, format, messages));
    return *value;
}

std::string dmsText(Real degrees, std::string_view separator) {
    // Whole tenths of a second must stay exact in the 64-bit significand.
    constexpr Real largest = 1e13L;
    // Also catches infinity and NaN, whose conversion to an integer below would be undefined.
    if (!std::isfinite(degrees) || std::fabs(degrees) >= largest) return general(degrees, separator);
    // Rounding once, before the split, lets carries happen by themselves: 0.99999° is 35999.64
    // tenths, rounds to 36000 and prints as 1°00'00,0". For 67.663° the count is 2435868, which
    // splits into 67, 39 and 468 tenths, or 46,8 seconds.
    const auto tenths = static_cast<std::uint64_t>(std::round(std::fabs(degrees) * 36000));
    const std::uint64_t wholeDegrees = tenths / 36000;
    const std::uint64_t minutes = tenths % 36000 / 600;
    const std::uint64_t secondTenths = tenths % 600;
    // Holds for values below 100; minutes and whole seconds are at most 59 here.
    const auto twoDigits = [](std::uint64_t value) {
        return std::string(1, char('0' + value / 10)) + char('0' + value % 10);
    };
    // The test on tenths keeps a tiny negative angle that rounds to zero from printing as minus
    // zero.
    std::string text = degrees < 0 && tenths != 0 ? "-" : "";
    text += std::to_string(wholeDegrees);
    text += "°";
    text += twoDigits(minutes);
    text += '\'';
    text += twoDigits(secondTenths / 10);
    text += separator;
    text += char('0' + secondTenths % 10);
    text += '"';
    return text;
}

}  // namespace survey
